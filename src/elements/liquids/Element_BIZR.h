#pragma once

#include "elements/Element.h"

class Element_BIZR : public Element
{
public:
    Element_BIZR();
};
