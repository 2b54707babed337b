/*
 * Describes nitrogen ice through constructor settings alone, with no Behaviour of its own.
 */
#pragma once

#include "elements/Element.h"

class Element_NICE : public Element
{
public:
    Element_NICE();
};
