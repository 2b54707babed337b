/*
 * Decides whether a click edits an existing sign or starts a new one, and opens a SignWindow
 * either way. Signs are tested in list order against the bounds of their displayed text. The
 * window receives this tool, the simulation and either the sign's index or the NewSign marker. The
 * button icon is drawn here as well.
 */
#include "game/tools/SignTool.h"

#include "game/SignWindow.h"
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"

namespace {

constexpr uint32_t FrameColour = 0x9F9F9F;
constexpr int SignBoardGlyph = 0xA1;
constexpr int SignLetteringGlyph = 0xA0;
constexpr int GlyphHalfSize = 5;

} // namespace

SignTool::SignTool(SignPlacementView* model)
    : Tool(0, "SIGN", "Sign. Displays text. Click on a sign to edit it or anywhere else to place a new one.", 0, 0, 0,
           "DEFAULT_UI_SIGN", MakeSignToolIcon),
      model(model)
{}

// The hit test is strict: a click on a box's outline does not reach the sign.
void SignTool::ApplyClick(Simulation& sim, Brush*, ui::Vec2 point)
{
    for (size_t i = 0; i < sim.signs.size(); i++) {
        const SignRecord& sign = sim.signs[i];
        int left, top, width, height;
        sign.Bounds(sign.DisplayText(&sim), left, top, width, height);
        const long long x = point.x, y = point.y;
        // With left 10 and width 20, x from 11 to 29 hits. The sums are taken in 64 bits so that
        // they cannot overflow int.
        if (left < x && x < static_cast<long long>(left) + width && top < y &&
            y < static_cast<long long>(top) + height) {
            new SignWindow(this, &sim, static_cast<int>(i), point);
            // Where signs overlap, the earliest in the list wins.
            return;
        }
    }
    // The limit is checked only after the search, so existing signs can still be edited when the
    // list is full.
    if (sim.signs.size() >= SignRecord::MaxSigns)
        return;
    new SignWindow(this, &sim, SignWindow::NewSign, point);
}

std::unique_ptr<ImageBuffer> MakeSignToolIcon(int, int width, int height)
{
    auto icon = std::make_unique<ImageBuffer>(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const bool frame = y == 0 || y == height - 1 || x == 0 || x == width - 1;
            icon->pixels[static_cast<size_t>(y) * width + x] = frame ? FrameColour : 0;
        }
    }
    const int x = width / 2 - GlyphHalfSize;
    const int y = height / 2 - GlyphHalfSize;
    // The board is set first and the lettering blended over it at the same position.
    icon->SetGlyph(x, y, SignBoardGlyph, 32, 64, 128, 255);
    icon->BlendGlyph(x, y, SignLetteringGlyph, 255, 255, 255, 255);
    return icon;
}
