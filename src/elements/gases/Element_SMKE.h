/*
 * Declares smoke as an Element whose constructor fills in its values.
 */
#pragma once

#include "elements/Element.h"

class Element_SMKE : public Element
{
public:
    Element_SMKE();
};
