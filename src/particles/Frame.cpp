#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/electronics/Element_EMP.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <emmintrin.h>

namespace {

// The pixel that holds a particle, rounded as (int)(v + 0.5), when it lies in the field. The processor's truncation
// answers INT_MIN for a sum that does not fit an int (NaN and the infinities too), which lies outside like every
// other negative sum or one too large; a sum between -1 and 0 truncates to pixel 0, as the rounding says.
inline bool PixelInField(float x, float y, int& px, int& py)
{
    px = _mm_cvttss_si32(_mm_set_ss(x + 0.5f));
    py = _mm_cvttss_si32(_mm_set_ss(y + 0.5f));
    return (static_cast<unsigned>(px) < static_cast<unsigned>(SimWidth)) &
           (static_cast<unsigned>(py) < static_cast<unsigned>(SimHeight));
}

// These share their pixel with the particle they pass through rather than crowding it.
inline bool CountsTowardsStack(int type)
{
    return type != ElementId::EMBR && type != ElementId::THDR && type != ElementId::PLSM && type != ElementId::FIGH;
}

// A stack of more than this many particles on one pixel always collapses; smaller ones now and then.
constexpr int CertainCollapse = 1500;
// Added to the count of a collapsing pixel, so that the count alone marks it during the second pass.
constexpr int CollapseMark = MaxParticles;
constexpr int MaxHoleMass = 51200;

// The shapes that LOVE and LOLZ pull themselves into, one per 9 x 9 block; rows from the top.
constexpr int PatternSize = 9;
using Pattern = const char* [PatternSize];
constexpr Pattern LovePattern = {"..XX.XX..", ".X..X..X.", "X.......X", "X.......X", ".X.....X.",
                                 ".X.....X.", "..X...X..", "...X.X...", "....X...."};
constexpr Pattern LolzPattern = {".........", "X.....X..", "X.....X..", "X..XX..X.", "X.X..X.X.",
                                 "X.X..X.X.", ".X.XX..X.", ".X.....X.", ".X.....X."};
constexpr int PatternBlockColumns = SimWidth / PatternSize + 1;
constexpr int PatternBlockRows = SimHeight / PatternSize + 1;

// Patterns form only this far inside the field; a pattern particle nearer the edge is removed.
inline bool InPatternBorder(int x, int y)
{
    return x <= 8 || y <= 8 || x > 602 || y > 377;
}

void ReshapeBlock(Simulation& sim, int x0, int y0, int type, const Pattern& pattern)
{
    for (int k = 0; k < PatternSize; k++) {
        for (int m = 0; m < PatternSize; m++) {
            const int x = x0 + k;
            const int y = y0 + m;
            const int entry = sim.particleMap[y][x];
            const bool wanted = pattern[m][k] == 'X';
            if (entry && EntryType(entry) == type && !wanted)
                sim.RemoveParticle(EntryIndex(entry));
            else if (!entry && wanted)
                sim.PlaceParticle(-1, x, y, type, -1);
        }
    }
}

void FormPatterns(Simulation& sim)
{
    bool love[PatternBlockRows][PatternBlockColumns] = {};
    bool lolz[PatternBlockRows][PatternBlockColumns] = {};
    for (int y = 0; y < SimHeight - InnerMargin; y++) {
        for (int x = 0; x < SimWidth - InnerMargin; x++) {
            const int entry = sim.particleMap[y][x];
            const int type = EntryType(entry);
            if (!entry || (type != ElementId::LOVE && type != ElementId::LOLZ))
                continue;
            if (InPatternBorder(x, y))
                sim.RemoveParticle(EntryIndex(entry));
            else {
                auto& blocks = type == ElementId::LOVE ? love : lolz;
                blocks[y / PatternSize][x / PatternSize] = true;
            }
        }
    }
    for (int by = 0; by < PatternBlockRows; by++)
        for (int bx = 0; bx < PatternBlockColumns; bx++)
            if (love[by][bx])
                ReshapeBlock(sim, bx * PatternSize, by * PatternSize, ElementId::LOVE, LovePattern);
    for (int by = 0; by < PatternBlockRows; by++)
        for (int bx = 0; bx < PatternBlockColumns; bx++)
            if (lolz[by][bx])
                ReshapeBlock(sim, bx * PatternSize, by * PatternSize, ElementId::LOLZ, LolzPattern);
}

// Each WIRE remembers the state it had in the last frame, so that a wire's neighbours all see the same moment.
void CopyWireStates(Simulation& sim)
{
    for (int x = 0; x < SimWidth; x++) {
        for (int y = 0; y < SimHeight; y++) {
            const int entry = sim.particleMap[y][x];
            if (entry && EntryType(entry) == ElementId::WIRE) {
                ParticleRecord& wire = sim.particles[EntryIndex(entry)];
                wire.tmp = wire.ctype;
            }
        }
    }
}

// Pending pipe commands (the top three bits) become the commands that the pipes act on (bits 26 to 28).
void ShiftPipeCommands(Simulation& sim)
{
    for (int i = 0; i <= sim.lastParticleIndex; i++) {
        ParticleRecord& pipe = sim.particles[i];
        if (pipe.type == ElementId::PPIP) {
            const unsigned state = static_cast<unsigned>(pipe.tmp);
            pipe.tmp = static_cast<int>((state | ((state & 0xE0000000u) >> 3)) & 0x1FFFFFFFu);
        }
    }
}

// A dead player comes back at the spawn point; at most one per frame, player 1 first.
bool RespawnPlayer(Simulation& sim, const StickmanState& player, int type)
{
    if (player.present || player.spawnIndex < 0 || player.spawnIndex >= MaxParticles)
        return false;
    const ParticleRecord& spawn = sim.particles[player.spawnIndex];
    sim.PlaceParticle(-1, SaturateToInt(spawn.x), SaturateToInt(spawn.y), type, -1);
    return true;
}

} // namespace

