// Protons: carry heat into materials and undo sparks.
#include "elements/radioactive/Element_PROT.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>
#include <cmath>

using namespace ElementId;

// Sets up protons, which act on the matter they pass over and collide with one another. Behaviour
// lowers the pressure slightly, lets ActOn handle the particle on the same pixel, shares heat with
// it if allowed, and ends in Collide. A collision takes two steps: one proton vanishes and leaves
// its energy in the other's tmp, and the survivor turns that into a new element on a later update.
// A nonzero tmp therefore marks a proton about to be replaced.
Element_PROT::Element_PROT()
{
    UniqueName = "DEFAULT_PT_PROT";
    Name = "PROT";
    Colour = 0x990000;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Protons. Transfer heat to materials, and removes sparks.";
    // Unlike neutrons and photons, protons carry no life-decay property; Behaviour counts their
    // life down itself.
    Properties = ElemEnergy;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 61;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PROT::Behaviour;
    AppearanceFn = &Element_PROT::Appearance;
}

namespace {

constexpr int AllWavelengths = 0x3FFFFFFF;
constexpr int MaxFusion = 340;
constexpr float IgnitionTemperature = 773.15f;

// How hard a wireless transmitter's channel is pushed by the proton's temperature.
float ChannelShift(float protonTemp)
{
    if (protonTemp < 173.15f)
        return -1000;
    if (protonTemp < 273.15f)
        return -100;
    // The more extreme limit is tested first on each side: 500 gives 1000, 400 gives 100, and
    // 273.15 to 373.15 gives no shift.
    if (protonTemp > 473.15f)
        return 1000;
    if (protonTemp > 373.15f)
        return 100;
    return 0;
}

// What the proton does to the particle it passes over. False when it shares no heat with it.
bool ActOn(const ParticleUpdate& self, const Neighbour& u, float pressure)
{
    ParticleRecord& proton = self.Particle();
    ParticleRecord& q = u.Particle();
    switch (u.type) {
    case LCRY:
        if (q.life > 5 && OneIn(10) && self.ConvertTo(PHOT)) {
            proton.life *= 2;
            // Element_PHOT::Behaviour removes a photon whose ctype holds no wavelengths, so the
            // new one is given them all.
            proton.ctype = AllWavelengths;
        }
        return true;
    // The range check comes before ElementOf because ctype is used there to look up an element.
    case SPRK:
        // The spark is undone, and its conductor rests long enough not to spark again at once.
        if (q.ctype >= 0 && q.ctype < ElementId::TableSize && self.sim.ElementOf(q.ctype).Available &&
            u.ConvertTo(q.ctype)) {
            q.life += 44;
            // Cleared only after ConvertTo has used it as the element to return to.
            q.ctype = 0;
        }
        return true;
    case SNOW:
        // The particle's index decides, not chance: snow at index 200 changes at once, and snow at
        // 201 is only warmed.
        if (u.index % 100 == 0)
            u.RecreateAs(FRZZ);
        return true;
    case PLNT:
        if (u.index % 100 == 0)
            u.RecreateAs(VIRS);
        return true;
    // Low pressure helps fusion: a life of 600 at pressure -10 gives 6 + 4 + 10, or 20 chances in
    // 200, while at pressure 10 there are none.
    case DEUT:
        // Heavy water that does not fuse is warmed like anything else.
        if (RandomBelow(200) >= q.life / 100 + 4 - SaturateToInt(pressure))
            return true;
        Element_PROT::ReleaseFusion(self.sim, q.life, self.x, self.y,
                                    LimitTemperature(static_cast<float>(q.life) * 500 + q.temp), PROT);
        // Must follow ReleaseFusion, whose arguments are read from q. Returning false then keeps
        // the caller from heating a particle that is gone.
        u.Remove();
        return false;
    case WIFI:
        q.temp = LimitTemperature(q.temp + ChannelShift(proton.temp));
        // The shift replaces the usual heat exchange, which would otherwise pull the temperature
        // off the chosen step.
        return false;
    case BANG:
        if (OneIn(100))
            u.RecreateAs(BOMB);
        return true;
    case EXOT:
        q.ctype = PROT;
        return true;
    default: {
        const Element& fuel = self.sim.ElementOf(u.type);
        if (proton.temp > IgnitionTemperature && (fuel.Flammable != 0 || fuel.Explosive != 0)) {
            // Flammable 20 adds 100 degrees; a fuel that is only explosive turns to fire with no
            // extra heat.
            const float rise = std::min(9999.0f, fuel.Flammable * 5.0f);
            if (u.RecreateAs(FIRE) >= 0)
                q.temp = LimitTemperature(q.temp + rise);
            self.Pressure() += 1;
        } else if (u.Has(ElemConductor) && q.life < 5) {
            // Applies only below 5, so a conductor at 4 goes to 44 and is then left alone until it
            // has run down again.
            q.life += 40;
        }
        return true;
    }
    }
}

// The element a proton becomes by the collision energy it has gathered.
int Product(int energy)
{
    // Limits are tested from the highest down and are exclusive, so 50 still gives CO2 and 51
    // gives O2.
    if (energy > 500000)
        return SING;
    if (energy > 500)
        return PLUT;
    if (energy > 320)
        return URAN;
    if (energy > 150)
        return PLSM;
    if (energy > 50)
        return O2;
    if (energy > 20)
        return CO2;
    return NBLE;
}

// Angles of two protons nearly opposite, in radians.
constexpr float HeadOnLow = 3.12659f;
constexpr float HeadOnHigh = 3.15659f;
constexpr float CollisionEnergy = 10;

int Collide(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // Energy left by an earlier collision is spent here: a tmp of 32 yields CO2 at 3200 degrees on
    // a random cell of the surrounding nine.
    if (p.tmp != 0) {
        const int ry = RandomBelow(3);
        const int rx = RandomBelow(3);
        const int j = self.Create(self.x - 1 + rx, self.y - 1 + ry, Product(p.tmp));
        if (j >= 0)
            self.sim.particles[j].temp = LimitTemperature(p.tmp * 100.0f);
        // The proton is used up even when the product could not be created.
        self.Remove();
        return 1;
    }

    const Neighbour other = self.At(0, 0, ScanMap::Photons);
    // The photon map may hold this very proton, which must not collide with itself.
    if (other.type != PROT || other.index == self.i)
        return 0;
    ParticleRecord& q = other.Particle();
    // Too little energy rules the collision out whatever the angle, which is costly to find.
    const float energy = p.vx * p.vx + p.vy * p.vy + q.vx * q.vx + q.vy * q.vy;
    // Written as a negated comparison, so an energy that is not a number is rejected as well.
    if (!(energy > CollisionEnergy))
        return 0;
    // The difference can be negative, so a full turn is added: -90 minus 90 degrees is -3.14159,
    // which becomes 3.14159 and lies within the head-on window.
    float angle = std::atan2(-p.vy, p.vx) - std::atan2(-q.vy, q.vx);
    if (angle < 0)
        angle += 6.28319f;
    if (angle > HeadOnLow && angle < HeadOnHigh) {
        // Added rather than assigned, so several hits before the survivor's next update build up
        // towards a heavier product.
        q.tmp += SaturateToInt(energy);
        self.Remove();
        return 1;
    }
    return 0;
}

} // namespace

