/*
 * Draws stick figures through the whole scene and checks head, legs, life label, highlighting and
 * thruster marks at fixed pixels. FigureScene places a player and exposes its state, which the
 * tests change before calling Draw again. The last test uses a fighter in a plain scene, since its
 * state is found in another way.
 */
#include "support/rendering/RenderScene.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A player figure standing at (100, 100) with its legs in their start pose: knees at (99, 106) and (101, 106), feet
// at (97, 112) and (103, 112).
struct FigureScene : RenderScene
{
    int figure;
    StickmanState& state;

    // The members are initialised in the order of their declaration, after the RenderScene base,
    // so the particle is placed before its state is bound and changed. A held element of 0 gives
    // the head its default colour.
    FigureScene() : figure(Place(ElementId::STKM, 100, 100)), state(sim.stickman1) { state.heldElement = 0; }

    // Both corners are included in the search.
    bool AnyLitIn(int left, int top, int right, int bottom) const
    {
        for (int y = top; y <= bottom; y++)
            for (int x = left; x <= right; x++)
                if (Pixel(x, y) != 0)
                    return true;
        return false;
    }
};

} // namespace

TEST(StickFigure, HasASquareHeadAndTwoLegs)
{
    FigureScene scene;
    ASSERT_GE(scene.figure, 0);
    scene.Draw();
    const uint32_t head = Rgb(128, 128, 255), legs = Rgb(255, 255, 255);
    for (const auto& [x, y] : {std::pair{98, 98}, {102, 98}, {98, 102}, {102, 102}, {100, 98}, {98, 100}})
        EXPECT_EQ(scene.Pixel(x, y), head) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{100, 103}, {99, 106}, {97, 112}, {101, 106}, {103, 112}})
        EXPECT_EQ(scene.Pixel(x, y), legs) << x << ", " << y;
    EXPECT_FALSE(scene.AnyLitIn(90, 85, 110, 97)) << "no life label while the mouse is elsewhere";

    // The held element colours the head, and a mouse close to the figure brings up the label. The
    // search ends at row 96 because the head begins at row 98.
    scene.state.heldElement = ElementId::DUST;
    scene.renderer.mouseX = 101;
    scene.renderer.mouseY = 98;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(98, 98), static_cast<uint32_t>(scene.sim.elementTable[ElementId::DUST].Colour) & 0xFFFFFF);
    EXPECT_TRUE(scene.AnyLitIn(90, 85, 110, 96)) << "the life label over the figure";
}

TEST(StickFigure, DimsWhileAnotherElementIsHighlightedAndGlowsRedWhenItIs)
{
    FigureScene scene;
    scene.renderer.highlightedElement = ElementId::STNE;
    scene.Draw();
    // Dimming leaves a tenth, rounded down: 128 becomes 12 and 255 becomes 25.
    EXPECT_EQ(scene.Pixel(98, 98), Rgb(12, 12, 25));
    EXPECT_EQ(scene.Pixel(97, 112), Rgb(25, 25, 25));
    scene.renderer.highlightedElement = ElementId::STKM;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(98, 98), Rgb(255, 0, 0));
    EXPECT_EQ(scene.Pixel(97, 112), Rgb(255, 0, 0));
}

TEST(StickFigure, ThrustersMarkTheFeetThatPush)
{
    FigureScene scene;
    scene.state.thrusters = 1;
    scene.state.controls = ControlLeft;
    scene.Draw();
    // The foot on the held side turns green and the other one red. Around the foot the pixel
    // beside it takes 222 and the diagonal one half of that, 111.
    EXPECT_EQ(scene.Pixel(97, 112), Rgb(0, 255, 0));
    EXPECT_EQ(scene.Pixel(103, 112), Rgb(255, 0, 0));
    EXPECT_EQ(scene.Pixel(96, 112), Rgb(222, 0, 222));
    EXPECT_EQ(scene.Pixel(96, 113), Rgb(111, 0, 111));
}

TEST(StickFigure, LegsWithAbsurdPointsAreLeftOut)
{
    FigureScene scene;
    // These two values belong to the feet, so the thighs keep good points. NaN and 3e9 do not fit
    // an int, and converting them would be undefined, so they have to be rejected before any line
    // is drawn.
    scene.state.legs[4] = std::numeric_limits<float>::quiet_NaN();
    scene.state.legs[12] = 3e9f;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(99, 106), Rgb(255, 255, 255)) << "the thighs are still drawn";
    EXPECT_EQ(scene.Pixel(101, 106), Rgb(255, 255, 255));
    // This is the midpoint between the knee at (101, 106) and the foot's usual place at (103,
    // 112).
    EXPECT_EQ(scene.Pixel(102, 109), 0u) << "no shin towards the far foot";
}

TEST(StickFigure, AFighterWithoutAStateIsNotDrawn)
{
    RenderScene scene;
    const int fighter = scene.Place(ElementId::FIGH, 200, 100);
    ASSERT_GE(fighter, 0);
    scene.Draw();
    EXPECT_NE(scene.Pixel(200, 102), 0u) << "the diamond head's lower corner";
    // With this tmp there is no state to draw from. The pixel must turn black again, which also
    // needs Draw to start from a cleared picture.
    scene.Particle(fighter).tmp = 100;
    scene.Draw();
    EXPECT_EQ(scene.Pixel(200, 102), 0u);
}
