/*
 * Embers as an Element, their settings and callbacks filled in by the constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_EMBR : public Element
{
public:
    Element_EMBR();
};
