#pragma once

#include "elements/Element.h"

class Element_PROT : public Element
{
public:
    Element_PROT();
};
