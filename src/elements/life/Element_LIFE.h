/*
 * Declares an Element subclass whose constructor fills the inherited fields.
 */
#pragma once

#include "elements/Element.h"

class Element_LIFE : public Element
{
public:
    Element_LIFE();
};
