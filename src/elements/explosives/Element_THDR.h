/*
 * Declares the bolt element that strikes nearby matter and is spent.
 */
#pragma once

#include "elements/Element.h"

class Element_THDR : public Element
{
public:
    Element_THDR();
};
