/*
 * Adds only a constructor to Element; storage settings and callbacks are assigned there.
 */
#pragma once

#include "elements/Element.h"

class Element_STOR : public Element
{
public:
    Element_STOR();
};
