// Any bytes either load or are refused; what loads runs a few frames and saves again, and that save loads too.

#include "base/Random.h"
#include "particles/AirField.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"
#include "support/Scene.h"

#include <bzlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int FramesPerInput = 3;
constexpr std::size_t HeaderLength = 12;
constexpr std::size_t MaxMutatedBody = 1 << 20;

// One simulation for the whole run: building one is far slower than clearing it.
Simulation& SharedSimulation()
{
    static Simulation* sim = new Simulation();
    return *sim;
}

void ApplySettings(Simulation& sim, const GameSave& save)
{
    sim.legacyEnable = save.legacyEnable;
    sim.waterEEnabled = save.waterEEnabled;
    sim.aheat_enable = save.aheat_enable;
    sim.paused = 0;
    sim.gravityMode = save.gravityMode;
    sim.airField->airMode = save.airMode;
    sim.ApplyEdgeMode(save.edgeMode);
}

bool KnownMagic(const uint8_t* data, std::size_t size)
{
    return size > HeaderLength &&
           (std::memcmp(data, "KVX", 3) == 0 || std::memcmp(data, "Gqz", 3) == 0 || std::memcmp(data, "fuC", 3) == 0);
}

// The body of a container in its uncompressed form; empty when it does not decompress.
std::vector<char> Body(const uint8_t* data, std::size_t size)
{
    std::vector<char> body(MaxMutatedBody);
    unsigned length = static_cast<unsigned>(body.size());
    std::vector<char> compressed(data + HeaderLength, data + size);
    if (BZ2_bzBuffToBuffDecompress(body.data(), &length, compressed.data(), static_cast<unsigned>(compressed.size()), 0,
                                   0) != BZ_OK)
        return {};
    body.resize(length);
    return body;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// A change to the compressed bytes almost always breaks the stream, so most mutations change the body instead and
// compress it again, with the header's length following it (but not always).
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    if (seed % 5 == 0 || !KnownMagic(data, size))
        return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<char> body = Body(data, size);
    if (body.empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t used = body.size();
    body.resize(MaxMutatedBody);
    body.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(body.data()), used, body.size()));

    std::vector<char> compressed(body.size() + body.size() / 100 + 600);
    unsigned compressedLength = static_cast<unsigned>(compressed.size());
    if (BZ2_bzBuffToBuffCompress(compressed.data(), &compressedLength, body.data(), static_cast<unsigned>(body.size()),
                                 9, 0, 0) != BZ_OK ||
        HeaderLength + compressedLength > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 7 == 0)
        LLVMFuzzerMutate(data + 4, 4, 4); // the version, cell size and grid size
    if (seed % 11 != 0) {
        for (int b = 0; b < 4; b++)
            data[8 + b] = static_cast<uint8_t>((body.size() >> (8 * b)) & 0xFF);
    }
    std::memcpy(data + HeaderLength, compressed.data(), compressedLength);
    return HeaderLength + compressedLength;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    std::unique_ptr<GameSave> save;
    try {
        save = std::make_unique<GameSave>(reinterpret_cast<const char*>(data), static_cast<int>(size));
    } catch (const ParseException&) {
        return 0;
    }

    // A copy packs and unpacks like its source.
    GameSave copy(*save);
    copy.Pack();
    copy.Unpack();

    Simulation& sim = SharedSimulation();
    SeedRandom(1);
    sim.ClearAll();
    ApplySettings(sim, *save);
    sim.ImportSave(save.get());
    sim.ImportSaveAt(300, 200, &copy);
    for (int frame = 0; frame < FramesPerInput; frame++)
        RunFrame(sim);

    const std::unique_ptr<GameSave> exported = sim.ExportSave();
    sim.StoreSettings(exported.get());
    const std::vector<char> bytes = exported->Encode();
    if (bytes.empty()) {
        std::fprintf(stderr, "a simulation could not be saved\n");
        std::abort();
    }
    try {
        GameSave again(bytes.data(), static_cast<int>(bytes.size()));
    } catch (const ParseException& error) {
        std::fprintf(stderr, "a fresh save did not load: %s\n", error.what());
        std::abort();
    }
    return 0;
}
