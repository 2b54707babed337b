/*
 * Soap is placed in a fresh Scene, its fields are set by hand where a test needs a given state,
 * and Behave runs its update so that the fields it leaves can be compared. The bubble film is kept
 * in four of them: ctype holds the state bits, tmp the index of the forward partner, tmp2 that of
 * the backward one, and life is 10 on a new bubble and 0 on a settled one. A link is recorded at
 * both ends, so updating one particle can change its partners, which the tests read without
 * updating them.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

// Forward says that tmp holds a partner, Backward that tmp2 does. Linked is all three bits, 1 + 2
// + 4 = 7: a bubble with a partner on both sides.
constexpr int Bubble = 0x1, Forward = 0x2, Backward = 0x4, Linked = 0x7;
constexpr int X = 100, Y = 100;

// Three settled bubble particles linked in a ring, the first at (X, Y).
struct Ring
{
    Scene scene;
    int a, b, c;

    Ring()
    {
        a = scene.Place(SOAP, X, Y);
        b = scene.Place(SOAP, X + 1, Y);
        c = scene.Place(SOAP, X, Y + 1);
        Link(a, b);
        Link(b, c);
        Link(c, a);
    }

    // The bits are added with |= because each particle of the ring takes part in two links: a gets
    // Bubble | Forward from the first call and Backward from the third, ending at 7 with tmp = b
    // and tmp2 = c. A plain assignment would drop the bit of the earlier link.
    void Link(int from, int to)
    {
        ParticleRecord& p = scene.Particle(from);
        ParticleRecord& q = scene.Particle(to);
        p.ctype |= Bubble | Forward;
        p.tmp = to;
        q.ctype |= Bubble | Backward;
        q.tmp2 = from;
        p.life = q.life = 0;
    }
};

} // namespace

TEST(Soap, StaysLooseInStillAirAndBlowsBubblesWhenThePressureChanges)
{
    Scene scene;
    const int soap = scene.Place(SOAP, X, Y);
    for (int call = 0; call < 50; call++)
        Behave(scene, soap);
    EXPECT_EQ(scene.Particle(soap).ctype, 0);

    scene.SetPressure(X, Y, 1);
    Behave(scene, soap);
    EXPECT_EQ(scene.Particle(soap).ctype, Bubble);
    EXPECT_EQ(scene.Particle(soap).life, 10);

    // New soap carries no partners (-1): the first bubble starts over, the second lasts.
    Behave(scene, soap);
    EXPECT_EQ(scene.Particle(soap).ctype, 0);
    EXPECT_EQ(scene.Particle(soap).tmp, 0);
    Behave(scene, soap);
    Behave(scene, soap);
    EXPECT_EQ(scene.Particle(soap).ctype & Bubble, Bubble);
}

TEST(Soap, ColdSoapAndOilMakeWax)
{
    // The limit itself counts as cold: 273.15 must give wax, while 274 must leave both liquids in
    // place and only mix their motion.
    for (const float kelvin : {273.15f, 274.0f}) {
        SCOPED_TRACE(kelvin);
        Scene scene;
        const int soap = scene.Place(SOAP, X, Y);
        const int oil = scene.Place(OIL, X + 2, Y);
        scene.Particle(soap).temp = kelvin;
        scene.Particle(oil).vx = 1;

        const int result = Behave(scene, soap);

        if (kelvin <= 273.15f) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(scene.Particle(soap).type, WAX);
            EXPECT_EQ(scene.Count(OIL), 0);
        } else {
            EXPECT_EQ(scene.Particle(soap).type, SOAP);
            // Only the oil was given a speed, so 0.5 on both is the average of the two, (0 + 1) /
            // 2.
            EXPECT_FLOAT_EQ(scene.Particle(soap).vx, 0.5f);
            EXPECT_FLOAT_EQ(scene.Particle(oil).vx, 0.5f);
            EXPECT_FLOAT_EQ(scene.Particle(oil).vy, -0.025f);
        }
    }
}

TEST(Soap, CarbonDioxideMakesSponge)
{
    Scene scene;
    const int soap = scene.Place(SOAP, X, Y);
    // A diagonal offset of two pixels puts the gas at the corner of the area soap has to search.
    scene.Place(CO2, X - 2, Y + 2);

    EXPECT_EQ(Behave(scene, soap), 1);

    EXPECT_EQ(scene.Particle(soap).type, SPNG);
    EXPECT_EQ(scene.Count(CO2), 0);
}

TEST(Soap, WashesDecorationOffAllButSoap)
{
    Scene scene;
    const int soap = scene.Place(SOAP, X, Y);
    const int water = scene.Place(WATR, X + 2, Y + 1);
    const int other = scene.Place(SOAP, X - 1, Y);
    scene.Particle(water).dcolour = 0xFF644020;
    scene.Particle(other).dcolour = 0xFF644020;

    Behave(scene, soap);

    // Each channel, alpha included, is scaled by 0.85 and cut to a whole number: 255 gives 216,
    // 100 gives 85, 64 gives 54 and 32 gives 27.
    EXPECT_EQ(scene.Particle(water).dcolour, 0xD855361Bu); // 216, 85, 54, 27
    EXPECT_EQ(scene.Particle(other).dcolour, 0xFF644020u);
}

TEST(Soap, BubblesNearbyJoinIntoAChain)
{
    Scene scene;
    const int first = scene.Place(SOAP, X, Y);
    const int second = scene.Place(SOAP, X + 2, Y);
    for (const int i : {first, second}) {
        scene.Particle(i).ctype = Bubble;
        // Both partner fields are cleared because freshly placed soap holds -1 there, which would
        // make the update reset the bubble instead of joining it to the other.
        scene.Particle(i).tmp = scene.Particle(i).tmp2 = 0;
        scene.Particle(i).life = 10;
    }

    Behave(scene, first);

    EXPECT_EQ(scene.Particle(first).ctype, Bubble | Forward);
    EXPECT_EQ(scene.Particle(first).tmp, second);
    EXPECT_EQ(scene.Particle(second).ctype, Bubble | Backward);
    EXPECT_EQ(scene.Particle(second).tmp2, first);
    // The spring along the link pushes the two, two pixels apart, out towards its rest length of three.
    EXPECT_LT(scene.Particle(first).vx, 0);
    EXPECT_GT(scene.Particle(second).vx, 0);
}

TEST(Soap, SettledBubblesPopOnAllButGasGlassAndSoapUnlessFrozen)
{
    const struct
    {
        const char* name;
        int neighbour;
        bool wall;
        float kelvin;
        bool pops;
    } cases[] = {
        {"metal", METL, false, 293.15f, true},   {"glass", GLAS, false, 293.15f, false},
        {"gas", O2, false, 293.15f, false},      {"wall", NONE, true, 293.15f, true},
        {"frozen", METL, false, 248.15f, false}, {"nothing", NONE, false, 293.15f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ring ring;
        Scene& scene = ring.scene;
        // Rows with NONE place nothing, which relies on NONE being zero.
        if (c.neighbour)
            scene.Place(c.neighbour, X - 2, Y - 2);
        if (c.wall)
            scene.sim.WallAt(X - 2, Y - 2) = 1;
        scene.Particle(ring.a).temp = c.kelvin;

        Behave(scene, ring.a);

        EXPECT_EQ(scene.Particle(ring.a).ctype, c.pops ? 0 : Linked);
        // When a pops it leaves the ring a -> b -> c -> a: b loses its backward partner and c its
        // forward one, while the link from b to c stays whole.
        EXPECT_EQ(scene.Particle(ring.b).ctype, c.pops ? (Bubble | Forward) : Linked);
        EXPECT_EQ(scene.Particle(ring.c).ctype, c.pops ? (Bubble | Backward) : Linked);
        // The film drifts upwards unless frozen.
        if (c.kelvin > 248.15f)
            EXPECT_LT(scene.Particle(ring.a).vy, 0);
        else
            EXPECT_EQ(scene.Particle(ring.a).vy, 0);
    }
}

TEST(Soap, ASettledChainComesApartFromItsOpenEnd)
{
    Scene scene;
    const int first = scene.Place(SOAP, X, Y);
    const int second = scene.Place(SOAP, X + 3, Y);
    ParticleRecord& a = scene.Particle(first);
    ParticleRecord& b = scene.Particle(second);
    a.ctype = Bubble | Forward;
    a.tmp = second;
    a.tmp2 = 0;
    b.ctype = Bubble | Backward;
    b.tmp = 0;
    b.tmp2 = first;
    a.life = b.life = 0;

    // The second particle is the open end, having no Forward bit. Element_SOAP::Unlink on it alone
    // would leave Bubble set on the first, so a ctype of 0 on both shows that the update takes the
    // partner down as well.
    Behave(scene, second);

    EXPECT_EQ(a.ctype, 0);
    EXPECT_EQ(b.ctype, 0);
}

TEST(Soap, LinksToStrangeSlotsAreNeitherFollowedNorDetached)
{
    Scene scene;
    const int soap = scene.Place(SOAP, X, Y);
    const int water = scene.Place(WATR, X + 10, Y);
    // The water carries all three bits as a marker: were it treated as a soap partner, detaching
    // would clear at least one of them.
    scene.Particle(water).ctype = Linked;

    ParticleRecord& p = scene.Particle(soap);
    // These lie outside the particle array on either side; MaxParticles is the first index past
    // its end. The update must drop the whole bubble state and set tmp to 0.
    for (const int partner : {-5, MaxParticles, 2147483647}) {
        SCOPED_TRACE(partner);
        p.ctype = Linked;
        p.tmp = partner;
        p.tmp2 = 0;
        Behave(scene, soap);
        EXPECT_EQ(p.ctype, 0);
        EXPECT_EQ(p.tmp, 0);
    }

    // A settled end whose one link leads to something that is not soap lets go without touching it.
    p.ctype = Bubble | Forward;
    p.tmp = water;
    p.tmp2 = 0;
    p.life = 0;
    Behave(scene, soap);
    EXPECT_EQ(scene.Particle(water).ctype, Linked);
    EXPECT_EQ(p.ctype & Forward, 0);
}

TEST(Soap, IsDrawnWithItsLinks)
{
    Scene scene;
    const int soap = scene.Place(SOAP, X, Y);
    ParticleLook look;

    // The soap is freshly placed and has no partners, so LookLinks must be set whatever the link
    // bits say.
    EXPECT_EQ(scene.sim.elementTable[SOAP].AppearanceFn(AppearanceContext{}, scene.Particle(soap), X, Y, look), 1);

    EXPECT_EQ(look.flags, LookPlain | LookLinks | LookBlur);
}
