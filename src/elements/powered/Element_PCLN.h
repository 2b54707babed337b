/*
 * Declares the powered clone element; its constructor fills in the inherited properties.
 */
#pragma once

#include "elements/Element.h"

class Element_PCLN : public Element
{
public:
    Element_PCLN();
};
