#pragma once

#include "elements/Element.h"

class Element_DRAY : public Element
{
public:
    Element_DRAY();
};
