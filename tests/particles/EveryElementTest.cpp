// Every element's field through the update loop's shortcuts and through its general stages: the shortcuts an
// element's record declares must change nothing in the result.
#include "particles/Simulation.h"

#include "base/Assume.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "particles/AirField.h"
#include "particles/HeatStage.h"
#include "particles/Movement.h"
#include "support/Scene.h"
#include "support/SimulationChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The field: a block of the element with a few percent of other elements, walls and holes in it.
constexpr int Left = 40;
constexpr int Top = 60;
constexpr int Width = 200;
constexpr int Height = 100;
constexpr int OtherPercent = 3;
constexpr int HolePercent = 1;
constexpr int WalledCells = 12;
constexpr int Frames = 3;
// Explosive bit: set off by pressure alone.
constexpr int ExplodesUnderPressure = 0x2;

// Each element's own behaviour, called through a counter so that the test sees how often the loop called the
// behaviour of the field's element.
BehaviourFunction ownBehaviour[ElementId::TableSize];
int countedType = 0;
long behaviourCalls = 0;

int CountedBehaviour(const ParticleUpdate& self)
{
    const int type = self.Type();
    behaviourCalls += type == countedType;
    return ownBehaviour[type](self);
}

struct FieldRun
{
    Scene scene;
    long calls = 0;
    long skipped = 0;
    long energyMoves = 0;
    long calmPressure = 0;
    long pullFreeSteps = 0;
    long rigidMoves = 0;             // of the field's element
    long repeatedRefusals = 0;       // of the field's element
    long refusedAllRound = 0;        // of the field's element
    long flowingRefusedAllRound = 0; // of the field's element
    long quietScans = 0;             // of the field's element
    long ownKindScans = 0;           // of the field's element
    long plainEntries = 0;
    long gapMeans = 0;
    long equalMeans = 0;
    long ownKindPassedOver = 0; // plain entries of the field's element
    int draw = 0;
};

std::vector<int> AvailableElements(const Simulation& sim)
{
    std::vector<int> types;
    for (int t = 1; t < ElementId::TableSize; t++)
        if (sim.elementTable[t].Available)
            types.push_back(t);
    return types;
}

// The same field from the same seed every time: the layout from its own generator, the particles from the game's.
void BuildField(Simulation& sim, int type, const std::vector<int>& others)
{
    FieldFiller fill(static_cast<unsigned>(type));
    SeedRandom(1);
    sim.ApplyEdgeMode(EdgeSolid);
    const int walls[] = {WallId::Wall, WallId::Conductive, WallId::Liquid, WallId::Powder, WallId::Gas, WallId::Fan};
    for (int k = 0; k < WalledCells; k++) {
        const int cx = (Left + fill.Below(Width)) / CELL;
        const int cy = (Top + fill.Below(Height)) / CELL;
        sim.wallMap[cy][cx] = static_cast<unsigned char>(walls[fill.Below(std::size(walls))]);
    }
    for (int y = Top; y < Top + Height; y++)
        for (int x = Left; x < Left + Width; x++) {
            const int roll = fill.Percent();
            if (roll < HolePercent)
                continue;
            const int placed = roll < HolePercent + OtherPercent ? others[fill.Below(others.size())] : type;
            const int i = sim.PlaceParticle(-1, x, y, placed, -1);
            // Some of the element's particles counting down, charged, or hot, so that a behaviour declared idle
            // among its own kind is also run where its own fields would make it act.
            if (i < 0 || placed != type || fill.Below(4) != 0)
                continue;
            ParticleRecord& p = sim.particles[i];
            p.life = fill.Below(40);
            p.tmp = fill.Below(12) - 1;
            p.temp = fill.Between(std::max(p.temp - 50, 0.0f), p.temp + 50);
        }
}

void RunField(FieldRun& run, int type, const std::vector<int>& others, bool shortcuts)
{
    Simulation& sim = run.scene.sim;
    for (int t = 0; t < ElementId::TableSize; t++) {
        Element& e = sim.elementTable[t];
        ownBehaviour[t] = e.BehaviourFn;
        if (e.BehaviourFn)
            e.BehaviourFn = &CountedBehaviour;
        if (!shortcuts)
            e.IdleAmongOwnKind = false;
    }
    sim.deriveShortForms = shortcuts;
    BuildField(sim, type, others);
    countedType = type;
    behaviourCalls = 0;
    run.scene.RunFrames(Frames);
    run.calls = behaviourCalls;
    run.skipped = sim.shortForms.idleBehaviours;
    run.energyMoves = sim.shortForms.energyMoves;
    run.calmPressure = sim.shortForms.calmPressure;
    run.pullFreeSteps = sim.shortForms.pullFreeSteps;
    run.gapMeans = sim.shortForms.gapMeans;
    run.equalMeans = sim.shortForms.equalMeans;
    run.rigidMoves = sim.shortForms.rigidMoves[type];
    run.repeatedRefusals = sim.shortForms.repeatedRefusals[type];
    run.refusedAllRound = sim.shortForms.refusedAllRound[type];
    run.flowingRefusedAllRound = sim.shortForms.flowingRefusedAllRound[type];
    run.quietScans = sim.shortForms.quietScans[type];
    run.ownKindScans = sim.shortForms.ownKindScans[type];
    for (const long entries : sim.shortForms.plainEntries)
        run.plainEntries += entries;
    run.ownKindPassedOver = sim.shortForms.plainEntries[type];
    run.draw = RandomInt();
}

