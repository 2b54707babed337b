#include "elements/Surroundings.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace {

using namespace ElementId;

// Squares of radius two, most of them all of the particle's element or nearly so, over a grid of the field: the
// test that tells a square of one element apart first answers as the one that packs the types, and as a walk over
// the pixels.
TEST(Surroundings, ASquareOfOneElementGetsTheAnswerOfThePackedTypes)
{
    const struct
    {
        int own;
        int types[3];
        int other; // an element among none of them
    } cases[] = {
        {H2, {DESL, FIRE, PLSM}, WATR}, // its own element is not sought
        {DTEC, {0, DTEC, FIRE}, SAND},  // it is, and so is an empty pixel
        {O2, {FIRE, LAVA, O2}, STNE},
    };
    std::mt19937 random(7);
    for (const auto& c : cases) {
        Scene scene;
        const int kinds[] = {0, c.own, c.other, c.types[0], c.types[1], c.types[2]};
        int told = 0;
        for (int y = 8; y + 8 < SimHeight; y += 6) {
            for (int x = 8; x + 8 < SimWidth; x += 6) {
                const int centre = scene.Place(c.own, x, y);
                const int form = random() % 4;
                for (int ry = -2; ry <= 2; ++ry) {
                    for (int rx = -2; rx <= 2; ++rx) {
                        int kind = form == 3 ? kinds[random() % std::size(kinds)] : c.own;
                        if (form == 2 && random() % 25 == 0)
                            kind = kinds[random() % std::size(kinds)];
                        if ((rx != 0 || ry != 0) && kind != 0)
                            scene.Place(kind, x + rx, y + ry);
                    }
                }
                bool none = true;
                for (int ry = -2; ry <= 2; ++ry)
                    for (int rx = -2; rx <= 2; ++rx)
                        none = none &&
                               std::count(std::begin(c.types), std::end(c.types), scene.TypeAt(x + rx, y + ry)) == 0;
                const ParticleUpdate self{scene.sim, centre, x, y, 0, 0};
                ASSERT_EQ(NoneOfWithinTwo(self, c.types), none) << "around " << x << ", " << y;
                ASSERT_EQ(NoneWithinTwo(self, c.types), none) << "around " << x << ", " << y;
                told += AllWithinTwoOf(self, c.own);
            }
        }
        EXPECT_GT(told, 1000);
    }
}

// Squares with gaps and the odd other element: the test of a square of only empty pixels and given elements answers
// as a walk over the pixels, whether it first asks for a square all of the first element or not.
TEST(Surroundings, OnlyEmptyPixelsAndGivenElementsAreToldApartEitherWay)
{
    const struct
    {
        int own;
        int types[2];
        int other; // an element among neither of them
    } cases[] = {
        {THDR, {THDR, THDR}, STNE},
        {ACID, {ACID, CAUS}, METL},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        Scene scene;
        const int kinds[] = {0, 0, c.own, c.own, c.own, c.types[1], c.other};
        int only = 0, mixed = 0;
        for (int y = 8; y + 8 < SimHeight; y += 6) {
            for (int x = 8; x + 8 < SimWidth; x += 6) {
                const int centre = scene.Place(c.own, x, y);
                const bool withOther = random() % 2 == 0;
                for (int ry = -2; ry <= 2; ++ry) {
                    for (int rx = -2; rx <= 2; ++rx) {
                        int kind = kinds[random() % (std::size(kinds) - 1)];
                        if (withOther && random() % 25 == 0)
                            kind = c.other;
                        if ((rx != 0 || ry != 0) && kind != 0)
                            scene.Place(kind, x + rx, y + ry);
                    }
                }
                bool expected = true;
                for (int ry = -2; ry <= 2; ++ry)
                    for (int rx = -2; rx <= 2; ++rx) {
                        const int type = scene.TypeAt(x + rx, y + ry);
                        expected = expected && (type == 0 || type == c.types[0] || type == c.types[1]);
                    }
                const ParticleUpdate self{scene.sim, centre, x, y, 0, 0};
                ASSERT_EQ(OnlyWithinTwo(self, c.types), expected) << "around " << x << ", " << y;
                ASSERT_EQ(OnlyWithinTwo<SquaresMostly::WithGaps>(self, c.types), expected)
                    << "around " << x << ", " << y;
                ++(expected ? only : mixed);
            }
        }
        EXPECT_GT(only, 500);
        EXPECT_GT(mixed, 500);
    }
}

} // namespace
