// Heat moves between a particle, the ambient air and its neighbours; temperature and pressure change the element;
// conductors pick up electricity from powered walls.
#include "particles/HeatStage.h"

#include "base/Assume.h"
#include "base/Numbers.h"
#include "base/Random.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

using namespace ElementId;
using HeatStage::AllKeepTheirMean;
using HeatStage::CellTowards;
using HeatStage::ClampTemperature;
using HeatStage::MeanTemperature;
using HeatStage::WallSparkPower;

namespace {

// The result of a transition rule that leaves the particle as it is.
constexpr int NoChange = -1;

constexpr float FreezingPoint = 273.15f;
constexpr float RimeBelow = 273.0f;
constexpr float StoneSolidifiesBelow = 973.0f;
constexpr float ThermiteBurns = 3500.0f;
constexpr float PlutoniumBurns = 9999.0f;

using HeatStage::HeatSwitchOn;

constexpr int SparkLife = 4;

// Explosive bit: set off by pressure alone.
constexpr int ExplodesUnderPressure = 0x2;

// Where BMTL-like metal breaks into BRMT under pressure or pull; one already stressed (tmp 1) breaks sooner.
constexpr float BreaksAlways = 2.5f;
constexpr float BreaksWhenStressed = 1.0f;
constexpr float PullBreaksAlways = 0.625f;
constexpr float PullBreaksWhenStressed = 0.25f;

inline bool IsElement(int type)
{
    return type >= 0 && type < TableSize;
}

inline bool IsAvailableWith(const Simulation& sim, int type, int property)
{
    return IsElement(type) && sim.elementTable[type].Available && sim.HasProperty(type, property);
}

inline bool IsFlame(int type)
{
    return type == FIRE || type == PLSM || type == HFLM;
}

inline int FlameLife()
{
    return RandomBelow(50) + 120;
}

// Filters keep their heat apart from the light passing them, and so do electrons and deuterium.
inline bool SharesHeat(const Simulation& sim, int t, int neighbourType, const ParticleRecord& neighbour)
{
    if (sim.elementTable[neighbourType].HeatConduct == 0)
        return false;
    if (neighbourType == HSWC && neighbour.life != HeatSwitchOn)
        return false;
    if (neighbourType == FILT && (t == PHOT || t == BRAY || t == BIZRG || t == BIZR))
        return false;
    if (t == FILT && (neighbourType == BIZR || neighbourType == BRAY || neighbourType == BIZRG))
        return false;
    return !((t == ELEC && neighbourType == DEUT) || (t == DEUT && neighbourType == ELEC));
}

// Liquids that boil into gas boil later under pressure, gases that condense condense sooner.
inline bool BoilsLaterUnderPressure(const Simulation& sim, int t)
{
    const Element& e = sim.elementTable[t];
    return t == SLTW || t == LNTG || (e.Has(ElemLiquid) && IsAvailableWith(sim, e.HighTemperatureTransition, ElemGas));
}

inline bool CondensesSoonerUnderPressure(const Simulation& sim, int t)
{
    const Element& e = sim.elementTable[t];
    return t == WTRV || (e.Has(ElemGas) && IsAvailableWith(sim, e.LowTemperatureTransition, ElemLiquid));
}

// Ice and snow remember what they froze from; without a sensible memory they melt into water.
inline void RepairFrozenCtype(const Simulation& sim, ParticleRecord& p)
{
    const int c = p.ctype;
    if (c == 0 || !IsElement(c) || !sim.elementTable[c].Available || c == ICEI || c == SNOW)
        p.ctype = WATR;
}

inline float CeramicMeltingPoint(const Simulation& sim, int px, int py)
{
    const float pressure = sim.pressure[(py - 2) / CELL][px / CELL] + sim.pressure[py / CELL][px / CELL] +
                           sim.pressure[(py + 2) / CELL][px / CELL] + sim.pressure[py / CELL][(px - 2) / CELL] +
                           sim.pressure[py / CELL][(px + 2) / CELL];
    return sim.elementTable[CRMC].HighTemperature + std::max(0.0f, 2 * pressure);
}

inline int MeltFrozen(const Simulation& sim, ParticleRecord& p, int t, float kelvin)
{
    const int c = p.ctype;
    if (c < 1 || c >= TableSize || c == t)
        return NoChange;
    const Element& origin = sim.elementTable[c];
    const bool freezesHere = origin.LowTemperatureTransition == ICEI || origin.LowTemperatureTransition == SNOW;
    if (kelvin < (freezesHere ? origin.LowTemperature : FreezingPoint))
        return NoChange;
    p.ctype = 0;
    p.life = 0;
    return c;
}

// The high-temperature changes that depend on more than a threshold.
inline int HighTemperatureRule(const Simulation& sim, ParticleRecord& p, const ParticleStep& step, float kelvin)
{
    switch (step.t) {
    case ICEI:
    case SNOW:
        return MeltFrozen(sim, p, step.t, kelvin);
    case SLTW:
        return (RandomInt() & 3) == 0 ? SALT : WTRV;
    case BRMT:
        if (p.ctype != TUNG)
            return LAVA;
        if (kelvin < sim.elementTable[TUNG].HighTemperature)
            return NoChange;
        // Melted tungsten rubble counts as tungsten.
        p.type = TUNG;
        return LAVA;
    case CRMC:
        return kelvin >= CeramicMeltingPoint(sim, step.px, step.py) ? LAVA : NoChange;
    default:
        return NoChange;
    }
}

// What molten material of element c solidifies into, or NoChange while it stays molten.
inline int SolidifyLava(const Simulation& sim, ParticleRecord& p, const ParticleStep& step, float kelvin)
{
    const int c = p.ctype;
    if (c < 1 || c >= TableSize || c == LAVA || !sim.elementTable[c].Available)
        return kelvin < StoneSolidifiesBelow ? STNE : NoChange;
    if (c == THRM && kelvin >= sim.elementTable[BMTL].HighTemperature)
        return NoChange;
    if ((c == VIBR || c == BVBR) && kelvin >= FreezingPoint)
        return NoChange;
    if (c == TUNG || c == CRMC) {
        const float point =
            c == TUNG ? sim.elementTable[TUNG].HighTemperature : CeramicMeltingPoint(sim, step.px, step.py);
        if (kelvin >= point)
            return NoChange;
        p.ctype = 0;
        return c;
    }
    const Element& origin = sim.elementTable[c];
    const float point = origin.HighTemperatureTransition == LAVA ? origin.HighTemperature : StoneSolidifiesBelow;
    if (kelvin >= point)
        return NoChange;
    p.ctype = 0;
    if (c == THRM) {
        p.tmp = 0;
        return BMTL;
    }
    if (c == PLUT) {
        // Plutonium melts back into plain lava, which later turns to stone.
        p.tmp = 0;
        return LAVA;
    }
    return c;
}

inline int LowTemperatureRule(const Simulation& sim, ParticleRecord& p, const ParticleStep& step, float kelvin)
{
    switch (step.t) {
    case WTRV:
        return kelvin < RimeBelow ? RIME : DSTW;
    case LAVA:
        return SolidifyLava(sim, p, step, kelvin);
    default:
        return NoChange;
    }
}

// Lava glows and flows by its heat; burning thermite and plutonium keep it hot while their fuel lasts.
inline void UpdateLava(ParticleRecord& p)
{
    p.life = SaturateToInt(std::clamp((p.temp - 700) * 0.1428571f, 0.0f, 400.0f));
    if (p.ctype == THRM && p.tmp > 0) {
        --p.tmp;
        p.temp = ThermiteBurns;
    } else if (p.ctype == PLUT && p.tmp > 0) {
        --p.tmp;
        p.temp = PlutoniumBurns;
    }
}

// Molten material that solidifies as something else than it was.
inline int MoltenOrigin(int ctype)
{
    switch (ctype) {
    case BRMT:
        return BMTL;
    case SAND:
    case BGLA:
        return GLAS;
    case PQRT:
        return QRTZ;
    default:
        return ctype;
    }
}

inline int TargetByTemperature(Simulation& sim, ParticleRecord& p, const ParticleStep& step)
{
    const Element& e = sim.elementTable[step.t];
    const float kelvin = p.temp;
    const HeatStage::ThresholdTemperatures thresholdKelvin = HeatStage::TemperaturesForThresholds(
        kelvin, sim.pressure[step.cy][step.cx], BoilsLaterUnderPressure(sim, step.t),
        CondensesSoonerUnderPressure(sim, step.t));
    if (step.t == ICEI || step.t == SNOW)
        RepairFrozenCtype(sim, p);
    if (HeatStage::PassesHighThreshold(e, thresholdKelvin))
        return e.HighTemperatureTransition == HandledInCode ? HighTemperatureRule(sim, p, step, kelvin)
                                                            : e.HighTemperatureTransition;
    if (HeatStage::PassesLowThreshold(e, thresholdKelvin))
        return e.LowTemperatureTransition == HandledInCode ? LowTemperatureRule(sim, p, step, kelvin)
                                                           : e.LowTemperatureTransition;
    return NoChange;
}

// Carries out a change of element; false when the particle is gone.
inline bool BecomeByTemperature(Simulation& sim, ParticleStep& step, int target)
{
    ParticleRecord& p = sim.particles[step.i];
    const int old = p.type;
    if (target == LAVA || target == ICEI || target == SNOW) {
        p.ctype = old;
        if (target != ICEI || old != FRZW)
            p.life = 0;
    } else {
        p.life = 0;
        if (target == FIRE)
            p.tmp = 0;
    }
    if (IsElement(target) && sim.HasProperty(target, ElemGas) && IsElement(old) && !sim.HasProperty(old, ElemGas))
        sim.pressure[step.cy][step.cx] += 0.5f;
    if (target == NONE) {
        sim.RemoveParticle(step.i);
        return false;
    }
    sim.ConvertParticle(step.i, step.px, step.py, target);
    if (!p.type)
        return false;
    if (IsFlame(target)) {
        p.life = FlameLife();
    } else if (target == LAVA) {
        p.ctype = MoltenOrigin(p.ctype);
        UpdateLava(p);
    }
    p.temp = ClampTemperature(p.temp);
    step.changed = true;
    step.t = p.type;
    return true;
}

inline bool PowersWall(int wall)
{
    switch (wall) {
    case WallId::Conductive:
    case WallId::EWall:
    case WallId::Detector:
    case WallId::Liquid:
    case WallId::Conductor:
    case WallId::EHole:
        return true;
    default:
        return false;
    }
}

} // namespace

