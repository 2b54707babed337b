/*
 * Builds a fixed-size notice around a save number, with positions computed from measured text
 * widths. The hint label is inserted first so that the copy button can be given a pointer to it.
 * The OK button, HandleClosing and RequestExit all lead to Close, which pops the window and ends
 * it; no one is told of the dismissal.
 */
#include "ui/dialogues/SaveIDMessage.h"

#include "graphics/Font.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CopyTextButton.h"
#include "ui/widgets/Label.h"

#include <memory>
#include <string>

namespace {

constexpr ui::Vec2 Position{184, 147};
constexpr ui::Vec2 Size{244, 90};
constexpr ui::Colour HintColour{150, 150, 150, 255};
constexpr int LabelHeight = 16;
constexpr int LabelRoom = 20; // added to a label's text width
constexpr int IdRoom = 10;    // added to the id's text width
constexpr int IdHeight = 18;
constexpr int ButtonHeight = 16;

// Makes a label as wide as its text plus LabelRoom, so a caller that centres one must count that
// extra width too.
std::unique_ptr<ui::Label> MakeLabel(ui::Vec2 at, const std::string& text)
{
    return std::make_unique<ui::Label>(at, ui::Vec2{Font::MeasureWidth(text) + LabelRoom, LabelHeight}, text);
}

} // namespace

SaveIDMessage::SaveIDMessage(int saveId) : ui::Window(Position, Size)
{
    class DismissAction final : public ui::ButtonAction
    {
    public:
        explicit DismissAction(SaveIDMessage& window) : window(window) {}
        void Pressed(ui::Button*) override { window.Close(); }

    private:
        SaveIDMessage& window;
    };

    auto heading = MakeLabel({4, 5}, "Save ID");
    heading->SetTextColour(ui::Palette::InfoHeading);
    heading->style.horizontalAlign = ui::Alignment::Near;
    heading->style.verticalAlign = ui::Alignment::Middle;
    InsertComponent(std::move(heading));

    auto saved = MakeLabel({4, 24}, "Saved Successfully!");
    saved->style.horizontalAlign = ui::Alignment::Near;
    saved->style.verticalAlign = ui::Alignment::Near;
    InsertComponent(std::move(saved));

    const std::string hintText = "Click the box below to copy the save id";
    const int hintWidth = Font::MeasureWidth(hintText);
    // Centres the whole label, extra room included. A text 180 wide gives x = (244 - 180 - 20) / 2
    // = 22 and a label 200 wide, leaving 22 pixels on the right as well.
    auto hint = MakeLabel({(Size.x - hintWidth - LabelRoom) / 2, 35}, hintText);
    hint->SetTextColour(HintColour);
    hint->style.horizontalAlign = ui::Alignment::Middle;
    // The window owns the label; the copy button below receives this plain pointer.
    ui::Label* companion = InsertComponent(std::move(hint));

    const std::string id = std::to_string(saveId);
    const int idWidth = Font::MeasureWidth(id);
    // The button widens with the number and stays centred: an id 40 pixels wide gives x = (244 -
    // 40 - 10) / 2 = 97 and a width of 50.
    InsertComponent(std::make_unique<ui::CopyTextButton>(ui::Vec2{(Size.x - idWidth - IdRoom) / 2, 50},
                                                         ui::Vec2{idWidth + IdRoom, IdHeight}, id, companion));

    auto ok = std::make_unique<ui::Button>(ui::Vec2{0, Size.y - ButtonHeight}, ui::Vec2{Size.x, ButtonHeight}, "OK");
    ok->style.horizontalAlign = ui::Alignment::Near;
    ok->style.verticalAlign = ui::Alignment::Middle;
    ok->SetAction(std::make_unique<DismissAction>(*this));
    // Only the cancel role is assigned. Giving this button the okay role as well would let Return
    // close the notice.
    SetCancelButton(InsertComponent(std::move(ok)));

    ui::WindowManager::Instance().PushWindow(this);
}

void SaveIDMessage::HandlePaint()
{
    PaintDialogueFrame(*this);
}

void SaveIDMessage::HandleClosing()
{
    Close();
}

// The reason is ignored: each exit request closes the notice.
void SaveIDMessage::RequestExit(CloseReason)
{
    Close();
}

// Several routes can ask for closing, so a request that finds the window already closing must not
// pop the stack again.
void SaveIDMessage::Close()
{
    if (IsClosing())
        return;
    ui::WindowManager::Instance().PopWindow();
    CloseSelf();
}
