#pragma once

#include "elements/Element.h"

class Element_CRAY : public Element
{
public:
    Element_CRAY();
};
