/*
 * Encodes an unpacked save as a twelve-byte header followed by a bzip2-compressed BSON document.
 * GameSave::Encode first builds binary blocks from the walls and particles, then appends them with
 * the settings, palette and signs to one document, which Compress packs. PixelLists groups
 * particle slots by pixel, and the position, particle and soap blocks all walk those lists in the
 * same sequence, so their entries match by order alone. EncodeParticles has to finish before
 * EncodeSoapLinks starts, because links are written as the places it records in savePosition.
 */
#include "saves/GameSave.h"

#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "saves/SaveFormat.h"

#include <bson/bson.h>
#include <bzlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Used only to reserve space. The longest record WriteRecord can produce is 27 bytes: 3 for type
// and descriptor, 2 temperature, 2 life, 4 tmp, 4 ctype, 4 decoration, 2 velocity, 2 tmp2 and 4
// pressure average.
constexpr std::size_t WorstRecordBytes = 57;

// The document under construction; destroyed on every path.
class BsonDocument
{
public:
    BsonDocument() { bson_init(&document); }
    ~BsonDocument() { bson_destroy(&document); }
    // A bson_t may own a heap buffer, so a copied wrapper would destroy the same buffer twice.
    BsonDocument(const BsonDocument&) = delete;
    BsonDocument& operator=(const BsonDocument&) = delete;
    bson_t* get() { return &document; }

private:
    bson_t document;
};

// One byte of a float field: v * scale + 127.5, kept within 0..255 before it becomes an integer.
unsigned char ScaledByte(float value, float scale)
{
    // With scale 16 a velocity of 1.0 gives 143.5 and is stored as 143; zero would be 127.
    const float scaled = value * scale + 127.5f;
    // Written as a negated comparison so that NaN also ends up as 0; converting NaN or an
    // out-of-range float to an integer type is undefined.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<unsigned char>(scaled);
}

// A float's low 16 bits once truncated toward zero; NaN counts as 0.
unsigned LowBitsOf(float value)
{
    // Negative values keep their two's complement low half: -1.5 truncates to -1 and is stored as
    // 0xFFFF.
    return static_cast<unsigned>(SaturateToInt(value)) & 0xFFFF;
}

bool Finite(float value)
{
    return std::isfinite(value);
}

