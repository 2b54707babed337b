/*
 * Decodes the current save container: a 12-byte header, then a bzip2 body that holds a BSON
 * document. The header sizes the grids, and one walk over the document's keys writes settings and
 * palette into the save but only notes where the binary blocks lie. The blocks are decoded after
 * the walk, because walls need fans and records need positions, in whatever order the keys came.
 * Soap links come after the particles, since they refer to filled slots. Damage throws
 * ParseException and leaves the save partly filled.
 */
#include "saves/GameSave.h"

#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "saves/SaveFormat.h"

#include <bson/bson.h>
#include <bzlib.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr int NewestMajor = GameSave::FormatVersion;
constexpr int NewestMinor = GameSave::MinorVersion;

[[noreturn]] void Corrupt()
{
    throw ParseException(ParseException::Corrupt, "Save data corrupt");
}

// bson_iter_next answers false at the end and at damage alike; only damage leaves an error offset.
void CheckEnded(const bson_iter_t& iterator)
{
    if (iterator.err_off != 0)
        Corrupt();
}

// A binary block of the document, kept when it has the format's subtype and some bytes.
struct Block
{
    // Borrowed from the decompressed document, which has to outlive the block.
    const unsigned char* data = nullptr;
    std::size_t length = 0;

    // KeepBlock sets the pointer only together with a length above zero, so this test also rules
    // out an empty block.
    bool Kept() const { return data != nullptr; }
};

// Reads a block from its start; every read is checked against the block's end first.
class BlockReader
{
public:
    explicit BlockReader(const Block& block) : data(block.data), length(block.length) {}

    // Cannot wrap as long as position stays within length, which is what the checks before each
    // read ensure.
    std::size_t Remaining() const { return length - position; }
    bool Has(std::size_t count) const { return Remaining() >= count; }
    // Does no check itself; the caller must have asked Has first.
    unsigned Byte() { return data[position++]; }
    // A byte of a record: one the block does not hold makes the save corrupt.
    unsigned FieldByte()
    {
        if (!Has(1))
            Corrupt();
        return Byte();
    }
    // Most significant byte first, so 00 01 02 gives 258. The caller must know that three bytes
    // remain.
    unsigned BigEndian24()
    {
        const unsigned value =
            (unsigned(data[position]) << 16) | (unsigned(data[position + 1]) << 8) | unsigned(data[position + 2]);
        position += 3;
        return value;
    }

private:
    const unsigned char* data;
    std::size_t length;
    std::size_t position = 0;
};

// A block that fails the test is logged and left as it was, so its section is skipped and the rest
// of the save is still read. If a key occurs twice, the later usable block wins.
void KeepBlock(const bson_iter_t& iterator, Block& block, const char* what)
{
    bson_subtype_t subtype = BSON_SUBTYPE_BINARY;
    uint32_t length = 0;
    const uint8_t* data = nullptr;
    const int type = bson_iter_type(&iterator);
    if (type == BSON_TYPE_BINARY)
        bson_iter_binary(&iterator, &subtype, &length, &data);
    const unsigned subtypeByte = static_cast<unsigned char>(subtype);
    if (type == BSON_TYPE_BINARY && subtypeByte == SaveBlockSubtype && length > 0 && data) {
        block.data = data;
        block.length = length;
        return;
    }
    if (type != BSON_TYPE_BINARY)
        length = 0;
    std::fprintf(stderr, "Invalid datatype of %s: %d[%d] %d[%d] %d[%d]\n", what, type, type == BSON_TYPE_BINARY,
                 subtypeByte, subtypeByte == SaveBlockSubtype, int(length), length > 0);
}

void WrongType(const char* name)
{
    std::fprintf(stderr, "Wrong type for %s\n", name);
}