// Sparks power conductive walls beside them; idle conductors beside a freshly powered wall become sparks.
bool ConductElectricity(Simulation& sim, ParticleStep& step)
{
    const bool spark = step.t == SPRK;
    const int ncx = CellTowards(step.cx, step.px);
    const int ncy = CellTowards(step.cy, step.py);
    if (spark) {
        if (PowersWall(sim.wallMap[ncy][ncx]))
            sim.PowerConductiveWalls(ncx, ncy);
        return true;
    }
    ParticleRecord& p = sim.particles[step.i];
    if (sim.powerMap[ncy][ncx] != WallSparkPower || p.life != 0)
        return true;
    const int old = p.type;
    sim.ConvertParticle(step.i, step.px, step.py, SPRK);
    if (!p.type)
        return false;
    p.ctype = old;
    p.life = SparkLife;
    step.t = p.type;
    return true;
}

namespace {

inline bool IgniteUnderPressure(Simulation& sim, ParticleStep& step, const HeatRuleKinds& kinds)
{
    if (!(kinds.of[step.t] & KindIgnitesUnderPressure))
        return true;
    const Element& e = sim.elementTable[step.t];
    float& pressure = sim.pressure[step.cy][step.cx];
    if (!HeatStage::IgnitesAt(pressure))
        return true;
    ParticleRecord& p = sim.particles[step.i];
    p.life = RandomBelow(80) + 180;
    p.temp = ClampTemperature(sim.elementTable[FIRE].Temperature + e.Flammable / 2);
    sim.ConvertParticle(step.i, step.px, step.py, FIRE);
    if (!p.type)
        return false;
    pressure += 0.25f;
    step.t = p.type;
    return true;
}

// BRMT once the load passes the breaking point, or the lower one while the metal is stressed.
inline int BreakUnderLoad(float load, int tmp, float always, float stressed)
{
    return load > always || (load > stressed && tmp == 1) ? BRMT : NoChange;
}

inline int TargetByPressure(const Simulation& sim, const ParticleStep& step)
{
    const Element& e = sim.elementTable[step.t];
    const ParticleRecord& p = sim.particles[step.i];
    const float pressure = sim.pressure[step.cy][step.cx];
    if (HeatStage::PassesHighPressure(e, pressure))
        return e.HighPressureTransition == HandledInCode
                   ? BreakUnderLoad(pressure, p.tmp, BreaksAlways, BreaksWhenStressed)
                   : e.HighPressureTransition;
    if (HeatStage::PassesLowPressure(e, pressure))
        return e.LowPressureTransition == HandledInCode ? NoChange : e.LowPressureTransition;
    const float pull = HeatStage::PullOnCell(sim, step.cx, step.cy);
    if (HeatStage::PassesHighPull(e, pull))
        return e.HighPressureTransition == HandledInCode
                   ? BreakUnderLoad(pull, p.tmp, PullBreaksAlways, PullBreaksWhenStressed)
                   : e.HighPressureTransition;
    return NoChange;
}

inline bool ChangeStateByPressureTransition(Simulation& sim, ParticleStep& step, const HeatRuleKinds& kinds)
{
    const int target = kinds.of[step.t] & KindChangesWithPressure ? TargetByPressure(sim, step) : NoChange;
    if (target == NoChange)
        return true;
    ParticleRecord& p = sim.particles[step.i];
    p.life = 0;
    if (target == NONE) {
        sim.RemoveParticle(step.i);
        return false;
    }
    sim.ConvertParticle(step.i, step.px, step.py, target);
    if (!p.type)
        return false;
    if (target == FIRE)
        p.life = FlameLife();
    step.changed = true;
    step.t = p.type;
    return true;
}

// Whether some cell of the Newtonian grids holds anything but +0 (a -0 counts as a pull: adding it is not adding +0).
bool AnyNewtonianPull(const Simulation& sim)
{
    uint32_t pullBits = 0;
    const float* pullX = &sim.gravityX[0][0];
    const float* pullY = &sim.gravityY[0][0];
    for (int k = 0; k < CellRows * CellColumns; k++) {
        uint32_t x, y;
        std::memcpy(&x, &pullX[k], sizeof x);
        std::memcpy(&y, &pullY[k], sizeof y);
        pullBits |= x | y;
    }
    return pullBits != 0;
}

} // namespace

