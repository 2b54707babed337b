#pragma once

#include "elements/Element.h"

class Element_NEUT : public Element
{
public:
    Element_NEUT();
};
