/*
 * Constructing this type describes liquid nitrogen purely through inherited fields.
 */
#pragma once

#include "elements/Element.h"

class Element_LNTG : public Element
{
public:
    Element_LNTG();
};
