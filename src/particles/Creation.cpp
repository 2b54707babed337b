// Every particle is created, converted and removed here, so that the maps, the free list, the tallies and the
// bookkeeping of stick figures, spawn points, fighters, soap links and idle electrodes stay in step.
#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/liquids/Element_SOAP.h"
#include "elements/solids/Element_FILT.h"
#include "elements/special/Element_STKM.h"
#include "particles/Discovery.h"
#include "particles/Movement.h"

#include <algorithm>
#include <cmath>

using namespace ElementId;

namespace {

// The index argument of PlaceParticle when it names no slot.
constexpr int NewWherePixelAllows = -1;
constexpr int BrushPlacement = -2;
constexpr int NewUnchecked = -3;

// Type 256 asks for a puff of air instead of a particle.
constexpr int PuffOfAir = 256;
constexpr float PuffPressure = 0.03f;

// A spark landing on a cold metal warms it a little, unless legacy mode is on.
constexpr float SparkWarmsBelow = 663.0f;
constexpr float SparkWarmth = 10.0f;
constexpr int SparkLife = 4;

// ctype value of a LIFE variant carried by CONV, DRAY and CRAY: the variant above the LIFE id.
int CarriedLife(int variant)
{
    return variant << 8 | LIFE;
}

bool IsLifeVariant(int type, int variant)
{
    return type == LIFE && variant >= 0 && variant < LifeTypeCount;
}

bool IsFighterSlot(int tmp)
{
    return tmp >= 0 && tmp < Simulation::FighterSlots;
}

bool WarmedBySpark(int type)
{
    switch (type) {
    case METL:
    case BMTL:
    case BRMT:
    case PSCN:
    case NSCN:
    case ETRD:
    case NBLE:
    case IRON:
        return true;
    default:
        return false;
    }
}

void PuffAir(Simulation& sim, int x, int y)
{
    const int cx = x / CELL;
    const int cy = y / CELL;
    const bool below = y <= SimHeight - 1 - CELL;
    const bool right = x <= SimWidth - 1 - CELL;
    sim.pressure[cy][cx] += PuffPressure;
    if (below)
        sim.pressure[cy + 1][cx] += PuffPressure;
    if (right)
        sim.pressure[cy][cx + 1] += PuffPressure;
    if (below && right)
        sim.pressure[cy + 1][cx + 1] += PuffPressure;
}

// Clears whichever map entry at the particle's pixel names the particle; the particle map first.
void ClearOwnEntry(Simulation& sim, int i)
{
    const int px = PixelOf(sim.particles[i].x);
    const int py = PixelOf(sim.particles[i].y);
    if (!InsideField(px, py))
        return;
    if (EntryIndex(sim.particleMap[py][px]) == i && sim.particleMap[py][px])
        sim.particleMap[py][px] = 0;
    else if (EntryIndex(sim.photonMap[py][px]) == i && sim.photonMap[py][px])
        sim.photonMap[py][px] = 0;
}

void EnterInMap(Simulation& sim, int i, int x, int y, int type)
{
    if (sim.HasProperty(type, ElemEnergy))
        sim.photonMap[y][x] = MapEntry(i, type);
    else if (!IsStickFigure(type))
        sim.particleMap[y][x] = MapEntry(i, type);
}

void ForgetFighter(Simulation& sim, int slot)
{
    sim.fighterStates[slot].present = 0;
    if (sim.fighterCount > 0)
        --sim.fighterCount;
}

// What a spark drawn or created at (x, y) does to the particle there; a spark is never a particle of its own.
int SparkOccupant(Simulation& sim, int index, int x, int y)
{
    const int entry = sim.particleMap[y][x];
    if (!entry)
        return -1;
    const int o = EntryIndex(entry);
    ParticleRecord& occupant = sim.particles[o];
    const int type = occupant.type;

    if (type == WIRE) {
        occupant.ctype = 1;
        return o;
    }
    if (index == BrushPlacement && (type == CRAY || sim.HasProperty(type, ElemTakesCtype))) {
        occupant.ctype = SPRK;
        return o;
    }
    if ((type != INST && !sim.HasProperty(type, ElemConductor)) || occupant.life != 0)
        return -1;
    if (type == INST && index == BrushPlacement) {
        sim.InstantConduct(x, y, SPRK, INST);
        return o;
    }
    occupant.type = SPRK;
    occupant.life = SparkLife;
    occupant.ctype = type;
    sim.particleMap[y][x] = (entry & ~MapTypeMask) | SPRK;
    if (occupant.temp < SparkWarmsBelow && !sim.legacyEnable && WarmedBySpark(type))
        occupant.temp += SparkWarmth;
    return o;
}

// An element drawn onto an occupied pixel may become what the occupant carries or detects.
void DetectOrCarry(Simulation& sim, ParticleRecord& occupant, int painted, int variant, bool carry)
{
    const int type = occupant.type;
    const bool lifeVariant = IsLifeVariant(painted, variant);
    if (carry) {
        occupant.ctype = painted;
        if (lifeVariant && type == CONV)
            occupant.ctype = CarriedLife(variant);
        else if (lifeVariant && type != STOR)
            occupant.tmp = variant;
        return;
    }
    if (type == DTEC || (type == PSTN && painted != FRME) || type == DRAY) {
        if (type == painted)
            return;
        occupant.ctype = painted;
        if (lifeVariant && type == DTEC)
            occupant.tmp = variant;
        else if (lifeVariant && type == DRAY)
            occupant.ctype = CarriedLife(variant);
    } else if (type == CRAY && type != painted) {
        occupant.ctype = lifeVariant ? CarriedLife(variant) : painted;
        occupant.temp = sim.elementTable[painted].Temperature;
    }
}

void ApplyBrushToOccupant(Simulation& sim, int x, int y, int painted, int variant)
{
    ParticleRecord& occupant = sim.particles[EntryIndex(sim.particleMap[y][x])];
    const int type = occupant.type;
    const bool carriable = !sim.HasProperty(painted, ElemNotCarried);
    bool carry = false;
    if (sim.HasProperty(type, ElemTakesCtype))
        carry = carriable;
    else if (type == STOR)
        carry = !sim.HasProperty(painted, ElemSolid) && carriable;
    else if (type == PCLN || type == PBCN)
        carry = painted != PSCN && painted != NSCN && carriable;
    DetectOrCarry(sim, occupant, painted, variant, carry);
}

// Whether a new particle may appear at a pixel when the caller asked for a check. Elements that make particles
// around them ask this of taken pixels all the time, so the move outcome is inlined here.
bool PixelAccepts(Simulation& sim, int x, int y, int type)
{
    if (IsStickFigure(type))
        return true;
    const int entry = sim.particleMap[y][x];
    if (!entry)
        return sim.wallMap[y / CELL][x / CELL] == WallId::Erase ||
               ParticleMotion::Outcome(sim, type, x, y, nullptr) != Simulation::MoveBlocked;
    const int occupant = sim.particles[EntryIndex(entry)].type;
    return occupant == SPAWN || occupant == SPAWN2 ||
           ParticleMotion::Outcome(sim, type, x, y, nullptr) == Simulation::MoveOver;
}

// Takes the old particle of slot i apart so that the slot can hold a new one. Its tally is left for the next
// running frame's recount. A spawn point keeps its index: the new particle stands where it stood, and a dead player
// still comes back there.
void DismantleForReuse(Simulation& sim, int i)
{
    ParticleRecord& old = sim.particles[i];
    const int px = PixelOf(old.x);
    const int py = PixelOf(old.y);
    if (InsideField(px, py)) {
        if (sim.particleMap[py][px] && EntryIndex(sim.particleMap[py][px]) == i)
            sim.particleMap[py][px] = 0;
        if (sim.photonMap[py][px] && EntryIndex(sim.photonMap[py][px]) == i)
            sim.photonMap[py][px] = 0;
    }
    switch (old.type) {
    case ETRD:
        if (old.life == 0)
            --sim.idleElectrodeCount;
        break;
    case STKM:
        sim.stickman1.present = 0;
        break;
    case STKM2:
        sim.stickman2.present = 0;
        break;
    case SOAP:
        Element_SOAP::Unlink(sim, i);
        break;
    case FIGH:
        if (IsFighterSlot(old.tmp))
            ForgetFighter(sim, old.tmp);
        break;
    default:
        break;
    }
}

// The slot the new particle goes into, or -1 when the pixel or the array refuses it. The pixel of a brush
// placement is known to be empty here.
int ClaimSlot(Simulation& sim, int index, int x, int y, int type)
{
    switch (index) {
    case NewWherePixelAllows:
        if (!PixelAccepts(sim, x, y, type))
            return -1;
        break;
    case BrushPlacement:
        if (sim.WallBlocks(x, y, type) || (sim.HasProperty(type, ElemEnergy) && sim.photonMap[y][x]))
            return -1;
        break;
    case NewUnchecked:
        break;
    default:
        // Only a live particle can be replaced: a free slot is on the free list and would be handed out twice.
        if (index < 0 || index >= MaxParticles || sim.particles[index].type == 0)
            return -1;
        DismantleForReuse(sim, index);
        return index;
    }
    const int slot = sim.freeListHead;
    if (slot < 0)
        return -1;
    sim.freeListHead = sim.particles[slot].life;
    return slot;
}

void InitialiseRecord(Simulation& sim, int i, int x, int y, int type)
{
    ParticleRecord& p = sim.particles[i];
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    p.type = type;
    p.vx = 0;
    p.vy = 0;
    p.life = 0;
    p.ctype = 0;
    p.temp = sim.elementTable[type].Temperature;
    p.flags = 0;
    p.tmp = 0;
    p.tmp2 = 0;
    p.dcolour = 0;
    p.pavg0 = 0;
    // Glass-like solids remember the pressure they were made at, to shatter when it changes.
    p.pavg1 = (type == GLAS || type == QRTZ || type == TUNG) ? sim.pressure[y / CELL][x / CELL] : 0.0f;
}

// A direction in degrees against the gravity at the pixel, with some spread, for a new lightning stroke.
int LightningDirection(Simulation& sim, int x, int y)
{
    float gx = sim.gravityX[y / CELL][x / CELL];
    float gy = sim.gravityY[y / CELL][x / CELL];
    const int mode = sim.EffectiveGravityMode();
    if (mode == GravityDown) {
        gy += 1;
    } else if (mode == GravityRadial && (x != SimWidth / 2 || y != SimHeight / 2)) {
        const float dx = static_cast<float>(x - SimWidth / 2);
        const float dy = static_cast<float>(y - SimHeight / 2);
        const float distance = std::sqrt(dx * dx + dy * dy);
        gx -= dx / distance;
        gy -= dy / distance;
    }
    if (gx * gx + gy * gy < 0.0016f) {
        const float angle = static_cast<float>(RandomBelow(6284) * 0.001);
        const float boost = 0.04f - std::sqrt(gx * gx + gy * gy);
        gx += boost * std::cos(angle);
        gy += boost * std::sin(angle);
    }
    const int degrees = SaturateToInt(std::atan2(-gy, gx) * 57.29577951308232);
    return (degrees + RandomBelow(40) + 340) % 360;
}

void SetVelocity(ParticleRecord& p, float angle, float speed)
{
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
}

// Particles that start moving: energy particles fly off at a random angle, mortar flies east. False when the
// element starts at rest.
bool Launch(Simulation& sim, ParticleRecord& p, int x, int y)
{
    switch (p.type) {
    case NEUT: {
        const float speed = (RandomBelow(128) + 128) * 0.007874016f;
        const float angle = RandomBelow(360) * 0.01745328f;
        p.life = RandomBelow(480) + 480;
        SetVelocity(p, angle, speed);
        return true;
    }
    case PHOT: {
        const float angle = RandomBelow(8) * 0.7854f;
        p.life = 680;
        p.ctype = 0x3FFFFFFF;
        SetVelocity(p, angle, 3);
        const int entry = sim.particleMap[y][x];
        if (entry && sim.particles[EntryIndex(entry)].type == FILT)
            p.ctype = Element_FILT::FilterWavelengths(sim.particles[EntryIndex(entry)], p.ctype);
        return true;
    }
    case ELEC: {
        const float angle = RandomBelow(360) * 0.01745328f;
        p.life = 680;
        SetVelocity(p, angle, 2);
        return true;
    }
    case PROT: {
        const float angle = RandomBelow(36) * 0.17453f;
        p.life = 680;
        SetVelocity(p, angle, 2);
        return true;
    }
    case GRVT: {
        const float angle = RandomBelow(360) * 0.01745328f;
        p.life = RandomBelow(200) + 250;
        SetVelocity(p, angle, 2);
        p.tmp = 7;
        return true;
    }
    case MORT:
        p.vx = 2;
        return true;
    default:
        return false;
    }
}

// Flames and fuels start with the time they burn. False for the others.
bool StartBurning(ParticleRecord& p)
{
    switch (p.type) {
    case FIRE:
        p.life = RandomBelow(50) + 120;
        return true;
    case LAVA:
        p.life = RandomBelow(120) + 240;
        return true;
    case PLSM:
    case HFLM:
        p.life = RandomBelow(150) + 50;
        return true;
    case COAL:
        p.life = 110;
        p.tmp = 50;
        return true;
    case FUSE:
        p.life = 50;
        p.tmp = 50;
        return true;
    case FSEP:
    case EMBR:
        p.life = 50;
        return true;
    case BCOL:
        p.life = 110;
        return true;
    case IGNT:
        p.life = 3;
        return true;
    default:
        return false;
    }
}

// Acids, timed machines and short-lived particles start with the life they count down. False for the others.
bool StartCountdown(ParticleRecord& p)
{
    switch (p.type) {
    case ACID:
    case CAUS:
        p.life = 75;
        return true;
    case DEUT:
    case PUMP:
    case GPMP:
        p.life = 10;
        return true;
    case WARP:
        p.life = RandomBelow(95) + 70;
        return true;
    case PIPE:
    case PPIP:
        p.life = 60;
        return true;
    case FRZW:
        p.life = 100;
        return true;
    case BRAY:
        p.life = 30;
        return true;
    case SING:
        p.life = RandomBelow(50) + 60;
        return true;
    case EXOT:
        p.life = 1000;
        p.tmp = 244;
        return true;
    default:
        return false;
    }
}

// Elements that take their start from the brush's variant or from the simulation: life rules, lightning, tesla
// coils and the tally of idle electrodes. False for the others.
bool StartFromContext(Simulation& sim, ParticleRecord& p, int x, int y, int variant)
{
    switch (p.type) {
    case ETRD:
        ++sim.idleElectrodeCount;
        return true;
    case LIFE:
        if (variant <= LifeTypeCount - 1) {
            p.ctype = variant;
            p.tmp = sim.lifeRules[variant + 1][LifeRuleColumns - 1] - 1;
        }
        return true;
    case LIGH:
        if (variant < 0) {
            p.life = 30;
            p.temp = 4500;
        } else {
            p.life = std::min(variant, 55);
            p.temp = p.life * 150.0f;
        }
        p.tmp = LightningDirection(sim, x, y);
        p.tmp2 = 4;
        return true;
    case TESC:
        p.tmp = std::min(variant, 300);
        return true;
    default:
        return false;
    }
}

// The remaining elements with a state of their own at the start.
void StartState(ParticleRecord& p)
{
    switch (p.type) {
    case ICEI:
        p.ctype = WATR;
        break;
    case BIZR:
    case BIZRG:
    case BIZRS:
        p.ctype = 0x47FFFF;
        break;
    case VINE:
        p.tmp = 1;
        break;
    case QRTZ:
    case PQRT:
        p.tmp2 = RandomBelow(11);
        break;
    case TRON: {
        const int hue = RandomInt();
        const int direction = RandomInt();
        p.tmp = (direction % 4) << 5 | (hue % 360) << 7 | 1;
        p.tmp2 = 4;
        p.life = 5;
        break;
    }
    case SOAP:
        p.tmp = -1;
        p.tmp2 = -1;
        break;
    case MERC:
        p.tmp = 10;
        break;
    case CLST:
        p.tmp = RandomBelow(7);
        break;
    case DTEC:
    case TSNS:
        p.tmp2 = 2;
        break;
    case VIRS:
    case VRSS:
    case VRSG:
        p.pavg1 = 250.0f;
        break;
    case CRMC:
        p.tmp2 = RandomBelow(5);
        break;
    default:
        break;
    }
}

// The values a new particle of an element starts with beyond the record's defaults. Each element belongs to one
// group, so each draws its random numbers in the order it always has.
void ApplyCreationValues(Simulation& sim, int i, int x, int y, int variant)
{
    ParticleRecord& p = sim.particles[i];
    if (Launch(sim, p, x, y) || StartBurning(p) || StartCountdown(p) || StartFromContext(sim, p, x, y, variant))
        return;
    StartState(p);
}

// A player figure: one at a time, with its spawn point made where it first appears.
bool CreatePlayer(Simulation& sim, int i, int x, int y, StickmanState& figure, int spawnType)
{
    ParticleRecord& p = sim.particles[i];
    if (figure.present) {
        p.type = 0;
        return false;
    }
    p.life = 100;
    Element_STKM::ResetLegs(sim, figure, i);
    figure.present = 1;
    figure.thrusters = 0;
    const int spawn = sim.PlaceParticle(NewUnchecked, x, y, spawnType, -1);
    if (spawn >= 0)
        figure.spawnIndex = spawn;
    return true;
}

// The first free fighter slot; a present fighter beyond the count ends the search.
int FreeFighterSlot(const Simulation& sim)
{
    for (int k = 0; k < Simulation::FighterSlots; ++k) {
        if (!sim.fighterStates[k].present)
            return k;
        if (k > sim.fighterCount)
            return -1;
    }
    return -1;
}

int CreateFighter(Simulation& sim, int i)
{
    ParticleRecord& p = sim.particles[i];
    const int k = FreeFighterSlot(sim);
    if (k < 0) {
        p.type = 0;
        return -1;
    }
    StickmanState& fighter = sim.fighterStates[k];
    p.tmp = k;
    p.life = 100;
    Element_STKM::ResetLegs(sim, fighter, i);
    fighter.present = 1;
    fighter.heldElement = DUST;
    fighter.thrusters = 0;
    ++sim.fighterCount;
    return i;
}

int ShadeChannel(const Simulation& sim, int channel)
{
    const int first = RandomBelow(40);
    const int second = RandomBelow(30);
    const int v = static_cast<int>(sim.powderShade * 1.3 - 35 + channel + first + second);
    return std::clamp(v, 0, 255);
}

// Pretty powder: each grain gets a slightly different shade of its colour, following the slow shade wave.
void ShadePowder(Simulation& sim, ParticleRecord& p)
{
    const int colour = sim.elementTable[p.type].Colour;
    const unsigned r = ShadeChannel(sim, (colour >> 16) & 0xFF);
    const unsigned g = ShadeChannel(sim, (colour >> 8) & 0xFF);
    const unsigned b = ShadeChannel(sim, colour & 0xFF);
    const unsigned alpha = RandomBelow(150);
    p.dcolour = alpha << 24 | r << 16 | g << 8 | b;
}

} // namespace

