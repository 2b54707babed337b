// Which element may enter a pixel held by which: the move table, its special entries and the walls.
#include "particles/Movement.h"

namespace {

// Photons pass straight through these.
bool Transparent(int type)
{
    switch (type) {
    case ElementId::PHOT:
    case ElementId::GLAS:
    case ElementId::INVIS:
    case ElementId::FILT:
    case ElementId::PCLN:
    case ElementId::CLNE:
    case ElementId::PBCN:
    case ElementId::BCLN:
    case ElementId::DSTW:
    case ElementId::WATR:
    case ElementId::GLOW:
    case ElementId::SLTW:
    case ElementId::ISZS:
    case ElementId::ISOZ:
    case ElementId::PQRT:
    case ElementId::QRTZ:
    case ElementId::H2:
        return true;
    default:
        return false;
    }
}

// Protons and gravitons pass through everything but these.
bool StopsProtons(int type)
{
    switch (type) {
    case ElementId::INSL:
    case ElementId::DMND:
    case ElementId::PVOD:
    case ElementId::VOID:
    case ElementId::BVBR:
    case ElementId::VIBR:
    case ElementId::PRTO:
    case ElementId::PRTI:
        return true;
    default:
        return false;
    }
}

} // namespace

void Simulation::InitMoveRules()
{
    constexpr int Size = ElementId::TableSize;
    auto has = [this](int type, int property) { return (elementTable[type].Properties & property) != 0; };

    for (int occupant = 0; occupant < Size; occupant++)
        moveRules[0][occupant] = MoveBlocked;
    for (int mover = 1; mover < Size; mover++)
        for (int occupant = 0; occupant < Size; occupant++)
            moveRules[mover][occupant] = MoveSwap;
    for (int occupant = 1; occupant < Size; occupant++)
        moveRules[ElementId::PHOT][occupant] = MoveOver;

    // A mover swaps only with strictly lighter occupants; nothing displaces GEL.
    for (int mover = 1; mover < Size; mover++) {
        for (int occupant = 1; occupant < Size; occupant++) {
            unsigned char& rule = moveRules[mover][occupant];
            if (elementTable[mover].Weight <= elementTable[occupant].Weight || occupant == ElementId::GEL)
                rule = MoveBlocked;
            if (mover == ElementId::NEUT) {
                if (has(occupant, ElemNeutronPasses))
                    rule = MoveOver;
                if (has(occupant, ElemNeutronAbsorber))
                    rule = MoveSwap;
                if (has(occupant, ElemNeutronPenetrable))
                    rule = MoveSwap;
            }
            if (occupant == ElementId::NEUT && has(mover, ElemNeutronPenetrable))
                rule = MoveBlocked;
            if (has(mover, ElemEnergy) && has(occupant, ElemEnergy))
                rule = MoveOver;
        }
    }

    // Stick figures walk through liquids, gases and their own spawn points and portals; sparks never move.
    for (int occupant = 0; occupant < Size; occupant++) {
        const bool walkable = has(occupant, ElemLiquid) || has(occupant, ElemGas) || occupant == ElementId::NONE ||
                              occupant == ElementId::PRTO || occupant == ElementId::SPAWN2 ||
                              occupant == ElementId::SPAWN;
        const unsigned char rule = walkable ? MoveOver : MoveBlocked;
        moveRules[ElementId::STKM][occupant] = rule;
        moveRules[ElementId::STKM2][occupant] = rule;
        moveRules[ElementId::FIGH][occupant] = rule;
        moveRules[ElementId::SPRK][occupant] = MoveBlocked;
    }

    for (int mover = 1; mover < Size; mover++) {
        moveRules[mover][ElementId::BHOL] = MoveSwap;
        moveRules[mover][ElementId::NBHL] = MoveSwap;
        moveRules[mover][ElementId::STKM] = MoveBlocked;
        moveRules[mover][ElementId::STKM2] = MoveBlocked;
        moveRules[mover][ElementId::FIGH] = MoveBlocked;
        moveRules[mover][ElementId::CNCT] = MoveBlocked;
        moveRules[mover][ElementId::EMBR] = MoveBlocked;
        moveRules[mover][ElementId::INVIS] = MoveSpecial;
        moveRules[mover][ElementId::PVOD] = MoveSpecial;
        moveRules[mover][ElementId::VOID] = MoveSpecial;
        if (has(mover, ElemEnergy)) {
            moveRules[mover][ElementId::VIBR] = MoveSwap;
            moveRules[mover][ElementId::BVBR] = MoveSwap;
        }
    }
    for (int occupant = 1; occupant < Size; occupant++)
        moveRules[ElementId::EMBR][occupant] = MoveBlocked;

    for (int occupant = 0; occupant < Size; occupant++) {
        if (Transparent(occupant))
            moveRules[ElementId::PHOT][occupant] = MoveOver;
        if (!StopsProtons(occupant)) {
            moveRules[ElementId::PROT][occupant] = MoveOver;
            moveRules[ElementId::GRVT][occupant] = MoveOver;
        }
    }

    for (int occupant : {ElementId::DMND, ElementId::CLNE, ElementId::PCLN, ElementId::BCLN, ElementId::PBCN})
        moveRules[ElementId::DEST][occupant] = MoveBlocked;
    moveRules[ElementId::NEUT][ElementId::INVIS] = MoveOver;
    for (int occupant : {ElementId::LCRY, ElementId::EXOT, ElementId::GLOW})
        moveRules[ElementId::ELEC][occupant] = MoveOver;
    moveRules[ElementId::PHOT][ElementId::LCRY] = MoveSpecial;
    moveRules[ElementId::PHOT][ElementId::GPMP] = MoveSpecial;
    for (int occupant : {ElementId::BIZR, ElementId::BIZRG, ElementId::BIZRS}) {
        moveRules[ElementId::PHOT][occupant] = MoveOver;
        moveRules[ElementId::ELEC][occupant] = MoveOver;
    }
    moveRules[ElementId::BIZR][ElementId::FILT] = MoveOver;
    moveRules[ElementId::BIZRG][ElementId::FILT] = MoveOver;
    moveRules[ElementId::ANAR][ElementId::WHOL] = MoveSwap;
    moveRules[ElementId::ANAR][ElementId::NWHL] = MoveSwap;
    moveRules[ElementId::ELEC][ElementId::DEUT] = MoveSwap;
    moveRules[ElementId::THDR][ElementId::THDR] = MoveOver;
    moveRules[ElementId::EMBR][ElementId::EMBR] = MoveOver;
    moveRules[ElementId::TRON][ElementId::SWCH] = MoveSpecial;
}

