/*
 * Builds the render options window from two tables, one of preset buttons and one of mode boxes,
 * and paints the running picture above them. A click goes through an action object to the
 * controller and the model, and comes back as a notification that sets the boxes of one group from
 * the renderer's modes. The tool tip has its own path: ShowToolTip stores the text and raises a
 * flag, HandleTick turns the flag into a fade counter, and HandlePaint turns the counter into an
 * alpha. Controller and renderer may both be null, and the handlers check for that.
 */
#include "screens/local/render/RenderView.h"

#include "base/Numbers.h"
#include "graphics/Canvas.h"
#include "rendering/Renderer.h"
#include "screens/local/render/RenderController.h"
#include "screens/local/render/RenderModel.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Checkbox.h"

#include <algorithm>
#include <memory>

namespace {

constexpr ui::Vec2 WindowSize{SimAreaWidth, CanvasHeight};
constexpr ui::Vec2 PresetButtonSize{30, 13};
constexpr ui::Vec2 ModeBoxSize{30, 16};
// Ten has no digit key of its own, so HandleKeyDown reaches it with Shift+1.
constexpr int LifeGradientPreset = 10;
// Below the last full-strength step the tool tip's alpha follows the counter, five steps to the counter's one.
constexpr int ToolTipFullStrength = 51;
// 51 steps of 5 make exactly 255, so the fade joins full strength without a jump: 52 gives 255, 51
// gives 255 and 50 gives 250.
constexpr int ToolTipAlphaStep = 5;
const ui::Vec2 ToolTipAt{6, CanvasHeight - 52};
constexpr ui::Colour BarLine{200, 200, 200, 255};
constexpr ui::Colour EdgeLine{255, 255, 255, 255};

struct PresetButton
{
    ui::Vec2 position;
    const char* toolTip;
    IconCode icon;
    int preset;
};

// The last number in a row is the index into the renderer's presets. It is also the digit key for
// that preset, except for the life preset.
const PresetButton PresetButtons[] = {
    {{575, 390}, "Velocity display mode preset", 31, 1},
    {{575, 408}, "Pressure display mode preset", 30, 2},
    {{536, 390}, "Persistent display mode preset", 33, 3},
    {{536, 408}, "Fire display mode preset", 24, 4},
    {{497, 390}, "Blob display mode preset", 27, 5},
    {{497, 408}, "Heat display mode preset", 34, 6},
    {{458, 390}, "Fancy display mode preset", 26, 7},
    {{458, 408}, "Nothing display mode preset", 28, 8},
    {{419, 390}, "Heat gradient display mode preset", 36, 9},
    {{419, 408}, "Alternative Velocity display mode preset", 29, 0},
    {{380, 390}, "Life display mode preset", 35, LifeGradientPreset},
};

// Decides which action a box gets and which list, and so which notification, refreshes it.
enum class Group
{
    Render,
    Display,
    Colour,
};

struct ModeBoxEntry
{
    Group group;
    const char* caption;
    ui::Vec2 position;
    IconCode icon;
    uint32_t value;
    const char* toolTip;
};

// The value is read according to the group: for render and display boxes it is a set of bits to
// switch on or off, for colour boxes it is one whole mode.
const ModeBoxEntry ModeBoxes[] = {
    {Group::Render, "Effects", {1, 388}, 23, RenderEffects, "Adds Special flare effects to some elements"},
    {Group::Render, "Fire", {1, 406}, 24, RenderFire, "Fire effect for gasses"},
    {Group::Render, "Glow", {33, 388}, 25, RenderGlow, "Glow effect on some elements"},
    {Group::Render, "Blur", {33, 406}, 26, RenderBlur, "Blur effect for liquids"},
    {Group::Render, "Blob", {65, 388}, 27, RenderBlob, "Makes everything be drawn like a blob"},
    {Group::Render,
     "Point",
     {65, 406},
     28,
     RenderPoint,
     "Basic rendering, without this, most things will be invisible"},
    {Group::Render, "Spark", {97, 388}, 23, RenderSpark, "Glow effect on sparks"},
    {Group::Display,
     "Alt. Air",
     {135, 388},
     29,
     DisplayAltAir,
     "Displays pressure as red and blue, and velocity as white"},
    {Group::Display,
     "Pressure",
     {135, 406},
     30,
     DisplayPressure,
     "Displays pressure, red is positive and blue is negative"},
    {Group::Display,
     "Velocity",
     {167, 388},
     31,
     DisplayVelocity,
     "Displays velocity and positive pressure: up/down adds blue, right/left adds red, still pressure adds green"},
    {Group::Display,
     "Air-heat",
     {167, 406},
     34,
     DisplayAirHeat,
     "Displays the temperature of the air like heat display does"},
    {Group::Display,
     "Warp",
     {205, 406},
     32,
     DisplayWarp,
     "Gravity lensing, Newtonian Gravity bends light with this on"},
    {Group::Display,
     "Effect",
     {205, 388},
     23,
     DisplayEffect,
     "Enables moving solids, stickmen guns, and premium(tm) graphics"},
    {Group::Display,
     "Persistent",
     {237, 388},
     33,
     DisplayPersistent,
     "Element paths persist on the screen for a while"},
    {Group::Colour,
     "Heat",
     {275, 388},
     34,
     ColourHeat,
     "Displays temperatures of the elements, dark blue is coldest, pink is hottest"},
    {Group::Colour, "Life", {275, 406}, 35, ColourLife, "Displays the life value of elements in greyscale gradients"},
    {Group::Colour,
     "H-Gradient",
     {307, 406},
     36,
     ColourHeatGradient,
     "Changes colors of elements slightly to show heat diffusing through them"},
    {Group::Colour,
     "Basic",
     {307, 388},
     28,
     ColourBasic,
     "No special effects at all for anything, overrides all other options and deco"},
};

void StrokeLine(Canvas& canvas, int x1, int y1, int x2, int y2, ui::Colour colour)
{
    canvas.StrokeLine(x1, y1, x2, y2, colour.r, colour.g, colour.b, colour.a);
}

} // namespace

