#pragma once

// The heat stage of a particle's update, inline in the update loop: the exchange with the ambient air and the
// neighbours, then the changes of state. Its rarer rules are out of line in Heat.cpp.
#include "base/Assume.h"
#include "base/Random.h"
#include "particles/AirField.h"
#include "particles/ParticleStep.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace HeatStage {

// A particle stays unconducted when its conductivity does not beat a draw below this.
constexpr int ConductionRoll = 250;
// Boiling and condensing points move by this many kelvin per unit of pressure.
constexpr float BoilingShiftPerPressure = 2.0f;
// GEL's tmp (0 to 100) scales its conductivity.
constexpr float GelScale = 2.55f;
// A conductor is sparked by a wall whose power counter stands exactly here.
constexpr unsigned char WallSparkPower = 12;
// Share of the difference to the ambient heat that passes each frame.
constexpr double AmbientExchange = 0.04;
// A heat-switch conducts only while fully on.
constexpr int HeatSwitchOn = 10;
// Kelvin that a LIFE cell loses every frame.
constexpr float LifeCoolingPerFrame = 50.0f;
// Explosives set off by pressure alone go off above this.
constexpr float IgnitionPressure = 2.5f;
// The Newtonian pull on a cell is held against this share of an element's high pressure.
constexpr float PullScale = 0.25f;

inline float ClampTemperature(float kelvin)
{
    // NaN, which a file can hold, becomes the lower end rather than spreading to the neighbours.
    if (kelvin > MaxTemperature)
        return MaxTemperature;
    return kelvin >= MinTemperature ? kelvin : MinTemperature;
}

// The mean of temperatures summed in their order, `count` of them.
inline float MeanTemperature(float sum, int count)
{
    return ClampTemperature(sum / static_cast<float>(count));
}

// Whether `count` (2 to 9) temperatures, each bit for bit `kelvin`, have it for their mean: then sharing heat among
// them leaves every one as it was. A field at rest mostly holds one temperature, so the answers for the last one
// asked are kept, one set for each thread that steps a simulation.
inline bool MeanOfEqualLeavesThem(float kelvin, int count)
{
    struct Answers
    {
        uint32_t bits;
        unsigned leaves; // bit k: k of them have it for their mean
    };
    // Held first are the answers for this NaN: none, since the clamp makes any NaN's mean the lower end.
    thread_local constinit Answers last{0xFFFFFFFFu, 0};
    const auto bits = std::bit_cast<uint32_t>(kelvin);
    if (bits != last.bits) [[unlikely]] {
        unsigned leaves = 0;
        float sum = kelvin;
        for (int k = 2; k <= 9; ++k) {
            sum += kelvin;
            leaves |= static_cast<unsigned>(std::bit_cast<uint32_t>(MeanTemperature(sum, k)) == bits) << k;
        }
        last = {bits, leaves};
    }
    return (last.leaves >> count & 1) != 0;
}

// Whether the eight temperatures all hold `kelvin` bit for bit and `count` of it have it for their mean: then the
// mean among them changes nothing.
inline bool AllKeepTheirMean(float* const (&temps)[8], float kelvin, int count)
{
    uint32_t differ = 0;
    for (float* const temp : temps)
        differ |= std::bit_cast<uint32_t>(*temp) ^ std::bit_cast<uint32_t>(kelvin);
    return differ == 0 && MeanOfEqualLeavesThem(kelvin, count);
}

// LIFE loses heat every frame.
inline void CoolLifeCell(ParticleRecord& p)
{
    p.temp = ClampTemperature(p.temp - LifeCoolingPerFrame);
}

// The mean of the particle's temperature and those of the neighbours that share it (entries in column order; a
// neighbour shares when shares(type, record) holds), written back to every one of them.
template <typename Shares>
inline void AverageWithSharing(Simulation& sim, ParticleRecord& p, const int (&entries)[8], Shares&& shares)
{
    ParticleRecord* sharing[8];
    int count = 0;
    float sum = p.temp;
    for (const int entry : entries) {
        if (!entry)
            continue;
        ParticleRecord& neighbour = sim.particles[EntryIndex(entry)];
        if (shares(EntryType(entry), neighbour)) {
            sharing[count++] = &neighbour;
            sum += neighbour.temp;
        }
    }
    const float average = MeanTemperature(sum, count + 1);
    p.temp = average;
    for (int k = 0; k < count; ++k)
        sharing[k]->temp = average;
}

