/*
 * Declares the PSTE element, which has only a setup constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_PSTE : public Element
{
public:
    Element_PSTE();
};
