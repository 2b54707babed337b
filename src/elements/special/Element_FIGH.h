#pragma once

#include "elements/Element.h"

class Element_FIGH : public Element
{
public:
    Element_FIGH();
};
