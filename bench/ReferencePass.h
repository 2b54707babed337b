#pragma once

#include "particles/ParticleRecord.h"
#include "particles/SimulationConstants.h"

#include <memory>

// The least a frame over a full field must do, timed beside every scene so that the figures are ratios and do
// not depend on the machine: one record per inner pixel in row order, three pixel maps cleared, each record
// entered in one map and counted in another, then each record's temperature set to the mean of itself and its
// eight neighbours, found through the map.
class ReferencePass
{
public:
    static constexpr int Records = (SimWidth - 2 * CELL) * (SimHeight - 2 * CELL);

    ReferencePass();
    void Run();
    // Keeps the compiler from dropping the work as unused.
    float Checksum() const;

private:
    struct Storage
    {
        ParticleRecord records[Records];
        int entries[SimHeight][SimWidth];
        int counts[SimHeight][SimWidth];
        int others[SimHeight][SimWidth];
    };
    std::unique_ptr<Storage> storage;
};
