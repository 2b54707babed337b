/*
 * Reads the two older save formats into a GameSave. A plain header gives version, settings and
 * size; the rest is a bzip2 stream that is expanded into body and cut into sections lying back to
 * back. Read calls the section readers in stored order, and each gets its bytes from Take, which
 * advances the shared cursor. Later sections depend on earlier ones: the stored walls tell how
 * many fan bytes follow, and the types fix the particle count and which particles have tmp2 and
 * ctype bytes. Which sections exist depends on the version.
 */
#include "saves/LegacySaveReader.h"

#include "elements/Element.h"
#include "particles/ParticleRecord.h"
#include "particles/SimulationConstants.h"
#include "particles/SimulationTables.h"
#include "saves/GameSave.h"
#include "saves/SaveFormat.h"

#include <bzlib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

using namespace ElementId;

namespace {

// Three bytes of magic, one each for settings, version, cell size, width and height, and four for
// the unpacked length.
constexpr std::size_t HeaderLength = 12;
constexpr int NewestVersion = 91;
constexpr float UnknownElementTemperature = 295.15f;

// Bit 0x8 of flags on an old sponge that was moving.
constexpr unsigned SpongeWasMoving = 0x8;

// The line numbers that name the section a short body ran out in.
enum SectionLine : int
{
    // The values only become part of Take's message; no decision depends on them.
    LineFanX = 1373,
    LineFanY = 1381,
    LineTypes = 1393,
    LineVelocity = 1428,
    LineLifeWide = 1445,
    LineLifeNarrow = 1456,
    LineTmp = 1471,
    LineTmp2 = 1501,
    LineDecoAlpha = 1517,
    LineDecoRed = 1535,
    LineDecoGreen = 1553,
    LineDecoBlue = 1571,
    LineTemperature = 1591,
    LineCtype = 1633,
    LineSignHeader = 1770,
    LineSignText = 1781,
};

// The default temperature of every element id, for saves that store none; built once, never changed.
const std::array<float, TableSize>& DefaultTemperatures()
{
    static const std::array<float, TableSize> temperatures = [] {
        std::array<float, TableSize> table;
        // The element table may be shorter than TableSize, so every slot gets a value before the
        // known ids overwrite theirs.
        table.fill(UnknownElementTemperature);
        const std::vector<Element> elements = MakeElementTable();
        for (std::size_t id = 0; id < elements.size() && id < table.size(); ++id)
            table[id] = elements[id].Temperature;
        return table;
    }();
    return temperatures;
}

int BigEndian16(const unsigned char* bytes)
{
    // The bytes 0x01 0x02 give 258. Life, tmp and two-byte temperatures use this order, while sign
    // positions use the opposite one.
    return (bytes[0] << 8) + bytes[1];
}

int LittleEndian16(const unsigned char* bytes)
{
    return bytes[0] + (bytes[1] << 8);
}

float FanVelocity(unsigned char byte)
{
    // Byte 127 means no motion; 0 gives about -1.98 and 255 gives 2.
    return (byte - 127) / 64.0f;
}

float ParticleVelocity(unsigned char byte)
{
    // The same midpoint of 127 with a coarser step: 255 gives 8 and 0 gives -7.9375.
    return (byte - 127) / 16.0f;
}

// Old walls 1 to 8 were numbered the other way round.
int TranslateLegacyWall(int stored, int version)
{
    // In versions 44 to 70 the stored id 126 counts as no wall. This is tested before any
    // renumbering.
    if (stored == 0 || (version >= 44 && version <= 70 && stored == 126))
        return 0;
    // Mirrors 1 to 8, so 1 becomes 8 and 4 becomes 5; other ids pass through. From version 44 the
    // result is translated further, and the limit comes last, whatever the path.
    int wall = stored >= 1 && stored <= 8 ? 9 - stored : stored;
    if (version >= 44)
        wall = TranslateStoredWall(wall);
    return LimitWallId(wall);
}

} // namespace

void GameSave::DecodeLegacy(const char* data, int length)
{
    LegacySaveReader(*this, data, length).Read();
}