void Simulation::RefreshGravityGrids()
{
    gravityX = newtonianGravity->gravityX;
    gravityY = newtonianGravity->gravityY;
    gravityStrength = newtonianGravity->gravityStrength;
    massMap = newtonianGravity->massMap;
}

void Simulation::PrepareFrame()
{
    const bool running = !paused || framesToStep > 0;
    if (running) {
        // The air steps on its worker while the maps are rebuilt; neither reads what the other writes.
        airField->StartSteps(aheat_enable != 0);
        if (newtonianGravity->gravityEnable) {
            newtonianGravity->Exchange();
            RefreshGravityGrids();
        }
        if (gravityMaskStale) {
            newtonianGravity->RebuildMask();
            gravityMaskStale = false;
        }
        if (empFlash > 0)
            empFlash = std::max(empFlash - empFlash / 25 - 2, 0);
        idleElectrodeCountValid = false;
        idleElectrodeCount = 0;
        tickCount++;
        if (recountPending)
            std::fill(std::begin(elementTally), std::end(elementTally), 0);
    }

    powderShade = static_cast<int>(std::sin(shadePhase * 0.017453292519943295) * 20.0);
    shadePhase = (shadePhase + 1) % 360;

    RebuildMaps(running);
    if (!running)
        return;
    airField->FinishSteps();

    for (int y = 0; y < CellRows; y++)
        for (int x = 0; x < CellColumns; x++)
            if (powerMap[y][x])
                powerMap[y][x]--;
    airField->RebuildMasks();

    if (stackCheckRequested || OneIn(10))
        CheckStacking();
    if (elementTally[ElementId::LOVE] > 0 || elementTally[ElementId::LOLZ] > 0)
        FormPatterns(*this);
    if (elementTally[ElementId::WIRE] > 0)
        CopyWireStates(*this);
    if (pipePulsePending) {
        ShiftPipeCommands(*this);
        pipePulsePending = false;
    }
    if (elementTally[ElementId::LIFE] > 0 && ++lifeStepCounter >= lifeStepInterval)
        StepLife();
    if (wirelessPending > 0) {
        for (int(&channel)[2] : wirelessChannels) {
            channel[0] = channel[1];
            channel[1] = 0;
        }
        wirelessPending--;
    }
    if (!RespawnPlayer(*this, stickman1, ElementId::STKM))
        RespawnPlayer(*this, stickman2, ElementId::STKM2);
}

