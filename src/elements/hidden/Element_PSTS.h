/*
 * Declares hardened paste as an Element its constructor fills in.
 */
#pragma once

#include "elements/Element.h"

class Element_PSTS : public Element
{
public:
    Element_PSTS();
};
