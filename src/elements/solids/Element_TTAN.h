#pragma once

#include "elements/Element.h"

class Element_TTAN : public Element
{
public:
    Element_TTAN();
};