int Element_PROT::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // The subtraction yields the lowered value, and that is what ActOn receives.
    const float pressure = self.Pressure() -= 0.003f;

    const Neighbour u = self.At(0, 0);
    if (u.IsEmpty()) {
        // Only in open space does a proton age.
        if (p.life != 0 && --p.life == 0) {
            // Reached only when life has just dropped from 1 to 0; a proton whose life is already
            // 0 skips the countdown.
            self.Remove();
            return 1;
        }
    } else if (ActOn(self, u, pressure) && u.Particle().type != 0) {
        ParticleRecord& q = u.Particle();
        // Moves a quarter of the way to the proton's temperature: 300 under a proton at 400
        // becomes 325. The proton itself does not cool.
        q.temp = LimitTemperature(q.temp + (p.temp - q.temp) * 0.25f);
    }
    return Collide(self);
}

void Element_PROT::ReleaseFusion(Simulation& sim, int life, int x, int y, float temperature, int element)
{
    // A life of 320 gives 6 particles, and anything below 100 gives 1.
    const int count = std::clamp(life / 50, 1, MaxFusion);
    for (int k = 0; k < count; ++k) {
        const int j = sim.PlaceParticle(-3, x, y, element, -1);
        if (j >= 0)
            sim.particles[j].temp = temperature;
        else if (sim.freeListHead < 0)
            break;
    }
    // Fusion lowers the pressure, by 36 for 6 particles, where a neutron burst raises it; the drop
    // makes further fusion nearby more likely.
    sim.PressureAt(x, y) -= 6.0f * count;
}

int Element_PROT::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags |= LookFireBlend;
    look.fireRed = 250;
    look.fireGreen = 170;
    look.fireBlue = 170;
    look.fireAlpha = 7;
    return 1;
}