void GatherHeatRuleKinds(const Simulation& sim, HeatRuleKinds& kinds)
{
    // During the step a wall's power counter is only ever set to full power or cleared, so when none stands at
    // spark power at its start, none does until its end, and only sparks have electricity rules to run.
    const unsigned char* power = &sim.powerMap[0][0];
    unsigned char atSparkPower = 0;
    for (int k = 0; k < CellRows * CellColumns; k++)
        atSparkPower |= power[k] == WallSparkPower;
    kinds.pullSomewhere = AnyNewtonianPull(sim) || !sim.deriveShortForms;
    for (int t = 0; t < TableSize; t++) {
        const Element& e = sim.elementTable[t];
        unsigned char kind = 0;
        if (e.Has(ElemLiquid))
            kind |= KindConvects;
        if (e.HighTemperatureTransition >= 0 || e.LowTemperatureTransition >= 0 || t == ICEI || t == SNOW || t == LAVA)
            kind |= KindChangesWithHeat;
        if ((e.Has(ElemConductor) && atSparkPower) || t == SPRK)
            kind |= KindConducts;
        if (e.Explosive & ExplodesUnderPressure)
            kind |= KindIgnitesUnderPressure;
        if (e.HighPressureTransition >= 0 || e.LowPressureTransition >= 0)
            kind |= KindChangesWithPressure;
        if (t == HSWC || t == GEL)
            kind |= KindScaledConduction;
        if (HeatStage::TakesAmbientHeat(sim, e))
            kind |= KindTakesAmbientHeat;
        kinds.of[t] = kind;
        kinds.laterRules[t] =
            t == LIFE || (kind & (KindConducts | KindIgnitesUnderPressure | KindChangesWithPressure)) != 0;
        unsigned char temperature = 0;
        if (BoilsLaterUnderPressure(sim, t))
            temperature |= KindBoilsLaterUnderPressure;
        if (CondensesSoonerUnderPressure(sim, t))
            temperature |= KindCondensesSoonerUnderPressure;
        if (t == ICEI || t == SNOW || t == LAVA)
            temperature |= KindOwnTemperatureRules;
        kinds.temperature[t] = temperature;
    }
    kinds.pressureTestedFirst = sim.deriveShortForms;
}

