/*
 * Edits one sign of the simulation or adds a new one, and paints all signs while it is open.
 * Typing and moving change the live sign at once, so the result is visible immediately and remains
 * when the window closes without OK. OK writes the whole record or appends a new one, and Delete
 * erases it. While signMoving is set, the Dispatch methods hide the dialogue and keep input from
 * it: pointer moves drag the sign, and the next button press drops it.
 */
#include "game/SignWindow.h"

#include "game/tools/SignTool.h"
#include "graphics/Canvas.h"
#include "particles/SignRecord.h"
#include "particles/Simulation.h"
#include "ui/Palette.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/DialogueSupport.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <string>

namespace {

constexpr ui::Vec2 WindowSize{250, 87};
constexpr int RowY = 48;
constexpr int RowHeight = 16;
constexpr int DropDownX = 52;
constexpr int DropDownWidth = 50;

// The sign boxes as the game draws them.
constexpr int FrameGrey = 192;
constexpr int TextInset = 3;
constexpr int PointerLength = 4;
// Signs this close to the top point down to their box below them.
constexpr int SignTopMargin = 19;
constexpr ui::Colour PlainSignText{255, 255, 255, 255};
constexpr ui::Colour ButtonLinkText{211, 211, 40, 255};
constexpr ui::Colour OtherLinkText{0, 191, 255, 255};

constexpr int LeftGlyph = 0x9D;
constexpr int MiddleGlyph = 0x9E;
constexpr int RightGlyph = 0x9F;

// Puts the glyph in front of the text as one raw byte, whatever the sign of char on the platform.
std::string GlyphText(int glyph, const char* text)
{
    return std::string(1, static_cast<char>(glyph)) + text;
}

// The upper limits are exclusive: the last column accepted is SimWidth - 1 and the last row
// SimHeight - 1.
bool InsideSimulation(ui::Vec2 point)
{
    return point.x >= 0 && point.x < SimWidth && point.y >= 0 && point.y < SimHeight;
}

} // namespace

class SignWindow::OkayAction final : public ui::ButtonAction
{
public:
    explicit OkayAction(SignWindow& window) : window(window) {}

    void Pressed(ui::Button*) override
    {
        // The window leaves the window manager's stack first, while it is still alive; CloseSelf
        // at the end lets it delete itself, so nothing may use `window` after that.
        ui::WindowManager::Instance().PopWindow();
        const std::string text = window.signText->Content();
        if (!text.empty()) {
            // Position comes from signPosition, which pointer moves keep up to date, and not from
            // the edited record.
            SignRecord sign(text, window.signPosition.x, window.signPosition.y, window.ChosenJustification());
            // An existing sign is overwritten in its place. Appending needs signIndex to be
            // NewSign, so an edited sign that has since disappeared is not added again, and the
            // list must still be below MaxSigns.
            if (SignRecord* edited = window.EditedSign())
                *edited = sign;
            else if (window.signIndex == NewSign && window.sim->signs.size() < SignRecord::MaxSigns)
                window.sim->signs.push_back(sign);
        }
        window.CloseSelf();
    }

private:
    SignWindow& window;
};

class SignWindow::MoveAction final : public ui::ButtonAction
{
public:
    explicit MoveAction(SignWindow& window) : window(window) {}

    void Pressed(ui::Button*) override
    {
        SignRecord* sign = window.EditedSign();
        if (!sign)
            return;
        // The drop-down has no action of its own, so a changed justification reaches the live sign
        // only here, on typing or on OK.
        sign->justification = window.ChosenJustification();
        window.signMoving = true;
    }

private:
    SignWindow& window;
};

class SignWindow::DeleteAction final : public ui::ButtonAction
{
public:
    explicit DeleteAction(SignWindow& window) : window(window) {}

    void Pressed(ui::Button*) override
    {
        ui::WindowManager::Instance().PopWindow();
        // A non-null result proves that signIndex is within the list, which the iterator
        // arithmetic needs. Later signs move down by one: after erasing index 2, the former 3 is
        // the new 2.
        if (window.EditedSign())
            window.sim->signs.erase(window.sim->signs.begin() + window.signIndex);
        window.CloseSelf();
    }

private:
    SignWindow& window;
};

class SignWindow::SignTextAction final : public ui::TextboxAction
{
public:
    explicit SignTextAction(SignWindow& window) : window(window) {}

    // Writes through to the live sign, so PaintSigns shows the text as it is typed. A new sign has
    // no record yet, and its text waits in the box until OK.
    void TextEdited(ui::Textbox* sender) override
    {
        if (SignRecord* sign = window.EditedSign()) {
            sign->text = sender->Content();
            sign->justification = window.ChosenJustification();
        }
    }

private:
    SignWindow& window;
};

