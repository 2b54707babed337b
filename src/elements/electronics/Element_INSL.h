/*
 * Declares an element defined wholly by the values its constructor sets.
 */
#pragma once

#include "elements/Element.h"

class Element_INSL : public Element
{
public:
    Element_INSL();
};
