/*
 * Checks the colour and opacity a filter is drawn with, given its bands, temperature and life.
 */
#include "elements/ElementStep.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

TEST(FilterLook, AFilterShowsItsOwnBandsBlendedAndBrightensWhenLightHasPassed)
{
    // Opacity is 127 plus 30 for each step of life, 187 at 2 and 247 at 4, but life 5 gives 127
    // again. Colours are not cut at 255: five bands of a single colour give 520, that is 5 * 104,
    // while all thirty bands even out at 192.
    const struct
    {
        int ctype;
        float kelvin;
        int life;
        int red, green, blue, alpha;
    } cases[] = {
        {0x3FFFFFFF, 295, 0, 192, 192, 192, 127},
        {0x3FFFFFFF, 295, 2, 192, 192, 192, 187},
        {0x3FFFFFFF, 295, 5, 192, 192, 192, 127},
        {0, 293, 0, 0, 0, 520, 127}, // the five lowest bands, from the temperature
        {0x3E000000, 295, 4, 520, 0, 0, 247},
        {0x00000E00, 295, 0, 0, 3 * 89, 3 * 89, 127}, // bands 9 to 11 count as green and blue
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.ctype << std::dec << " life " << c.life);
        Scene scene;
        const int filter = scene.Place(FILT, 100, 100);
        scene.Particle(filter).ctype = c.ctype;
        scene.Particle(filter).temp = c.kelvin;
        scene.Particle(filter).life = c.life;

        const ParticleLook look = LookOf(scene, filter);

        EXPECT_EQ(look.red, c.red);
        EXPECT_EQ(look.green, c.green);
        EXPECT_EQ(look.blue, c.blue);
        EXPECT_EQ(look.alpha, c.alpha);
        EXPECT_EQ(look.flags, LookBlend);
    }
}
