// Steam: the gas that hot water boils into.
#include "elements/gases/Element_WTRV.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <xmmintrin.h>

#include <cmath>

using namespace ElementId;

Element_WTRV::Element_WTRV()
{
    UniqueName = "DEFAULT_PT_WTRV";
    Name = "WTRV";
    Colour = 0xA0A0FF;
    MenuVisible = 0;
    MenuSection = 6;
    Available = 1;
    Description = "Steam. Produced from hot water.";
    Properties = ElemGas;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Gravity = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.0003f;
    Falldown = 0;
    Weight = 1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 4;

    Temperature = 395.15f;
    HeatConduct = 48;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = 371.0f;
    LowTemperatureTransition = ElementId::HandledInCode;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_WTRV::Behaviour;
}

namespace {

// The size of a speed, for one neighbour's or for four neighbours' at once.
float Magnitude(float speed)
{
    return std::fabs(speed);
}
__m128 Magnitude(__m128 speeds)
{
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), speeds);
}

// How hard a neighbouring particle of steam churns the steam: the difference of their velocities, summed over both
// axes. From this much on it may make lightning.
template <typename Speed> Speed Churn(Speed ownX, Speed ownY, Speed otherX, Speed otherY)
{
    return Magnitude(ownY - otherY) + Magnitude(ownX - otherX);
}
constexpr float LightningChurn = 20;

// Whether no neighbour churns the steam enough to make lightning, all eight being steam, so that the scan would
// draw no random number and change nothing: the churns of four neighbours at a time. Only while the simulation
// takes its short forms; counted for the tests.
bool CalmAmongSteam(const ParticleUpdate& self)
{
    if (!self.sim.deriveShortForms || !SurroundedBy(self, WTRV))
        return false;
    const ParticleRecord& steam = self.Particle();
    const int* const centre = &self.sim.particleMap[self.y][self.x];
    const auto neighbour = [&](int k) -> const ParticleRecord& {
        return self.sim.particles[EntryIndex(centre[NeighbourDy[k] * SimWidth + NeighbourDx[k]])];
    };
    const __m128 ownX = _mm_set1_ps(steam.vx);
    const __m128 ownY = _mm_set1_ps(steam.vy);
    __m128 churned = _mm_setzero_ps();
    for (int k = 0; k < 8; k += 4) {
        const __m128 otherX =
            _mm_setr_ps(neighbour(k).vx, neighbour(k + 1).vx, neighbour(k + 2).vx, neighbour(k + 3).vx);
        const __m128 otherY =
            _mm_setr_ps(neighbour(k).vy, neighbour(k + 1).vy, neighbour(k + 2).vy, neighbour(k + 3).vy);
        churned = _mm_or_ps(churned, _mm_cmpge_ps(Churn(ownX, ownY, otherX, otherY), _mm_set1_ps(LightningChurn)));
    }
    if (_mm_movemask_ps(churned) != 0)
        return false;
#if KELVANE_CHECK_ASSUMPTIONS
    for (const Neighbour n : self.Neighbours()) {
        KELVANE_ASSUME(n.type == WTRV);
        KELVANE_ASSUME(!(Churn(steam.vx, steam.vy, n.Particle().vx, n.Particle().vy) >= LightningChurn));
    }
#endif
    ++self.sim.shortForms.ownKindScans[WTRV];
    return true;
}

// Steam from burning cools faster while very hot.
void CoolBurntSteam(ParticleRecord& steam)
{
    if (steam.temp > 1273 && steam.ctype == FIRE)
        steam.temp *= 0.999f;
}

// The scan of the eight pixels around, then the cooling: the behaviour's answer. Kept out of line: most calls pass
// the scan over, and need none of the registers it saves.
[[gnu::noinline]] int ReactWithNeighbours(const ParticleUpdate& self)
{
    ParticleRecord& steam = self.Particle();
    for (const Neighbour n : self.Neighbours()) {
        if ((n.type == RBDM || n.type == LRBD) && !self.sim.legacyEnable && steam.temp > 285.15f && OneIn(100) &&
            self.ConvertTo(FIRE)) {
            steam.life = 4;
            steam.ctype = WATR;
        }
        if (n.type == LAVA) {
            if (n.Particle().ctype == SALT && OneIn(5)) {
                self.RecreateAs(ACID);
                return 1;
            }
        } else if (n.type == WTRV) {
            const ParticleRecord& other = n.Particle();
            if (Churn(steam.vx, steam.vy, other.vx, other.vy) >= LightningChurn && OneIn(50)) {
                self.RecreateAs(LIGH);
                return 1;
            }
        }
    }
    CoolBurntSteam(steam);
    return 0;
}

} // namespace

// Steam burns rubidium, turns to acid over salty lava, and makes lightning where it churns; steam from burning cools
// faster while very hot.
int Element_WTRV::Behaviour(const ParticleUpdate& self)
{
    if (!CalmAmongSteam(self))
        return ReactWithNeighbours(self);
    CoolBurntSteam(self.Particle());
    return 0;
}
