#pragma once

#include "elements/Element.h"

class Element_DLAY : public Element
{
public:
    Element_DLAY();
};
