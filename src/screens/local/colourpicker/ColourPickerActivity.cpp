/*
 * Lets the user choose a colour by dragging in a hue and saturation field, dragging along a
 * brightness bar or typing channel values. The choice is held twice, as hue, saturation,
 * brightness and opacity and as the text of four boxes, and each input path updates both. Pointer
 * input sets the first form and converts it into box values, while typing goes the other way
 * through ReadBoxes. Painting reads the first form; the Done button hands red, green and blue from
 * the boxes to the callback and then finishes.
 */
#include "screens/local/colourpicker/ColourPickerActivity.h"

#include "base/Colour.h"
#include "base/Maths.h"
#include "game/ScreenCallbacks.h"
#include "graphics/Canvas.h"
#include "ui/Keys.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int MaxHue = 359;
constexpr int MaxChannel = 255;
constexpr int BoxTop = ColourPickerActivity::WindowSize.y - 23;
constexpr ui::Vec2 BoxSize{30, 17};
constexpr int BoxSpacing = 35;
constexpr int BoxDigits = 3;
constexpr ui::Vec2 HexPosition{150, BoxTop};
constexpr ui::Vec2 HexSize{53, 17};
constexpr ui::Vec2 DoneSize{40, 17};
// Degrees per column of the field, as a single-precision constant: a column maps to lx x 359 / 255 rounded down.
constexpr float HuePerColumn = 1.4078432f;
// The field shows every second saturation: row r is saturation 255 - 2r.
constexpr int SaturationStep = 2;
// Rows below the field's top that take a press for the bar: its ten rows and the frame line under them.
constexpr int BarHitTop = 132;
constexpr int BarHitBottom = 142;
constexpr int MarkerArm = 5;
constexpr int FrameGrey = 180;
constexpr int FrameAroundField = 4;

// The leading decimal number of a box's text; 0 when it has none, and the int range's end when it is too long.
int ReadBox(const ui::Textbox* box)
{
    // strtol stops at the first character that is no digit and leaves `end` at the start when it
    // found no number. It limits overlong input to the range of long, and the clamp below narrows
    // that to int where long is wider.
    const std::string text = box->Content();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return 0;
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Packs the converted colour as 0xRRGGBB, the layout that Red, Green and Blue take apart again.
uint32_t Hsv(int hue, int saturation, int value)
{
    int r = 0, g = 0, b = 0;
    ConvertHsvToRgb(hue, saturation, value, r, g, b);
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

int Red(uint32_t colour)
{
    // The shift binds tighter than the mask, so 0x123456 gives 0x12.
    return colour >> 16 & 0xFF;
}

int Green(uint32_t colour)
{
    return colour >> 8 & 0xFF;
}

int Blue(uint32_t colour)
{
    return colour & 0xFF;
}

} // namespace

// Any box edited: all four are read, limited and written back, and the chosen colour follows them.
class ColourPickerActivity::ColourChange final : public ui::TextboxAction
{
public:
    explicit ColourChange(ColourPickerActivity& picker) : picker(picker) {}

    // Which box was edited does not matter, because a change in one channel can alter hue,
    // saturation and brightness together.
    void TextEdited(ui::Textbox*) override { picker.ReadBoxes(); }

private:
    ColourPickerActivity& picker;
};

class ColourPickerActivity::OkayAction final : public ui::ButtonAction
{
public:
    explicit OkayAction(ColourPickerActivity& picker) : picker(picker) {}

    void Pressed(ui::Button*) override { picker.ChooseColour(); }

private:
    ColourPickerActivity& picker;
};

ColourPickerActivity::ColourPickerActivity(ui::Colour initial, std::unique_ptr<ColourPickedCallback> callback)
    : WindowActivity({-1, -1}, WindowSize), pickedCallback(std::move(callback))
{
    // Sets the form that painting and dragging use; the boxes are filled at the end, once they and
    // the label exist.
    ConvertRgbToHsv(initial.r, initial.g, initial.b, hue, saturation, brightness);
    opacity = initial.a;

    for (size_t i = 0; i < boxes.size(); ++i) {
        const int x = ColourPickerActivity::AreaLeft + static_cast<int>(i) * BoxSpacing;
        auto box = std::make_unique<ui::Textbox>(ui::Vec2{x, BoxTop}, BoxSize, "255", "");
        // Three digits still allow values up to 999, so ReadBoxes has to limit them to 255.
        box->SetMaxLength(BoxDigits);
        box->SetInputKind(ui::Textbox::InputKind::UnsignedInteger);
        box->SetAction(std::make_unique<ColourChange>(*this));
        boxes[i] = InsertComponent(std::move(box));
    }
    hexLabel = InsertComponent(std::make_unique<ui::Label>(HexPosition, HexSize, "0xFFFFFFFF"));

    auto done = std::make_unique<ui::Button>(ui::Vec2{size.x - 45, BoxTop}, DoneSize, "Done", "");
    done->SetAction(std::make_unique<OkayAction>(*this));
    SetOkayButton(InsertComponent(std::move(done)));

    // Shows the given channels themselves, not a conversion back from hue and saturation, so
    // rounding cannot alter the initial colour.
    ShowColourValues(initial.r, initial.g, initial.b, initial.a);
}

ColourPickerActivity::~ColourPickerActivity() = default;

void ColourPickerActivity::ShowColourValues(int red, int green, int blue, int alpha)
{
    const int values[] = {red, green, blue, alpha};
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->SetContent(std::to_string(values[i]));
    char hex[16];
    // Alpha comes first in the label although its box is last: red 255, green 128, blue 0 and
    // alpha 255 read 0xFFFF8000. The masks keep each channel to two digits, so the text always
    // fits the buffer.
    std::snprintf(hex, sizeof hex, "0x%02X%02X%02X%02X", alpha & 0xFF, red & 0xFF, green & 0xFF, blue & 0xFF);
    hexLabel->SetContent(hex);
}

// Brings the stored colour in line with the typed one. An entry of 300 becomes 255 and an emptied
// box becomes 0, and both are written back. The boxes get the limited values directly, so typed
// numbers do not drift through the conversion.
void ColourPickerActivity::ReadBoxes()
{
    int values[4] = {};
    for (size_t i = 0; i < boxes.size(); ++i)
        values[i] = std::min(ReadBox(boxes[i]), MaxChannel);
    ConvertRgbToHsv(values[0], values[1], values[2], hue, saturation, brightness);
    opacity = values[3];
    ShowColourValues(values[0], values[1], values[2], values[3]);
}

void ColourPickerActivity::ChooseColour()
{
    // The callback is optional; without one the window just finishes.
    if (pickedCallback) {
        const auto channel = [](int value) { return static_cast<uint8_t>(value & 0xFF); };
        pickedCallback->ColourChosen(
            {channel(ReadBox(boxes[0])), channel(ReadBox(boxes[1])), channel(ReadBox(boxes[2])), channel(opacity)});
    }
    Finish();
}

// Leaves without calling the callback, so the opener is told of no colour.
void ColourPickerActivity::RequestExit(CloseReason)
{
    Finish();
}

void ColourPickerActivity::HandleKeyDown(int key, int, bool, bool, bool)
{
    if (key != ui::Key::Tab)
        return;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (HasFocus(boxes[i])) {
            // Wraps from the alpha box back to red. The content is selected so that typing
            // replaces it. When no box has the focus, Tab does nothing.
            boxes[(i + 1) % boxes.size()]->FocusAndSelectAll();
            return;
        }
    }
}

