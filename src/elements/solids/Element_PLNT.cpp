// Plant: drinks water and grows.
#include "elements/solids/Element_PLNT.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>

using namespace ElementId;

Element_PLNT::Element_PLNT()
{
    UniqueName = "DEFAULT_PT_PLNT";
    Name = "PLNT";
    Colour = 0x0CAC00;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Plant, drinks water and grows.";
    Properties = ElemSolid | ElemNeutronPenetrable | ElemLifeDecay;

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

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;

    Temperature = 295.15f;
    HeatConduct = 65;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 573.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_PLNT::Behaviour;
    AppearanceFn = &Element_PLNT::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

// Plant grown from a vine (tmp 1) grows vines along wood.
constexpr int GrowsVines = 1;
// life counts down to the breath out, after smoke or CO2 was breathed in.
constexpr int BreathingOut = 2;

// Four LIFE and four of a second element around a plant make a figure of the kind the second element calls for.
int Figure(int exotic, int dust, int gravity)
{
    if (exotic == 4)
        return STKM2;
    if (dust == 4)
        return STKM;
    if (gravity == 4)
        return FIGH;
    return 0;
}

// A plant grown from a vine next to wood sometimes puts a vine on a random empty pixel beside the wood.
void GrowVine(const ParticleUpdate& self, const ParticleRecord& plant, const Neighbour& wood)
{
    const int r = RandomInt();
    if (self.emptyNeighbours > 0 && (r & 3) == 0 && plant.tmp == GrowsVines) {
        const int vx = (r >> 3) % 3 - 1;
        const int vy = (r >> 5) % 3 - 1;
        if ((vx != 0 || vy != 0) && self.sim.particleMap[wood.y + vy][wood.x + vx] == 0) {
            const int vine = self.Create(wood.x + vx, wood.y + vy, VINE);
            if (vine >= 0)
                self.sim.particles[vine].temp = plant.temp;
        }
    }
}

// Oxygen fills every empty pixel around the plant.
void BreatheOut(const ParticleUpdate& self, ParticleRecord& plant)
{
    for (const Neighbour n : self.Neighbours())
        if (n.IsEmpty())
            self.Create(n.x, n.y, O2);
    plant.life = 0;
}

// The plant becomes the figure (none for 0) and takes everything around it.
void BecomeFigure(const ParticleUpdate& self, int figure)
{
    if (!figure)
        return;
    self.RecreateAs(figure);
    for (const Neighbour n : self.Neighbours())
        if (!n.IsEmpty())
            n.Remove();
}

} // namespace

// Plant drinks water into more plant, breathes smoke and CO2 in and oxygen out, grows vines along wood and keeps in
// tmp2 the hottest it has been above 350 K.
int Element_PLNT::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& plant = self.Particle();
    int life = 0, dust = 0, exotic = 0, gravity = 0;
    for (const Neighbour n : self.Neighbours()) {
        switch (n.type) {
        case WATR:
            if (OneIn(50)) {
                const int drunk = n.RecreateAs(PLNT);
                if (drunk >= 0)
                    self.sim.particles[drunk].life = 0;
            }
            break;
        case WOOD:
            GrowVine(self, plant, n);
            break;
        case DSTW:
            // Hot distilled water turns the plant into yeast; cooler water burns it as lava does.
            if (plant.temp >= 353.15f) {
                self.RecreateAs(YEST);
                n.Remove();
                return 1;
            }
            [[fallthrough]];
        case LAVA:
            if (OneIn(50) && self.ConvertTo(FIRE))
                plant.life = 4;
            break;
        case SMKE:
        case CO2:
            if (OneIn(50)) {
                n.Remove();
                plant.life = RandomBelow(60) + 60;
            }
            break;
        case LIFE:
            ++life;
            break;
        case DUST:
            ++dust;
            break;
        case EXOT:
            ++exotic;
            break;
        case GRAV:
            ++gravity;
            break;
        default:
            break;
        }
    }

    if (plant.life == BreathingOut)
        BreatheOut(self, plant);
    if (plant.temp > 350 && plant.temp > plant.tmp2)
        plant.tmp2 = SaturateToInt(plant.temp);

    if (life == 4)
        BecomeFigure(self, Figure(exotic, dust, gravity));
    return self.TryCombination(ETRD, LIFE);
}

// Browned by the hottest it has been, blued when frozen.
int Element_PLNT::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const float c = std::max(particle.temp, static_cast<float>(particle.tmp2));
    if (c > 300) {
        const float scorch = c - 300;
        look.red += SaturateToInt(std::min(58.0f, scorch * 0.2f));
        look.green -= SaturateToInt(std::min(102.0f, scorch * 0.5f));
        look.blue += SaturateToInt(std::min(70.0f, scorch * 0.2f));
    }
    if (c < 273) {
        const float frost = 273 - c;
        look.green += SaturateToInt(std::min(255.0f, frost * 0.25f));
        look.blue += SaturateToInt(std::min(255.0f, frost * 2 / 3));
    }
    return 0;
}