// The controller is looked up at the press, not stored at construction, because the buttons are
// made in the view's constructor, before BindController has run.
class RenderView::RenderPresetAction final : public ui::ButtonAction
{
public:
    RenderPresetAction(RenderView& view, int preset) : view(view), preset(preset) {}
    void Pressed(ui::Button*) override
    {
        if (view.controller)
            view.controller->ApplyPreset(preset);
    }

private:
    RenderView& view;
    int preset;
};

class RenderView::RenderModeAction final : public ui::CheckboxAction
{
public:
    RenderModeAction(RenderView& view, uint32_t mask) : view(view), mask(mask) {}
    void Toggled(ui::Checkbox* sender) override
    {
        if (!view.controller)
            return;
        // The box has already changed when this runs, so its state is the wanted one: ticked means
        // enable the mask, clear means disable it.
        if (sender->IsChecked())
            view.controller->EnableRenderMode(mask);
        else
            view.controller->DisableRenderMode(mask);
    }

private:
    RenderView& view;
    uint32_t mask;
};

// Works like RenderModeAction but on the display word. Enabling one mode can clear another box,
// since the renderer drops the air mode that was on and the broadcast that follows refreshes the
// whole group.
class RenderView::DisplayModeAction final : public ui::CheckboxAction
{
public:
    DisplayModeAction(RenderView& view, uint32_t bits) : view(view), bits(bits) {}
    void Toggled(ui::Checkbox* sender) override
    {
        if (!view.controller)
            return;
        if (sender->IsChecked())
            view.controller->EnableDisplayMode(bits);
        else
            view.controller->DisableDisplayMode(bits);
    }

private:
    RenderView& view;
    uint32_t bits;
};

// Unticking the ticked colour box leaves the elements' own colours.
class RenderView::ColourModeAction final : public ui::CheckboxAction
{
public:
    ColourModeAction(RenderView& view, uint32_t mode) : view(view), mode(mode) {}
    void Toggled(ui::Checkbox* sender) override
    {
        // The other colour boxes need no handling here: the broadcast after the change compares
        // every box in the group with the new mode and clears those that differ.
        if (view.controller)
            view.controller->SelectColourMode(sender->IsChecked() ? mode : ColourNormal);
    }

private:
    RenderView& view;
    uint32_t mode;
};

RenderView::RenderView() : ui::Window({0, 0}, WindowSize)
{
    AddPresetButtons();
    AddModeBoxes();
}

RenderView::~RenderView() = default;

void RenderView::AddPresetButtons()
{
    for (const PresetButton& entry : PresetButtons) {
        auto button = std::make_unique<ui::Button>(entry.position, PresetButtonSize, "", entry.toolTip);
        button->SetIconId(entry.icon);
        button->SetAction(std::make_unique<RenderPresetAction>(*this, entry.preset));
        InsertComponent(std::move(button));
    }
}

void RenderView::AddModeBoxes()
{
    for (const ModeBoxEntry& entry : ModeBoxes) {
        auto box = std::make_unique<ui::Checkbox>(entry.position, ModeBoxSize, entry.caption, entry.toolTip);
        box->SetIconId(entry.icon);
        // Set by every case of the switch, which covers all groups; a new group needs its own
        // case, or the push_back below would go through a null pointer.
        std::vector<ModeBox>* list = nullptr;
        switch (entry.group) {
        case Group::Render:
            box->SetAction(std::make_unique<RenderModeAction>(*this, entry.value));
            list = &renderModeBoxes;
            break;
        case Group::Display:
            box->SetAction(std::make_unique<DisplayModeAction>(*this, entry.value));
            list = &displayModeBoxes;
            break;
        case Group::Colour:
            box->SetAction(std::make_unique<ColourModeAction>(*this, entry.value));
            list = &colourModeBoxes;
            break;
        }
        // The window takes the box over and the list keeps a bare pointer for later refreshes. The
        // entry's value goes with it, so the Notify methods need not search the table.
        list->push_back({InsertComponent(std::move(box)), entry.value});
    }
}

