/*
 * Checks that sampling a point hands its target the tool for what lies there or, while the colour
 * panel is shown, the drawn colour. An ordinary element is matched by its id, a LIFE particle by
 * its rule among the tools of the Game-of-Life menu, and the result arrives through AssignSlot.
 * SampleModel plays the target and keeps what it was given in public fields for the tests to read.
 */
#include "game/tools/SampleTool.h"
#include "elements/ElementIds.h"
#include "game/tools/ElementTool.h"
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ElementId;

namespace {

// The model's side of sampling: every element tool, the Game-of-Life menu, the slots and the colour.
class SampleModel : public SampleTarget
{
public:
    std::vector<std::unique_ptr<Tool>> elementTools;
    std::vector<std::unique_ptr<Tool>> lifeTools;
    // These point into the two lists above without owning anything, so a slot must be reset once
    // its list is cleared.
    Tool* slots[4] = {};
    bool colourPanel = false;
    int sampledColour = 0;
    // -1 is no colour component, so one that was never set can't pass for black.
    int colour[4] = {-1, -1, -1, -1};

    SampleModel()
    {
        for (const int id : {DUST, WATR, PHOT, GOLD, EXOT})
            elementTools.push_back(
                std::make_unique<ElementTool>(id, "", "", 0, 0, 0, "DEFAULT_PT_" + std::to_string(id)));
        // The rule goes above the low eight bits, which hold the element, so rule 7 has the id 7 *
        // 256 + LIFE.
        for (int rule = 0; rule < LifeTypeCount; rule++)
            lifeTools.push_back(std::make_unique<ElementTool>(rule << 8 | LIFE, "", "", 0, 0, 0,
                                                              "DEFAULT_PT_LIFE_" + std::to_string(rule)));
    }

    bool ColourPanelShown() const override { return colourPanel; }
    int SampledColour() const override { return sampledColour; }
    void SetDecorationColour(int r, int g, int b, int a) override
    {
        colour[0] = r;
        colour[1] = g;
        colour[2] = b;
        colour[3] = a;
    }
    Tool* ElementToolById(int id) override
    {
        // Only the five elements built in the constructor can be found; an id beyond them gives
        // null.
        for (const auto& tool : elementTools)
            if (tool->toolId == id)
                return tool.get();
        return nullptr;
    }
    std::vector<Tool*> MenuTools(int menu) override
    {
        std::vector<Tool*> tools;
        if (menu == GameOfLifeMenu)
            for (const auto& tool : lifeTools)
                tools.push_back(tool.get());
        return tools;
    }
    void AssignSlot(int slot, Tool* tool) override { slots[slot] = tool; }
};

} // namespace

TEST(SampleTool, TakesTheElementUnderThePointerIntoTheLeftSlot)
{
    Scene scene;
    SampleModel model;
    SampleTool sample(&model);
    EXPECT_EQ(sample.identifier, "DEFAULT_UI_SAMPLE");

    sample.ApplyPoint(scene.sim, nullptr, {100, 100});
    EXPECT_EQ(model.slots[0], nullptr);

    // A hidden element is sampled all the same.
    scene.sim.elementTable[GOLD].MenuVisible = 0;
    scene.Place(GOLD, 100, 100);
    sample.ApplyPoint(scene.sim, nullptr, {100, 100});
    ASSERT_NE(model.slots[0], nullptr);
    EXPECT_EQ(model.slots[0]->toolId, GOLD);

    // A photon over a particle wins.
    scene.Place(WATR, 200, 100);
    scene.Place(PHOT, 200, 100);
    sample.ApplyPoint(scene.sim, nullptr, {200, 100});
    EXPECT_EQ(model.slots[0]->toolId, PHOT);

    // No other request samples.
    model.slots[0] = nullptr;
    // All four requests aim at the gold placed earlier, so one that did sample would fill the slot
    // just emptied.
    sample.ApplyClick(scene.sim, nullptr, {100, 100});
    sample.ApplyLine(scene.sim, nullptr, {100, 100}, {100, 100}, true);
    sample.ApplyBox(scene.sim, nullptr, {100, 100}, {100, 100});
    sample.ApplyFill(scene.sim, nullptr, {100, 100});
    EXPECT_EQ(model.slots[0], nullptr);
}

TEST(SampleTool, TakesTheRuleOfALifeParticle)
{
    Scene scene;
    SampleModel model;
    SampleTool sample(&model);
    scene.Place(LIFE, 50, 50, 7);
    // The rule is read from ctype, so the test stops here if placing the particle did not store
    // it.
    ASSERT_EQ(scene.Particle(scene.At(50, 50)).ctype, 7);
    sample.ApplyPoint(scene.sim, nullptr, {50, 50});
    ASSERT_NE(model.slots[0], nullptr);
    EXPECT_EQ(model.slots[0]->identifier, "DEFAULT_PT_LIFE_7");

    // Before LIFE is found its menu is empty, and nothing is taken.
    model.lifeTools.clear();
    model.slots[0] = nullptr;
    sample.ApplyPoint(scene.sim, nullptr, {50, 50});
    EXPECT_EQ(model.slots[0], nullptr);
}

TEST(SampleTool, TakesTheDrawnColourWhileDecoratingAndMakesItOpaque)
{
    Scene scene;
    SampleModel model;
    SampleTool sample(&model);
    scene.Place(DUST, 10, 10);
    model.colourPanel = true;
    // Black is tried too, since 0 could be mistaken for nothing drawn. 0x123456 splits into 0x12,
    // 0x34 and 0x56, that is 18, 52 and 86.
    for (const int drawn : {0x123456, 0x000000}) {
        model.sampledColour = drawn;
        sample.ApplyPoint(scene.sim, nullptr, {10, 10});
        EXPECT_EQ(model.colour[0], drawn >> 16);
        EXPECT_EQ(model.colour[1], drawn >> 8 & 0xFF);
        EXPECT_EQ(model.colour[2], drawn & 0xFF);
        EXPECT_EQ(model.colour[3], 255);
    }
    // The dust under the pointer is not taken as well: with the panel shown, only the colour is
    // sampled.
    EXPECT_EQ(model.slots[0], nullptr);
}

TEST(SampleTool, IconIsAGreyFrameWithAPipette)
{
    SampleTool sample(nullptr);
    const std::unique_ptr<ImageBuffer> icon = sample.MakeIcon(26, 14);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 26);
    EXPECT_EQ(icon->pixels[0], 0x9F9F9Fu);
    EXPECT_EQ(icon->pixels[26 * 14 - 1], 0x9F9F9Fu);
    int lit = 0;
    // Skips the one-pixel frame, which would satisfy the count by itself. Any lit pixel inside
    // will do, so the pipette may be redrawn freely.
    for (int y = 1; y < 13; y++)
        for (int x = 1; x < 25; x++)
            lit += icon->pixels[y * 26 + x] != 0;
    EXPECT_GT(lit, 0);
}
