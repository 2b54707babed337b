/*
 * Gives gold its own Element type, whose constructor fills in the inherited settings.
 */
#pragma once

#include "elements/Element.h"

class Element_GOLD : public Element
{
public:
    Element_GOLD();
};
