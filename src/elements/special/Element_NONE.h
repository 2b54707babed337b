#pragma once

#include "elements/Element.h"

class Element_NONE : public Element
{
public:
    Element_NONE();
};