LegacySaveReader::LegacySaveReader(GameSave& save, const char* data, int length)
    : save(save), data(reinterpret_cast<const unsigned char*>(data)), length(length),
      doubleByteTemperatures(std::memcmp(data, "Gqz", 3) == 0)
{
    // -1 marks ids that are not in the old Life table. ApplyFixUps tests for it before using a
    // position.
    lifePosition.fill(-1);
    twoStateLife.fill(false);
    const std::vector<int> oldIds = MakeLifeMenuTable();
    const std::vector<std::array<int, LifeRuleColumns>> rules = MakeLifeRuleTable();
    for (std::size_t position = 0; position < oldIds.size(); ++position) {
        const int id = oldIds[position];
        if (id < 0 || id >= TableSize)
            continue;
        lifePosition[id] = static_cast<int>(position);
        // The rule for menu position n is in row n + 1, so position 0 reads row 1. A last column
        // of 2 marks a kind with two states.
        twoStateLife[id] = position + 1 < rules.size() && rules[position + 1][LifeRuleColumns - 1] == 2;
    }
}

void LegacySaveReader::Read()
{
    ReadHeader();
    Decompress();
    ReadWalls();
    ReadFans();
    ReadTypes();
    ReadVelocities();
    ReadLives();
    ReadTmps();
    ReadTmp2s();
    ReadDecorations();
    ReadTemperatures();
    // Has to follow the tmp2s and temperatures: it also applies the fix-ups, which change particle
    // types, and those readers go by the type as stored.
    ReadCtypes();
    ReadSigns();
}

void LegacySaveReader::ReadHeader()
{
    const int settings = data[3];
    version = data[4];
    if (version > NewestVersion)
        throw ParseException(ParseException::NewerVersion, "Save from newer version");

    // Up to version 33 the settings byte is ignored and no temperatures are read.
    if (version <= 33) {
        save.legacyEnable = true;
    } else if (version <= 43) {
        // Settings bytes other than 0 and 1 come from builds that wrote no temperatures either.
        if (settings == 0 || settings == 1) {
            save.legacyEnable = settings;
            hasTemperatures = true;
        }
    } else {
        // From version 44 the byte is a set of bits. 0x96, for example, means paused (bit 1),
        // gravity mode 1 (bits 2 and 3), air mode 1 (bits 4 to 6) and gravity enabled (bit 7), the
        // modes counting from version 46 and the last bit from version 49.
        save.legacyEnable = settings & 0x01;
        save.paused = settings & 0x02;
        hasTemperatures = true;
        if (version >= 46) {
            save.gravityMode = LimitMode((settings >> 2) & 3, GravityModeCount);
            save.airMode = LimitMode((settings >> 4) & 7, AirModeCount);
        }
        if (version >= 49)
            save.gravityEnable = settings & 0x80;
    }

    const unsigned cellSize = data[5];
    const unsigned cellWidth = data[6];
    const unsigned cellHeight = data[7];
    if (cellSize != CELL || cellWidth > GameSave::MaxCellWidth || cellHeight > GameSave::MaxCellHeight)
        throw ParseException(ParseException::TooLarge, "Save too large");
    // Lowest byte first: 0x10 0x27 0x00 0x00 is 10000. The top byte is made unsigned before the
    // shift, since as an int it could run into the sign bit.
    const unsigned claimed = data[8] | (data[9] << 8) | (data[10] << 16) | (static_cast<unsigned>(data[11]) << 24);
    if (claimed == 0 || claimed > MaxSaveDataLength)
        throw ParseException(ParseException::TooLarge, "Save data too large");
    if (version <= 45) {
        save.gravityMode = 0;
        save.airMode = 0;
    }

    // Pages that decompression never reaches are never touched, so an inflated claim costs little.
    try {
        // Plain new leaves the block uninitialised; std::make_unique would zero it and so touch
        // every page.
        body.reset(new unsigned char[claimed]);
    } catch (const std::bad_alloc&) {
        throw ParseException(ParseException::Corrupt, "Cannot allocate memory");
    }
    bodyLength = claimed;
    // Also sets particleCount to 0, from which ReadTypes counts up.
    save.AllocateGrids(cellWidth, cellHeight);
}

void LegacySaveReader::Decompress()
{
    // Goes in as the capacity of body and comes back as the number of bytes written. A stream that
    // expands beyond the header's claim makes bzip2 return an error instead of writing past the
    // end.
    unsigned produced = static_cast<unsigned>(bodyLength);
    const int result = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(body.get()), &produced,
                                                  const_cast<char*>(reinterpret_cast<const char*>(data + HeaderLength)),
                                                  static_cast<unsigned>(length - HeaderLength), 0, 0);
    if (result != BZ_OK)
        throw ParseException(ParseException::Corrupt, "Cannot decompress: " + std::to_string(result));
    // The header's claim is only a bound: the sections may use what was really there and no more.
    bodyLength = produced;
    // Guarantees the wall section, so the Take in ReadWalls cannot fail and needs no real line
    // number.
    if (bodyLength < static_cast<std::size_t>(save.cellWidth) * save.cellHeight)
        throw ParseException(ParseException::Corrupt, "Save data corrupt (missing data)");
}

