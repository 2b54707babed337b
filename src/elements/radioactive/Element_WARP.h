/*
 * Declares warp, which swaps places with a neighbouring particle and is drawn fully transparent.
 */
#pragma once

#include "elements/Element.h"

class Element_WARP : public Element
{
public:
    Element_WARP();
};
