#pragma once

#include "elements/Element.h"
#include "elements/StickmanState.h"
#include "particles/ParticleRecord.h"
#include "particles/SignRecord.h"
#include "particles/SimulationConstants.h"
#include "particles/SimulationTables.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class AirField;
class Brush;
class DiscoveryListener;
class GameSave;
class NewtonianGravity;
class SimTool;
struct AppearanceContext;
struct ProbeResult;
struct Snapshot;

using CellGrid = float[CellRows][CellColumns];
using CellRow = float[CellColumns];
using PixelMap = int[SimHeight][SimWidth];

// The whole state of one sandbox. Plain data with public members: the renderer, the game screen, the save code and
// every element behaviour read and write it directly. Large, so always made on the heap; main thread only.
class Simulation
{
public:
    static constexpr int FighterSlots = 100;
    static constexpr int PortalChannels = 101;
    static constexpr int PortalDirections = 8;
    static constexpr int PortalSlots = 80;
    static constexpr int WirelessChannels = 101;

    // The state lies in memory of its own, on large pages where the kernel has them.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    std::unique_ptr<NewtonianGravity> newtonianGravity;
    std::unique_ptr<AirField> airField;
    std::vector<SignRecord> signs;

    Element elementTable[ElementId::TableSize];
    bool elementsAcquired[ElementId::TableSize];
    std::vector<std::unique_ptr<SimTool>> simTools; // HEAT, COOL, AIR, VAC, PGRV, NGRV, MIX
    std::vector<int> latentHeat;                    // by element id

    WallTypeInfo wallTypes[WallId::Count];
    LifeTypeInfo lifeTypes[LifeTypeCount];
    int lifeMenu[LifeTypeCount]; // element numbers of the Game-of-Life types in older saves; kept, never read
    // A LIFE particle of type k uses row k + 1; row 0 is the empty rule.
    int lifeRules[LifeTypeCount + 1][LifeRuleColumns];
    MenuSectionInfo menuSections[MenuSectionCount];

    int tickCount;     // running frames since construction
    int replaceTarget; // element that replace mode and specific delete act on
    int replaceFlags;  // ReplaceMode | SpecificDelete
    unsigned char moveRules[ElementId::TableSize][ElementId::TableSize]; // by (mover, occupant)
    int debugParticle;                                                   // next particle for single-stepping
    int lastParticleIndex;                                               // highest slot that may be in use
    int freeListHead;                                                    // -1 when full
    int liveParticleCount;
    bool recountPending; // recount the element tallies in the running frames' map rebuild
    int elementTally[ElementId::TableSize];
    int wirelessPending; // frames in which the wireless channels still hand their next state over
    bool stackCheckRequested;
    int empFlash;  // brightness of the EMP screen flash
    int empPulses; // EMP triggers collected during the step
    bool idleElectrodeCountValid;
    int idleElectrodeCount; // ETRD particles whose life is 0
    int lightningReadyTick; // tickCount from which the brush may place lightning again

    StickmanState stickman1;                   // STKM
    StickmanState stickman2;                   // STK2
    StickmanState fighterStates[FighterSlots]; // a fighter's slot is its particle's tmp
    unsigned char fighterCount;
    bool gravityMaskStale;

    // Particles in transit between portals, by channel and direction; type 0 marks a free record.
    ParticleRecord portalStore[PortalChannels][PortalDirections][PortalSlots];
    int portalOffsetX[PortalDirections];
    int portalOffsetY[PortalDirections];
    int wirelessChannels[WirelessChannels][2]; // current and next state
    // Set by powered pipes and the save import; at the next running frame every PPIP shifts its state bits.
    bool pipePulsePending;
    // Scratch of the powered pipes' pulse spread (x in the low 16 bits, y above), kept so that only the first
    // spread allocates.
    std::vector<unsigned> pipePulseStack;

    int lifeStepCounter;
    int lifeStepInterval;
    unsigned char lifeState[SimHeight][SimWidth];
    // During a Game-of-Life step: the type (plus one) of each cell that counts for its neighbours, 0 elsewhere.
    unsigned char lifeAnnounced[SimHeight][SimWidth];