// Pressure sets the element off or changes it: the loop tests the pressure first where it derives its short forms.
bool HasPressureRules(const Element& e)
{
    return (e.Explosive & ExplodesUnderPressure) || e.HighPressureTransition >= 0 || e.LowPressureTransition >= 0;
}

bool SameGrid(const CellRow* a, const CellRow* b)
{
    return std::memcmp(a, b, sizeof(CellGrid)) == 0;
}

} // namespace

TEST(EveryElement, AFieldOfItRunsAlikeThroughTheShortcutsItsRecordDeclaresAndTheGeneralStages)
{
    auto fast = std::make_unique<FieldRun>();
    const std::vector<int> types = AvailableElements(fast->scene.sim);
    ASSERT_GT(types.size(), 100u);
    for (const int type : types) {
        const std::string name = fast->scene.sim.elementTable[type].Name;
        SCOPED_TRACE(name);
        fast = std::make_unique<FieldRun>();
        auto general = std::make_unique<FieldRun>();
        const bool declares = fast->scene.sim.elementTable[type].IdleAmongOwnKind;
        const bool pressureRules = HasPressureRules(fast->scene.sim.elementTable[type]);
        RunField(*fast, type, types, true);
        RunField(*general, type, types, false);
        const Simulation& a = fast->scene.sim;
        const Simulation& b = general->scene.sim;
        EXPECT_EQ(fast->draw, general->draw);
        EXPECT_EQ(std::memcmp(a.particles, b.particles, sizeof a.particles), 0);
        EXPECT_EQ(std::memcmp(a.particleMap, b.particleMap, sizeof a.particleMap), 0);
        EXPECT_EQ(std::memcmp(a.photonMap, b.photonMap, sizeof a.photonMap), 0);
        EXPECT_TRUE(SameGrid(a.velocityX, b.velocityX) && SameGrid(a.velocityY, b.velocityY) &&
                    SameGrid(a.pressure, b.pressure) && SameGrid(a.ambientHeat, b.ambientHeat));
        EXPECT_EQ(a.lastParticleIndex, b.lastParticleIndex);
        // Where the record declares the shortcut the loop took it; the behaviour of the field's element was then
        // called less often, but for the sanitize build, which calls each skipped behaviour to check it.
        EXPECT_EQ(general->skipped, 0);
        if (declares) {
            EXPECT_GT(fast->skipped, 0);
#if !KELVANE_CHECK_ASSUMPTIONS
            EXPECT_LT(fast->calls, general->calls);
#endif
        } else {
            EXPECT_EQ(fast->calls, general->calls);
        }
        // Energy particles, the field's own and the few others, move into empty pixels the short way.
        EXPECT_EQ(general->energyMoves, 0);
        if (fast->scene.sim.elementTable[type].Properties & ElemEnergy) {
            EXPECT_GT(fast->energyMoves, 0);
        }
        // Where pressure can change the element the loop tested it first, and left the rules out where it passed
        // no threshold.
        EXPECT_EQ(general->calmPressure, 0);
        if (pressureRules) {
            EXPECT_GT(fast->calmPressure, 0);
        }
        // No cell of these fields has a Newtonian pull.
        EXPECT_EQ(fast->pullFreeSteps, Frames);
        EXPECT_EQ(general->pullFreeSteps, 0);
        // Particles of an element that moves rigidly go from the loop straight to its path and the rigid tries;
        // one that diffuses is never at rest. Nothing else takes that way.
        const Element& element = a.elementTable[type];
        EXPECT_EQ(general->rigidMoves, 0);
        if (!ParticleMotion::MovesRigidly(element, type)) {
            EXPECT_EQ(fast->rigidMoves, 0);
        } else if (element.Diffusion != 0) {
            EXPECT_GT(fast->rigidMoves, 0);
        }
        // Their tries at a pixel that has just refused them are answered without a look, which some of a field
        // that diffuses always make; so are the target tries of what flows and was traced to a refusal, which some
        // of a field thrown about by the blasts of the few others make, but for the bomb and what pressure sets off.
        EXPECT_EQ(general->repeatedRefusals, 0);
        const bool flows = ParticleMotion::FlowsAsPowderOrLiquid(element, type);
        if (!ParticleMotion::MovesRigidly(element, type) && !flows) {
            EXPECT_EQ(fast->repeatedRefusals, 0);
        } else if (flows ? type != ElementId::BOMB && !(element.Explosive & ExplodesUnderPressure)
                         : element.Diffusion != 0) {
            EXPECT_GT(fast->repeatedRefusals, 0);
        }
        // Deep in the field, those of them that their own kind refuses are refused by every pixel they try, which
        // their first try and the plain rules of those pixels tell.
        EXPECT_EQ(general->refusedAllRound, 0);
        if (!ParticleMotion::MovesRigidly(element, type)) {
            EXPECT_EQ(fast->refusedAllRound, 0);
        } else if (element.Diffusion != 0 && a.moveRules[type][type] == Simulation::MoveBlocked) {
            EXPECT_GT(fast->refusedAllRound, 0);
        }
        // Powders thrown about by the blasts of the few others are often refused by every pixel they try in the
        // body of their own kind, which the first step of their path and the plain rules of those pixels tell; the
        // bomb goes off first. Nothing but a powder takes that way.
        EXPECT_EQ(general->flowingRefusedAllRound, 0);
        if (!ParticleMotion::FlowsAsPowderOrLiquid(element, type) || element.Falldown != 1) {
            EXPECT_EQ(fast->flowingRefusedAllRound, 0);
        } else if (a.moveRules[type][type] == Simulation::MoveBlocked && type != ElementId::BOMB) {
            EXPECT_GT(fast->flowingRefusedAllRound, 0);
        }
        // The field's holes: particles of an element that conducts often, with no neighbour but its own kind and
        // empty pixels, share their heat without a test per neighbour.
        EXPECT_EQ(general->gapMeans, 0);
        if (element.HeatConduct >= 100 && !(element.Properties & ElemEnergy) && type != ElementId::HSWC) {
            EXPECT_GT(fast->gapMeans, 0);
        }
        // Most of the field begins at the element's own temperature: where that is the mean of nine of it, nine
        // that hold it keep it without a sum.
        EXPECT_EQ(general->equalMeans, 0);
        if (element.HeatConduct >= 100 && !(element.Properties & ElemEnergy) && type != ElementId::HSWC &&
            HeatStage::MeanOfEqualLeavesThem(element.Temperature, 9)) {
            EXPECT_GT(fast->equalMeans, 0);
        }
        // Moving particles enter empty pixels the short way (in a field of what falls or diffuses some always
        // do), and an element that passes over its own kind passes over it so.
        EXPECT_EQ(general->plainEntries, 0);
        if (element.Falldown != 0 || element.Diffusion != 0) {
            EXPECT_GT(fast->plainEntries, 0);
        }
        if (a.moveRules[type][type] == Simulation::MoveOver && !(element.Properties & ElemEnergy) &&
            !ParticleMotion::ReactsPassingOver(type)) {
            EXPECT_GT(fast->ownKindPassedOver, 0);
        }
        // Hydrogen, oxygen, soap, acid, caustic gas and what runs the burning rules (fire, plasma, lava, sparks
        // and photons), thunder, electrons and the detector, among their own kind, pass over their scans of the
        // square around, which meet nothing.
        EXPECT_EQ(general->quietScans, 0);
        const bool quietScanner = type == ElementId::H2 || type == ElementId::O2 || type == ElementId::SOAP ||
                                  type == ElementId::ACID || type == ElementId::CAUS || type == ElementId::FIRE ||
                                  type == ElementId::PLSM || type == ElementId::LAVA || type == ElementId::SPRK ||
                                  type == ElementId::PHOT || type == ElementId::THDR || type == ElementId::ELEC ||
                                  type == ElementId::DTEC;
        EXPECT_EQ(fast->quietScans > 0, quietScanner);
        // Gel among gel alone, clay among clay and exotic matter among its own kind know every neighbour's element
        // before their scans read it, and so does steam among steam alone, which weighs the churn of its neighbours
        // four at a time, a virus among healthy viruses, which passes over its neighbours but for protons, warp,
        // which can displace none of its own kind and so skips its attempts' draws, and carbonated water among its
        // own kind, which only passes countdowns on.
        EXPECT_EQ(general->ownKindScans, 0);
        const bool scansAmongOwnKind = type == ElementId::GEL || type == ElementId::CLST || type == ElementId::EXOT ||
                                       type == ElementId::WTRV || type == ElementId::VIRS || type == ElementId::VRSS ||
                                       type == ElementId::VRSG || type == ElementId::WARP || type == ElementId::CBNW;
        EXPECT_EQ(fast->ownKindScans > 0, scansAmongOwnKind);
    }
}
