// Force emitter: sparked, it pushes or pulls by its temperature.
#include "elements/force/Element_FRAY.h"

#include "elements/ParticleUpdate.h"

Element_FRAY::Element_FRAY()
{
    UniqueName = "DEFAULT_PT_FRAY";
    Name = "FRAY";
    Colour = 0x00BBFF;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
    Properties = ElemSolid | ElemLifeDecay;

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
    Hardness = 1;

    Temperature = 293.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_FRAY::Behaviour;
    IdleAmongOwnKind = true;
}

namespace {

constexpr int RayLength = 11;

// The force grows by a tenth per kelvin away from the freezing point: above it pushes, below it pulls.
void PushAlongRay(const ParticleUpdate& self, int dx, int dy)
{
    const float force = (self.Particle().temp - 273.15f) * 0.1f;
    int px = self.x + dx;
    int py = self.y + dy;
    for (int step = 0; step < RayLength && InsideField(px, py); ++step, px += dx, py += dy) {
        const Neighbour n = self.OccupantAt(px - self.x, py - self.y);
        if (n.IsEmpty() || n.Has(ElemSolid))
            continue;
        ParticleRecord& q = n.Particle();
        q.vx += static_cast<float>(dx) * force;
        q.vy += static_cast<float>(dy) * force;
    }
}

} // namespace

// A spark on one side sends the force out of the opposite side.
int Element_FRAY::Behaviour(const ParticleUpdate& self)
{
    for (int dx = 1; dx >= -1; --dx)
        for (int dy = 1; dy >= -1; --dy) {
            if (dx == 0 && dy == 0)
                continue;
            if (self.At(-dx, -dy).type == ElementId::SPRK)
                PushAlongRay(self, dx, dy);
        }
    return 0;
}
