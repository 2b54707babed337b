#include "ui/widgets/SaveButton.h"

#include "base/Numbers.h"
#include "client/OnlineSave.h"
#include "client/SaveFile.h"
#include "client/requests/RequestBroker.h"
#include "graphics/Font.h"
#include "ui/Keys.h"
#include "ui/widgets/ClipBox.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/WidgetCanvas.h"

#include <algorithm>

namespace ui {

namespace {

// The simulation's aspect, 612 / 384.
constexpr float ThumbnailAspect = 1.59375f;
// Room under the thumbnail for the name and the author.
constexpr int CaptionRoom = 25;
constexpr int NameCutRoom = 22;
// The longest vote bar, plus one.
constexpr float BarScale = 33.0f;
constexpr float InverseBarScale = 0.030303031f;
constexpr int FewVotes = 7;
// The small digit glyphs of the font lie this far above the digits; the badge's two layers 14 apart.
constexpr int SmallDigitShift = 127;
constexpr int BadgeLayerShift = 14;
constexpr unsigned char BadgeLeft = 0xBB;
constexpr unsigned char BadgeMiddle = 0xBC;
constexpr unsigned char BadgeRightA = 0xB9;
constexpr unsigned char BadgeRightB = 0xBA;
constexpr int HistoryGlyph = 0xA6;
constexpr int UnpublishedBack = 0xCD;
constexpr int UnpublishedFront = 0xCE;
constexpr int AuthorRows = 10;

constexpr Colour FrameHovered{210, 230, 255, 255};
constexpr Colour FrameResting{180, 180, 180, 255};
constexpr Colour SelectedWash{100, 170, 255, 100};
constexpr Colour UpBackground{0, 107, 10, 255};
constexpr Colour DownBackground{107, 10, 0, 255};
constexpr Colour UpBarColour{57, 187, 57, 255};
constexpr Colour DownBarColour{187, 57, 57, 255};
constexpr Colour AuthorLit{200, 230, 255, 255};
constexpr Colour AuthorResting{100, 130, 160, 255};
constexpr Colour BadgeBack{16, 72, 16, 255};
constexpr Colour BadgeFront{192, 192, 192, 255};
constexpr Colour HistoryMark{200, 100, 80, 255};
constexpr Colour UnpublishedMark{212, 151, 81, 255};
constexpr Colour White{255, 255, 255, 255};

int CentredX(int x, int width, const std::string& text)
{
    return x + (width - Font::MeasureWidth(text)) / 2;
}

} // namespace

void SaveButtonAction::Opened(SaveButton*) {}
void SaveButtonAction::AlternatePressed(SaveButton*) {}
void SaveButtonAction::SecondAlternatePressed(SaveButton*) {}
void SaveButtonAction::SelectionToggled(SaveButton*) {}

SaveButton::SaveButton(Vec2 position, Vec2 size, std::unique_ptr<OnlineSave> record)
    : Component(position, size), save(std::move(record))
{
    if (!save)
        return;
    ShortenName(save->GetName());
    BuildScore();
}

SaveButton::SaveButton(Vec2 position, Vec2 size, std::unique_ptr<SaveFile> record)
    : Component(position, size), file(std::move(record))
{
    if (file)
        ShortenName(file->GetTitle());
}

SaveButton::~SaveButton()
{
    RequestBroker::Instance().UnregisterListener(this);
}

void SaveButton::ShortenName(const std::string& full)
{
    name = full;
    if (Font::MeasureWidth(name) > size.x)
        name = name.substr(0, static_cast<size_t>(std::max(Font::CharsFitting(name, size.x - NameCutRoom), 0))) + "...";
}

void SaveButton::BuildScore()
{
    const int up = save->GetScoreUp();
    const int down = save->GetScoreDown();
    const std::string score = std::to_string(up - down);
    scoreGlyphs.clear();
    for (const char c : score)
        scoreGlyphs.push_back(c == '-' ? c : static_cast<char>(static_cast<unsigned char>(c) + SmallDigitShift));
    badgeA.assign(1, static_cast<char>(BadgeLeft));
    badgeA.append(score.size() - 1, static_cast<char>(BadgeMiddle));
    badgeA.push_back(static_cast<char>(BadgeRightA));
    badgeA.push_back(static_cast<char>(BadgeRightB));
    badgeB = badgeA;
    for (char& c : badgeB)
        c = static_cast<char>(static_cast<unsigned char>(c) - BadgeLayerShift);

    const int most = std::max(up, down);
    if (most <= 0) {
        upBar = 0;
        downBar = 0;
        return;
    }
    if (most <= static_cast<int>(BarScale)) {
        float scale = BarScale / static_cast<float>(most);
        // Few votes make short bars.
        if (most <= FewVotes)
            scale /= static_cast<float>(8 - most);
        upBar = SaturateToInt(static_cast<float>(up) * scale) - 1;
        downBar = SaturateToInt(static_cast<float>(down) * scale) - 1;
    } else {
        const float perPixel = static_cast<float>(most) * InverseBarScale;
        upBar = SaturateToInt(static_cast<float>(up) / perPixel) - 1;
        downBar = SaturateToInt(static_cast<float>(down) / perPixel) - 1;
    }
}

Vec2 SaveButton::ThumbnailSize() const
{
    const int height = size.y - CaptionRoom;
    return {SaturateToInt(static_cast<float>(height) * ThumbnailAspect), height};
}

void SaveButton::BuildMenu(int kind)
{
    auto built = std::make_unique<ContextMenu>(this);
    if (kind == OnlineMenu) {
        built->AddEntry({OpenEntry, "Open", true});
        built->AddEntry({SelectEntry, "Select", true});
        built->AddEntry({HistoryEntry, "View History", true});
        built->AddEntry({AuthorEntry, "More by this user", true});
    } else if (kind == LocalMenu) {
        built->AddEntry({OpenEntry, "Open", true});
        built->AddEntry({HistoryEntry, "Rename", true});
        built->AddEntry({AuthorEntry, "Delete", true});
    }
    menu = std::move(built);
}

void SaveButton::HandleTick(float)
{
    if (thumbnail || requested)
        return;
    const Vec2 thumb = ThumbnailSize();
    RequestBroker& broker = RequestBroker::Instance();
    if (save && save->GetContent()) {
        requested = true;
        broker.RenderSaveThumbnail(save->GetContent(), thumb.x, thumb.y, this);
    } else if (save && save->GetID() != 0) {
        requested = true;
        broker.FetchSaveThumbnail(save->GetID(), save->GetVersion(), thumb.x, thumb.y, this);
    } else if (file && file->GetContent()) {
        requested = true;
        broker.RenderSaveThumbnail(file->GetContent(), true, false, thumb.x, thumb.y, this);
    }
}

void SaveButton::OnRequestDone(void* result, int)
{
    std::unique_ptr<ImageBuffer> image(static_cast<ImageBuffer*>(result));
    if (!image)
        return;
    thumbnail = std::move(image);
    requested = false;
}

void SaveButton::FireOpen()
{
    action.Fire([this](SaveButtonAction& a) { a.Opened(this); });
}

void SaveButton::FireAlternate()
{
    action.Fire([this](SaveButtonAction& a) { a.AlternatePressed(this); });
}

void SaveButton::FireSecondAlternate()
{
    action.Fire([this](SaveButtonAction& a) { a.SecondAlternatePressed(this); });
}

void SaveButton::ToggleSelected()
{
    if (ContextMenu* contextMenu = MenuOf(*this))
        contextMenu->SetEntryText(SelectEntry, selected ? "Deselect" : "Select");
    if (selectable)
        action.Fire([this](SaveButtonAction& a) { a.SelectionToggled(this); });
}

void SaveButton::FlipSelected()
{
    selected = !selected;
    ToggleSelected();
}

void SaveButton::HandleMenuItem(int entryId)
{
    switch (entryId) {
    case OpenEntry:
        FireOpen();
        break;
    case SelectEntry:
        FlipSelected();
        break;
    case HistoryEntry:
        FireAlternate();
        break;
    case AuthorEntry:
        FireSecondAlternate();
        break;
    default:
        break;
    }
}

void SaveButton::HandlePointerMoveInside(int x, int y, int, int)
{
    overAuthor = y >= size.y - AuthorRows;
    overHistory = showVotes && x >= 1 && x <= 8 && y >= size.y - 28 && y < size.y - 18;
}

void SaveButton::HandlePointerEnter(int, int)
{
    hovered = true;
}

void SaveButton::HandlePointerLeave(int, int)
{
    hovered = false;
    overAuthor = false;
    overHistory = false;
}

void SaveButton::HandlePress(int x, int y, int button)
{
    if (button == MouseButton::Right) {
        if (ContextMenu* contextMenu = MenuOf(*this)) {
            const Vec2 at = ScreenPosition() + Vec2{x, y};
            contextMenu->ShowAt(at.x, at.y);
        }
        return;
    }
    pressed = true;
    if (button == MouseButton::Middle && selectable)
        FlipSelected();
}

void SaveButton::HandleRelease(int x, int y, int button)
{
    if (button != MouseButton::Left)
        return;
    const bool inSelectionBox = y > 5 && y <= 20 && x >= size.x - 20 && x < size.x - 5;
    if (inSelectionBox && selectable) {
        FlipSelected();
        return;
    }
    if (!pressed)
        return;
    pressed = false;
    if (overHistory)
        FireAlternate();
    else if (overAuthor)
        FireSecondAlternate();
    else
        FireOpen();
}

void SaveButton::PaintOnlineSave(Canvas& canvas, Vec2 at, Colour frame) const
{
    const int x = at.x;
    const int y = at.y;
    const int w = size.x;
    const int h = size.y;
    const Vec2 thumb = ThumbnailSize();
    const int tw = thumb.x;
    const int th = thumb.y;
    const int ty = y + (h - th - 21) / 2;
    if (save->GetID() != 0) {
        const int left = x + (w - tw) / 2;
        StrokeBox(canvas, left - 3, ty, tw, th, frame);
        StrokeBox(canvas, left + tw - 4, ty, 7, th, frame);
        FillBox(canvas, left + tw - 3, y + (h - th - 20) / 2 + 1, 5, (th + 1) / 2 - 1, UpBackground);
        FillBox(canvas, left + tw - 3, y + (h - 20) / 2, 5, th / 2 - 1, DownBackground);
        FillBox(canvas, left + tw - 2, y + (h - 20) / 2 - upBar, 3, upBar, UpBarColour);
        FillBox(canvas, left + tw - 2, y + (h - 20) / 2, 3, downBar, DownBarColour);
    } else {
        StrokeBox(canvas, x + (w - tw) / 2, ty, tw, th, frame);
    }
    // The server's name and author stay on the tile, whatever their length or line breaks.
    const ClipBox tile(canvas, at, size);
    tile.WriteText(CentredX(x, w, name), y + h - 21, name, hovered && !overAuthor ? White : FrameResting);
    const std::string author = save->GetUsername();
    tile.WriteText(CentredX(x, w, author), y + h - 10, author, overAuthor ? AuthorLit : AuthorResting);
    if (showVotes) {
        const int bx = x + (w - tw) / 2 + tw - Font::MeasureWidth(badgeA) - 7;
        const int by = y + th + (h - th) / 2 - 23;
        WriteText(canvas, bx, by, badgeA, BadgeBack);
        WriteText(canvas, bx, by, badgeB, BadgeFront);
        WriteText(canvas, bx + 3, by, scoreGlyphs, White);
        if (overHistory) {
            const int hy = y + th + (h - th) / 2 - 15;
            canvas.FillBox(x + 1, hy + 1, 7, 8, 255, 255, 255, 255);
            canvas.DrawGlyph(x, hy, HistoryGlyph, HistoryMark.r, HistoryMark.g, HistoryMark.b, 255);
        }
    }
    if (!save->GetPublished()) {
        canvas.DrawGlyph(x, y - 2, UnpublishedBack, 255, 255, 255, 255);
        canvas.DrawGlyph(x, y - 2, UnpublishedFront, UnpublishedMark.r, UnpublishedMark.g, UnpublishedMark.b, 255);
    }
}

void SaveButton::Paint(Vec2 at)
{
    Component::Paint(at);
    Canvas& canvas = WidgetSurface();
    const int x = at.x;
    const int y = at.y;
    const int w = size.x;
    const int h = size.y;
    const Vec2 thumb = ThumbnailSize();
    const int tw = thumb.x;
    const int th = thumb.y;
    const int ty = y + (h - th - 21) / 2;
    const Colour frame = hovered ? FrameHovered : FrameResting;
    const bool onlineWithId = save && save->GetID() != 0;

    if (selected && selectable)
        FillBox(canvas, x, y, w, h, SelectedWash);
    if (thumbnail) {
        canvas.BlitImage(*thumbnail, onlineWithId ? x + (w - tw) / 2 - 3 : x + (w - tw) / 2, ty, 255);
    } else if (file && !file->GetContent()) {
        const std::string error = "Error loading save";
        WriteText(canvas, CentredX(x, w, error), y + (h - 28) / 2, error, FrameResting);
    }

    if (save) {
        PaintOnlineSave(canvas, at, frame);
    } else if (file) {
        StrokeBox(canvas, x + (w - tw) / 2, ty, tw, th, frame);
        ClipBox(canvas, at, size).WriteText(CentredX(x, w, name), y + h - 21, name, hovered ? White : FrameResting);
    }

    if (hovered && selectable) {
        canvas.EraseBox(x + w - 20, y + 6, 14, 14);
        canvas.StrokeBox(x + w - 20, y + 6, 14, 14, 255, 255, 255, 255);
        if (selected)
            canvas.FillBox(x + w - 18, y + 8, 10, 10, 255, 255, 255, 255);
    }
}

} // namespace ui
