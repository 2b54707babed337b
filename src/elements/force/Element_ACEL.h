#pragma once

#include "elements/Element.h"

class Element_ACEL : public Element
{
public:
    Element_ACEL();
};
