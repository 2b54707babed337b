/*
 * Declares metal, which expired sparks of unknown origin also turn into.
 */
#pragma once

#include "elements/Element.h"

class Element_METL : public Element
{
public:
    Element_METL();
};
