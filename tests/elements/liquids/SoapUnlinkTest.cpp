/*
 * Element_SOAP::Unlink is checked on hand-built links, both called directly and reached through
 * the removal of a particle. Detaching clears the particle's own ctype and takes from each partner
 * just the bit that pointed back at it, so a partner remains a bubble. A partner index is acted on
 * only if it lies in the particle array and names soap.
 */
#include "elements/liquids/Element_SOAP.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ElementId;

namespace {

constexpr int Bubble = 0x1, Forward = 0x2, Backward = 0x4;

// Three bubble particles linked front to back: first -> middle -> last.
struct Chain
{
    Scene scene;
    int first, middle, last;

    Chain()
    {
        first = scene.Place(SOAP, 100, 100);
        middle = scene.Place(SOAP, 103, 100);
        last = scene.Place(SOAP, 106, 100);
        Link(first, middle);
        Link(middle, last);
    }

    // Called for first -> middle and then middle -> last, so middle collects 0x1 | 0x4 = 5 and
    // then 5 | 0x3 = 7. Using |= keeps the backward bit when the forward one is added.
    void Link(int a, int b)
    {
        scene.Particle(a).ctype |= Bubble | Forward;
        scene.Particle(a).tmp = b;
        scene.Particle(b).ctype |= Bubble | Backward;
        scene.Particle(b).tmp2 = a;
    }
};

} // namespace

TEST(SoapUnlink, TheNeighboursOfADetachedBubbleLoseOneLinkEach)
{
    Chain chain;
    ASSERT_GE(chain.last, 0);

    Element_SOAP::Unlink(chain.scene.sim, chain.middle);

    // The first goes from 3 to 1 by losing Forward, the last from 5 to 1 by losing Backward.
    EXPECT_EQ(chain.scene.Particle(chain.first).ctype, Bubble);
    EXPECT_EQ(chain.scene.Particle(chain.last).ctype, Bubble);
    EXPECT_EQ(chain.scene.Particle(chain.middle).ctype, 0);
    // The detached particle keeps its partner fields; without the link bits they mean nothing.
    EXPECT_EQ(chain.scene.Particle(chain.middle).tmp, chain.last);
    EXPECT_EQ(chain.scene.Particle(chain.middle).tmp2, chain.first);
}

TEST(SoapUnlink, RemovingABubbleFromAChainDetachesIt)
{
    Chain chain;
    ASSERT_GE(chain.last, 0);

    // Unlink is not called here, so the removal itself has to detach the bubble; otherwise its
    // neighbours would keep links to a slot that no longer holds it.
    chain.scene.sim.RemoveParticle(chain.middle);

    EXPECT_EQ(chain.scene.Particle(chain.first).ctype, Bubble);
    EXPECT_EQ(chain.scene.Particle(chain.last).ctype, Bubble);
    EXPECT_EQ(chain.scene.TypeAt(103, 100), NONE);
}

TEST(SoapUnlink, LinksToNothingOrToOtherElementsAreLeftAlone)
{
    Scene scene;
    const int soap = scene.Place(SOAP, 100, 100);
    const int water = scene.Place(WATR, 110, 100);
    ASSERT_GE(water, 0);
    // 7 sets every link bit, so a wrong detach in either direction would show as a changed value.
    scene.Particle(water).ctype = 7;

    const int partners[] = {-1, -235008, MaxParticles, INT_MAX, INT_MIN, water};
    for (const int partner : partners) {
        SCOPED_TRACE(testing::Message() << "partner " << partner);
        // Unlink clears ctype, so the bits are set again for each partner. The same index goes
        // into tmp and tmp2 so that one call tries both directions.
        scene.Particle(soap).ctype = Bubble | Forward | Backward;
        scene.Particle(soap).tmp = partner;
        scene.Particle(soap).tmp2 = partner;

        Element_SOAP::Unlink(scene.sim, soap);

        EXPECT_EQ(scene.Particle(soap).ctype, 0);
        EXPECT_EQ(scene.Particle(water).ctype, 7);
    }
}
