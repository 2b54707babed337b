/*
 * Declares the ceramic element, whose constructor fills in inherited property fields.
 */
#pragma once

#include "elements/Element.h"

class Element_CRMC : public Element
{
public:
    Element_CRMC();
};
