// Moving content between a live simulation and a save: whole-field and area exports, loading and pasting.
#include "elements/ElementIds.h"
#include "elements/special/Element_STKM.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

using namespace ElementId;

namespace {

// Bits of a soap particle's ctype that say its tmp (forward) or tmp2 (backward) names a partner slot.
constexpr int SoapForwardLink = 0x2;
constexpr int SoapBackwardLink = 0x4;

// Elements whose ctype holds an element id, which a palette may renumber.
bool CarriesElementInCtype(int type)
{
    switch (type) {
    case LAVA:
    case CLNE:
    case SPRK:
    case STKM:
    case PCLN:
    case STOR:
    case CONV:
    case BCLN:
    case STKM2:
    case PBCN:
    case FIGH:
    case DTEC:
    case CRAY:
    case PSTN:
    case DRAY:
        return true;
    default:
        return false;
    }
}

bool Finite(float v)
{
    return std::isfinite(v);
}

// A soap link's partner, renumbered from one slot numbering to another; the link goes when its partner did not come
// along.
void RenumberLink(ParticleRecord& p, int bit, int& partner, const std::vector<int>& newSlot)
{
    if (!(p.ctype & bit))
        return;
    if (partner >= 0 && partner < static_cast<int>(newSlot.size()) && newSlot[partner] >= 0)
        partner = newSlot[partner];
    else
        p.ctype &= ~bit;
}

void RenumberSoapLinks(ParticleRecord& p, const std::vector<int>& newSlot)
{
    RenumberLink(p, SoapForwardLink, p.tmp, newSlot);
    RenumberLink(p, SoapBackwardLink, p.tmp2, newSlot);
}

// The palette maps ids beyond this build's own to the element of this simulation that bears the same identifier.
std::array<int, TableSize> TranslationTable(const Simulation& sim, const GameSave& save)
{
    std::array<int, TableSize> table;
    for (int id = 0; id < TableSize; ++id)
        table[id] = id;
    for (const auto& [identifier, id] : save.palette) {
        if (id < sim.definedElementCount || id >= TableSize)
            continue;
        int match = 0;
        for (int candidate = 0; candidate < TableSize; ++candidate) {
            const Element& element = sim.elementTable[candidate];
            if (element.Available && element.UniqueName && identifier == element.UniqueName)
                match = candidate;
        }
        table[id] = match;
    }
    return table;
}

// The exported rectangle, ordered and clamped to the field, and the whole cells that hold it.
struct ExportFrame
{
    int x1, y1, x2, y2;
    int cellX, cellY, cellWidth, cellHeight;
    // The field point that becomes the save's origin: the corner of the first cell.
    int originX, originY;
};

ExportFrame ExportFrameOf(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Beyond the field there are no cells to copy.
    x1 = std::clamp(x1, 0, SimWidth - 1);
    x2 = std::clamp(x2, 0, SimWidth - 1);
    y1 = std::clamp(y1, 0, SimHeight - 1);
    y2 = std::clamp(y2, 0, SimHeight - 1);

    ExportFrame frame{x1, y1, x2, y2, x1 / CELL, y1 / CELL, 0, 0, 0, 0};
    frame.cellWidth = (x2 + CELL) / CELL - frame.cellX;
    frame.cellHeight = (y2 + CELL) / CELL - frame.cellY;
    frame.originX = frame.cellX * CELL;
    frame.originY = frame.cellY * CELL;
    return frame;
}

// The first 16 signs of the simulation that have text and lie in the rectangle, shifted into the save.
void ExportSigns(const Simulation& sim, GameSave& save, const ExportFrame& frame)
{
    const size_t considered = std::min<size_t>(sim.signs.size(), SignRecord::MaxSigns);
    for (size_t k = 0; k < considered && save.signs.size() < SignRecord::MaxSigns; ++k) {
        const SignRecord& sign = sim.signs[k];
        if (sign.text.empty() || sign.x < frame.x1 || sign.x > frame.x2 || sign.y < frame.y1 || sign.y > frame.y2)
            continue;
        SignRecord copy = sign;
        copy.x -= frame.originX;
        copy.y -= frame.originY;
        save.signs.push_back(copy);
    }
}

// Copies the available particles inside the frame in index order, counting each element's copies, and renumbers
// the soap links among the copies.
void ExportParticles(const Simulation& sim, GameSave& save, const ExportFrame& frame, int (&exported)[TableSize])
{
    std::vector<int> savedAs(MaxParticles, -1);
    for (int i = 0; i < MaxParticles; ++i) {
        const ParticleRecord& p = sim.particles[i];
        if (p.type < 1 || p.type >= TableSize || !Finite(p.x) || !Finite(p.y))
            continue;
        const int px = PixelOf(p.x);
        const int py = PixelOf(p.y);
        if (px < frame.x1 || px > frame.x2 || py < frame.y1 || py > frame.y2 || !sim.elementTable[p.type].Available)
            continue;
        ParticleRecord& copy = save.particles[save.particleCount];
        copy = p;
        copy.x -= frame.originX;
        copy.y -= frame.originY;
        savedAs[i] = save.particleCount++;
        ++exported[p.type];
    }
    for (int k = 0; k < save.particleCount; ++k) {
        if (save.particles[k].type == SOAP)
            RenumberSoapLinks(save.particles[k], savedAs);
    }
}

// The palette names the exported elements whose ids lie past the registered ones.
void ExportPalette(const Simulation& sim, GameSave& save, const int (&exported)[TableSize])
{
    for (int id = sim.definedElementCount; id < TableSize; ++id) {
        if (sim.elementTable[id].Available && exported[id])
            save.palette.emplace_back(sim.elementTable[id].UniqueName, id);
    }
}

void ExportWalls(const Simulation& sim, GameSave& save, const ExportFrame& frame)
{
    for (int i = 0; i < frame.cellWidth; ++i) {
        for (int j = 0; j < frame.cellHeight; ++j) {
            const int wall = sim.wallMap[frame.cellY + j][frame.cellX + i];
            if (!wall)
                continue;
            save.wallMap[j][i] = static_cast<unsigned char>(wall);
            save.fanVelocityX[j][i] = sim.fanVelocityX[frame.cellY + j][frame.cellX + i];
            save.fanVelocityY[j][i] = sim.fanVelocityY[frame.cellY + j][frame.cellX + i];
        }
    }
}

// Where a save particle lands: the occupant it overwrites, else a slot off the free list; -1 when the array is full.
int SlotForImport(Simulation& sim, int px, int py)
{
    for (int* entry : {&sim.particleMap[py][px], &sim.photonMap[py][px]}) {
        if (!*entry)
            continue;
        const int occupant = EntryIndex(*entry);
        // Later save particles on this pixel take new slots.
        *entry = 0;
        // An entry left behind by a freed slot names nothing to overwrite.
        if (occupant < 0 || occupant >= MaxParticles || sim.particles[occupant].type == 0)
            continue;
        const int old = sim.particles[occupant].type;
        if (old >= 1 && old < TableSize && sim.elementTally[old] > 0)
            --sim.elementTally[old];
        sim.ReleaseBookkeeping(occupant, sim.particles[occupant].tmp);
        return occupant;
    }
    const int head = sim.freeListHead;
    if (head < 0 || head >= MaxParticles || sim.particles[head].type != 0)
        return -1;
    sim.freeListHead = sim.particles[head].life;
    sim.lastParticleIndex = std::max(sim.lastParticleIndex, head);
    return head;
}

// A figure, spawn point or fighter arriving with a pasted particle takes its place in the simulation's records.
void AdoptFigure(Simulation& sim, int slot)
{
    ParticleRecord& p = sim.particles[slot];
    switch (p.type) {
    case STKM:
    case STKM2: {
        StickmanState& figure = p.type == STKM ? sim.stickman1 : sim.stickman2;
        Element_STKM::ResetLegs(sim, figure, slot);
        figure.present = 1;
        figure.heldElement = DUST;
        figure.thrusters = 0;
        break;
    }
    case SPAWN:
        sim.stickman1.spawnIndex = slot;
        break;
    case SPAWN2:
        sim.stickman2.spawnIndex = slot;
        break;
    case FIGH: {
        StickmanState* fighter = std::find_if(std::begin(sim.fighterStates), std::end(sim.fighterStates),
                                              [](const StickmanState& state) { return !state.present; });
        // With every fighter slot taken the particle stays, but owns none.
        if (fighter == std::end(sim.fighterStates)) {
            p.tmp = -1;
            break;
        }
        ++sim.fighterCount;
        p.tmp = static_cast<int>(fighter - sim.fighterStates);
        Element_STKM::ResetLegs(sim, *fighter, slot);
        fighter->present = 1;
        fighter->heldElement = DUST;
        break;
    }
    default:
        break;
    }
}

// The particles of the save, moved by the offset; gives the simulation slot of each save slot (-1 when left out).
std::vector<int> ImportParticles(Simulation& sim, const GameSave& save, const std::array<int, TableSize>& translate,
                                 long long offsetX, long long offsetY)
{
    const int count = std::clamp(save.particleCount, 0, MaxParticles);
    std::vector<int> importedAs(count, -1);
    for (int k = 0; k < count; ++k) {
        const ParticleRecord& record = save.particles[k];
        // An empty record would only erase what lies under it.
        if (record.type < 1 || record.type >= TableSize)
            continue;
        const int type = translate[record.type];
        if ((type == STKM && sim.stickman1.present) || (type == STKM2 && sim.stickman2.present) ||
            (type == SPAWN && sim.elementTally[SPAWN]) || (type == SPAWN2 && sim.elementTally[SPAWN2]) ||
            !sim.elementTable[type].Available)
            continue;

        int ctype = record.ctype;
        if (CarriesElementInCtype(type) && ctype >= 1 && ctype <= 255)
            ctype = translate[ctype];
        int tmp = record.tmp;
        if (type == PIPE || type == PPIP)
            tmp = (tmp & ~0xFF) | translate[tmp & 0xFF];

        const float x = record.x + static_cast<float>(offsetX);
        const float y = record.y + static_cast<float>(offsetY);
        if (!Finite(x) || !Finite(y))
            continue;
        const int px = PixelOf(x);
        const int py = PixelOf(y);
        if (!InsideField(px, py))
            continue;

        const int slot = SlotForImport(sim, px, py);
        if (slot < 0)
            break;
        ParticleRecord& p = sim.particles[slot];
        p = record;
        p.type = type;
        p.ctype = ctype;
        p.x = x;
        p.y = y;
        p.tmp = tmp;
        // Links still name save slots; they are renumbered once every partner has its slot.
        if (type == SOAP)
            p.ctype &= ~(SoapForwardLink | SoapBackwardLink);
        importedAs[k] = slot;
        ++sim.elementTally[type];
        AdoptFigure(sim, slot);
    }
    return importedAs;
}

void RelinkSoap(Simulation& sim, const GameSave& save, const std::vector<int>& importedAs)
{
    for (size_t k = 0; k < importedAs.size(); ++k) {
        if (importedAs[k] < 0 || sim.particles[importedAs[k]].type != SOAP)
            continue;
        ParticleRecord& p = sim.particles[importedAs[k]];
        const ParticleRecord& record = save.particles[k];
        p.ctype |= record.ctype & (SoapForwardLink | SoapBackwardLink);
        p.tmp = record.tmp;
        p.tmp2 = record.tmp2;
        RenumberSoapLinks(p, importedAs);
    }
}

int SaturatingSum(int a, long long b)
{
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

void ImportSigns(Simulation& sim, const GameSave& save, long long offsetX, long long offsetY)
{
    for (const SignRecord& sign : save.signs) {
        if (sim.signs.size() >= SignRecord::MaxSigns)
            break;
        if (sign.text.empty())
            continue;
        SignRecord moved = sign;
        moved.x = SaturatingSum(sign.x, offsetX);
        moved.y = SaturatingSum(sign.y, offsetY);
        sim.signs.push_back(moved);
    }
}

// The save's walls overwrite the cells they land on; its empty cells leave the walls under them.
void ImportWalls(Simulation& sim, const GameSave& save, long long cellX, long long cellY)
{
    for (unsigned i = 0; i < save.cellWidth; ++i) {
        for (unsigned j = 0; j < save.cellHeight; ++j) {
            const int wall = save.wallMap[j][i];
            const long long column = cellX + i;
            const long long row = cellY + j;
            if (!wall || column < 0 || column >= CellColumns || row < 0 || row >= CellRows)
                continue;
            sim.wallMap[row][column] = static_cast<unsigned char>(wall);
            sim.fanVelocityX[row][column] = save.fanVelocityX[j][i];
            sim.fanVelocityY[row][column] = save.fanVelocityY[j][i];
        }
    }
}

int Import(Simulation& sim, GameSave* save, long long offsetX, long long offsetY)
{
    if (!save)
        return 1;
    save->Unpack();

    const std::array<int, TableSize> translate = TranslationTable(sim, *save);
    const std::vector<int> importedAs = ImportParticles(sim, *save, translate, offsetX, offsetY);
    RelinkSoap(sim, *save, importedAs);

    sim.pipePulsePending = true;
    // The next map rebuild scans every slot and rebuilds the free list and the maps.
    sim.lastParticleIndex = MaxParticles - 1;
    sim.stackCheckRequested = true;

    ImportSigns(sim, *save, offsetX, offsetY);
    ImportWalls(sim, *save, offsetX / CELL, offsetY / CELL);
    sim.gravityMaskStale = true;
    return 0;
}

} // namespace

std::unique_ptr<GameSave> Simulation::ExportSave()
{
    return ExportArea(0, 0, SimWidth - 1, SimHeight - 1);
}

std::unique_ptr<GameSave> Simulation::ExportArea(int x1, int y1, int x2, int y2)
{
    const ExportFrame frame = ExportFrameOf(x1, y1, x2, y2);
    auto save = std::make_unique<GameSave>(frame.cellWidth, frame.cellHeight);
    int exported[TableSize] = {};
    ExportParticles(*this, *save, frame, exported);
    if (save->particleCount > 0)
        ExportPalette(*this, *save, exported);
    ExportSigns(*this, *save, frame);
    ExportWalls(*this, *save, frame);
    return save;
}

int Simulation::ImportSave(GameSave* save)
{
    return Import(*this, save, 0, 0);
}

int Simulation::ImportSaveAt(int x, int y, GameSave* save)
{
    // The cell nearest to (x, y); a far-off paste simply lands nowhere.
    return Import(*this, save, CELL * ((static_cast<long long>(x) + 2) / CELL),
                  CELL * ((static_cast<long long>(y) + 2) / CELL));
}