// The liquid above-but-one that is colder swaps its heat with this one: warm liquid rises.
inline void ConvectLiquid(Simulation& sim, const ParticleStep& step)
{
    ParticleRecord& p = sim.particles[step.i];
    if (step.t == ElementId::GEL) {
        // The draw, 1 to 255, never lies below a scale of 1 or less (dry gel's is 0): its number is not needed then.
        const float scale = p.tmp * GelScale;
        if (scale <= 1.0f) {
            SkipRandomDraws(1);
            return;
        }
        if (!(static_cast<float>(RandomBelow(255) + 1) < scale))
            return;
    }
    // An empty entry's type part is 0, which no liquid is.
    const int above = sim.particleMap[step.py - 2][step.px];
    if (EntryType(above) != step.t)
        return;
    ParticleRecord& other = sim.particles[EntryIndex(above)];
    if (other.temp < p.temp)
        std::swap(other.temp, p.temp);
}

// A particle that does not conduct this frame counts towards closing its cell to the ambient heat.
inline void StayUnconducted(Simulation& sim, const ParticleStep& step)
{
    unsigned char& block = sim.airField->heatBlock[step.cy][step.cx];
    if (!(block & AirField::HeatBlocked))
        ++block;
    ParticleRecord& p = sim.particles[step.i];
    p.temp = ClampTemperature(p.temp);
}

// A heat switch conducts only while fully on, gel as far as its tmp says. Inline: a full field of gel rolls with
// every particle.
inline bool RollsToConductScaled(Simulation& sim, const ParticleStep& step)
{
    ParticleRecord& p = sim.particles[step.i];
    const bool switchedOff = step.t == ElementId::HSWC && p.life != HeatSwitchOn;
    float conductivity = sim.elementTable[step.t].HeatConduct;
    if (step.t == ElementId::GEL)
        conductivity *= p.tmp * GelScale;
    if (!switchedOff) {
        // No draw lies below 0, so a conductivity of 0 or less (dry gel's) needs no number from it.
        if (conductivity <= 0.0f)
            SkipRandomDraws(1);
        else if (conductivity > static_cast<float>(RandomBelow(ConductionRoll)))
            return true;
    }
    StayUnconducted(sim, step);
    return false;
}

// Whether the particle exchanges heat this frame.
inline bool RollsToConduct(Simulation& sim, const ParticleStep& step, unsigned char kind)
{
    if (kind & KindScaledConduction)
        return RollsToConductScaled(sim, step);
    // The conductivity and the draw are whole numbers below 256, which their floats compare exactly as.
    if (sim.elementTable[step.t].HeatConduct > RandomBelow(ConductionRoll))
        return true;
    StayUnconducted(sim, step);
    return false;
}

// Whether particles of the element exchange heat with the ambient heat of their cell.
inline bool TakesAmbientHeat(const Simulation& sim, const Element& e)
{
    return sim.aheat_enable && !e.Has(ElemNoAmbientHeat);
}

// The particle and the ambient heat of its cell (cx, cy) move towards each other.
inline void ExchangeWithAmbientHeat(Simulation& sim, ParticleRecord& p, int cx, int cy)
{
    float& ambient = sim.ambientHeat[cy][cx];
    const double d = std::clamp((static_cast<double>(ambient) - p.temp) * AmbientExchange, -9999.0, 9999.0);
    p.temp = static_cast<float>(p.temp + d);
    ambient = static_cast<float>(ambient - d);
}

inline void ExchangeWithAmbientHeat(Simulation& sim, const ParticleStep& step)
{
    ExchangeWithAmbientHeat(sim, sim.particles[step.i], step.cx, step.cy);
}