namespace {

// What the rebuild needs to know of an element, gathered once per rebuild into one byte per element id.
enum RebuildKind : unsigned char
{
    KindEnergy = 0x1,     // entered in the photon map
    KindGivesWay = 0x2,   // never takes a pixel that another particle holds (filters, invisible walls)
    KindStacks = 0x4,     // counts towards the pixel's stack
    KindAvailable = 0x8,  // may exist at all
    KindLifeKill = 0x10,  // removed when its life is below 1
    KindLifeDecay = 0x20, // its life counts down
    KindDecayKill = 0x40, // removed when its countdown reaches 0
    // Entered in the particle map, and in a running frame available: such a particle needs nothing but its entry,
    // its count where it stacks and its tally, unless its life ends.
    KindPlain = 0x80,
};

// The rebuild first reads what it needs of every slot into one word per slot, then enters the slots in order from
// those words. The reading goes through the particle array as several streams at once, which the memory serves
// nearly twice as fast as one; the entering must keep slot order, since later particles take a shared pixel and
// removals push their slots on the free list as it stands.
// A slot's word: 0 for a free slot; else the type's low byte with the pixel's number (row times width plus column)
// above it, marks for a particle outside the field, of a type that no element can have, or whose life ends in this
// running frame, and SlotSpecial for all of those and every particle whose element is not plain. A plain particle
// takes its pixel and counts towards its stack, whoever held it, unless its word is marked: SlotUncounted shares the
// pixel without counting, SlotGivesWay takes it only when it is free. An element that would take both marks is
// not plain.
constexpr unsigned SlotTypeMask = 0xFF;
constexpr int SlotPixelShift = 8;
constexpr unsigned SlotPixelMask = 0x3FFFF;
constexpr unsigned SlotUncounted = 1u << 26;
constexpr unsigned SlotOutside = 1u << 27;
constexpr unsigned SlotUnknownType = 1u << 28;
constexpr unsigned SlotLifeEnds = 1u << 29;
constexpr unsigned SlotGivesWay = 1u << 30;
constexpr unsigned SlotSpecial = 1u << 31;
static_assert(MaxParticles <= static_cast<int>(SlotPixelMask), "a pixel's number fits its word");

// The rebuild's kinds by element id, and the marks that a slot's word takes for its element (below).
struct RebuildKinds
{
    unsigned char of[ElementId::TableSize];
    unsigned marks[ElementId::TableSize];
};

void GatherRebuildKinds(const Simulation& sim, bool runningFrame, RebuildKinds& kinds)
{
    for (int t = 0; t < ElementId::TableSize; t++) {
        const Element& e = sim.elementTable[t];
        unsigned char kind = 0;
        if (e.Properties & ElemEnergy)
            kind |= KindEnergy;
        if (t == ElementId::FILT || t == ElementId::INVIS)
            kind |= KindGivesWay;
        if (CountsTowardsStack(t))
            kind |= KindStacks;
        if (e.Available)
            kind |= KindAvailable;
        if (e.Properties & ElemLifeKill)
            kind |= KindLifeKill;
        if (e.Properties & ElemLifeDecay)
            kind |= KindLifeDecay;
        if (e.Properties & ElemLifeDecayKill)
            kind |= KindDecayKill;
        // A running frame removes an unavailable particle whatever its life says.
        if (runningFrame && !(kind & KindAvailable))
            kind &= ~(KindLifeKill | KindLifeDecay | KindDecayKill);
        if (!(kind & KindEnergy) && ((kind & KindAvailable) || !runningFrame))
            kind |= KindPlain;
        kinds.of[t] = kind;
        const bool givesWay = kind & KindGivesWay;
        const bool uncounted = !(kind & KindStacks);
        if (!(kind & KindPlain) || (givesWay && uncounted))
            kinds.marks[t] = SlotSpecial;
        else
            kinds.marks[t] = (givesWay ? SlotGivesWay : 0) | (uncounted ? SlotUncounted : 0);
    }
}

constexpr int GatherStreams = 8;
// How many slots ahead the entering fetches the map entries it will write: where particles have moved far from
// the slots they were made in (the Game of Life's births), those entries lie anywhere in the maps. The words
// beyond the scanned range are words of earlier rebuilds or 0, so every word fetched names a pixel of the field.
constexpr int EntryFetchDistance = 32;

// A running frame also counts the particle's life down here; whether that removes it is settled in slot order.
template <bool Running> [[gnu::always_inline]] inline unsigned GatherSlot(ParticleRecord& p, const RebuildKinds& kinds)
{
    const int t = p.type;
    if (static_cast<unsigned>(t) - 1 >= static_cast<unsigned>(ElementId::TableSize - 1))
        return t == 0 ? 0 : SlotUnknownType | SlotSpecial;
    const unsigned char kind = kinds.of[t];
    int px, py;
    const bool inside = PixelInField(p.x, p.y, px, py);
    unsigned word = inside ? static_cast<unsigned>(py * SimWidth + px) << SlotPixelShift : SlotOutside | SlotSpecial;
    word |= static_cast<unsigned>(t) | kinds.marks[t];
    if (Running && (kind & (KindLifeKill | KindLifeDecay))) {
        const int life = p.life;
        if (life > 0) [[unlikely]] {
            if (kind & KindLifeDecay) {
                p.life = life - 1;
                if (life == 1 && (kind & (KindLifeKill | KindDecayKill)))
                    word |= SlotLifeEnds | SlotSpecial;
            }
        } else if (kind & KindLifeKill)
            word |= SlotLifeEnds | SlotSpecial;
    }
    return word;
}

template <bool Running>
void GatherSlots(ParticleRecord* particles, int count, unsigned* words, const RebuildKinds& kinds)
{
    const int stride = (count + GatherStreams - 1) / GatherStreams;
    // The last stream may be shorter than the others, or empty.
    const int full = std::max(count - (GatherStreams - 1) * stride, 0);
    for (int j = 0; j < full; j++) {
#pragma GCC unroll 8
        for (int k = 0; k < GatherStreams; k++)
            words[k * stride + j] = GatherSlot<Running>(particles[k * stride + j], kinds);
    }
    for (int j = full; j < stride; j++)
        for (int k = 0; k < GatherStreams - 1; k++)
            if (k * stride + j < count)
                words[k * stride + j] = GatherSlot<Running>(particles[k * stride + j], kinds);
}

inline unsigned WordPixel(unsigned word)
{
    return word >> SlotPixelShift & SlotPixelMask;
}

// A map's entry by pixel number: the rows lie one after the other.
inline int& AtPixel(PixelMap& map, unsigned pixel)
{
    return (&map[0][0])[pixel];
}

// The free slots met so far: the last one, which the next links to, and their number.
struct FreeChain
{
    int end = -1;
    int count = 0;
};

// Everything but a plain particle: free slots, the energy elements, particles outside the field and those that a
// running frame removes.
void EnterSpecialSlot(Simulation& sim, int i, unsigned word, const RebuildKinds& kinds, bool runningFrame,
                      FreeChain& chain)
{
    if (word == 0) {
        if (chain.end < 0)
            sim.freeListHead = i;
        else
            sim.particles[chain.end].life = i;
        chain.end = i;
        chain.count++;
        return;
    }
    if (word & SlotUnknownType) {
        if (runningFrame)
            sim.RemoveParticle(i);
        return;
    }
    const int t = static_cast<int>(word & SlotTypeMask);
    const unsigned char kind = kinds.of[t];
    if (!(word & SlotOutside)) {
        const unsigned pixel = WordPixel(word);
        const int entry = MapEntry(i, t);
        if (kind & KindEnergy)
            AtPixel(sim.photonMap, pixel) = entry;
        else {
            int& held = AtPixel(sim.particleMap, pixel);
            if (!((kind & KindGivesWay) && held))
                held = entry;
            if (kind & KindStacks)
                AtPixel(sim.stackCount, pixel)++;
        }
    }
    if (!runningFrame)
        return;
    if (!(kind & KindAvailable)) {
        sim.RemoveParticle(i);
        return;
    }
    if (sim.recountPending)
        sim.elementTally[t]++;
    if (word & SlotLifeEnds)
        sim.RemoveParticle(i);
}

// Enters every slot up to scanEnd in ascending order and chains the free ones; answers the number of free slots.
template <bool Running, bool Recount>
int EnterSlots(Simulation& sim, const unsigned* words, int scanEnd, const RebuildKinds& kinds)
{
    FreeChain chain;
    for (int i = 0; i <= scanEnd; i++) {
        const unsigned ahead = WordPixel(words[i + EntryFetchDistance]);
        __builtin_prefetch(&AtPixel(sim.particleMap, ahead), 1);
        __builtin_prefetch(&AtPixel(sim.stackCount, ahead), 1);
        const unsigned word = words[i];
        const int t = static_cast<int>(word & SlotTypeMask);
        // A plain particle without marks: a word that is not 0 and has none of the bits from SlotUncounted up.
        if (word - 1 < SlotUncounted - 1) {
            AtPixel(sim.particleMap, WordPixel(word)) = MapEntry(i, t);
            AtPixel(sim.stackCount, WordPixel(word))++;
            if (Running && Recount)
                sim.elementTally[t]++;
            continue;
        }
        // A marked plain particle: one that gives way, or one that shares its pixel uncounted.
        if (word - 1 < SlotSpecial - 1) {
            int& held = AtPixel(sim.particleMap, WordPixel(word));
            if (word & SlotGivesWay) {
                if (held == 0)
                    held = MapEntry(i, t);
                AtPixel(sim.stackCount, WordPixel(word))++;
            } else {
                held = MapEntry(i, t);
            }
            if (Running && Recount)
                sim.elementTally[t]++;
            continue;
        }
        EnterSpecialSlot(sim, i, word, kinds, Running, chain);
    }
    // Slots above the scanned range are free and already chained in ascending order.
    const int rest = scanEnd + 1 < MaxParticles ? scanEnd + 1 : -1;
    if (chain.end < 0)
        sim.freeListHead = rest;
    else
        sim.particles[chain.end].life = rest;
    return chain.count;
}

} // namespace

