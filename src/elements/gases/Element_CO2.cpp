// Carbon dioxide: a heavy gas that fizzes water and freezes into dry ice.
#include "elements/gases/Element_CO2.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_CO2::Element_CO2()
{
    UniqueName = "DEFAULT_PT_CO2";
    Name = "CO2";
    Colour = 0x666666;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
    Properties = ElemGas;

    Advection = 2.0f;
    AirDrag = 0.0f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.1f;
    Diffusion = 1.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 88;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 194.65f;
    LowTemperatureTransition = ElementId::DRIC;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_CO2::Behaviour;
}

namespace {

// Carbon dioxide that came out of carbonated water (ctype 5) carries the water with it.
constexpr int CarriesWater = 5;

// What the scan answers when the behaviour goes on after it.
constexpr int ScanGoesOn = -1;

// The scan of the eight pixels around: the behaviour's answer where it ended the behaviour, else ScanGoesOn. Kept
// out of line: most calls pass it over, and need none of the registers it saves.
[[gnu::noinline]] int ReactWithNeighbours(const ParticleUpdate& self)
{
    ParticleRecord& gas = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty()) {
            if (gas.ctype == CarriesWater && OneIn(2000) && self.Create(n.x, n.y, WATR) >= 0)
                gas.ctype = 0;
            continue;
        }
        if (n.type == WATR || n.type == DSTW) {
            // Carbonating water uses the gas up, or gives back the water it carried.
            if (OneIn(50)) {
                n.ConvertTo(CBNW);
                if (gas.ctype == CarriesWater) {
                    self.RecreateAs(WATR);
                    return 0;
                }
                self.Remove();
                return 1;
            }
        } else if (n.type == FIRE) {
            n.Remove();
            if (OneIn(30)) {
                self.Remove();
                return 1;
            }
        }
    }
    return ScanGoesOn;
}

// Under extreme heat and pressure it breaks down into oxygen, giving off neutrons. Out of line, as the scan.
[[gnu::noinline]] void BreakDown(const ParticleUpdate& self)
{
    ParticleRecord& gas = self.Particle();
    const bool oxygen = self.RecreateAs(O2) >= 0;
    self.Emit(NEUT, MaxTemperature);
    if (OneIn(50))
        self.Emit(ELEC, MaxTemperature);
    if (oxygen)
        gas.temp = MaxTemperature;
    self.Pressure() += 100;
}

} // namespace

int Element_CO2::Behaviour(const ParticleUpdate& self)
{
    // Among carbon dioxide alone the scan meets nothing to act on.
    if (!SurroundedBy(self, CO2)) {
        const int answer = ReactWithNeighbours(self);
        if (answer != ScanGoesOn)
            return answer;
    }
    if (self.Particle().temp > 9773.15f && self.Pressure() > 200 && OneIn(5))
        BreakDown(self);
    return 0;
}
