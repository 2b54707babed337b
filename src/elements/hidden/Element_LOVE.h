/*
 * Declares LOVE as an Element with a public constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_LOVE : public Element
{
public:
    Element_LOVE();
};
