#pragma once

#include "elements/Element.h"

class Element_PSTN : public Element
{
public:
    Element_PSTN();
};
