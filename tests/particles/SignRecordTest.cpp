/*
 * Checks what text a sign shows, which texts count as links and where the box of a sign lies.
 * DisplayText turns a live placeholder into a reading from the simulation and a link into its
 * label, and returns other texts as they are, up to a length limit. ParseLink works on the raw
 * text alone, and Bounds measures the text it is handed.
 */
#include "particles/SignRecord.h"

#include "graphics/Font.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <string>

TEST(SignRecord, LiveValuesShowWhatLiesUnderTheSign)
{
    Scene scene;
    scene.SetPressure(611, 383, 1.5f);
    scene.SetPressure(40, 40, 2.25f);
    const int warm = scene.Place(ElementId::STNE, 50, 50);
    // Particle temperatures are in kelvin and {t} shows Celsius: 295.15 - 273.15 = 22.00. {aheat}
    // shows the ambient value without converting it.
    scene.sim.particles[warm].temp = 295.15f;
    // A lone photon does not count as something under the sign, so {t} shows 0.00 here just as
    // over an empty pixel.
    scene.sim.PlaceParticle(-1, 60, 50, ElementId::PHOT, -1);

    const struct
    {
        const char* text;
        int x, y;
        const char* shown;
    } cases[] = {
        {"{p}", 40, 40, "Pressure: 2.25"}, {"{p}", 611, 383, "Pressure: 1.50"},
        {"{p}", -1, 10, "Pressure: 0.00"}, {"{aheat}", 40, 40, "295.15"},
        {"{aheat}", 700, 40, "0.00"},      {"{t}", 50, 50, "Temp: 22.00"},
        {"{t}", 51, 50, "Temp: 0.00"},     {"{t}", 60, 50, "Temp: 0.00"},
        {" {p}", 40, 40, " {p}"},          {"{P}", 40, 40, "{P}"},
        {"{t} ", 50, 50, "{t} "},          {"plain text", 0, 0, "plain text"},
    };
    // A placeholder works only when it is the entire text, in lower case: one space before or
    // after it leaves the text as written. Positions outside the field read 0.00 for {p} and
    // {aheat}.
    for (const auto& c : cases)
        EXPECT_EQ(SignRecord(c.text, c.x, c.y, SignRecord::Left).DisplayText(&scene.sim), c.shown)
            << c.text << " at " << c.x << ", " << c.y;
}

TEST(SignRecord, LinksShowTheirLabel)
{
    const struct
    {
        const char* text;
        // Index of the bar that ends the target: in {c:123|Open} the bar is character 6. Zero
        // means that the text is no link and is shown in full.
        int targetEnd;
        char kind;
        const char* shown;
    } cases[] = {
        {"{c:123|Open}", 6, 'c', "Open"},
        {"{t:9|Tag page}", 4, 't', "Tag page"},
        {"{b|Back}", 2, 'b', "Back"},
        {"{s:abc|Search}", 6, 's', "Search"},
        {"{s:||x}", 4, 's', "x"}, // the first character of the search text is its own
        {"{c:|Open}", 0, 0, "{c:|Open}"},
        {"{c:12a|Open}", 0, 0, "{c:12a|Open}"},
        {"{c:123|Open", 0, 0, "{c:123|Open"},
        {"{c:123}", 0, 0, "{c:123}"},
        {"{b:|x}", 0, 0, "{b:|x}"},
        {"{s:abc}", 0, 0, "{s:abc}"},
        {"{x:1|y}", 0, 0, "{x:1|y}"},
    };
    Scene scene;
    for (const auto& c : cases) {
        // Reset for every case, so that the kind of the previous link cannot pass for the kind of
        // this one. A rejected text must leave 0 here.
        char kind = 0;
        EXPECT_EQ(SignRecord::ParseLink(c.text, &kind), c.targetEnd) << c.text;
        EXPECT_EQ(kind, c.kind) << c.text;
        EXPECT_EQ(SignRecord(c.text, 100, 100, SignRecord::Left).DisplayText(&scene.sim), c.shown) << c.text;
    }
    EXPECT_EQ(SignRecord::ParseLink("{b|Back}", nullptr), 2);
}

TEST(SignRecord, LongTextsAreCutForDisplayButLinksReadWhole)
{
    Scene scene;
    const std::string longText(300, 'a');
    EXPECT_EQ(SignRecord(longText, 10, 10, SignRecord::Left).DisplayText(&scene.sim), std::string(255, 'a'));

    // The text is 264 characters long, so its closing brace lies beyond the 255 kept for display.
    // ParseLink still finds the link, but DisplayText gives the first 255 raw characters and not
    // the label.
    const std::string longLink = "{b|" + std::string(260, 'x') + "}";
    EXPECT_EQ(SignRecord::ParseLink(longLink.c_str(), nullptr), 2);
    EXPECT_EQ(SignRecord(longLink, 10, 10, SignRecord::Left).DisplayText(&scene.sim), longLink.substr(0, 255));
}

TEST(SignRecord, TheBoxFollowsTheJustificationAndDropsBelowNearTheTop)
{
    const std::string text = "Hello";
    const int w = Font::MeasureWidth(text) + 5;
    const struct
    {
        int justification;
        int y;
        int x0, y0;
    } cases[] = {
        {SignRecord::Left, 100, 200, 82},      {SignRecord::Centre, 100, 200 - w / 2, 82},
        {SignRecord::Right, 100, 200 - w, 82}, {SignRecord::NoPointer, 100, 200 - w / 2, 82},
        {SignRecord::Left, 18, 200, 22},       {SignRecord::Left, 19, 200, 1},
    };
    // The box normally starts 18 above the anchor: 100 gives 82, and 19 gives 1. At 18 the top
    // would be 0, so the box drops to 4 below the anchor, at 22. Centred signs and those without a
    // pointer share the same horizontal placing.
    for (const auto& c : cases) {
        int x0, y0, bw, bh;
        SignRecord(text, 200, c.y, c.justification).Bounds(text, x0, y0, bw, bh);
        EXPECT_EQ(x0, c.x0) << "justification " << c.justification << ", y " << c.y;
        EXPECT_EQ(y0, c.y0) << "justification " << c.justification << ", y " << c.y;
        EXPECT_EQ(bw, w);
        EXPECT_EQ(bh, 15);
    }
}