const unsigned char* LegacySaveReader::Take(std::size_t bytes, int line)
{
    // Since cursor never exceeds bodyLength, the subtraction cannot wrap, whereas cursor + bytes
    // could for a huge request. Asking for 0 bytes succeeds even at the very end.
    if (bytes > bodyLength - cursor)
        throw ParseException(ParseException::Corrupt,
                             "Not enough data at line " + std::to_string(line) + " in \"src/client/GameSave\"");
    const unsigned char* start = body.get() + cursor;
    cursor += bytes;
    return start;
}

void LegacySaveReader::ReadWalls()
{
    const unsigned char* walls = Take(static_cast<std::size_t>(save.cellWidth) * save.cellHeight, 0);
    for (unsigned y = 0; y < save.cellHeight; ++y) {
        for (unsigned x = 0; x < save.cellWidth; ++x)
            save.wallMap[y][x] =
                static_cast<unsigned char>(TranslateLegacyWall(walls[y * save.cellWidth + x], version));
    }
}

bool LegacySaveReader::HasFanByte(int stored) const
{
    // Takes the id as stored, not the translated one in save.wallMap.
    return stored == 4 || (version >= 44 && stored == 127);
}

void LegacySaveReader::ReadFans()
{
    // The stored wall bytes, before translation, say which cells have fan bytes.
    const unsigned char* walls = body.get();
    std::size_t fans = 0;
    for (std::size_t cell = 0; cell < static_cast<std::size_t>(save.cellWidth) * save.cellHeight; ++cell)
        fans += HasFanByte(walls[cell]);
    // All horizontal values come first, then all vertical ones: three fans take three bytes and
    // then three more.
    const unsigned char* fanX = Take(fans, LineFanX);
    const unsigned char* fanY = Take(fans, LineFanY);
    // Advances only on cells with fan bytes, so it pairs the n-th such cell in row order with the
    // n-th byte of each run.
    std::size_t k = 0;
    for (unsigned y = 0; y < save.cellHeight; ++y) {
        for (unsigned x = 0; x < save.cellWidth; ++x) {
            if (!HasFanByte(walls[y * save.cellWidth + x]))
                continue;
            save.fanVelocityX[y][x] = FanVelocity(fanX[k]);
            save.fanVelocityY[y][x] = FanVelocity(fanY[k]);
            ++k;
        }
    }
}

void LegacySaveReader::ReadTypes()
{
    const unsigned width = CELL * save.cellWidth;
    const unsigned height = CELL * save.cellHeight;
    const unsigned char* types = Take(static_cast<std::size_t>(width) * height, LineTypes);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const int type = types[y * width + x];
            if (!type)
                continue;
            // Slots are filled in row order of the pixels. The later sections hold no positions,
            // only values in this same order, so the order must not change before they are read.
            ParticleRecord& p = save.particles[save.particleCount++];
            // The block from AllocateGrids is uninitialised, so the record is reset before its
            // fields are set.
            p = ParticleRecord{};
            p.type = type;
            p.x = static_cast<float>(x);
            p.y = static_cast<float>(y);
            // Starting values for fields that the save may not store. The tmp of 50, for instance,
            // is replaced by ReadTmps from version 44 on.
            switch (type) {
            case COAL:
            case FUSE:
                p.tmp = 50;
                break;
            case PHOT:
                p.ctype = 0x3FFFFFFF;
                break;
            case SOAP:
                p.ctype = 0;
                break;
            case BIZR:
            case BIZRG:
            case BIZRS:
                p.ctype = 0x47FFFF;
                break;
            default:
                break;
            }
        }
    }
}

void LegacySaveReader::ReadVelocities()
{
    // Here the two components alternate, vx then vy for each particle, unlike the separate runs of
    // the fans.
    const unsigned char* bytes = Take(2 * static_cast<std::size_t>(save.particleCount), LineVelocity);
    for (int i = 0; i < save.particleCount; ++i) {
        save.particles[i].vx = ParticleVelocity(bytes[2 * i]);
        save.particles[i].vy = ParticleVelocity(bytes[2 * i + 1]);
    }
}

