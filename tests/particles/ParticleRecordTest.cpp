/*
 * Writes a zeroed record through the offsets in the property list and reads it back by field name,
 * which ties the order, offsets and kinds of the list to the layout of the record.
 */
#include "particles/ParticleRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

int Bits(float value)
{
    // Copying the bytes reads the bit pattern of a float without breaking the aliasing rules, so a
    // small integer stored into a float field can be compared exactly.
    int bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

TEST(ParticleRecord, EachListedPropertyWritesItsOwnField)
{
    const std::vector<PropertyField> list = ParticleRecord::PropertyList();
    ASSERT_EQ(list.size(), 14u);

    // Entry k stores k + 1, four bytes wide, as the property tool does.
    ParticleRecord p{};
    // Since every entry stores a different number, swapped or overlapping offsets leave a wrong
    // value somewhere: entry 3 writes 4, and that 4 must come back from x.
    for (size_t k = 0; k < list.size(); k++) {
        const int value = static_cast<int>(k) + 1;
        std::memcpy(reinterpret_cast<char*>(&p) + list[k].offset, &value, sizeof value);
    }
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.life, 2);
    EXPECT_EQ(p.ctype, 3);
    EXPECT_EQ(Bits(p.x), 4);
    EXPECT_EQ(Bits(p.y), 5);
    EXPECT_EQ(Bits(p.vx), 6);
    EXPECT_EQ(Bits(p.vy), 7);
    EXPECT_EQ(Bits(p.temp), 8);
    EXPECT_EQ(p.flags, 9u);
    EXPECT_EQ(p.tmp, 10);
    EXPECT_EQ(p.tmp2, 11);
    EXPECT_EQ(p.dcolour, 12u);
    EXPECT_EQ(Bits(p.pavg0), 13);
    EXPECT_EQ(Bits(p.pavg1), 14);

    const struct
    {
        size_t entry;
        const char* name;
        PropertyKind kind;
    } kinds[] = {{0, "type", ValueElement}, {1, "life", ValueElement}, {2, "ctype", ValueElement},
                 {7, "temp", ValueFloat},   {8, "flags", ValueUInt},   {9, "tmp", ValueInt},
                 {11, "dcolour", ValueUInt}};
    for (const auto& c : kinds) {
        EXPECT_EQ(list[c.entry].name, c.name);
        EXPECT_EQ(list[c.entry].kind, c.kind) << c.name;
    }
}
