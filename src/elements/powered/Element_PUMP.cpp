// Pressure pump: drives the air pressure towards its temperature while switched on.
#include "elements/powered/Element_PUMP.h"

#include "elements/powered/PowerSteps.h"

#include <algorithm>

Element_PUMP::Element_PUMP()
{
    UniqueName = "DEFAULT_PT_PUMP";
    Name = "PUMP";
    Colour = 0x0A0A3B;
    MenuVisible = 0;
    MenuSection = 2;
    Available = 1;
    Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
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
    Hardness = 10;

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

    BehaviourFn = &Element_PUMP::Behaviour;
    AppearanceFn = &Element_PUMP::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// The temperatures the pump works between: its target pressure is its temperature in degrees Celsius.
constexpr float HottestKelvin = 529.15f;
constexpr float ColdestKelvin = 17.15f;
constexpr float PumpRate = 0.1f;

} // namespace

// While on, the pump draws the pressure of its cell and the four cells beside it a tenth of the way towards its
// target each frame.
int Element_PUMP::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.life != PoweredOn) {
        CountDownPower(p);
        return 0;
    }
    if (p.temp >= HottestKelvin)
        p.temp = HottestKelvin;
    if (p.temp <= ColdestKelvin)
        p.temp = ColdestKelvin;
    const int row = self.y / CELL;
    const int column = self.x / CELL;
    const int cells[5][2] = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}; // (row, column) offsets
    for (const auto& cell : cells) {
        float& pressure = self.sim.pressure[row + cell[0]][column + cell[1]];
        pressure += ((p.temp - 273.15f) - pressure) * PumpRate;
    }
    SpreadPower(self);
    return 0;
}

// Bluer the more it is powered.
int Element_PUMP::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    look.blue += std::min(particle.life, PoweredOn) * 19;
    return 0;
}
