#pragma once

#include "elements/Element.h"

class Element_COAL : public Element
{
public:
    Element_COAL();
};
