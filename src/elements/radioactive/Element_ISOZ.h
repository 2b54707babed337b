#pragma once

#include "elements/Element.h"

class Element_ISOZ : public Element
{
public:
    Element_ISOZ();

    // Always 0, also after the particle has turned into light.
    static int Behaviour(const ParticleUpdate& self);
};
