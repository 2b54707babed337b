#pragma once

#include "elements/Element.h"

class Element_ACID : public Element
{
public:
    Element_ACID();
};
