#pragma once

#include "elements/Element.h"

class Element_EXOT : public Element
{
public:
    Element_EXOT();
};
