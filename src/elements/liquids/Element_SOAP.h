#pragma once

#include "elements/Element.h"

class Simulation;

class Element_SOAP : public Element
{
public:
    Element_SOAP();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // Joins bubble particle a to b: after it when b has no backward link, else before it when b has no forward
    // link; otherwise nothing.
    static void Link(Simulation& sim, int a, int b);

    // Detaches soap particle i from the bubble chain: its partners lose their link bits towards it and its ctype
    // becomes 0. Called whenever a soap particle is freed, reused, converted or taken in by another element.
    static void Unlink(Simulation& sim, int i);
};
