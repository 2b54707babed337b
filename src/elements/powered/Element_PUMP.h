#pragma once

#include "elements/Element.h"

class Element_PUMP : public Element
{
public:
    Element_PUMP();
};
