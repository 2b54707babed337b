#pragma once

#include "elements/Element.h"

class Element_SING : public Element
{
public:
    Element_SING();
};
