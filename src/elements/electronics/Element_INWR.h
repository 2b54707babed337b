/*
 * Declares an element whose conducting limits are kept by the spark code.
 */
#pragma once

#include "elements/Element.h"

class Element_INWR : public Element
{
public:
    Element_INWR();
};
