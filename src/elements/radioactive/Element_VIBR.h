/*
 * Declares vibranium, which banks heat and pressure in tmp, then counts down in life.
 */
#pragma once

#include "elements/Element.h"

class Element_VIBR : public Element
{
public:
    Element_VIBR();

    // Shared by vibranium and broken vibranium.
    static int Behaviour(const ParticleUpdate& self);
    // Flashes once life is nonzero or tmp reaches 1000; below that, tmp sets the brightness.
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);
};