void LegacySaveReader::ReadLives()
{
    if (version >= 44) {
        const unsigned char* bytes = Take(2 * static_cast<std::size_t>(save.particleCount), LineLifeWide);
        for (int i = 0; i < save.particleCount; ++i)
            save.particles[i].life = BigEndian16(bytes + 2 * i);
    } else {
        const unsigned char* bytes = Take(save.particleCount, LineLifeNarrow);
        // The narrow form stores a quarter of the life, so 255 is the byte for 1020 and values in
        // between are lost.
        for (int i = 0; i < save.particleCount; ++i)
            save.particles[i].life = 4 * bytes[i];
    }
}

void LegacySaveReader::ReadTmps()
{
    if (version < 44)
        return;
    const unsigned char* bytes = Take(2 * static_cast<std::size_t>(save.particleCount), LineTmp);
    for (int i = 0; i < save.particleCount; ++i) {
        ParticleRecord& p = save.particles[i];
        p.tmp = BigEndian16(bytes + 2 * i);
        // Two-state Game-of-Life cells stored no state when they were alive.
        if (version <= 52 && p.tmp == 0 && twoStateLife[p.type])
            p.tmp = 1;
        // These two versions kept in tmp what now belongs in tmp2. They have no tmp2 section, so
        // ReadTmp2s does not overwrite the moved value.
        if ((version == 51 || version == 52) && p.type == PBCN) {
            p.tmp2 = p.tmp;
            p.tmp = 0;
        }
    }
}

bool LegacySaveReader::HasTmp2Byte(int stored) const
{
    return stored == PBCN || (version >= 77 && stored == TRON);
}

void LegacySaveReader::ReadTmp2s()
{
    if (version < 53)
        return;
    // The count and the loop below must use the same test, or the bytes would go to the wrong
    // particles and the next section would start at the wrong place.
    std::size_t needed = 0;
    for (int i = 0; i < save.particleCount; ++i)
        needed += HasTmp2Byte(save.particles[i].type);
    const unsigned char* bytes = Take(needed, LineTmp2);
    for (int i = 0; i < save.particleCount; ++i) {
        if (HasTmp2Byte(save.particles[i].type))
            save.particles[i].tmp2 = *bytes++;
    }
}

void LegacySaveReader::ReadDecorations()
{
    if (version < 49)
        return;
    const std::size_t count = save.particleCount;
    // Four separate runs, one byte per particle in each, joined below with alpha on top: 0xFF,
    // 0x10, 0x20 and 0x30 become 0xFF102030.
    const unsigned char* alpha = Take(count, LineDecoAlpha);
    const unsigned char* red = Take(count, LineDecoRed);
    const unsigned char* green = Take(count, LineDecoGreen);
    const unsigned char* blue = Take(count, LineDecoBlue);
    for (std::size_t i = 0; i < count; ++i) {
        save.particles[i].dcolour =
            (static_cast<unsigned>(alpha[i]) << 24) | (red[i] << 16) | (green[i] << 8) | blue[i];
    }
}

void LegacySaveReader::ReadTemperatures()
{
    if (!hasTemperatures) {
        const std::array<float, TableSize>& defaults = DefaultTemperatures();
        // Nothing is taken from the body here, so the cursor stays at the start of the ctypes.
        for (int i = 0; i < save.particleCount; ++i)
            save.particles[i].temp = defaults[save.particles[i].type];
        return;
    }
    if (version >= 42 && doubleByteTemperatures) {
        const unsigned char* bytes = Take(2 * static_cast<std::size_t>(save.particleCount), LineTemperature);
        for (int i = 0; i < save.particleCount; ++i) {
            ParticleRecord& p = save.particles[i];
            p.temp = static_cast<float>(BigEndian16(bytes + 2 * i));
            // Two-byte temperatures are whole numbers, so the fraction is put back for PUMP: a
            // stored 273 becomes 273.15.
            if (p.type == PUMP)
                p.temp += 0.15f;
        }
        return;
    }
    // One byte per particle in coarse steps: a byte of 100 means 3900 from version 42 on and 1400
    // before.
    const float scale = version >= 42 ? 39.0f : 14.0f;
    const unsigned char* bytes = Take(save.particleCount, LineTemperature);
    for (int i = 0; i < save.particleCount; ++i)
        save.particles[i].temp = scale * bytes[i];
}

