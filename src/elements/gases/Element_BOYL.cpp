// A gas whose pressure rises as it heats.
#include "elements/gases/Element_BOYL.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

Element_BOYL::Element_BOYL()
{
    UniqueName = "DEFAULT_PT_BOYL";
    Name = "BOYL";
    Colour = 0x0A3200;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Boyle, variable pressure gas. Expands when heated.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = 0.0f;
    Diffusion = 0.18f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 297.15f;
    HeatConduct = 42;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_BOYL::Behaviour;
}

namespace {

// A thousandth of the way towards the pressure the gas's temperature calls for.
void Approach(float& pressure, float limit)
{
    pressure += (limit - pressure) * 0.001f;
}

} // namespace

// Raises the air pressure around it towards a hundredth of its temperature. Its own cell and those above and below
// are only pushed up; four of the others are pulled either way, and two corners are left alone.
int Element_BOYL::Behaviour(const ParticleUpdate& self)
{
    const float limit = self.Particle().temp * 0.01f;
    const int cx = self.x / CELL;
    const int cy = self.y / CELL;
    CellRow* pressure = self.sim.pressure;
    for (const int row : {cy, cy + 1, cy - 1})
        if (limit > pressure[row][cx])
            Approach(pressure[row][cx], limit);
    Approach(pressure[cy][cx + 1], limit);
    Approach(pressure[cy + 1][cx + 1], limit);
    Approach(pressure[cy][cx - 1], limit);
    Approach(pressure[cy - 1][cx - 1], limit);

    // Among Boyle gas alone the scan meets neither water nor oxygen.
    if (!SurroundedBy(self, BOYL)) {
        for (const Neighbour n : self.Neighbours()) {
            if (n.type == WATR) {
                if (OneIn(30))
                    n.ConvertTo(FOG);
            } else if (n.type == O2) {
                if (OneIn(9)) {
                    n.Remove();
                    self.ConvertTo(WATR);
                    self.Pressure() += 4;
                }
            }
        }
    }
    return 0;
}
