#pragma once

#include "elements/Element.h"

class Element_FOG : public Element
{
public:
    Element_FOG();
};
