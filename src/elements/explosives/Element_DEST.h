/*
 * The bomb as an Element, its settings and callbacks filled in by the constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_DEST : public Element
{
public:
    Element_DEST();
};
