#pragma once

#include "elements/Element.h"

class Element_TRON : public Element
{
public:
    Element_TRON();
};
