// Neutrons: fast radiation that reacts with matter in odd ways.
#include "elements/radioactive/Element_NEUT.h"

#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_FIRE.h"

#include <algorithm>

using namespace ElementId;

// Sets up neutrons and defines what they do to the matter around them. Behaviour scans the nine
// cells centred on the neutron and passes each occupied one to Strike, which picks a reaction by
// type and leaves the work to the helpers. Reactions may slow the neutron, change the neighbour or
// raise the local pressure, and a higher pressure makes later fission and deuterium bursts more
// likely. CreateBurst is public and takes the element to create as a parameter.
Element_NEUT::Element_NEUT()
{
    UniqueName = "DEFAULT_PT_NEUT";
    Name = "NEUT";
    Colour = 0x20E0FF;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Neutrons. Interact with matter in odd ways.";
    Properties = ElemEnergy | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.01f;
    HotAir = 0.002f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 299.15f;
    HeatConduct = 60;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_NEUT::Behaviour;
    AppearanceFn = &Element_NEUT::Appearance;
}

namespace {

// Reached at a value of 17000, since CreateBurst makes one particle per 50.
constexpr int MaxBurst = 340;
constexpr float BurstPressurePerParticle = 6;

// Water, ice and snow slow neutrons down.
void Moderate(ParticleRecord& neutron)
{
    neutron.vx *= 0.995f;
    neutron.vy *= 0.995f;
}

// Plutonium splits into uranium, molten plutonium or another neutron; the heat of it sets things alight.
void Fission(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& neutron = self.Particle();
    ParticleRecord& q = n.Particle();
    // The two nested draws give uranium 1 time in 9, molten plutonium 2 in 9 and a neutron 2 in 3.
    if (OneIn(3)) {
        const int product = OneIn(3) ? URAN : LAVA;
        if (n.RecreateAs(product) >= 0) {
            q.temp = MaxTemperature;
            if (product == LAVA) {
                q.tmp = 100;
                q.ctype = PLUT;
            }
        }
    } else if (n.RecreateAs(NEUT) >= 0) {
        // The new neutron keeps a quarter of its own velocity and adds that of the one that
        // struck, so it tends to carry on in the same direction.
        q.vx = q.vx * 0.25f + neutron.vx;
        q.vy = q.vy * 0.25f + neutron.vy;
    }
    // Applied whatever the draws gave, even when the plutonium could not be remade.
    self.Pressure() += 10;
    Element_FIRE::Behaviour(self);
}

// Heavy water struck by a neutron releases its stored volume as a burst of hot neutrons.
void DeuteriumBurst(const ParticleUpdate& self, const Neighbour& n)
{
    const ParticleRecord& q = n.Particle();
    // Each unit of life adds 500 degrees, so a life of 4 at 300 gives 2300 before the limit is
    // applied.
    const float temperature = LimitTemperature(static_cast<float>(q.life) * 500 + q.temp);
    Element_NEUT::CreateBurst(self.sim, q.life, n.x, n.y, temperature, NEUT);
    // Comes last because q refers to the particle being removed, and its life and temperature feed
    // the burst.
    n.Remove();
}

// Struck matter that changes kind but keeps the particle it was.
inline void Transmute(ParticleRecord& neutron, const Neighbour& n)
{
    switch (n.type) {
    case DUST:
        if (OneIn(20))
            n.ConvertTo(FWRK);
        break;
    case WATR:
        if (Chance(3, 20))
            n.ConvertTo(DSTW);
        // Slows the neutron whether or not the water was converted.
        Moderate(neutron);
        break;
    case OIL:
    case DESL:
        if (Chance(3, 200))
            n.ConvertTo(GAS);
        break;
    case LAVA:
        // Only lava whose ctype is BMTL reacts; other melts are left alone.
        if (n.Particle().ctype == BMTL)
            n.ConvertTo(MERC);
        break;
    case GUNP:
        if (Chance(3, 200))
            n.ConvertTo(DUST);
        break;
    case NITR:
        if (Chance(3, 200))
            n.ConvertTo(DESL);
        break;
    case PLEX:
        if (Chance(3, 200))
            n.ConvertTo(GOO);
        break;
    case YEST:
        // Needs no draw, while the way back from DYST passes only 3 times in 200.
        n.ConvertTo(DYST);
        break;
    case DYST:
        if (Chance(3, 200))
            n.ConvertTo(YEST);
        break;
    default:
        break;
    }
}

// Struck matter that is made afresh as another element.
inline void Remake(const ParticleUpdate& self, const Neighbour& n)
{
    switch (n.type) {
    case PLNT:
        // The draw decides whether the plant changes, and its particle index decides into what:
        // index 300 becomes VINE, 301 becomes WOOD.
        if (OneIn(20))
            n.RecreateAs(n.index % 100 == 0 ? VINE : WOOD);
        break;
    case ACID:
        if (OneIn(20))
            n.RecreateAs(ISOZ);
        break;
    case SALT:
        if (OneIn(1000))
            n.RecreateAs(RBDM);
        break;
    case WAX:
        if (OneIn(10))
            n.RecreateAs(INSL);
        break;
    case COAL:
        if (OneIn(20))
            n.RecreateAs(WOOD);
        break;
    case SPNG:
        if (OneIn(10))
            n.RecreateAs(GEL);
        break;
    case MERC:
        // Tests the neutron's own index, not a random number, so a neutron at index 2000 converts
        // mercury on each strike and one at 2001 does not.
        if (self.i % 1000 == 0)
            n.RecreateAs(GOLD);
        break;
    default:
        break;
    }
}

// What a neutron does to one neighbour; true when the neighbour absorbed it.
inline bool Strike(const ParticleUpdate& self, const Neighbour& n, int pressure)
{
    ParticleRecord& q = n.Particle();
    switch (n.type) {
    case DUST:
    case WATR:
    case OIL:
    case DESL:
    case LAVA:
    case GUNP:
    case NITR:
    case PLEX:
    case YEST:
    case DYST:
        Transmute(self.Particle(), n);
        break;
    case PLNT:
    case ACID:
    case SALT:
    case WAX:
    case COAL:
    case SPNG:
    case MERC:
        Remake(self, n);
        break;
    case ICEI:
    case SNOW:
        Moderate(self.Particle());
        break;
    case PLUT:
        // At pressure 0 this passes 3 times in 1000, at 50 it passes 53 times, and at -3 or below
        // it cannot pass.
        if (RandomBelow(1000) < pressure + 3)
            Fission(self, n);
        break;
    case DEUT:
        // A life of 600 at pressure 10 gives 6 + 10 + 4, or 20 chances in 1000.
        if (RandomBelow(1000) < q.life / 100 + pressure + 4)
            DeuteriumBurst(self, n);
        break;
    case FWRK:
        if (OneIn(20))
            q.ctype = 1; // primed: it launches at its next update
        break;
    case TTAN:
        if (OneIn(20)) {
            self.Remove();
            return true;
        }
        break;
    case EXOT:
        if (OneIn(20))
            q.life = 1500;
        break;
    default:
        break;
    }
    return false;
}

} // namespace

