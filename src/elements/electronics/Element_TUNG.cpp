// Tungsten: a brittle metal with a very high melting point.
#include "elements/electronics/Element_TUNG.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ElementId;

namespace {

// Above this tungsten burns in oxygen.
constexpr float BurnsInOxygenAbove = 2400;
// A pressure change between two frames beyond this shatters it.
constexpr float ShatteringStep = 0.5f;
// The glow starts this far below the melting point.
constexpr float GlowRange = 1500;

bool TouchesOxygen(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours())
        if (n.type == O2)
            return true;
    return false;
}

// Burning or melting tungsten: now and then a blast that flings it, else rarely a flame, else lava that remembers
// it was tungsten.
void Burst(const ParticleUpdate& self, float meltingPoint, bool burning)
{
    ParticleRecord& tungsten = self.Particle();
    if (OneIn(50)) {
        self.Pressure() += 50;
        if (burning)
            tungsten.temp = LimitTemperature(meltingPoint + 200 + RandomBelow(600));
        tungsten.vx += RandomBelow(100) - 50;
        tungsten.vy += RandomBelow(100) - 50;
    } else if (OneIn(100)) {
        if (self.ConvertTo(FIRE))
            tungsten.life = RandomBelow(500);
    } else if (self.ConvertTo(LAVA)) {
        tungsten.ctype = TUNG;
    }
}

} // namespace

Element_TUNG::Element_TUNG()
{
    UniqueName = "DEFAULT_PT_TUNG";
    Name = "TUNG";
    Colour = 0x505050;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Tungsten. Brittle metal with a very high melting point.";
    Properties = ElemSolid | ElemConductor | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 1;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 3695.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_TUNG::Behaviour;
    AppearanceFn = &Element_TUNG::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd;
}

// Tungsten melts in bursts past its melting point, burns in oxygen when white-hot, and shatters into broken metal
// when the pressure around it jumps.
int Element_TUNG::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& tungsten = self.Particle();
    const float meltingPoint = self.sim.elementTable[TUNG].HighTemperature;
    const bool burning = tungsten.temp > BurnsInOxygenAbove && TouchesOxygen(self);
    bool bursts = burning;
    if (tungsten.temp > meltingPoint && OneIn(20))
        bursts = true;
    if (bursts) {
        Burst(self, meltingPoint, burning);
        return 1;
    }

    tungsten.pavg0 = tungsten.pavg1;
    tungsten.pavg1 = self.Pressure();
    const float step = tungsten.pavg1 - tungsten.pavg0;
    if (step > ShatteringStep || step < -ShatteringStep) {
        if (self.ConvertTo(BRMT))
            tungsten.ctype = TUNG;
        return 1;
    }
    return 0;
}

// Red heat that grows over the last stretch below the melting point.
int Element_TUNG::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    constexpr double pi = std::numbers::pi;
    const float meltingPoint = context.sim->elementTable[TUNG].HighTemperature;
    const double phase = (particle.temp - (meltingPoint - GlowRange)) * pi / GlowRange - pi / 2;
    if (!(phase > -pi / 2))
        return 0;
    const double heat = std::sin(std::min(phase, pi / 2)) + 1;
    look.fireRed = SaturateToInt(heat * 258);
    look.fireGreen = SaturateToInt(heat * 156);
    look.fireBlue = SaturateToInt(heat * 112);
    look.fireAlpha = 30;
    look.red += look.fireRed;
    look.green += look.fireGreen;
    look.blue += look.fireBlue;
    look.flags |= LookFireAdd;
    return 0;
}
