#pragma once

#include "elements/Element.h"

class Simulation;

class Element_EMP : public Element
{
public:
    Element_EMP();

    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // Applies the n pulses that sparks set off during one step to every active electronic particle, as n
    // independent pulses would; always 0.
    static int Discharge(Simulation& sim, int n);
};
