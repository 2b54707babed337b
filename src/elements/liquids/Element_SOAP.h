#pragma once

#include "elements/Element.h"

class Simulation;

class Element_SOAP : public Element
{
public:
    Element_SOAP();

    // Detaches soap particle i from the bubble chain: its partners lose their link bits towards it and its ctype
    // becomes 0. Called whenever a soap particle is freed, reused, converted or taken in by another element.
    static void Unlink(Simulation& sim, int i);
};