int Element_NEUT::Behaviour(const ParticleUpdate& self)
{
    // Read once before the scan, so a fission on one neighbour does not raise the odds for the
    // rest of the same pass.
    const int pressure = SaturateToInt(self.Pressure());
    for (int rx = -1; rx <= 1; ++rx) {
        for (int ry = -1; ry <= 1; ++ry) {
            const Neighbour n = self.At(rx, ry);
            // Strike returns true only after removing the neutron, so the scan has to stop before
            // it touches that particle again.
            if (!n.IsEmpty() && Strike(self, n, pressure))
                return 1;
        }
    }
    return 0;
}

int Element_NEUT::CreateBurst(Simulation& sim, int value, int x, int y, float temperature, int element)
{
    const int k = value / 50;
    // A value of 240 gives 4 particles; anything below 50 still gives 1.
    const int count = k >= 1 ? std::min(k, MaxBurst) : 1;
    for (int made = 0; made < count; ++made) {
        const int j = sim.PlaceParticle(-3, x, y, element, -1);
        if (j >= 0)
            sim.particles[j].temp = temperature;
        else if (sim.freeListHead < 0)
            break;
    }
    // Uses the intended count, so 4 particles add 24 even if some could not be placed.
    sim.PressureAt(x, y) += count * BurstPressurePerParticle;
    return 0;
}

int Element_NEUT::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.fireAlpha = 120;
    look.fireRed = 10;
    look.fireGreen = 80;
    look.fireBlue = 120;
    look.flags |= LookFireAdd;
    return 1;
}
