#pragma once

#include "elements/Element.h"

class Element_CFLM : public Element
{
public:
    Element_CFLM();
};
