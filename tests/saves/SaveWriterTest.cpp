/*
 * Builds small saves in memory, encodes them and compares the result byte for byte with the
 * expected save format. A test fills a GameSave directly or through AddParticle, Encoded unpacks
 * it into a BSON document, and named blocks of that document are then checked. The cases cover the
 * header and compressed stream, particle records and their order, walls and fans, soap links and
 * signs. The last test checks that a save built from encoded bytes refuses to be encoded.
 */
#include "saves/GameSave.h"
#include "saves/SaveBytes.h"

#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include <unistd.h>

namespace {

// Fills the next slot, so the first call in a test makes slot 0, the second slot 1; the soap test
// relies on these numbers. The reference points into the save, and tests keep changing records
// through it after further calls, so the particle storage must not move while particles are added.
ParticleRecord& AddParticle(GameSave& save, int type, float x, float y)
{
    ParticleRecord& particle = save.particles[save.particleCount++];
    particle = ParticleRecord{};
    particle.type = type;
    particle.x = x;
    particle.y = y;
    // This temperature is stored as a single zero byte, so a record differs from the plain one
    // just by the field a test sets.
    particle.temp = 294.15f;
    return particle;
}

std::vector<unsigned char> Encoded(const GameSave& save)
{
    const std::vector<char> bytes = save.Encode();
    EXPECT_FALSE(bytes.empty());
    return DocumentOf(bytes);
}

} // namespace

TEST(SaveWriter, EmptyFieldSaveHoldsHeaderSettingsAndEmptyPositions)
{
    GameSave save(CellColumns, CellRows);
    // The palette entry adds no key to the document: the key list expected below has none for it.
    save.palette.emplace_back("DEFAULT_PT_DUST", 1);
    const std::vector<char> bytes = save.Encode();
    const std::vector<unsigned char> header(bytes.begin(), bytes.begin() + 12);
    // The last four bytes are the length of the unpacked document, low byte first: 47 C3 0A 00
    // reads as 0x0AC347, the size expected below.
    EXPECT_EQ(header,
              (std::vector<unsigned char>{0x4B, 0x56, 0x58, 0x31, 0x5B, 0x04, 0x99, 0x60, 0x47, 0xC3, 0x0A, 0x00}));

    const std::vector<unsigned char> document = DocumentOf(bytes);
    EXPECT_EQ(document.size(), 0x0AC347u);
    // The comparison covers order as well as presence. An empty field also leaves out the blocks
    // for particles, walls, fans, soap links and signs, while partsPos stays.
    EXPECT_EQ(KeysOf(document),
              (std::vector<std::string>{"origin", "minimumVersion", "waterEEnabled", "legacyEnable", "gravityEnable",
                                        "aheat_enable", "paused", "gravityMode", "airMode", "edgeMode", "partsPos"}));
    const std::vector<unsigned char> positions = BlockOf(document, "partsPos");
    // The position block has three bytes for each pixel of the field even when no particle exists.
    EXPECT_EQ(positions, std::vector<unsigned char>(SimWidth * SimHeight * 3, 0));

    // The stream after the header is plain bzip2: the standard program unpacks it to the same document.
    const ScratchDirectory scratch;
    const std::string path = scratch.Path() + "/stream.bz2";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // bzip2 reads it.
    std::ofstream(path, std::ios::binary).write(bytes.data() + 12, static_cast<std::streamsize>(bytes.size() - 12));
    const std::string command = "bzip2 -dc < '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<unsigned char> unpacked;
    // The character is kept in an int so that a data byte of 0xFF is not mistaken for EOF.
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        unpacked.push_back(static_cast<unsigned char>(c));
    // The exit status counts too: bzip2 reports a damaged stream with a non-zero status.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(unpacked, document);
}

