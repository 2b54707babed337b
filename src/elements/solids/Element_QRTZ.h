/*
 * Declares quartz, with Behaviour keeping the stock and growth in tmp and Appearance turning tmp2
 * into a shade.
 */
#pragma once

#include "elements/Element.h"

class Element_QRTZ : public Element
{
public:
    Element_QRTZ();

    // Shared by quartz and powdered quartz.
    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
