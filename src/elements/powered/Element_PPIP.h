#pragma once

#include "elements/Element.h"

class Element_PPIP : public Element
{
public:
    Element_PPIP();
};
