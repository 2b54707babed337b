/*
 * Declares the bizarre solid as an Element its constructor fills in.
 */
#pragma once

#include "elements/Element.h"

class Element_BIZRS : public Element
{
public:
    Element_BIZRS();
};