void ColourPickerActivity::TakeFieldPoint(int x, int y)
{
    const int lx = x - (position.x + AreaLeft);
    const int ly = y - (position.y + FieldTop);
    // A drag may go on outside the field, so both results are clamped to their ranges. A point 100
    // columns and 20 rows in gives saturation 255 - 40 = 215 and hue 140, from 140.78.
    saturation = std::clamp(MaxChannel - SaturationStep * ly, 0, MaxChannel);
    hue = std::clamp(SaturateToInt(static_cast<float>(lx) * HuePerColumn), 0, MaxHue);
}

void ColourPickerActivity::TakeBarPoint(int x)
{
    // One column is one step of brightness, with no scaling.
    brightness = std::clamp(x - (position.x + AreaLeft), 0, MaxChannel);
}

// Used after pointer input, when hue, saturation and brightness are the newer form and the boxes
// have to follow.
void ColourPickerActivity::ShowChosenColour()
{
    int r = 0, g = 0, b = 0;
    ConvertHsvToRgb(hue, saturation, brightness, r, g, b);
    ShowColourValues(r, g, b, opacity);
}

void ColourPickerActivity::HandleButtonDown(int x, int y, int)
{
    // Both areas are measured from the field's corner, which is also where the bar's limits of 132
    // and 142 count from.
    const int lx = x - (position.x + AreaLeft);
    const int ly = y - (position.y + FieldTop);
    if (lx < 0 || lx >= FieldWidth)
        return;
    // The frame line under the field still takes a press, as saturation 0.
    if (ly >= 0 && ly <= FieldRows) {
        // From here on the flag, not the pointer's place, decides what a movement changes, so the
        // drag survives leaving the field.
        draggingField = true;
        TakeFieldPoint(x, y);
    }
    if (ly >= BarHitTop && ly <= BarHitBottom) {
        draggingBar = true;
        TakeBarPoint(x);
    }
    if (draggingField || draggingBar)
        ShowChosenColour();
}

