/*
 * Checks how a GameSave is cut out of a Simulation by ExportSave and ExportArea and put back by
 * ImportSave and ImportSaveAt. Stamps are filled by hand or exported from a source Scene, pasted
 * into another Scene, and compared by element, slot, wall, sign and bookkeeping field. An import
 * writes the particle array but leaves the position maps as they were, so tests call Rebuild
 * before they look up a pasted pixel or a stack, while Particles and SlotsOf read the array and
 * need no rebuild. The round trips at the end send whole scenes out and back, some of them through
 * the encoded bytes.
 */
#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "saves/GameSave.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace ElementId;

namespace {

// Coordinates are pixels from the stamp's top left corner, not from the field's. The type is
// stored unchecked, which lets a test add ids such as 200 that no element bears.
int Add(GameSave& save, int type, float x, float y)
{
    // Assigning a fresh record first resets the fields that are not set below, so nothing from an
    // earlier use of the slot stays behind.
    ParticleRecord& p = save.particles[save.particleCount] = ParticleRecord{};
    p.type = type;
    p.x = x;
    p.y = y;
    p.temp = 300;
    // The count goes up after its old value is taken, so the caller gets the index of the record
    // just written.
    return save.particleCount++;
}

// The maps as the next frame sees them: imports leave them to the rebuild.
void Rebuild(Scene& scene)
{
    scene.sim.RebuildMaps(false);
}

int Particles(const Simulation& sim)
{
    int count = 0;
    for (const ParticleRecord& p : sim.particles)
        count += p.type != 0;
    return count;
}

// The slots of the simulation that hold the element.
std::vector<int> SlotsOf(const Simulation& sim, int type)
{
    // Filled in ascending order, so the first entry is the lowest slot.
    std::vector<int> slots;
    for (int i = 0; i < MaxParticles; ++i)
        if (sim.particles[i].type == type)
            slots.push_back(i);
    return slots;
}

// These eight settings are set on the save itself in the round trip, not on the simulation.
// Carrying them over lets two encoded saves be compared byte for byte.
void CopySettings(const GameSave& from, GameSave& to)
{
    to.waterEEnabled = from.waterEEnabled;
    to.legacyEnable = from.legacyEnable;
    to.gravityEnable = from.gravityEnable;
    to.aheat_enable = from.aheat_enable;
    to.paused = from.paused;
    to.gravityMode = from.gravityMode;
    to.airMode = from.airMode;
    to.edgeMode = from.edgeMode;
}

} // namespace

// Size and walls go by whole cells, particles and signs by the exact rectangle. With cells of 4
// pixels, 5 to 10 touches cells 1 and 2, so the save is 2 cells wide and starts at pixel 4. The
// dust at 4 and at 11 lies in those cells but outside 5 to 10, and stays behind.
TEST(SaveExport, AnAreaCoversEveryCellItTouches)
{
    Scene scene;
    scene.Place(DUST, 5, 5);
    scene.Place(DUST, 4, 4);
    scene.Place(DUST, 11, 11);
    scene.sim.wallMap[1][1] = WallId::Wall;
    scene.sim.wallMap[3][3] = WallId::Wall;
    scene.sim.signs.push_back(SignRecord("in", 6, 10, SignRecord::Left));
    scene.sim.signs.push_back(SignRecord("out", 11, 6, SignRecord::Left));

    // The corners come in reverse order on purpose: the export has to sort them itself.
    const std::unique_ptr<GameSave> save = scene.sim.ExportArea(10, 10, 5, 5);
    EXPECT_EQ(save->cellWidth, 2u);
    EXPECT_EQ(save->cellHeight, 2u);
    ASSERT_EQ(save->particleCount, 1);
    // Positions count from the corner of the first cell, not from the corner asked for: 5 - 4 = 1.
    EXPECT_EQ(save->particles[0].x, 1.0f);
    EXPECT_EQ(save->particles[0].y, 1.0f);
    EXPECT_EQ(save->wallMap[0][0], WallId::Wall);
    // This is cell 2, 2 of the field, which is empty. The wall at 3, 3 begins at pixel 12, beyond
    // the area.
    EXPECT_EQ(save->wallMap[1][1], 0);
    ASSERT_EQ(save->signs.size(), 1u);
    // The sign moves by the same origin as the particles: 6 - 4 = 2 across and 10 - 4 = 6 down.
    EXPECT_EQ(save->signs[0].x, 2);
    EXPECT_EQ(save->signs[0].y, 6);
    EXPECT_TRUE(save->palette.empty());
}