bool LegacySaveReader::HasCtypeByte(int stored) const
{
    // Each limit is the first version that stores the byte for that element. A wrong limit would
    // shift every ctype after it, and the signs too.
    switch (stored) {
    case CLNE:
        return true;
    case SPRK:
        return version >= 21;
    case LAVA:
        return version >= 34;
    case PCLN:
    case PIPE:
        return version >= 43;
    case BCLN:
        return version >= 44;
    case LIFE:
        return version >= 51;
    case PBCN:
        return version >= 52;
    case WIRE:
        return version >= 55;
    case STOR:
        return version >= 59;
    case CONV:
        return version >= 60;
    default:
        return false;
    }
}

void LegacySaveReader::ReadCtypes()
{
    std::size_t needed = 0;
    for (int i = 0; i < save.particleCount; ++i)
        needed += HasCtypeByte(save.particles[i].type);
    const unsigned char* bytes = Take(needed, LineCtype);
    for (int i = 0; i < save.particleCount; ++i) {
        ParticleRecord& p = save.particles[i];
        if (HasCtypeByte(p.type))
            p.ctype = *bytes++;
        // Comes after the ctype test for this particle, because it may replace p.type.
        ApplyFixUps(p);
    }
}

void LegacySaveReader::ApplyFixUps(ParticleRecord& p) const
{
    // Kept apart because p.type changes on the way; most tests below ask for the type as it was in
    // the save.
    const int stored = p.type;
    if (stored == PHOT && version <= 89)
        p.flags |= FlagPhotonDeco;
    if (stored == SPNG && version <= 78 && (p.vx != 0 || p.vy != 0))
        p.flags |= SpongeWasMoving;
    // Id 147, and id 127 without life, become diamond painted opaque black; an id 127 with life
    // left keeps its type.
    if (version <= 47 && (stored == 147 || (stored == 127 && p.life == 0))) {
        p.type = DMND;
        p.dcolour = 0xFF000000;
    }
    // Each Game-of-Life kind used to be an element of its own.
    if (version <= 50 && lifePosition[stored] >= 0) {
        p.type = LIFE;
        p.ctype = lifePosition[stored];
    }
    // Cloners can name an old Life element in their ctype. It becomes LIFE, with the kind's
    // position in tmp; the range test has to come before lifePosition is indexed.
    if (version <= 51 && (stored == PCLN || stored == CLNE || stored == BCLN) && p.ctype >= 0 && p.ctype < TableSize &&
        lifePosition[p.ctype] >= 0) {
        p.tmp = lifePosition[p.ctype];
        p.ctype = LIFE;
    }
    if (p.type == LCRY) {
        // Up to version 66 only life told the state: 10 or more becomes life 10, tmp2 10 and tmp
        // 3, 1 to 9 keeps its life and gets tmp 1, and 0 clears all three.
        if (version <= 66) {
            if (p.life > 9) {
                p.life = 10;
                p.tmp2 = 10;
                p.tmp = 3;
            } else if (p.life >= 1) {
                p.tmp = 1;
            } else {
                p.life = 0;
                p.tmp2 = 0;
                p.tmp = 0;
            }
        } else {
            p.tmp2 = p.life;
        }
    }
    ApplyOlderVersionChanges(p, version);
}

void LegacySaveReader::ReadSigns()
{
    // A body that ends before the sign section is valid and has no signs.
    if (cursor >= bodyLength)
        return;
    const int count = *Take(1, LineSignHeader);
    for (int k = 0; k < count; ++k) {
        // Two bytes each for x and y, then justification and text length; the text follows without
        // a terminator.
        const unsigned char* header = Take(6, LineSignHeader);
        const int x = LittleEndian16(header);
        const int y = LittleEndian16(header + 2);
        const int justification = header[4];
        const std::size_t textLength = header[5];
        const unsigned char* text = Take(textLength, LineSignText);
        // Tested only after both takes, so a short section is still reported when the surplus
        // signs are not kept.
        if (save.signs.size() >= SignRecord::MaxSigns)
            continue;
        // The longest text a sign could store was one byte shorter than its length byte allows.
        const std::size_t kept = std::min<std::size_t>(textLength, 254);
        // The view points into body and carries its own length, so bytes past kept are not seen.
        CollectSign(save.signs,
                    MakeReadSign(std::string_view(reinterpret_cast<const char*>(text), kept), x, y, justification));
    }
}
