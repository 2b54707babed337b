/*
 * Exercises the calls that look things up in a simulation or edit it at a given place, on small
 * scenes built by hand. Except for the orbital packing, each test makes its own Scene, places
 * particles or writes the cell maps directly, makes the call and compares the result or the state
 * left behind. Pixel coordinates go in as x, y, while the maps are indexed row first.
 */
#include "particles/Simulation.h"

#include "base/Numbers.h"
#include "particles/NewtonianGravity.h"
#include "particles/ProbeResult.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using namespace ElementId;

ParticleRecord& ParticleAt(Scene& scene, int x, int y)
{
    return scene.Particle(scene.At(x, y));
}

} // namespace

TEST(Queries, ProbeOutsideTheFieldIsInvalidButCountsParticles)
{
    Scene scene;
    scene.Place(DMND, 50, 50);
    scene.Place(DMND, 51, 50);
    scene.RunFrames(1);
    // Column -1 has no pixel or cell to read, so the particle and the pressure stay zero, yet the
    // coordinates are echoed and the particle total is still given.
    const ProbeResult probe = scene.sim.Probe(-1, 5);
    EXPECT_FALSE(probe.valid);
    EXPECT_EQ(probe.x, -1);
    EXPECT_EQ(probe.y, 5);
    EXPECT_EQ(probe.liveParticles, 2);
    EXPECT_EQ(probe.particle.type, 0);
    EXPECT_EQ(probe.pressure, 0.0f);
}

TEST(Queries, ProbeReportsThePhotonAndItsCell)
{
    Scene scene;
    Simulation& sim = scene.sim;
    scene.Place(GLAS, 101, 102);
    // A photon can share a pixel with matter because photons have a map of their own. With both
    // present, the probe must report the photon and not the glass.
    const int photon = scene.Place(PHOT, 101, 102);
    ASSERT_GE(photon, 0);
    // A cell spans four pixels each way: 101 / 4 and 102 / 4 are both 25, so these writes land in
    // the cell that the probe reads.
    sim.wallMap[25][25] = WallId::Detector;
    sim.pressure[25][25] = 3.5f;
    sim.ambientHeat[25][25] = 400.0f;
    sim.velocityX[25][25] = -1.5f;
    sim.velocityY[25][25] = 2.0f;

    const ProbeResult probe = sim.Probe(101, 102);
    EXPECT_TRUE(probe.valid);
    EXPECT_EQ(probe.particle.type, PHOT);
    EXPECT_EQ(probe.index, photon);
    EXPECT_EQ(probe.wallType, WallId::Detector);
    EXPECT_EQ(probe.pressure, 3.5f);
    EXPECT_EQ(probe.ambientHeat, 400.0f);
    EXPECT_EQ(probe.velocityX, -1.5f);
    EXPECT_EQ(probe.velocityY, 2.0f);
    EXPECT_EQ(sim.Probe(300, 300).particle.type, 0);
}

TEST(Queries, ProbeShowsNewtonianGravityOnlyWhileItRuns)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // The stopped case comes first, since the worker, once started, runs until the end of the
    // test. Both rounds write the same numbers into the cell of pixel (81, 41), which is row 10,
    // column 20, so only the state of the worker can change what the probe shows.
    for (const bool running : {false, true}) {
        if (running)
            sim.newtonianGravity->StartWorker();
        sim.gravityX[10][20] = 0.25f;
        sim.gravityY[10][20] = -0.5f;
        sim.gravityStrength[10][20] = 0.75f;
        const ProbeResult probe = sim.Probe(81, 41);
        EXPECT_EQ(probe.gravityX, running ? 0.25f : 0.0f);
        EXPECT_EQ(probe.gravityY, running ? -0.5f : 0.0f);
        EXPECT_EQ(probe.gravityMagnitude, running ? 0.75f : 0.0f);
    }
    sim.newtonianGravity->StopWorker();
}

