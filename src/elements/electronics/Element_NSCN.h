/*
 * Declares the semiconductor whose sparks turn switches and pumps off.
 */
#pragma once

#include "elements/Element.h"

class Element_NSCN : public Element
{
public:
    Element_NSCN();
};
