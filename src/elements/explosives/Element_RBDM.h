/*
 * Declares a solid metal defined by the settings in its constructor alone.
 */
#pragma once

#include "elements/Element.h"

class Element_RBDM : public Element
{
public:
    Element_RBDM();
};
