#pragma once

#include "elements/Element.h"

class Element_PLNT : public Element
{
public:
    Element_PLNT();
};
