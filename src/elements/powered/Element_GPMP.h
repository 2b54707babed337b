/*
 * Declares the gravity pump element, set up entirely by its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_GPMP : public Element
{
public:
    Element_GPMP();
};
