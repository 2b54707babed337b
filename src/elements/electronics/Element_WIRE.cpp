// Cellular wire: carries electrons by simple neighbour rules.
#include "elements/electronics/Element_WIRE.h"

#include "elements/ParticleUpdate.h"

Element_WIRE::Element_WIRE()
{
    UniqueName = "DEFAULT_PT_WIRE";
    Name = "WWLD";
    Colour = 0xFFCC00;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.0f;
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

    Temperature = 295.15f;
    HeatConduct = 250;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_WIRE::Behaviour;
    AppearanceFn = &Element_WIRE::Appearance;
    AppearanceFromCopiedFields = true;
}

namespace {

using namespace ElementId;

// The states of a cell, current in tmp and next in ctype.
constexpr int Wire = 0;
constexpr int Head = 1;
constexpr int Tail = 2;

} // namespace

// Writes the next state only; the simulation makes it current at the start of the next frame, so all cells change
// together. A head becomes a tail, a tail wire, and wire a head beside one or two heads.
int Element_WIRE::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& cell = self.Particle();
    cell.ctype = cell.tmp == Head ? Tail : Wire;
    int heads = 0;
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        const ParticleRecord& other = n.Particle();
        if (n.type == SPRK && other.life == 3 && other.ctype == PSCN) {
            cell.ctype = Head;
            return 0;
        }
        if (n.type == NSCN) {
            if (cell.tmp == Head)
                self.Create(n.x, n.y, SPRK);
        } else if (n.type == WIRE && other.tmp == Head && cell.tmp == Wire) {
            ++heads;
        }
    }
    if (heads == 1 || heads == 2)
        cell.ctype = Head;
    return 0;
}

int Element_WIRE::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    switch (particle.ctype) {
    case Wire:
        look.red = 255;
        look.green = 204;
        look.blue = 0;
        break;
    case Head:
        look.red = 50;
        look.green = 100;
        look.blue = 255;
        break;
    case Tail:
        look.red = 255;
        look.green = 100;
        look.blue = 50;
        break;
    default:
        break;
    }
    return 0;
}
