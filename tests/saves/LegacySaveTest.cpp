/*
 * Builds saves of older format versions byte by byte and checks what GameSave makes of them. An
 * OldSave describes the content, Body lays it out in sections, Compress packs that with bzip2 and
 * File puts the header in front; Load then hands the bytes to GameSave, and Refusal turns its
 * exception into a pair that can be compared. Body and the reader must agree on which sections a
 * version has, since the format has no markers between them and one extra byte shifts all that
 * follows. The tests go from refused and damaged files to the meaning that settings, temperatures,
 * walls, elements and signs had in each version.
 */
#include "elements/Element.h"
#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "saves/GameSave.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ElementId;

namespace {

// One particle of an old save, with its fields as the file stores them.
struct OldParticle
{
    // Tests fill this struct by position, so the order of the members matters. The type is written
    // as one byte, and x and y count pixels from the save's corner.
    int x, y, type;
    int life = 0; // before version 44 the file holds a quarter of it
    int tmp = 0;
    int tmp2 = 0;
    int ctype = 0;
    // The number as stored, not kelvin; what it means depends on magic and version.
    int temperature = 0;
    unsigned dcolour = 0;
    // 127 is rest and 16 steps make one pixel per frame: 127 + 16 loads as 1.0 and 127 - 8 as
    // -0.5.
    unsigned char vx = 127, vy = 127;
};

// An old save as a test describes it; Body lays out its sections as the version of the format has them.
struct OldSave
{
    std::string magic = "Gqz";
    int version = 60;
    int settings = 0;
    int cellWidth = 1;
    int cellHeight = 1;
    std::vector<unsigned char> walls; // row after row; empty: no walls
    // One byte for each fan cell, all the X values before all the Y values. Body does not derive
    // them from the walls, so a test has to supply as many as its walls call for.
    std::vector<unsigned char> fanX, fanY;
    std::vector<OldParticle> particles; // in pixel order, rows from the top
    std::vector<unsigned char> signs;   // the bytes after the ctype section

    // Between versions 34 and 43 the section exists only if the settings byte is 0 or 1. A version
    // 40 save with settings 2 has none, and its particles get their element's own temperature.
    bool HasTemperatures() const { return version >= 44 || (version >= 34 && (settings == 0 || settings == 1)); }
    bool HasTmp2(int type) const { return type == PBCN || (version >= 77 && type == TRON); }
    // Elements outside this list take no byte in the ctype section. The versions are those from
    // which each element's ctype is stored; a pipe of version 42, for example, has none.
    bool HasCtype(int type) const
    {
        return type == CLNE || (type == SPRK && version >= 21) || (type == LAVA && version >= 34) ||
               ((type == PCLN || type == PIPE) && version >= 43) || (type == BCLN && version >= 44) ||
               (type == LIFE && version >= 51) || (type == PBCN && version >= 52) || (type == WIRE && version >= 55) ||
               (type == STOR && version >= 59) || (type == CONV && version >= 60);
    }