TEST(Queries, PropertyFillWritesIntoOneConnectedBody)
{
    Scene scene;
    Simulation& sim = scene.sim;
    // Two glass blocks with an empty gap from x = 120 to 129 between them. A fill that starts in
    // the left block must reach its far corner but never cross the gap.
    for (int y = 100; y < 105; y++) {
        for (int x = 100; x < 120; x++)
            scene.Place(GLAS, x, y);
        for (int x = 130; x < 140; x++)
            scene.Place(GLAS, x, y);
    }
    scene.Place(PHOT, 105, 102);
    for (int x = 200; x <= 210; x++)
        scene.Place(PHOT, x, 100);
    const float glassTemp = ParticleAt(scene, 100, 100).temp;
    const float photonTemp = ParticleAt(scene, 200, 100).temp;

    const float hot = 500.0f;
    // Glass and a photon share this pixel. The fill takes the glass body and leaves the
    // temperature of the photon alone.
    EXPECT_EQ(sim.FillProperty(105, 102, offsetof(ParticleRecord, temp), &hot, ValueFloat), 1);
    EXPECT_EQ(ParticleAt(scene, 119, 104).temp, hot);
    EXPECT_EQ(ParticleAt(scene, 130, 100).temp, glassTemp);
    // A photon map entry keeps the particle's slot above its low eight bits, so the shift yields
    // the index into the particle array.
    EXPECT_EQ(sim.particles[sim.photonMap[102][105] >> 8].temp, photonTemp);

    const int life = 7;
    // No matter lies under this pixel, so the fill runs along the row of eleven photons instead.
    // The photon over the glass is not connected to them and keeps its life.
    EXPECT_EQ(sim.FillProperty(205, 100, offsetof(ParticleRecord, life), &life, ValueInt), 1);
    for (int x = 200; x <= 210; x++)
        EXPECT_EQ(ParticleAt(scene, x, 100).life, life) << x;
    EXPECT_NE(sim.particles[sim.photonMap[102][105] >> 8].life, life);

    // A kind without a raw value, or a field outside the record, marks the region and writes nothing.
    const int bits = 0x7FFFFFFF;
    EXPECT_EQ(sim.FillProperty(135, 102, offsetof(ParticleRecord, tmp), &bits, ValueText), 1);
    // A four-byte value starting two bytes before the end would run two bytes past the record, so
    // it must not be written, although the call still returns 1.
    EXPECT_EQ(sim.FillProperty(135, 102, sizeof(ParticleRecord) - 2, &bits, ValueInt), 1);
    EXPECT_EQ(ParticleAt(scene, 135, 102).tmp, 0);
    EXPECT_EQ(sim.FillProperty(300, 300, offsetof(ParticleRecord, tmp), &bits, ValueInt), 0);
}

TEST(Queries, ElementsAreFoundByTheirShownNames)
{
    Scene scene;
    const struct
    {
        const char* name;
        int id;
    } cases[] = {{"watr", WATR}, {"WaTr", WATR}, {"VACU", BHOL}, {"bhol", NBHL},
                 {"wat", -1},    {"watrr", -1},  {"", -1},       {"NONE", -1}};
    // Letter case is ignored, but the whole name must match, so both a shorter and a longer
    // spelling give -1. The shown name can differ from the constant: VACU finds BHOL, while bhol
    // finds NBHL.
    for (const auto& c : cases)
        EXPECT_EQ(scene.sim.ElementIdByName(c.name), c.id) << c.name;
    // An element that is switched off cannot be found, even by its exact name.
    scene.sim.elementTable[SAND].Available = 0;
    EXPECT_EQ(scene.sim.ElementIdByName("sand"), -1);
}

TEST(Queries, GravityAtFollowsTheGravityMode)
{
    const struct
    {
        int mode;
        int x, y;
        float gx, gy;
    } cases[] = {
        {GravityDown, 100, 100, 0.5f, 2.25f}, {GravityNone, 100, 100, 0.5f, 0.25f}, {GravityRadial, 306, 192, 0, 0},
        {GravityRadial, 316, 192, -2, 0},     {GravityRadial, 306, 182, 0, 2},      {7, 306, 192, 0, 2},
    };
    Scene scene;
    Simulation& sim = scene.sim;
    sim.gravityX[25][25] = 0.25f;
    sim.gravityY[25][25] = 0.125f;
    // With both factors at 2, the downward mode gives 2 * 0.25 = 0.5 across and 2 + 2 * 0.125 =
    // 2.25 down. The radial mode pulls towards (306, 192) and is zero at that point itself. Mode 7
    // acts like the downward one. The last four points lie in cells where the gravity maps hold
    // nothing.
    for (const auto& c : cases) {
        sim.gravityMode = c.mode;
        // Neither expected result is -99, so an output that the call leaves unwritten makes the
        // test fail.
        float gx = -99, gy = -99;
        sim.GravityAt(c.x, c.y, 2.0f, 2.0f, &gx, &gy);
        EXPECT_FLOAT_EQ(gx, c.gx) << "mode " << c.mode << " at " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(gy, c.gy) << "mode " << c.mode << " at " << c.x << "," << c.y;
    }
}

