/*
 * Copies the simulation's undoable state into a separate object and later writes it back over the
 * live arrays. Both directions go through one pair of templates that treat each grid, whatever its
 * dimensions, as a flat run of elements. The two member functions must stay in step: a field
 * captured in one but not restored in the other is silently lost on undo. Restoring ends with a
 * rebuild of the maps, which are derived from the particles and so have to come after them.
 */
#include "particles/Snapshot.h"

#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"

#include <algorithm>

namespace {

constexpr size_t GridCells = static_cast<size_t>(CellRows) * CellColumns;

template <typename T> std::vector<T> Capture(const T* first, size_t count)
{
    return std::vector<T>(first, first + count);
}

// Writes back over the start of the array, never past its end.
template <typename T> void Restore(const std::vector<T>& saved, T* first, size_t count)
{
    // A saved vector shorter than the array leaves the array's tail as it was, and an empty one
    // changes nothing.
    std::copy_n(saved.begin(), std::min(saved.size(), count), first);
}

} // namespace

std::unique_ptr<Snapshot> Simulation::TakeSnapshot()
{
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->pressure = Capture(&pressure[0][0], GridCells);
    snapshot->velocityX = Capture(&velocityX[0][0], GridCells);
    snapshot->velocityY = Capture(&velocityY[0][0], GridCells);
    snapshot->ambientHeat = Capture(&ambientHeat[0][0], GridCells);
    snapshot->particles = Capture(particles, MaxParticles);
    // sizeof counts the records over all three dimensions, so the store must remain a true array;
    // a pointer would give a wrong count.
    snapshot->portalStore = Capture(&portalStore[0][0][0], sizeof portalStore / sizeof(ParticleRecord));
    snapshot->wirelessChannels = Capture(&wirelessChannels[0][0], sizeof wirelessChannels / sizeof(int));
    // The gravity grids are captured even while gravity is off; only restoring them depends on the
    // setting.
    snapshot->gravityX = Capture(&gravityX[0][0], GridCells);
    snapshot->gravityY = Capture(&gravityY[0][0], GridCells);
    snapshot->gravityStrength = Capture(&gravityStrength[0][0], GridCells);
    snapshot->massMap = Capture(&massMap[0][0], GridCells);
    snapshot->wallMap = Capture(&wallMap[0][0], GridCells);
    snapshot->powerMap = Capture(&powerMap[0][0], GridCells);
    snapshot->fanVelocityX = Capture(&fanVelocityX[0][0], GridCells);
    snapshot->fanVelocityY = Capture(&fanVelocityY[0][0], GridCells);
    snapshot->stickmen.assign(std::begin(fighterStates), std::end(fighterStates));
    snapshot->stickmen.push_back(stickman2);
    snapshot->stickmen.push_back(stickman1);
    snapshot->signs = signs;
    return snapshot;
}

void Simulation::ApplySnapshot(const Snapshot* snapshot)
{
    if (!snapshot)
        return;
    // The restored particles may occupy slots above the current last index, and the particle loop
    // stops at that index, so it is raised to cover every slot.
    lastParticleIndex = MaxParticles - 1;
    recountPending = true;
    stackCheckRequested = true;

    Restore(snapshot->pressure, &pressure[0][0], GridCells);
    Restore(snapshot->velocityX, &velocityX[0][0], GridCells);
    Restore(snapshot->velocityY, &velocityY[0][0], GridCells);
    Restore(snapshot->ambientHeat, &ambientHeat[0][0], GridCells);
    Restore(snapshot->particles, particles, MaxParticles);
    Restore(snapshot->portalStore, &portalStore[0][0][0], sizeof portalStore / sizeof(ParticleRecord));
    Restore(snapshot->wirelessChannels, &wirelessChannels[0][0], sizeof wirelessChannels / sizeof(int));
    // While gravity is off its grids stay empty: a restored field would pull with no worker to renew it.
    if (newtonianGravity->gravityEnable) {
        Restore(snapshot->gravityX, &gravityX[0][0], GridCells);
        Restore(snapshot->gravityY, &gravityY[0][0], GridCells);
        Restore(snapshot->gravityStrength, &gravityStrength[0][0], GridCells);
        Restore(snapshot->massMap, &massMap[0][0], GridCells);
    }
    Restore(snapshot->wallMap, &wallMap[0][0], GridCells);
    Restore(snapshot->powerMap, &powerMap[0][0], GridCells);
    Restore(snapshot->fanVelocityX, &fanVelocityX[0][0], GridCells);
    Restore(snapshot->fanVelocityY, &fanVelocityY[0][0], GridCells);

    const std::vector<StickmanState>& figures = snapshot->stickmen;
    // The last two entries are the players, so five entries give three fighters, then stickman2 at
    // index 3 and stickman1 at index 4. The test for fewer than two keeps the unsigned subtraction
    // from wrapping round; a single entry restores stickman1 alone.
    const size_t fighters = figures.size() < 2 ? 0 : figures.size() - 2;
    std::copy_n(figures.begin(), std::min<size_t>(fighters, FighterSlots), fighterStates);
    if (figures.size() >= 1)
        stickman1 = figures[figures.size() - 1];
    if (figures.size() >= 2)
        stickman2 = figures[figures.size() - 2];

    // The whole list is replaced, so signs added since the snapshot disappear.
    signs = snapshot->signs;

    // The restored particles are at once where the maps say, with every free slot listed, and the restored walls
    // get their gravity mask at the next running frame.
    RebuildMaps(false);
    gravityMaskStale = true;
}
