#pragma once

#include "elements/Element.h"

#include <array>

class Element_TRON : public Element
{
public:
    Element_TRON();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // Moves the head of particle i onto (x, y) in the direction: 1, or -1 when the pixel was taken.
    static int NewHead(Simulation& sim, int x, int y, int i, int direction);
    // The free room ahead of (x, y) in the direction within the length, with the room to either side of it.
    static int Room(Simulation& sim, int x, int y, int direction, int length);
    // Whether a head that gets to the cell of the map entry in t frames finds it free.
    static bool CanEnter(Simulation& sim, int entry, int t);

    // The 32 trail colours by colour index, built once.
    static const std::array<int, 32>& tronColours();
    static std::array<int, 32> BuildColours();
};