void ColourPickerActivity::HandlePointerMove(int x, int y, int, int)
{
    if (draggingField)
        TakeFieldPoint(x, y);
    if (draggingBar)
        TakeBarPoint(x);
    // Without a drag the boxes are left alone, so merely moving the pointer cannot overwrite typed
    // values with converted ones.
    if (draggingField || draggingBar)
        ShowChosenColour();
}

void ColourPickerActivity::HandleButtonUp(int x, int y, int)
{
    if (!draggingField && !draggingBar)
        return;
    // Takes the release point as the last step of the drag. This has to happen before the flags
    // are cleared, or the movement would be ignored.
    HandlePointerMove(x, y, 0, 0);
    draggingField = false;
    draggingBar = false;
    ShowChosenColour();
}

// Returns the field's pixels row by row and recomputes them only when the brightness differs from
// that of the last computation. Hue and saturation are the field's axes, so choosing another point
// in it needs no new colours.
const std::vector<uint32_t>& ColourPickerActivity::FieldColours()
{
    if (fieldBrightness == brightness)
        return fieldColours;
    fieldColours.assign(static_cast<size_t>(FieldWidth) * FieldRows, 0);
    for (int row = 0; row < FieldRows; ++row) {
        // Reset for each row so that its first column is filled too. The 360 hues share the
        // columns of a byte range, so some neighbours coincide and the later one is skipped.
        int previousColumn = -1;
        for (int j = 0; j <= MaxHue; ++j) {
            // The first hue that falls on a column gives it its colour.
            const int column = ScaleToByte(static_cast<float>(j), 0.0f, static_cast<float>(MaxHue));
            if (column == previousColumn)
                continue;
            previousColumn = column;
            fieldColours[static_cast<size_t>(row) * FieldWidth + column] =
                Hsv(j, MaxChannel - SaturationStep * row, brightness);
        }
    }
    fieldBrightness = brightness;
    ++fieldComputations;
    return fieldColours;
}

void ColourPickerActivity::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    const int x = position.x, y = position.y, w = size.x, h = size.y;
    // The backdrop and the colours are drawn with the chosen opacity, so a translucent choice lets
    // what lies behind the window show through. The frames stay fully opaque.
    canvas.FillBox(x - 2, y - 2, w + 3, h + 3, 0, 0, 0, opacity);
    canvas.StrokeBox(x, y, w, h, 255, 255, 255, 255);
    canvas.StrokeBox(x + FrameAroundField, y + FrameAroundField, FieldWidth + 2, FieldRows + 2, FrameGrey, FrameGrey,
                     FrameGrey, 255);
    canvas.StrokeBox(x + FrameAroundField, y + BarTop - 1, FieldWidth + 2, BarRows + 2, FrameGrey, FrameGrey, FrameGrey,
                     255);

    const std::vector<uint32_t>& field = FieldColours();
    for (int row = 0; row < FieldRows; ++row) {
        for (int column = 0; column < FieldWidth; ++column) {
            const uint32_t colour = field[static_cast<size_t>(row) * FieldWidth + column];
            canvas.PlotPixel(x + AreaLeft + column, y + FieldTop + row, Red(colour), Green(colour), Blue(colour),
                             opacity);
        }
    }
    for (int i = 0; i < FieldWidth; ++i) {
        // The bar depends on hue and saturation, which change while the field is dragged, so it is
        // computed on every paint rather than kept.
        const uint32_t colour = Hsv(hue, saturation, i);
        for (int row = 0; row < BarRows; ++row)
            canvas.PlotPixel(x + AreaLeft + i, y + BarTop + row, Red(colour), Green(colour), Blue(colour), opacity);
    }

    // Uses the same scaling as FieldColours, so the cross lies on the column that shows this hue.
    // The row reverses TakeFieldPoint: saturation 215 gives 40 / 2 = 20. The markers come after
    // the pixels, which would otherwise cover them.
    const int cx = x + AreaLeft + ScaleToByte(static_cast<float>(hue), 0.0f, static_cast<float>(MaxHue));
    const int cy = y + (MaxChannel - saturation) / SaturationStep + FieldTop;
    // The four arms start one pixel away from the centre, so the chosen point itself stays
    // visible.
    canvas.ContrastLine(cx - MarkerArm, cy, cx - 1, cy);
    canvas.ContrastLine(cx + 1, cy, cx + MarkerArm, cy);
    canvas.ContrastLine(cx, cy - MarkerArm, cx, cy - 1);
    canvas.ContrastLine(cx, cy + 1, cx, cy + MarkerArm);

    // The marker is two columns wide, so it stops one column early to keep its second line inside
    // the bar at full brightness.
    const int bx = x + AreaLeft + std::clamp(brightness, 0, FieldWidth - 2);
    canvas.ContrastLine(bx, y + BarTop, bx, y + BarTop + BarRows - 1);
    canvas.ContrastLine(bx + 1, y + BarTop, bx + 1, y + BarTop + BarRows - 1);
}
