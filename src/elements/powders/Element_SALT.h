/*
 * Declares salt, which adds no functions beyond its constructor.
 */
#pragma once

#include "elements/Element.h"

class Element_SALT : public Element
{
public:
    Element_SALT();
};
