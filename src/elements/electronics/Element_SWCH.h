#pragma once

#include "elements/Element.h"

class Element_SWCH : public Element
{
public:
    Element_SWCH();
};
