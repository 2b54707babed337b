// Portal out: particles from the portal in of its channel come out here.
#include "elements/special/Element_PRTO.h"

#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/special/PortalOrbits.h"

Element_PRTO::Element_PRTO()
{
    UniqueName = "DEFAULT_PT_PRTO";
    Name = "PRTO";
    Colour = 0x0020EB;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.005f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PRTO::Behaviour;
    AppearanceFn = &Element_PRTO::Appearance;
}

namespace {

using namespace ElementId;

// A spark that comes out sparks every neighbour of the portal, in this order.
constexpr int SparkOffsetX[8] = {1, 1, 1, 0, 0, -1, -1, -1};
constexpr int SparkOffsetY[8] = {0, 1, -1, -1, 1, 1, 0, -1};

// A figure is stored while it still counts as present, so that no second one appears meanwhile; its flags are
// lowered for the creation and raised again when the creation is refused.
class FigureExit
{
public:
    FigureExit(Simulation& sim, const ParticleRecord& record) : sim(sim), type(record.type), slot(record.tmp)
    {
        if (type == STKM)
            sim.stickman1.present = 0;
        else if (type == STKM2)
            sim.stickman2.present = 0;
        else if (type == FIGH) {
            lowered = sim.fighterCount > 0;
            if (lowered)
                --sim.fighterCount;
            sim.fighterStates[slot].present = 0;
        }
    }

    void Refused()
    {
        if (type == STKM)
            sim.stickman1.present = 1;
        else if (type == STKM2)
            sim.stickman2.present = 1;
        else if (type == FIGH) {
            if (lowered)
                ++sim.fighterCount;
            sim.fighterStates[slot].present = 1;
        }
    }

    // The creation took a fighter slot of its own; the figure keeps the one it went in with.
    void Created(const ParticleRecord& created)
    {
        if (type != FIGH)
            return;
        sim.fighterStates[created.tmp & 0xFF].present = 0;
        sim.fighterStates[slot].present = 1;
    }

private:
    Simulation& sim;
    int type;
    int slot;
    bool lowered = false;
};

void SparkAround(const ParticleUpdate& self)
{
    for (int k = 0; k < 8; ++k)
        self.Create(self.x + SparkOffsetX[k], self.y + SparkOffsetY[k], SPRK);
}

// Lets out one stored particle towards direction d; the three slots facing away from d are drawn from.
void Release(const ParticleUpdate& self, int channel, int d, int nx, int ny)
{
    Simulation& sim = self.sim;
    for (int k = 0; k < Simulation::PortalSlots; ++k) {
        const int s = (d + 3 + RandomBelow(3)) & 7;
        ParticleRecord& record = sim.portalStore[channel][s][k];
        if (!record.type)
            continue;
        if (record.type == SPRK) {
            SparkAround(self);
            record = ParticleRecord{};
            return;
        }
        if (record.type == FIGH && (record.tmp < 0 || record.tmp >= Simulation::FighterSlots)) {
            // No fighter slot can take it back.
            record = ParticleRecord{};
            continue;
        }
        FigureExit figure(sim, record);
        const int n = sim.PlaceParticle(-1, nx, ny, record.type, -1);
        if (n < 0) {
            figure.Refused();
            continue;
        }
        ParticleRecord& created = sim.particles[n];
        figure.Created(created);
        const float vx = created.vx;
        const float vy = created.vy;
        created = record;
        if (record.vx == 0 && record.vy == 0) {
            created.vx = vx;
            created.vy = vy;
        }
        created.x = static_cast<float>(nx);
        created.y = static_cast<float>(ny);
        record = ParticleRecord{};
        return;
    }
}

} // namespace

int Element_PRTO::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& portal = self.Particle();
    const int channel = TemperatureChannel(portal.temp);
    portal.tmp = channel;

    bool active = false;
    for (int d = 0; d < Simulation::PortalDirections; ++d) {
        const int nx = self.x + sim.portalOffsetX[d];
        const int ny = self.y + sim.portalOffsetY[d];
        if (sim.particleMap[ny][nx])
            continue;
        Release(self, channel, d, nx, ny);
        active = true;
    }

    if (active)
        AnimateOrbits(portal, PortalOutward);
    else
        portal.life = portal.ctype = 0;
    return self.TryCombination(ETRD, NWHL);
}

int Element_PRTO::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags = (look.flags & ~PixelLooks) | LookAdd | LookPortalOut | LookChannelLines;
    look.fireAlpha = 8;
    look.fireRed = 0;
    look.fireGreen = 0;
    look.fireBlue = 255;
    return 1;
}
