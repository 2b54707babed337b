/*
 * Declares the bizarre gas as an Element its constructor fills in.
 */
#pragma once

#include "elements/Element.h"

class Element_BIZRG : public Element
{
public:
    Element_BIZRG();
};
