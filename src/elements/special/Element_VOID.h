#pragma once

#include "elements/Element.h"

class Element_VOID : public Element
{
public:
    Element_VOID();
};