    // How many updates took a short form of the general stages since construction. Nothing reads them but the
    // tests that compare a short form with the general one, which must know that it was taken.
    struct ShortFormCounts
    {
        long lifeCells = 0;      // Game-of-Life cells updated by UpdateLifeCell alone
        long idleBehaviours = 0; // behaviours not called since their element declares them idle among its own kind
        long energyMoves = 0;    // moves of energy particles into an empty pixel, made without the full move
        long calmPressure = 0;   // particles whose pressure rules were left out, their cell passing no threshold
        long pullFreeSteps = 0;  // loops over the particles that took every cell's Newtonian pull as +0, unread
        long gapMeans = 0;       // means among neighbours of its own element and empty pixels, without tests
        long equalMeans = 0;     // means left out, all that share holding one temperature that is its own mean
        long rigidMoves[ElementId::TableSize] = {}; // particles of rigid movers moved straight from the loop
        long quietScans[ElementId::TableSize] = {}; // behaviours' scans passed over with nothing to react to there
        // Behaviours' scans taken with every neighbour's element known to be the particle's own.
        long ownKindScans[ElementId::TableSize] = {};
        // Gel among gel alone that trades no water, its pull worked out four neighbours at a time.
        long gelPullsAtOnce = 0;
        // Moves into an empty pixel or over its occupant, made without the full move, by the mover's element.
        long plainEntries[ElementId::TableSize] = {};
        // Tries of rigid movers answered as refused without a look, at a pixel that has just refused them.
        long repeatedRefusals[ElementId::TableSize] = {};
        // Rigid movers refused by all three pixels they try, each asked for its plain rule alone, by element.
        long refusedAllRound[ElementId::TableSize] = {};
        // Fast powders among their own kind refused by every pixel they try, each asked for its plain rule alone.
        long flowingRefusedAllRound[ElementId::TableSize] = {};
    } shortForms;
    // Whether the loop takes the short forms it derives from the element records (those an element declares are
    // switched in the record itself). Only the tests that compare them with the general stages clear it.
    bool deriveShortForms = true;

    // The air model's current grids.
    CellRow* velocityX;
    CellRow* velocityY;
    CellRow* pressure;
    CellRow* ambientHeat;
    // The gravity model's main-thread grids, refreshed after every exchange.
    CellRow* gravityX;
    CellRow* gravityY;
    CellRow* gravityStrength;
    CellRow* massMap;

    unsigned char wallMap[CellRows][CellColumns];  // row of wallTypes
    unsigned char powerMap[CellRows][CellColumns]; // 16 when powered, minus 1 per running frame
    float fanVelocityX[CellRows][CellColumns];
    float fanVelocityY[CellRows][CellColumns];

    ParticleRecord particles[MaxParticles];
    int particleMap[SimHeight][SimWidth]; // (index << 8) | type of non-energy particles, 0 empty
    int photonMap[SimHeight][SimWidth];   // the same for particles of energy elements
    int stackCount[SimHeight][SimWidth];  // non-energy particles entered at each pixel by the last rebuild

    int edgeMode;    // EdgeVoid, EdgeSolid, EdgeLoop
    int gravityMode; // GravityDown, GravityNone, GravityRadial
    int legacyEnable;
    int aheat_enable;
    int waterEEnabled;
    int paused;
    int framesToStep;
    int prettyPowder; // new granular particles get a shaded decoration
    int powderShade;  // -20 to 20
    int shadePhase;   // degrees
    int definedElementCount;
    bool loadedFromSave; // a server save is shown: nothing is discovered

    // Told of every discovery; the game's simulation has one, thumbnails and tests need none.
    DiscoveryListener* discoveryListener = nullptr;

    enum ReplaceFlag : int
    {
        ReplaceMode = 0x1,
        SpecificDelete = 0x2,
    };

    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Empties the simulation but keeps its settings and discoveries.
    void ClearAll();

    // Particle creation, conversion and removal (Creation.cpp).
    int PlaceParticle(int index, int x, int y, int type, int variant);
    void ConvertParticle(int i, int x, int y, int type);
    void RemoveParticle(int i);
    void ReleaseParticle(int i);
    // What a particle leaving its slot undoes: figure presence, spawn points, fighter slots, soap links, the idle
    // electrode count. fighterSlot is the fighter slot a FIGH particle names, as the caller reads it from its tmp.
    void ReleaseBookkeeping(int i, int fighterSlot);

    // Element discovery (Discovery.cpp).
    void NoteElementCreated(int type);

