#pragma once

#include "elements/Element.h"

class Element_WTRV : public Element
{
public:
    Element_WTRV();
};
