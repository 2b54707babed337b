#pragma once

#include "base/Maths.h"
#include "particles/ParticleRecord.h"
#include "particles/SignRecord.h"
#include "particles/SimulationConstants.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Why a save could not be read. Callers show what() to the player; result travels with it.
class ParseException : public std::exception
{
public:
    enum Result : int
    {
        Corrupt = 1,      // damaged, unreadable or of an unknown kind
        NewerVersion = 2, // made by a newer version
        TooLarge = 3,     // too large, or its cell size is wrong
        OutOfMemory = 4,  // memory for it could not be had
    };

    std::string message;
    int result;

    ParseException(int result, std::string message);
    const char* what() const noexcept override;
};

// A grid of cells indexed [y][x], one owned block. Empty while the save is packed.
template <typename T> class SaveGrid
{
public:
    void Allocate(unsigned width, unsigned height)
    {
        columns = width;
        cells.assign(static_cast<std::size_t>(width) * height, T{});
    }
    void Free()
    {
        columns = 0;
        cells.clear();
        cells.shrink_to_fit();
    }
    T* operator[](unsigned y) { return cells.data() + static_cast<std::size_t>(y) * columns; }
    const T* operator[](unsigned y) const { return cells.data() + static_cast<std::size_t>(y) * columns; }
    T* data() { return cells.data(); }
    const T* data() const { return cells.data(); }
    std::size_t size() const { return cells.size(); }

private:
    unsigned columns = 0;
    std::vector<T> cells;
};

// A save held in memory: a rectangle of the simulation measured in cells, with its particles, walls, fan velocities,
// settings, signs and element palette. A save built from container bytes keeps them, and may drop its decoded data
// (packed) and decode it again on demand (unpacked). One thread at a time.
class GameSave
{
public:
    // The container this build writes, and the newest reader version it answers to.
    static constexpr int FormatVersion = 91;
    static constexpr int MinorVersion = 3;
    static constexpr unsigned MaxCellWidth = CellColumns; // 153
    static constexpr unsigned MaxCellHeight = CellRows;   // 96

    unsigned cellWidth = 0;  // pixel width 4 * cellWidth
    unsigned cellHeight = 0; // pixel height 4 * cellHeight
    bool madeByNewerVersion = false;
    int particleCount = 0; // leading slots of particles in use; among them type 0 is empty
    // MaxParticles records while unpacked, positions in the save's own pixels (0 <= x < W, 0 <= y < H).
    std::unique_ptr<ParticleRecord[]> particles;
    SaveGrid<unsigned char> wallMap; // wall id per cell
    SaveGrid<float> fanVelocityX;
    SaveGrid<float> fanVelocityY;

    bool waterEEnabled = false;
    bool legacyEnable = false;
    bool gravityEnable = false;
    bool aheat_enable = false;
    bool paused = false;
    int gravityMode = 0;
    int airMode = 0;
    int edgeMode = 0;

    std::vector<SignRecord> signs; // at most 16 after decoding
    // Element identifier ("DEFAULT_PT_" and a tag) with the id that the writing build gave it.
    std::vector<std::pair<std::string, int>> palette;

    bool unpacked = false;     // particles, grids and signs are present
    bool keepsEncoded = false; // built from container bytes, which decoded once without error
    std::vector<char> encodedBytes;

    // An empty unpacked save of that size; it keeps no bytes and never packs.
    GameSave(int cellWidth, int cellHeight);
    // Keeps a copy of the bytes and decodes them; the save stays unpacked. Throws ParseException.
    GameSave(const char* data, int length);
    // Keeps the bytes, decodes them to validate them and packs. Throws ParseException.
    explicit GameSave(std::vector<unsigned char> data);
    explicit GameSave(const std::vector<char>& data);
    // A deep copy in the state of its source; madeByNewerVersion starts false.
    GameSave(const GameSave& other);
    GameSave& operator=(const GameSave&) = delete;
    ~GameSave();

    bool IsPacked() const { return !unpacked; }
    // Drops the decoded data of a byte-built save; a save built from its size keeps it.
    void Pack();
    // Decodes the kept bytes again when packed. On failure the save stays packed and the exception passes on.
    void Unpack();

    // Sets the size, particleCount 0, a particle block (not cleared) and zeroed grids. Only on a save without grids.
    void AllocateGrids(unsigned cellWidth, unsigned cellHeight);
    void FreeGrids();
    void DropDecoded();

    // The container bytes of an unpacked save; null and length 0, or an empty vector, when compression fails.
    std::unique_ptr<char[]> Encode(int& length) const;
    std::vector<char> Encode() const;

    // Decodes the bytes into this save, choosing the reader by the magic, or throws ParseException.
    void Decode(const char* data, int length);
    // The reader of the current container (SaveReader.cpp).
    void DecodeCurrent(const char* data, int length);
    // The reader of the two older formats (LegacySaveReader.cpp).
    void DecodeLegacy(const char* data, int length);

    // Moves everything through p' = transform * p + translate, then shifts the result to start at pixel (0, 0) and
    // resizes the grid to it, at most the field's size (SaveReorient.cpp). Unpacks a packed save first.
    void Reorient(Float2x2 transform, Float2 translate);

private:
    void ClearSettings();
    void DecodeKeptBytes(bool keepDecoded);
};
