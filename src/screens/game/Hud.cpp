/*
 * Builds the texts of the game's heads-up display and draws them, along with the brush outline,
 * the selection and the save being placed. Text and layout are kept apart: functions such as
 * ParticleInfoLine and StatusLine return plain strings, and the drawing functions measure those
 * strings to size the boxes behind them. What depends on the simulation is asked through
 * HudQueries. Nothing is remembered between calls here, so lasting state belongs to the caller:
 * DrawLog ages and trims the lines it is given, and the two writers move the caller's file index
 * on.
 */
#include "screens/game/Hud.h"

#include "base/Numbers.h"
#include "client/Client.h"
#include "elements/ElementIds.h"
#include "game/brushes/DrawingBrush.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr float KelvinAtZeroCelsius = 273.15f;
// The element names ask for no Game-of-Life rule with this.
constexpr int NoVariant = -1;

// Field bounds in pixels, inclusive.
constexpr int FieldRight = SimAreaWidth - 1;
constexpr int FieldBottom = SimAreaHeight - 1;
// A wall covers a cell this many pixels beyond its top left pixel.
constexpr int CellReach = 3;

// The 30 wavelength bits of a photon's ctype; the two above them are not light.
constexpr int WavelengthMask = 0x3FFFFFFF;
constexpr int WavelengthCount = 30;
constexpr unsigned RedBand = 0x3FFC0000;   // bits 18 to 29
constexpr unsigned GreenBand = 0x003FFE00; // bits 9 to 21
constexpr unsigned BlueBand = 0x00000FFF;  // bits 0 to 11
constexpr int WavelengthBrightness = 624;
// The pipes carry their element in the low byte of tmp.
constexpr int CarriedElementMask = 0xFF;

const std::array<const char*, 10> FilterModeNames = {
    "set colour", "AND", "OR",  "subtract colour",    "red shift", "blue shift",
    "no effect",  "XOR", "NOT", "old QRTZ scattering"};

// Particles whose tmp2 the debug line shows.
constexpr std::array<int, 14> ShowsTmp2 = {ElementId::DRAY, ElementId::CRAY, ElementId::LIGH, ElementId::EXOT,
                                           ElementId::TRON, ElementId::SOAP, ElementId::VIRS, ElementId::VIBR,
                                           ElementId::LCRY, ElementId::WARP, ElementId::TSNS, ElementId::CBNW,
                                           ElementId::PSTN, ElementId::DTEC};

constexpr std::array<int, 6> CarriesLight = {ElementId::BIZR,  ElementId::PHOT, ElementId::BIZRS,
                                             ElementId::BIZRG, ElementId::BRAY, ElementId::FILT};

