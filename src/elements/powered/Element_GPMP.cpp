// Gravity pump: bends gravity by its temperature while switched on.
#include "elements/powered/Element_GPMP.h"

#include "elements/powered/PowerSteps.h"

#include <algorithm>

Element_GPMP::Element_GPMP()
{
    UniqueName = "DEFAULT_PT_GPMP";
    Name = "GPMP";
    Colour = 0x0A3B3B;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
    Properties = ElemSolid;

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
    Meltable = 0;
    Hardness = 1;

    Temperature = 273.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GPMP::Behaviour;
    AppearanceFn = &Element_GPMP::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// The temperatures the pump works between, and the masses they give.
constexpr float HottestKelvin = 529.15f;
constexpr float ColdestKelvin = 17.15f;
constexpr float StrongestMass = 51.2f;

} // namespace

// While on, the pump sets the gravity mass of its cell from its temperature: above the freezing point it
// attracts, below it repels.
int Element_GPMP::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.life == PoweredOn) {
        float mass;
        if (p.temp >= HottestKelvin) {
            p.temp = HottestKelvin;
            mass = StrongestMass;
        } else if (p.temp <= ColdestKelvin) {
            p.temp = ColdestKelvin;
            mass = -StrongestMass;
        } else {
            mass = (p.temp - 273.15f) * 0.2f;
        }
        self.sim.massMap[self.y / CELL][self.x / CELL] = mass;
        SpreadPower(self);
    } else {
        CountDownPower(p);
    }
    return self.TryCombination(ElementId::PUMP, ElementId::RPEL);
}

int Element_GPMP::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const int v = std::min(particle.life, PoweredOn) * 19;
    look.green += v;
    look.blue += v;
    return 0;
}
