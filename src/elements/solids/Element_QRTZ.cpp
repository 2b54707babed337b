// Quartz: a conductive crystal that grows from salt water and turns brittle when cold.
#include "elements/solids/Element_QRTZ.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

namespace {

// tmp of a crystal that has stopped growing for good.
constexpr int NeverGrows = -1;
// life of a freshly shattered crystal; it settles (life below 1) before it may grow.
constexpr int SettlingTime = 5;
constexpr int GrowthTries = 9;
constexpr float RestingSpeedSquared = 0.2f;

// Cold quartz is brittle: the pressure step it survives shrinks with its temperature.
void Shatter(const ParticleUpdate& self, ParticleRecord& crystal)
{
    crystal.pavg0 = crystal.pavg1;
    crystal.pavg1 = self.Pressure();
    const float threshold = crystal.temp * 0.33333334f * 0.05f;
    const float step = crystal.pavg1 - crystal.pavg0;
    if (step > threshold || step < -threshold) {
        if (self.ConvertTo(PQRT))
            crystal.life = SettlingTime;
    } else if (crystal.life > SettlingTime) {
        crystal.life = SettlingTime;
    }
}

void SoakUpSaltWater(const ParticleUpdate& self, ParticleRecord& crystal)
{
#pragma GCC unroll 8 // unrolled, the scan's offsets become constants
    for (const Neighbour n : self.Neighbours()) {
        if (n.type == SLTW && OneIn(500)) {
            n.Remove();
            crystal.tmp++;
        }
    }
}

// One new pixel of crystal in the block around, taking this one's temperature and shade; the new pixel or, once
// the stock is spent, this one may stop growing for good.
bool GrowInto(const ParticleUpdate& self, ParticleRecord& crystal, int startType, int gx, int gy)
{
    if (self.sim.particleMap[gy][gx])
        return false;
    const int grown = self.Create(gx, gy, QRTZ);
    if (grown < 0)
        return false;
    crystal.tmp--;
    ParticleRecord& offshoot = self.sim.particles[grown];
    offshoot.temp = crystal.temp;
    offshoot.tmp2 = crystal.tmp2;
    if (startType == PQRT)
        self.ConvertTo(QRTZ);
    if (RandomInt() & 1)
        offshoot.tmp = NeverGrows;
    else if (crystal.tmp == 0 && OneIn(15))
        crystal.tmp = NeverGrows;
    return true;
}

// Stock flows to a poorer crystal nearby, half the difference at a time. True when some was handed over.
bool ShareStock(const ParticleUpdate& self, ParticleRecord& crystal, int rx, int ry)
{
    const Neighbour n = self.At(rx, ry);
    if (n.type != QRTZ)
        return false;
    int& theirs = n.Particle().tmp;
    if (theirs < 0 || theirs >= crystal.tmp)
        return false;
    const int difference = crystal.tmp - theirs;
    if (difference == 1) {
        theirs++;
        crystal.tmp--;
    } else {
        theirs += difference >> 1;
        crystal.tmp -= difference / 2;
    }
    return true;
}

void Grow(const ParticleUpdate& self, ParticleRecord& crystal, int startType)
{
    bool grown = false;
    for (int attempt = 0; attempt < GrowthTries; attempt++) {
        const int a = RandomBelow(1023);
        const int rx = a % 5 - 2;
        const int ry = (a >> 3) % 5 - 2;
        if (rx == 0 && ry == 0)
            continue;
        if (!grown && crystal.tmp != 0)
            grown = GrowInto(self, crystal, startType, self.x - 1 + a % 3, self.y - 1 + (a >> 3) % 3);
        if (ShareStock(self, crystal, rx, ry))
            return;
    }
}

} // namespace

Element_QRTZ::Element_QRTZ()
{
    UniqueName = "DEFAULT_PT_QRTZ";
    Name = "QRTZ";
    Colour = 0xAADDDD;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
    Properties = ElemSolid | ElemHotGlow | ElemLifeDecay;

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

    Temperature = 295.15f;
    HeatConduct = 3;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 2573.15f;
    HighTemperatureTransition = ElementId::LAVA;

    BehaviourFn = &Element_QRTZ::Behaviour;
    AppearanceFn = &Element_QRTZ::Appearance;
    AppearanceFromCopiedFields = true;
}

// Quartz shatters into powder when the pressure around it changes too fast; both forms soak up salt water into a
// stock (tmp) and, at rest, grow new crystal from it and share it with poorer crystal nearby.
int Element_QRTZ::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& crystal = self.Particle();
    const int startType = crystal.type;
    if (startType == QRTZ)
        Shatter(self, crystal);
    else if (crystal.life > SettlingTime)
        crystal.life = SettlingTime;

    if (crystal.tmp != NeverGrows) {
        SoakUpSaltWater(self, crystal);
        const bool resting = crystal.vx * crystal.vx + crystal.vy * crystal.vy < RestingSpeedSquared;
        if (crystal.tmp > 0 && resting && crystal.life < 1)
            Grow(self, crystal, startType);
    }
    return self.TryCombination(ETRD, INVIS);
}

// Eleven shades, one per value of tmp2, from much darker to much lighter than the colour.
int Element_QRTZ::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const double shade = (static_cast<double>(particle.tmp2) - 5) * 16;
    look.red = SaturateToInt(look.red + shade);
    look.green = SaturateToInt(look.green + shade);
    look.blue = SaturateToInt(look.blue + shade);
    return 0;
}
