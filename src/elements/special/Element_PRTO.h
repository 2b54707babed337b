#pragma once

#include "elements/Element.h"

class Element_PRTO : public Element
{
public:
    Element_PRTO();
};
