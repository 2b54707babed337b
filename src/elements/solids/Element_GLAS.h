#pragma once

#include "elements/Element.h"

class Element_GLAS : public Element
{
public:
    Element_GLAS();
};