    // The frame (Frame.cpp).
    void PrepareFrame();
    void FinishFrame();
    void CheckStacking();
    // The pixel maps, the stack counts and the free list afresh from the particle array. A running frame also
    // drops particles of unavailable elements, recounts the tallies and runs the life countdowns.
    void RebuildMaps(bool runningFrame);
    // Takes the gravity model's main-thread grids again, since its exchange may swap them.
    void RefreshGravityGrids();
    // Scratch of the rebuild: what it read of each slot before entering the slots in order. Kept, so that only a
    // rebuild that scans further than any before allocates.
    std::vector<unsigned> rebuildSlots;

    // The particle update loop, heat and state changes (Update.cpp, Heat.cpp).
    void StepParticles(int start, int end);
    // The gravity mode particles feel: a mode a file may hold beyond the known three acts as downward gravity.
    int EffectiveGravityMode() const
    {
        return gravityMode == GravityNone || gravityMode == GravityRadial ? gravityMode : GravityDown;
    }

    // Move rules (MoveRules.cpp).
    // Entries of moveRules; MoveOutcome settles the special ones and answers only the first three.
    enum MoveRule : int
    {
        MoveBlocked = 0,
        MoveSwap = 1,    // the occupant makes room
        MoveOver = 2,    // the mover shares the pixel
        MoveSpecial = 3, // decided by the occupant's state
    };
    void InitMoveRules();
    int MoveOutcome(int type, int x, int y, unsigned* occupant);
    int MoveOutcomeInBounds(int type, int x, int y, unsigned* occupant);
    bool WallBlocks(int x, int y, int type);
    int TypeBetween(int i, int j, int type);

    // Photon optics (Optics.cpp).
    bool InsideMedium(int t, int x, int y);
    bool IsSurfacePixel(int t, int x, int y);
    bool OnSurface(int t, int x, int y);
    bool StepAlongSurface(int t, int* x, int* y, unsigned mask, int* lastDirection);
    bool StepAlongSurfaceBounded(int t, int* x, int* y, unsigned mask, int* lastDirection);
    int SurfaceNormalAt(int t, int x, int y, float dx, float dy, float* nx, float* ny);
    int FindSurfaceNormal(int t, float x, float y, float dx, float dy, float* nx, float* ny);
    int PickWavelengthBand(unsigned* wavelengths);
    void EmitGlowPhoton(int i);
    void EmitGlassPhoton(int i);
    void PhotoelectricSpark(int x, int y);
    int SparkIfType(int x, int y, int type);

    // The Game-of-Life step (Life.cpp).
    void StepLife();

    // Brush painting and flood paint (Painting.cpp). A flags argument of -1 stands for replaceFlags.
    int PaintCell(int x, int y, int packedType, int flags);
    int PaintPoint(int x, int y, int packedType, int flags);
    int PaintRect(int x, int y, int rx, int ry, int packedType, int flags);
    int PaintBrush(int x, int y, int packedType, Brush* brush, int flags);
    int PaintLine(int x1, int y1, int x2, int y2, int packedType, Brush* brush, int flags);
    void PaintBox(int x1, int y1, int x2, int y2, int packedType, int flags);
    int FloodPaint(int x, int y, int packedType, int matchElement, int flags);
    int PlaceParticleLine(int x1, int y1, int x2, int y2, int packedType);
    void PlaceJaggedLine(int x1, int y1, int x2, int y2, int segments, int spread, int packedType);
    int InstantConduct(int x, int y, int packedType, int conductor);
    // Scratch of the flood paint and the instant spark, kept so that only the first fill allocates.
    std::vector<unsigned> floodStack, conductStack;
    std::vector<unsigned char> floodMarks, conductMarks;

