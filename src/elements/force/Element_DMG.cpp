// A bomb that throws out a blast that breaks what it hits.
#include "elements/force/Element_DMG.h"

#include "elements/ParticleUpdate.h"

#include <cmath>

using namespace ElementId;

Element_DMG::Element_DMG()
{
    UniqueName = "DEFAULT_PT_DMG";
    Name = "DMG";
    Colour = 0x88FF88;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Generates damaging pressure and breaks any elements it hits.";
    Properties = ElemGranular | ElemLifeDecay | ElemLifeDecayKill | ElemEmberPasses;

    Advection = 0.0f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_DMG::Behaviour;
    // Holds because SetsOff rejects DMG: a bomb with nothing but bombs around it would do nothing
    // anyway.
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_DMG::Appearance;
}

namespace {

constexpr int BlastRadius = 25;
constexpr double BlastSpeed = 7.0;
constexpr float BlastPressure = 1.0f;

// A type that is not listed here triggers the bomb; DMG is listed, so bombs lying in a heap do not
// set each other off by touch.
bool SetsOff(int type)
{
    return type != CLNE && type != DMND && type != PCLN && type != BCLN && type != EMBR && type != DMG;
}

// What the blast breaks: whatever pressure would turn it into, or the broken form of a few hard materials.
void Break(Simulation& sim, const Neighbour& n)
{
    const int broken = sim.ElementOf(n.type).HighPressureTransition;
    // A target outside the element table counts as no transition, and the type goes on to the list
    // below; a valid one takes precedence over that list.
    if (broken >= 0 && broken < TableSize) {
        n.ConvertTo(broken);
        return;
    }
    switch (n.type) {
    case BMTL:
        n.ConvertTo(BRMT);
        break;
    case GLAS:
        n.ConvertTo(BGLA);
        break;
    case COAL:
        n.ConvertTo(BCOL);
        break;
    case QRTZ:
        n.ConvertTo(PQRT);
        break;
    case TUNG:
        // The ctype is written only when the conversion took place, so the broken metal records
        // that it was tungsten.
        if (n.ConvertTo(BRMT))
            n.Particle().ctype = TUNG;
        break;
    default:
        break;
    }
}

void Explode(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    for (int ry = -BlastRadius; ry <= BlastRadius; ++ry)
        for (int rx = -BlastRadius; rx <= BlastRadius; ++rx) {
            const int px = self.x + rx;
            const int py = self.y + ry;
            // The centre has no direction to be thrown in, and the bomb there is already gone.
            if (!InsideField(px, py) || (rx == 0 && ry == 0))
                continue;
            // The distance is truncated before the comparison, so the rim lies just under 26
            // pixels: offset (25, 7) is 25.96 and counts as 25, while (25, 8) is 26.2 and is left
            // out.
            if (static_cast<int>(std::sqrt(static_cast<double>(rx * rx + ry * ry))) > BlastRadius)
                continue;
            const int entry = sim.particleMap[py][px];
            if (!entry)
                continue;
            const Neighbour n{sim, px, py, rx, ry, entry, EntryType(entry), EntryIndex(entry)};
            // The push has the same strength at every distance and points away from the bomb: at
            // offset (3, 4) the speed 7 splits into 4.2 and 5.6.
            const double angle = std::atan2(static_cast<double>(ry), static_cast<double>(rx));
            const float fx = static_cast<float>(BlastSpeed * std::cos(angle));
            const float fy = static_cast<float>(BlastSpeed * std::sin(angle));
            ParticleRecord& q = n.Particle();
            q.vx += fx;
            q.vy += fy;
            sim.VelocityXAt(px, py) += fx;
            sim.VelocityYAt(px, py) += fy;
            sim.PressureAt(px, py) += BlastPressure;
            Break(sim, n);
        }
}

} // namespace

// Goes off at the first touch of anything but the elements that hold it, throwing out a round blast.
int Element_DMG::Behaviour(const ParticleUpdate& self)
{
    bool touched = false;
    for (const Neighbour n : self.Neighbours())
        if (!n.IsEmpty() && SetsOff(n.type))
            touched = true;
    if (!touched)
        return 0;
    // Explode reads just sim, x and y from self, so it can run after the bomb has been removed.
    self.Remove();
    Explode(self);
    return 1;
}

int Element_DMG::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags |= LookFlare;
    return 1;
}
