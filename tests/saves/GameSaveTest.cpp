/*
 * Checks how a GameSave is built from a size, from bytes or from another save, how it packs and
 * unpacks, and what it takes from a simulation. A small save is encoded once per test and decoded
 * through the different constructors, and one helper compares the result with the content that was
 * put in. Packing drops the particles and signs, and Unpack has to run before they can be read
 * again.
 */
#include "saves/GameSave.h"

#include "elements/ElementIds.h"
#include "particles/SimulationTables.h"
#include "support/Scene.h"

#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Bytes of a small save with a particle, a wall, a fan, a sign, settings and a palette.
std::vector<char> SmallSaveBytes()
{
    GameSave save(2, 2);
    // The particle array already has its full room, so adding a particle means taking the next
    // slot and raising the count. The slot is then reset before the fields are set.
    ParticleRecord& p = save.particles[save.particleCount++];
    p = ParticleRecord{};
    p.type = ElementId::WATR;
    p.x = 3;
    p.y = 4;
    p.temp = 294.15f;
    p.life = 9;
    save.wallMap[1][1] = WallId::Fan;
    save.fanVelocityX[1][1] = 0.5f;
    save.signs.emplace_back("note", 1, 1, 0);
    save.paused = true;
    save.edgeMode = 2;
    save.palette.emplace_back("DEFAULT_PT_WATR", 2);
    return save.Encode();
}

// The packed check comes first and is fatal, because a packed save has a null particle pointer. A
// failed ASSERT leaves this helper but not the test that called it.
void ExpectSmallSaveContent(const GameSave& save)
{
    ASSERT_FALSE(save.IsPacked());
    EXPECT_EQ(save.cellWidth, 2u);
    EXPECT_EQ(save.cellHeight, 2u);
    ASSERT_EQ(save.particleCount, 1);
    EXPECT_EQ(save.particles[0].type, ElementId::WATR);
    EXPECT_EQ(save.particles[0].life, 9);
    EXPECT_EQ(save.particles[0].x, 3.0f);
    EXPECT_EQ(save.wallMap[1][1], WallId::Fan);
    EXPECT_FLOAT_EQ(save.fanVelocityX[1][1], 0.5f);
    ASSERT_EQ(save.signs.size(), 1u);
    EXPECT_EQ(save.signs[0].text, "note");
    EXPECT_TRUE(save.paused);
    EXPECT_EQ(save.edgeMode, 2);
}

} // namespace

TEST(GameSave, SaveBuiltFromItsSizeIsEmptyAndNeverPacks)
{
    GameSave save(3, 2);
    EXPECT_FALSE(save.IsPacked());
    EXPECT_FALSE(save.keepsEncoded);
    EXPECT_EQ(save.particleCount, 0);
    // Three cells wide and two high make six. The maps are indexed by row and then column, so
    // [1][2] is the last cell.
    EXPECT_EQ(save.wallMap.size(), 6u);
    EXPECT_EQ(save.wallMap[1][2], 0);
    EXPECT_EQ(save.fanVelocityY[1][2], 0.0f);
    save.wallMap[1][2] = WallId::Wall;
    // This save keeps no encoded bytes to restore itself from, so Pack must leave its content
    // alone.
    save.Pack();
    EXPECT_FALSE(save.IsPacked());
    EXPECT_EQ(save.wallMap[1][2], WallId::Wall);

    // A save of no cells still has room for every particle.
    GameSave none(0, 0);
    EXPECT_EQ(none.wallMap.size(), 0u);
    ASSERT_NE(none.particles, nullptr);
    none.particles[MaxParticles - 1].type = ElementId::DUST;
    // The particle count is 0, yet the last slot has to arrive in the copy: the whole array is
    // copied and not just the counted part.
    GameSave noneCopy(none);
    EXPECT_EQ(noneCopy.particles[MaxParticles - 1].type, ElementId::DUST);
}

