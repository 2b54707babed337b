#pragma once

#include "elements/Element.h"

class Element_SHLD3 : public Element
{
public:
    Element_SHLD3();
};
