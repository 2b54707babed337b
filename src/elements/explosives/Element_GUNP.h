/*
 * Declares a powder defined by the settings in its constructor alone.
 */
#pragma once

#include "elements/Element.h"

class Element_GUNP : public Element
{
public:
    Element_GUNP();
};
