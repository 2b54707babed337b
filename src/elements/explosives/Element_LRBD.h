/*
 * Declares a liquid metal defined by the settings in its constructor alone.
 */
#pragma once

#include "elements/Element.h"

class Element_LRBD : public Element
{
public:
    Element_LRBD();
};