void Put(std::vector<unsigned char>& out, unsigned value)
{
    // The mask lets callers pass a shifted value without trimming it first.
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

// Each field writer below appends its bytes and returns the descriptor bits that announce them.

unsigned PutTemperature(std::vector<unsigned char>& out, float temp)
{
    // Near 294.15 the temperature fits one signed byte, the rounded distance from 294.15. 294.15
    // gives floor(0.5) = 0, and 284.15 gives floor(-9.5) = -10, stored as 0xF6. The bound of 127
    // keeps the result within -127..127. NaN fails the comparison and takes the wide form.
    if (std::fabs(temp - 294.15f) < 127.0f) {
        Put(out, static_cast<unsigned>(static_cast<int>(std::floor(temp - 293.65f))));
        return 0;
    }
    // The wide form holds whole degrees, rounded by the added 0.5 and limited to 16 bits; NaN
    // becomes 0 before the cast. 1000.0 is written as E8 03, low byte first.
    const float limited = temp == temp ? std::clamp(temp + 0.5f, 0.0f, 65535.0f) : 0.0f;
    const unsigned kelvin = static_cast<unsigned>(limited);
    Put(out, kelvin);
    Put(out, kelvin >> 8);
    return FieldTempWide;
}

unsigned PutLife(std::vector<unsigned char>& out, int life)
{
    if (life == 0)
        return 0;
    // Life has at most two bytes in a record, so larger values saturate at 65535 instead of
    // wrapping to a small number.
    if (life > 65535) {
        Put(out, 0xFF);
        Put(out, 0xFF);
        return FieldLife | FieldLifeWide;
    }
    // A negative life is stored as an explicit zero byte, with its field bit set, unlike a life of
    // 0, which writes nothing.
    if (life < 0) {
        Put(out, 0);
        return FieldLife;
    }
    Put(out, static_cast<unsigned>(life));
    // The second byte is added only when it is needed: 200 takes one byte, while 300 (0x012C) is
    // written as 2C 01.
    if ((life >> 8) & 0xFF) {
        Put(out, static_cast<unsigned>(life) >> 8);
        return FieldLife | FieldLifeWide;
    }
    return FieldLife;
}

unsigned PutTmp(std::vector<unsigned char>& out, unsigned tmp)
{
    if (tmp == 0)
        return 0;
    // One, two or four bytes are used, whichever first holds the value. A negative tmp arrives
    // here as a large unsigned number and takes all four.
    Put(out, tmp);
    if (!(tmp & 0xFFFFFF00u))
        return FieldTmp;
    Put(out, tmp >> 8);
    if (!(tmp & 0xFFFF0000u))
        return FieldTmp | FieldTmpWide;
    // The upper half goes out high byte first, after the low half in the opposite order:
    // 0x12345678 becomes 78 56 12 34. A reader has to follow exactly this order.
    Put(out, tmp >> 24);
    Put(out, tmp >> 16);
    return FieldTmp | FieldTmpWide | FieldTmpWidest;
}

unsigned PutCtype(std::vector<unsigned char>& out, unsigned ctype)
{
    if (ctype == 0)
        return 0;
    Put(out, ctype);
    if (!(ctype & 0xFFFFFF00u))
        return FieldCtype;
    // There is no two-byte form; anything above 0xFF takes four bytes, the low one first and the
    // rest from the top down. 0x12345678 becomes 78 12 34 56, which differs from the order in
    // PutTmp.
    Put(out, ctype >> 24);
    Put(out, ctype >> 16);
    Put(out, ctype >> 8);
    return FieldCtype | FieldCtypeWide;
}

unsigned PutDecoration(std::vector<unsigned char>& out, unsigned dcolour)
{
    // The top byte decides: when it is zero, the colour is dropped even if the lower three bytes
    // are set.
    if (!(dcolour >> 24))
        return 0;
    Put(out, dcolour >> 24);
    Put(out, dcolour >> 16);
    Put(out, dcolour >> 8);
    Put(out, dcolour);
    return FieldDecoration;
}

unsigned PutVelocity(std::vector<unsigned char>& out, float velocity, unsigned field)
{
    // Tiny velocities are omitted, and NaN too, since the comparison is false for it. The caller
    // passes the bit to return, so both axes share this code.
    if (!(std::fabs(velocity) > 0.001f))
        return 0;
    Put(out, ScaledByte(velocity, 16.0f));
    return field;
}

unsigned PutTmp2(std::vector<unsigned char>& out, unsigned tmp2)
{
    if (tmp2 == 0)
        return 0;
    // A record carries the low 16 bits of tmp2: 5 is written as 05, 0x0105 as 05 01.
    Put(out, tmp2);
    if (!((tmp2 >> 8) & 0xFF))
        return FieldTmp2;
    Put(out, tmp2 >> 8);
    return FieldTmp2 | FieldTmp2Wide;
}

unsigned PutPressureAverage(std::vector<unsigned char>& out, const ParticleRecord& particle)
{
    // Glass, quartz and tungsten keep their own stress in pavg, which a reload starts afresh.
    const bool keepsStress =
        particle.type == ElementId::GLAS || particle.type == ElementId::QRTZ || particle.type == ElementId::TUNG;
    // One nonzero average is enough to store both, so the field is four bytes long whenever it is
    // present.
    if ((particle.pavg0 == 0.0f && particle.pavg1 == 0.0f) || keepsStress)
        return 0;
    const unsigned pavg0 = LowBitsOf(particle.pavg0);
    const unsigned pavg1 = LowBitsOf(particle.pavg1);
    Put(out, pavg0);
    Put(out, pavg0 >> 8);
    Put(out, pavg1);
    Put(out, pavg1 >> 8);
    return FieldPressureAverage;
}

// One particle record: type, descriptor, then the fields the descriptor names, in this order.
void WriteRecord(std::vector<unsigned char>& out, const ParticleRecord& particle)
{
    // The two descriptor bytes are placeholders until the writers below have reported their bits.
    // The record is remembered by index because appending may reallocate the vector and leave a
    // pointer dangling. ListByPixel admits types 1 to 255 only, so the type fits its single byte.
    const std::size_t start = out.size();
    out.push_back(static_cast<unsigned char>(particle.type));
    out.push_back(0);
    out.push_back(0);
    // The order of these calls is the order of the bytes in the record. Fields carry no tags of
    // their own, so moving a call changes the format.
    unsigned descriptor = PutTemperature(out, particle.temp);
    descriptor |= PutLife(out, particle.life);
    descriptor |= PutTmp(out, static_cast<unsigned>(particle.tmp));
    descriptor |= PutCtype(out, static_cast<unsigned>(particle.ctype));
    descriptor |= PutDecoration(out, particle.dcolour);
    descriptor |= PutVelocity(out, particle.vx, FieldVelocityX);
    descriptor |= PutVelocity(out, particle.vy, FieldVelocityY);
    descriptor |= PutTmp2(out, static_cast<unsigned>(particle.tmp2));
    descriptor |= PutPressureAverage(out, particle);
    // Low byte first; a descriptor bit above the sixteenth would be lost here.
    out[start + 1] = static_cast<unsigned char>(descriptor & 0xFF);
    out[start + 2] = static_cast<unsigned char>(descriptor >> 8);
}

void PutBigEndian24(std::vector<unsigned char>& out, unsigned value)
{
    // High byte first, unlike the two-byte fields of a record: 258 becomes 00 01 02. Values need
    // to stay below 2^24.
    out.push_back(static_cast<unsigned char>(value >> 16));
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void AppendBlock(bson_t* document, const char* key, const std::vector<unsigned char>& block)
{
    // The key length of -1 tells libbson to measure the zero-terminated key itself.
    bson_append_binary(document, key, -1, static_cast<bson_subtype_t>(SaveBlockSubtype), block.data(),
                       static_cast<uint32_t>(block.size()));
}

bool Utf8(const std::string& text)
{
    // The final false also rejects text containing a zero byte.
    return bson_utf8_validate(text.data(), text.size(), false);
}

// The wall of every cell, and the two velocity bytes of each fan, both in column order.
struct WallBlocks
{
    std::vector<unsigned char> walls;
    std::vector<unsigned char> fans;
    bool anyWall = false;
};

// Walls are placed row by row at y * cellWidth + x: in a save 3 cells wide, cell (1, 2) lands at
// index 7. Fan bytes are appended as cells are visited, column by column, and carry no
// coordinates, so swapping the two loops would leave the walls unchanged but reorder the fans.
WallBlocks EncodeWalls(const GameSave& save)
{
    WallBlocks blocks;
    blocks.walls.resize(static_cast<std::size_t>(save.cellWidth) * save.cellHeight);
    for (unsigned x = 0; x < save.cellWidth; x++) {
        for (unsigned y = 0; y < save.cellHeight; y++) {
            const unsigned char wall = save.wallMap[y][x];
            blocks.walls[y * save.cellWidth + x] = wall;
            if (wall != 0)
                blocks.anyWall = true;
            if (wall == WallId::Fan) {
                blocks.fans.push_back(ScaledByte(save.fanVelocityX[y][x], 64.0f));
                blocks.fans.push_back(ScaledByte(save.fanVelocityY[y][x], 64.0f));
            }
        }
    }
    return blocks;
}

// Each pixel's particles as a list threaded through the slots, lowest slot first.
struct PixelLists
{
    // In firstAt and lastAt, -1 marks a pixel without particles; in nextInPixel it ends the list.
    // Pixels are numbered row by row, while nextInPixel is indexed by particle slot.
    std::size_t pixels = 0;
    std::vector<int> firstAt, lastAt, countAt;
    std::vector<int> nextInPixel;
    int soapCount = 0;
};

PixelLists ListByPixel(const GameSave& save, unsigned width, unsigned height)
{
    PixelLists lists;
    lists.pixels = static_cast<std::size_t>(width) * height;
    lists.firstAt.assign(lists.pixels, -1);
    lists.lastAt.assign(lists.pixels, -1);
    lists.countAt.assign(lists.pixels, 0);
    lists.nextInPixel.assign(MaxParticles, -1);
    // The clamp keeps the slot index within nextInPixel, which has MaxParticles entries.
    const int count = std::clamp(save.particleCount, 0, MaxParticles);
    for (int i = 0; i < count; i++) {
        const ParticleRecord& particle = save.particles[i];
        // Non-finite coordinates are dropped before they are turned into pixels.
        if (particle.type <= 0 || particle.type > 255 || !Finite(particle.x) || !Finite(particle.y))
            continue;
        const int px = PixelOf(particle.x);
        const int py = PixelOf(particle.y);
        // The format has no place for a particle outside the area.
        if (px < 0 || py < 0 || static_cast<unsigned>(px) >= width || static_cast<unsigned>(py) >= height)
            continue;
        const std::size_t pixel = static_cast<std::size_t>(py) * width + px;
        // Appending at the tail keeps slots in ascending order. If slots 4 and 9 share a pixel,
        // firstAt is 4, nextInPixel[4] is 9, lastAt is 9 and countAt is 2.
        if (lists.lastAt[pixel] < 0)
            lists.firstAt[pixel] = i;
        else
            lists.nextInPixel[lists.lastAt[pixel]] = i;
        lists.lastAt[pixel] = i;
        lists.countAt[pixel]++;
        if (particle.type == ElementId::SOAP)
            lists.soapCount++;
    }
    return lists;
}

// Every pixel gets a three-byte count, empty ones included. Particle records do not hold their
// position, so these counts are what ties a record to its pixel.
std::vector<unsigned char> EncodePositions(const PixelLists& lists)
{
    std::vector<unsigned char> block;
    block.reserve(lists.pixels * 3);
    for (std::size_t pixel = 0; pixel < lists.pixels; pixel++)
        PutBigEndian24(block, static_cast<unsigned>(lists.countAt[pixel]));
    return block;
}

// The records in pixel order; savePosition learns each slot's place in the block, counted from 1.
std::vector<unsigned char> EncodeParticles(const GameSave& save, const PixelLists& lists,
                                           std::vector<unsigned>& savePosition)
{
    std::vector<unsigned char> block;
    block.reserve(WorstRecordBytes * MaxParticles);
    unsigned written = 0;
    for (std::size_t pixel = 0; pixel < lists.pixels; pixel++) {
        for (int i = lists.firstAt[pixel]; i >= 0; i = lists.nextInPixel[i]) {
            // Counting from 1 leaves 0 free to mean that a slot was not written.
            savePosition[i] = ++written;
            WriteRecord(block, save.particles[i]);
        }
    }
    return block;
}

// One three-byte entry is written per soap particle, linked or not, in the order of the particle
// records; skipping one would shift all later links to the wrong particles.
std::vector<unsigned char> EncodeSoapLinks(const GameSave& save, const PixelLists& lists,
                                           const std::vector<unsigned>& savePosition)
{
    std::vector<unsigned char> block;
    block.reserve(static_cast<std::size_t>(lists.soapCount) * 3);
    for (std::size_t pixel = 0; pixel < lists.pixels; pixel++) {
        for (int i = lists.firstAt[pixel]; i >= 0; i = lists.nextInPixel[i]) {
            const ParticleRecord& particle = save.particles[i];
            if (particle.type != ElementId::SOAP)
                continue;
            // The range test comes before tmp is used as an index. A partner that was left out of
            // the save still has position 0, so its link reads the same as no link.
            const bool linked = (particle.ctype & SoapLinkNext) && particle.tmp >= 0 && particle.tmp < MaxParticles;
            PutBigEndian24(block, linked ? savePosition[particle.tmp] : 0);
        }
    }
    return block;
}

void AppendOrigin(bson_t* root)
{
    bson_t origin;
    // A nested document has to be closed before its parent is appended to again, hence the strict
    // begin and end pairs here and in the functions below.
    bson_append_document_begin(root, "origin", -1, &origin);
    bson_append_int32(&origin, "majorVersion", -1, GameSave::FormatVersion);
    bson_append_int32(&origin, "minorVersion", -1, GameSave::MinorVersion);
    bson_append_int32(&origin, "buildNum", -1, 328);
    bson_append_int32(&origin, "snapshotId", -1, 1);
    bson_append_int32(&origin, "modId", -1, 1);
    bson_append_utf8(&origin, "releaseType", -1, "B", -1);
    bson_append_utf8(&origin, "platform", -1, "LIN32", -1);
    bson_append_utf8(&origin, "builtType", -1, "SSE2", -1);
    bson_append_document_end(root, &origin);

    bson_t minimumVersion;
    bson_append_document_begin(root, "minimumVersion", -1, &minimumVersion);
    bson_append_int32(&minimumVersion, "major", -1, 90);
    bson_append_int32(&minimumVersion, "minor", -1, 2);
    bson_append_document_end(root, &minimumVersion);
}

void AppendSettings(bson_t* root, const GameSave& save)
{
    bson_append_bool(root, "waterEEnabled", -1, save.waterEEnabled);
    bson_append_bool(root, "legacyEnable", -1, save.legacyEnable);
    bson_append_bool(root, "gravityEnable", -1, save.gravityEnable);
    bson_append_bool(root, "aheat_enable", -1, save.aheat_enable);
    bson_append_bool(root, "paused", -1, save.paused);
    bson_append_int32(root, "gravityMode", -1, save.gravityMode);
    bson_append_int32(root, "airMode", -1, save.airMode);
    bson_append_int32(root, "edgeMode", -1, save.edgeMode);
}

void AppendBlocks(bson_t* root, const std::vector<unsigned char>& particleBlock,
                  const std::vector<unsigned char>& positionBlock, const WallBlocks& walls,
                  const std::vector<unsigned char>& soapBlock)
{
    if (!particleBlock.empty())
        AppendBlock(root, "parts", particleBlock);
    // Written even when there are no particles, whereas the other blocks are left out when they
    // have nothing to say. The wall block needs the anyWall flag for that, since its vector has
    // one entry per cell even if all are zero.
    AppendBlock(root, "partsPos", positionBlock);
    if (walls.anyWall)
        AppendBlock(root, "wallMap", walls.walls);
    if (!walls.fans.empty())
        AppendBlock(root, "fanMap", walls.fans);
    if (!soapBlock.empty())
        AppendBlock(root, "soapLinks", soapBlock);
}

// Each entry uses the element's identifier as its key and the numeric id used in this save as its
// value. An identifier that cannot be a key is skipped.
void AppendPalette(bson_t* root, const std::vector<std::pair<std::string, int>>& palette)
{
    bson_t array;
    bson_append_array_begin(root, "palette", -1, &array);
    for (const auto& [identifier, id] : palette) {
        // A key must be valid UTF-8 without an inner zero; this build's identifiers always are.
        if (Utf8(identifier) && identifier.find('\0') == std::string::npos)
            bson_append_int32(&array, identifier.c_str(), -1, id);
    }
    bson_append_array_end(root, &array);
}

void AppendSigns(bson_t* root, const std::vector<SignRecord>& signs, unsigned width, unsigned height)
{
    // A sign whose text is not valid UTF-8 has no place in the document and is left out like an empty one.
    const auto qualifies = [width, height](const SignRecord& sign) {
        return !sign.text.empty() && sign.x >= 0 && static_cast<unsigned>(sign.x) <= width && sign.y >= 0 &&
               static_cast<unsigned>(sign.y) <= height && Utf8(sign.text);
    };
    // Checked beforehand so that no empty "signs" array is written. Signs whose text Reorient
    // cleared drop out through the same test.
    if (!std::any_of(signs.begin(), signs.end(), qualifies))
        return;
    bson_t array;
    bson_append_array_begin(root, "signs", -1, &array);
    for (const SignRecord& sign : signs) {
        if (!qualifies(sign))
            continue;
        bson_t entry;
        // All entries share the key "sign", so they can be told apart only by iterating over the
        // array.
        bson_append_document_begin(&array, "sign", -1, &entry);
        bson_append_utf8(&entry, "text", -1, sign.text.data(), static_cast<int>(sign.text.size()));
        bson_append_int32(&entry, "justification", -1, sign.justification);
        bson_append_int32(&entry, "x", -1, sign.x);
        bson_append_int32(&entry, "y", -1, sign.y);
        bson_append_document_end(&array, &entry);
    }
    bson_append_array_end(root, &array);
}

// The twelve-byte header and the compressed document; length stays untouched when compression fails.
std::unique_ptr<char[]> Compress(bson_t* root, unsigned cellWidth, unsigned cellHeight, int& length)
{
    const unsigned documentLength = root->len;
    const uint8_t* documentBytes = bson_get_data(root);
    // The output buffer is twice the document's size plus the header; if the compressed data does
    // not fit, bzip2 reports an error and the result is null.
    const std::size_t room = 2 * static_cast<std::size_t>(documentLength);
    auto output = std::make_unique_for_overwrite<char[]>(room + 12);
    std::memcpy(output.get(), "KVX1", 4);
    output[4] = static_cast<char>(GameSave::FormatVersion);
    output[5] = static_cast<char>(CELL);
    output[6] = static_cast<char>(cellWidth & 0xFF);
    output[7] = static_cast<char>(cellHeight & 0xFF);
    // The uncompressed length, low byte first: 70000 (0x00011170) is stored as 70 11 01 00.
    for (int b = 0; b < 4; b++)
        output[8 + b] = static_cast<char>((documentLength >> (8 * b)) & 0xFF);

    // Goes in as the space available after the header and comes back as the number of bytes used.
    unsigned compressedLength = static_cast<unsigned>(room);
    const int status = BZ2_bzBuffToBuffCompress(output.get() + 12, &compressedLength,
                                                const_cast<char*>(reinterpret_cast<const char*>(documentBytes)),
                                                documentLength, 9, 0, 0);
    if (status != BZ_OK) {
        std::printf("Save Error\n\n");
        return nullptr;
    }
    length = static_cast<int>(compressedLength + 12);
    return output;
}

} // namespace

std::unique_ptr<char[]> GameSave::Encode(int& length) const
{
    // Cleared first, so each null return leaves the caller with a length of 0.
    length = 0;
    // This method is const and does not unpack the save itself, so a save still in encoded form
    // yields null.
    if (!unpacked)
        return nullptr;
    const unsigned width = cellWidth * CELL;
    const unsigned height = cellHeight * CELL;

    const WallBlocks walls = EncodeWalls(*this);
    const PixelLists lists = ListByPixel(*this, width, height);
    const std::vector<unsigned char> positionBlock = EncodePositions(lists);
    // Sized for every possible slot, since a soap link may name any of them, and zero until
    // EncodeParticles assigns a place.
    std::vector<unsigned> savePosition(MaxParticles, 0);
    const std::vector<unsigned char> particleBlock = EncodeParticles(*this, lists, savePosition);
    const std::vector<unsigned char> soapBlock = EncodeSoapLinks(*this, lists, savePosition);

    BsonDocument document;
    bson_t* root = document.get();
    AppendOrigin(root);
    AppendSettings(root, *this);
    AppendBlocks(root, particleBlock, positionBlock, walls, soapBlock);
    // The palette explains ids used by particles, so it is left out when no particle was written.
    if (!particleBlock.empty() && !palette.empty())
        AppendPalette(root, palette);
    AppendSigns(root, signs, width, height);
    return Compress(root, cellWidth, cellHeight, length);
}

// Wraps the other overload for callers that want a vector; failure shows as an empty result.
std::vector<char> GameSave::Encode() const
{
    int length = 0;
    const std::unique_ptr<char[]> bytes = Encode(length);
    if (!bytes)
        return {};
    return std::vector<char>(bytes.get(), bytes.get() + length);
}