// Only a particle that conducts comes here, so its own element conducts, and a neighbour of the same element (none
// of the excluded pairs) needs no look at the table: it shares unless it is a heat switch that is off.
void AverageWithMixedNeighbours(Simulation& sim, const ParticleStep& step)
{
    int entries[8];
    for (int k = 0; k < 8; ++k)
        entries[k] = step.rows[NeighbourRow[k]][NeighbourColumn[k]];
    HeatStage::AverageWithSharing(sim, sim.particles[step.i], entries, [&](int type, const ParticleRecord& neighbour) {
        return type == step.t ? step.t != HSWC || neighbour.life == HeatSwitchOn
                              : SharesHeat(sim, step.t, type, neighbour);
    });
}

// The mixed neighbours' mean where the particle is no heat switch and every neighbour is of its own element or
// empty, without a test per neighbour: an empty pixel's term is -0, which leaves every sum as it is (+0 and -0
// included, and a NaN, which the clamp turns into the lower end either way), and its write goes nowhere.
void AverageWithOwnKindBesideGaps(Simulation& sim, const ParticleStep& step)
{
    KELVANE_ASSUME(step.t != HSWC && step.emptyNeighbours < 8);
    ++sim.shortForms.gapMeans;
    ParticleRecord& p = sim.particles[step.i];
    // Beside gaps an entry is as likely empty as not, so each address is chosen by a mask and not by a branch: the
    // neighbour's temperature, or at a gap the particle's own, which takes the mean in any case.
    float* temperatures[8];
    uint32_t held[8]; // all ones where a neighbour shares, 0 at a gap
    const auto ownAddress = reinterpret_cast<uintptr_t>(&p.temp);
    for (int k = 0; k < 8; ++k) {
        const int entry = step.rows[NeighbourRow[k]][NeighbourColumn[k]];
        KELVANE_ASSUME(entry == 0 || EntryType(entry) == step.t);
        const auto heldAddress = reinterpret_cast<uintptr_t>(&sim.particles[EntryIndex(entry)].temp);
        const uintptr_t holds = -static_cast<uintptr_t>(entry != 0);
        temperatures[k] = reinterpret_cast<float*>(ownAddress + ((heldAddress - ownAddress) & holds));
        held[k] = static_cast<uint32_t>(holds);
    }
    // Where those that share all hold the particle's temperature and it is their mean, nothing changes. Counted for
    // the tests.
    if (AllKeepTheirMean(temperatures, p.temp, 9 - step.emptyNeighbours)) {
#if KELVANE_CHECK_ASSUMPTIONS
        float same = p.temp;
        for (int k = 0; k < 8; ++k)
            same += held[k] != 0 ? *temperatures[k] : -0.0f;
        KELVANE_ASSUME(std::bit_cast<uint32_t>(MeanTemperature(same, 9 - step.emptyNeighbours)) ==
                       std::bit_cast<uint32_t>(p.temp));
#endif
        ++sim.shortForms.equalMeans;
        return;
    }
    // A gap's term is -0, which leaves every sum as it is (+0 and -0 included, and a NaN, which the clamp turns into
    // the lower end either way).
    constexpr uint32_t MinusZero = 0x80000000u;
    float sum = p.temp;
    for (int k = 0; k < 8; ++k)
        sum += std::bit_cast<float>((std::bit_cast<uint32_t>(*temperatures[k]) & held[k]) | (MinusZero & ~held[k]));
    const float average = MeanTemperature(sum, 9 - step.emptyNeighbours);
    p.temp = average;
    for (float* const temperature : temperatures)
        *temperature = average;
}

bool ChangeStateByTemperature(Simulation& sim, ParticleStep& step)
{
    ParticleRecord& p = sim.particles[step.i];
    const int target = TargetByTemperature(sim, p, step);
    if (target != NoChange)
        return BecomeByTemperature(sim, step, target);
    p.temp = ClampTemperature(p.temp);
    if (step.t == LAVA)
        UpdateLava(p);
    return true;
}

bool ChangeStateByPressure(Simulation& sim, ParticleStep& step, const HeatRuleKinds& kinds)
{
    if (!IgniteUnderPressure(sim, step, kinds))
        return false;
    return ChangeStateByPressureTransition(sim, step, kinds);
}

#if KELVANE_CHECK_ASSUMPTIONS
bool PressureRulesLeaveAlone(const Simulation& sim, const ParticleStep& step, const HeatRuleKinds& kinds)
{
    const unsigned char kind = kinds.of[step.t];
    if ((kind & KindIgnitesUnderPressure) && HeatStage::IgnitesAt(sim.pressure[step.cy][step.cx]))
        return false;
    return !(kind & KindChangesWithPressure) || TargetByPressure(sim, step) == NoChange;
}
#endif