SignWindow::SignWindow(SignTool* tool, Simulation* sim, int signIndex, ui::Vec2 position)
    : ui::Window({-1, -1}, WindowSize), tool(tool), sim(sim), signIndex(signIndex), signPosition(position)
{
    // The member signIndex is already set when EditedSign reads it. An index that fits no sign is
    // turned into NewSign, so that OK appends a sign.
    const SignRecord* sign = EditedSign();
    if (!sign)
        this->signIndex = NewSign;

    auto title = std::make_unique<ui::Label>(ui::Vec2{4, 5}, ui::Vec2{size.x - 8, 15}, sign ? "Edit sign" : "New sign");
    title->style.horizontalAlign = ui::Alignment::Near;
    title->style.verticalAlign = ui::Alignment::Middle;
    title->SetTextColour(ui::Palette::InfoHeading);
    InsertComponent(std::move(title));

    auto text = std::make_unique<ui::Textbox>(ui::Vec2{8, 25}, ui::Vec2{size.x - 16, 17}, "", "[message]");
    text->style.horizontalAlign = ui::Alignment::Near;
    text->style.verticalAlign = ui::Alignment::Middle;
    text->SetMaxLength(MaxTextLength);
    text->SetAction(std::make_unique<SignTextAction>(*this));
    signText = InsertComponent(std::move(text));
    SetFocus(signText);

    auto justify = std::make_unique<ui::Label>(ui::Vec2{8, RowY}, ui::Vec2{40, 15}, "Justify:");
    InsertComponent(std::move(justify));

    auto box = std::make_unique<ui::DropDown>(ui::Vec2{DropDownX, RowY}, ui::Vec2{DropDownWidth, RowHeight});
    box->style.horizontalAlign = ui::Alignment::Near;
    // The option values are the justification constants themselves, so ChosenJustification can
    // return the selected value without a mapping.
    box->AppendOption({GlyphText(LeftGlyph, " Left"), SignRecord::Left});
    box->AppendOption({GlyphText(MiddleGlyph, " Middle"), SignRecord::Centre});
    box->AppendOption({GlyphText(RightGlyph, " Right"), SignRecord::Right});
    box->AppendOption({"   None", SignRecord::NoPointer});
    box->SelectByValue(SignRecord::Centre);
    justificationBox = InsertComponent(std::move(box));

    // Move and Delete are offered only for an existing sign, as both work on the record that
    // EditedSign returns.
    if (sign) {
        // In a width of 250, moveX is 52 + 50 + 3 = 105 and moveWidth is (250 - 105 - 8) / 2 - 2 =
        // 66, so Move ends at 171.
        const int moveX = DropDownX + DropDownWidth + 3;
        const int moveWidth = (size.x - moveX - 8) / 2 - 2;
        auto move = std::make_unique<ui::Button>(ui::Vec2{moveX, RowY}, ui::Vec2{moveWidth, RowHeight}, "Move");
        move->SetAction(std::make_unique<MoveAction>(*this));
        InsertComponent(std::move(move));

        // Continues the example: 66 + 52 + 50 + 6 = 174 leaves a gap of 3 after Move, and the
        // width 250 - 174 - 9 = 67 ends the button at 241.
        const int deleteX = moveWidth + DropDownX + DropDownWidth + 6;
        auto erase =
            std::make_unique<ui::Button>(ui::Vec2{deleteX, RowY}, ui::Vec2{size.x - deleteX - 9, RowHeight}, "Delete");
        erase->SetAction(std::make_unique<DeleteAction>(*this));
        InsertComponent(std::move(erase));

        signText->SetContent(sign->text);
        justificationBox->SelectByValue(sign->justification);
        // Replaces the position given by the caller, so that OK leaves an unmoved sign where it
        // was.
        signPosition = {sign->x, sign->y};
    }

    auto okay = std::make_unique<ui::Button>(ui::Vec2{0, size.y - 16}, ui::Vec2{size.x, 16}, "OK");
    okay->style.horizontalAlign = ui::Alignment::Near;
    okay->style.verticalAlign = ui::Alignment::Middle;
    okay->style.borderIdle = DialogueButtonBorder;
    okay->SetAction(std::make_unique<OkayAction>(*this));
    SetOkayButton(InsertComponent(std::move(okay)));

    ui::WindowManager::Instance().PushWindow(this);
}

SignWindow::~SignWindow() = default;

// Looks the sign up afresh at each call and gives null for a missing simulation or an index
// outside the list. The pointer leads into the vector, so it must not be kept across an append or
// an erase.
SignRecord* SignWindow::EditedSign() const
{
    if (!sim || signIndex < 0 || signIndex >= static_cast<int>(sim->signs.size()))
        return nullptr;
    return &sim->signs[signIndex];
}