TEST(SaveExport, LeavesOutParticlesWithoutAPlaceInTheSave)
{
    Scene scene;
    const int kept = scene.Place(DUST, 20, 20);
    const int lost[] = {scene.Place(DUST, 21, 20), scene.Place(DUST, 22, 20), scene.Place(DUST, 23, 20),
                        scene.Place(DUST, 24, 20), scene.Place(DUST, 25, 20)};
    // Each of the five breaks one condition. NaN is the subtle one: it compares false with
    // everything, so a check that only asks for "below 0 or past the edge" would let it through.
    scene.Particle(lost[0]).x = NAN;
    scene.Particle(lost[1]).y = INFINITY;
    scene.Particle(lost[2]).x = 700;
    scene.Particle(lost[3]).type = 300;
    scene.Particle(lost[4]).type = 200; // no element has that id

    const std::unique_ptr<GameSave> save = scene.sim.ExportSave();
    ASSERT_EQ(save->particleCount, 1);
    EXPECT_EQ(save->particles[0].x, scene.Particle(kept).x);
    EXPECT_EQ(save->cellWidth, static_cast<unsigned>(CellColumns));
    EXPECT_EQ(save->cellHeight, static_cast<unsigned>(CellRows));
}

// The limit of sixteen applies to the list before unfit signs are dropped. Of s0 to s15, number 3
// has no text and number 5 lies at x 612, just past the right edge, which leaves 14. The signs s16
// to s19 do not move up into the gaps.
TEST(SaveExport, CarriesAtMostTheFirstSixteenSignsThatQualify)
{
    Scene scene;
    for (int k = 0; k < 20; ++k)
        scene.sim.signs.push_back(SignRecord(k == 3 ? "" : "s" + std::to_string(k), k == 5 ? 612 : 10 * k, 7, 0));
    const std::unique_ptr<GameSave> save = scene.sim.ExportSave();
    ASSERT_EQ(save->signs.size(), 14u);
    EXPECT_EQ(save->signs.back().text, "s15");
}

