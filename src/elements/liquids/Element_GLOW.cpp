// Glow: a liquid that lights up under pressure.
#include "elements/liquids/Element_GLOW.h"

#include "base/Maths.h"
#include "elements/ParticleUpdate.h"

#include <array>
#include <climits>
#include <cstdlib>

using namespace ElementId;

Element_GLOW::Element_GLOW()
{
    UniqueName = "DEFAULT_PT_GLOW";
    Name = "GLOW";
    Colour = 0x445464;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Glow, Glows under pressure.";
    Properties = ElemLiquid | ElemLifeDecay;

    Advection = 0.3f;
    AirDrag = 0.02f;
    AirLoss = 0.98f;
    Loss = 0.8f;
    Collision = 0.0f;
    Gravity = 0.15f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 40;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 2;

    Temperature = 315.15f;
    HeatConduct = 44;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_GLOW::Behaviour;
    AppearanceFn = &Element_GLOW::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookFireAdd;
}

namespace {

// The elements glow reacts with when it touches them.
constexpr bool ReactsWithGlow(int type)
{
    return type == EXOT || type == ANAR || type == WATR;
}

// ReactsWithGlow by element id, as 1 or 0, so that each pixel around costs one look-up and the block's answers are
// joined without branches.
constexpr std::array<unsigned char, TableSize> ReactingElements = [] {
    std::array<unsigned char, TableSize> reacting{};
    for (int type = 0; type < TableSize; ++type)
        reacting[type] = ReactsWithGlow(type);
    return reacting;
}();

// Whether the 3 x 3 block around the particle holds an element glow reacts with. Nearly every glow particle touches
// none, and the block is read a row at a time. The particle's own pixel is read with the rest: it holds the glow
// itself, and were it to hold anything else the scan would only run for nothing.
bool TouchesReactingElement(const ParticleUpdate& self)
{
    const int* row = &self.sim.particleMap[self.y - 1][self.x - 1];
    unsigned touches = 0;
#pragma GCC unroll 3
    for (int dy = 0; dy < 3; ++dy, row += SimWidth)
        touches |= ReactingElements[EntryType(row[0])] | ReactingElements[EntryType(row[1])] |
                   ReactingElements[EntryType(row[2])];
    return touches != 0;
}

} // namespace

// ctype reads the pressure and tmp the motion of air and particle, for the appearance.
int Element_GLOW::Behaviour(const ParticleUpdate& self)
{
    if (TouchesReactingElement(self)) {
        for (const Neighbour n : self.Neighbours()) {
            switch (n.type) {
            case EXOT:
                self.RecreateAs(BIZR);
                n.Remove();
                return 1;
            case ANAR:
                self.RecreateAs(GRAV);
                n.Remove();
                return 1;
            case WATR:
                if (OneIn(400)) {
                    self.Remove();
                    if (n.ConvertTo(DEUT))
                        n.Particle().life = 10;
                    return 1;
                }
                break;
            default:
                break;
            }
        }
    }

    ParticleRecord& glow = self.Particle();
    glow.ctype = SaturateToInt(self.Pressure() * 16);
    const float air = (self.VelocityY() + self.VelocityX()) * 16;
    const float own = (glow.vy + glow.vx) * 64;
    // At most 2^32, which a double holds exactly: taking it through one would only saturate it.
    const long long motion = std::llabs(SaturateToInt(air)) + std::llabs(SaturateToInt(own));
    glow.tmp = motion < INT_MAX ? static_cast<int>(motion) : INT_MAX;
    return self.TryCombination(BIZRS, LOVE);
}

// Red with heat, green with pressure, blue with motion.
int Element_GLOW::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const float heat = particle.temp;
    const float pressure = static_cast<float>(particle.ctype);
    const float motion = static_cast<float>(particle.tmp);
    look.fireRed = SaturateToInt(LimitFloat(heat - 307.13f, 0, 128) * 0.02f);
    look.fireGreen = SaturateToInt(LimitFloat(pressure, 0, 128) * 0.02f);
    look.fireBlue = SaturateToInt(LimitFloat(motion, 0, 128) * 0.02f);
    look.red = SaturateToInt(LimitFloat(heat - 243.13f, 0, 255));
    look.green = SaturateToInt(LimitFloat(pressure + 64, 0, 255));
    look.blue = SaturateToInt(LimitFloat(motion + 64, 0, 255));
    look.flags |= LookFireAdd;
    return 0;
}
