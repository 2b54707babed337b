/*
 * Asks the appearance functions of electronic elements how to draw a particle in a given state and
 * compares the resulting look field by field. Draw plays the renderer's part: it fills in the
 * starting look, calls the element's function and keeps both the adjusted look and the returned
 * value. The particles are plain records that are never placed in the scene, which supplies just
 * the element table and the simulation for the context.
 */
#include "elements/Appearance.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ElementId;

namespace {

struct Drawn
{
    ParticleLook look;
    int cacheable;
};

// What the renderer gets for a particle: the look it hands in (the element's colour, plain, opaque) as adjusted.
Drawn Draw(const Simulation& sim, const ParticleRecord& particle)
{
    const Element& element = sim.elementTable[particle.type];
    ParticleLook look;
    // Colour is packed as 0xRRGGBB: 0xFFCC00 gives red 255, green 204 and blue 0.
    look.red = (element.Colour >> 16) & 0xFF;
    look.green = (element.Colour >> 8) & 0xFF;
    look.blue = element.Colour & 0xFF;
    AppearanceContext context;
    context.sim = &sim;
    // The function changes the look in place, so its result must be stored before the look is
    // copied into the return value.
    const int cacheable = element.AppearanceFn(context, particle, 100, 100, look);
    return {look, cacheable};
}

} // namespace

TEST(ElectronicsLook, EachElementDrawsItsState)
{
    // Each row gives the particle's state, then the expected look, the fire part of it, and the
    // returned value. Rows whose colours equal the element's own, such as SWCH at life 9 or EMP at
    // life 0, show that the function left them alone. Colours are not cut to a byte here: BRAY
    // with ctype 1 expects a blue of 312. WIRE with the unknown ctype 7 falls back to its own
    // colour.
    const struct
    {
        int type, life, ctype, tmp;
        float kelvin;
        int flags, alpha, red, green, blue;
        int fireAlpha, fireRed, fireGreen, fireBlue;
        int cacheable;
    } cases[] = {
        {SPRK, 4, METL, 0, 295.15f, LookPlain | LookFireSoft, 255, 255, 255, 128, 60, 127, 127, 64, 1},
        {SWCH, 10, 0, 0, 295.15f, LookPlain | LookGlow, 255, 17, 217, 24, 0, 0, 0, 0, 0},
        {SWCH, 9, 0, 0, 295.15f, LookPlain, 255, 0x10, 0x3B, 0x11, 0, 0, 0, 0, 0},
        {THDR, 0, 0, 0, 9273.15f, LookPlain | LookFireAdd, 255, 255, 255, 160, 160, 144, 192, 255, 1},
        {EMP, 110, 0, 0, 295.15f, LookPlain, 255, 165, 165, 90, 0, 0, 0, 0, 0},
        {EMP, 0, 0, 0, 295.15f, LookPlain, 255, 0x66, 0xAA, 0xFF, 0, 0, 0, 0, 0},
        {BRAY, 10, 1, 0, 295.15f, LookBlend | LookGlow, 70, 0, 0, 312, 0, 0, 0, 0, 0},
        {BRAY, 10, 0, 0, 295.15f, LookBlend | LookGlow, 70, 255, 255, 255, 0, 0, 0, 0, 0},
        {BRAY, 100, 0, 1, 295.15f, LookBlend | LookGlow, 25, 255, 255, 255, 0, 0, 0, 0, 0},
        {BRAY, 1, 0, 2, 295.15f, LookBlend | LookGlow, 100, 255, 150, 50, 0, 0, 0, 0, 0},
        {BRAY, 1, 0, 5, 295.15f, LookBlend | LookGlow, 255, 255, 255, 255, 0, 0, 0, 0, 0},
        {WIRE, 0, 0, 0, 295.15f, LookPlain, 255, 255, 204, 0, 0, 0, 0, 0, 0},
        {WIRE, 0, 1, 0, 295.15f, LookPlain, 255, 50, 100, 255, 0, 0, 0, 0, 0},
        {WIRE, 0, 2, 0, 295.15f, LookPlain, 255, 255, 100, 50, 0, 0, 0, 0, 0},
        {WIRE, 0, 7, 0, 295.15f, LookPlain, 255, 0xFF, 0xCC, 0x00, 0, 0, 0, 0, 0},
        {WIFI, 0, 0, 0, 295.15f, LookPlain | LookChannelLines, 255, 151, 231, 18, 0, 0, 0, 0, 0},
    };
    // One scene serves all rows, since Draw takes the simulation as const and nothing is placed in
    // it.
    Scene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " life " << c.life << " ctype " << c.ctype << " tmp " << c.tmp);
        // Zeroed first, so that fields the table does not list are the same for each row.
        ParticleRecord particle{};
        particle.type = c.type;
        particle.life = c.life;
        particle.ctype = c.ctype;
        particle.tmp = c.tmp;
        particle.temp = c.kelvin;
        const Drawn drawn = Draw(scene.sim, particle);
        EXPECT_EQ(drawn.look.flags, c.flags);
        EXPECT_EQ(drawn.look.alpha, c.alpha);
        EXPECT_EQ(drawn.look.red, c.red);
        EXPECT_EQ(drawn.look.green, c.green);
        EXPECT_EQ(drawn.look.blue, c.blue);
        EXPECT_EQ(drawn.look.fireAlpha, c.fireAlpha);
        EXPECT_EQ(drawn.look.fireRed, c.fireRed);
        EXPECT_EQ(drawn.look.fireGreen, c.fireGreen);
        EXPECT_EQ(drawn.look.fireBlue, c.fireBlue);
        EXPECT_EQ(drawn.cacheable, c.cacheable);
    }
}

TEST(ElectronicsLook, WirelessColourTurnsWithTemperatureBeyondTheLastChannel)
{
    Scene scene;
    ParticleRecord hot{};
    hot.type = WIFI;
    hot.temp = 9999.0f;
    ParticleRecord hotter = hot;
    // Both temperatures lie above 9973.15, where channel 100 begins. A colour worked out from a
    // channel number capped there would be the same for the two.
    hotter.temp = 12000.0f;
    const Drawn a = Draw(scene.sim, hot);
    const Drawn b = Draw(scene.sim, hotter);
    // One differing component is enough, as a turn of the colour may leave the others unchanged.
    EXPECT_TRUE(a.look.red != b.look.red || a.look.green != b.look.green || a.look.blue != b.look.blue);
}