void RenderView::NotifyRendererAttached(RenderModel* model)
{
    // Kept for HandlePaint, which draws the picture with it; null leaves that area erased.
    renderer = model->AttachedRenderer();
}

void RenderView::NotifyRenderModesChanged(RenderModel* model)
{
    const uint32_t word = model->RenderModeWord();
    // A box is ticked when all bits of its value are set, not just some. With a value of 3, a word
    // of 1 leaves it clear and a word of 7 ticks it.
    for (const ModeBox& entry : renderModeBoxes)
        entry.box->SetCheckedState((word & entry.value) == entry.value);
}

void RenderView::NotifyDisplayModesChanged(RenderModel* model)
{
    const uint32_t word = model->DisplayModeWord();
    for (const ModeBox& entry : displayModeBoxes)
        entry.box->SetCheckedState((word & entry.value) == entry.value);
}

void RenderView::NotifyColourModeChanged(RenderModel* model)
{
    const uint32_t mode = model->ColourModeValue();
    // Compared as a whole, because the colour mode is one value and not a set of bits.
    for (const ModeBox& entry : colourModeBoxes)
        entry.box->SetCheckedState(mode == entry.value);
}

// The position is ignored, as tips are drawn at one fixed place. The text is not cleared when the
// offer ends, so it can still be drawn while it fades.
void RenderView::ShowToolTip(ui::Vec2, const std::string& text)
{
    toolTipText = text;
    toolTipOffered = true;
}

// Moves the fade counter up and down in the same tick. With a frame step of 1, an offered tip
// gains 2 and loses 1, so it climbs by 1 a tick and then rests at 119: there it rises to 120 and
// drops back. Once the offers stop it loses 1 a tick, staying at full strength down to 51 and
// vanishing 51 ticks later.
void RenderView::HandleTick(float frameStep)
{
    if (toolTipOffered) {
        // The flag lasts for one tick, so a control has to repeat its offer to keep the tip up.
        toolTipOffered = false;
        if (toolTipAlpha < ToolTipAlphaLimit)
            toolTipAlpha = std::min(ToolTipAlphaLimit, toolTipAlpha + std::max(2, SaturateToInt(2.0f * frameStep)));
    }
    // At least 1 is taken off, since a frame step below 1 could otherwise round to 0 and leave the
    // tip standing. The floor of 0 keeps a long frame from making the counter negative.
    if (toolTipAlpha > 0)
        toolTipAlpha = std::max(0, toolTipAlpha - std::max(1, SaturateToInt(frameStep)));
}

// Paints from back to front: the erased buffer, the simulation, the lines of the bar, then the
// tip. The lines and the tip come after the renderer so that its picture can't cover them.
void RenderView::HandlePaint()
{
    Canvas* canvas = ui::WindowManager::Instance().Surface();
    if (!canvas)
        return;
    // The whole buffer, the menu column included.
    canvas->EraseBox(-1, -1, CanvasWidth + 1, CanvasHeight + 1);
    if (renderer) {
        renderer->ClearView();
        renderer->DrawScene();
        renderer->FinishScene();
    }
    StrokeLine(*canvas, 0, SimAreaHeight, SimAreaWidth - 1, SimAreaHeight, BarLine);
    for (const int x : separatorX)
        StrokeLine(*canvas, x, SimAreaHeight, x, CanvasHeight, BarLine);
    StrokeLine(*canvas, SimAreaWidth, 0, SimAreaWidth, CanvasHeight, EdgeLine);
    if (toolTipAlpha != 0 && !toolTipText.empty()) {
        // A counter of 30 gives an alpha of 150; from 51 up to the limit of 120 the alpha stays at
        // 255, because five times the counter would go beyond it.
        const int alpha = toolTipAlpha <= ToolTipFullStrength ? ToolTipAlphaStep * toolTipAlpha : 255;
        canvas->WriteText(ToolTipAt.x, ToolTipAt.y, toolTipText, 255, 255, 255, alpha);
    }
}

void RenderView::RequestExit(CloseReason)
{
    if (controller)
        controller->CloseScreen();
}

void RenderView::HandleButtonDown(int x, int y, int)
{
    // A press on the simulation picture or to the right of the window closes the screen; one in
    // the bar, where the boxes and buttons lie, does not.
    if ((y < SimAreaHeight || x > SimAreaWidth) && controller)
        controller->CloseScreen();
}

void RenderView::HandleKeyDown(int key, int, bool shift, bool, bool)
{
    if (!controller)
        return;
    // Tested before the plain digits, which would otherwise take the key as preset 1. Shift makes
    // no difference to the others: Shift+2 still applies preset 2.
    if (shift && key == '1')
        controller->ApplyPreset(LifeGradientPreset);
    else if (key >= '0' && key <= '9')
        controller->ApplyPreset(key - '0');
}
