/*
 * Declares an Element subclass that adds only a constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_DESL : public Element
{
public:
    Element_DESL();
};
