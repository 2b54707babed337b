#include "base/Random.h"
#include "elements/ElementIds.h"
#include "particles/Movement.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ElementId;

// The medium type that makes the optics look for glass.
constexpr int Glass = static_cast<int>(0x80000000u | PHOT);

void FillGlass(Scene& scene, int left, int top, int right, int bottom)
{
    for (int x = left; x <= right; x++)
        for (int y = top; y <= bottom; y++)
            scene.Place(GLAS, x, y);
}

TEST(Optics, DirectionMaskHoldsTheDirectionsOnTheSideOfTheVector)
{
    // East, south-east, south, south-west, west.
    EXPECT_EQ(DirectionMask(0.0f, 1.0f), 0x1F);
    EXPECT_EQ(DirectionMask(1.0f, 0.0f), 0xC7);
    EXPECT_EQ(DirectionMask(0.0f, 0.0f), 0xFF);
}

TEST(Optics, AFlatGlassFaceHasANormalPointingBackAtTheLight)
{
    const struct
    {
        float vx, vy;
        float nx, ny;
    } cases[] = {
        {3, 0, -1, 0},
        {0, 3, 0, -1},
        {-3, 0, 1, 0},
    };
    for (const auto& c : cases) {
        Scene scene;
        FillGlass(scene, 100, 100, 140, 140);
        // Start just outside the block, on the side the light comes from.
        const float x = c.vx > 0 ? 97.0f : c.vx < 0 ? 143.0f : 120.0f;
        const float y = c.vy > 0 ? 97.0f : 120.0f;
        float nx = 0, ny = 0;
        ASSERT_EQ(scene.sim.FindSurfaceNormal(Glass, x, y, c.vx, c.vy, &nx, &ny), 1) << c.vx << "," << c.vy;
        EXPECT_NEAR(nx, c.nx, 1e-6);
        EXPECT_NEAR(ny, c.ny, 1e-6);
    }
}

TEST(Optics, ASingleGlassPixelHasNoSurfaceToMakeOut)
{
    Scene scene;
    scene.Place(GLAS, 100, 100);
    float nx = 0, ny = 0;
    EXPECT_EQ(scene.sim.FindSurfaceNormal(Glass, 98.0f, 100.0f, 3.0f, 0.0f, &nx, &ny), 0);
    EXPECT_EQ(scene.sim.SurfaceNormalAt(Glass, 100, 100, 0.0f, 0.0f, &nx, &ny), 0);
}

// Light of band 15 crossing a vertical face of a glass block (columns 100..140): glass of that band has the index
// 1.9 squared, 3.61, so entering scales the velocity along the face by 1 / 3.61 and leaving by 3.61, and light
// leaving at a shallow angle is reflected back into the block, where it stays for this frame.
TEST(Optics, LightBendsAtAGlassFaceAndIsHeldInsideAtShallowAngles)
{
    constexpr int BandFifteen = 0x1F << 13;
    const struct
    {
        float x, y, vx, vy;
        float newVx, newVy;
        int pixelX, pixelY; // where the photon is after its move
    } cases[] = {
        // Entering: the component across the face becomes sqrt(1 + (1.5^2 - 1) / 3.61^2).
        {98, 100, 1.5f, 0.5f, 1.0468609f, 0.5f / 3.61f, 100, 101},
        // Leaving: sqrt(1 + 3.61^2 (1.5^2 - 1)) across the face.
        {140, 100, 1.5f, 0.5f, 4.1581400f, 0.5f * 3.61f, 142, 101},
        // Total internal reflection.
        {140, 100, 0.5f, 1.2f, -0.5f, 1.2f, 140, 100},
    };
    for (const auto& c : cases) {
        Scene scene;
        FillGlass(scene, 100, 80, 140, 120);
        const int photon = scene.Place(PHOT, PixelOf(c.x), PixelOf(c.y));
        ParticleRecord& light = scene.Particle(photon);
        light.x = c.x;
        light.y = c.y;
        light.vx = c.vx;
        light.vy = c.vy;
        light.ctype = BandFifteen;
        scene.sim.StepMovement(photon, PHOT, PixelOf(c.x), PixelOf(c.y), 8, 8, 0.0f, 0.0f);
        ASSERT_EQ(light.type, PHOT) << c.x << " " << c.vx;
        EXPECT_NEAR(light.vx, c.newVx, 1e-5) << c.x << " " << c.vx;
        EXPECT_NEAR(light.vy, c.newVy, 1e-5) << c.x << " " << c.vx;
        EXPECT_EQ(light.ctype, BandFifteen);
        EXPECT_EQ(scene.sim.photonMap[c.pixelY][c.pixelX], MapEntry(photon, PHOT)) << c.x << " " << c.vx;
    }

    // Where no surface can be made out, the light is lost.
    Scene scene;
    scene.Place(GLAS, 200, 100);
    const int photon = scene.Place(PHOT, 198, 100);
    scene.Particle(photon).vx = 1.5f;
    scene.Particle(photon).vy = 0;
    scene.sim.StepMovement(photon, PHOT, 198, 100, 8, 8, 0.0f, 0.0f);
    EXPECT_EQ(scene.Particle(photon).type, 0);
}