// Properties may come in any order, and a missing one keeps its zero or empty text. A known name
// with the wrong type ends in the last branch: it is logged and not applied.
SignRecord ReadSign(const bson_iter_t& signIterator)
{
    bson_iter_t field;
    if (!bson_iter_recurse(&signIterator, &field))
        Corrupt();
    std::string_view text;
    int x = 0, y = 0, justification = 0;
    while (bson_iter_next(&field)) {
        const char* name = bson_iter_key(&field);
        const int type = bson_iter_type(&field);
        if (std::strcmp(name, "text") == 0 && type == BSON_TYPE_UTF8) {
            uint32_t length = 0;
            const char* value = bson_iter_utf8(&field, &length);
            // The view points into the document; MakeReadSign makes a string of its own from it.
            text = value ? std::string_view(value, length) : std::string_view();
        } else if (std::strcmp(name, "justification") == 0 && type == BSON_TYPE_INT32) {
            justification = bson_iter_int32(&field);
        } else if (std::strcmp(name, "x") == 0 && type == BSON_TYPE_INT32) {
            x = bson_iter_int32(&field);
        } else if (std::strcmp(name, "y") == 0 && type == BSON_TYPE_INT32) {
            y = bson_iter_int32(&field);
        } else {
            std::fprintf(stderr, "Unknown sign property %s\n", name);
        }
    }
    // The loop also stops at damage, and without this check a sign cut off halfway would be kept.
    CheckEnded(field);
    return MakeReadSign(text, x, y, justification);
}

void ReadSigns(const bson_iter_t& arrayIterator, std::vector<SignRecord>& signs)
{
    bson_iter_t element;
    if (!bson_iter_recurse(&arrayIterator, &element))
        Corrupt();
    while (bson_iter_next(&element)) {
        // Signs are recognised by their key, not by their place in the array.
        if (std::strcmp(bson_iter_key(&element), "sign") != 0)
            continue;
        if (bson_iter_type(&element) != BSON_TYPE_DOCUMENT) {
            WrongType("sign");
            continue;
        }
        // The sign is read before the limit on their number applies, so damage inside a surplus
        // sign still refuses the save.
        CollectSign(signs, ReadSign(element));
    }
    CheckEnded(element);
}

void ReadPalette(const bson_iter_t& arrayIterator, std::vector<std::pair<std::string, int>>& palette)
{
    bson_iter_t element;
    if (!bson_iter_recurse(&arrayIterator, &element))
        Corrupt();
    while (bson_iter_next(&element)) {
        // The key becomes the entry's string and the value its number. Stored order and repeated
        // keys are kept, and values of other types are skipped without a message.
        if (bson_iter_type(&element) == BSON_TYPE_INT32)
            palette.emplace_back(bson_iter_key(&element), bson_iter_int32(&element));
    }
    CheckEnded(element);
}

// Refuses a save whose oldest reader is newer than this build.
void CheckMinimumVersion(const bson_iter_t& documentIterator)
{
    bson_iter_t element;
    if (!bson_iter_recurse(&documentIterator, &element))
        Corrupt();
    // The defaults refuse when in doubt: without a major the save counts as too new, and a missing
    // minor does so when the major equals this build's.
    int major = INT_MAX, minor = INT_MAX;
    while (bson_iter_next(&element)) {
        if (bson_iter_type(&element) != BSON_TYPE_INT32)
            continue;
        const char* name = bson_iter_key(&element);
        if (std::strcmp(name, "major") == 0)
            major = bson_iter_int32(&element);
        else if (std::strcmp(name, "minor") == 0)
            minor = bson_iter_int32(&element);
        else
            WrongType("minimumVersion");
    }
    CheckEnded(element);
    // The minor number matters only when the majors are equal. For a build 90.2, a requirement of
    // 90.3 or 91.0 is refused and one of 89.9 accepted.
    if (major > NewestMajor || (major == NewestMajor && minor > NewestMinor))
        throw ParseException(ParseException::NewerVersion, "Save from a newer version: Requires version " +
                                                               std::to_string(major) + "." + std::to_string(minor));
}

// Each field reader below takes the bytes that the descriptor announces for its field, in their stored byte order.

float ReadTemperature(BlockReader& reader, unsigned descriptor)
{
    // Wide temperatures are whole kelvins, low byte first: 2C 01 gives 300. The low byte has a
    // statement of its own so that it is certain to be read first.
    if (descriptor & FieldTempWide) {
        const unsigned low = reader.FieldByte();
        return static_cast<float>(low | (reader.FieldByte() << 8));
    }
    // The single byte is a signed offset from 294.15: FB is -5 and gives 289.15.
    return static_cast<float>(static_cast<signed char>(reader.FieldByte())) + 294.15f;
}

int ReadLife(BlockReader& reader, unsigned descriptor)
{
    unsigned life = reader.FieldByte();
    if (descriptor & FieldLifeWide)
        life |= reader.FieldByte() << 8;
    return static_cast<int>(life);
}

