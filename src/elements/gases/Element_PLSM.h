#pragma once

#include "elements/Element.h"

class Element_PLSM : public Element
{
public:
    Element_PLSM();
};
