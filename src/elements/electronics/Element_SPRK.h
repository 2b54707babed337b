#pragma once

#include "elements/Element.h"

class Element_SPRK : public Element
{
public:
    Element_SPRK();
};