// The particle and every neighbour it shares heat with all take their mean temperature, summed in column order.
// When all eight neighbours are of the particle's own element (by far the most common) and it is no heat switch,
// all eight share; anything else is sorted out neighbour by neighbour.
inline void AverageWithNeighbours(Simulation& sim, const ParticleStep& step)
{
    if (step.otherNeighbours != 0 || step.t == ElementId::HSWC) {
        // With all eight pixels round it empty (an energy particle's, which the particle map does not hold, nearly
        // always are) no neighbour shares.
        if (step.emptyNeighbours == 8) {
            constexpr int none[8] = {};
            AverageWithSharing(sim, sim.particles[step.i], none, [](int, const ParticleRecord&) { return false; });
            return;
        }
        // Every neighbour of another element is an empty pixel: those of its own kind all share.
        if (step.otherNeighbours == step.emptyNeighbours && step.t != ElementId::HSWC && sim.deriveShortForms) {
            AverageWithOwnKindBesideGaps(sim, step);
            return;
        }
        AverageWithMixedNeighbours(sim, step);
        return;
    }
    // The byte offsets of the records that the entries name, a row at a time. An entry is not negative, so its
    // index is a plain shift, and the offsets need no sign extension to address a record.
    using Lanes = unsigned __attribute__((vector_size(16)));
    alignas(16) unsigned offsets[3][4];
    for (int row = 0; row < 3; ++row) {
        Lanes lanes;
        std::memcpy(&lanes, step.rows[row], sizeof lanes);
        lanes = (lanes >> MapTypeBits) * static_cast<unsigned>(sizeof(ParticleRecord));
        std::memcpy(offsets[row], &lanes, sizeof lanes);
    }
    char* const records = reinterpret_cast<char*>(sim.particles);
    float* temps[8];
    for (int k = 0; k < 8; ++k)
        temps[k] = &reinterpret_cast<ParticleRecord*>(records + offsets[NeighbourRow[k]][NeighbourColumn[k]])->temp;
    ParticleRecord& p = sim.particles[step.i];
    // Where all nine hold one temperature that is its own mean, nothing changes. Only while the simulation takes
    // its short forms; counted for the tests.
    if (sim.deriveShortForms && AllKeepTheirMean(temps, p.temp, 9)) {
#if KELVANE_CHECK_ASSUMPTIONS
        float same = p.temp;
        for (float* const temp : temps)
            same += *temp;
        KELVANE_ASSUME(std::bit_cast<uint32_t>(MeanTemperature(same, 9)) == std::bit_cast<uint32_t>(p.temp));
#endif
        ++sim.shortForms.equalMeans;
        return;
    }
    float sum = p.temp;
    for (float* const temp : temps)
        sum += *temp;
    const float average = MeanTemperature(sum, 9);
    p.temp = average;
    for (float* const temp : temps)
        *temp = average;
}

// The temperatures that an element's thresholds are held against: the particle's own, less twice the cell's
// pressure for the high one when pressure moves the boiling point (boilsLater), and for the low one when it moves
// the condensing point (condensesSooner).
struct ThresholdTemperatures
{
    float high, low;
};

// The two moves are asked as any nonzero value, so that a caller's bits serve as they are.
inline ThresholdTemperatures TemperaturesForThresholds(float kelvin, float pressure, unsigned boilsLater,
                                                       unsigned condensesSooner)
{
    const float shift = BoilingShiftPerPressure * pressure;
    return {boilsLater ? kelvin - shift : kelvin, condensesSooner ? kelvin - shift : kelvin};
}

// The high threshold is tested first: a particle that passes both takes the high transition.
inline bool PassesHighThreshold(const Element& e, const ThresholdTemperatures& kelvin)
{
    return e.HighTemperatureTransition >= 0 && kelvin.high >= e.HighTemperature;
}

inline bool PassesLowThreshold(const Element& e, const ThresholdTemperatures& kelvin)
{
    return e.LowTemperatureTransition >= 0 && kelvin.low < e.LowTemperature;
}

// Whether the particle's temperature passes one of its element's thresholds, so that its temperature rules have
// something to do; they work the change out in full, since only a few particles come that far.
inline bool CrossesTemperatureThreshold(const Simulation& sim, const ParticleStep& step, unsigned char rules)
{
    const Element& e = sim.elementTable[step.t];
    const float own = sim.particles[step.i].temp;
    // Most elements' thresholds do not move with pressure, and then the cell's pressure need not be read.
    const ThresholdTemperatures kelvin =
        rules & (KindBoilsLaterUnderPressure | KindCondensesSoonerUnderPressure)
            ? TemperaturesForThresholds(own, sim.pressure[step.cy][step.cx], rules & KindBoilsLaterUnderPressure,
                                        rules & KindCondensesSoonerUnderPressure)
            : ThresholdTemperatures{own, own};
    return PassesHighThreshold(e, kelvin) || PassesLowThreshold(e, kelvin);
}

// The cell next to the particle's, towards the side of its cell the particle sits on (the pixel is not negative).
inline int CellTowards(int cell, int pixel)
{
    const unsigned within = static_cast<unsigned>(pixel) % CELL;
    return within == 0 ? cell - 1 : within == CELL - 1 ? cell + 1 : cell;
}

