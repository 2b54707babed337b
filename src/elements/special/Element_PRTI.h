/*
 * Declares the portal-in element, which its constructor sets up.
 */
#pragma once

#include "elements/Element.h"

class Element_PRTI : public Element
{
public:
    Element_PRTI();
};
