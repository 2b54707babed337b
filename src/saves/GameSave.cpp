/*
 * Creates saves from a size or from container bytes and switches byte-built ones between packed,
 * with only the bytes, and unpacked, with particles and grids. The byte constructors store the
 * bytes and pass through DecodeKeptBytes, which clears the settings, runs Decode and empties the
 * save if that throws. Decode picks a reader by the first three bytes. Pack and Unpack depend on
 * the stored bytes, so both do nothing on a save made from a size.
 */
#include "saves/GameSave.h"

#include <cstdio>
#include <cstring>
#include <iostream>

ParseException::ParseException(int result, std::string message) : message(std::move(message)), result(result) {}

const char* ParseException::what() const noexcept
{
    // Points into this exception's own string, so the text must be copied if it is needed after
    // the exception is gone.
    return message.c_str();
}

GameSave::GameSave(int cellWidth, int cellHeight)
{
    AllocateGrids(static_cast<unsigned>(cellWidth), static_cast<unsigned>(cellHeight));
    unpacked = true;
}

GameSave::GameSave(const char* data, int length)
{
    keepsEncoded = true;
    // Null data or a length of 0 or less leaves encodedBytes empty, and Decode then throws "No
    // data".
    if (data && length > 0)
        encodedBytes.assign(data, data + length);
    DecodeKeptBytes(true);
}

GameSave::GameSave(std::vector<unsigned char> data)
{
    keepsEncoded = true;
    encodedBytes.assign(data.begin(), data.end());
    DecodeKeptBytes(false);
}

GameSave::GameSave(const std::vector<char>& data)
{
    keepsEncoded = true;
    encodedBytes = data;
    DecodeKeptBytes(false);
}

GameSave::GameSave(const GameSave& other)
    : cellWidth(other.cellWidth), cellHeight(other.cellHeight), particleCount(other.particleCount),
      waterEEnabled(other.waterEEnabled), legacyEnable(other.legacyEnable), gravityEnable(other.gravityEnable),
      aheat_enable(other.aheat_enable), paused(other.paused), gravityMode(other.gravityMode), airMode(other.airMode),
      edgeMode(other.edgeMode), signs(other.signs), palette(other.palette), unpacked(other.unpacked),
      keepsEncoded(other.keepsEncoded), encodedBytes(other.encodedBytes)
{
    // A packed source has no particle block to copy from.
    if (!other.unpacked)
        return;
    particles = std::make_unique_for_overwrite<ParticleRecord[]>(MaxParticles);
    std::memcpy(particles.get(), other.particles.get(), sizeof(ParticleRecord) * MaxParticles);
    wallMap = other.wallMap;
    fanVelocityX = other.fanVelocityX;
    fanVelocityY = other.fanVelocityY;
}

GameSave::~GameSave() = default;

// A failed decode leaves no save behind: the message goes to standard output and the exception to the caller.
void GameSave::DecodeKeptBytes(bool keepDecoded)
{
    ClearSettings();
    unpacked = true;
    try {
        Decode(encodedBytes.data(), static_cast<int>(encodedBytes.size()));
    } catch (const ParseException& error) {
        std::cout << error.what() << std::endl;
        FreeGrids();
        signs.clear();
        palette.clear();
        encodedBytes.clear();
        throw;
    }
    if (!keepDecoded)
        DropDecoded();
}

void GameSave::ClearSettings()
{
    // Readers set only what their format stores. The legacy reader, for example, assigns paused
    // from version 44 on, so an old value would otherwise survive.
    waterEEnabled = false;
    legacyEnable = false;
    gravityEnable = false;
    aheat_enable = false;
    paused = false;
    gravityMode = 0;
    airMode = 0;
    edgeMode = 0;
}

void GameSave::Pack()
{
    // Without kept bytes the decoded data could not be had again.
    if (unpacked && keepsEncoded)
        DropDecoded();
}

void GameSave::Unpack()
{
    if (!keepsEncoded || unpacked)
        return;
    ClearSettings();
    unpacked = true;
    try {
        Decode(encodedBytes.data(), static_cast<int>(encodedBytes.size()));
    } catch (const ParseException&) {
        DropDecoded();
        throw;
    }
}

void GameSave::AllocateGrids(unsigned width, unsigned height)
{
    cellWidth = width;
    cellHeight = height;
    particleCount = 0;
    particles = std::make_unique_for_overwrite<ParticleRecord[]>(MaxParticles);
    wallMap.Allocate(width, height);
    fanVelocityX.Allocate(width, height);
    fanVelocityY.Allocate(width, height);
}

void GameSave::FreeGrids()
{
    particles.reset();
    wallMap.Free();
    fanVelocityX.Free();
    fanVelocityY.Free();
}

void GameSave::DropDecoded()
{
    // Size, particleCount, settings and palette stay as they are and remain readable while the
    // save is packed.
    unpacked = false;
    FreeGrids();
    signs.clear();
}

void GameSave::Decode(const char* data, int length)
{
    // Sixteen bytes cover the magic compared below and the 12-byte header that the legacy reader
    // indexes without a length check.
    if (!data || length < 16)
        throw ParseException(ParseException::Corrupt, "No data");
    if (std::memcmp(data, "fuC", 3) == 0 || std::memcmp(data, "Gqz", 3) == 0) {
        DecodeLegacy(data, length);
        return;
    }
    if (std::memcmp(data, "KVX", 3) == 0) {
        if (data[3] != '1')
            throw ParseException(ParseException::NewerVersion, "Save format from newer version");
        DecodeCurrent(data, length);
        return;
    }
    std::cerr << "Got Magic number '" << data[0] << data[1] << data[2] << "'" << std::endl;
    throw ParseException(ParseException::Corrupt, "Invalid save format");
}
