#pragma once

#include "elements/Element.h"

class ParticleUpdate;
struct Neighbour;

class Element_SHLD1 : public Element
{
public:
    Element_SHLD1();

    static int Behaviour(const ParticleUpdate& self);

    // A pixel that has just changed level rests this many frames before it reacts to sparks again.
    static constexpr int RestFrames = 7;

    // Fills the empty pixels of the 3 x 3 square around a spark with new shield of the given life.
    static void GrowAroundSpark(const ParticleUpdate& self, const Neighbour& spark, int life);
    // A neighbouring shield goes to another level and rests.
    static void ChangeLevel(const Neighbour& shield, int level);
    // New shield in an empty neighbour, for which the budding pixel drops back to the second level.
    static void Bud(const ParticleUpdate& self, const Neighbour& empty);
};
