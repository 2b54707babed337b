/*
 * Gives gravitons their element type, configured entirely by the constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_GRVT : public Element
{
public:
    Element_GRVT();
};
