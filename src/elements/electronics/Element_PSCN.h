/*
 * Declares an element whose current and switching rules sit with sparks.
 */
#pragma once

#include "elements/Element.h"

class Element_PSCN : public Element
{
public:
    Element_PSCN();
};
