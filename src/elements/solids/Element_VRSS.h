#pragma once

#include "elements/Element.h"

class Element_VRSS : public Element
{
public:
    Element_VRSS();
};