int ParticleMotion::SpecialOutcome(Simulation& sim, int type, int x, int y, int entry)
{
    const ParticleRecord& occupant = sim.particles[EntryIndex(entry)];
    switch (EntryType(entry)) {
    case ElementId::LCRY:
        if (type == ElementId::PHOT)
            return occupant.life >= 6 ? Simulation::MoveOver : Simulation::MoveBlocked;
        break;
    case ElementId::GPMP:
        if (type == ElementId::PHOT)
            return occupant.life < 10 ? Simulation::MoveOver : Simulation::MoveBlocked;
        break;
    case ElementId::INVIS: {
        const float pressure = sim.PressureAt(x, y);
        return pressure > 4.0f || pressure < -4.0f ? Simulation::MoveOver : Simulation::MoveBlocked;
    }
    case ElementId::PVOD:
        if (occupant.life != 10)
            return Simulation::MoveBlocked;
        [[fallthrough]];
    case ElementId::VOID:
        if (occupant.ctype == 0)
            return Simulation::MoveSwap;
        // Bit 0 of tmp turns the filter round: everything but the chosen element is taken.
        return (type == occupant.ctype) != ((occupant.tmp & 1) != 0) ? Simulation::MoveSwap : Simulation::MoveBlocked;
    default:
        break;
    }
    return Simulation::MoveBlocked;
}

int Simulation::MoveOutcome(int type, int x, int y, unsigned* occupant)
{
    return ParticleMotion::Outcome(*this, type, x, y, occupant);
}

int Simulation::MoveOutcomeInBounds(int type, int x, int y, unsigned* occupant)
{
    if (!InsideField(x, y))
        return MoveBlocked;
    return ParticleMotion::Outcome(*this, type, x, y, occupant);
}

bool Simulation::WallBlocks(int x, int y, int type)
{
    return ParticleMotion::WallBlocks(*this, x, y, type);
}

int Simulation::TypeBetween(int i, int j, int type)
{
    const ParticleRecord& a = particles[i];
    const ParticleRecord& b = particles[j];
    long long x, y;
    if (type == ElementId::INSL) {
        x = (static_cast<long long>(PixelOf(a.x)) + PixelOf(b.x)) / 2;
        y = (static_cast<long long>(PixelOf(a.y)) + PixelOf(b.y)) / 2;
    } else {
        x = SaturateToInt((a.x + b.x + 1.0f) * 0.5);
        y = SaturateToInt((a.y + b.y + 1.0f) * 0.5);
    }
    // Outside the field there is nothing between them.
    if (x < 0 || x >= SimWidth || y < 0 || y >= SimHeight)
        return 0;
    const int entry = particleMap[y][x];
    if (entry == 0)
        return 0;
    const int found = particles[EntryIndex(entry)].type;
    if (type == ElementId::INSL)
        return found;
    return found == type ? type : 0;
}
