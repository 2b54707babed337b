#pragma once

#include "elements/Element.h"

class Element_NTCT : public Element
{
public:
    Element_NTCT();
};