int ReadTmp(BlockReader& reader, unsigned descriptor)
{
    unsigned tmp = reader.FieldByte();
    if (descriptor & FieldTmpWide) {
        tmp |= reader.FieldByte() << 8;
        // The widest form counts only within the wide one. Its last two bytes come top byte first,
        // so 01 02 03 04 gives 0x03040201.
        if (descriptor & FieldTmpWidest) {
            tmp |= reader.FieldByte() << 24;
            tmp |= reader.FieldByte() << 16;
        }
    }
    return static_cast<int>(tmp);
}

int ReadCtype(BlockReader& reader, unsigned descriptor)
{
    unsigned ctype = reader.FieldByte();
    // Differs from the order in ReadTmp: after the low byte the others run from the top down, so
    // 01 02 03 04 gives 0x02030401.
    if (descriptor & FieldCtypeWide) {
        ctype |= reader.FieldByte() << 24;
        ctype |= reader.FieldByte() << 16;
        ctype |= reader.FieldByte() << 8;
    }
    return static_cast<int>(ctype);
}

unsigned ReadDecoration(BlockReader& reader)
{
    // Top byte first throughout: 11 22 33 44 gives 0x11223344.
    unsigned colour = reader.FieldByte() << 24;
    colour |= reader.FieldByte() << 16;
    colour |= reader.FieldByte() << 8;
    colour |= reader.FieldByte();
    return colour;
}

float ReadVelocity(BlockReader& reader)
{
    // A byte of 127 stands for rest; 0 gives -7.9375 and 255 gives 8, in steps of a sixteenth.
    return (static_cast<int>(reader.FieldByte()) - 127) / 16.0f;
}

int ReadTmp2(BlockReader& reader, unsigned descriptor)
{
    unsigned tmp2 = reader.FieldByte();
    if (descriptor & FieldTmp2Wide)
        tmp2 |= reader.FieldByte() << 8;
    return static_cast<int>(tmp2);
}

float ReadSixteenBits(BlockReader& reader)
{
    unsigned value = reader.FieldByte();
    value |= reader.FieldByte() << 8;
    return static_cast<float>(value);
}

// The fields a record's descriptor names, in their stored order.
void ReadRecord(BlockReader& reader, ParticleRecord& particle)
{
    // The type and the two descriptor bytes are read unchecked, because ReadParticles has made
    // sure of four bytes: these three and the first of the temperature.
    particle.type = static_cast<int>(reader.Byte());
    // Two statements: the operands of | may be read in either order.
    const unsigned descriptorLow = reader.Byte();
    const unsigned descriptor = descriptorLow | (reader.Byte() << 8);
    // Every record has a temperature, so the descriptor only chooses its width. The fields after
    // it are optional and keep their defaults when absent. Nothing in the block marks where a
    // field starts, so leaving one out or swapping two would shift everything that follows, later
    // records included.
    particle.temp = ReadTemperature(reader, descriptor);
    if (descriptor & FieldLife)
        particle.life = ReadLife(reader, descriptor);
    if (descriptor & FieldTmp)
        particle.tmp = ReadTmp(reader, descriptor);
    if (descriptor & FieldCtype)
        particle.ctype = ReadCtype(reader, descriptor);
    if (descriptor & FieldDecoration)
        particle.dcolour = ReadDecoration(reader);
    if (descriptor & FieldVelocityX)
        particle.vx = ReadVelocity(reader);
    if (descriptor & FieldVelocityY)
        particle.vy = ReadVelocity(reader);
    if (descriptor & FieldTmp2)
        particle.tmp2 = ReadTmp2(reader, descriptor);
    // One bit announces both averages, four bytes in all.
    if (descriptor & FieldPressureAverage) {
        particle.pavg0 = ReadSixteenBits(reader);
        particle.pavg1 = ReadSixteenBits(reader);
    }
}

// What versions before this one stored differently, and the soap links that the links block rebuilds.
void BringUpToDate(ParticleRecord& particle, int version)
{
    using namespace ElementId;
    // Has to come before the switch, since it may change the particle's type.
    ApplyOlderVersionChanges(particle, version);
    switch (particle.type) {
    case PHOT:
        if (version <= 89)
            particle.flags |= FlagPhotonDeco;
        break;
    case DLAY:
        if (version <= 90)
            particle.temp -= 1.0f;
        break;
    case SOAP:
        // Done for every version. The stored bits would make tmp and tmp2 count as slots before
        // LinkSoap has set them, so a soap without a usable link has to end up unlinked.
        particle.ctype &= ~(SoapLinkNext | SoapLinkPrevious);
        break;
    case CRAY:
        // Moves tmp2 into the bits of ctype above the lowest eight: ctype 2 with tmp2 3 becomes
        // 0x0302.
        if (version <= 90 && particle.tmp2 != 0) {
            particle.ctype |= static_cast<int>(static_cast<unsigned>(particle.tmp2) << 8);
            particle.tmp2 = 0;
        }
        break;
    case PSTN:
        if (version <= 86 && particle.ctype != 0)
            particle.life = 1;
        // Replaces whatever temperature the record held.
        if (version <= 90)
            particle.temp = 283.15f;
        break;
    default:
        break;
    }
}