TEST(Optics, SolidMatterReflectsAlongTheNormalOfItsFace)
{
    // For an element other than glass the medium is what that element cannot enter, the field's outside included.
    Scene scene;
    for (int y = 90; y <= 110; y++)
        for (int x = 120; x <= 125; x++)
            scene.Place(DMND, x, y);
    float nx = 0, ny = 0;
    ASSERT_EQ(scene.sim.FindSurfaceNormal(PHOT, 117.0f, 100.0f, 3.0f, 0.0f, &nx, &ny), 1);
    EXPECT_NEAR(nx, -1.0f, 1e-6);
    EXPECT_NEAR(ny, 0.0f, 1e-6);
    EXPECT_TRUE(scene.sim.InsideMedium(PHOT, -1, 100));
    EXPECT_FALSE(scene.sim.InsideMedium(Glass, -1, 100));
}

TEST(Optics, AWavelengthBandIsPickedFromTheSpreadOfTheLight)
{
    Scene scene;
    unsigned narrow = 0xF80;
    EXPECT_EQ(scene.sim.PickWavelengthBand(&narrow), 9);
    EXPECT_EQ(narrow, 0xF80u);

    unsigned none = 0;
    EXPECT_EQ(scene.sim.PickWavelengthBand(&none), -1);

    SeedRandom(3);
    for (int trial = 0; trial < 50; trial++) {
        unsigned white = 0x3FFFFFFF;
        const int band = scene.sim.PickWavelengthBand(&white);
        ASSERT_GE(band, 2);
        ASSERT_LE(band, 27);
        EXPECT_EQ(white, 0x1Fu << (band - 2));
    }
}

TEST(Optics, GlowGivesOffPhotonsColouredByItsTemperature)
{
    const struct
    {
        float temp;
        int wavelengths;
    } cases[] = {
        {373.15f, 0x3E000000}, {5000.0f, 0x3E000000}, {273.0f, 0x1F}, {200.0f, 0x1F}, {313.0f, 0x1F << 10},
    };
    for (const auto& c : cases) {
        Scene scene;
        // Glow on both sides of the photon's path, so either side the draw picks holds it.
        for (int y = 99; y <= 101; y++) {
            const int glow = scene.Place(GLOW, 100, y);
            scene.Particle(glow).temp = c.temp;
        }
        const int photon = scene.Place(PHOT, 100, 100);
        scene.Particle(photon).vx = 3;
        scene.Particle(photon).vy = 0;
        scene.sim.EmitGlowPhoton(photon);
        ASSERT_EQ(scene.Count(PHOT), 2) << c.temp;
        const int emitted = scene.sim.lastParticleIndex;
        EXPECT_EQ(scene.Particle(emitted).ctype, c.wavelengths) << c.temp;
        EXPECT_EQ(scene.Particle(emitted).life, 680);
        EXPECT_FLOAT_EQ(scene.Particle(emitted).vx, 3.0f);
        EXPECT_FLOAT_EQ(scene.Particle(emitted).temp, c.temp);
    }
}

TEST(Optics, OnlyAFastNeutronInsideGlassMakesAPhoton)
{
    for (float speed : {1.0f, 2.0f}) {
        Scene scene;
        scene.Place(GLAS, 100, 100);
        const int neutron = scene.sim.PlaceParticle(-3, 100, 100, NEUT, -1);
        scene.Particle(neutron).vx = speed;
        scene.Particle(neutron).vy = 0;
        scene.sim.EmitGlassPhoton(neutron);
        if (speed < 1.44f) {
            EXPECT_EQ(scene.Count(PHOT), 0);
            continue;
        }
        ASSERT_EQ(scene.Count(PHOT), 1);
        const ParticleRecord& photon = scene.Particle(scene.sim.lastParticleIndex);
        EXPECT_EQ(photon.ctype, 0xF80);
        EXPECT_NEAR(std::hypot(photon.vx, photon.vy), 1.269f, 1e-5);
        EXPECT_EQ(scene.sim.photonMap[100][100], MapEntry(scene.sim.lastParticleIndex, PHOT));
    }
}

TEST(Optics, LightSparksPositiveSiliconBesideNegativeSilicon)
{
    Scene scene;
    const int positive = scene.Place(PSCN, 100, 100);
    scene.Place(NSCN, 101, 100);
    const int lonely = scene.Place(PSCN, 200, 100);
    scene.sim.PhotoelectricSpark(100, 100);
    scene.sim.PhotoelectricSpark(200, 100);
    EXPECT_EQ(scene.Particle(positive).type, SPRK);
    EXPECT_EQ(scene.Particle(positive).ctype, PSCN);
    EXPECT_EQ(scene.Particle(positive).life, 4);
    EXPECT_EQ(scene.Particle(lonely).type, PSCN);

    // At the edge of the field the pixels beyond count as empty.
    const int corner = scene.Place(PSCN, 0, 0);
    scene.sim.PhotoelectricSpark(0, 0);
    scene.sim.PhotoelectricSpark(-1, 0);
    EXPECT_EQ(scene.Particle(corner).type, PSCN);
}

TEST(Optics, SparkIfTypeSparksAnIdleConductorOfThatType)
{
    Scene scene;
    const int metal = scene.Place(METL, 100, 100);
    EXPECT_EQ(scene.sim.SparkIfType(100, 100, PSCN), 0);
    EXPECT_EQ(scene.sim.SparkIfType(100, 100, METL), 1);
    EXPECT_EQ(scene.Particle(metal).type, SPRK);
    EXPECT_EQ(scene.Particle(metal).ctype, METL);
    EXPECT_EQ(scene.sim.SparkIfType(-5, 100, METL), 0);
}

} // namespace
