#pragma once

#include "elements/Element.h"

class Element_LIGH : public Element
{
public:
    Element_LIGH();
};
