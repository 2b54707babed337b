#pragma once

#include "particles/SimulationConstants.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// Newtonian gravity on the cell grid: the mass that particles leave in massMap each frame becomes a field pulling
// towards it, by convolution with an inverse-square kernel through fast Fourier transforms. A worker thread does
// the transforms; once per running frame Exchange hands it the frame's mass and takes the last field it finished,
// so the field trails the particles by a frame or more. Regions that GRAVITY WALL closes off from the border
// neither feel the field nor add to it.
//
// The main thread owns massMap, the field grids, the wall map and gravityMask; the worker works on its own grids
// and on copies of the walls and the mask, handed over under the mutex while it waits.
class NewtonianGravity
{
public:
    using GridRow = float[CellColumns];
    using Grid = float[CellRows][CellColumns];
    using Mask = std::uint32_t[CellRows][CellColumns];
    using WallGrid = unsigned char[CellRows][CellColumns];

    // Main thread. The grids move between the two sides by pointer swaps in Exchange, so read them through these
    // pointers afresh after every exchange.
    GridRow* massMap;         // mass deposited during the current frame
    GridRow* gravityStrength; // magnitude of the field; not masked
    GridRow* gravityY;
    GridRow* gravityX;
    Mask gravityMask; // all ones where Newtonian gravity acts, 0 elsewhere and on gravity walls
    const unsigned char (*wallMap)[CellColumns];
    bool gravityEnable = false; // the worker runs

    explicit NewtonianGravity(const unsigned char (*wallMap)[CellColumns]);
    ~NewtonianGravity();
    NewtonianGravity(const NewtonianGravity&) = delete;
    NewtonianGravity& operator=(const NewtonianGravity&) = delete;

    // Starts the worker, restarting one that runs, from an empty field.
    void StartWorker();
    // Stops and joins the worker if it runs; in any case leaves the field and the mass map empty.
    void StopWorker();
    // Once per running frame: takes a finished field and hands over this frame's mass, or, while the worker is
    // still busy, drops this frame's mass. A worker whose last computation found nothing new is left asleep while
    // the mass, the walls and the mask stay as they were then. Then masks the field and empties massMap for the
    // next frame.
    void Exchange();
    // Blocks until the worker has finished its computation and waits for an exchange; at once when it is stopped.
    void WaitForField();
    // The mask afresh from the walls: a region acts only when it reaches the border.
    void RebuildMask();
    // An empty field and mass map, and gravity everywhere until the next mask rebuild.
    void Clear();

private:
    struct Transforms;

    // Worker side, touched by the main thread only under the mutex while the worker waits.
    Grid previousMassMap; // mass of the last computation, as masked
    GridRow* workerMassMap;
    GridRow* workerGravityX;
    GridRow* workerGravityY;
    GridRow* workerGravityStrength;
    WallGrid workerWalls;
    Mask workerMask;
    WallGrid previousWalls;
    Mask previousMask;
    bool fieldChanged = false; // the last computation made a new field
    bool transformsReady = false;
    std::unique_ptr<Transforms> transforms;

    std::thread worker;
    std::mutex mutex;
    std::condition_variable condition;           // the worker waits here for new mass or a stop
    std::condition_variable fieldReadyCondition; // WaitForField waits here
    bool ready = false;                          // the worker has finished and waits for an exchange
    bool stopRequested = false;

    // Each side's grid of the four pairs (mass, x, y, magnitude).
    Grid grids[8];

    void HandOverWallsAndMask();
    // Under the mutex while the worker waits: this frame's mass, the walls and the mask are those of the worker's
    // last computation, which found nothing new in them either, so handing them over would only wake the worker to
    // leave everything as it is.
    bool NothingNewToCompute() const;
    void ClearMainGrids();
    void WorkerLoop();
    void BuildTransforms();
    void DestroyTransforms();
    void Compute();
};

// Resamples a row-major grid of sourceWidth x sourceHeight into one of destinationWidth x destinationHeight.
void ResizeGridBilinear(const float* source, float* destination, int sourceWidth, int sourceHeight,
                        int destinationWidth, int destinationHeight);
