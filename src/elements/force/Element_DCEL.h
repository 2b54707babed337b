/*
 * Declares an element that adds nothing but its own constructor to Element.
 */
#pragma once

#include "elements/Element.h"

class Element_DCEL : public Element
{
public:
    Element_DCEL();
};
