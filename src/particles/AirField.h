#pragma once

#include "base/WorkerThreads.h"
#include "particles/SimulationConstants.h"

class Simulation;

// The air of a simulation on the cell grid: velocity, pressure and ambient heat, indexed [row][column]. The
// simulation's pointers velocityX, velocityY, pressure and ambientHeat point straight at the live grids here.
// Everything is held in fixed arrays, so a step allocates nothing. The steps may run on the air's own worker while
// the main thread rebuilds the particle maps; everything else is main thread only.
class AirField
{
public:
    using Grid = float[CellRows][CellColumns];
    using Mask = unsigned char[CellRows][CellColumns];

    enum AirMode : int
    {
        AirOn = 0,
        PressureOff = 1,
        VelocityOff = 2,
        AirOff = 3,
        NoUpdate = 4,
    };

    // heatBlock bit of a cell that ambient heat cannot enter; the bits below it count the particles of the step
    // there that skipped their heat exchange, so that eight of them close the cell too.
    static constexpr unsigned char HeatBlocked = 0x8;

    Simulation* sim;      // owner; the heat step reads its gravityMode
    int airMode;          // AirMode (save key "airMode")
    float ambientAirTemp; // outside air, K

    // The simulation's maps, stored by its constructor.
    const unsigned char (*wallMap)[CellColumns] = nullptr;
    const unsigned char (*powerMap)[CellColumns] = nullptr; // read only by RebuildMasks
    const float (*fanVelocityX)[CellColumns] = nullptr;
    const float (*fanVelocityY)[CellColumns] = nullptr;

    // Live grids and the buffers each step writes before copying them back whole.
    Grid velocityX; // positive rightwards
    Grid velocityXNext;
    Grid velocityY; // positive downwards
    Grid velocityYNext;
    Grid pressure;
    Grid pressureNext;
    Grid ambientHeat; // K, not clamped
    Grid ambientHeatNext;

    // Filled from the walls each running frame after the steps; elements may raise them until the next fill.
    Mask airBlock;  // nonzero where the cell blocks air
    Mask heatBlock; // HeatBlocked where the cell blocks ambient heat

    float kernel[3][3]; // smoothing weights by [row offset + 1][column offset + 1]

    // The frame's steps run on the worker unless this is cleared; the results are the same either way.
    bool stepsOnWorker = true;

    explicit AirField(Simulation* sim);

    // One step of velocity and pressure.
    void Update();
    // One step of ambient heat; also lets warm air above a cell lift it while gravity points down.
    void UpdateHeat();
    // Update, then UpdateHeat when asked, handed to the worker; until FinishSteps returns the caller must leave the
    // grids and masks alone (it reads the walls and the fans only).
    void StartSteps(bool withHeat);
    void FinishSteps();
    // How many frames' steps ran on the worker. Only the tests that compare it with one thread read it.
    long StepsOnWorker() const { return worker.SharesOnHelpers(); }
    void ClearFlow();
    void ReverseFlow();
    void ResetHeat();
    // Both masks afresh from the walls and their power counters.
    void RebuildMasks();
    void MakeKernel();

    static bool WallBlocksAir(int wall, int power);
    static bool WallBlocksHeat(int wall, int power);

private:
    WorkerThreads worker{1};
};
