// The first player's stick figure, steered with the arrow keys.
#include "elements/special/Element_STKM.h"

#include "base/Numbers.h"
#include "elements/StickmanState.h"
#include "particles/Simulation.h"

#include <algorithm>

Element_STKM::Element_STKM()
{
    UniqueName = "DEFAULT_PT_STKM";
    Name = "STKM";
    Colour = 0xFFE0A0;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Stickman. Don't kill him! Control with the arrow keys.";
    Properties = ElemNotCarried;

    Advection = 0.5f;
    AirDrag = 0.0f;
    AirLoss = 0.2f;
    Loss = 1.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 50;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 309.75f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 620.0f;
    HighTemperatureTransition = ElementId::FIRE;
}

namespace {

// A leg point and its previous position, both at (x, y).
void PlaceLegPoint(StickmanState& state, int point, float x, float y)
{
    float* leg = state.legs + 4 * point;
    leg[0] = leg[2] = x;
    leg[1] = leg[3] = y;
}

} // namespace

void Element_STKM::ResetLegs(Simulation& sim, StickmanState& state, int i)
{
    const int cx = PixelOf(sim.particles[i].x);
    const int cy = PixelOf(sim.particles[i].y);
    // Knee 1, foot 1, knee 2, foot 2.
    PlaceLegPoint(state, 0, static_cast<float>(cx - 1), static_cast<float>(cy + 6));
    PlaceLegPoint(state, 1, static_cast<float>(cx - 3), static_cast<float>(cy + 12));
    PlaceLegPoint(state, 2, static_cast<float>(cx + 1), static_cast<float>(cy + 6));
    PlaceLegPoint(state, 3, static_cast<float>(cx + 3), static_cast<float>(cy + 12));
    std::fill(std::begin(state.accelerations), std::end(state.accelerations), 0.0f);
    state.controls = 0;
    state.previousControls = 0;
    state.frameCount = 0;
}
