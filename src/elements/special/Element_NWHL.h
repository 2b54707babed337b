#pragma once

#include "elements/Element.h"

class Element_NWHL : public Element
{
public:
    Element_NWHL();
};
