/*
 * Declares a heavy powder defined by the settings in its constructor alone.
 */
#pragma once

#include "elements/Element.h"

class Element_THRM : public Element
{
public:
    Element_THRM();
};
