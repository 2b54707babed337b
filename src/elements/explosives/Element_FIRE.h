#pragma once

#include "elements/Element.h"

class Element_FIRE : public Element
{
public:
    Element_FIRE();
};