    // Walls and edge mode (Walls.cpp).
    int DrawWall(int x, int y, int rx, int ry, int wall, Brush* brush);
    int DrawWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall, Brush* brush);
    void DrawWallBox(int x1, int y1, int x2, int y2, int wall);
    int FillWall(int x, int y, int wall, int match);
    int EraseWallRegion(int x, int y, int match);
    void PowerConductiveWalls(int cellX, int cellY);
    void ApplyEdgeMode(int mode);

    // Decoration and simulation tools (Decoration.cpp).
    enum DecorationMode : int
    {
        DecoDraw = 0,
        DecoAdd = 1,
        DecoSubtract = 2,
        DecoMultiply = 3,
        DecoDivide = 4,
        DecoSmudge = 5, // the average of the decorated particles around
        DecoClear = 6,
    };
    void DecoratePoint(int x, int y, int r, int g, int b, int a, int mode);
    void DecorateBrush(int x, int y, int r, int g, int b, int a, int mode, Brush* brush);
    void DecorateLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush* brush);
    void DecorateBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode);
    // view: the pixels the renderer last drew, 0x00RRGGBB with a row stride of viewStride.
    void DecorateFill(const unsigned* view, int viewStride, int x, int y, int r, int g, int b, int a, int replaceR,
                      int replaceG, int replaceB);
    bool ColourNear(const unsigned* view, int viewStride, int x, int y, int r, int g, int b);
    int ApplyToolAt(int x, int y, int toolId, float strength);
    int ApplyToolBrush(int x, int y, int toolId, Brush* brush, float strength);
    int ApplyToolLine(int x1, int y1, int x2, int y2, int toolId, Brush* brush, float strength);
    void ApplyToolBox(int x1, int y1, int x2, int y2, int toolId, float strength);

    // Point queries and property fill (Queries.cpp).
    ProbeResult Probe(int x, int y);
    int FillProperty(int x, int y, int fieldOffset, const void* value, int kind);
    void ClearRegion(int x, int y, int w, int h);
    void RemoveParticleAt(int x, int y);
    void GravityAt(int x, int y, float particleGravity, float newtonianFactor, float* gx, float* gy);
    int ElementIdByName(const std::string& name);
    static void UnpackOrbitals(int life, int ctype, int lifeBytes[4], int ctypeBytes[4]);
    static void PackOrbitals(int* life, int* ctype, const int lifeBytes[4], const int ctypeBytes[4]);
    bool PixelHolds(int x, int y, int element);
    // Copies the settings a save carries into it; null does nothing (defined with the save code).
    void StoreSettings(GameSave* save) const;
    // Scratch of the property and decoration fills.
    std::vector<unsigned> regionStack;
    std::vector<unsigned char> regionMarks;

    // Particle moves and water equalisation (Moves.cpp).
    int TryMove(int i, int x, int y, int nx, int ny);
    // 1 moved (or kept its pixel with the new position), 0 refused or gone, -1 removed at the kill border.
    int MoveParticle(int i, int x, int y, float fx, float fy);
    // 0 when particle i was moved to a lower surface of its connected liquid, 1 when no place was found.
    int EqualiseLiquid(int x, int y, int i, int startY, int mark);

    // The movement stage of a particle's update: i of element t at pixel (px, py), with the neighbour counts
    // and the particle gravity (gx, gy) that the earlier stages worked out. Defined in particles/Movement.h, which
    // the update loop includes so that the stage and the moves it makes can inline into it.
    inline void StepMovement(int i, int t, int px, int py, int emptyNeighbours, int otherNeighbours, float gx,
                             float gy);
    // Scratch for EqualiseLiquid's search, kept so that the search does not allocate.
    std::vector<int> equaliseStack;

    // Undo snapshots (Snapshot.cpp).
    std::unique_ptr<Snapshot> TakeSnapshot();
    void ApplySnapshot(const Snapshot* snapshot);

    // Save export and import (saves/SimulationSaves.cpp). Exports leave the save's settings to the caller; imports
    // never touch the simulation's settings. Corners are pixels, inclusive, in any order.
    std::unique_ptr<GameSave> ExportSave();
    std::unique_ptr<GameSave> ExportArea(int x1, int y1, int x2, int y2);
    // 1 for a null save, else 0. A save whose kept bytes do not decode throws ParseException before anything changes.
    int ImportSave(GameSave* save);
    // Pastes the save with its origin on the cell nearest to (x, y), over what lies there.
    int ImportSaveAt(int x, int y, GameSave* save);

    // Cell of a pixel.
    float& PressureAt(int x, int y) { return pressure[y / CELL][x / CELL]; }
    float& VelocityXAt(int x, int y) { return velocityX[y / CELL][x / CELL]; }
    float& VelocityYAt(int x, int y) { return velocityY[y / CELL][x / CELL]; }
    float& AmbientHeatAt(int x, int y) { return ambientHeat[y / CELL][x / CELL]; }
    unsigned char& WallAt(int x, int y) { return wallMap[y / CELL][x / CELL]; }

    const Element& ElementOf(int type) const { return elementTable[type]; }
    bool HasProperty(int type, int property) const { return (elementTable[type].Properties & property) != 0; }
};