// A record starts with its type and two descriptor bytes, whose bits tell which fields follow and
// how wide they are. Temperature takes one byte as a rounded offset from 294.15 when it fits: 300
// K is 5.85 above, stored as 6. At 127 above, bit 0x01 is set and two bytes hold the absolute
// value: 421 is A5 01. Life is clamped to 0..65535, so 70000 becomes FF FF, whereas tmp2 keeps its
// low 16 bits, so 65541 becomes 5.
TEST(SaveWriter, RecordsStoreEachFieldInItsShortestForm)
{
    const struct
    {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so a case can't use
        // local variables.
        void (*set)(ParticleRecord&);
        std::vector<unsigned char> record; // after the type byte: descriptor, then fields
    } cases[] = {
        {"room temperature", [](ParticleRecord&) {}, {0x00, 0x00, 0x00}},
        {"300 K", [](ParticleRecord& p) { p.temp = 300.0f; }, {0x00, 0x00, 0x06}},
        {"127 above the base", [](ParticleRecord& p) { p.temp = 421.15f; }, {0x01, 0x00, 0xA5, 0x01}},
        {"NaN temperature",
         [](ParticleRecord& p) { p.temp = std::numeric_limits<float>::quiet_NaN(); },
         {0x01, 0x00, 0x00, 0x00}},
        {"huge temperature", [](ParticleRecord& p) { p.temp = 1e9f; }, {0x01, 0x00, 0xFF, 0xFF}},
        {"life above 16 bits", [](ParticleRecord& p) { p.life = 70000; }, {0x06, 0x00, 0x00, 0xFF, 0xFF}},
        {"negative life", [](ParticleRecord& p) { p.life = -5; }, {0x02, 0x00, 0x00, 0x00}},
        {"life 256", [](ParticleRecord& p) { p.life = 256; }, {0x06, 0x00, 0x00, 0x00, 0x01}},
        {"tmp -1", [](ParticleRecord& p) { p.tmp = -1; }, {0x18, 0x10, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"tmp bytes swapped above 16 bits",
         [](ParticleRecord& p) { p.tmp = 0x44332211; },
         {0x18, 0x10, 0x00, 0x11, 0x22, 0x44, 0x33}},
        {"ctype 300", [](ParticleRecord& p) { p.ctype = 300; }, {0x20, 0x02, 0x00, 0x2C, 0x00, 0x00, 0x01}},
        {"tmp2 beyond 16 bits", [](ParticleRecord& p) { p.tmp2 = 65536 + 5; }, {0x00, 0x04, 0x00, 0x05}},
        {"transparent decoration", [](ParticleRecord& p) { p.dcolour = 0x00FF0000; }, {0x00, 0x00, 0x00}},
        {"half-transparent red",
         [](ParticleRecord& p) { p.dcolour = 0x80FF0000; },
         {0x40, 0x00, 0x00, 0x80, 0xFF, 0x00, 0x00}},
        {"tiny velocity", [](ParticleRecord& p) { p.vx = 0.0005f; }, {0x00, 0x00, 0x00}},
        {"fast right", [](ParticleRecord& p) { p.vx = 10.0f; }, {0x80, 0x00, 0x00, 0xFF}},
        {"fast left", [](ParticleRecord& p) { p.vx = -10.0f; }, {0x80, 0x00, 0x00, 0x00}},
        {"falling", [](ParticleRecord& p) { p.vy = 1.0f; }, {0x00, 0x01, 0x00, 0x8F}},
        {"negative pressure average",
         [](ParticleRecord& p) { p.pavg0 = -3.0f; },
         {0x00, 0x20, 0x00, 0xFD, 0xFF, 0x00, 0x00}},
        {"glass keeps its stress to itself",
         [](ParticleRecord& p) {
             // Dust stores a non-zero pavg0 in four extra bytes, as the case above shows; glass
             // with 5.0 gets none. This case also changes the type, which is why the comparison
             // below skips the type byte.
             p.type = ElementId::GLAS;
             p.pavg0 = 5.0f;
         },
         {0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        GameSave save(1, 1);
        ParticleRecord& particle = AddParticle(save, ElementId::DUST, 0, 0);
        c.set(particle);
        const std::vector<unsigned char> parts = BlockOf(Encoded(save), "parts");
        // Guards the begin() + 1 below, which needs at least one byte.
        ASSERT_FALSE(parts.empty()) << c.what;
        EXPECT_EQ(std::vector<unsigned char>(parts.begin() + 1, parts.end()), c.record) << c.what;
    }
}

// Two by two cells make 8 by 8 pixels. Coordinates are rounded to the nearest pixel, so 3.4 and
// 3.0 share column 3, while 7.6 becomes 8, one past the last column. Particles outside the area,
// with a NaN position or with type 0 are left out of both blocks.
TEST(SaveWriter, ParticlesGoPixelByPixelWithStackedOnesInSlotOrder)
{
    GameSave save(2, 2);
    AddParticle(save, ElementId::STNE, 3.4f, 1.0f);
    AddParticle(save, ElementId::WATR, 0.0f, 0.0f).tmp = 7;
    AddParticle(save, ElementId::DUST, 7.6f, 0.0f);                                    // rounds out of the area
    AddParticle(save, ElementId::DUST, std::numeric_limits<float>::quiet_NaN(), 0.0f); // nowhere
    AddParticle(save, 0, 1.0f, 1.0f);                                                  // a free slot
    AddParticle(save, ElementId::SAND, 3.0f, 1.4f);

    const std::vector<unsigned char> document = Encoded(save);
    const std::vector<unsigned char> positions = BlockOf(document, "partsPos");
    ASSERT_EQ(positions.size(), 8u * 8u * 3u);
    std::vector<int> counts;
    for (std::size_t p = 0; p < positions.size(); p += 3)
        counts.push_back((positions[p] << 16) | (positions[p + 1] << 8) | positions[p + 2]);
    std::vector<int> expected(64, 0);
    expected[0] = 1;
    // Pixel (3, 1) has index 1 * 8 + 3 = 11 and holds the stone and the sand.
    expected[1 * 8 + 3] = 2;
    EXPECT_EQ(counts, expected);

    const std::vector<unsigned char> parts = BlockOf(document, "parts");
    // Water comes first although it is in slot 1, because pixel 0 precedes pixel 11. Within pixel
    // 11 the stone of slot 0 precedes the sand of slot 5.
    EXPECT_EQ(parts, (std::vector<unsigned char>{ElementId::WATR, 0x08, 0x00, 0x00, 0x07, ElementId::STNE, 0x00, 0x00,
                                                 0x00, ElementId::SAND, 0x00, 0x00, 0x00}));
}

// Each fan stores its x and y velocity as one byte each, with 127 for rest. The values fit 64
// steps per unit around 127.5 with the fraction dropped: 1.0 gives 191 and -1.0 gives 63. The
// plain wall adds nothing to fanMap.
TEST(SaveWriter, WallsGoByRowAndFansByColumn)
{
    GameSave save(2, 2);
    save.wallMap[0][1] = WallId::Fan;
    save.fanVelocityX[0][1] = 1.0f;
    save.wallMap[1][0] = WallId::Fan;
    save.fanVelocityY[1][0] = -1.0f;
    save.wallMap[1][1] = WallId::Wall;

    const std::vector<unsigned char> document = Encoded(save);
    EXPECT_EQ(BlockOf(document, "wallMap"), (std::vector<unsigned char>{0, WallId::Fan, WallId::Fan, WallId::Wall}));
    // Cell (0, 1) is in the first column, so it comes before cell (1, 0).
    EXPECT_EQ(BlockOf(document, "fanMap"), (std::vector<unsigned char>{127, 63, 191, 127}));
    EXPECT_TRUE(BlockOf(document, "parts").empty());
}

// In memory a soap's tmp names a slot, but slots are not kept in the file, so each link becomes
// the partner's place in writing order plus one, in three bytes. The tail at x = 1 is written
// first, so the head's link is 1. Zero means no link, and also covers a missing link bit, a free
// slot and a negative slot.
TEST(SaveWriter, SoapLinksNameSavePositions)
{
    GameSave save(2, 1);
    ParticleRecord& head = AddParticle(save, ElementId::SOAP, 5, 0); // slot 0, written second
    ParticleRecord& tail = AddParticle(save, ElementId::SOAP, 1, 0); // slot 1, written first
    ParticleRecord& loose = AddParticle(save, ElementId::SOAP, 6, 0);
    ParticleRecord& lost = AddParticle(save, ElementId::SOAP, 7, 0);
    head.ctype = 0x2;
    head.tmp = 1;
    tail.tmp = 0; // no link bit
    loose.ctype = 0x2;
    loose.tmp = 40; // a free slot
    lost.ctype = 0x2;
    lost.tmp = -3;
    EXPECT_EQ(BlockOf(Encoded(save), "soapLinks"), (std::vector<unsigned char>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

// The limits are inclusive at the far side: in an 8 by 8 pixel area a sign at (8, 8) is kept, one
// at y = 9 is dropped.
TEST(SaveWriter, OnlySignsWithTextInsideTheAreaAreWritten)
{
    GameSave save(2, 2);
    save.signs = {SignRecord("", 1, 1, 0), SignRecord("edge", 8, 8, 1), SignRecord("left", -1, 2, 0),
                  SignRecord("low", 2, 9, 0), SignRecord("inside", 0, 0, 2)};
    // The iterators read straight from this buffer, so it has to outlive them.
    const std::vector<unsigned char> document = Encoded(save);
    bson_iter_t iterator, signs, sign;
    ASSERT_TRUE(bson_iter_init_from_data(&iterator, document.data(), document.size()));
    ASSERT_TRUE(bson_iter_find(&iterator, "signs"));
    ASSERT_TRUE(bson_iter_recurse(&iterator, &signs));
    std::vector<std::string> texts;
    while (bson_iter_next(&signs)) {
        EXPECT_STREQ(bson_iter_key(&signs), "sign");
        ASSERT_TRUE(bson_iter_recurse(&signs, &sign));
        std::vector<std::string> fields;
        while (bson_iter_next(&sign))
            fields.emplace_back(bson_iter_key(&sign));
        EXPECT_EQ(fields, (std::vector<std::string>{"text", "justification", "x", "y"}));
        bson_iter_t text;
        // The first pass has used up its iterator, so the text is looked up through a fresh one on
        // the same sign.
        ASSERT_TRUE(bson_iter_recurse(&signs, &text) && bson_iter_find(&text, "text"));
        texts.emplace_back(bson_iter_utf8(&text, nullptr));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"edge", "inside"}));
}

TEST(SaveWriter, PackedSaveCannotBeEncoded)
{
    GameSave source(1, 1);
    GameSave packed(source.Encode());
    // Starts at -1 so that the 0 expected below must have been written by the failed call.
    int length = -1;
    EXPECT_EQ(packed.Encode(length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(packed.Encode().empty());
}
