#pragma once

#include "elements/Element.h"

class Element_BRCK : public Element
{
public:
    Element_BRCK();
};
