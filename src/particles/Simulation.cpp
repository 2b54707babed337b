/*
 * Builds a simulation, empties it and takes it down. The constructor makes the gravity and air
 * models, links them to the grids kept in the object, copies the static tables in and ends by
 * running ClearAll, so a new simulation and a cleared one start from the same state. ClearAll
 * resets particles, maps, signs and both models but leaves tables, settings and discoveries alone.
 * A new member therefore needs a start value in the constructor, and a reset in ClearAll if it
 * belongs to the sandbox's contents.
 */
#include "particles/Simulation.h"

#include "base/LargeBlock.h"
#include "elements/SimTool.h"
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

template <typename T> void ZeroFill(T& block)
{
    // Clearing bytes would wreck a member that owns memory, such as a vector, so such a type fails
    // to compile here.
    static_assert(std::is_trivially_copyable_v<T>, "only plain data is cleared bytewise");
    std::memset(&block, 0, sizeof block);
}

// The elements a new player has before discovering anything.
constexpr int StartingElements[] = {ElementId::WATR, ElementId::FIRE, ElementId::STNE, ElementId::O2};

// The eight neighbours in turn, clockwise on screen from the upper left since y grows downwards.
// The opposite of direction d is (d + 4) % 8: 1 is (0, -1) and 5 is (0, 1).
constexpr int PortalOffsetsX[Simulation::PortalDirections] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int PortalOffsetsY[Simulation::PortalDirections] = {-1, -1, -1, 0, 1, 1, 1, 0};

} // namespace

void* Simulation::operator new(std::size_t size)
{
    return AllocateLargeBlock(size);
}

void Simulation::operator delete(void* block, std::size_t size) noexcept
{
    FreeLargeBlock(block, size);
}

Simulation::Simulation()
    : tickCount(0), replaceTarget(0), replaceFlags(0), debugParticle(0), lastParticleIndex(0), freeListHead(0),
      liveParticleCount(0), recountPending(true), wirelessPending(0), stackCheckRequested(false), empFlash(0),
      empPulses(0), idleElectrodeCountValid(false), idleElectrodeCount(0), lightningReadyTick(0), stickman1(),
      stickman2(), fighterCount(0), gravityMaskStale(false), pipePulsePending(false), lifeStepCounter(0),
      lifeStepInterval(1), edgeMode(EdgeVoid), gravityMode(GravityDown), legacyEnable(0), aheat_enable(0),
      waterEEnabled(0), paused(0), framesToStep(0), prettyPowder(0), powderShade(0), shadePhase(0),
      definedElementCount(0), loadedFromSave(false)
{
    // Everything that ClearAll leaves alone still needs a defined start.
    ZeroFill(elementTally);
    ZeroFill(elementsAcquired);
    ZeroFill(lifeState);
    ZeroFill(stackCount);
    ZeroFill(moveRules);
    std::copy(std::begin(PortalOffsetsX), std::end(PortalOffsetsX), portalOffsetX);
    std::copy(std::begin(PortalOffsetsY), std::end(PortalOffsetsY), portalOffsetY);

    newtonianGravity = std::make_unique<NewtonianGravity>(wallMap);
    RefreshGravityGrids();

    airField = std::make_unique<AirField>(this);
    // The air model works on this object's own wall, power and fan grids, while the four pointers
    // below lead back to its grids. Replacing airField means linking both ways again.
    airField->wallMap = wallMap;
    airField->powerMap = powerMap;
    airField->fanVelocityX = fanVelocityX;
    airField->fanVelocityY = fanVelocityY;
    velocityX = airField->velocityX;
    velocityY = airField->velocityY;
    pressure = airField->pressure;
    ambientHeat = airField->ambientHeat;

    const std::vector<MenuSectionInfo> sections = MakeMenuSectionTable();
    std::copy_n(sections.begin(), std::min<size_t>(sections.size(), MenuSectionCount), menuSections);
    const std::vector<WallTypeInfo> walls = MakeWallTypeTable();
    std::copy_n(walls.begin(), std::min<size_t>(walls.size(), WallId::Count), wallTypes);
    latentHeat = MakeLatentHeatTable();
    // Brings the table to one entry per element id, so indexing by an id cannot run past its end.
    latentHeat.resize(ElementId::TableSize, 0);

    {
        const std::vector<Element> registry = MakeElementTable();
        definedElementCount = static_cast<int>(std::min<size_t>(registry.size(), ElementId::TableSize));
        // Ids beyond the registry get a default Element, so the whole table is defined even when
        // fewer elements exist.
        for (int id = 0; id < ElementId::TableSize; id++)
            elementTable[id] = id < definedElementCount ? registry[id] : Element();
    }
    for (int id : StartingElements)
        elementsAcquired[id] = true;

    simTools = MakeSimToolTable();

    const std::vector<std::array<int, LifeRuleColumns>> rules = MakeLifeRuleTable();
    // One row more than there are life types, because row 0 is the empty rule.
    for (size_t row = 0; row < rules.size() && row < LifeTypeCount + 1; row++)
        std::copy(rules[row].begin(), rules[row].end(), lifeRules[row]);
    const std::vector<int> oldLifeNumbers = MakeLifeMenuTable();
    std::copy_n(oldLifeNumbers.begin(), std::min<size_t>(oldLifeNumbers.size(), LifeTypeCount), lifeMenu);
    const std::vector<LifeTypeInfo> lifeTypeTable = MakeLifeTypeTable();
    std::copy_n(lifeTypeTable.begin(), std::min<size_t>(lifeTypeTable.size(), LifeTypeCount), lifeTypes);

    stickman1.controls = 0;
    stickman2.controls = 0;

    InitMoveRules();
    ClearAll();
    // Has to follow ClearAll, which gives wallMap its first defined contents.
    newtonianGravity->RebuildMask();
}

