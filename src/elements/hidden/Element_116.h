/*
 * Declares element 116 as an Element with a public constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_116 : public Element
{
public:
    Element_116();
};
