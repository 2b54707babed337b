#pragma once

#include "elements/Element.h"

class Element_BRAY : public Element
{
public:
    Element_BRAY();
};
