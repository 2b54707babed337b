#pragma once

#include "elements/Element.h"

class Simulation;

class Element_PPIP : public Element
{
public:
    Element_PPIP();

    // A spark from PSCN, NSCN or INST at a powered pipe marks the whole connected body with the pending switch-on,
    // switch-off or reverse; the next frame turns the pending marks into commands.
    static void SpreadPulse(Simulation& sim, int x, int y, int source);
};
