// Gold: a metal that resists corrosion and undoes rust in iron.
#include "elements/solids/Element_GOLD.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

namespace {

// Gold conducts only to sparks four pixels away in a straight line.
constexpr int SparkReach = 4;
constexpr int SparkOffsets[4][2] = {{-SparkReach, 0}, {SparkReach, 0}, {0, -SparkReach}, {0, SparkReach}};

} // namespace

Element_GOLD::Element_GOLD()
{
    UniqueName = "DEFAULT_PT_GOLD";
    Name = "GOLD";
    Colour = 0xDCAD2C;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Corrosion resistant metal, will reverse corrosion of iron.";
    Properties = ElemSolid | ElemConductor | ElemNeutronPasses | ElemHotGlow | ElemLifeDecay;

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
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 1337.0f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_GOLD::Behaviour;
    AppearanceFn = &Element_GOLD::Appearance;
}

// Gold heals rusting metal along its rows and columns, conducts to sparks at a distance and swallows neutrons now
// and then.
int Element_GOLD::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& gold = self.Particle();
    for (int k = 0; k < 8; k++) {
        const int r = RandomInt();
        const int rx = r % 9 - 4;
        const int ry = (r >> 4) % 9 - 4;
        if ((rx == 0) == (ry == 0))
            continue;
        const Neighbour n = self.At(rx, ry);
        if (n.type == BMTL && n.Particle().tmp != 0) {
            n.Particle().tmp = 0;
            n.ConvertTo(IRON);
        }
    }

    if (gold.life == 0) {
        for (const auto& offset : SparkOffsets) {
            const Neighbour n = self.At(offset[0], offset[1]);
            if (n.type == SPRK && n.Particle().life >= 1 && n.Particle().life <= 3) {
                if (!self.ConvertTo(SPRK))
                    return 1;
                gold.life = Neighbour::SparkLife;
                gold.ctype = GOLD;
            }
        }
    }

    const Neighbour photon = self.At(0, 0, ScanMap::Photons);
    if (photon.type == NEUT && OneIn(7))
        photon.Remove();

    return self.TryCombination(PUMP, DTEC);
}

// A shimmer: each channel moves by -5 to +4 from frame to frame.
int Element_GOLD::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    const int r = RandomInt();
    look.red += r % 10 - 5;
    look.green += (r >> 4) % 10 - 5;
    look.blue += (r >> 8) % 10 - 5;
    return 0;
}
