#pragma once

#include "elements/Element.h"

class Element_VIBR : public Element
{
public:
    Element_VIBR();
};