TEST(GameSave, ByteBuiltSavesPackAndUnpackToTheSameContent)
{
    const std::vector<char> bytes = SmallSaveBytes();

    // A pointer with a length yields a save that is ready to read, while the vector constructors
    // below yield packed ones.
    GameSave kept(bytes.data(), static_cast<int>(bytes.size()));
    ExpectSmallSaveContent(kept);

    GameSave save(bytes);
    EXPECT_TRUE(save.IsPacked());
    EXPECT_TRUE(save.keepsEncoded);
    EXPECT_EQ(save.particles, nullptr);
    EXPECT_TRUE(save.signs.empty());
    // Packing keeps the size, the count, the settings and the palette.
    EXPECT_EQ(save.cellWidth, 2u);
    EXPECT_EQ(save.particleCount, 1);
    EXPECT_TRUE(save.paused);
    ASSERT_EQ(save.palette.size(), 1u);

    save.Unpack();
    ExpectSmallSaveContent(save);
    save.particles[0].life = 50;
    save.Unpack(); // already unpacked: nothing changes
    EXPECT_EQ(save.particles[0].life, 50);
    // Packing does not encode the changed particle. Unpack decodes the kept bytes again, so life
    // returns from 50 to 9.
    save.Pack();
    EXPECT_TRUE(save.IsPacked());
    save.Unpack();
    ExpectSmallSaveContent(save);

    const std::vector<unsigned char> unsignedBytes(bytes.begin(), bytes.end());
    GameSave fromUnsigned(unsignedBytes);
    EXPECT_TRUE(fromUnsigned.IsPacked());
    fromUnsigned.Unpack();
    ExpectSmallSaveContent(fromUnsigned);
}

TEST(GameSave, CopiesAreDeepAndTakeTheirSourceState)
{
    const std::vector<char> bytes = SmallSaveBytes();
    GameSave packed(bytes);
    packed.madeByNewerVersion = true;
    GameSave packedCopy(packed);
    EXPECT_TRUE(packedCopy.IsPacked());
    // The copy takes over the packed state and the bytes, but not this flag.
    EXPECT_FALSE(packedCopy.madeByNewerVersion);
    packedCopy.Unpack();
    ExpectSmallSaveContent(packedCopy);

    GameSave copy(packedCopy);
    ExpectSmallSaveContent(copy);
    copy.particles[0].type = ElementId::DUST;
    copy.wallMap[1][1] = 0;
    copy.fanVelocityX[1][1] = 0;
    // Changing the copy's particle, wall and fan must leave the source as it was, which fails if
    // the two share any of these arrays.
    ExpectSmallSaveContent(packedCopy);
}

TEST(GameSave, BytesThatDoNotDecodeMakeNoSave)
{
    std::vector<char> bytes = SmallSaveBytes();
    // Cutting off the last ten bytes leaves the compressed data incomplete.
    bytes.resize(bytes.size() - 10);
    const std::vector<unsigned char> unsignedBytes(bytes.begin(), bytes.end());
    testing::internal::CaptureStdout();
    EXPECT_THROW(GameSave(bytes.data(), static_cast<int>(bytes.size())), ParseException);
    // The braces matter: with parentheses the statement would declare a new variable called bytes
    // instead of building a save from the vector.
    EXPECT_THROW(GameSave{bytes}, ParseException);
    EXPECT_THROW(GameSave{unsignedBytes}, ParseException);
    // Each of the three constructors prints the message once before it throws. Reading the
    // captured text also ends the capture.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Unable to decompress\nUnable to decompress\nUnable to decompress\n");
}

TEST(GameSave, SimulationStoresTheSettingsASaveCarries)
{
    Scene scene;
    Simulation& sim = scene.sim;
    sim.waterEEnabled = 1;
    sim.legacyEnable = 1;
    sim.aheat_enable = 1;
    sim.paused = 1;
    sim.gravityMode = GravityRadial;
    sim.edgeMode = EdgeLoop;
    sim.airField->airMode = AirField::VelocityOff;
    sim.newtonianGravity->gravityEnable = true;

    GameSave save(1, 1);
    sim.StoreSettings(&save);
    EXPECT_TRUE(save.waterEEnabled);
    EXPECT_TRUE(save.legacyEnable);
    EXPECT_TRUE(save.gravityEnable);
    EXPECT_TRUE(save.aheat_enable);
    EXPECT_FALSE(save.paused); // the caller decides whether a save starts paused
    EXPECT_EQ(save.gravityMode, GravityRadial);
    EXPECT_EQ(save.airMode, AirField::VelocityOff);
    EXPECT_EQ(save.edgeMode, EdgeLoop);
    sim.newtonianGravity->gravityEnable = false;
    // A null save must be accepted and simply store nothing.
    sim.StoreSettings(nullptr);
}
