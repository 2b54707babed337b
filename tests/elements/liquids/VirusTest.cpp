/*
 * Viruses in their three states, VIRS, VRSS and VRSG, are updated beside chosen neighbours, and
 * the tests check how they infect, get cured, die, turn immortal and burn. In a virus, tmp2 holds
 * the element it was before infection, pavg0 the progress of a cure (0 for none) and pavg1 the
 * remaining lifetime, where 0 means immortal. Many outcomes depend on random draws, so those tests
 * seed the generator and repeat the update up to a limit. The last test runs each layout with and
 * without the shortcut scan and demands equal results.
 */
#include "base/Random.h"
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

constexpr int X = 100, Y = 100;
// The eight neighbours in the order the virus scans them: x offset first, then y, without the
// centre. The last test relies on this order to tell which neighbour is met first.
constexpr int Ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

} // namespace

TEST(Virus, InfectsItsNeighboursInTheStateTheirTemperatureGives)
{
    const struct
    {
        float kelvin;
        int becomes;
    } cases[] = {{300, VRSS}, {400, VIRS}, {800, VRSG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Scene scene;
        SeedRandom(1);
        const int virus = scene.Place(VIRS, X, Y);
        const int stone = scene.Place(STNE, X + 1, Y);
        // The victim's temperature selects the state, not that of the virus, which is left as
        // placed.
        scene.Particle(stone).temp = c.kelvin;

        // Infection happens by chance, so the update is repeated until the stone changes; if 500
        // calls do not do it, the type check below fails.
        for (int call = 0; call < 500 && scene.Particle(stone).type == STNE; call++)
            Behave(scene, virus);

        const ParticleRecord& victim = scene.Particle(stone);
        EXPECT_EQ(victim.type, c.becomes);
        EXPECT_EQ(victim.tmp2, STNE);
        EXPECT_EQ(victim.pavg0, 0);
        // It lives one frame longer than the virus that caught it.
        EXPECT_GT(victim.pavg1, scene.Particle(virus).pavg1);
        // A placed virus starts with 250, so its victim can have 251 at most.
        EXPECT_LE(victim.pavg1, 251);
    }
}

TEST(Virus, SoapCuresItAndTheCureSpreads)
{
    Scene scene;
    SeedRandom(1);
    const int virus = scene.Place(VIRS, X, Y);
    const int neighbour = scene.Place(VIRS, X - 1, Y);
    scene.Place(SOAP, X + 1, Y);
    // The element to return to is set by hand, as these viruses were placed rather than caught
    // from another.
    scene.Particle(virus).tmp2 = WATR;
    scene.Particle(neighbour).tmp2 = STNE;

    Behave(scene, virus);
    EXPECT_EQ(scene.Particle(virus).pavg0, 10);

    Behave(scene, neighbour);
    const float caught = scene.Particle(neighbour).pavg0;
    // The soap is two pixels away from this virus, so the cure comes from the first one: its 10
    // plus 1 or 2, depending on a draw.
    EXPECT_TRUE(caught == 11 || caught == 12) << caught;

    const int calls = BehaveUntilChanged(scene, virus, 200);
    EXPECT_GT(calls, 10);
    const ParticleRecord& cured = scene.Particle(virus);
    EXPECT_EQ(cured.type, WATR);
    EXPECT_EQ(cured.tmp2, 0);
    EXPECT_EQ(cured.pavg0, 0);
    EXPECT_EQ(cured.pavg1, 0);
}

TEST(Virus, ACuredBornVirusIsGone)
{
    Scene scene;
    SeedRandom(1);
    const int virus = scene.Place(VIRS, X, Y);
    // The cure is already under way, but tmp2 was not set, so there is no element to turn back
    // into and the pixel must end up empty.
    scene.Particle(virus).pavg0 = 3;

    BehaveUntilChanged(scene, virus, 100);

    EXPECT_EQ(scene.Count(VIRS), 0);
    EXPECT_EQ(scene.TypeAt(X, Y), NONE);
}

TEST(Virus, DiesWhenItsLifetimeRunsOut)
{
    Scene scene;
    SeedRandom(1);
    const int virus = scene.Place(VIRS, X, Y);
    EXPECT_EQ(scene.Particle(virus).pavg1, 250);
    // 1 is the shortest lifetime that still runs out, since 0 stands for immortal.
    scene.Particle(virus).pavg1 = 1;

    int calls = 0;
    while (scene.Particle(virus).type == VIRS && calls < 200) {
        Behave(scene, virus);
        calls++;
    }

    EXPECT_EQ(scene.Count(VIRS), 0);
    EXPECT_LT(calls, 200);
}

TEST(Virus, AProtonOnDiamondMakesItImmortal)
{
    Scene scene;
    const int virus = scene.Place(VIRS, X, Y);
    scene.Place(DMND, X, Y - 1);
    // The proton goes on the pixel the diamond already occupies. A negative result means that it
    // was not created, and the test stops here.
    ASSERT_GE(scene.sim.PlaceParticle(-3, X, Y - 1, PROT, -1), 0);

    Behave(scene, virus);

    EXPECT_EQ(scene.Particle(virus).pavg1, 0);
}

TEST(Virus, BurnsInPlasmaOnlyWithRoomAround)
{
    for (const int empty : {0, 1}) {
        SCOPED_TRACE(empty);
        Scene scene;
        SeedRandom(1);
        const int virus = scene.Place(VIRS, X, Y);
        scene.Place(PLSM, X + 1, Y + 1);
        // The plasma sits on Ring[7]. With empty = 0 the diamonds fill the other seven places;
        // with empty = 1 they stop after Ring[5], leaving Ring[6], the pixel to the right, open.
        for (int k = 0; k < 7 - empty; k++)
            scene.Place(DMND, X + Ring[k][0], Y + Ring[k][1]);

        BehaveUntilChanged(scene, virus, 500);

        EXPECT_EQ(scene.Particle(virus).type, empty ? PLSM : VIRS);
    }
}

TEST(Virus, IsNeverDecorated)
{
    const struct
    {
        int virus;
        int flags;
    } cases[] = {
        {VIRS, LookPlain | LookBlur | LookNoDeco}, {VRSS, LookPlain | LookNoDeco}, {VRSG, LookFireBlend | LookNoDeco}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.virus);
        Scene scene;
        const int virus = scene.Place(c.virus, X, Y);
        const Element& record = scene.sim.elementTable[c.virus];
        EXPECT_EQ(record.BehaviourFn, scene.sim.elementTable[VIRS].BehaviourFn);
        ParticleLook look;
        look.red = 0xFE;
        look.green = 0x68;
        look.blue = 0xFE;

        EXPECT_EQ(record.AppearanceFn(AppearanceContext{}, scene.Particle(virus), X, Y, look), 1);

        EXPECT_EQ(look.flags, c.flags);
        if (c.virus == VRSG) {
            // The glow takes half of the particle's colour: 0xFE gives 0x7F and 0x68 gives 0x34.
            EXPECT_EQ(look.fireRed, 0x7F);
            EXPECT_EQ(look.fireGreen, 0x34);
            EXPECT_EQ(look.fireAlpha, 125);
        }
    }
}

