/*
 * Declares a solid explosive defined by the settings in its constructor alone.
 */
#pragma once

#include "elements/Element.h"

class Element_PLEX : public Element
{
public:
    Element_PLEX();
};
