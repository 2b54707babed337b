/*
 * Declares the powered breakable clone; its constructor fills in the inherited properties.
 */
#pragma once

#include "elements/Element.h"

class Element_PBCN : public Element
{
public:
    Element_PBCN();
};
