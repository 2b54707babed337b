#pragma once

#include "elements/Element.h"

class ParticleUpdate;
class Simulation;

// Pipe pixels (PIPE and the powered PPIP) carry at most one particle inside their own fields: its element in the
// low byte of tmp, its temperature in temp, its life in tmp2, its tmp and ctype as floats in pavg0 and pavg1.
class Element_PIPE : public Element
{
public:
    Element_PIPE();

    static int Behaviour(const ParticleUpdate& self);
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // Writes the carried particle into the target record and empties the pipe.
    static void ReleaseInto(Simulation& sim, ParticleRecord& pipe, ParticleRecord& target);
    // Takes a loose particle into an empty pipe; the caller removes the particle.
    static void CaptureFrom(ParticleRecord& pipe, const ParticleRecord& particle);
    // Moves the content of one pipe into another.
    static void HandOver(ParticleRecord& from, ParticleRecord& to);
    // Moves pipe i's content on towards the exit, at most two pixels per frame.
    static void PassAlong(Simulation& sim, int i, int hops, int origin);
};
