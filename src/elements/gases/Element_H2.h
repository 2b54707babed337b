#pragma once

#include "elements/Element.h"

class Element_H2 : public Element
{
public:
    Element_H2();
};