// Checks the header's cell size and area, sizes the grids, and answers the format version that wrote the save.
int ReadHeader(GameSave& save, const unsigned char* header)
{
    // A newer version is only flagged here and reading goes on; the refusal, if there is one,
    // comes from the document's minimumVersion.
    const int version = header[4];
    if (version > GameSave::FormatVersion)
        save.madeByNewerVersion = true;
    if (header[5] > CELL)
        throw ParseException(ParseException::TooLarge, "Incorrect CELL size");
    // Has to precede AllocateGrids, so that the sizes it gets are within the save's limits.
    if (header[6] > GameSave::MaxCellWidth || header[7] > GameSave::MaxCellHeight)
        throw ParseException(ParseException::TooLarge, "Save too large");
    save.AllocateGrids(header[6], header[7]);
    return version;
}

// The decompressed document, as long as what really came out, whatever the header claimed.
struct Document
{
    std::unique_ptr<char[]> bytes;
    unsigned length = 0;
};

Document Decompress(const char* data, int length)
{
    const auto* header = reinterpret_cast<const unsigned char*>(data);
    // Stored low byte first: 00 10 00 00 claims 4096 bytes.
    const unsigned claimed =
        unsigned(header[8]) | (unsigned(header[9]) << 8) | (unsigned(header[10]) << 16) | (unsigned(header[11]) << 24);
    // Refusing before the allocation bounds the memory a header can ask for, and keeps claimed + 1
    // from wrapping to zero.
    if (claimed >= MaxSaveDataLength)
        throw ParseException(ParseException::TooLarge, "Save data too large, refusing");
    Document document;
    // The non-throwing form returns null on failure, which lets the shortage be reported as a
    // ParseException like the other refusals.
    document.bytes.reset(new (std::nothrow) char[claimed + 1]);
    if (!document.bytes)
        throw ParseException(ParseException::OutOfMemory, "Unable to allocate memory");
    document.bytes[claimed] = 0;
    // Goes in as the room available and comes back as the bytes produced. A body longer than
    // claimed does not fit, so the call fails and the save is refused; a shorter one just lowers
    // the length.
    document.length = claimed;
    // The cast is needed because bzlib takes its source as a non-const pointer, though it only
    // reads it.
    if (BZ2_bzBuffToBuffDecompress(document.bytes.get(), &document.length, const_cast<char*>(data + 12),
                                   static_cast<unsigned>(length - 12), 0, 0) != BZ_OK)
        throw ParseException(ParseException::Corrupt, "Unable to decompress");
    return document;
}

// The document's own length must lie within the bytes; what follows it is not looked at.
void OpenDocument(const Document& document, bson_iter_t& iterator)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(document.bytes.get());
    // The smallest BSON document has five bytes: a four-byte length and a closing zero. The check
    // also covers the four reads below.
    if (document.length < 5)
        Corrupt();
    const uint32_t ownLength =
        uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
    if (ownLength > document.length || !bson_iter_init_from_data(&iterator, bytes, ownLength))
        Corrupt();
}

// What the document holds apart from the settings and the palette, which go straight into the save.
struct DocumentParts
{
    // These point into the Document's bytes and must not be used once it is gone.
    Block parts, partsPos, walls, fans, soapLinks;
    std::vector<SignRecord> signs;
};

// With the wrong type the setting keeps the value it had.
void ReadBool(const bson_iter_t& iterator, const char* name, bool& setting)
{
    if (bson_iter_type(&iterator) == BSON_TYPE_BOOL)
        setting = bson_iter_bool(&iterator);
    else
        WrongType(name);
}

void ReadMode(const bson_iter_t& iterator, const char* name, int& setting, int count)
{
    // The two kinds of bad input end differently: a number out of range sets the mode to 0, while
    // a wrong type leaves it alone.
    if (bson_iter_type(&iterator) == BSON_TYPE_INT32)
        setting = LimitMode(bson_iter_int32(&iterator), count);
    else
        WrongType(name);
}

