/*
 * Declares a liquid explosive defined by the settings in its constructor alone.
 */
#pragma once

#include "elements/Element.h"

class Element_NITR : public Element
{
public:
    Element_NITR();
};
