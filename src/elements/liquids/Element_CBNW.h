/*
 * Declares an Element subclass whose constructor fills the inherited fields.
 */
#pragma once

#include "elements/Element.h"

class Element_CBNW : public Element
{
public:
    Element_CBNW();
};
