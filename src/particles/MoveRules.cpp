// Which element may enter a pixel held by which: the move table, its special entries and the walls.
#include "particles/Movement.h"

namespace {

// Photons pass straight through these.
bool Transparent(int type)
{
    // Only a listed type gets its photon rule replaced in ApplyPassThroughRules. INVIS thereby
    // loses its MoveSpecial for photons, so they cross it at any pressure.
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
    // Being listed does not itself block: the type just keeps the rule from the earlier stages.
    // VOID and PVOD stay MoveSpecial, and VIBR and BVBR stay MoveSwap for an energy mover.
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

namespace {

// Rows of the rule table are movers and columns are occupants; index 0 is the empty type on both
// sides.
constexpr int RuleTableSize = ElementId::TableSize;

// `property` is a mask: one shared bit is enough.
bool HasProperty(const Simulation& sim, int type, int property)
{
    return (sim.elementTable[type].Properties & property) != 0;
}

// Nothing moves as the empty type, everything else swaps, and photons pass over whatever they meet.
void FillDefaultRules(Simulation& sim)
{
    for (int occupant = 0; occupant < RuleTableSize; occupant++)
        sim.moveRules[0][occupant] = Simulation::MoveBlocked;
    // Column 0 is included, so entering an empty pixel starts out as a swap. The weight and
    // occupant stages begin at occupant 1 and leave that as it is.
    for (int mover = 1; mover < RuleTableSize; mover++)
        for (int occupant = 0; occupant < RuleTableSize; occupant++)
            sim.moveRules[mover][occupant] = Simulation::MoveSwap;
    // The weight stage rewrites this row: occupants at least as heavy as a photon become blocked,
    // and the later stages open chosen ones again.
    for (int occupant = 1; occupant < RuleTableSize; occupant++)
        sim.moveRules[ElementId::PHOT][occupant] = Simulation::MoveOver;
}

// A mover swaps only with strictly lighter occupants; nothing displaces GEL.
void ApplyWeightRules(Simulation& sim)
{
    for (int mover = 1; mover < RuleTableSize; mover++) {
        for (int occupant = 1; occupant < RuleTableSize; occupant++) {
            unsigned char& rule = sim.moveRules[mover][occupant];
            // Equal weights block both ways, so an element does not displace its own kind by this
            // test. With weights 40 and 30, the 40 swaps into the 30 and the 30 is refused by the
            // 40.
            if (sim.elementTable[mover].Weight <= sim.elementTable[occupant].Weight || occupant == ElementId::GEL)
                rule = Simulation::MoveBlocked;
            // For neutrons the properties overrule the weights, and the last match wins: an
            // occupant that both passes and absorbs them ends as MoveSwap.
            if (mover == ElementId::NEUT) {
                if (HasProperty(sim, occupant, ElemNeutronPasses))
                    rule = Simulation::MoveOver;
                if (HasProperty(sim, occupant, ElemNeutronAbsorber))
                    rule = Simulation::MoveSwap;
                if (HasProperty(sim, occupant, ElemNeutronPenetrable))
                    rule = Simulation::MoveSwap;
            }
            // The reverse of the penetrable case above: a neutron may swap into such an element,
            // but that element may not push into a neutron, however heavy it is.
            if (occupant == ElementId::NEUT && HasProperty(sim, mover, ElemNeutronPenetrable))
                rule = Simulation::MoveBlocked;
            // Tested last so that it beats weight and neutron rules alike: two energy particles
            // share a pixel, even two of the same element.
            if (HasProperty(sim, mover, ElemEnergy) && HasProperty(sim, occupant, ElemEnergy))
                rule = Simulation::MoveOver;
        }
    }
}

// Stick figures walk through liquids, gases and their own spawn points and portals; sparks never move.
void ApplyFigureAndSparkRules(Simulation& sim)
{
    for (int occupant = 0; occupant < RuleTableSize; occupant++) {
        const bool walkable = HasProperty(sim, occupant, ElemLiquid) || HasProperty(sim, occupant, ElemGas) ||
                              occupant == ElementId::NONE || occupant == ElementId::PRTO ||
                              occupant == ElementId::SPAWN2 || occupant == ElementId::SPAWN;
        // Walkable pixels, the empty one included, get MoveOver instead of the default swap.
        const unsigned char rule = walkable ? Simulation::MoveOver : Simulation::MoveBlocked;
        sim.moveRules[ElementId::STKM][occupant] = rule;
        sim.moveRules[ElementId::STKM2][occupant] = rule;
        sim.moveRules[ElementId::FIGH][occupant] = rule;
        sim.moveRules[ElementId::SPRK][occupant] = Simulation::MoveBlocked;
    }
}

// Occupants that treat every mover alike: the black holes take anything, figures, concrete and embers hold their
// place, and the voids and the invisible wall decide by their state.
void ApplyOccupantRules(Simulation& sim)
{
    // These columns are written for every mover, so they also replace what the figure and spark
    // stage put there: a stick figure meeting BHOL ends with MoveSwap.
    for (int mover = 1; mover < RuleTableSize; mover++) {
        sim.moveRules[mover][ElementId::BHOL] = Simulation::MoveSwap;
        sim.moveRules[mover][ElementId::NBHL] = Simulation::MoveSwap;
        sim.moveRules[mover][ElementId::STKM] = Simulation::MoveBlocked;
        sim.moveRules[mover][ElementId::STKM2] = Simulation::MoveBlocked;
        sim.moveRules[mover][ElementId::FIGH] = Simulation::MoveBlocked;
        sim.moveRules[mover][ElementId::CNCT] = Simulation::MoveBlocked;
        sim.moveRules[mover][ElementId::EMBR] = Simulation::MoveBlocked;
        // MoveSpecial is no final answer: SpecialOutcome settles it for each move from the
        // occupant's fields or the local pressure.
        sim.moveRules[mover][ElementId::INVIS] = Simulation::MoveSpecial;
        sim.moveRules[mover][ElementId::PVOD] = Simulation::MoveSpecial;
        sim.moveRules[mover][ElementId::VOID] = Simulation::MoveSpecial;
        if (HasProperty(sim, mover, ElemEnergy)) {
            sim.moveRules[mover][ElementId::VIBR] = Simulation::MoveSwap;
            sim.moveRules[mover][ElementId::BVBR] = Simulation::MoveSwap;
        }
    }
    // Must follow the loop above, whose columns it overrides: embers are blocked even by BHOL.
    // Column 0 is skipped, so they can still enter empty pixels.
    for (int occupant = 1; occupant < RuleTableSize; occupant++)
        sim.moveRules[ElementId::EMBR][occupant] = Simulation::MoveBlocked;
}

// Has to come after the occupant stage, because it reopens columns blocked there: protons and
// gravitons pass over stick figures, concrete and embers.
void ApplyPassThroughRules(Simulation& sim)
{
    for (int occupant = 0; occupant < RuleTableSize; occupant++) {
        if (Transparent(occupant))
            sim.moveRules[ElementId::PHOT][occupant] = Simulation::MoveOver;
        if (!StopsProtons(occupant)) {
            sim.moveRules[ElementId::PROT][occupant] = Simulation::MoveOver;
            sim.moveRules[ElementId::GRVT][occupant] = Simulation::MoveOver;
        }
    }
}

// Single pairs that the broader stages get wrong for their elements; no later stage touches them.
void ApplyPairRules(Simulation& sim)
{
    auto& rules = sim.moveRules;
    for (int occupant : {ElementId::DMND, ElementId::CLNE, ElementId::PCLN, ElementId::BCLN, ElementId::PBCN})
        rules[ElementId::DEST][occupant] = Simulation::MoveBlocked;
    // Without this entry a neutron would be put to the pressure test that INVIS applies to other
    // movers.
    rules[ElementId::NEUT][ElementId::INVIS] = Simulation::MoveOver;
    for (int occupant : {ElementId::LCRY, ElementId::EXOT, ElementId::GLOW})
        rules[ElementId::ELEC][occupant] = Simulation::MoveOver;
    // Sends photons to the tests of the occupant's life in SpecialOutcome.
    rules[ElementId::PHOT][ElementId::LCRY] = Simulation::MoveSpecial;
    rules[ElementId::PHOT][ElementId::GPMP] = Simulation::MoveSpecial;
    for (int occupant : {ElementId::BIZR, ElementId::BIZRG, ElementId::BIZRS}) {
        rules[ElementId::PHOT][occupant] = Simulation::MoveOver;
        rules[ElementId::ELEC][occupant] = Simulation::MoveOver;
    }
    rules[ElementId::BIZR][ElementId::FILT] = Simulation::MoveOver;
    rules[ElementId::BIZRG][ElementId::FILT] = Simulation::MoveOver;
    rules[ElementId::ANAR][ElementId::WHOL] = Simulation::MoveSwap;
    rules[ElementId::ANAR][ElementId::NWHL] = Simulation::MoveSwap;
    rules[ElementId::ELEC][ElementId::DEUT] = Simulation::MoveSwap;
    // An element never outweighs itself, so without this entry THDR would be blocked by THDR.
    rules[ElementId::THDR][ElementId::THDR] = Simulation::MoveOver;
    rules[ElementId::EMBR][ElementId::EMBR] = Simulation::MoveOver;
    rules[ElementId::TRON][ElementId::SWCH] = Simulation::MoveSpecial;
}

} // namespace

// Each stage overrides what the ones before it set, so their order is part of the table.
void Simulation::InitMoveRules()
{
    // For example, NEUT into INVIS starts as MoveSwap, goes through the weight test, becomes
    // MoveSpecial in the occupant stage and ends as MoveOver in the pair stage.
    FillDefaultRules(*this);
    ApplyWeightRules(*this);
    ApplyFigureAndSparkRules(*this);
    ApplyOccupantRules(*this);
    ApplyPassThroughRules(*this);
    ApplyPairRules(*this);
}

// Resolves a MoveSpecial entry to over, swap or blocked, never to MoveSpecial again. `entry` must
// be that of the occupant, whose record is read at once. TracePathInline ends a path where a
// special entry comes out as a swap, so a fast particle does not skip past a void that takes it.
int ParticleMotion::SpecialOutcome(Simulation& sim, int type, int x, int y, int entry)
{
    const ParticleRecord& occupant = sim.particles[EntryIndex(entry)];
    switch (EntryType(entry)) {
    case ElementId::LCRY:
        // A life of 6 lets the photon through, 5 stops it.
        if (type == ElementId::PHOT)
            return occupant.life >= 6 ? Simulation::MoveOver : Simulation::MoveBlocked;
        break;
    case ElementId::GPMP:
        // The opposite sense to LCRY: 9 lets the photon through, 10 stops it.
        if (type == ElementId::PHOT)
            return occupant.life < 10 ? Simulation::MoveOver : Simulation::MoveBlocked;
        break;
    case ElementId::INVIS: {
        const float pressure = sim.PressureAt(x, y);
        // Both bounds are strict: a pressure of exactly 4 or -4 still blocks.
        return pressure > 4.0f || pressure < -4.0f ? Simulation::MoveOver : Simulation::MoveBlocked;
    }
    case ElementId::PVOD:
        // Only a life of exactly 10 makes PVOD act; it then follows the same filter as VOID.
        if (occupant.life != 10)
            return Simulation::MoveBlocked;
        [[fallthrough]];
    case ElementId::VOID:
        // With no element chosen everything is taken, and tmp is not consulted.
        if (occupant.ctype == 0)
            return Simulation::MoveSwap;
        // Bit 0 of tmp turns the filter round: everything but the chosen element is taken.
        return (type == occupant.ctype) != ((occupant.tmp & 1) != 0) ? Simulation::MoveSwap : Simulation::MoveBlocked;
    default:
        break;
    }
    // Also reached when something other than a photon meets LCRY or GPMP.
    return Simulation::MoveBlocked;
}

int Simulation::MoveOutcome(int type, int x, int y, unsigned* occupant)
{
    return ParticleMotion::Outcome(*this, type, x, y, occupant);
}

// For callers whose pixel may lie outside the field. In that case `occupant` is not written, so
// the caller's variable keeps its old value.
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

// Looks at the pixel midway between two particles. Asked for INSL, it returns whatever type it
// finds there; asked for another type, it returns that type or 0.
int Simulation::TypeBetween(int i, int j, int type)
{
    const ParticleRecord& a = particles[i];
    const ParticleRecord& b = particles[j];
    long long x, y;
    if (type == ElementId::INSL) {
        // Insulated conductors ask this for every neighbour they scan, so the pixels are rounded the quick way.
        x = (static_cast<long long>(ParticleMotion::FastPixelOf(a.x)) + ParticleMotion::FastPixelOf(b.x)) / 2;
        // One operand is widened before the addition, so the sum of two large pixels cannot
        // overflow an int.
        y = (static_cast<long long>(ParticleMotion::FastPixelOf(a.y)) + ParticleMotion::FastPixelOf(b.y)) / 2;
    } else {
        // The mean plus one half. Positions 10 and 13 give 12 here, while the quick way gives 23 /
        // 2 = 11.
        x = SaturateToInt((a.x + b.x + 1.0f) * 0.5);
        y = SaturateToInt((a.y + b.y + 1.0f) * 0.5);
    }
    // Outside the field there is nothing between them.
    if (x < 0 || x >= SimWidth || y < 0 || y >= SimHeight)
        return 0;
    // Only the particle map is searched, so energy particles, which are entered in the photon map,
    // do not count as lying between.
    const int entry = particleMap[y][x];
    if (entry == 0)
        return 0;
    const int found = particles[EntryIndex(entry)].type;
    if (type == ElementId::INSL)
        return found;
    return found == type ? type : 0;
}
