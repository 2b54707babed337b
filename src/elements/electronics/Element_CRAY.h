#pragma once

#include "elements/Element.h"

class Element_CRAY : public Element
{
public:
    Element_CRAY();

    static int Behaviour(const ParticleUpdate& self);

    // How many wavelengths of a set fall in the red, green and blue bands; the bands overlap.
    struct WavelengthCounts
    {
        int red, green, blue;
    };
    static WavelengthCounts CountWavelengths(int wavelengths);
    // The opaque decoration colour of a wavelength set, brighter the narrower the set.
    static unsigned WavelengthColour(int wavelengths);
};
