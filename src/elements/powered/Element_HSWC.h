/*
 * Declares the heat switch element, set up entirely by its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_HSWC : public Element
{
public:
    Element_HSWC();
};
