#pragma once

#include "elements/Element.h"

class Element_SLTW : public Element
{
public:
    Element_SLTW();
};
