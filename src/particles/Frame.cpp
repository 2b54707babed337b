#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/electronics/Element_EMP.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The pixel that holds a particle, rounded as (int)(v + 0.5). Compared as floats first, so that a position that is
// not finite or too large for an int simply lies outside.
inline bool PixelInField(float x, float y, int& px, int& py)
{
    const float rx = x + 0.5f;
    const float ry = y + 0.5f;
    if (!(rx > -1.0f && rx < static_cast<float>(SimWidth) && ry > -1.0f && ry < static_cast<float>(SimHeight)))
        return false;
    px = static_cast<int>(rx);
    py = static_cast<int>(ry);
    return true;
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
};

void GatherRebuildKinds(const Simulation& sim, unsigned char (&kinds)[ElementId::TableSize])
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
        kinds[t] = kind;
    }
}

// Puts a live particle of a known type into the map of its kind at its pixel, if it lies in the field.
inline void EnterInMaps(Simulation& sim, int i, const ParticleRecord& p, int t, unsigned char kind)
{
    int px, py;
    if (!PixelInField(p.x, p.y, px, py))
        return;
    const int entry = MapEntry(i, t);
    if (kind & KindEnergy) {
        sim.photonMap[py][px] = entry;
        return;
    }
    if (!((kind & KindGivesWay) && sim.particleMap[py][px]))
        sim.particleMap[py][px] = entry;
    if (kind & KindStacks)
        sim.stackCount[py][px]++;
}

} // namespace

void Simulation::RebuildMaps(bool runningFrame)
{
    std::memset(particleMap, 0, sizeof particleMap);
    std::memset(stackCount, 0, sizeof stackCount);
    std::memset(photonMap, 0, sizeof photonMap);
    liveParticleCount = 0;
    unsigned char kinds[ElementId::TableSize];
    GatherRebuildKinds(*this, kinds);

    const int scanEnd = std::clamp(lastParticleIndex, 0, MaxParticles - 1);
    int chainEnd = -1; // the last free slot chained so far
    int highestLive = 0;
    for (int i = 0; i <= scanEnd; i++) {
        ParticleRecord& p = particles[i];
        const int t = p.type;
        if (t == 0) {
            if (chainEnd < 0)
                freeListHead = i;
            else
                particles[chainEnd].life = i;
            chainEnd = i;
            continue;
        }
        highestLive = i;
        liveParticleCount++;
        // A type that no element can have (files can hold anything) never enters the maps.
        const bool known = t > 0 && t < ElementId::TableSize;
        const unsigned char kind = known ? kinds[t] : 0;
        if (known)
            EnterInMaps(*this, i, p, t, kind);
        if (!runningFrame)
            continue;

        if (!(kind & KindAvailable)) {
            RemoveParticle(i);
            continue;
        }
        if (recountPending)
            elementTally[t]++;
        if (p.life <= 0) {
            if (kind & KindLifeKill)
                RemoveParticle(i);
        } else if (kind & KindLifeDecay) {
            p.life--;
            if (p.life == 0 && (kind & (KindLifeKill | KindDecayKill)))
                RemoveParticle(i);
        }
    }

    lastParticleIndex = highestLive;
    // Slots above the scanned range are free and already chained in ascending order.
    const int rest = scanEnd + 1 < MaxParticles ? scanEnd + 1 : -1;
    if (chainEnd < 0)
        freeListHead = rest;
    else
        particles[chainEnd].life = rest;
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