// Keys without a branch are passed over silently. A setting that occurs twice takes its last
// usable value, while repeated sign arrays add up until the limit. Settings met before a failing
// minimumVersion have already been written to the save when it throws.
DocumentParts ReadDocument(bson_iter_t& iterator, GameSave& save)
{
    DocumentParts found;
    while (bson_iter_next(&iterator)) {
        const char* name = bson_iter_key(&iterator);
        const int type = bson_iter_type(&iterator);
        if (std::strcmp(name, "signs") == 0) {
            if (type == BSON_TYPE_ARRAY)
                ReadSigns(iterator, found.signs);
            else
                WrongType(name);
        } else if (std::strcmp(name, "parts") == 0) {
            KeepBlock(iterator, found.parts, "particle data");
        } else if (std::strcmp(name, "partsPos") == 0) {
            KeepBlock(iterator, found.partsPos, "particle position data");
        } else if (std::strcmp(name, "wallMap") == 0) {
            KeepBlock(iterator, found.walls, "wall data");
        } else if (std::strcmp(name, "fanMap") == 0) {
            KeepBlock(iterator, found.fans, "fan data");
        } else if (std::strcmp(name, "soapLinks") == 0) {
            KeepBlock(iterator, found.soapLinks, "soap data");
        } else if (std::strcmp(name, "legacyEnable") == 0) {
            ReadBool(iterator, name, save.legacyEnable);
        } else if (std::strcmp(name, "gravityEnable") == 0) {
            ReadBool(iterator, name, save.gravityEnable);
        } else if (std::strcmp(name, "aheat_enable") == 0) {
            ReadBool(iterator, name, save.aheat_enable);
        } else if (std::strcmp(name, "waterEEnabled") == 0) {
            ReadBool(iterator, name, save.waterEEnabled);
        } else if (std::strcmp(name, "paused") == 0) {
            ReadBool(iterator, name, save.paused);
        } else if (std::strcmp(name, "gravityMode") == 0) {
            ReadMode(iterator, name, save.gravityMode, GravityModeCount);
        } else if (std::strcmp(name, "airMode") == 0) {
            ReadMode(iterator, name, save.airMode, AirModeCount);
        } else if (std::strcmp(name, "edgeMode") == 0) {
            ReadMode(iterator, name, save.edgeMode, EdgeModeCount);
        } else if (std::strcmp(name, "palette") == 0) {
            // Cleared before the type is looked at, so a palette of the wrong type leaves an empty
            // one, and a repeated key replaces the earlier entries.
            save.palette.clear();
            if (type == BSON_TYPE_ARRAY)
                ReadPalette(iterator, save.palette);
        } else if (std::strcmp(name, "minimumVersion") == 0) {
            if (type == BSON_TYPE_DOCUMENT)
                CheckMinimumVersion(iterator);
            else
                WrongType(name);
        }
    }
    CheckEnded(iterator);
    return found;
}

void ReadWalls(GameSave& save, const Block& walls, const Block& fans)
{
    const unsigned cellWidth = save.cellWidth, cellHeight = save.cellHeight;
    // One byte per cell is needed; a longer block is accepted and its rest ignored.
    if (static_cast<std::size_t>(cellWidth) * cellHeight > walls.length) {
        std::fprintf(stderr, "Not enough wall data\n");
        Corrupt();
    }
    BlockReader fanBytes(fans);
    // Columns are the outer loop because the fan bytes are stored in that order, although the wall
    // bytes lie in rows: at width 100, x 3 and y 2 read byte 203. Swapping the loops would give
    // fans each other's velocities.
    for (unsigned x = 0; x < cellWidth; x++) {
        for (unsigned y = 0; y < cellHeight; y++) {
            const int stored = walls.data[y * cellWidth + x];
            if (stored == 0)
                continue;
            int wall = TranslateStoredWall(stored);
            // Tests the translated id, so every stored number that means a fan takes its two bytes
            // and the following fans stay in step.
            if (wall == WallId::Fan && fans.Kept()) {
                if (fanBytes.Has(2)) {
                    // 127 means still air and 191 gives 1.0.
                    save.fanVelocityX[y][x] = (static_cast<int>(fanBytes.Byte()) - 127) / 64.0f;
                    save.fanVelocityY[y][x] = (static_cast<int>(fanBytes.Byte()) - 127) / 64.0f;
                } else {
                    // The fan wall is still placed, with its velocity left as it was.
                    std::fprintf(stderr, "Not enough fan data\n");
                }
            }
            save.wallMap[y][x] = static_cast<unsigned char>(LimitWallId(wall));
        }
    }
}

