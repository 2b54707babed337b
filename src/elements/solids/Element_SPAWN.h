/*
 * Describes the first spawn marker through constructor settings alone.
 */
#pragma once

#include "elements/Element.h"

class Element_SPAWN : public Element
{
public:
    Element_SPAWN();
};
