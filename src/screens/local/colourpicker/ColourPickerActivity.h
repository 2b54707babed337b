#pragma once

#include "ui/Activity.h"
#include "ui/Colour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ColourPickedCallback;

namespace ui {
class Label;
class Textbox;
} // namespace ui

// Chooses the decoration colour: a hue and saturation field over a brightness bar, boxes for red, green, blue and
// alpha, and the colour in hexadecimal. "Done" (or Return) reports the colour; Escape or a press outside the window
// closes it without a report.
class ColourPickerActivity : public WindowActivity
{
public:
    static constexpr ui::Vec2 WindowSize{266, 175};
    // The field and the bar, relative to the window.
    static constexpr int AreaLeft = 5;
    static constexpr int FieldTop = 5;
    static constexpr int FieldWidth = 256;
    static constexpr int FieldRows = 128;
    static constexpr int BarTop = 137;
    static constexpr int BarRows = 10;

    // The callback may be null.
    ColourPickerActivity(ui::Colour initial, std::unique_ptr<ColourPickedCallback> callback);
    ~ColourPickerActivity() override;

    void RequestExit(CloseReason reason) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleButtonDown(int x, int y, int button) override;
    void HandlePointerMove(int x, int y, int dx, int dy) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandlePaint() override;

    // Writes the four boxes and the hexadecimal display.
    void ShowColourValues(int red, int green, int blue, int alpha);

    int Hue() const { return hue; }
    int Saturation() const { return saturation; }
    int Brightness() const { return brightness; }
    int Opacity() const { return opacity; }
    ui::Textbox* RedBox() const { return boxes[0]; }
    ui::Textbox* GreenBox() const { return boxes[1]; }
    ui::Textbox* BlueBox() const { return boxes[2]; }
    ui::Textbox* AlphaBox() const { return boxes[3]; }
    ui::Label* HexLabel() const { return hexLabel; }
    // How many times the field's colours have been worked out; they change only with the brightness.
    int FieldComputations() const { return fieldComputations; }

private:
    class ColourChange;
    class OkayAction;

    // Hue and saturation from a point of the field, brightness from a point of the bar, clamped to their ranges.
    void TakeFieldPoint(int x, int y);
    void TakeBarPoint(int x);
    void ShowChosenColour();
    void ReadBoxes();
    void ChooseColour();
    // The field's colours for the current brightness, worked out only when the brightness has changed.
    const std::vector<uint32_t>& FieldColours();

    int hue = 0;
    int saturation = 0;
    int brightness = 0;
    int opacity = 255;
    bool draggingField = false;
    bool draggingBar = false;
    std::array<ui::Textbox*, 4> boxes{};
    ui::Label* hexLabel = nullptr;
    std::unique_ptr<ColourPickedCallback> pickedCallback;

    std::vector<uint32_t> fieldColours; // FieldWidth x FieldRows, rows from the top, 0x00RRGGBB
    int fieldBrightness = -1;           // the brightness the field's colours belong to; -1 before the first
    int fieldComputations = 0;
};
