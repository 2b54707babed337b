#pragma once

#include "elements/Element.h"

class Element_PHOT : public Element
{
public:
    Element_PHOT();
};