template <std::size_t N> bool IsOneOf(int type, const std::array<int, N>& types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsPipe(int type)
{
    return type == ElementId::PIPE || type == ElementId::PPIP;
}

// The element a particle holds: its ctype, or for pipes the element inside.
int CarriedElement(const ParticleRecord& particle)
{
    // For a pipe the bits above the low byte are dropped: a tmp of 261 is 0x105 and gives element
    // 5.
    return IsPipe(particle.type) ? particle.tmp & CarriedElementMask : particle.ctype;
}

// The variant of the element in a pipe. Files can put anything in pavg1, and a value that is no number, or none
// an int can hold, names no variant.
int PipeVariant(float pavg1)
{
    // The test is negated so that NaN, which fails both comparisons, is refused as well. As a
    // float INT_MAX rounds up to 2147483648, which no int can hold, hence the strict upper bound.
    if (!(pavg1 >= static_cast<float>(INT_MIN) && pavg1 < static_cast<float>(INT_MAX)))
        return NoVariant;
    return SaturateToInt(pavg1);
}

std::string Celsius(float kelvin)
{
    return Hud::TwoDecimals(kelvin - KelvinAtZeroCelsius) + " C";
}

// Molten, piped and LIFE particles get their full name whether or not debug is on; the other types
// get their bracketed detail only in debug mode. The order of the tests matters, as the first
// match decides what the brackets hold.
std::string ParticleName(const ParticleRecord& particle, bool debug, const HudQueries& queries)
{
    const int type = particle.type;
    const int carried = CarriedElement(particle);
    const bool carriedAvailable = queries.IsElementAvailable(carried);
    if (type == ElementId::LAVA && carriedAvailable)
        return "Molten " + queries.ElementDisplayName(carried, NoVariant);
    if (IsPipe(type) && carriedAvailable)
        return queries.ElementDisplayName(type, NoVariant) + " with " +
               queries.ElementDisplayName(carried, PipeVariant(particle.pavg1));
    // For LIFE the ctype is not another element but the variant, so it goes in as the second
    // argument.
    if (type == ElementId::LIFE)
        return queries.ElementDisplayName(type, carried);

    std::string name = queries.ElementDisplayName(type, NoVariant);
    if (!debug)
        return name;
    if (type == ElementId::FILT) {
        const int mode = particle.tmp;
        // Checked at both ends because tmp indexes the table directly: 3 gives "subtract colour",
        // while -1 or 10 gives the unknown mode text.
        if (mode >= 0 && mode < static_cast<int>(FilterModeNames.size()))
            return name + " (" + FilterModeNames[mode] + ")";
        return name + " (unknown mode)";
    }
    // Must come before the lookup by element further down, since the ctype of these particles is a
    // set of wavelength bits and not an element number.
    if (Hud::WavelengthBits(particle) != 0)
        return name + " (" + std::to_string(carried) + ")";
    // These types pack two values into ctype, the element in the low byte and its variant above:
    // 773 is 0x305, so element 5 with variant 3.
    if (type == ElementId::DRAY || type == ElementId::CRAY || type == ElementId::CONV)
        return name + " (" + queries.ElementDisplayName(carried & CarriedElementMask, carried >> 8) + ")";
    if (carriedAvailable)
        return name + " (" + queries.ElementDisplayName(carried, NoVariant) + ")";
    return name + " ()";
}

// The alpha of the particle information: it gives way to a tool tip near the top of the window.
constexpr int TopTipLimit = 119;
constexpr int FadedInfoAlpha = 50;

// Each step of tool tip presence takes 3 off the alpha: 40 gives 135, and from 69 on the floor of
// 50 holds, so the information never vanishes entirely. A tip lower down leaves it at full
// strength.
int InfoAlpha(int toolTipPresence, ui::Vec2 toolTipPosition)
{
    if (toolTipPosition.y <= TopTipLimit)
        return std::max(255 - 3 * toolTipPresence, FadedInfoAlpha);
    return 255;
}

int ClampAlpha(int alpha)
{
    return std::clamp(alpha, 0, 255);
}

// Tips come in over their first frames and then stay at full strength.
constexpr int TipFadeFrames = 51;
// The alpha grows by 5 a step, so presence 20 gives 100 and 51 reaches exactly 255, where the
// constant branch takes over without a jump.
int TipAlpha(int presence)
{
    return presence <= TipFadeFrames ? ClampAlpha(presence * 5) : 255;
}

// The top right boxes end at this x; texts start 4 pixels into them.
constexpr int InfoRight = 600;
constexpr int BoxPadding = 4;

// The box grows leftwards from its fixed right edge: a text 100 pixels wide gets a box from x 492
// to 600 and starts at 496. The box has half the given alpha and the text three quarters, so both
// fade together.
void DrawTopRightLine(Canvas& canvas, const std::string& text, int boxY, int boxHeight, int textY, int alpha)
{
    const int w = Font::MeasureWidth(text);
    canvas.FillBox(InfoRight - BoxPadding * 2 - w, boxY, w + BoxPadding * 2, boxHeight, 0, 0, 0, alpha / 2);
    canvas.WriteText(InfoRight - BoxPadding - w, textY, text, 255, 255, 255, alpha * 3 / 4);
}

// Just above the information box, starting one pixel into it; the longest wavelength is at the left.
void DrawWavelengthBar(Canvas& canvas, int wavelengths, int lineWidth, int alpha)
{
    constexpr int BarTop = 10;
    constexpr int BarRows = 3;
    const int barLeft = InfoRight - BoxPadding * 2 + 1 - lineWidth;
    canvas.FillBox(barLeft, BarTop, WavelengthCount, BarRows, 64, 64, 64, alpha);
    for (int bit = 0; bit < WavelengthCount; bit++) {
        if ((wavelengths & (1 << bit)) == 0)
            continue;
        const Hud::Rgb colour = Hud::WavelengthColour(bit);
        // The order is mirrored: bit 29 lands on the leftmost column and bit 0 on the rightmost,
        // 29 pixels further on.
        const int x = barLeft + WavelengthCount - 1 - bit;
        for (int y = BarTop; y < BarTop + BarRows; y++)
            canvas.PlotPixel(x, y, colour.r, colour.g, colour.b, alpha);
    }
}

bool InField(ui::Vec2 point)
{
    return point.x >= 0 && point.x <= FieldRight && point.y >= 0 && point.y <= FieldBottom;
}

// The rectangle of whole cells that a wall brush of cell radii (rx, ry) covers around p.
void OutlineWallBrush(Renderer& renderer, ui::Vec2 p, ui::Vec2 radius)
{
    // Expects p and the radius already snapped to cells. With p.x at 40 and a radius of 4 the
    // outline runs from 36 to 47, which is three cells of 4 pixels.
    const int left = p.x - radius.x;
    const int right = p.x + radius.x + CellReach;
    const int top = p.y - radius.y;
    const int bottom = p.y + radius.y + CellReach;
    renderer.ContrastLine(left, top, right, top);
    renderer.ContrastLine(left, bottom, right, bottom);
    // The sides leave out the first and last row, as the horizontal lines already cover the
    // corners.
    renderer.ContrastLine(left, top + 1, left, bottom - 1);
    renderer.ContrastLine(right, top + 1, right, bottom - 1);
}

void OutlineBrushShape(Renderer& renderer, DrawingBrush& brush, ui::Vec2 p, bool wall, const HudQueries& queries)
{
    if (wall)
        OutlineWallBrush(renderer, p, queries.SnapToCell({brush.radiusX, brush.radiusY}));
    else
        brush.OutlineShape(renderer, p.x, p.y);
}

// True when the path names something already there, so that a new picture does not replace it.
bool Taken(const std::string& path)
{
    // symlink_status looks at a link itself, so even a link to nothing counts as taken. With the
    // error code it reports failure without throwing, and a failure other than "not found" counts
    // as taken too.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Counts up from the given index until a name is free. The bound keeps index++ from overflowing an
// int.
template <typename Name> int FirstFreeIndex(int index, Name name)
{
    while (index < INT_MAX && Taken(name(index)))
        index++;
    return index;
}

std::string NumberedName(const char* prefix, int index, const char* extension)
{
    // Six digits are a minimum, not a limit: 42 becomes 000042, and the longest int, 11 characters
    // with its sign, still fits.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", index);
    return prefix + std::string(digits) + extension;
}

} // namespace

namespace Hud {

std::string TwoDecimals(float value)
{
    // Large enough for any float: the greatest has 39 digits before the point, plus sign, point,
    // two decimals and the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    // Still air drifts a hair below zero; a player should read 0.00 there, not -0.00.
    if (std::string_view(text) == "-0.00")
        return "0.00";
    return text;
}

// Zero means there is no light to show, either because the type carries none or because no
// wavelength bit is set. ParticleName and DrawParticleInfo both rely on that.
int WavelengthBits(const ParticleRecord& particle)
{
    if (!IsOneOf(particle.type, CarriesLight))
        return 0;
    return CarriedElement(particle) & WavelengthMask;
}

// Lays a window of five bits around the given one and counts how many fall into each colour band.
// For bit 15 the window is bits 13 to 17, all green: the scale is 624 / 6 = 104, and 5 * 104 is
// capped at 255. For bit 19 it holds 4 red and 5 green bits, the scale is 62, and the result is
// (248, 255, 0), a yellow. The 1 in the divisor keeps it above zero.
Rgb WavelengthColour(int bit)
{
    // Near the low end the window is shifted right, because a shift by a negative count is
    // undefined; bit 0 keeps only bits 0 to 2.
    const unsigned window = bit >= 2 ? 0x1Fu << (bit - 2) : 0x1Fu >> (2 - bit);
    const int r = std::popcount(window & RedBand);
    const int g = std::popcount(window & GreenBand);
    const int b = std::popcount(window & BlueBand);
    const int scale = WavelengthBrightness / (r + g + b + 1);
    return {std::min(r * scale, 255), std::min(g * scale, 255), std::min(b * scale, 255)};
}

std::string ParticleInfoLine(const ProbeResult& probe, bool debug, const HudQueries& queries)
{
    const ParticleRecord& particle = probe.particle;
    const std::string pressure = ", Pressure: " + TwoDecimals(probe.pressure);
    // With no particle a wall gives its name instead, and pressure is left out only for an empty
    // spot where the probe is not valid.
    if (particle.type == 0) {
        if (probe.wallType != 0)
            return queries.WallDisplayName(probe.wallType) + pressure;
        if (!probe.valid)
            return "Empty";
        return "Empty" + pressure;
    }
    std::string line = ParticleName(particle, debug, queries) + ", Temp: " + Celsius(particle.temp);
    if (debug) {
        line += ", Life: " + std::to_string(particle.life) + ", Tmp: " + std::to_string(particle.tmp);
        if (IsOneOf(particle.type, ShowsTmp2))
            line += ", Tmp2: " + std::to_string(particle.tmp2);
    }
    return line + pressure;
}

// The particle number appears only when there is a particle, and gravity only when its magnitude
// is not zero, so a plain spot reads "X:100 Y:50".
std::string PositionLine(const ProbeResult& probe, bool ambientHeatOn)
{
    std::string line;
    if (probe.particle.type != 0)
        line = "#" + std::to_string(probe.index) + ", ";
    line += "X:" + std::to_string(probe.x) + " Y:" + std::to_string(probe.y);
    if (probe.gravityMagnitude != 0)
        line += ", GX: " + TwoDecimals(probe.gravityX) + " GY: " + TwoDecimals(probe.gravityY);
    if (ambientHeatOn)
        line += ", AHeat: " + Celsius(probe.ambientHeat);
    return line;
}

std::string StatusLine(const StatusState& state)
{
    constexpr int ReplaceMode = 1;
    constexpr int SpecificDelete = 2;
    std::string line = "FPS: " + TwoDecimals(state.fps);
    if (state.debug)
        line += " Parts: " + std::to_string(state.particleCount);
    // The modes are separate bits, so a value of 3 shows both labels.
    if (state.replaceFlags & ReplaceMode)
        line += " [REPLACE MODE]";
    if (state.replaceFlags & SpecificDelete)
        line += " [SPECIFIC DELETE]";
    if (state.gridSize != 0)
        line += " [GRID: " + std::to_string(state.gridSize) + "]";
    if (state.highlightedElement != 0)
        line += " [FIND]";
    return line;
}

std::string RecordingText(int framesRecorded)
{
    constexpr char RecordGlyph = static_cast<char>(0x8E);
    return std::to_string(framesRecorded) + ". " + RecordGlyph + " REC";
}

// Draws from the front of the list upwards, one line every 14 pixels, the first text at y 350.
// Entries must be ordered with the longest-lived first, because the first expired one ends the
// list.
void DrawLog(Canvas& canvas, LogLines& lines)
{
    constexpr int LowestBoxBottom = 364;
    constexpr int LineHeight = 14;
    int y = LowestBoxBottom;
    for (auto entry = lines.begin(); entry != lines.end(); ++entry) {
        const int alpha = std::min(entry->framesLeft, 255);
        if (alpha <= 0) {
            // Everything from here on is dropped. The return has to follow at once, as the erase
            // invalidates the loop's iterator.
            lines.erase(entry, lines.end());
            return;
        }
        canvas.FillBox(17, y - 17, Font::MeasureWidth(entry->text) + 6, LineHeight, 0, 0, 0, 100);
        y -= LineHeight;
        canvas.WriteText(20, y, entry->text, 255, 255, 255, alpha);
        // Ageing happens per drawing, not by the clock. Once framesLeft is below 255 it serves
        // directly as the alpha, so the line fades out.
        entry->framesLeft -= LogAgeing;
    }
}

void DrawParticleInfo(Canvas& canvas, const ProbeResult& probe, bool debug, int toolTipPresence,
                      ui::Vec2 toolTipPosition, const HudQueries& queries)
{
    const int alpha = InfoAlpha(toolTipPresence, toolTipPosition);
    const std::string line = ParticleInfoLine(probe, debug, queries);
    DrawTopRightLine(canvas, line, 12, 15, 16, alpha);
    // The bar follows the text box because they share pixel row 12, and the box would otherwise
    // darken the bar's lowest row.
    const int wavelengths = WavelengthBits(probe.particle);
    if (wavelengths != 0)
        DrawWavelengthBar(canvas, wavelengths, Font::MeasureWidth(line), alpha);
    if (debug)
        DrawTopRightLine(canvas, PositionLine(probe, queries.AmbientHeatOn()), 27, 14, 30, alpha);
}

void DrawRecordingIndicator(Canvas& canvas, int framesRecorded)
{
    const std::string text = RecordingText(framesRecorded);
    const int w = Font::MeasureWidth(text);
    canvas.FillBox(InfoRight - BoxPadding * 2 - w, 12, w + BoxPadding * 2, 15, 0, 0, 0, 127);
    canvas.WriteText(InfoRight - BoxPadding - w, 16, text, 255, 50, 20, 255);
}

void DrawStatusLine(Canvas& canvas, const std::string& text, int introTextPresence)
{
    const int alpha = ClampAlpha(255 - 5 * introTextPresence);
    canvas.FillBox(12, 12, Font::MeasureWidth(text) + BoxPadding * 2, 15, 0, 0, 0, alpha / 2);
    canvas.WriteText(16, 16, text, 32, 216, 255, alpha * 3 / 4);
}

// The strength stops rising at presence 50, which gives an alpha of 250. The text is centred on
// the field, not on the whole window.
void DrawInfoTip(Canvas& canvas, const std::string& text, int presence)
{
    constexpr int InfoTipY = 190;
    constexpr int InfoTipFull = 50;
    const int w = Font::MeasureWidth(text);
    canvas.WriteTextOutlined((SimAreaWidth - w) / 2, InfoTipY, text, 255, 255, 255,
                             ClampAlpha(std::min(presence, InfoTipFull) * 5));
}

void DrawToolTip(Canvas& canvas, const std::string& text, ui::Vec2 position, int presence, int windowHeight)
{
    // A coordinate of -1 stands for a tip without a position.
    if (presence == 0 || position.x == -1 || position.y == -1 || text.empty())
        return;
    // Tips over the tool row are outlined to stand out from the buttons under them.
    constexpr int ToolRowTipOffset = 50;
    const int alpha = TipAlpha(presence);
    if (position.y == windowHeight - ToolRowTipOffset)
        canvas.WriteTextOutlined(position.x, position.y, text, 255, 255, 255, alpha);
    else
        canvas.WriteText(position.x, position.y, text, 255, 255, 255, alpha);
}

void DrawButtonTip(Canvas& canvas, const std::string& text, int presence, int windowHeight)
{
    constexpr int BottomTipOffset = 64;
    if (presence > 0)
        canvas.WriteText(16, windowHeight - BottomTipOffset, text, 255, 255, 255, TipAlpha(presence));
}

void DrawIntroText(Canvas& canvas, const std::string& text, int presence)
{
    if (presence == 0)
        return;
    // The shade stops at 102, the value that presence 51 gives, so the game stays visible behind
    // the intro text.
    const int shade = presence <= TipFadeFrames ? ClampAlpha(presence * 2) : 102;
    canvas.FillBox(0, 0, CanvasWidth, CanvasHeight, 0, 0, 0, shade);
    canvas.WriteText(16, 20, text, 255, 255, 255, TipAlpha(presence));
}

// Shows what the current tool would cover: a box or a line while one is dragged, a mark for fill,
// otherwise the brush shape at the pointer. The mouse position arrives unmapped and is converted
// here, after the test against the field bounds.
void DrawBrushOutline(Renderer& renderer, DrawingBrush* brush, const PointerGesture& gesture, const HudQueries& queries)
{
    // While the zoom window is still being positioned the pointer belongs to it, so no brush is
    // shown.
    if (gesture.zoomEnabled && !gesture.zoomCursorFixed)
        return;
    if (brush == nullptr)
        return;
    // A drag that has left the field keeps its outline; only a pointer with the button up is
    // ignored out there.
    if (!gesture.isMouseDown && !InField(gesture.currentMouse))
        return;
    ui::Vec2 p = queries.MapToSimulation(gesture.currentMouse);
    ui::Vec2 start = gesture.drawPoint1;
    if (gesture.lastToolIsWall) {
        p = queries.SnapToCell(p);
        start = queries.SnapToCell(start);
    }
    if (gesture.drawMode == GameView::DrawBox && gesture.isMouseDown) {
        if (gesture.drawSnap)
            p = GameView::SnapBoxCorner(queries.MapToSimulation(start), p);
        // The reach is added after snapping, which would otherwise undo it. A box from x 8 to 20
        // then ends at 23, four whole cells, and one that starts and ends at 8 still covers 8 to
        // 11. The references let right and bottom belong to different points.
        if (gesture.lastToolIsWall) {
            // Whichever corner lies right of (below) the other reaches to the end of its cell.
            int& right = start.x < p.x ? p.x : start.x;
            int& bottom = start.y < p.y ? p.y : start.y;
            right += CellReach;
            bottom += CellReach;
        }
        const ui::Vec2 mappedStart = queries.MapToSimulation(start);
        brush->OutlineBox(renderer, mappedStart.x, mappedStart.y, p.x, p.y);
        return;
    }
    // There is no return in this branch: the brush shape is drawn as well, at the snapped end of
    // the line.
    if (gesture.drawMode == GameView::DrawLine && gesture.isMouseDown) {
        const ui::Vec2 mappedStart = queries.MapToSimulation(start);
        if (gesture.drawSnap)
            p = GameView::SnapLineEnd(mappedStart, p);
        brush->OutlineLine(renderer, mappedStart.x, mappedStart.y, p.x, p.y);
    } else if (gesture.drawMode == GameView::DrawFill) {
        if (!gesture.decorationToolActive)
            brush->OutlineFillMark(renderer, p.x, p.y);
        return;
    }
    OutlineBrushShape(renderer, *brush, p, gesture.lastToolIsWall, queries);
}

// Darkens everything outside the selected rectangle and outlines it. The two points may come in
// any order, as the corners are sorted first.
void DrawSelection(Renderer& renderer, ui::Vec2 first, ui::Vec2 second)
{
    constexpr int Shade = 100;
    // No first corner has been set yet, so the whole field is darkened.
    if (first.x == -1) {
        renderer.FillBox(0, 0, SimAreaWidth, SimAreaHeight, 0, 0, 0, Shade);
        return;
    }
    const int x1 = std::min(first.x, second.x);
    const int x2 = std::min(std::max(first.x, second.x), FieldRight);
    const int y1 = std::min(first.y, second.y);
    const int y2 = std::min(std::max(first.y, second.y), FieldBottom);
    // The four strips do not overlap, so no part is darkened twice: the first two span the full
    // width above and below, the other two fill only the rows between. For corners (100, 50) and
    // (40, 80) the rectangle left clear is 61 by 31 pixels.
    renderer.FillBox(0, 0, SimAreaWidth, y1, 0, 0, 0, Shade);
    renderer.FillBox(0, y2 + 1, SimAreaWidth, FieldBottom - y2, 0, 0, 0, Shade);
    renderer.FillBox(0, y1, x1, y2 - y1 + 1, 0, 0, 0, Shade);
    renderer.FillBox(x2 + 1, y1, FieldRight - x2, y2 - y1 + 1, 0, 0, 0, Shade);
    renderer.ContrastRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
}

void DrawPlacedSave(Renderer& renderer, const ImageBuffer* picture, ui::Vec2 pointer, const HudQueries& queries)
{
    if (picture == nullptr || pointer.x == -1)
        return;
    const int w = picture->width;
    const int h = picture->height;
    // Centres the picture on the pointer before snapping; the 2 is half a cell of 4 pixels. With
    // the pointer at 100 and a width of 40, the value to be snapped is 82.
    ui::Vec2 corner = queries.SnapToCell({pointer.x - w / 2 + 2, pointer.y - h / 2 + 2});
    corner.x = std::max(corner.x, 0);
    // A picture that ends exactly at the field's edge also gets here, but the assignment then
    // leaves its corner where it was.
    if (corner.x + w > FieldRight)
        corner.x = SimAreaWidth - w;
    corner.y = std::max(corner.y, 0);
    if (corner.y + h > FieldBottom)
        corner.y = SimAreaHeight - h;
    renderer.BlitImage(*picture, corner.x, corner.y, 128);
    renderer.ContrastRect(corner.x, corner.y, w, h);
}

std::string ScreenshotFileName(int index)
{
    return NumberedName("screenshot_", index, ".png");
}

std::string FrameFileName(int index)
{
    return NumberedName("frame_", index, ".ppm");
}

// The caller's index is moved past the file just written, so the next search does not start over
// from the names already used.
void WriteScreenshot(const ImageBuffer& picture, int& index)
{
    index = FirstFreeIndex(index, ScreenshotFileName);
    Client::WriteWholeFile(EncodePng(picture), ScreenshotFileName(index));
    if (index < INT_MAX)
        index++;
}

// Numbers its files separately from the screenshots, and skips names that exist, so frames of an
// earlier recording are kept.
void WriteRecordedFrame(const ImageBuffer& picture, int& index)
{
    index = FirstFreeIndex(index, FrameFileName);
    Client::WriteWholeFile(EncodePpm(picture), FrameFileName(index));
    if (index < INT_MAX)
        index++;
}

} // namespace Hud
