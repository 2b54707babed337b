/*
 * Declares clay dust as an element set up by its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_CLST : public Element
{
public:
    Element_CLST();
};
