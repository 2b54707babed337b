// A cell of the cellular automata that live and die by their neighbours.
#include "elements/life/Element_LIFE.h"

#include "elements/ParticleUpdate.h"
#include "particles/SimulationTables.h"

using namespace ElementId;

namespace {

// Types up to MYST are drawn in their table colour; the types after it fade through states of their own.
constexpr int LastTableColouredType = 18;
constexpr int LivingOnTheEdge = 19;
constexpr int LikeFrogs = 20;
constexpr int LikeStarWars = 21;
constexpr int Frogs = 22;
constexpr int Brian = 23;

void SetColour(ParticleLook& look, unsigned colour)
{
    look.red = (colour >> 16) & 0xFF;
    look.green = (colour >> 8) & 0xFF;
    look.blue = colour & 0xFF;
}

void SetColour(ParticleLook& look, int red, int green, int blue)
{
    look.red = red;
    look.green = green;
    look.blue = blue;
}

} // namespace

Element_LIFE::Element_LIFE()
{
    UniqueName = "DEFAULT_PT_LIFE";
    Name = "LIFE";
    Colour = 0x0CAC00;
    MenuVisible = 0;
    MenuSection = 12;
    Available = 1;
    Description = "Game Of Life! B3/S23";
    Properties = ElemSolid | 0x1000;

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
    Hardness = 0;

    Temperature = 9000.0f;
    HeatConduct = 40;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_LIFE::Behaviour;
    AppearanceFn = &Element_LIFE::Appearance;
    AppearanceFromCopiedFields = true;
}

// The automaton itself runs in the frame preparation; a cell's own rule is only the recipe.
int Element_LIFE::Behaviour(const ParticleUpdate& self)
{
    return self.TryCombination(ETRD, WIRE);
}

// Each type in its colour; the types with fading states show the state (tmp).
int Element_LIFE::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                             ParticleLook& look)
{
    const int type = particle.ctype;
    const int state = particle.tmp;
    if (type >= 0 && type <= LastTableColouredType) {
        SetColour(look, LifeTypeColours()[type]);
        return 0;
    }
    switch (type) {
    case LivingOnTheEdge:
        SetColour(look, 255, state == 2 ? 128 : state == 1 ? 255 : 0, 0);
        break;
    case LikeFrogs:
        SetColour(look, 0, state == 2 ? 100 : 255, state == 2 ? 50 : 90);
        break;
    case LikeStarWars: {
        const int blue = state == 1 ? 230 : state == 2 ? 190 : state == 3 ? 150 : state == 4 ? 128 : 70;
        SetColour(look, 0, 0, blue);
        break;
    }
    case Frogs:
        SetColour(look, 0, state == 2 ? 100 : 255, 0);
        break;
    case Brian: {
        const int yellow = state == 1 ? 150 : 255;
        SetColour(look, yellow, yellow, 0);
        break;
    }
    default:
        SetColour(look, static_cast<unsigned>(context.sim->elementTable[particle.type].Colour));
        break;
    }
    return 0;
}
