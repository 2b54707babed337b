// A very light dust whose colour follows its speed.
#include "elements/powders/Element_GRAV.h"

#include "elements/ParticleUpdate.h"

#include <cstdlib>

using namespace ElementId;

// Sets up a dust with no gravity and no air drag. Its Behaviour does nothing but try a recipe,
// while Appearance works out the colour afresh from velocity and the frame counter.
Element_GRAV::Element_GRAV()
{
    UniqueName = "DEFAULT_PT_GRAV";
    Name = "GRAV";
    Colour = 0x202020;
    MenuVisible = 0;
    MenuSection = 8;
    Available = 1;
    Description = "Very light dust. Changes colour based on velocity.";
    Properties = ElemGranular;

    Advection = 0.7f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 1;
    Weight = 85;

    Flammable = 10;
    Explosive = 0;
    Meltable = 0;
    Hardness = 30;

    Temperature = 295.15f;
    HeatConduct = 70;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GRAV::Behaviour;
    // Grains enclosed by their own kind have no ETRD beside them, the catalyst of their recipe, so
    // skipping them loses nothing.
    IdleAmongOwnKind = true;
    AppearanceFn = &Element_GRAV::Appearance;
}

int Element_GRAV::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ETRD, GPMP);
}

// Each direction of motion tints the grain with its own pair of triangle waves of the frame counter, so a moving
// grain cycles through colours every 120 frames and a resting one stays dark grey.
int Element_GRAV::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    // From a tick count of 0, a falls from 60 to 0 over 60 frames and climbs back, while b runs
    // half a period behind: at t = 20, a is 40 and b is 20. The waves taken modulo 60 peak at 30
    // and repeat twice as often.
    const int t = context.sim->tickCount;
    const int a = std::abs(t % 120 - 60);
    const int b = std::abs((t + 60) % 120 - 60);
    const int c = std::abs((t + 120) % 120 - 60);
    const int d = std::abs(t % 60 - 30);
    const int e = std::abs((t + 30) % 60 - 30);
    const int g = std::abs((t + 60) % 60 - 30);

    // Replaces whatever colour came in, so a resting grain shows 20 in each channel and not the
    // 0x202020 set in the constructor.
    look.red = 20;
    look.green = 20;
    look.blue = 20;
    const float vx = particle.vx;
    const float vy = particle.vy;
    // At t = 0 a vx of 1.5 gives red 20 + 1.5 * 60 = 110 and leaves green at 20. The sums are not
    // held to 255 here: a vx of 5 gives red 320.
    if (vx > 0) {
        look.red = SaturateToInt(look.red + vx * a);
        look.green = SaturateToInt(look.green + vx * b);
        look.blue = SaturateToInt(look.blue + vx * c);
    }
    if (vy > 0) {
        look.red = SaturateToInt(look.red + vy * b);
        look.green = SaturateToInt(look.green + vy * c);
        look.blue = SaturateToInt(look.blue + vy * a);
    }
    // Subtracting a negative speed adds light, so no channel drops below 20. A diagonal mover
    // passes one horizontal and one vertical branch, and their tints add up.
    if (vx < 0) {
        look.red = SaturateToInt(look.red - vx * c);
        look.green = SaturateToInt(look.green - vx * a);
        look.blue = SaturateToInt(look.blue - vx * b);
    }
    if (vy < 0) {
        look.red = SaturateToInt(look.red - vy * d);
        look.green = SaturateToInt(look.green - vy * e);
        look.blue = SaturateToInt(look.blue - vy * g);
    }
    return 0;
}
