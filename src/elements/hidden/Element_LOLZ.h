/*
 * Declares LOLZ as an Element its constructor fills in.
 */
#pragma once

#include "elements/Element.h"

class Element_LOLZ : public Element
{
public:
    Element_LOLZ();
};
