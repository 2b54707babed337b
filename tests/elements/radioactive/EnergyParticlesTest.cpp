/*
 * Checks single interactions of neutrons, photons and electrons with the matter they meet. The
 * local Update calls the behaviour function of one particle directly, so a test controls how many
 * steps are taken and no other particle gets a turn; the chain reaction needs whole frames and
 * uses RunFrames instead. Bursts and the photon's colour are checked by calling the element's own
 * functions. Several tests seed the random generator first so that their draws repeat from run to
 * run.
 */
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/radioactive/Element_ELEC.h"
#include "elements/radioactive/Element_NEUT.h"
#include "elements/radioactive/Element_PHOT.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ElementId;

namespace {

// The behaviour is looked up by the type the particle has now, so a particle that has changed runs
// its new element's behaviour on the next call. The pixel is taken from the position before the
// call.
int Update(Scene& scene, int i)
{
    const ParticleRecord& p = scene.sim.particles[i];
    return scene.sim.ElementOf(p.type).BehaviourFn(ParticleUpdate{scene.sim, i, PixelOf(p.x), PixelOf(p.y), 8, 8});
}

float Speed(const ParticleRecord& p)
{
    return std::sqrt(p.vx * p.vx + p.vy * p.vy);
}

} // namespace

TEST(Neutrons, ABurstMakesOneParticlePerFiftyAndRaisesThePressure)
{
    const struct
    {
        // One neutron is made per 50 of value, with at least one: 500 gives 10 and 0 gives 1. Each
        // stands for 6 of pressure, 10 x 6 = 60, and the full array gets the same 60 although
        // nothing is made.
        int value;
        bool full;
        int made;
        float pressure;
    } cases[] = {{500, false, 10, 60}, {17000, false, 340, 2040}, {0, false, 1, 6}, {500, true, 0, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.full ? " into a full array" : ""));
        Scene scene;
        if (c.full)
            scene.sim.freeListHead = -1;

        EXPECT_EQ(Element_NEUT::CreateBurst(scene.sim, c.value, 100, 100, 5000, NEUT), 0);

        EXPECT_EQ(scene.Count(NEUT), c.made);
        EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), c.pressure);
        if (c.made > 0) {
            EXPECT_FLOAT_EQ(scene.Particle(scene.At(100, 100)).temp, 5000);
        }
    }
}

TEST(Neutrons, ANeutronInHeavyWaterStartsAChainReaction)
{
    Scene scene;
    SeedRandom(1);
    for (int x = 200; x < 240; ++x) {
        for (int y = 200; y < 240; ++y) {
            const int i = scene.Place(DEUT, x, y);
            scene.Particle(i).life = 500;
        }
    }
    const int deuterium = scene.Count(DEUT);
    // The neutron goes into a pixel that already holds heavy water; the check stops the test if it
    // could not be placed.
    ASSERT_GE(scene.Place(NEUT, 220, 220), 0);

    scene.RunFrames(30);

    EXPECT_GT(scene.Count(NEUT), 1000);
    EXPECT_LT(scene.Count(DEUT), deuterium / 2);
}

