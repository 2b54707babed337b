#pragma once

#include "elements/ElementIds.h"

#include <array>
#include <cstddef>
#include <memory>

class GameSave;
struct ParticleRecord;

// Reads the two older save formats ("Gqz" and "fuC") into a save: a 12-byte header, then a bzip2 body of fixed
// sections whose presence and encoding follow the format version. Throws ParseException for anything it cannot
// read; the save then holds what was read so far, and its owner discards it.
class LegacySaveReader
{
public:
    LegacySaveReader(GameSave& save, const char* data, int length);
    void Read();

private:
    GameSave& save;
    const unsigned char* data;
    int length;

    bool doubleByteTemperatures; // "Gqz" stores a temperature in two bytes, "fuC" in one
    int version = 0;
    bool hasTemperatures = false;

    std::unique_ptr<unsigned char[]> body;
    std::size_t bodyLength = 0;
    std::size_t cursor = 0;

    // Per stored element id, its place among the old Game-of-Life elements (-1 for others) and whether that
    // Game-of-Life rule has only two states.
    std::array<int, ElementId::TableSize> lifePosition;
    std::array<bool, ElementId::TableSize> twoStateLife;

    void ReadHeader();
    void Decompress();
    void ReadWalls();
    void ReadFans();
    void ReadTypes();
    void ReadVelocities();
    void ReadLives();
    void ReadTmps();
    void ReadTmp2s();
    void ReadDecorations();
    void ReadTemperatures();
    void ReadCtypes();
    void ReadSigns();

    // The next bytes of the body; a section that runs past its end refuses the save with its line number.
    const unsigned char* Take(std::size_t bytes, int line);
    bool HasFanByte(int stored) const;
    bool HasCtypeByte(int stored) const;
    bool HasTmp2Byte(int stored) const;
    void ApplyFixUps(ParticleRecord& particle) const;
};