// Adding 2 and dividing by 4 in whole numbers gives the cell in each case: 6 becomes 8 / 4 = 2, so
// pixel 8, while 5 becomes 7 / 4 = 1, so pixel 4. A start of -3 gives -1 / 4 = 0, so the stamp
// stays at the left edge instead of moving a cell out of the field.
TEST(SaveImport, PastesOntoTheNearestCell)
{
    const struct
    {
        int x, y;
        int originX, originY;
    } cases[] = {{6, 6, 8, 8}, {5, 5, 4, 4}, {0, 0, 0, 0}, {1, 2, 0, 4}, {-3, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        GameSave stamp(1, 1);
        Add(stamp, DUST, 0, 0);
        stamp.wallMap[0][0] = WallId::Wall;
        Scene scene;
        EXPECT_EQ(scene.sim.ImportSaveAt(c.x, c.y, &stamp), 0);
        Rebuild(scene);
        EXPECT_EQ(scene.TypeAt(c.originX, c.originY), DUST);
        EXPECT_EQ(scene.sim.wallMap[c.originY / CELL][c.originX / CELL], WallId::Wall);
    }
}

// The result 1 tells a refused null apart from the 0 of a completed import, and no work is
// requested from the next frame.
TEST(SaveImport, NullSaveDoesNothing)
{
    Scene scene;
    EXPECT_EQ(scene.sim.ImportSave(nullptr), 1);
    EXPECT_EQ(scene.sim.ImportSaveAt(10, 10, nullptr), 1);
    EXPECT_FALSE(scene.sim.stackCheckRequested);
    EXPECT_EQ(scene.sim.lastParticleIndex, 0);
}

// The stamp is 8 pixels wide and high, and only its first cell fits into the bottom right corner.
// The stone at 7, 7 would land 3 pixels past the last cell's end, so it is dropped rather than
// moved inside.
TEST(SaveImport, LeavesOutWhatFallsOutsideTheField)
{
    GameSave stamp(2, 2);
    Add(stamp, DUST, 0, 0);
    Add(stamp, STNE, 7, 7);
    stamp.wallMap[0][0] = WallId::Wall;
    stamp.wallMap[1][1] = WallId::Wall;
    stamp.signs.push_back(SignRecord("here", 1, 1, 0));
    // This position does fall inside the field, so it is the empty text that keeps the sign out.
    stamp.signs.push_back(SignRecord("", 2, 2, 0));

    Scene scene;
    scene.sim.ImportSaveAt(SimWidth - 4, SimHeight - 4, &stamp);
    Rebuild(scene);
    EXPECT_EQ(scene.TypeAt(SimWidth - 4, SimHeight - 4), DUST);
    EXPECT_EQ(scene.Count(STNE), 0);
    EXPECT_EQ(scene.sim.wallMap[CellRows - 1][CellColumns - 1], WallId::Wall);
    ASSERT_EQ(scene.sim.signs.size(), 1u);
    EXPECT_EQ(scene.sim.signs[0].x, SimWidth - 3);
    // What an import leaves for the next frame.
    EXPECT_TRUE(scene.sim.pipePulsePending);
    EXPECT_TRUE(scene.sim.stackCheckRequested);
    EXPECT_TRUE(scene.sim.gravityMaskStale);
}

// Each imported particle takes over the slot of one occupant of its pixel while there are any, and
// a new slot after that. Here stone replaces the dust, sand the photon, and water finds nobody
// left. Three particles remain, not five.
TEST(SaveImport, OverwritesOneOccupantPerPixel)
{
    Scene scene;
    const int dust = scene.Place(DUST, 8, 8);
    const int photon = scene.Place(PHOT, 9, 8);
    scene.Particle(photon).x = 8;
    // The photon was moved by writing its x, so the maps still list it at 9, 8. Without this
    // rebuild the import would not find it at pixel 8, 8.
    Rebuild(scene);
    ASSERT_EQ(scene.sim.photonMap[8][8], MapEntry(photon, PHOT));
    GameSave stamp(1, 1);
    for (int type : {STNE, SAND, WATR})
        Add(stamp, type, 0, 0);

    scene.sim.ImportSaveAt(8, 8, &stamp);
    EXPECT_EQ(scene.Particle(dust).type, STNE);
    EXPECT_EQ(scene.Particle(photon).type, SAND);
    EXPECT_EQ(scene.Count(WATR), 1);
    EXPECT_EQ(Particles(scene.sim), 3);
    // A slot that is taken over must also leave the tally of its former element, or the counts
    // drift with each paste.
    EXPECT_EQ(scene.sim.elementTally[DUST], 0);
    EXPECT_EQ(scene.sim.elementTally[PHOT], 0);
    Rebuild(scene);
    EXPECT_EQ(scene.sim.stackCount[8][8], 3);
}

// Pixel 8 is cell 2, so the stamp covers cells 2 and 3 of that row. Its second cell is empty and
// must not clear the wall beneath it. A fan brings its velocities along with the wall number.
TEST(SaveImport, WallsOverwriteOnlyWhereTheStampHasThem)
{
    Scene scene;
    scene.sim.wallMap[2][2] = WallId::Wall;
    scene.sim.wallMap[2][3] = WallId::Wall;
    GameSave stamp(2, 1);
    stamp.wallMap[0][0] = WallId::Fan;
    stamp.fanVelocityX[0][0] = 0.5f;
    stamp.fanVelocityY[0][0] = -1;

    scene.sim.ImportSaveAt(8, 8, &stamp);
    EXPECT_EQ(scene.sim.wallMap[2][2], WallId::Fan);
    EXPECT_EQ(scene.sim.fanVelocityX[2][2], 0.5f);
    EXPECT_EQ(scene.sim.fanVelocityY[2][2], -1.0f);
    EXPECT_EQ(scene.sim.wallMap[2][3], WallId::Wall);
}

// Overwriting a particle has to undo what other records say about it, just as removing it would.
// The dust lands on 8, 12 and 17, which hits the fighter, the spawn point and the second soap; the
// first soap at 16 survives and must lose its link.
TEST(SaveImport, OverwrittenParticlesLeaveTheirRecords)
{
    Scene scene;
    const int fighter = scene.Place(FIGH, 8, 8);
    const int spawn = scene.Place(SPAWN, 12, 8);
    const int soapA = scene.Place(SOAP, 16, 8);
    const int soapB = scene.Place(SOAP, 17, 8);
    ASSERT_GE(fighter, 0);
    ASSERT_GE(spawn, 0);
    scene.sim.stickman1.spawnIndex = spawn;
    // Bit 0x2 marks tmp as the slot of the next soap, bit 0x4 marks tmp2 as the slot of the
    // previous one. Both ends are set so that the pair is consistent before the paste.
    scene.Particle(soapA).ctype = 0x2;
    scene.Particle(soapA).tmp = soapB;
    scene.Particle(soapB).ctype = 0x4;
    scene.Particle(soapB).tmp2 = soapA;
    // The fighter's tmp is its place in fighterStates. It has to be read now, since the import
    // replaces the record.
    const int slot = scene.Particle(fighter).tmp;
    ASSERT_EQ(scene.sim.fighterCount, 1);
    Rebuild(scene);

    GameSave stamp(3, 1);
    for (int x : {0, 4, 9})
        Add(stamp, DUST, x, 0);
    scene.sim.ImportSaveAt(8, 8, &stamp);

    EXPECT_EQ(scene.Particle(fighter).type, DUST);
    EXPECT_EQ(scene.sim.fighterCount, 0);
    EXPECT_FALSE(scene.sim.fighterStates[slot].present);
    EXPECT_EQ(scene.sim.stickman1.spawnIndex, -1);
    EXPECT_EQ(scene.Particle(soapB).type, DUST);
    EXPECT_EQ(scene.Particle(soapA).ctype & 0x2, 0);
}

// The stamp holds two players and two spawn points, and the field accepts one of each. The spawn
// point comes after the player in the stamp, yet spawnIndex must end up at its slot.
TEST(SaveImport, FiguresAndSpawnPointsArriveOneAtATime)
{
    GameSave stamp(2, 1);
    Add(stamp, STKM, 1, 1);
    Add(stamp, STKM, 2, 1);
    Add(stamp, SPAWN, 3, 1);
    Add(stamp, SPAWN, 4, 1);
    Add(stamp, FIGH, 5, 1);

    {
        Scene scene;
        scene.sim.ImportSaveAt(20, 20, &stamp);
        EXPECT_EQ(scene.Count(STKM), 1);
        EXPECT_EQ(scene.Count(SPAWN), 1);
        EXPECT_TRUE(scene.sim.stickman1.present);
        EXPECT_EQ(scene.sim.stickman1.heldElement, DUST);
        EXPECT_EQ(scene.sim.stickman1.spawnIndex, SlotsOf(scene.sim, SPAWN).at(0));
        const std::vector<int> fighters = SlotsOf(scene.sim, FIGH);
        ASSERT_EQ(fighters.size(), 1u);
        EXPECT_EQ(scene.Particle(fighters[0]).tmp, 0);
        EXPECT_EQ(scene.sim.fighterCount, 1);
        EXPECT_TRUE(scene.sim.fighterStates[0].present);
        EXPECT_EQ(scene.sim.fighterStates[0].heldElement, DUST);
    }
    {
        Scene scene;
        scene.Place(STKM, 100, 100);
        ASSERT_TRUE(scene.sim.stickman1.present);
        // Flags and count are filled together, as if all the fighter places were in use.
        for (StickmanState& state : scene.sim.fighterStates)
            state.present = 1;
        scene.sim.fighterCount = Simulation::FighterSlots;

        scene.sim.ImportSaveAt(20, 20, &stamp);
        EXPECT_EQ(scene.Count(STKM), 1) << "the player already there stays the only one";
        EXPECT_EQ(scene.Count(SPAWN), 1);
        const std::vector<int> fighters = SlotsOf(scene.sim, FIGH);
        ASSERT_EQ(fighters.size(), 1u);
        // With no place free the fighter still arrives as a particle, and -1 says that it has no
        // state record. The count must not rise past FighterSlots.
        EXPECT_EQ(scene.Particle(fighters[0]).tmp, -1);
        EXPECT_EQ(scene.sim.fighterCount, Simulation::FighterSlots);
    }
}

TEST(SaveImport, EmptyRecordsEraseNothing)
{
    // A nudge crops a stamp by emptying records where they lay.
    GameSave stamp(2, 1);
    Add(stamp, DUST, 0, 0);
    Add(stamp, DUST, 7, 0);
    // The shift by 2 moves the first dust to pixel 2. The second would go from 7 to 9, past the 8
    // pixels of the stamp, so its record is emptied but stays in the list.
    stamp.Reorient({1, 0, 0, 1}, MakeFloat2(2, 0));
    ASSERT_EQ(stamp.particles[1].type, 0);

    Scene scene;
    // Stone lies where the emptied record was. An import that looked at the position before the
    // type would erase it.
    const int under = scene.Place(STNE, 7, 0);
    scene.sim.ImportSaveAt(0, 0, &stamp);
    EXPECT_EQ(scene.Particle(under).type, STNE);
    EXPECT_EQ(Particles(scene.sim), 2);
}

// The palette is asked only about ids that this build does not define. So 200 becomes dust by its
// name, 201 has a name nobody knows here, and the entry that calls STNE water is ignored.
TEST(SaveImport, ThePaletteMapsForeignIdsToOurElements)
{
    GameSave stamp(4, 1);
    Add(stamp, 200, 0, 0);
    Add(stamp, 201, 4, 0);
    const int clone = Add(stamp, CLNE, 8, 0);
    const int pipe = Add(stamp, PIPE, 9, 0);
    Add(stamp, STNE, 12, 0);
    stamp.particles[clone].ctype = 200;
    // A pipe keeps the element it carries in the low bits of tmp. 0x1200 | 200 is 0x12C8; the
    // translation may change only the 0xC8 and has to keep the bits above.
    stamp.particles[pipe].tmp = 0x1200 | 200;
    stamp.palette = {{"DEFAULT_PT_DUST", 200}, {"DEFAULT_PT_NOPE", 201}, {"DEFAULT_PT_WATR", STNE}};

    Scene scene;
    const int occupant = scene.Place(WOOD, 4, 0);
    scene.sim.ImportSave(&stamp);
    Rebuild(scene);
    EXPECT_EQ(scene.TypeAt(0, 0), DUST);
    EXPECT_EQ(scene.Particle(occupant).type, 0) << "an element this build lacks leaves its pixel empty";
    EXPECT_EQ(scene.TypeAt(4, 0), 0);
    EXPECT_EQ(scene.sim.particles[scene.At(8, 0)].ctype, DUST);
    EXPECT_EQ(scene.sim.particles[scene.At(9, 0)].tmp, 0x1200 | DUST);
    EXPECT_EQ(scene.TypeAt(12, 0), STNE) << "ids this build defines are taken as they stand";
}

// Fifteen signs are there, so one place is left. The empty text does not use it up, "first" gets
// it and "second" is refused. This differs from the export, where unfit signs do count towards the
// sixteen.
TEST(SaveImport, SignsStopAtSixteen)
{
    Scene scene;
    for (int k = 0; k < 15; ++k)
        scene.sim.signs.push_back(SignRecord("old", k, 0, 0));
    GameSave stamp(1, 1);
    for (const char* text : {"", "first", "second"})
        stamp.signs.push_back(SignRecord(text, 1, 2, 0));
    scene.sim.ImportSaveAt(8, 8, &stamp);
    ASSERT_EQ(scene.sim.signs.size(), 16u);
    EXPECT_EQ(scene.sim.signs.back().text, "first");
    EXPECT_EQ(scene.sim.signs.back().x, 9);
    EXPECT_EQ(scene.sim.signs.back().y, 10);
}

// A save made from bytes stays packed until it is imported, so the damage shows up only then.
// Decoding must finish before the field is touched: particles, free list, signs and flags are all
// compared with their state before the call.
TEST(SaveImport, ASaveThatNoLongerDecodesChangesNothing)
{
    Scene source;
    source.Place(DUST, 5, 5);
    source.sim.signs.push_back(SignRecord("sign", 5, 5, 0));
    GameSave packed(source.sim.ExportSave()->Encode());
    ASSERT_TRUE(packed.IsPacked());
    // Cut after construction, so that the failure comes from the import and not from the
    // constructor.
    packed.encodedBytes.resize(40);

    Scene scene;
    scene.Place(STNE, 5, 5);
    const int head = scene.sim.freeListHead;
    EXPECT_THROW(scene.sim.ImportSave(&packed), ParseException);
    EXPECT_EQ(scene.Count(DUST), 0);
    EXPECT_EQ(scene.TypeAt(5, 5), STNE);
    EXPECT_EQ(scene.sim.freeListHead, head);
    EXPECT_TRUE(scene.sim.signs.empty());
    EXPECT_FALSE(scene.sim.stackCheckRequested);
}

// Soap links are slot numbers, so they must be translated into record numbers on export and into
// new slots on import. The test makes the slots differ on both sides, since untranslated links
// would otherwise pass by chance.
TEST(SaveRoundTrip, ASoapRingKeepsItsLinks)
{
    for (const bool throughBytes : {false, true}) {
        SCOPED_TRACE(throughBytes ? "through the file format" : "straight from the export");
        Scene source;
        // These take slots ahead of the soaps and are removed again, so the soaps' slots do not
        // match their places in the stamp.
        std::vector<int> lower;
        for (int k = 0; k < 5; ++k)
            lower.push_back(source.Place(DUST, 100 + k, 50));
        const int ring[] = {source.Place(SOAP, 10, 10), source.Place(SOAP, 11, 10), source.Place(SOAP, 12, 10)};
        // Each soap points forward to the next and is pointed back to by it; for k = 2, (2 + 1) %
        // 3 = 0 closes the ring.
        for (int k = 0; k < 3; ++k) {
            ParticleRecord& soap = source.Particle(ring[k]);
            ParticleRecord& next = source.Particle(ring[(k + 1) % 3]);
            soap.ctype |= 0x2;
            soap.tmp = ring[(k + 1) % 3];
            next.ctype |= 0x4;
            next.tmp2 = ring[k];
        }
        for (int i : lower)
            source.sim.RemoveParticle(i);

        std::unique_ptr<GameSave> stamp = source.sim.ExportArea(8, 8, 15, 15);
        if (throughBytes)
            stamp = std::make_unique<GameSave>(stamp->Encode());

        Scene scene;
        for (int k = 0; k < 10; ++k)
            scene.Place(DUST, 200 + k, 100);
        // The middle soap goes from 11, 10 to 3, 2 in the stamp and then to 103, 102. It takes
        // over this slot while its neighbours get new ones, so the three slots follow no simple
        // offset.
        const int occupant = scene.Place(STNE, 103, 102);
        scene.sim.ImportSaveAt(100, 100, stamp.get());

        const std::vector<int> soaps = SlotsOf(scene.sim, SOAP);
        ASSERT_EQ(soaps.size(), 3u);
        EXPECT_EQ(scene.Particle(occupant).type, SOAP);
        for (int s : soaps) {
            const ParticleRecord& soap = scene.Particle(s);
            ASSERT_TRUE(soap.ctype & 0x2);
            ASSERT_TRUE(soap.ctype & 0x4);
            const ParticleRecord& next = scene.Particle(soap.tmp);
            EXPECT_EQ(next.type, SOAP);
            EXPECT_EQ(next.tmp2, s);
            EXPECT_EQ(scene.Particle(next.tmp).tmp, s) << "three steps go round the ring";
        }
    }
}

// Comparing the encoded bytes also covers the order of particles and signs, which field checks
// would miss. The values are picked to strain the format: a life above 255, a negative tmp, a
// colour with its top bit set, and a sign on the last pixel of the field.
TEST(SaveRoundTrip, SavingWhatWasLoadedGivesTheSameSave)
{
    Scene source;
    const int dust = source.Place(DUST, 10, 10);
    source.Particle(dust).temp = 400;
    source.Particle(dust).life = 300;
    source.Particle(dust).tmp = -7;
    source.Particle(dust).dcolour = 0x80FF0000;
    source.Place(WATR, 20, 20);
    const int over = source.Place(WATR, 21, 20);
    // Moved by hand onto the other water to get two particles on one pixel; tmp2 tells them apart.
    source.Particle(over).x = 20;
    source.Particle(over).tmp2 = 9;
    source.Place(PHOT, 30, 30);
    source.sim.wallMap[5][5] = WallId::Wall;
    source.sim.wallMap[6][7] = WallId::Fan;
    source.sim.fanVelocityX[6][7] = 0.5f;
    source.sim.fanVelocityY[6][7] = -0.25f;
    source.sim.signs.push_back(SignRecord("hello", 40, 50, SignRecord::Right));
    source.sim.signs.push_back(SignRecord("{t}", 611, 383, SignRecord::NoPointer));

    std::unique_ptr<GameSave> first = source.sim.ExportSave();
    first->waterEEnabled = true;
    first->legacyEnable = true;
    first->gravityEnable = true;
    first->aheat_enable = true;
    first->paused = true;
    first->gravityMode = GravityRadial;
    first->airMode = 3;
    first->edgeMode = EdgeLoop;
    const std::vector<char> bytes = first->Encode();
    ASSERT_FALSE(bytes.empty());

    GameSave loaded(bytes);
    Scene copy;
    ASSERT_EQ(copy.sim.ImportSave(&loaded), 0);
    std::unique_ptr<GameSave> second = copy.sim.ExportSave();
    // Done after the import, because that is what decodes the loaded save and fills in its
    // settings.
    CopySettings(loaded, *second);
    EXPECT_EQ(second->Encode(), bytes);

    Rebuild(copy);
    EXPECT_EQ(Particles(copy.sim), 4);
    EXPECT_EQ(copy.sim.stackCount[20][20], 2);
    EXPECT_EQ(copy.TypeAt(30, 30), PHOT);
    const ParticleRecord& copied = copy.sim.particles[copy.At(10, 10)];
    EXPECT_EQ(copied.life, 300);
    EXPECT_EQ(copied.tmp, -7);
    EXPECT_EQ(copied.dcolour, 0x80FF0000u);
    EXPECT_EQ(copy.sim.wallMap[5][5], WallId::Wall);
    EXPECT_EQ(copy.sim.fanVelocityX[6][7], 0.5f);
    EXPECT_EQ(copy.sim.fanVelocityY[6][7], -0.25f);
    ASSERT_EQ(copy.sim.signs.size(), 2u);
    EXPECT_EQ(copy.sim.signs[1].text, "{t}");
    EXPECT_EQ(copy.sim.signs[1].justification, SignRecord::NoPointer);
    EXPECT_TRUE(loaded.paused);
    EXPECT_EQ(loaded.gravityMode, GravityRadial);
    EXPECT_EQ(loaded.airMode, 3);
    EXPECT_EQ(loaded.edgeMode, EdgeLoop);
    EXPECT_TRUE(loaded.waterEEnabled && loaded.legacyEnable && loaded.gravityEnable && loaded.aheat_enable);
}

// The limit case: no slot is free in the source, and the save must hold MaxParticles records
// without losing one. The pattern is known at both ends: 0 + 0 divides by 3 and gives stone, while
// 611 + 383 = 994 leaves 1 and gives diamond.
TEST(SaveRoundTrip, AFullFieldSurvives)
{
    Scene source;
    for (int y = 0; y < SimHeight; ++y)
        for (int x = 0; x < SimWidth; ++x)
            source.Place((x + y) % 3 == 0 ? STNE : DMND, x, y);
    ASSERT_EQ(source.sim.freeListHead, -1);

    const std::unique_ptr<GameSave> save = source.sim.ExportSave();
    EXPECT_EQ(save->particleCount, MaxParticles);
    GameSave loaded(save->Encode());
    Scene copy;
    copy.sim.ImportSave(&loaded);
    EXPECT_EQ(copy.Count(STNE) + copy.Count(DMND), MaxParticles);
    Rebuild(copy);
    EXPECT_EQ(copy.TypeAt(0, 0), STNE);
    EXPECT_EQ(copy.TypeAt(SimWidth - 1, SimHeight - 1), DMND);
}