    std::vector<unsigned char> Body() const
    {
        std::vector<unsigned char> body = walls;
        // Fills up with zeros, meaning no wall, when a test gives no walls or only the first few.
        body.resize(cellWidth * cellHeight);
        body.insert(body.end(), fanX.begin(), fanX.end());
        body.insert(body.end(), fanY.begin(), fanY.end());
        const int width = 4 * cellWidth;
        // One byte for each pixel, 4 by 4 pixels to a cell, so a save of one cell has 16 bytes
        // here. Zero means that the pixel is empty.
        std::vector<unsigned char> types(width * 4 * cellHeight);
        // The later sections hold values without positions, and the reader matches them to the
        // types in pixel order. That is why the particles must be listed in that order, with at
        // most one to a pixel.
        for (const OldParticle& p : particles)
            types[p.y * width + p.x] = p.type;
        body.insert(body.end(), types.begin(), types.end());
        // Writes one section by visiting all the particles, so that values of one kind lie
        // together instead of one particle's fields.
        const auto each = [&](const std::function<void(const OldParticle&)>& write) {
            for (const OldParticle& p : particles)
                write(p);
        };
        // High byte first: 0x0111 goes out as 0x01, 0x11.
        const auto put16 = [&](int v) {
            body.push_back(v >> 8);
            body.push_back(v & 0xFF);
        };
        each([&](const OldParticle& p) {
            body.push_back(p.vx);
            body.push_back(p.vy);
        });
        // Two bytes from version 44 on. Before that one byte with a quarter of the value, so 12 is
        // stored as 3, and a life that is no multiple of 4 is rounded down.
        each([&](const OldParticle& p) { version >= 44 ? put16(p.life) : body.push_back(p.life / 4); });
        if (version >= 44)
            each([&](const OldParticle& p) { put16(p.tmp); });
        if (version >= 53)
            each([&](const OldParticle& p) {
                if (HasTmp2(p.type))
                    body.push_back(p.tmp2);
            });
        if (version >= 49) {
            // Four passes: the highest colour byte of each particle, then the next one, down to
            // the lowest. A file may therefore end between two of them.
            for (int shift : {24, 16, 8, 0})
                each([&](const OldParticle& p) { body.push_back(p.dcolour >> shift); });
        }
        if (HasTemperatures())
            each([&](const OldParticle& p) {
                // Two bytes need both version 42 and the "Gqz" magic. A "fuC" file keeps one byte
                // even at version 45.
                version >= 42 && magic == "Gqz" ? put16(p.temperature) : body.push_back(p.temperature);
            });
        each([&](const OldParticle& p) {
            if (HasCtype(p.type))
                body.push_back(p.ctype);
        });
        body.insert(body.end(), signs.begin(), signs.end());
        return body;
    }
};

std::vector<char> Compress(const std::vector<unsigned char>& body)
{
    // bzip2 can make data larger; 1 percent plus 600 bytes is the room its documentation asks for.
    std::vector<char> stream(body.size() + body.size() / 100 + 600);
    // Goes in as the size of the buffer and comes back as the length of the stream.
    unsigned length = stream.size();
    // bzip2 takes a pointer to non-const data, hence the copy.
    std::vector<unsigned char> source = body;
    const int result = BZ2_bzBuffToBuffCompress(stream.data(), &length, reinterpret_cast<char*>(source.data()),
                                                source.size(), 9, 0, 0);
    // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions that
    // return void.
    EXPECT_EQ(result, BZ_OK);
    stream.resize(length);
    return stream;
}

// The file: the 12-byte header, then the compressed body. The length the header claims defaults to the body's.
std::vector<char> File(const OldSave& save, const std::vector<unsigned char>& body, long claimed = -1)
{
    // Only negative values mean "take the real size". A claim of 0 is written as it stands, which
    // the "no body" case needs.
    if (claimed < 0)
        claimed = body.size();
    std::vector<char> file(save.magic.begin(), save.magic.end());
    // After the three bytes of magic this puts settings at offset 3, version at 4, pixels per cell
    // at 5, width at 6 and height at 7. The tests that patch single header bytes rely on these
    // offsets.
    for (int byte : {save.settings, save.version, 4, save.cellWidth, save.cellHeight})
        file.push_back(static_cast<char>(byte));
    // Low byte first, unlike the 16-bit numbers in the body: 1 << 20 becomes 0, 0, 16, 0.
    for (int shift : {0, 8, 16, 24})
        file.push_back(static_cast<char>(claimed >> shift));
    const std::vector<char> stream = Compress(body);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

std::vector<char> File(const OldSave& save)
{
    return File(save, save.Body());
}

std::unique_ptr<GameSave> Load(const std::vector<char>& file)
{
    return std::make_unique<GameSave>(file.data(), static_cast<int>(file.size()));
}

// The refusal of a file, or "loaded" with result 0.
std::pair<int, std::string> Refusal(const std::vector<char>& file)
{
    // Only ParseException counts as a refusal. Any other exception passes through and fails the
    // test that called.
    try {
        Load(file);
    } catch (const ParseException& error) {
        return {error.result, error.what()};
    }
    return {0, "loaded"};
}

// The number in the text tells the sections apart, so a reader that reports another number for the
// same gap fails these tests.
std::string ShortAt(int line)
{
    return "Not enough data at line " + std::to_string(line) + " in \"src/client/GameSave\"";
}

// Taken from the element table, so the expectation follows when an element's temperature is
// changed. The id must be one that the table has an entry for.
float DefaultTemperature(int type)
{
    return MakeElementTable()[type].Temperature;
}

} // namespace

TEST(LegacySave, RefusesWhatItCannotReadWithItsReason)
{
    OldSave save;
    save.particles = {{0, 0, DUST}};
    const std::vector<unsigned char> body = save.Body();
    // Replaces one header byte and leaves the body intact, so the refusal can be traced to that
    // byte alone.
    const auto with = [&](int offset, char byte) {
        std::vector<char> file = File(save, body);
        file[offset] = byte;
        return file;
    };
    OldSave newer = save;
    newer.version = 92;
    OldSave wide = save;
    wide.cellWidth = 2;
    wide.cellHeight = 2;
    std::vector<char> garbage = File(save, body);
    // Keeps the 12-byte header and puts twenty bytes in place of the stream that do not begin like
    // bzip2 data.
    garbage.resize(12);
    garbage.insert(garbage.end(), 20, 'x');

    // Sizes lie just past their limits: 154 cells across and 97 down are one too many each, and
    // 209715201 is 200 * 1024 * 1024 + 1. That last one only claims its length, no such body is
    // built. The wide save needs 2 * 2 = 4 wall bytes and gets 3.
    const struct
    {
        const char* what;
        std::vector<char> file;
        int result;
        std::string message;
    } cases[] = {
        {"newer version", File(newer, body), 2, "Save from newer version"},
        {"cell size 3", with(5, 3), 3, "Save too large"},
        {"154 cells wide", with(6, static_cast<char>(154)), 3, "Save too large"},
        {"97 cells high", with(7, 97), 3, "Save too large"},
        {"no body", File(save, body, 0), 3, "Save data too large"},
        {"body over 200 MiB", File(save, body, 209715201), 3, "Save data too large"},
        {"not a bzip2 stream", garbage, 1, "Cannot decompress: " + std::to_string(BZ_DATA_ERROR_MAGIC)},
        {"body larger than claimed", File(save, body, body.size() - 1), 1,
         "Cannot decompress: " + std::to_string(BZ_OUTBUFF_FULL)},
        {"body shorter than its walls", File(wide, {0, 0, 0}), 1, "Save data corrupt (missing data)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refusal(c.file), std::make_pair(c.result, c.message));
    }
}

TEST(LegacySave, ReadsOnlyTheBytesThatWereReallyThere)
{
    OldSave save;
    save.particles = {{1, 2, DUST}};
    const std::vector<unsigned char> body = save.Body();

    // A generous claim costs nothing, and the sections see the real length.
    const std::unique_ptr<GameSave> loaded = Load(File(save, body, 1 << 20));
    ASSERT_EQ(loaded->particleCount, 1);
    EXPECT_EQ(loaded->particles[0].type, DUST);

    // Ten bytes are one wall and 9 of the 16 types. The claim promises a mebibyte, so a reader
    // that trusted it would read on past the real end instead of reporting the types as short.
    const std::vector<unsigned char> cut(body.begin(), body.begin() + 10);
    EXPECT_EQ(Refusal(File(save, cut, 1 << 20)), std::make_pair(1, ShortAt(1393)));
}

TEST(LegacySave, ShortSectionsNameTheirLine)
{
    // One fan cell and one PBCN, which has a byte in every section of version 60.
    OldSave save;
    save.walls = {4};
    save.fanX = {127};
    save.fanY = {127};
    save.particles = {{0, 0, PBCN}};
    std::vector<unsigned char> body = save.Body();
    // 1 wall, 2 fan bytes, 16 types, 2 velocities, 2 for life, 2 for tmp, 1 for tmp2, 4 for the
    // colour, 2 for the temperature and 1 ctype make 33. The cases below cut inside these
    // sections, so a change to the layout has to change them too.
    ASSERT_EQ(body.size(), 33u);

    // Each cut leaves one section short. With 18 bytes, 3 belong to wall and fans and 15 to the
    // types, one too few. With 25, tmp is complete and the byte for tmp2 is missing.
    const struct
    {
        size_t kept;
        int line;
    } cases[] = {{1, 1373},  {2, 1381},  {18, 1393}, {20, 1428}, {22, 1445}, {24, 1471}, {25, 1501},
                 {26, 1517}, {27, 1535}, {28, 1553}, {29, 1571}, {31, 1591}, {32, 1633}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        EXPECT_EQ(Refusal(File(save, {body.begin(), body.begin() + c.kept})), std::make_pair(1, ShortAt(c.line)));
    }
    EXPECT_EQ(Refusal(File(save, body)).first, 0) << "a body may end after its ctypes";

    // Version 43 stores life in one byte, and that shorter form has its own message. The first 21
    // bytes end right before it.
    OldSave narrow = save;
    narrow.version = 43;
    body = narrow.Body();
    EXPECT_EQ(Refusal(File(narrow, {body.begin(), body.begin() + 21})), std::make_pair(1, ShortAt(1456)));

    std::vector<unsigned char> signs = save.Body();
    // One sign is announced, but only five of the six bytes before its text are there.
    signs.insert(signs.end(), {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(Refusal(File(save, signs)), std::make_pair(1, ShortAt(1770)));
    // The 3 completes those six bytes as the length of the text, of which only two characters
    // follow.
    signs.insert(signs.end(), {3, 'a', 'b'});
    EXPECT_EQ(Refusal(File(save, signs)), std::make_pair(1, ShortAt(1781)));
}

// Chosen to reach many branches at once: two fan cells, elements with tmp2 and ctype bytes, and
// two signs. The intact file must load first, otherwise the damaged ones would prove little.
TEST(LegacySave, AnyDamageLoadsOrIsRefused)
{
    OldSave save;
    save.version = 80;
    save.cellWidth = 2;
    save.walls = {4, 127};
    save.fanX = {130, 131};
    save.fanY = {120, 121};
    save.particles = {{0, 0, PBCN, 3, 4, 5, 6}, {3, 1, CLNE, 0, 0, 0, 80}, {7, 3, TRON, 9, 9, 9}};
    save.signs = {2, 1, 0, 2, 0, 1, 2, 'h', 'i', 9, 0, 3, 0, 9, 1, 'x'};
    const std::vector<unsigned char> body = save.Body();
    ASSERT_EQ(Refusal(File(save, body)).first, 0);

    // Within an intact stream, damage can only make a section short: the save loads or is corrupt.
    const auto loadsOrIsCorrupt = [&](const std::vector<unsigned char>& damaged) {
        const int result = Refusal(File(save, damaged)).first;
        return result == 0 || result == ParseException::Corrupt;
    };
    // Starts at one byte, as an empty body is a case of its own, and includes the full length.
    for (size_t kept = 1; kept <= body.size(); ++kept)
        EXPECT_TRUE(loadsOrIsCorrupt({body.begin(), body.begin() + kept})) << kept << " bytes kept";
    for (size_t at = 0; at < body.size(); ++at) {
        for (unsigned char value : {0x00, 0x7F, 0xFF}) {
            std::vector<unsigned char> damaged = body;
            damaged[at] = value;
            EXPECT_TRUE(loadsOrIsCorrupt(damaged)) << "byte " << at << " set to " << int(value);
        }
    }
    // Damaged headers and streams are refused by one of the reasons above; none may crash.
    for (size_t at = 0; at < 16; ++at) {
        std::vector<char> file = File(save, body);
        file[at] = static_cast<char>(0xFF);
        Refusal(file);
    }
}

// Bit 0 is the legacy flag, bit 1 pause, bits 2 and 3 the gravity mode, bits 4 to 6 the air mode
// and bit 7 gravity. In version 50, 0x96 is 1001 0110: paused, gravity mode 1, air mode 1, gravity
// on. Earlier versions use less of it: at 45 bit 7 does not switch gravity on, and at 30 legacy is
// on although bit 0 is clear.
TEST(LegacySave, SettingsByteMeansWhatItsVersionMeant)
{
    const float noSection = DefaultTemperature(WATR);
    const struct
    {
        int version, settings;
        bool legacy, paused;
        int gravityMode, airMode;
        bool gravity;
        float kelvin; // of a particle whose stored temperature, if the body has one, is 20
    } cases[] = {
        {30, 0xFE, true, false, 0, 0, false, noSection}, {40, 2, false, false, 0, 0, false, noSection},
        {40, 1, true, false, 0, 0, false, 280.0f},       {41, 0, false, false, 0, 0, false, 280.0f},
        {45, 0xFE, false, true, 0, 0, false, 20.0f},     {50, 0x96, false, true, 1, 1, true, 20.0f},
        {47, 0x7C, false, false, 0, 0, false, 20.0f}, // gravity mode 3 and air mode 7 do not exist
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " settings " << c.settings);
        OldSave save;
        save.version = c.version;
        save.settings = c.settings;
        save.particles = {{0, 0, WATR, 0, 0, 0, 0, 20}};
        const std::unique_ptr<GameSave> loaded = Load(File(save));
        EXPECT_EQ(loaded->legacyEnable, c.legacy);
        EXPECT_EQ(loaded->paused, c.paused);
        EXPECT_EQ(loaded->gravityMode, c.gravityMode);
        EXPECT_EQ(loaded->airMode, c.airMode);
        EXPECT_EQ(loaded->gravityEnable, c.gravity);
        EXPECT_FLOAT_EQ(loaded->particles[0].temp, c.kelvin);
    }
}

// The same stored number changes its meaning. In version 41 a byte counts steps of 14, so 10 gives
// 140. With two bytes 0x0111 is 273 kelvin directly, and a pump gets 0.15 on top. Without a
// section the element's own value is used, or 295.15 for an id without an element.
TEST(LegacySave, TemperaturesFollowTheFormat)
{
    const struct
    {
        const char* magic;
        int version, type, stored;
        float kelvin;
    } cases[] = {
        {"fuC", 45, DUST, 10, 390.0f},      {"Gqz", 45, DUST, 0x0111, 273.0f},
        {"Gqz", 45, PUMP, 0x0111, 273.15f}, {"Gqz", 41, DUST, 10, 140.0f},
        {"fuC", 41, DUST, 10, 140.0f},      {"Gqz", 30, DUST, 0, DefaultTemperature(DUST)},
        {"Gqz", 30, 200, 0, 295.15f}, // no element bears that id
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.magic << " " << c.version << " " << c.type);
        OldSave save;
        save.magic = c.magic;
        save.version = c.version;
        save.settings = 1;
        save.particles = {{2, 2, c.type, 0, 0, 0, 0, c.stored}};
        const std::unique_ptr<GameSave> loaded = Load(File(save));
        ASSERT_EQ(loaded->particleCount, 1);
        EXPECT_FLOAT_EQ(loaded->particles[0].temp, c.kelvin);
    }
}

// A wall number depends on the version: 122 is conductive wall in version 60 and erased in 30, and
// 127 is a fan in 45 but not in 43. Only fans own bytes in the two fan sections.
TEST(LegacySave, OldWallNumbersAndTheirFans)
{
    const struct
    {
        int version, stored;
        bool fanBytes;
        int wall;
    } cases[] = {
        {60, 126, false, WallId::Erase}, {71, 126, false, WallId::Erase},    {30, 1, false, WallId::Wall},
        {60, 1, false, WallId::Wall},    {60, 8, false, WallId::Conductive}, {45, 127, true, WallId::Fan},
        {43, 127, false, WallId::Erase}, {43, 4, true, WallId::Fan},         {60, 122, false, WallId::Conductive},
        {30, 122, false, WallId::Erase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " wall byte " << c.stored);
        OldSave save;
        save.version = c.version;
        save.cellWidth = 2;
        save.walls = {0, static_cast<unsigned char>(c.stored)};
        if (c.fanBytes) {
            // For fans 64 steps make 1.0, so 127 + 32 gives 0.5 and 127 - 16 gives -0.25.
            save.fanX = {127 + 32};
            save.fanY = {127 - 16};
        }
        // A fan byte read or left unread would shift this particle's type.
        save.particles = {{5, 1, DUST}};
        const std::unique_ptr<GameSave> loaded = Load(File(save));
        EXPECT_EQ(loaded->wallMap[0][1], c.wall);
        EXPECT_EQ(loaded->wallMap[0][0], 0);
        ASSERT_EQ(loaded->particleCount, 1);
        EXPECT_EQ(loaded->particles[0].type, DUST);
        EXPECT_FLOAT_EQ(loaded->fanVelocityX[0][1], c.fanBytes ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(loaded->fanVelocityY[0][1], c.fanBytes ? -0.25f : 0.0f);
    }
}

TEST(LegacySave, OlderElementsAreBroughtUpToDate)
{
    const struct
    {
        int version;
        OldParticle stored;
        // What the loaded record must hold for the particle stored above. Several rows come in
        // pairs to show that a conversion stops at some version: FILT gains 1 in tmp at 88 and
        // keeps its 5 at 89, and a clone's ctype 80 turns into LIFE at 50 but stays 80 at 52.
        int type, ctype, tmp, tmp2, life;
        unsigned dcolour;
    } cases[] = {
        {50, {0, 0, 80}, LIFE, 2, 1, 0, 0, 0}, // a two-state rule's cell without a state was alive
        {50, {0, 0, 142}, LIFE, 19, 0, 0, 0, 0},
        {50, {0, 0, CLNE, 0, 0, 0, 80}, CLNE, LIFE, 2, 0, 0, 0},
        {52, {0, 0, CLNE, 0, 0, 0, 80}, CLNE, 80, 0, 0, 0, 0},
        {40, {0, 0, LCRY, 12}, LCRY, 0, 3, 10, 10, 0},
        {40, {0, 0, LCRY, 4}, LCRY, 0, 1, 0, 4, 0},
        {70, {0, 0, LCRY, 12}, LCRY, 0, 0, 12, 12, 0},
        {88, {0, 0, FILT, 0, 5}, FILT, 0, 6, 0, 0, 0},
        {89, {0, 0, FILT, 0, 5}, FILT, 0, 5, 0, 0, 0},
        {47, {0, 0, 147}, DMND, 0, 0, 0, 0, 0xFF000000},
        {47, {0, 0, 127, 4}, 127, 0, 0, 0, 4, 0},
        {80, {0, 0, DUST, 3, 2}, EMBR, 2 << 8, 1, 0, 3, 0},
        {80, {0, 0, FIRW, 0, 10}, EMBR, 0xE900FF, 1, 0, 0, 0},
        {51, {0, 0, PBCN, 0, 7}, PBCN, 0, 0, 7, 0, 0},
        {90, {0, 0, CONV, 0, 3, 0, 5}, CONV, 5 | (3 << 8), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " type " << c.stored.type);
        OldSave save;
        save.version = c.version;
        save.settings = 1;
        save.particles = {c.stored};
        const std::unique_ptr<GameSave> loaded = Load(File(save));
        ASSERT_EQ(loaded->particleCount, 1);
        const ParticleRecord& p = loaded->particles[0];
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.ctype, c.ctype);
        EXPECT_EQ(p.tmp, c.tmp);
        EXPECT_EQ(p.tmp2, c.tmp2);
        EXPECT_EQ(p.life, c.life);
        EXPECT_EQ(p.dcolour, c.dcolour);
    }
}

TEST(LegacySave, ParticlesStartWithTheirOwnFields)
{
    OldSave save;
    save.version = 89;
    save.particles = {{0, 0, PHOT, 0, 0, 0, 0, 0, 0x80102030, 127 + 16, 127 - 8}, {1, 0, BIZR}};
    std::unique_ptr<GameSave> loaded = Load(File(save));
    ASSERT_EQ(loaded->particleCount, 2);
    const ParticleRecord& photon = loaded->particles[0];
    // The file has no ctype for photons or BIZR, so the loader has to give them their starting
    // values.
    EXPECT_EQ(photon.ctype, 0x3FFFFFFF);
    EXPECT_EQ(photon.flags, static_cast<unsigned>(FlagPhotonDeco));
    EXPECT_EQ(photon.dcolour, 0x80102030u);
    EXPECT_FLOAT_EQ(photon.vx, 1.0f);
    EXPECT_FLOAT_EQ(photon.vy, -0.5f);
    EXPECT_EQ(loaded->particles[1].ctype, 0x47FFFF);
    EXPECT_FLOAT_EQ(loaded->particles[1].x, 1.0f);

    // The same bytes one version later: the photon still has its colour but no longer gets the
    // flag.
    save.version = 90;
    EXPECT_EQ(Load(File(save))->particles[0].flags, 0u);

    // Before tmp was stored, coal and fuse started with their own.
    save.version = 40;
    save.particles = {{0, 3, COAL}, {3, 3, FUSE}};
    loaded = Load(File(save));
    ASSERT_EQ(loaded->particleCount, 2);
    EXPECT_EQ(loaded->particles[0].tmp, 50);
    EXPECT_EQ(loaded->particles[1].tmp, 50);
    EXPECT_FLOAT_EQ(loaded->particles[1].y, 3.0f);
}

TEST(LegacySave, SignsAreCleanedAndAtMostSixteen)
{
    OldSave save;
    save.particles = {{0, 0, DUST}};
    const auto sign = [&](int x, int y, int justification, const std::string& text) {
        // Six bytes come before the text: x and y with the low byte first, justification and
        // length. So 300 is stored as 44, 1.
        save.signs.insert(save.signs.end(),
                          {static_cast<unsigned char>(x), static_cast<unsigned char>(x >> 8),
                           static_cast<unsigned char>(y), static_cast<unsigned char>(y >> 8),
                           static_cast<unsigned char>(justification), static_cast<unsigned char>(text.size())});
        save.signs.insert(save.signs.end(), text.begin(), text.end());
    };
    // The count byte announces 17 signs, the two below and fifteen from the loop. The seventeenth,
    // s14, must be dropped, which makes s13 the last.
    save.signs.push_back(17);
    // 10 + 2 + 243 = 255 characters, the longest text that a length byte allows.
    sign(300, 2, 1, std::string(10, 'a') + "\nb" + std::string(243, 'c'));
    sign(65535, 7, 9, "next");
    for (int k = 0; k < 15; ++k)
        sign(k, k, 0, "s" + std::to_string(k));

    const std::unique_ptr<GameSave> loaded = Load(File(save));
    ASSERT_EQ(loaded->signs.size(), 16u);
    // The newline has become a space and the text is cut to 45 characters: 10 + 2 + 33. The reader
    // must still skip all 255, or the next sign would start in the middle of this one.
    EXPECT_EQ(loaded->signs[0].text, std::string(10, 'a') + " b" + std::string(33, 'c'));
    EXPECT_EQ(loaded->signs[0].x, 300);
    EXPECT_EQ(loaded->signs[0].justification, SignRecord::Centre);
    EXPECT_EQ(loaded->signs[1].text, "next");
    // Loading keeps a position that lies outside the field.
    EXPECT_EQ(loaded->signs[1].x, 65535);
    EXPECT_EQ(loaded->signs[1].justification, SignRecord::NoPointer);
    EXPECT_EQ(loaded->signs[15].text, "s13");
}
