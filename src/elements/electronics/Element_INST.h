/*
 * Declares an element without behaviour; the spark code does its conducting.
 */
#pragma once

#include "elements/Element.h"

class Element_INST : public Element
{
public:
    Element_INST();
};
