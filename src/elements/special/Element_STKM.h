#pragma once

#include "elements/Element.h"

class Simulation;
struct StickmanState;

class Element_STKM : public Element
{
public:
    Element_STKM();

    // Stands the figure of particle i upright with its legs at rest, and clears its controls and shot timer; what
    // it holds, its presence and its spawn point stay.
    static void ResetLegs(Simulation& sim, StickmanState& state, int i);
};