Simulation::~Simulation()
{
    // The gravity worker goes first, before anything it was handed can disappear.
    newtonianGravity.reset();
    airField.reset();
    simTools.clear();
}

void Simulation::ClearAll()
{
    empFlash = 0;
    empPulses = 0;
    signs.clear();

    ZeroFill(wallMap);
    ZeroFill(powerMap);
    ZeroFill(particles);
    // Free slots are chained through life: slot 0 names 1, slot 1 names 2, and the last holds -1
    // as the end. This must come after the fill above, which would wipe the links.
    for (int k = 0; k < MaxParticles - 1; k++)
        particles[k].life = k + 1;
    particles[MaxParticles - 1].life = -1;
    freeListHead = 0;
    lastParticleIndex = 0;

    ZeroFill(particleMap);
    ZeroFill(fanVelocityX);
    ZeroFill(fanVelocityY);
    ZeroFill(photonMap);
    ZeroFill(wirelessChannels);
    ZeroFill(lifeAnnounced);
    lifeStepCounter = 0;
    ZeroFill(portalStore);
    ZeroFill(fighterStates);
    ZeroFill(elementTally);
    recountPending = true;
    fighterCount = 0;
    for (StickmanState* player : {&stickman1, &stickman2}) {
        player->present = 0;
        // 0 is a valid particle index, so -1 stands for no spawn point.
        player->spawnIndex = -1;
    }

    newtonianGravity->Clear();
    airField->ClearFlow();
    airField->ResetHeat();

    // An unknown mode falls back to EdgeVoid before the test below relies on it.
    if (edgeMode != EdgeVoid && edgeMode != EdgeSolid && edgeMode != EdgeLoop)
        edgeMode = EdgeVoid;
    // The border is part of wallMap, which was zeroed above, so it has to be drawn again here: one
    // cell, or 4 pixels, deep on all four sides.
    if (edgeMode == EdgeSolid) {
        for (int x = 0; x < CellColumns; x++) {
            wallMap[0][x] = WallId::Wall;
            wallMap[CellRows - 1][x] = WallId::Wall;
        }
        for (int y = 0; y < CellRows; y++) {
            wallMap[y][0] = WallId::Wall;
            wallMap[y][CellColumns - 1] = WallId::Wall;
        }
    }
}
