#pragma once

#include "elements/Element.h"

class Element_ISZS : public Element
{
public:
    Element_ISZS();
};
