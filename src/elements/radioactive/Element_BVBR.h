/*
 * An Element whose constructor borrows vibranium's behaviour and look.
 */
#pragma once

#include "elements/Element.h"

class Element_BVBR : public Element
{
public:
    Element_BVBR();
};
