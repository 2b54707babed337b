#include "elements/Element.h"

#include "base/Random.h"
#include "elements/ParticleUpdate.h"

using namespace ElementId;

namespace {

bool IsWater(int type)
{
    return type == DSTW || type == WATR || type == SLTW;
}

bool IsFrozenWater(int type)
{
    return type == SNOW || type == ICEI;
}

bool IsFreshWater(int type)
{
    return type == DSTW || type == WATR;
}

bool IsHot(int type)
{
    return type == LAVA || type == FIRE;
}

// Steam condenses on water, ice and snow, and under pressure.
void Steam(const ParticleUpdate& self)
{
    for (const Neighbour neighbour : self.Around(2)) {
        if (neighbour.IsEmpty())
            continue;
        if (IsWater(neighbour.type)) {
            if (OneIn(1000)) {
                self.ConvertTo(WATR);
                neighbour.ConvertTo(WATR);
            }
        } else if (IsFrozenWater(neighbour.type)) {
            if (OneIn(1000)) {
                self.ConvertTo(WATR);
                if (OneIn(1000))
                    neighbour.ConvertTo(WATR);
            }
        }
    }
    if (self.Pressure() > 4.0f)
        self.ConvertTo(DSTW);
}

// Water and distilled water boil next to fire and lava.
void BoilingWater(const ParticleUpdate& self)
{
    for (const Neighbour neighbour : self.Around(2))
        if (!neighbour.IsEmpty() && IsHot(neighbour.type) && OneIn(10))
            self.ConvertTo(WTRV);
}

// Salt water boils too, and now and then leaves its salt behind.
void BoilingSaltWater(const ParticleUpdate& self)
{
    for (const Neighbour neighbour : self.Around(2))
        if (!neighbour.IsEmpty() && IsHot(neighbour.type) && OneIn(10))
            self.ConvertTo(OneIn(4) ? SALT : WTRV);
}

// Ice freezes the water it touches.
void Ice(const ParticleUpdate& self)
{
    for (const Neighbour neighbour : self.Around(2)) {
        if (!neighbour.IsEmpty() && IsFreshWater(neighbour.type) && OneIn(1000)) {
            self.ConvertTo(ICEI);
            neighbour.ConvertTo(ICEI);
        }
    }
}

// Snow freezes water into ice, and melts in it more often than it freezes it.
void Snow(const ParticleUpdate& self)
{
    for (const Neighbour neighbour : self.Around(2)) {
        if (neighbour.IsEmpty() || !IsFreshWater(neighbour.type))
            continue;
        if (OneIn(1000)) {
            self.ConvertTo(ICEI);
            neighbour.ConvertTo(ICEI);
        }
        if (Chance(15, 1000))
            self.ConvertTo(WATR);
    }
}

} // namespace

// The rules follow the element the particle had when its update began, also after a rule has converted it.
int Element::LegacyBehaviour(const ParticleUpdate& self)
{
    switch (self.Type()) {
    case WTRV:
        Steam(self);
        break;
    case WATR:
    case DSTW:
        BoilingWater(self);
        break;
    case SLTW:
        BoilingSaltWater(self);
        break;
    case ICEI:
        Ice(self);
        break;
    case SNOW:
        Snow(self);
        break;
    case OIL:
        if (self.Pressure() < -6.0f)
            self.ConvertTo(GAS);
        break;
    case GAS:
        if (self.Pressure() > 6.0f)
            self.ConvertTo(OIL);
        break;
    case DESL:
        if (self.Pressure() > 12.0f) {
            self.ConvertTo(FIRE);
            // A free slot's life links the free list.
            if (self.Particle().type != NONE)
                self.Particle().life = RandomBelow(50) + 120;
        }
        break;
    default:
        break;
    }
    return 0;
}
