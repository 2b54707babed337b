#pragma once

#include "elements/Element.h"

#include <array>
#include <cstdint>

class Element_CFLM : public Element
{
public:
    Element_CFLM();

    // The cold flame's colours by half its life: black rising to a pale blue-green.
    static const std::array<std::array<uint8_t, 3>, 200> ColourRamp;

    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
