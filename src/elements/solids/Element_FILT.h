#pragma once

#include "elements/Element.h"

struct ParticleRecord;

class Element_FILT : public Element
{
public:
    Element_FILT();

    static int Behaviour(const ParticleUpdate& self);
    // The filter's own set in its colour, one channel per third of the bands, blended over what lies behind.
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // The filter's own wavelength set: its ctype, or, while the low 30 bits of that are clear, a band of five set
    // by its temperature.
    static int WavelengthsOf(const ParticleRecord& filter);
    // The wavelength set of light that has passed the filter, by the filter's mode (tmp).
    static int FilterWavelengths(const ParticleRecord& filter, int wavelengths);
};
