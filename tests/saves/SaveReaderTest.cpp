/*
 * Checks how GameSave decodes bytes, including damaged ones, those of older versions and those its
 * own writer made. The small helpers build a document with libbson and wrap it with Container, and
 * Decoded then runs the reader over the result. Refused input is recognised by the ParseException
 * and by the text printed on standard output, while problems the reader can live with are
 * recognised by the text on standard error. Those texts are compared whole, so a changed wording,
 * or one message more, fails a test.
 */
#include "saves/GameSave.h"
#include "saves/SaveBytes.h"

#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// An unpacked save decoded from the bytes.
std::unique_ptr<GameSave> Decoded(const std::vector<char>& bytes)
{
    // This constructor decodes at once, unlike the one that takes a vector and stays packed, so a
    // ParseException comes straight out of this call.
    return std::make_unique<GameSave>(bytes.data(), static_cast<int>(bytes.size()));
}

std::vector<char> EmptyDocumentSave(const ContainerHeader& header = {})
{
    // A document without elements is still valid, so only the header can make the reader refuse
    // it.
    TestDocument document;
    return Container(document.Bytes(), header);
}

// A document whose particles are the given records at pixel (0, 0) of a 1 x 1 cell save.
std::vector<char> RecordsAtOrigin(const std::vector<unsigned char>& records, int count, int version = 91)
{
    TestDocument document;
    // Each pixel has a three-byte count of its particles, highest byte first, so 4 x 4 pixels need
    // 48 bytes. Index 2 is the low byte of pixel (0, 0); the other 15 pixels stay at zero. The
    // count has to fit in one byte.
    std::vector<unsigned char> positions(4 * 4 * 3, 0);
    positions[2] = static_cast<unsigned char>(count);
    AppendBlock(document.get(), "parts", records);
    AppendBlock(document.get(), "partsPos", positions);
    ContainerHeader header;
    header.version = version;
    return Container(document.Bytes(), header);
}

void MinimumVersion(bson_t* document, int major, int minor)
{
    bson_t child;
    bson_append_document_begin(document, "minimumVersion", -1, &child);
    // A negative major leaves the element out altogether, to test a document that gives only the
    // minor number.
    if (major >= 0)
        bson_append_int32(&child, "major", -1, major);
    bson_append_int32(&child, "minor", -1, minor);
    bson_append_document_end(document, &child);
}

// The key is a parameter because the reader goes by it: an element of the array counts as a sign
// only when it is named "sign".
void AppendSign(bson_t* array, const char* key, const char* text, int x, int y, int justification)
{
    bson_t sign;
    bson_append_document_begin(array, key, -1, &sign);
    bson_append_utf8(&sign, "text", -1, text, -1);
    bson_append_int32(&sign, "justification", -1, justification);
    bson_append_int32(&sign, "x", -1, x);
    bson_append_int32(&sign, "y", -1, y);
    bson_append_document_end(array, &sign);
}

} // namespace

