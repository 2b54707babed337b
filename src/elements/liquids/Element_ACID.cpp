// Acid: dissolves almost everything it touches.
#include "elements/liquids/Element_ACID.h"

#include "base/Assume.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

#include <algorithm>

using namespace ElementId;

Element_ACID::Element_ACID()
{
    UniqueName = "DEFAULT_PT_ACID";
    Name = "ACID";
    Colour = 0xED55FF;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Dissolves almost everything.";
    Properties = ElemLiquid | ElemHurtsFigures;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 10;

    Flammable = 40;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 295.15f;
    HeatConduct = 34;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_ACID::Behaviour;
    AppearanceFn = &Element_ACID::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookBlur;
}

bool Element_ACID::Dissolve(const ParticleUpdate& self, const Neighbour& neighbour)
{
    ParticleRecord& acid = self.Particle();
    const int hardness = self.sim.ElementOf(neighbour.type).Hardness;
    if (!(RandomBelow(1000) < hardness && acid.life > 49))
        return false;
    if (self.sim.TypeBetween(self.i, neighbour.index, GLAS) == GLAS)
        return true;
    // Soft matter gives off heat as it goes.
    acid.temp += static_cast<float>(std::max(0LL, (60LL - hardness) * 7));
    --acid.life;
    neighbour.Remove();
    return true;
}

namespace {

bool IsExplosive(int type)
{
    return type == NITR || type == PLEX || type == GUNP || type == RBDM || type == LRBD;
}

// Strength flows from the richer of two acid particles to the poorer.
void ShareStrength(ParticleRecord& acid, ParticleRecord& other)
{
    if (!(acid.life > other.life && acid.life > 0))
        return;
    const long long difference = static_cast<long long>(acid.life) - other.life;
    const int share = difference == 1 ? 1 : static_cast<int>(difference / 2);
    other.life += share;
    acid.life -= share;
}

// An offset from -2 to 2 made from a draw, as RandomBelow(5) - 2. A draw is never negative, so its remainder is
// that of its unsigned value, which needs no correction for a sign.
int PickedOffset(int draw)
{
    constexpr unsigned PickReach = 2;
    KELVANE_ASSUME(draw >= 0);
    return static_cast<int>(static_cast<unsigned>(draw) % (2 * PickReach + 1)) - static_cast<int>(PickReach);
}

// Acid in a pool of acid meets nothing, which a look at the square's rows settles for less than the scan.
bool PassesOverPool(const ParticleUpdate& self)
{
    return PassesOverScanAmong(self, {ACID, CAUS});
}

// What the acid does to one neighbour that is neither acid nor caustic gas. True when the acid is gone or has
// become another element. Kept out of line: the scan calls it from every one of its pixels.
[[gnu::noinline]] bool Bite(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& acid = self.Particle();
    if (IsExplosive(n.type)) {
        if (self.ConvertTo(FIRE))
            acid.life = 4;
        if (n.ConvertTo(FIRE))
            n.Particle().life = 4;
        return false;
    }
    if (n.type == WTRV) {
        if (OneIn(250)) {
            if (self.ConvertTo(CAUS))
                acid.life = RandomBelow(50) + 25;
            n.Remove();
        }
        return false;
    }
    if (n.type != CLNE && n.type != PCLN && Element_ACID::Dissolve(self, n))
        return false;

    // Spent: soap neutralises the acid into nitroglycerin; otherwise a weak acid is used up.
    if (n.type == SOAP) {
        if (self.RecreateAs(NITR) >= 0)
            acid.temp += 10;
        n.Remove();
        return true;
    }
    if (acid.life <= 50) {
        self.Remove();
        return true;
    }
    return false;
}

// The scan of the square, past the acid and caustic gas in it, which are passed over on the map entry alone. True
// when the acid is gone or has become another element. Kept out of line, with the registers it needs: in a pool of
// acid the scan is passed over.
[[gnu::noinline]] bool BiteAround(const ParticleUpdate& self)
{
    return ScanEntriesWithinTwo(self, [&](int rx, int ry, int entry) {
        const int type = EntryType(entry);
        return entry != 0 && type != ACID && type != CAUS && Bite(self, self.At(rx, ry));
    });
}

} // namespace

int Element_ACID::Behaviour(const ParticleUpdate& self)
{
    // Among acid, caustic gas and empty pixels the recipe's electrodes are missing too, so a pool is passed over
    // before the recipe is looked for.
    if (!PassesOverPool(self) && (self.TryCombination(ETRD, BTRY) || BiteAround(self)))
        return 1;

    // Two pixels within two picked at random, each by an offset across and one down; the four are drawn at once.
    ParticleRecord& acid = self.Particle();
    int draws[4];
    RandomInts(draws);
    for (int probe = 0; probe < 2; ++probe) {
        const int rx = PickedOffset(draws[2 * probe]);
        const int ry = PickedOffset(draws[2 * probe + 1]);
        if (rx == 0 && ry == 0)
            continue;
        const Neighbour n = self.At(rx, ry);
        if (n.type == ACID)
            ShareStrength(acid, n.Particle());
    }
    return 0;
}

// Strong acid glows brighter; below half strength it keeps a faint tint.
int Element_ACID::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    long long strength = 3 * (std::min(particle.life, 75) - 49LL);
    if (strength <= 0)
        strength = 1;
    look.red = SaturateToInt(look.red + 4.0 * strength);
    look.green = SaturateToInt(look.green + 1.0 * strength);
    look.blue = SaturateToInt(look.blue + 2.0 * strength);
    look.flags |= LookBlur;
    return 0;
}
