/*
 * Describes the second spawn marker through constructor settings alone.
 */
#pragma once

#include "elements/Element.h"

class Element_SPAWN2 : public Element
{
public:
    Element_SPAWN2();
};