// Each case breaks one thing and leaves the rest readable, so the expected message can only come
// from that one check. The bytes are made by a function, not stored, so they are built when the
// case runs.
TEST(SaveReader, RefusesWhatItCannotReadWithCodeAndMessage)
{
    const auto header = [](auto change) {
        ContainerHeader h;
        change(h);
        return EmptyDocumentSave(h);
    };
    // Lets a case fill in the document while the header stays valid unless it passes its own.
    const auto withDocument = [](auto build, ContainerHeader h = {}) {
        TestDocument document;
        build(document.get());
        return Container(document.Bytes(), h);
    };
    const struct
    {
        const char* what;
        std::function<std::vector<char>()> bytes;
        // In these cases 1 goes with missing or damaged data, 2 with a save that needs a newer
        // reader, and 3 with a cell size or an amount that is not accepted.
        int result;
        std::string message;
    } cases[] = {
        {"15 bytes", [] { return std::vector<char>(15, 'K'); }, 1, "No data"},
        {"second format", [] { return std::vector<char>{'K', 'V', 'X', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }, 2,
         "Save format from newer version"},
        {"unknown magic", [] { return std::vector<char>{'A', 'B', 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }, 1,
         "Invalid save format"},
        {"cell size 5", [&] { return header([](ContainerHeader& h) { h.cell = 5; }); }, 3, "Incorrect CELL size"},
        {"154 cells wide", [&] { return header([](ContainerHeader& h) { h.cellWidth = 154; }); }, 3, "Save too large"},
        {"97 cells high", [&] { return header([](ContainerHeader& h) { h.cellHeight = 97; }); }, 3, "Save too large"},
        {"200 MiB claimed", [&] { return header([](ContainerHeader& h) { h.claimedLength = 209715200; }); }, 3,
         "Save data too large, refusing"},
        {"not bzip2",
         [] {
             // Keeps the valid 12-byte header and puts 20 bytes that are no bzip2 stream behind
             // it.
             std::vector<char> bytes = EmptyDocumentSave();
             bytes.resize(12);
             bytes.insert(bytes.end(), 20, 'x');
             return bytes;
         },
         1, "Unable to decompress"},
        {"more than claimed", [&] { return header([](ContainerHeader& h) { h.claimedLength = 4; }); }, 1,
         "Unable to decompress"},
        {"document longer than its bytes",
         [] {
             // The document's own length field says 0x40, or 64 bytes, but only 12 are there. The
             // header's claim matches the 12, so decompression succeeds and the document check has
             // to notice.
             return Container({0x40, 0x00, 0x00, 0x00, 0x10, 'a', 0x00, 1, 0, 0, 0, 0x00});
         },
         1, "Save data corrupt"},
        {"damaged element",
         [] {
             // The outer length of 12 is right this time. The string element inside says it is 5
             // bytes long, while only the document's closing zero is left after its length.
             return Container({0x0C, 0x00, 0x00, 0x00, 0x02, 'a', 0x00, 0x05, 0x00, 0x00, 0x00, 0x00});
         },
         1, "Save data corrupt"},
        {"damaged sign",
         [] {
             // A sign document whose one element claims more bytes than the sign holds.
             return Container({0x25, 0, 0,    0,   0x04, 's', 'i', 'g', 'n',  's', 0, 0x19, 0,
                               0,    0, 0x03, 's', 'i',  'g', 'n', 0,   0x0E, 0,   0, 0,    0x02,
                               't',  0, 0x40, 0,   0,    0,   'a', 0,   0,    0,   0});
         },
         1, "Save data corrupt"},
        {"oldest reader 91.4", [&] { return withDocument([](bson_t* d) { MinimumVersion(d, 91, 4); }); }, 2,
         "Save from a newer version: Requires version 91.4"},
        {"oldest reader without major", [&] { return withDocument([](bson_t* d) { MinimumVersion(d, -1, 0); }); }, 2,
         "Save from a newer version: Requires version 2147483647.0"},
        {"short wall map",
         [&] {
             // Two cells need two wall bytes, and the block has one.
             ContainerHeader h;
             h.cellWidth = 2;
             return withDocument([](bson_t* d) { AppendBlock(d, "wallMap", {1}); }, h);
         },
         1, "Save data corrupt"},
        {"short position block",
         [&] {
             return withDocument([](bson_t* d) {
                 AppendBlock(d, "parts", {1, 0, 0, 0});
                 // One byte short of the 48 that 16 pixels need.
                 AppendBlock(d, "partsPos", std::vector<unsigned char>(47, 0));
             });
         },
         1, "Save data corrupt"},
        {"record cut inside tmp",
         [] {
             // The descriptor, stored low byte first after the type, announces a tmp wider than
             // the one byte that follows the four fixed ones.
             return RecordsAtOrigin({1, 0x18, 0x10, 0x00, 0x05}, 1);
         },
         1, "Save data corrupt"},
        {"record asked of under 4 bytes",
         [] {
             // The count asks for two records. The first takes four bytes, which leaves three,
             // fewer than the type, the two descriptor bytes and the temperature byte every record
             // begins with.
             return RecordsAtOrigin({1, 0x00, 0x00, 0x00, 1, 0, 0}, 2);
         },
         1, "Save data corrupt"},
    };
    for (const auto& c : cases) {
        const std::vector<char> bytes = c.bytes();
        // Capturing starts anew for each case, so the comparison below sees the output of this
        // case alone. It has to be collected even when the save loads, or the next capture could
        // not start.
        testing::internal::CaptureStdout();
        try {
            Decoded(bytes);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const ParseException& error) {
            EXPECT_EQ(error.result, c.result) << c.what;
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
        // The constructor prints the reason before passing it on.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message + "\n") << c.what;
    }
}

// Here Decode is called directly on an empty save instead of through the constructor. The input is
// 16 bytes long because 15 would already be refused as no data, before the magic is looked at.
// Only the first three bytes are named.
TEST(SaveReader, UnknownMagicIsNamedOnStandardError)
{
    const std::vector<char> bytes = {'A', 'B', 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    GameSave save(0, 0);
    testing::internal::CaptureStderr();
    EXPECT_THROW(save.Decode(bytes.data(), static_cast<int>(bytes.size())), ParseException);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Got Magic number 'ABC'\n");
}

// These are the neighbours of the refused cases above. Version 95 loads because its document asks
// for a reader of 90.2 only, and is merely marked as newer; a required 91.3 still passes where
// 91.4 does not. Cell sizes 2 and 0 are let through, and a save may fill the whole field. A claim
// of 5000 bytes for a much shorter document is accepted, while a claim that is too small is
// refused.
TEST(SaveReader, AcceptsOddButReadableHeaders)
{
    const struct
    {
        ContainerHeader header;
        int major, minor;
        bool newer;
    } cases[] = {
        {{95, 4, 1, 1, -1}, 90, 2, true},
        {{91, 2, 1, 1, -1}, 91, 3, false},
        {{91, 0, CellColumns, CellRows, -1}, 90, 2, false},
        {{91, 4, 1, 1, 5000}, 90, 2, false}, // the header claims more than the stream holds
    };
    for (const auto& c : cases) {
        TestDocument document;
        MinimumVersion(document.get(), c.major, c.minor);
        const auto save = Decoded(Container(document.Bytes(), c.header));
        EXPECT_EQ(save->madeByNewerVersion, c.newer);
        EXPECT_EQ(save->cellWidth, static_cast<unsigned>(c.header.cellWidth));
        EXPECT_EQ(save->cellHeight, static_cast<unsigned>(c.header.cellHeight));
        EXPECT_EQ(save->particleCount, 0);
    }
}

// A setting of the wrong type is named and keeps its default, and messages come in document order.
// A mode outside its range becomes 0 without a message: 7 for gravityMode and -1 for edgeMode,
// while 4 is still good for airMode. Names are matched with their capitals, so "Gravityenable" is
// passed over in silence and gravityEnable stays false.
TEST(SaveReader, SettingsOfTheWrongTypeOrRangeAreLeftOrZero)
{
    TestDocument document;
    bson_append_int32(document.get(), "paused", -1, 1);
    bson_append_bool(document.get(), "legacyEnable", -1, true);
    bson_append_bool(document.get(), "Gravityenable", -1, true);
    bson_append_int32(document.get(), "gravityMode", -1, 7);
    bson_append_int32(document.get(), "airMode", -1, 4);
    bson_append_int32(document.get(), "edgeMode", -1, -1);
    bson_append_utf8(document.get(), "waterEEnabled", -1, "yes", -1);
    testing::internal::CaptureStderr();
    const auto save = Decoded(Container(document.Bytes()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong type for paused\nWrong type for waterEEnabled\n");
    EXPECT_FALSE(save->paused);
    EXPECT_TRUE(save->legacyEnable);
    EXPECT_FALSE(save->gravityEnable);
    EXPECT_EQ(save->gravityMode, 0);
    EXPECT_EQ(save->airMode, 4);
    EXPECT_EQ(save->edgeMode, 0);
}

// Each data block that is not a non-empty binary of the save's own subtype is named with its type, subtype and
// length, and the save reads on without it.
TEST(SaveReader, DataBlocksOfTheWrongKindAreNamedAndSkipped)
{
    // Five blocks fail in different ways. In the messages each number is followed by 1 or 0 in
    // brackets for whether it passed. The wall block, for example, gives 5[1] 128[1] 0[0]: binary,
    // subtype 0x80, but empty. An element that is not binary has no subtype or length, so both
    // show as 0[0].
    const uint8_t bytes[3] = {1, 2, 3};
    TestDocument document;
    bson_append_int32(document.get(), "parts", -1, 7);
    bson_append_binary(document.get(), "partsPos", -1, BSON_SUBTYPE_BINARY, bytes, 3);
    bson_append_binary(document.get(), "wallMap", -1, static_cast<bson_subtype_t>(0x80), bytes, 0);
    bson_append_utf8(document.get(), "fanMap", -1, "fans", -1);
    bson_append_binary(document.get(), "soapLinks", -1, static_cast<bson_subtype_t>(0x81), bytes, 2);
    testing::internal::CaptureStderr();
    const auto save = Decoded(Container(document.Bytes()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid datatype of particle data: 16[0] 0[0] 0[0]\n"
                                                      "Invalid datatype of particle position data: 5[1] 0[0] 3[1]\n"
                                                      "Invalid datatype of wall data: 5[1] 128[1] 0[0]\n"
                                                      "Invalid datatype of fan data: 2[0] 0[0] 0[0]\n"
                                                      "Invalid datatype of soap data: 5[1] 129[0] 2[1]\n");
    EXPECT_EQ(save->particleCount, 0);
}

TEST(SaveReader, OldWallNumbersAreTranslatedAndUnknownOnesDropped)
{
    TestDocument document;
    // Walls are stored row by row, so 127, 200 and 122 are the top row. 127 and 5 both turn into a
    // fan, 122 into a conductive wall, and 17 stays as it is; 200 and 130 match nothing and become
    // 0.
    AppendBlock(document.get(), "wallMap", {127, 200, 122, 5, 130, 17});
    // A fan takes two bytes, x then y, each worth (byte - 127) / 64: 191 gives 1.0 and 63 gives
    // -1.0. Fans are served column by column, so the one below the first, not one to its right, is
    // next in line. It finds no bytes left and keeps zero velocity.
    AppendBlock(document.get(), "fanMap", {191, 63});
    ContainerHeader header;
    header.cellWidth = 3;
    header.cellHeight = 2;
    testing::internal::CaptureStderr();
    const auto save = Decoded(Container(document.Bytes(), header));
    // Cell (0, 0) takes the fan bytes; cell (0, 1), the next fan by column, finds none left.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Not enough fan data\n");
    const std::vector<int> walls = {save->wallMap[0][0], save->wallMap[0][1], save->wallMap[0][2],
                                    save->wallMap[1][0], save->wallMap[1][1], save->wallMap[1][2]};
    EXPECT_EQ(walls, (std::vector<int>{WallId::Fan, 0, WallId::Conductive, WallId::Fan, 0, 17}));
    EXPECT_FLOAT_EQ(save->fanVelocityX[0][0], 1.0f);
    EXPECT_FLOAT_EQ(save->fanVelocityY[0][0], -1.0f);
    EXPECT_EQ(save->fanVelocityX[1][0], 0.0f);
    EXPECT_EQ(save->fanVelocityY[1][0], 0.0f);
}

TEST(SaveReader, SignsAreCleanedLimitedAndAtMostSixteen)
{
    TestDocument document;
    bson_t signs;
    bson_append_array_begin(document.get(), "signs", -1, &signs);
    // Text is cut to 45 characters.
    AppendSign(&signs, "sign", std::string(60, 'a').c_str(), 1, 2, 0);
    // The line break becomes a space, and the character 0x08 goes together with the letter after
    // it. Both coordinates are limited to 65535 either way, and the unknown justification 7
    // becomes NoPointer.
    AppendSign(&signs, "sign", "two\nlines\x08r", 100000, -100000, 7);
    // Passed over in silence for its name, unlike the number below, which has the right name but
    // the wrong type and is reported.
    AppendSign(&signs, "0", "numbered", 0, 0, 0);
    bson_append_int32(&signs, "sign", -1, 5);
    // Two signs were accepted so far, so 14 of these 16 fit. The signs "0" to "13" take places 2
    // to 15, which also shows that the two rejected elements used up no place.
    for (int i = 0; i < 16; i++)
        AppendSign(&signs, "sign", std::to_string(i).c_str(), i, i, 1);
    bson_append_array_end(document.get(), &signs);
    testing::internal::CaptureStderr();
    const auto save = Decoded(Container(document.Bytes()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong type for sign\n");

    ASSERT_EQ(save->signs.size(), 16u);
    EXPECT_EQ(save->signs[0].text, std::string(45, 'a'));
    EXPECT_EQ(save->signs[1].text, "two lines");
    EXPECT_EQ(save->signs[1].x, 65535);
    EXPECT_EQ(save->signs[1].y, -65535);
    EXPECT_EQ(save->signs[1].justification, SignRecord::NoPointer);
    EXPECT_EQ(save->signs[2].text, "0");
    EXPECT_EQ(save->signs[15].text, "13");
}

// A BSON array normally names its elements "0", "1" and so on. This format repeats the key "sign"
// instead, so an array built the standard way loads without error but yields no signs.
TEST(SaveReader, NumberedSignsOfAStandardArrayAreNotSigns)
{
    TestDocument document;
    bson_t signs;
    bson_append_array_begin(document.get(), "signs", -1, &signs);
    AppendSign(&signs, "0", "first", 1, 1, 0);
    AppendSign(&signs, "1", "second", 2, 2, 0);
    bson_append_array_end(document.get(), &signs);
    EXPECT_TRUE(Decoded(Container(document.Bytes()))->signs.empty());
}

// Most cases sit on one side of a version limit, and dust and the filter are tested on both. The
// dust record has descriptor 0x040A, low byte first, which announces life 3, tmp 2 and tmp2 1.
// Version 81 keeps these values, while version 80 turns the dust into an ember whose ctype is
// built from tmp and tmp2: (2 << 8) | (1 << 16) = 0x10200.
TEST(SaveReader, OlderVersionsAreBroughtUpToDate)
{
    using namespace ElementId;
    const struct
    {
        const char* what;
        int version;
        // Fields follow the four fixed bytes in a set order, with tmp before ctype. The filter's 5
        // and 9 are therefore tmp 5 and ctype 9, which version 89 keeps. For quartz of 88 the two
        // move on: 9 ends in tmp and 5 in tmp2.
        std::vector<unsigned char> record;
        // Conversions can empty the field they read from. The conveyor's tmp of 3 is packed above
        // its ctype of 1, giving 1 | (3 << 8) = 769, and tmp is 0 afterwards.
        int type, ctype, tmp, tmp2, life;
    } cases[] = {
        // type, descriptor, temp, then the fields
        {"dust of version 80 becomes an ember",
         80,
         {DUST, 0x0A, 0x04, 0, 3, 2, 1},
         EMBR,
         (2 << 8) | (1 << 16),
         1,
         1,
         3},
        {"dust of version 81 stays", 81, {DUST, 0x0A, 0x04, 0, 3, 2, 1}, DUST, 0, 2, 1, 3},
        {"firework at stage 10", 80, {FIRW, 0x08, 0x00, 0, 10}, EMBR, 0xE900FF, 1, 0, 0},
        {"firework at stage 250", 80, {FIRW, 0x08, 0x00, 0, 250}, EMBR, 0xFF0000, 1, 0, 0},
        {"bomb", 80, {BOMB, 0x08, 0x00, 0, 1}, EMBR, 0, 0, 0, 0},
        {"figure holding 236", 87, {STKM, 0x20, 0x00, 0, 236}, STKM, 256, 0, 0, 0},
        {"filter of 88", 88, {FILT, 0x28, 0x00, 0, 5, 9}, FILT, 0, 6, 0, 0},
        {"filter of 89", 89, {FILT, 0x28, 0x00, 0, 5, 9}, FILT, 9, 5, 0, 0},
        {"quartz", 88, {QRTZ, 0x28, 0x00, 0, 5, 9}, QRTZ, 0, 9, 5, 0},
        {"conveyor", 90, {CONV, 0x28, 0x00, 0, 3, 1}, CONV, 1 | (3 << 8), 0, 0, 0},
        {"vine", 90, {VINE, 0x00, 0x00, 0}, VINE, 0, 1, 0, 0},
        {"ray of 90", 90, {CRAY, 0x00, 0x04, 0, 2}, CRAY, 2 << 8, 0, 0, 0},
        {"piston of 86", 86, {PSTN, 0x20, 0x00, 0, 1}, PSTN, 1, 0, 0, 1},
        {"soap link bits", 91, {SOAP, 0x20, 0x00, 0, 0x07}, SOAP, 1, 0, 0, 0},
    };
    // Stops at the first save without exactly one particle, since the lines after it read slot 0.
    for (const auto& c : cases) {
        const auto save = Decoded(RecordsAtOrigin(c.record, 1, c.version));
        ASSERT_EQ(save->particleCount, 1) << c.what;
        const ParticleRecord& p = save->particles[0];
        EXPECT_EQ(p.type, c.type) << c.what;
        EXPECT_EQ(p.ctype, c.ctype) << c.what;
        EXPECT_EQ(p.tmp, c.tmp) << c.what;
        EXPECT_EQ(p.tmp2, c.tmp2) << c.what;
        EXPECT_EQ(p.life, c.life) << c.what;
    }
}

// Each record has just the four fixed bytes. A temperature byte of 0 stands for 294.15, so any
// other result comes from a conversion. Version 90 is the last one where DLAY loses 1 degree and
// PSTN 11, and version 89 the last whose PHOT gets the flag.
TEST(SaveReader, TemperatureAdjustmentsOfOlderVersions)
{
    using namespace ElementId;
    const struct
    {
        int version, type;
        float temp;
        unsigned flags;
    } cases[] = {
        {90, DLAY, 293.15f, 0},
        {91, DLAY, 294.15f, 0},
        {90, PSTN, 283.15f, 0},
        {91, PSTN, 294.15f, 0},
        {89, PHOT, 294.15f, FlagPhotonDeco},
        {90, PHOT, 294.15f, 0},
    };
    for (const auto& c : cases) {
        const auto save = Decoded(RecordsAtOrigin({static_cast<unsigned char>(c.type), 0, 0, 0}, 1, c.version));
        EXPECT_FLOAT_EQ(save->particles[0].temp, c.temp) << c.type << " of " << c.version;
        EXPECT_EQ(save->particles[0].flags, c.flags) << c.type << " of " << c.version;
    }
}

TEST(SaveReader, SoapLinksComeOnlyFromTheLinkBlock)
{
    using namespace ElementId;
    TestDocument document;
    std::vector<unsigned char> positions(4 * 4 * 3, 0);
    // All four particles are stacked on pixel (0, 0), so their slots follow the order of the
    // records.
    positions[2] = 4;
    // Three bubbles with stale link bits and a stone.
    AppendBlock(document.get(), "parts",
                {SOAP, 0x28, 0x00, 0, 9, 0x06, SOAP, 0x20, 0x00, 0, 0x06, STNE, 0, 0, 0, SOAP, 0, 0, 0});
    AppendBlock(document.get(), "partsPos", positions);
    // The first names the second; the second names the stone, which is no bubble; the fourth names a position
    // beyond the particles.
    AppendBlock(document.get(), "soapLinks", {0, 0, 2, 0, 0, 3, 0, 0, 9});
    // The block has three bytes per bubble and none for the stone, and positions in it count from
    // 1. The first entry, 2, therefore means slot 1: slot 0 gets bit 0x2 and tmp 1, and slot 1
    // gets the matching back link, bit 0x4 and tmp2 0. The old 0x06 and the old tmp of 9 do not
    // survive.
    const auto save = Decoded(Container(document.Bytes()));
    ASSERT_EQ(save->particleCount, 4);
    EXPECT_EQ(save->particles[0].ctype, 0x2);
    EXPECT_EQ(save->particles[0].tmp, 1);
    EXPECT_EQ(save->particles[1].ctype, 0x4);
    EXPECT_EQ(save->particles[1].tmp2, 0);
    EXPECT_EQ(save->particles[2].ctype, 0);
    EXPECT_EQ(save->particles[3].ctype, 0);
}

// Writes a save with unusual values in its fields and compares what comes back. Some differences
// are expected: positions become whole pixels, temperatures near room level become whole steps,
// speeds are limited, and slots are renumbered in pixel order.
TEST(SaveReader, WriterAndReaderAgreeOnEveryField)
{
    using namespace ElementId;
    GameSave save(3, 2);
    save.waterEEnabled = true;
    save.gravityEnable = true;
    save.paused = true;
    save.gravityMode = 2;
    save.airMode = 3;
    save.edgeMode = 1;
    save.palette = {{"DEFAULT_PT_DUST", 1}, {"DEFAULT_PT_WATR", 2}};
    save.signs = {SignRecord("{p}", 4, 5, 2), SignRecord("hello", 12, 8, 1)};
    save.wallMap[1][2] = WallId::Fan;
    save.fanVelocityX[1][2] = 0.5f;
    save.fanVelocityY[1][2] = -0.25f;
    save.wallMap[0][0] = WallId::Wall;

    const auto add = [&save](int type, float x, float y) -> ParticleRecord& {
        ParticleRecord& p = save.particles[save.particleCount++];
        p = ParticleRecord{};
        p.type = type;
        p.x = x;
        p.y = y;
        p.temp = 300.0f;
        return p;
    };
    ParticleRecord& rich = add(DUST, 2, 3);
    rich.life = 1234;
    // Each of the four bytes is different, so a byte that is lost or put in the wrong place
    // changes the number.
    rich.tmp = 0x44332211;
    // A negative value, to show that the sign survives.
    rich.ctype = -7;
    rich.tmp2 = 513;
    rich.dcolour = 0xFF102030;
    rich.vx = 10.0f;
    rich.vy = -0.5f;
    rich.pavg0 = 12.0f;
    rich.pavg1 = 3.0f;
    add(STNE, 2.2f, 3.1f).temp = 1500.0f; // stacked on the same pixel, later slot
    add(WATR, 11, 7).temp = 294.15f;
    add(SOAP, 5, 5).ctype = 0x2; // tmp 0 names the dust: no bubble, so no link
    // Slot 4 linked forward to slot 3, the bubble just before it.
    ParticleRecord& bubble = add(SOAP, 6, 5);
    bubble.ctype = 0x2;
    bubble.tmp = 3;

    const auto loaded = Decoded(save.Encode());
    EXPECT_TRUE(loaded->waterEEnabled);
    EXPECT_FALSE(loaded->legacyEnable);
    EXPECT_TRUE(loaded->gravityEnable);
    EXPECT_FALSE(loaded->aheat_enable);
    EXPECT_TRUE(loaded->paused);
    EXPECT_EQ(loaded->gravityMode, 2);
    EXPECT_EQ(loaded->airMode, 3);
    EXPECT_EQ(loaded->edgeMode, 1);
    EXPECT_EQ(loaded->palette, save.palette);
    ASSERT_EQ(loaded->signs.size(), 2u);
    EXPECT_EQ(loaded->signs[0].text, "{p}");
    EXPECT_EQ(loaded->signs[0].x, 4);
    EXPECT_EQ(loaded->signs[0].y, 5);
    EXPECT_EQ(loaded->signs[0].justification, 2);
    EXPECT_EQ(loaded->signs[1].text, "hello");
    EXPECT_EQ(loaded->wallMap[1][2], WallId::Fan);
    EXPECT_EQ(loaded->wallMap[0][0], WallId::Wall);
    EXPECT_FLOAT_EQ(loaded->fanVelocityX[1][2], 0.5f);
    EXPECT_FLOAT_EQ(loaded->fanVelocityY[1][2], -0.25f);

    ASSERT_EQ(loaded->particleCount, 5);
    const ParticleRecord& dust = loaded->particles[0];
    EXPECT_EQ(dust.type, DUST);
    EXPECT_EQ(dust.x, 2.0f);
    EXPECT_EQ(dust.y, 3.0f);
    // The 300.0 set above is 5.85 over 294.15. It is stored as a whole number of degrees, 6, and
    // so returns as 300.15. The stone's 1500.0 comes back unchanged.
    EXPECT_FLOAT_EQ(dust.temp, 300.15f);
    EXPECT_EQ(dust.life, 1234);
    EXPECT_EQ(dust.tmp, 0x44332211);
    EXPECT_EQ(dust.ctype, -7);
    EXPECT_EQ(dust.tmp2, 513);
    EXPECT_EQ(dust.dcolour, 0xFF102030u);
    // Velocities are limited to 8 on the way, so 10 returns as 8, while -0.5 is kept.
    EXPECT_FLOAT_EQ(dust.vx, 8.0f);
    EXPECT_FLOAT_EQ(dust.vy, -0.5f);
    EXPECT_FLOAT_EQ(dust.pavg0, 12.0f);
    EXPECT_FLOAT_EQ(dust.pavg1, 3.0f);
    EXPECT_EQ(loaded->particles[1].type, STNE);
    EXPECT_FLOAT_EQ(loaded->particles[1].temp, 1500.0f);
    EXPECT_EQ(loaded->particles[1].x, 2.0f);
    EXPECT_EQ(loaded->particles[1].y, 3.0f);
    // Pixel order: the bubbles on row 5 come before the water on row 7.
    EXPECT_EQ(loaded->particles[2].type, SOAP);
    // This bubble's own link named the dust and is gone. What remains is the back link, bit 0x4,
    // to the bubble that points at it, now in slot 3.
    EXPECT_EQ(loaded->particles[2].ctype, 0x4);
    EXPECT_EQ(loaded->particles[2].tmp2, 3);
    EXPECT_EQ(loaded->particles[3].type, SOAP);
    EXPECT_EQ(loaded->particles[3].ctype, 0x2);
    // The water was slot 2 and is now slot 4, so the linked bubble moved from slot 3 to 2 and the
    // stored link has to follow it.
    EXPECT_EQ(loaded->particles[3].tmp, 2);
    EXPECT_EQ(loaded->particles[4].type, WATR);
    EXPECT_FLOAT_EQ(loaded->particles[4].temp, 294.15f);

    // A second save of what was loaded gives the same bytes.
    EXPECT_EQ(loaded->Encode(), Decoded(loaded->Encode())->Encode());
}

// One particle on each pixel is the largest count the reader takes. The loops run row by row,
// which is also the order of the slots after loading, so the last particle can be found by its
// index.
TEST(SaveReader, AFullFieldSurvivesAndOneMoreIsCorrupt)
{
    GameSave save(CellColumns, CellRows);
    for (int y = 0; y < SimHeight; y++) {
        for (int x = 0; x < SimWidth; x++) {
            ParticleRecord& p = save.particles[save.particleCount++];
            p = ParticleRecord{};
            p.type = (x + y) % 2 ? ElementId::SAND : ElementId::WATR;
            p.x = static_cast<float>(x);
            p.y = static_cast<float>(y);
            p.temp = 294.15f;
            // Makes neighbours differ, so records shifted by one place would show.
            p.tmp = x;
        }
    }
    const std::vector<char> bytes = save.Encode();
    const auto loaded = Decoded(bytes);
    ASSERT_EQ(loaded->particleCount, MaxParticles);
    const ParticleRecord& last = loaded->particles[MaxParticles - 1];
    // Width and height are both multiples of the 4-pixel cell, so x + y at the last pixel is even,
    // which the loop above made water.
    EXPECT_EQ(last.type, ElementId::WATR);
    EXPECT_EQ(last.x, SimWidth - 1.0f);
    EXPECT_EQ(last.y, SimHeight - 1.0f);
    EXPECT_EQ(last.tmp, SimWidth - 1);

    // The same field with one pixel asking for a second particle.
    std::vector<unsigned char> document = DocumentOf(bytes);
    std::vector<unsigned char> parts = BlockOf(document, "parts");
    std::vector<unsigned char> positions = BlockOf(document, "partsPos");
    // Raises the low byte of the count for pixel (0, 0) from 1 to 2.
    positions[2] = 2;
    // The extra record matches the raised count. Without it the reader would run out of records,
    // and the test would pass for that reason and not because there is one particle too many.
    parts.insert(parts.end(), {ElementId::DUST, 0, 0, 0});
    TestDocument tampered;
    AppendBlock(tampered.get(), "parts", parts);
    AppendBlock(tampered.get(), "partsPos", positions);
    // The new document is wrapped by hand, so the full field size must be given again; with the
    // default of 1 x 1 cells the position block would not match.
    ContainerHeader header;
    header.cellWidth = CellColumns;
    header.cellHeight = CellRows;
    testing::internal::CaptureStdout();
    EXPECT_THROW(Decoded(Container(tampered.Bytes(), header)), ParseException);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save data corrupt\n");
}
