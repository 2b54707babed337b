#pragma once

#include "particles/ParticleRecord.h"
#include "particles/SignRecord.h"

#include <string_view>
#include <vector>

// What the save readers of every format share: the limits on what a file may ask for, the old wall numbering, the
// changes that bring particles of older versions up to date, and the cleaning of signs.

// The binary subtype of the current container's blocks.
constexpr unsigned char SaveBlockSubtype = 0x80;

// The bits of a particle record's field descriptor in the current container: which fields follow and how wide.
enum RecordField : unsigned
{
    FieldTempWide = 0x0001, // two bytes of kelvin instead of one byte of offset
    FieldLife = 0x0002,
    FieldLifeWide = 0x0004,
    FieldTmp = 0x0008,
    FieldTmpWide = 0x0010,
    FieldCtype = 0x0020,
    FieldDecoration = 0x0040,
    FieldVelocityX = 0x0080,
    FieldVelocityY = 0x0100,
    FieldCtypeWide = 0x0200,
    FieldTmp2 = 0x0400,
    FieldTmp2Wide = 0x0800,
    FieldTmpWidest = 0x1000,
    FieldPressureAverage = 0x2000,
};

// A SOAP particle's ctype bits: its tmp holds the next particle of its bubble, its tmp2 the previous one.
constexpr int SoapLinkNext = 0x2;
constexpr int SoapLinkPrevious = 0x4;

// The largest document or body a reader decompresses, in bytes.
constexpr unsigned MaxSaveDataLength = 209715200; // 200 MiB
// Sign texts are cut to this many characters once cleaned.
constexpr std::size_t SignTextLength = 45;
// A sign's coordinates are kept within this distance of the origin.
constexpr int SignCoordinateLimit = 65535;

// A wall byte of an older build in this build's numbering; other values come back unchanged, and the caller then
// drops those above the last wall id.
int TranslateStoredWall(int stored);
// The wall id a cell keeps: values beyond the wall table become no wall.
int LimitWallId(int wall);

// The changes of older versions that every reader makes, version by version (embers from dust, fireworks and bombs
// up to 80; figures' held element up to 87; filters and quartz up to 88; vines and conveyors up to 90).
void ApplyOlderVersionChanges(ParticleRecord& particle, int version);
// The colour of an old firework whose tmp counted its stage.
unsigned FireworkEmberColour(int tmp);

// A sign as the readers keep it: the text cleaned and cut, the position limited, an unknown justification as no
// pointer.
SignRecord MakeReadSign(std::string_view text, int x, int y, int justification);
// Collects a sign while fewer than the most a save holds are collected; the rest are dropped.
void CollectSign(std::vector<SignRecord>& signs, SignRecord sign);
// A gravity, air or edge mode from a file: one outside 0..count-1 is read as 0.
int LimitMode(int value, int count);
constexpr int GravityModeCount = 3;
constexpr int AirModeCount = 5;
constexpr int EdgeModeCount = 3;