// Whether the electricity rules have anything to do: a spark always may, another conductor only when it is idle
// beside a wall that has just been powered.
inline bool MeetsElectricity(const Simulation& sim, const ParticleStep& step)
{
    if (step.t == ElementId::SPRK)
        return true;
    const int ncx = CellTowards(step.cx, step.px);
    const int ncy = CellTowards(step.cy, step.py);
    return sim.powerMap[ncy][ncx] == WallSparkPower && sim.particles[step.i].life == 0;
}

// The thresholds of the pressure rules, which both the test below and the rules themselves (Heat.cpp) ask.
inline bool IgnitesAt(float pressure)
{
    return pressure > IgnitionPressure;
}

inline bool PassesHighPressure(const Element& e, float pressure)
{
    return e.HighPressureTransition >= 0 && pressure > e.HighPressure;
}

inline bool PassesLowPressure(const Element& e, float pressure)
{
    return e.LowPressureTransition >= 0 && pressure < e.LowPressure;
}

// The strength of the Newtonian field in the cell, as the pressure rules weigh it.
inline float PullOnCell(const Simulation& sim, int cx, int cy)
{
    return std::fabs(sim.gravityX[cy][cx]) + std::fabs(sim.gravityY[cy][cx]);
}

inline bool PassesHighPull(const Element& e, float pull)
{
    return e.HighPressureTransition >= 0 && pull > e.HighPressure * PullScale;
}

// Whether the pressure or the pull of the particle's cell passes one of the thresholds of the pressure rules that
// its element has (`kind`), so that the rules have something to do; they work the change out in full, since most
// particles sit far from every threshold.
inline bool MeetsPressureThreshold(const Simulation& sim, const ParticleStep& step, const HeatRuleKinds& kinds,
                                   unsigned char kind)
{
    const float pressure = sim.pressure[step.cy][step.cx];
    if ((kind & KindIgnitesUnderPressure) && IgnitesAt(pressure))
        return true;
    if (!(kind & KindChangesWithPressure))
        return false;
    const Element& e = sim.elementTable[step.t];
    const float pull = kinds.pullSomewhere ? PullOnCell(sim, step.cx, step.cy) : 0.0f;
    return PassesHighPressure(e, pressure) || PassesLowPressure(e, pressure) || PassesHighPull(e, pull);
}

} // namespace HeatStage

// Heat exchange with the air and the neighbours, the changes of state it brings, sparks from powered walls and the
// pressure changes. Legacy mode has no heat: only the cooling of LIFE, the wall sparks and the pressure changes
// remain. False when the particle is gone and its update ends there. Forced inline, since the compiler would
// otherwise keep it a call of its own, and the call's saving of registers costs more than its common path.
[[gnu::always_inline]] inline bool ConductHeatAndChangeState(Simulation& sim, ParticleStep& step,
                                                             const HeatRuleKinds& kinds, bool legacy)
{
    using namespace HeatStage;
    if (!legacy) {
        const unsigned char kind = kinds.of[step.t];
        if (kind & KindConvects)
            ConvectLiquid(sim, step);
        if (RollsToConduct(sim, step, kind)) {
            if (kind & KindTakesAmbientHeat)
                ExchangeWithAmbientHeat(sim, step);
            // The mean is in range, so a particle whose temperature changes nothing has nothing left to do here.
            AverageWithNeighbours(sim, step);
            if (kind & KindChangesWithHeat) {
                const unsigned char rules = kinds.temperature[step.t];
                if (((rules & KindOwnTemperatureRules) || CrossesTemperatureThreshold(sim, step, rules)) &&
                    !ChangeStateByTemperature(sim, step))
                    return false;
            }
        }
    }
    if (!kinds.laterRules[step.t])
        return true;
    if (step.t == ElementId::LIFE)
        CoolLifeCell(sim.particles[step.i]);
    // The element may have changed above, and again by a spark.
    if ((kinds.of[step.t] & KindConducts) && MeetsElectricity(sim, step) && !ConductElectricity(sim, step))
        return false;
    const unsigned char kind = kinds.of[step.t];
    if (!(kind & (KindIgnitesUnderPressure | KindChangesWithPressure)))
        return true;
    if (kinds.pressureTestedFirst && !MeetsPressureThreshold(sim, step, kinds, kind)) {
        // Assumes the rules leave a particle alone whose cell passes none of their thresholds.
        KELVANE_ASSUME(PressureRulesLeaveAlone(sim, step, kinds));
        ++sim.shortForms.calmPressure;
        return true;
    }
    return ChangeStateByPressure(sim, step, kinds);
}