int SignWindow::ChosenJustification() const
{
    const int value = justificationBox->CurrentOption().second;
    // A negative value stands for no selection and falls back to Centre.
    return value < 0 ? SignRecord::Centre : value;
}

// Signs come from files too, so their positions may lie anywhere: only what falls on the canvas is drawn.
void SignWindow::PaintSigns() const
{
    Canvas& canvas = ui::WidgetSurface();
    for (const SignRecord& sign : sim->signs) {
        const std::string shown = sign.DisplayText(sim);
        char kind = 0;
        // The link is parsed from the stored text, not from the display text painted below; its
        // kind only decides the text colour.
        const bool link = SignRecord::ParseLink(sign.text.c_str(), &kind) != 0;
        int left, top, width, height;
        sign.Bounds(shown, left, top, width, height);
        // Clears the area first, so that neither the game picture nor an earlier sign shows
        // through the text.
        canvas.EraseBox(left, top, width + 1, height);
        canvas.StrokeBox(left, top, width + 1, height, FrameGrey, FrameGrey, FrameGrey, 255);
        const ui::Colour text = !link ? PlainSignText : kind == 'b' ? ButtonLinkText : OtherLinkText;
        ui::WriteText(canvas, left + TextInset, top + TextInset, shown, text);
        if (sign.justification == SignRecord::NoPointer)
            continue;
        // A justification of 0 steps the pointer to the right, 1 keeps it vertical and 2 steps it
        // to the left. The wide type keeps extreme values read from files from overflowing here
        // and in the additions below.
        const long long dx = 1 - static_cast<long long>(sign.justification);
        // At y = 10 the pointer covers rows 10 to 13 going down; at y = 100 it covers 100 to 97
        // going up.
        const long long dy = sign.y < SignTopMargin ? 1 : -1;
        for (int n = 0; n < PointerLength; n++) {
            const long long px = sign.x + n * dx, py = sign.y + n * dy;
            if (px >= 0 && px < CanvasWidth && py >= 0 && py < CanvasHeight)
                canvas.PlotPixel(static_cast<int>(px), static_cast<int>(py), FrameGrey, FrameGrey, FrameGrey, 255);
        }
    }
}

void SignWindow::DispatchPaint()
{
    // Signs are painted before the dialogue, so the dialogue lies on top of them. During a move
    // the dialogue is left out, which uncovers the field beneath.
    if (sim)
        PaintSigns();
    if (!signMoving)
        ui::Window::DispatchPaint();
}

void SignWindow::DispatchPointerMove(int x, int y, int dx, int dy)
{
    if (!signMoving) {
        ui::Window::DispatchPointerMove(x, y, dx, dy);
        return;
    }
    // The tool maps a pointer inside the zoom view to the particle position it shows; without a
    // tool the screen position is used unchanged.
    const ui::Vec2 point = tool ? tool->ZoomToSimulation({x, y}) : ui::Vec2{x, y};
    SignRecord* sign = EditedSign();
    // A point outside the field is ignored, so the sign waits at its last valid position until the
    // pointer returns.
    if (!sign || !InsideSimulation(point))
        return;
    sign->x = point.x;
    sign->y = point.y;
    // Must follow the sign, because OK builds its record from signPosition and would otherwise put
    // the sign back.
    signPosition = point;
}

void SignWindow::DispatchButtonDown(int x, int y, int button)
{
    // The press that drops the sign is used up here, so it cannot also hit a widget of the
    // dialogue that reappears.
    if (signMoving)
        signMoving = false;
    else
        ui::Window::DispatchButtonDown(x, y, button);
}

void SignWindow::DispatchButtonUp(int x, int y, int button)
{
    if (!signMoving)
        ui::Window::DispatchButtonUp(x, y, button);
}

void SignWindow::DispatchWheel(int x, int y, int delta)
{
    if (!signMoving)
        ui::Window::DispatchWheel(x, y, delta);
}

void SignWindow::DispatchKeyDown(int key, int character, bool shift, bool ctrl, bool alt)
{
    // Keys are swallowed during a move, so none can confirm or close the hidden dialogue.
    if (!signMoving)
        ui::Window::DispatchKeyDown(key, character, shift, ctrl, alt);
}

void SignWindow::DispatchKeyUp(int key, int character, bool shift, bool ctrl, bool alt)
{
    if (!signMoving)
        ui::Window::DispatchKeyUp(key, character, shift, ctrl, alt);
}

void SignWindow::HandlePaint()
{
    PaintDialogueFrame(*this);
}

// Nothing is rolled back: text and position already written to the live sign stay, while a new
// sign is simply never added.
void SignWindow::Close()
{
    ui::WindowManager::Instance().PopWindow();
    CloseSelf();
}

void SignWindow::RequestExit(CloseReason)
{
    Close();
}

void SignWindow::HandleClosing()
{
    Close();
}
