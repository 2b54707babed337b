/*
 * Checks how a filter particle turns its fields into a set of wavelengths and applies that set to
 * light, both held as bits of an int. The builder fills just the four fields that the cases vary,
 * so no scene is needed. Fixed modes are compared with exact masks, while the random mode is
 * called repeatedly and held to a range.
 */
#include "base/Random.h"
#include "elements/solids/Element_FILT.h"
#include "particles/ParticleRecord.h"

#include <gtest/gtest.h>

namespace {

// Light with all thirty wavelength bits set.
constexpr int White = 0x3FFFFFFF;

ParticleRecord Filter(int mode, int ctype, float kelvin)
{
    ParticleRecord filter{};
    filter.type = ElementId::FILT;
    filter.tmp = mode;
    filter.ctype = ctype;
    filter.temp = kelvin;
    return filter;
}

} // namespace

// The band is five bits wide and climbs one bit for 40 kelvin: 313 K gives 0x3E and 353 K gives
// 0x7C. It stops at both ends, so 2000 K fills the top five bits. A ctype that holds a wavelength
// bit wins over the temperature and comes back whole, top bits included.
TEST(FilterWavelengths, AFilterWithoutItsOwnSetTakesABandFromItsTemperature)
{
    const struct
    {
        int ctype;
        float kelvin;
        int expected;
    } cases[] = {
        {0, 293.0f, 0x1F},       {0, 313.0f, 0x3E},
        {0, 353.0f, 0x7C},       {0, 2000.0f, 0x3E000000},
        {0, 100.0f, 0x1F},       {0x40000000, 313.0f, 0x3E}, // the two top bits are no wavelengths
        {0x3E0, 2000.0f, 0x3E0}, {static_cast<int>(0xC0000001u), 293.0f, static_cast<int>(0xC0000001u)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Element_FILT::WavelengthsOf(Filter(0, c.ctype, c.kelvin)), c.expected)
            << std::hex << "ctype " << c.ctype << std::dec << " at " << c.kelvin;
}

// The cold red shift still moves by one bit: 0x20000001 becomes 0x40000002, and the thirty-bit
// mask leaves 0x2. Mode numbers outside the table of known ones act like "set".
TEST(FilterWavelengths, EachModeChangesTheLightItsOwnWay)
{
    const struct
    {
        const char* mode;
        int tmp, ctype;
        float kelvin;
        int light, expected;
    } cases[] = {
        {"set", 0, 0x3E0, 293.0f, White, 0x3E0},
        {"and", 1, 0x3E0, 293.0f, White, 0x3E0},
        {"or", 2, 0x3E0, 293.0f, 0x3, 0x3E3},
        {"and not", 3, 0x3E0, 293.0f, White, White & ~0x3E0},
        {"red shift, cold", 4, 0x3E0, 293.0f, 0x20000001, 0x2},
        {"red shift by the temperature", 4, 0, 2000.0f, 0x1, 0x800}, // 43 bands, taken modulo 32
        {"blue shift", 5, 0, 353.0f, 0x1C, 0x7},
        {"none", 6, 0x3E0, 293.0f, 0x12345, 0x12345},
        {"xor", 7, 0x3E0, 293.0f, 0x3FF, 0x1F},
        {"not", 8, 0x3E0, 293.0f, White, 0},
        {"not, partial", 8, 0, 293.0f, 0x0000FFFF, 0x3FFF0000},
        {"unknown mode", 12, 0x3E0, 293.0f, 0x1, 0x3E0},
        {"negative mode", -3, 0, 313.0f, 0x1, 0x3E},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Element_FILT::FilterWavelengths(Filter(c.tmp, c.ctype, c.kelvin), c.light), c.expected) << c.mode;
}

TEST(FilterWavelengths, RandomModeNudgesEachColourByteByAtMostTwo)
{
    const ParticleRecord filter = Filter(9, 0x3E0, 293.0f);
    // The low bytes 0x10, 0x40 and 0x80 lie far enough from 0 and 255 that a nudge of two cannot
    // carry into the next byte.
    const int light = 0x2A804010;
    SeedRandom(17);
    bool changed = false;
    for (int k = 0; k < 200; ++k) {
        const int out = Element_FILT::FilterWavelengths(filter, light);
        EXPECT_EQ(out & 0xFF000000, light & 0xFF000000);
        for (const int shift : {0, 8, 16}) {
            const int byte = (out >> shift) & 0xFF;
            const int was = (light >> shift) & 0xFF;
            EXPECT_GE(byte, was - 2);
            EXPECT_LE(byte, was + 2);
        }
        changed |= out != light;
    }
    // Without this check a mode that returned the light untouched would pass the range checks.
    EXPECT_TRUE(changed);
    EXPECT_EQ(filter.ctype, 0x3E0);
    EXPECT_EQ(filter.tmp, 9);
}
