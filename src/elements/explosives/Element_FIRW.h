#pragma once

#include "elements/Element.h"

class Element_FIRW : public Element
{
public:
    Element_FIRW();
};
