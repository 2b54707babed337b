#pragma once

#include "elements/Element.h"

class Element_SPNG : public Element
{
public:
    Element_SPNG();
};