// Among viruses of its own state alone a virus passes over its neighbours, unless one of them is being cured; it must
// end as the whole scan would: with a cure caught from the first neighbour being cured, by the bits of the draw the
// scan has made by then, and immortal from a proton on any neighbour met before that one (never on its own pixel).
TEST(Virus, AmongVirusesAloneItEndsAsTheWholeScanEnds)
{
    // One past the last index of Ring, so it cannot match a neighbour and is turned into the
    // centre pixel separately.
    constexpr int Own = 8; // a proton on the virus's own pixel
    const struct
    {
        int state;
        int cured;  // the neighbour (in scan order) being cured, -1 none
        int proton; // the neighbour a proton lies on, -1 none
        int other;  // the neighbour of another virus state, -1 none
    } cases[] = {
        {VIRS, -1, -1, -1}, {VRSS, -1, 2, -1}, {VRSG, -1, 7, -1}, {VIRS, -1, Own, -1}, {VIRS, 0, -1, -1},
        {VIRS, 3, 1, -1},   {VRSS, 4, 3, -1},  {VRSG, 7, 6, -1},  {VIRS, 5, 6, -1},    {VIRS, -1, 4, 2},
    };
    for (const auto& c : cases) {
        for (const unsigned seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << "state " << c.state << " cured " << c.cured << " proton " << c.proton
                                            << " other " << c.other << " seed " << seed);
            struct Outcome
            {
                float pavg0, pavg1;
                long long draws;
                long shortScans;
            } outcomes[2];
            for (const bool shortcuts : {false, true}) {
                Scene scene;
                scene.sim.deriveShortForms = shortcuts;
                const int virus = scene.Place(c.state, X, Y);
                for (int k = 0; k < 8; k++) {
                    // The odd neighbour must differ from the virus under test, so it is VRSG
                    // beside VIRS, and VIRS beside the other two states.
                    const int i = scene.Place(k == c.other ? (c.state == VIRS ? VRSG : VIRS) : c.state, X + Ring[k][0],
                                              Y + Ring[k][1]);
                    if (k == c.cured)
                        scene.Particle(i).pavg0 = 5;
                }
                if (c.proton >= 0) {
                    const int px = c.proton == Own ? X : X + Ring[c.proton][0];
                    const int py = c.proton == Own ? Y : Y + Ring[c.proton][1];
                    ASSERT_GE(scene.sim.PlaceParticle(-3, px, py, PROT, -1), 0);
                }
                // Seeding after the layout is built gives both runs the same random sequence for
                // the one update that is compared.
                SeedRandom(seed);
                const long long before = RandomDrawsMade();
                Behave(scene, virus);
                const ParticleRecord& p = scene.Particle(virus);
                // The bool serves as the index: 0 is the run with the whole scan, 1 the run with
                // shortcuts allowed.
                outcomes[shortcuts] = {p.pavg0, p.pavg1, RandomDrawsMade() - before,
                                       scene.sim.shortForms.ownKindScans[c.state]};
            }
            const Outcome& whole = outcomes[0];
            const Outcome& passed = outcomes[1];
            EXPECT_EQ(passed.pavg0, whole.pavg0);
            EXPECT_EQ(passed.pavg1, whole.pavg1);
            // Skipping the neighbours must still use up as many draws as scanning them, or
            // whatever draws next would get different numbers in the two runs.
            EXPECT_EQ(passed.draws, whole.draws);
            EXPECT_EQ(whole.shortScans, 0);
            // One neighbour being cured or in another state rules the shortcut out; a proton does
            // not.
            EXPECT_EQ(passed.shortScans, c.cured < 0 && c.other < 0 ? 1 : 0);
            // The cases do reach what they are about.
            EXPECT_EQ(whole.pavg0 != 0, c.cured >= 0);
            // The scan ends at the neighbour being cured. With cured = 3 and proton = 1 the proton
            // is met first and pavg1 becomes 0; with cured = 5 and proton = 6 it is not reached,
            // so nothing is claimed about immortality.
            if (c.proton >= 0 && c.proton != Own && (c.cured < 0 || c.proton < c.cured)) {
                EXPECT_EQ(whole.pavg1, 0);
            }
        }
    }
}