int Simulation::PlaceParticle(int index, int x, int y, int type, int variant)
{
    if (!InsideField(x, y))
        return -1;
    if (type == PuffOfAir) {
        PuffAir(*this, x, y);
        return -1;
    }
    if (type < 1 || type >= TableSize || !elementTable[type].Available)
        return -1;
    // Discovery counts the attempt, even when the pixel refuses it below.
    if (ElementDiscovery::Discovers(*this, type))
        NoteElementCreated(type);

    if (type == SPRK)
        return SparkOccupant(*this, index, x, y);
    if ((type == SPAWN || type == SPAWN2) && elementTally[type] != 0)
        return -1;
    if (index == BrushPlacement && particleMap[y][x]) {
        ApplyBrushToOccupant(*this, x, y, type, variant);
        return -1;
    }

    const int i = ClaimSlot(*this, index, x, y, type);
    if (i < 0)
        return -1;
    lastParticleIndex = std::max(lastParticleIndex, i);
    InitialiseRecord(*this, i, x, y, type);

    if (type == LIFE && variant < -1)
        variant = -1;
    if (type == FIGH)
        return CreateFighter(*this, i);
    if (type == STKM && !CreatePlayer(*this, i, x, y, stickman1, SPAWN))
        return -1;
    if (type == STKM2 && !CreatePlayer(*this, i, x, y, stickman2, SPAWN2))
        return -1;
    ApplyCreationValues(*this, i, x, y, variant);

    EnterInMap(*this, i, x, y, type);
    if (prettyPowder && HasProperty(type, ElemGranular))
        ShadePowder(*this, particles[i]);
    ++elementTally[type];
    return i;
}

