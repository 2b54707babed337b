/*
 * Declares a solid that has no behaviour of its own.
 */
#pragma once

#include "elements/Element.h"

class Element_DMND : public Element
{
public:
    Element_DMND();
};