TEST(Queries, ClearRegionTakesParticlesWallsAndSigns)
{
    Scene scene;
    Simulation& sim = scene.sim;
    const struct
    {
        float x, y;
        bool removed;
    } particles[] = {{15.4f, 15.4f, true}, {15.6f, 10, false}, {9.5f, 12, true}, {9.4f, 12, false}};
    int slots[4];
    for (int k = 0; k < 4; k++) {
        slots[k] = scene.Place(DMND, PixelOf(particles[k].x), PixelOf(particles[k].y));
        ASSERT_GE(slots[k], 0);
        // Fractional positions replace the whole ones from placing, to test the rounding at the
        // edges: 15.4 counts as pixel 15 and goes, 15.6 as 16 and stays, 9.5 as 10 and goes, 9.4
        // as 9 and stays.
        sim.particles[slots[k]].x = particles[k].x;
        sim.particles[slots[k]].y = particles[k].y;
    }
    // The cleared pixels run from 10 to 15 inclusive, which touches cells 2 (8 to 11) and 3 (12 to
    // 15). Cell 4 starts at pixel 16, so its wall and power must survive.
    for (int cx = 2; cx <= 4; cx++) {
        sim.wallMap[3][cx] = WallId::Conductor;
        sim.powerMap[3][cx] = 16;
    }
    sim.wallMap[2][2] = WallId::Gravity;
    // Reset by hand, so that finding it set afterwards shows that taking away the gravity wall
    // marked the mask for rebuilding.
    sim.gravityMaskStale = false;
    sim.signs.emplace_back("inside", 12, 12, SignRecord::Left);
    sim.signs.emplace_back("", 12, 12, SignRecord::Left);
    sim.signs.emplace_back("beside", 16, 12, SignRecord::Left);

    sim.ClearRegion(10, 10, 5, 5);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(sim.particles[slots[k]].type == 0, particles[k].removed) << particles[k].x << "," << particles[k].y;
    EXPECT_EQ(sim.wallMap[3][3], WallId::Erase);
    EXPECT_EQ(sim.powerMap[3][3], 0);
    EXPECT_EQ(sim.wallMap[3][4], WallId::Conductor);
    EXPECT_EQ(sim.powerMap[3][4], 16);
    EXPECT_TRUE(sim.gravityMaskStale);
    ASSERT_EQ(sim.signs.size(), 2u);
    EXPECT_EQ(sim.signs[0].text, "");
    EXPECT_EQ(sim.signs[1].text, "beside");
}

TEST(Queries, RemoveParticleAtTakesThePhotonFirst)
{
    Scene scene;
    Simulation& sim = scene.sim;
    scene.Place(GLAS, 100, 100);
    scene.Place(PHOT, 100, 100);
    // A column outside the field must change nothing. The next two calls then peel the shared
    // pixel one particle at a time, first the photon and then the glass.
    sim.RemoveParticleAt(-1, 100);
    sim.RemoveParticleAt(100, 100);
    EXPECT_EQ(scene.Count(PHOT), 0);
    EXPECT_EQ(scene.TypeAt(100, 100), GLAS);
    sim.RemoveParticleAt(100, 100);
    EXPECT_EQ(scene.Count(GLAS), 0);
    EXPECT_EQ(scene.At(100, 100), -1);
}

TEST(Queries, OrbitalsPackOneByteEach)
{
    int lifeBytes[4], ctypeBytes[4];
    // Byte k, counted from the lowest, goes to entry k, so 0x04030201 unpacks to 1, 2, 3, 4. The
    // top byte 0x80 must come out as 128 and not as a negative number, although the packed word is
    // a signed int.
    Simulation::UnpackOrbitals(0x04030201, static_cast<int>(0x80FF0010u), lifeBytes, ctypeBytes);
    EXPECT_EQ(lifeBytes[0], 1);
    EXPECT_EQ(lifeBytes[3], 4);
    EXPECT_EQ(ctypeBytes[0], 0x10);
    EXPECT_EQ(ctypeBytes[2], 0xFF);
    EXPECT_EQ(ctypeBytes[3], 0x80);
    int life = 0, ctype = 0;
    Simulation::PackOrbitals(&life, &ctype, lifeBytes, ctypeBytes);
    EXPECT_EQ(life, 0x04030201);
    EXPECT_EQ(static_cast<unsigned>(ctype), 0x80FF0010u);
}