namespace {

// A particle converted into a spawn point, a figure or an electrode joins the records that follow those.
void JoinElementRecords(Simulation& sim, int i, int type)
{
    switch (type) {
    case SPAWN:
        if (sim.stickman1.spawnIndex < 0)
            sim.stickman1.spawnIndex = i;
        break;
    case SPAWN2:
        if (sim.stickman2.spawnIndex < 0)
            sim.stickman2.spawnIndex = i;
        break;
    case STKM:
        Element_STKM::ResetLegs(sim, sim.stickman1, i);
        break;
    case STKM2:
        Element_STKM::ResetLegs(sim, sim.stickman2, i);
        break;
    case FIGH:
        if (IsFighterSlot(sim.particles[i].tmp))
            Element_STKM::ResetLegs(sim, sim.fighterStates[sim.particles[i].tmp], i);
        break;
    case ETRD:
        if (sim.particles[i].life == 0)
            ++sim.idleElectrodeCount;
        break;
    default:
        break;
    }
}

} // namespace

void Simulation::ConvertParticle(int i, int x, int y, int type)
{
    if (!InsideField(x, y) || type < 0 || type >= TableSize || i < 0 || i >= MaxParticles || !particles[i].type)
        return;
    if (type == NONE || !elementTable[type].Available) {
        RemoveParticle(i);
        return;
    }
    const bool onePerField = type == STKM || type == STKM2 || type == SPAWN || type == SPAWN2;
    if (onePerField &&
        (elementTally[type] != 0 || (type == STKM && stickman1.present) || (type == STKM2 && stickman2.present))) {
        RemoveParticle(i);
        return;
    }
    NoteElementCreated(type);

    ParticleRecord& p = particles[i];
    const int old = p.type;
    ReleaseBookkeeping(i, p.tmp);

    if (old >= 1 && old < TableSize && elementTally[old] > 0)
        --elementTally[old];
    ++elementTally[type];

    JoinElementRecords(*this, i, type);

    p.type = type;
    const int entry = MapEntry(i, type);
    if (HasProperty(type, ElemEnergy)) {
        photonMap[y][x] = entry;
        if (particleMap[y][x] && EntryIndex(particleMap[y][x]) == i)
            particleMap[y][x] = 0;
    } else {
        particleMap[y][x] = entry;
        if (photonMap[y][x] && EntryIndex(photonMap[y][x]) == i)
            photonMap[y][x] = 0;
    }
}