void Simulation::RebuildMaps(bool runningFrame)
{
    std::memset(particleMap, 0, sizeof particleMap);
    std::memset(stackCount, 0, sizeof stackCount);
    std::memset(photonMap, 0, sizeof photonMap);
    RebuildKinds kinds;
    GatherRebuildKinds(*this, runningFrame, kinds);

    const int scanEnd = std::clamp(lastParticleIndex, 0, MaxParticles - 1);
    // Only what the scan reaches, and the words fetched ahead of it: a simulation of few particles keeps few words.
    rebuildSlots.resize(std::max(rebuildSlots.size(), static_cast<size_t>(scanEnd) + 1 + EntryFetchDistance));
    unsigned* const words = rebuildSlots.data();
    if (runningFrame)
        GatherSlots<true>(particles, scanEnd + 1, words, kinds);
    else
        GatherSlots<false>(particles, scanEnd + 1, words, kinds);

    int freeSlots;
    if (!runningFrame)
        freeSlots = EnterSlots<false, false>(*this, words, scanEnd, kinds);
    else if (recountPending)
        freeSlots = EnterSlots<true, true>(*this, words, scanEnd, kinds);
    else
        freeSlots = EnterSlots<true, false>(*this, words, scanEnd, kinds);
    liveParticleCount = scanEnd + 1 - freeSlots;
    int highestLive = scanEnd;
    while (highestLive > 0 && words[highestLive] == 0)
        highestLive--;
    lastParticleIndex = highestLive;
}

