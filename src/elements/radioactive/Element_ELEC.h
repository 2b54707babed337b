/*
 * Electrons as an Element; the constructor hooks up their reactions.
 */
#pragma once

#include "elements/Element.h"

class Element_ELEC : public Element
{
public:
    Element_ELEC();
};