TEST(Neutrons, TransmuteWhatTheyMeet)
{
    const struct
    {
        int element, ctype, becomes;
    } cases[] = {{YEST, 0, DYST}, {LAVA, BMTL, MERC}, {LAVA, IRON, LAVA}, {MERC, 0, GOLD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Scene scene;
        const int neutron = scene.Place(NEUT, 100, 100); // slot 0: a multiple of a thousand turns mercury to gold
        // The neutron has to be placed before its neighbour to get slot 0; in another slot the
        // mercury case would no longer be certain to give gold.
        ASSERT_EQ(neutron, 0);
        const int n = scene.Place(c.element, 101, 100);
        scene.Particle(n).ctype = c.ctype;

        Update(scene, neutron);

        EXPECT_EQ(scene.Particle(n).type, c.becomes);
    }
}

TEST(Neutrons, WaterSlowsThem)
{
    Scene scene;
    const int neutron = scene.Place(NEUT, 100, 100);
    scene.Place(WATR, 101, 100);
    scene.Place(ICEI, 99, 100);
    const float before = Speed(scene.Particle(neutron));

    Update(scene, neutron);

    // Water and ice each take half a percent, so the factor applies twice: 0.995 x 0.995 =
    // 0.990025.
    EXPECT_FLOAT_EQ(Speed(scene.Particle(neutron)), before * 0.995f * 0.995f);
}

TEST(Neutrons, PlutoniumSplitsUnderPressureOnly)
{
    Scene scene;
    SeedRandom(1);
    const int neutron = scene.Place(NEUT, 100, 100);
    const int plutonium = scene.Place(PLUT, 101, 100);
    scene.SetPressure(100, 100, -5);
    // Splitting is a matter of chance, so one quiet update would prove little; a thousand at
    // negative pressure have to leave the plutonium whole.
    for (int k = 0; k < 1000; ++k)
        Update(scene, neutron);
    EXPECT_EQ(scene.Particle(plutonium).type, PLUT);

    scene.SetPressure(100, 100, 997);
    Update(scene, neutron);
    const ParticleRecord& p = scene.Particle(plutonium);
    // The split adds 10 to the pressure, 997 + 10 = 1007, whichever of the outcomes below is
    // drawn.
    EXPECT_FLOAT_EQ(scene.sim.PressureAt(100, 100), 1007);
    if (p.type == LAVA) {
        EXPECT_EQ(p.ctype, PLUT);
        EXPECT_EQ(p.tmp, 100);
        EXPECT_FLOAT_EQ(p.temp, 9999);
    } else {
        EXPECT_TRUE(p.type == URAN || p.type == NEUT) << p.type;
    }
}

TEST(Photons, QuartzScattersWhiteLightIntoABand)
{
    const struct
    {
        int ctype;
        bool narrowed;
    } cases[] = {{0x3FFFFFFF, true}, {0x7, false}};
    for (const auto& c : cases) {
        Scene scene;
        SeedRandom(1);
        scene.Place(QRTZ, 100, 100);
        const int photon = scene.Place(PHOT, 100, 100);
        ASSERT_GE(photon, 0);
        scene.Particle(photon).ctype = c.ctype;

        Update(scene, photon);

        const ParticleRecord& p = scene.Particle(photon);
        EXPECT_NEAR(Speed(p), 3, 1e-4);
        EXPECT_EQ(p.life, 681);
        if (c.narrowed) {
            // A band is five neighbouring bits. The white photon's mask has 30 bits, so the last
            // possible shift is 25 and k = 26 means that no band matched.
            int k = 0;
            while (k < 26 && p.ctype != (0x1F << k))
                ++k;
            EXPECT_LT(k, 26) << std::hex << p.ctype;
        } else {
            EXPECT_EQ(p.ctype, c.ctype);
        }
    }
}

TEST(Photons, APhotonWithoutWavelengthsIsGone)
{
    Scene scene;
    const int photon = scene.Place(PHOT, 100, 100);
    scene.Particle(photon).ctype = 0;
    EXPECT_EQ(Update(scene, photon), 1);
    EXPECT_EQ(scene.Particle(photon).type, NONE);
}

TEST(Photons, TheirColourCountsTheirWavelengths)
{
    const struct
    {
        int ctype, red, green, blue;
    } cases[] = {{0x3FFFFFFF, 192, 192, 192}, {0x1, 0, 0, 312}};
    for (const auto& c : cases) {
        ParticleRecord particle{};
        particle.type = PHOT;
        particle.ctype = c.ctype;
        ParticleLook look;
        EXPECT_EQ(Element_PHOT::Appearance(AppearanceContext{}, particle, 0, 0, look), 0);
        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        // A lone lowest bit gives a blue of 312, above 255: the colour is not clamped at this
        // stage.
        EXPECT_EQ(look.blue, c.blue);
        EXPECT_EQ(look.flags, LookFireAdd | LookNoDeco | LookAdd);
    }
}

TEST(Electrons, ShatterGlassIntoEmbersAndSplitWater)
{
    Scene scene;
    SeedRandom(1);
    // The glass is two pixels from the electron, so the electron's own pixel lies outside the 3 x
    // 3 square: 9 less glass and stone leaves 7.
    const int glass = scene.Place(GLAS, 102, 100);
    scene.Place(STNE, 103, 100);
    const int electron = scene.Place(ELEC, 100, 100);
    EXPECT_EQ(Update(scene, electron), 1);
    EXPECT_EQ(scene.Particle(glass).type, GLAS);
    EXPECT_EQ(scene.Count(ELEC), 0);
    EXPECT_EQ(scene.Count(EMBR), 7); // the free pixels of the 3 x 3 square around the glass

    const int water = scene.Place(WATR, 300, 100);
    const int second = scene.Place(ELEC, 301, 100);
    EXPECT_EQ(Update(scene, second), 1);
    EXPECT_TRUE(scene.Particle(water).type == H2 || scene.Particle(water).type == O2);
}

TEST(Electrons, SparkConductorsButNotHotNobleGas)
{
    const struct
    {
        int conductor;
        float electronTemp;
        bool sparked;
    } cases[] = {{METL, 500, true}, {NBLE, 2000, true}, {NBLE, 3000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conductor << " at " << c.electronTemp);
        Scene scene;
        const int n = scene.Place(c.conductor, 101, 100);
        const int electron = scene.Place(ELEC, 100, 100);
        scene.Particle(electron).temp = c.electronTemp;

        EXPECT_EQ(Update(scene, electron), c.sparked ? 1 : 0);
        EXPECT_EQ(scene.Particle(n).type == SPRK, c.sparked);
    }
}

TEST(Electrons, FastOnesTurnGoldIntoAntimatter)
{
    const struct
    {
        float vx;
        int becomes;
    } cases[] = {{4.5f, AMTR}, {4.4f, GOLD}};
    for (const auto& c : cases) {
        Scene scene;
        const int gold = scene.Place(GOLD, 101, 100);
        const int electron = scene.Place(ELEC, 100, 100);
        // Both components are set so that the speed is exactly vx; the limit lies somewhere
        // between 4.4 and 4.5.
        scene.Particle(electron).vx = c.vx;
        scene.Particle(electron).vy = 0;
        Update(scene, electron);
        EXPECT_EQ(scene.Particle(gold).type, c.becomes);
    }
}

TEST(Electrons, ANeutronBecomesHydrogenAndHeavyWaterGainsVolume)
{
    Scene scene;
    const int neutron = scene.Place(NEUT, 101, 100);
    const int electron = scene.Place(ELEC, 100, 100);
    EXPECT_EQ(Update(scene, electron), 1);
    EXPECT_EQ(scene.Particle(neutron).type, H2);
    EXPECT_EQ(scene.Particle(neutron).life, 0);

    // This pair is 200 pixels from the first so that the new electron meets the heavy water and
    // not the fresh hydrogen.
    const int deuterium = scene.Place(DEUT, 301, 100);
    const int second = scene.Place(ELEC, 300, 100);
    EXPECT_EQ(Update(scene, second), 1);
    EXPECT_EQ(scene.Particle(deuterium).life, 11);
    EXPECT_FLOAT_EQ(scene.Particle(deuterium).temp, 0);
}
