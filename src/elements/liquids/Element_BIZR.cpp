// Bizarre: a liquid with backwards state changes that paints its colour on others.
#include "elements/liquids/Element_BIZR.h"

#include "elements/ParticleUpdate.h"

#include <bit>
#include <cmath>

using namespace ElementId;

Element_BIZR::Element_BIZR()
{
    UniqueName = "DEFAULT_PT_BIZR";
    Name = "BIZR";
    Colour = 0x00FF77;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
    Properties = ElemLiquid;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 30;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 100.0f;
    // Cold leads to the gas and heat to the solid, the reverse of an ordinary liquid.
    LowTemperatureTransition = ElementId::BIZRG;
    HighTemperature = 400.0f;
    HighTemperatureTransition = ElementId::BIZRS;

    BehaviourFn = &Element_BIZR::Behaviour;
    AppearanceFn = &Element_BIZR::Appearance;
    AppearanceFromCopiedFields = true;
    // These are the two flags that Appearance can set, so keep this list in step with it.
    AppearanceFlagsChanged = LookFireAdd | LookBlur;
}

namespace {

bool IsBizarre(int type)
{
    // The gas and the solid share Behaviour, so all three types are listed; otherwise they would
    // repaint one another.
    return type == BIZR || type == BIZRG || type == BIZRS;
}

// One channel of the decoration, a twentieth of the way towards the painter's. 0.050000012 is what 1 - 0.95 comes
// to in single precision.
unsigned Tint(unsigned mine, unsigned theirs, int shift)
{
    // A painter's channel of 200 over a neighbour's 100 gives 10 + 95 = 105. The gap narrows by a
    // twentieth with each coat, so colour builds up over many updates.
    const float painted = static_cast<float>((mine >> shift) & 0xFF) * 0.050000012f +
                          static_cast<float>((theirs >> shift) & 0xFF) * 0.95f;
    // The mask keeps the result inside its own byte, which lets the caller join the four channels
    // with a plain OR.
    return (static_cast<unsigned>(SaturateToInt(painted)) & 0xFF) << shift;
}

} // namespace

// Paints its decoration colour onto everything within two pixels but its own kind.
int Element_BIZR::Behaviour(const ParticleUpdate& self)
{
    const unsigned paint = self.Particle().dcolour;
    // Zero means there is no decoration to give. Without this return, unpainted liquid would scale
    // its neighbours' channels by 0.95 on every update and fade them.
    if (paint == 0)
        return 0;
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || IsBizarre(n.type))
            continue;
        unsigned& theirs = n.Particle().dcolour;
        // All four calls read the old value before the assignment replaces it. The top byte is
        // blended just like the three colour bytes.
        theirs = Tint(paint, theirs, 24) | Tint(paint, theirs, 16) | Tint(paint, theirs, 8) | Tint(paint, theirs, 0);
    }
    return 0;
}

// The wavelengths it holds give its colour, and moving makes it shine.
int Element_BIZR::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const unsigned wavelengths = static_cast<unsigned>(particle.ctype);
    // Only the low 30 bits count. With none of them set, the look keeps the colour it came in
    // with.
    if (wavelengths & 0x3FFFFFFF) {
        // The three 12-bit windows start at bits 18, 9 and 0 and overlap by three bits, so bits 9
        // to 11 count for both green and blue, and bits 18 to 20 for both red and green.
        look.red = std::popcount((wavelengths >> 18) & 0xFFFu);
        look.green = std::popcount((wavelengths >> 9) & 0xFFFu);
        look.blue = std::popcount(wavelengths & 0xFFFu);
        // Integer division evens out the brightness, so that many wavelengths are not brighter
        // than few. With all 30 bits set each count is 12, the scale is 624 / 37 = 16 and each
        // channel becomes 192.
        const int scale = 624 / (look.red + look.green + look.blue + 1);
        look.red *= scale;
        look.green *= scale;
        look.blue *= scale;
    }
    const float speed = std::fabs(particle.vx) + std::fabs(particle.vy);
    if (speed > 0) {
        look.fireAlpha = 255;
        // The glow is taken from the colour worked out above, so this must follow the wavelength
        // step. At a speed of 2, a green of 255 gives a fire green of 102; at 5 the glow equals
        // the colour.
        look.fireRed = SaturateToInt(look.red * speed * 0.2f);
        look.fireGreen = SaturateToInt(look.green * speed * 0.2f);
        look.fireBlue = SaturateToInt(look.blue * speed * 0.2f);
        look.flags |= LookFireAdd;
    }
    look.flags |= LookBlur;
    return 0;
}