void Simulation::CheckStacking()
{
    stackCheckRequested = false;
    bool collapsing = false;
    for (int y = 0; y < SimHeight; y++) {
        for (int x = 0; x < SimWidth; x++) {
            const int n = stackCount[y][x];
            if (n <= 5)
                continue;
            bool collapses;
            if (wallMap[y / CELL][x / CELL] == WallId::EHole)
                collapses = n > CertainCollapse;
            else
                collapses = n > CertainCollapse || RandomInt() % 1600 <= n + 100;
            if (collapses) {
                stackCount[y][x] = n + CollapseMark;
                collapsing = true;
            }
        }
    }
    if (!collapsing)
        return;

    // The first particle of a collapsing pixel becomes a black hole holding the others' mass; the rest vanish.
    for (int i = 0; i <= lastParticleIndex; i++) {
        const ParticleRecord& p = particles[i];
        const int t = p.type;
        if (t <= 0 || t >= ElementId::TableSize || (elementTable[t].Properties & ElemEnergy))
            continue;
        int px, py;
        if (!PixelInField(p.x, p.y, px, py))
            continue;
        const int count = stackCount[py][px];
        if (count < CollapseMark)
            continue;
        if (count == CollapseMark) {
            RemoveParticle(i);
            continue;
        }
        if (PlaceParticle(i, px, py, ElementId::NBHL, -1) == i) {
            particles[i].temp = MaxTemperature;
            particles[i].tmp = std::min(count - CollapseMark, MaxHoleMass);
        }
        stackCount[py][px] = CollapseMark;
    }
}

void Simulation::FinishFrame()
{
    if (empPulses != 0)
        Element_EMP::Discharge(*this, empPulses);
    empPulses = 0;
}
