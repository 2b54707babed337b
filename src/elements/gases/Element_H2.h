#pragma once

#include "elements/Element.h"

class Element_H2 : public Element
{
public:
    Element_H2();

    // Bits of a flame's tmp: lit by hydrogen, lit by oxygen (both: a flame that leaves water); and of plasma from a
    // fusion, which ignites neither gas.
    static constexpr int LitByHydrogen = 0x1;
    static constexpr int LitByOxygen = 0x2;
    static constexpr int FusionPlasma = 0x4;

    static int Behaviour(const ParticleUpdate& self);

    // The plasma a fusion throws onto a random pixel beside the particle, where plasma may go or where more of
    // the fusing gas lies. Marked so that it ignites no hydrogen or oxygen.
    static void ScatterPlasma(const ParticleUpdate& self, int fusingElement, float kelvin);
};