void Simulation::RemoveParticle(int i)
{
    if (i < 0 || i >= MaxParticles)
        return;
    ClearOwnEntry(*this, i);
    if (particles[i].type)
        ReleaseParticle(i);
}

void Simulation::ReleaseBookkeeping(int i, int fighterSlot)
{
    ParticleRecord& p = particles[i];
    switch (p.type) {
    case STKM:
        stickman1.present = 0;
        break;
    case STKM2:
        stickman2.present = 0;
        break;
    case SPAWN:
        if (stickman1.spawnIndex == i)
            stickman1.spawnIndex = -1;
        break;
    case SPAWN2:
        if (stickman2.spawnIndex == i)
            stickman2.spawnIndex = -1;
        break;
    case FIGH:
        if (IsFighterSlot(fighterSlot))
            ForgetFighter(*this, fighterSlot);
        break;
    case SOAP:
        Element_SOAP::Unlink(*this, i);
        break;
    case ETRD:
        if (p.life == 0)
            --idleElectrodeCount;
        break;
    default:
        break;
    }
}

void Simulation::ReleaseParticle(int i)
{
    // A free slot is already on the free list; pushing it again would hand it out twice.
    if (i < 0 || i >= MaxParticles || particles[i].type == 0)
        return;
    ParticleRecord& p = particles[i];
    const int t = p.type;
    if (t >= 1 && t < TableSize && elementTally[t] > 0)
        --elementTally[t];
    // A freed fighter's slot is the low byte of its tmp; the bits above may hold anything a save put there.
    ReleaseBookkeeping(i, p.tmp & 0xFF);
    p.type = 0;
    p.life = freeListHead;
    freeListHead = i;
}
