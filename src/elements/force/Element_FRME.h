#pragma once

#include "elements/Element.h"

class Element_FRME : public Element
{
public:
    Element_FRME();
};
