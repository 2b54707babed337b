/*
 * Fills a block of records once with a fixed temperature pattern, then smooths those temperatures
 * through a pixel map on each run. A run rebuilds its maps from zero, but the temperatures carry
 * over from one run to the next.
 */
#include "bench/ReferencePass.h"

#include <cstring>

ReferencePass::ReferencePass() : storage(std::make_unique<Storage>())
{
    int i = 0;
    for (int y = CELL; y < SimHeight - CELL; y++)
        for (int x = CELL; x < SimWidth - CELL; x++) {
            ParticleRecord& record = storage->records[i];
            record = ParticleRecord{};
            record.type = 1;
            record.x = static_cast<float>(x);
            record.y = static_cast<float>(y);
            record.temp = static_cast<float>((x * 7 + y * 13) % 1000);
            i++;
        }
}

void ReferencePass::Run()
{
    Storage& s = *storage;
    std::memset(s.entries, 0, sizeof s.entries);
    std::memset(s.counts, 0, sizeof s.counts);
    std::memset(s.others, 0, sizeof s.others);
    for (int i = 0; i < Records; i++) {
        const ParticleRecord& record = s.records[i];
        const int x = static_cast<int>(record.x + 0.5f);
        const int y = static_cast<int>(record.y + 0.5f);
        s.entries[y][x] = MapEntry(i, record.type);
        s.counts[y][x]++;
    }
    // A second loop, because a record's right and lower neighbours must be in the map before it
    // looks for them.
    for (int i = 0; i < Records; i++) {
        ParticleRecord& record = s.records[i];
        const int x = static_cast<int>(record.x + 0.5f);
        const int y = static_cast<int>(record.y + 0.5f);
        float sum = 0.0f;
        int found = 0;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                const int entry = s.entries[y + dy][x + dx];
                if (entry) {
                    sum += s.records[EntryIndex(entry)].temp;
                    found++;
                }
            }
        // Written in place, so later records average in this new value. A corner record finds 4
        // entries instead of 9, hence the division by the number found.
        record.temp = sum / static_cast<float>(found);
    }
}

float ReferencePass::Checksum() const
{
    return storage->records[Records / 2].temp + static_cast<float>(storage->counts[SimHeight / 2][SimWidth / 2]);
}