// Each pixel's count of records, then that many records, pixel by pixel in rows.
void ReadParticles(GameSave& save, const Block& parts, const Block& partsPos, int version)
{
    const std::size_t width = save.cellWidth * CELL, height = save.cellHeight * CELL;
    // Three bytes per pixel hold its count. With this check done once, the loops can call
    // BigEndian24 without asking Has.
    if (width * height * 3 > partsPos.length) {
        std::fprintf(stderr, "Not enough particle position data\n");
        Corrupt();
    }
    BlockReader positions(partsPos);
    BlockReader records(parts);
    for (std::size_t y = 0; y < height; y++) {
        for (std::size_t x = 0; x < width; x++) {
            for (unsigned n = positions.BigEndian24(); n > 0; n--) {
                // Checked for each record, so an excessive count ends here once slots or bytes run
                // out. Four bytes are the shortest record: type, descriptor and a narrow
                // temperature.
                if (save.particleCount >= MaxParticles || !records.Has(4))
                    Corrupt();
                ParticleRecord& particle = save.particles[save.particleCount++];
                // Resets the slot first, because ReadRecord writes only the fields that are
                // present.
                particle = ParticleRecord{};
                // Records carry no position; it follows from the pixel whose count is being worked
                // off.
                particle.x = static_cast<float>(x);
                particle.y = static_cast<float>(y);
                ReadRecord(records, particle);
                BringUpToDate(particle, version);
            }
        }
    }
}

// Records go into slots in save order, so save position R is slot R - 1.
void LinkSoap(GameSave& save, const Block& soapLinks)
{
    ParticleRecord* particles = save.particles.get();
    const int particleCount = save.particleCount;
    BlockReader links(soapLinks);
    for (int s = 0; s < particleCount; s++) {
        // Only soap has entries in the block, three bytes each in slot order, so other particles
        // must be skipped without reading. The types have to be final by now, or the entries would
        // fall to the wrong particles.
        if (particles[s].type != ElementId::SOAP)
            continue;
        // A short block is no error: the remaining soap gets no next link.
        if (!links.Has(3))
            break;
        const unsigned position = links.BigEndian24();
        // Position 0 means no next particle. Others outside the save are ignored too, but their
        // bytes are already consumed, which keeps later entries aligned.
        if (position < 1 || position > static_cast<unsigned>(particleCount))
            continue;
        const int t = static_cast<int>(position) - 1;
        if (particles[t].type != ElementId::SOAP)
            continue;
        // Both ends are set together. If slot 0 stores position 3, its tmp becomes 2 and slot 2
        // gets a tmp2 of 0. When two particles name the same next one, the later slot replaces the
        // earlier in tmp2.
        particles[s].ctype |= SoapLinkNext;
        particles[s].tmp = t;
        particles[t].ctype |= SoapLinkPrevious;
        particles[t].tmp2 = s;
    }
}

void AddSigns(std::vector<SignRecord>& signs, std::vector<SignRecord>& readSigns)
{
    for (SignRecord& sign : readSigns) {
        // Counts the signs the save already has, which the limit in CollectSign does not see.
        if (signs.size() >= SignRecord::MaxSigns)
            break;
        signs.push_back(std::move(sign));
    }
}

} // namespace

// data must hold at least the 12 header bytes, since they are read by fixed position and the body
// is the rest of length.
void GameSave::DecodeCurrent(const char* data, int length)
{
    const int version = ReadHeader(*this, reinterpret_cast<const unsigned char*>(data));
    // Stays in scope to the end of the function, because the iterator and the blocks in found
    // point into it.
    const Document document = Decompress(data, length);
    bson_iter_t iterator;
    OpenDocument(document, iterator);
    DocumentParts found = ReadDocument(iterator, *this);

    if (found.walls.Kept())
        ReadWalls(*this, found.walls, found.fans);
    // Neither block is of use alone: the positions say how many records belong to each pixel, and
    // the records say what they are.
    if (found.parts.Kept() && found.partsPos.Kept())
        ReadParticles(*this, found.parts, found.partsPos, version);
    if (found.soapLinks.Kept() && particleCount > 0)
        LinkSoap(*this, found.soapLinks);
    AddSigns(signs, found.signs);
}
