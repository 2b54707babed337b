/*
 * Declares dry ice, which is described wholly by its constructor's properties.
 */
#pragma once

#include "elements/Element.h"

class Element_DRIC : public Element
{
public:
    Element_DRIC();
};
