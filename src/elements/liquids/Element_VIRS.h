#pragma once

#include "elements/Element.h"

class Element_VIRS : public Element
{
public:
    Element_VIRS();
};
