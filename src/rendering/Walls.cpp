/*
 * Paints the simulation's walls into the renderer's pixels and, separately, makes icons for wall
 * types. DrawWallLayer visits the cells in row order, picks a 16-pixel pattern by draw style or,
 * failing that, by wall id, and hands it to DrawPattern, which sets the pixels and then blends
 * halos around them through PaintBlob. Streamline walls go to DrawStreamline, which follows the
 * air velocity instead, and powered walls with a glow colour also write their cell of the fire
 * arrays. MakeWallIcon needs no simulation: it paints a base by draw style and then lets some wall
 * ids paint over it.
 */
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Fixed colours of the wall patterns; highlighting leaves them undimmed.
constexpr uint32_t PatternDark = 0x202020;
constexpr uint32_t PatternGrey = 0x808080;
constexpr uint32_t PatternHole = 0x242424;
constexpr int GreyHalo = 128;
constexpr int HoleHalo = 36;
// A divisor, not an amount to subtract: a channel of 200 becomes 20 when dimmed.
constexpr int HighlightDimming = 10;
constexpr int BlobOrthogonalAlpha = 112;
constexpr int BlobDiagonalAlpha = 64;
constexpr uint32_t BlobLookBit = 0x2;

constexpr float StreamlineVelocityScale = 0.125f;
// Ends traces that circle inside the field or come to rest, which neither the field's edge nor
// another streamline cell would stop.
constexpr int StreamlineMaxSteps = 1024;
constexpr int StreamlineTraceAlpha = 64;
constexpr int StreamlineGlyphAlpha = 128;
constexpr const char* StreamlineGlyph = "\x8D";

// A cell's 16 pixels, four rows of four from the top left. 'X' is the cell colour, 'g' the glow colour, 'd', 'G'
// and 'E' the fixed colours above, 'k' black, '.' a pixel left as it was.
using CellPattern = const char[17];
// Sixteen characters and the terminating null fill the array exactly, so a longer string does not
// compile. Character p lands in column p % 4 and row p / 4: the 'X' at p = 9 is column 1, row 2.
constexpr CellPattern SparseDots = "X.X......X.X....";
constexpr CellPattern Dots = "X.X.....X.X.....";
constexpr CellPattern Solid = "XXXXXXXXXXXXXXXX";
constexpr CellPattern Stripes = "XgdddXgdddXggddX";
constexpr CellPattern ConductiveGrid = "XGXGGGGGXGXGGGGG";
constexpr CellPattern EWallClosed = "XXXXX.X.XXXXX.X.";
// The exact complement of EWallClosed: it sets the four pixels, p = 5, 7, 13 and 15, that the
// closed pattern leaves alone.
constexpr CellPattern EWallOpen = ".....X.X.....X.X";
constexpr CellPattern EHoleClosed = "E.E.....E.E.....";
constexpr CellPattern EHoleOpen = "kEkEEEEEkEkEEEEE";

uint32_t Dimmed(uint32_t colour)
{
    // Channels are divided one by one, because dividing the packed number would push the remainder
    // of one channel into the next. Channels below 10 become 0.
    return PixelOps::PackColour(((colour >> 16) & 0xFF) / HighlightDimming, ((colour >> 8) & 0xFF) / HighlightDimming,
                                (colour & 0xFF) / HighlightDimming);
}

int Red(uint32_t c)
{
    return (c >> 16) & 0xFF;
}
int Green(uint32_t c)
{
    return (c >> 8) & 0xFF;
}
int Blue(uint32_t c)
{
    return c & 0xFF;
}

// The renderer's own copy of the wall table, so that icons can be made before any simulation exists.
const std::vector<WallTypeInfo>& IconWallTable()
{
    // Built on the first call rather than at program start, so it does not depend on the order in
    // which static objects of different source files are initialised.
    static const std::vector<WallTypeInfo> table = MakeWallTypeTable();
    return table;
}

// Every wall table made from now on names the icon generator; the renderer is linked wherever walls are shown.
[[maybe_unused]] const bool wallIconsSupplied = (SupplyWallIcons(&Renderer::MakeWallIcon), true);

} // namespace

void Renderer::PaintBlob(int x, int y, int r, int g, int b)
{
    // The centre pixel is left to the caller; only its eight neighbours are plotted, the diagonal
    // ones more weakly. Neighbours may lie outside the cell, and for a pixel in column 0 the x
    // passed on is -1.
    PlotPixel(x + 1, y, r, g, b, BlobOrthogonalAlpha);
    PlotPixel(x - 1, y, r, g, b, BlobOrthogonalAlpha);
    PlotPixel(x, y + 1, r, g, b, BlobOrthogonalAlpha);
    PlotPixel(x, y - 1, r, g, b, BlobOrthogonalAlpha);
    PlotPixel(x + 1, y - 1, r, g, b, BlobDiagonalAlpha);
    PlotPixel(x - 1, y - 1, r, g, b, BlobDiagonalAlpha);
    PlotPixel(x + 1, y + 1, r, g, b, BlobDiagonalAlpha);
    PlotPixel(x - 1, y + 1, r, g, b, BlobDiagonalAlpha);
}

namespace {

struct WallCell
{
    // Canvas pixels of the cell's top left corner, not cell indices.
    int x0, y0;
    uint32_t colour, glow; // dimmed while an element is highlighted
};

uint32_t PatternColour(char code, const WallCell& cell)
{
    switch (code) {
    case 'X':
        return cell.colour;
    case 'g':
        return cell.glow;
    case 'd':
        return PatternDark;
    case 'G':
        return PatternGrey;
    case 'E':
        return PatternHole;
    // Black for 'k'. A '.' would end up here too, so DrawPattern has to skip it before asking for
    // a colour.
    default:
        return 0;
    }
}

// Sets the pattern's pixels; halos, when asked, follow in row order at the pixels the pattern set, in haloX for the
// 'X' pixels and in haloOther for the others.
void DrawPattern(Renderer& renderer, const WallCell& cell, const char* pattern, bool halos, uint32_t haloX,
                 uint32_t haloOther)
{
    // All pixels are set before the first halo is painted. In a single pass, a pixel set later
    // would wipe out the part of an earlier halo that had fallen on it.
    for (int p = 0; p < 16; p++)
        if (pattern[p] != '.')
            renderer.view[(cell.y0 + p / 4) * CanvasWidth + cell.x0 + p % 4] = PatternColour(pattern[p], cell);
    if (!halos)
        return;
    for (int p = 0; p < 16; p++) {
        if (pattern[p] == '.')
            continue;
        const uint32_t colour = pattern[p] == 'X' ? haloX : haloOther;
        renderer.PaintBlob(cell.x0 + p % 4, cell.y0 + p / 4, Red(colour), Green(colour), Blue(colour));
    }
}

// The diagonal stripes with halos: each halo is followed by repairs of the stripe pixels it blended, except the last.
void DrawStripesWithHalos(Renderer& renderer, const WallCell& cell)
{
    // The halos below blend into these pixels, so the whole pattern has to be in place first.
    DrawPattern(renderer, cell, Stripes, false, 0, 0);
    auto set = [&](int column, int row, char code) {
        renderer.view[(cell.y0 + row) * CanvasWidth + cell.x0 + column] = PatternColour(code, cell);
    };
    // One number serves as column and row because the stripe in the cell colour runs along the
    // cell's diagonal.
    auto halo = [&](int at) {
        renderer.PaintBlob(cell.x0 + at, cell.y0 + at, Red(cell.colour), Green(cell.colour), Blue(cell.colour));
    };
    // After each halo, the four pixels that lie between this diagonal pixel and the next in row
    // order are set again.
    halo(0);
    set(1, 0, 'g');
    set(2, 0, 'd');
    set(3, 0, 'd');
    set(0, 1, 'd');
    // This halo also reaches back to (1, 0), (2, 0) and (0, 1). Those stay blended, since only
    // pixels later in row order are repaired; moving the repairs would change the picture.
    halo(1);
    set(2, 1, 'g');
    set(3, 1, 'd');
    set(0, 2, 'd');
    set(1, 2, 'd');
    halo(2);
    set(3, 2, 'g');
    set(0, 3, 'g');
    set(1, 3, 'd');
    set(2, 3, 'd');
    halo(3);
}

} // namespace

// Row order matters with halos on: a cell's halo spills into its neighbours, where cells drawn
// later paint over it and cells drawn earlier keep it.
void Renderer::DrawWallLayer()
{
    const bool halos = (renderMode & BlobLookBit) != 0;
    for (int j = 0; j < CellRows; j++) {
        for (int k = 0; k < CellColumns; k++) {
            const int wall = simulation->wallMap[j][k];
            // Empty cells are skipped here, and ids from Count upwards never reach the wallTypes
            // index below.
            if (wall <= WallId::Erase || wall >= WallId::Count)
                continue;
            const WallTypeInfo& type = simulation->wallTypes[wall];
            const bool powered = simulation->powerMap[j][k] != 0;
            WallCell cell{k * CELL, j * CELL, type.colour & 0xFFFFFF, type.glowColour & 0xFFFFFF};
            // Only the cell's copies are dimmed. The fire arrays further down read
            // type.glowColour, so a powered wall's glow keeps its strength while an element is
            // highlighted.
            if (highlightedElement) {
                cell.colour = Dimmed(cell.colour);
                cell.glow = Dimmed(cell.glow);
            }
            const uint32_t grey = PixelOps::PackColour(GreyHalo, GreyHalo, GreyHalo);
            const uint32_t hole = PixelOps::PackColour(HoleHalo, HoleHalo, HoleHalo);
            switch (type.drawStyle) {
            case 1:
                DrawPattern(*this, cell, SparseDots, halos, cell.colour, cell.colour);
                break;
            case 2:
                DrawPattern(*this, cell, Dots, halos, cell.colour, cell.colour);
                break;
            case 3:
                DrawPattern(*this, cell, Solid, halos, cell.colour, cell.colour);
                break;
            case 4:
                // With halos the stripes need repairs between one halo and the next, which
                // DrawPattern's two separate passes cannot give.
                if (halos)
                    DrawStripesWithHalos(*this, cell);
                else
                    DrawPattern(*this, cell, Stripes, false, 0, 0);
                break;
            // Draw styles outside 1 to 4 leave the choice to the wall id. An id not named here
            // gets no pattern but can still write its fire glow.
            default:
                if (wall == WallId::Conductive) {
                    DrawPattern(*this, cell, ConductiveGrid, halos, cell.colour, grey);
                } else if (wall == WallId::EWall) {
                    // The pixels take the cell colour, yet their halos are grey: both halo
                    // arguments are grey, so the 'X' test in DrawPattern makes no difference.
                    DrawPattern(*this, cell, powered ? EWallOpen : EWallClosed, halos, grey, grey);
                } else if (wall == WallId::EHole) {
                    DrawPattern(*this, cell, powered ? EHoleOpen : EHoleClosed, halos, hole, hole);
                    // The halos have tinted the black pixels of the open pattern, so its four 'k'
                    // positions, (0, 0), (2, 0), (0, 2) and (2, 2), are blackened once more.
                    if (powered && halos)
                        for (int p : {0, 2, 8, 10})
                            view[(cell.y0 + p / 4) * CanvasWidth + cell.x0 + p % 4] = 0;
                } else if (wall == WallId::Streamline) {
                    // The trace replaces the pattern, and the continue after it also skips the
                    // fire glow.
                    DrawStreamline(k, j);
                    continue;
                }
                break;
            }
            if (powered && type.glowColour != 0) {
                // Multiplication binds before the shift, so each channel is scaled by 255 / 256:
                // 255 becomes 254 and 128 becomes 127. The value replaces what the fire cell held.
                fireRed[j][k] = static_cast<unsigned char>(Red(type.glowColour) * 255 >> 8);
                fireGreen[j][k] = static_cast<unsigned char>(Green(type.glowColour) * 255 >> 8);
                fireBlue[j][k] = static_cast<unsigned char>(Blue(type.glowColour) * 255 >> 8);
            }
        }
    }
}

// Traces the air flow from the cell's centre in white, brightening a pixel each step the trace stays on it.
void Renderer::DrawStreamline(int cellX, int cellY)
{
    const int x0 = cellX * CELL, y0 = cellY * CELL;
    // v holds the horizontal part and u the vertical one. At a scale of 0.125, an air velocity of
    // 8 moves the trace one pixel per step, and a velocity of 1 takes eight steps for it.
    float v = simulation->velocityX[cellY][cellX] * StreamlineVelocityScale;
    float u = simulation->velocityY[cellY][cellX] * StreamlineVelocityScale;
    // Still air would keep the trace on one pixel for all its steps, so the centre is lit once at
    // full strength instead.
    if (v == 0.0f && u == 0.0f) {
        WriteText(x0, y0 - 2, StreamlineGlyph, 255, 255, 255, StreamlineGlyphAlpha);
        AddPixelRaw(x0 + 2, y0 + 2, 255, 255, 255, 255);
        return;
    }
    float fx = static_cast<float>(x0 + 2), fy = static_cast<float>(y0 + 2);
    int lastX = x0 + 2, lastY = y0 + 2;
    bool moved = false;
    for (int step = 0; step < StreamlineMaxSteps; step++) {
        const int px = PixelOf(fx), py = PixelOf(fy);
        // Until the trace leaves its first pixel, moved stays false and the starting velocity is
        // kept without reading the grids again.
        if (px != lastX || py != lastY) {
            moved = true;
            lastX = px;
            lastY = py;
        }
        // Has to come before the velocity and wall grids are indexed with px / CELL and py / CELL,
        // which are valid only inside the field.
        if (moved && !InsideField(px, py))
            break;
        AddPixelRaw(px, py, 255, 255, 255, StreamlineTraceAlpha);
        if (moved) {
            const int cx = px / CELL, cy = py / CELL;
            v = simulation->velocityX[cy][cx] * StreamlineVelocityScale;
            u = simulation->velocityY[cy][cx] * StreamlineVelocityScale;
            // Both column and row must differ from the start. A trace running straight along its
            // own row or column therefore passes through other streamline cells, while one that
            // has drifted off both ends there.
            if (cx != cellX && cy != cellY && simulation->wallMap[cy][cx] == WallId::Streamline)
                break;
        }
        fx += v;
        fy += u;
    }
    WriteText(x0, y0 - 2, StreamlineGlyph, 255, 255, 255, StreamlineGlyphAlpha);
}

namespace {

constexpr uint32_t IconCrossRed = 0xFE0000;
// The icon colours are written already scaled: 0x80 * 255 >> 8 is 0x7F, the icon form of
// PatternGrey, and PatternDark's 0x20 likewise gives 0x1F below.
constexpr uint32_t IconGrey = 0x7F7F7F;
constexpr uint32_t IconStripeDark = 0x1F1F1F;
constexpr uint32_t IconFrame = 0x9F9F9F;
constexpr uint32_t IconWave = 0xFEFEFE;

// An icon's colours are those of the wall scaled by 255 / 256.
uint32_t IconColour(uint32_t colour)
{
    return PixelOps::PackColour(Red(colour) * 255 >> 8, Green(colour) * 255 >> 8, Blue(colour) * 255 >> 8);
}

// Clips every write to the image, so the icon painters can compute columns and rows past its
// edges. It holds only a reference, and the image must outlive it.
class IconPainter
{
public:
    explicit IconPainter(ImageBuffer& image) : image(image) {}

    void Set(int x, int y, uint32_t colour)
    {
        if (x >= 0 && x < image.width && y >= 0 && y < image.height)
            image.pixels[static_cast<std::size_t>(y) * image.width + x] = colour;
    }

private:
    ImageBuffer& image;
};

// Repeats the cell patterns of draw styles 1 to 4 across the icon; other styles paint nothing here
// and rely on the painter chosen by wall id.
void PaintIconBase(IconPainter& paint, const WallTypeInfo& type, int w, int h)
{
    const uint32_t colour = IconColour(type.colour), glow = IconColour(type.glowColour);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            switch (type.drawStyle) {
            case 1:
                // Only even rows have dots, and every second one of them is shifted: row 0 starts
                // at x = 0, row 2 at x = 1, row 4 at x = 0 again.
                if (y % 2 == 0 && x >= (y / 2) % 2 && (x - (y / 2) % 2) % 2 == 0)
                    paint.Set(x, y, colour);
                break;
            case 2:
                if (x % 2 == 0 && y % 2 == 0)
                    paint.Set(x, y, colour);
                break;
            case 3:
                paint.Set(x, y, colour);
                break;
            case 4:
                // The colour follows the diagonal with the glow one pixel to its right, wrapping
                // every four: in row 3 the colour is at x = 3, 7 and so on, the glow at x = 0, 4
                // and so on.
                if (x % 4 == y % 4)
                    paint.Set(x, y, colour);
                else if (x % 4 == (y + 1) % 4)
                    paint.Set(x, y, glow);
                else
                    paint.Set(x, y, IconStripeDark);
                break;
            default:
                break;
            }
        }
    }
}

void PaintEraseIcon(IconPainter& paint, uint32_t colour, int w, int h)
{
    for (int y = 0; y < h; y++) {
        if (y % 2 == 0)
            for (int x = (y / 2) % 2 + 1; x < w / 2; x += 2)
                paint.Set(x, y, colour);
        for (int x = w / 2; x < w; x++)
            paint.Set(x, y, colour);
    }
    // The cross covers rows 3 to n - 1, so it first appears at a width of 12, where n is 4. Its
    // columns are fixed: row 3 has 9, 10, 16 and 17, and the arms meet around column 13 in rows 6
    // and 7.
    const int n = (w - 4) / 2;
    if (n > 3) {
        for (int y = 3; y < n; y++) {
            for (int x : {y + 6, y + 7, 19 - y, 20 - y})
                paint.Set(x, y, IconCrossRed);
        }
    }
}

// The electric walls: one side of a slanted edge is solid, the other a grid of dots; the hole swaps the sides.
void PaintElectricIcon(IconPainter& paint, uint32_t colour, int w, int h, bool hole)
{
    for (int y = 0; y < h; y++) {
        // The edge moves one pixel to the right per row: with w = 24 it is at x = 6 in row 0 and
        // at x = 16 in row 10.
        const int edge = w / 4 + y;
        for (int x = 0; x < w; x++) {
            const bool dot = x % 2 == 1 && y % 2 == 1;
            // The comparison with hole works as an exclusive or: false keeps the left side solid,
            // true makes it the right.
            const bool solidSide = (x < edge) != hole;
            if (solidSide ? !dot : dot)
                paint.Set(x, y, colour);
        }
    }
}

void PaintStreamlineIcon(ImageBuffer& image, IconPainter& paint, int w, int h)
{
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const bool frame = x == 0 || x == w - 1 || y == 0 || y == h - 1;
            paint.Set(x, y, frame ? IconFrame : 0);
        }
    }
    // Drawn after the loop above, which sets every pixel and would erase the glyph.
    image.SetGlyph(4, 2, 0x8D, 255, 255, 255, 255);
    // The cosine swings by 3.9 around row 7, which keeps the wave within rows 3 to 11; a period is
    // about 21 pixels wide. Rows below a shorter icon are dropped by Set.
    for (int x = w / 3; x < w; x++)
        paint.Set(x, SaturateToInt(std::cos(0.3 * x) * 3.9) + 7, IconWave);
}

// A counter of the colour ramp: it moves first and turns back past its bounds.
struct RampCounter
{
    int value, step;

    int Next()
    {
        // The step is applied before the bounds are tested, so the returned value can overshoot:
        // from 100 upwards come 115, 130 and on to 190, then 205, then 190 again. Callers clamp
        // it.
        value += step;
        if (value > 200)
            step = -15;
        if (value < 15)
            step = 15;
        return value;
    }
};

void PaintEraseAllIcon(IconPainter& paint, int w, int h)
{
    RampCounter r{100, 15}, g{150, -15}, b{50, -15};
    std::vector<uint32_t> ramp;
    for (int x = 0; x < w; x++) {
        // Red is capped at 150 and the others at 200, which flattens the tops of the ramps as well
        // as cutting off the overshoot.
        const int red = std::clamp(r.Next(), 0, 150), green = std::clamp(g.Next(), 0, 200),
                  blue = std::clamp(b.Next(), 0, 200);
        ramp.push_back(PixelOps::PackColour(red * 255 >> 8, green * 255 >> 8, blue * 255 >> 8));
    }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            paint.Set(x, y, ramp[x]);
    // Two crosses of the same shape, the second 11 columns to the right: row 3 has columns 3, 4,
    // 10 and 11, then 14, 15, 21 and 22.
    for (int y = 3; y < (w - 4) / 2; y++) {
        for (int x : {y, y + 1, 13 - y, 14 - y, y + 11, y + 12, 24 - y, 25 - y})
            paint.Set(x, y, IconCrossRed);
    }
}

} // namespace

std::unique_ptr<ImageBuffer> Renderer::MakeWallIcon(int wallId, int width, int height)
{
    const std::vector<WallTypeInfo>& table = IconWallTable();
    // The table is indexed only after this test; an unknown id gives a null pointer, which callers
    // have to expect.
    if (wallId < 0 || wallId >= static_cast<int>(table.size()))
        return nullptr;
    auto image = std::make_unique<ImageBuffer>(width, height);
    const int w = image->width, h = image->height;
    const WallTypeInfo& type = table[wallId];
    const uint32_t colour = IconColour(type.colour);
    IconPainter paint(*image);
    // Runs before the switch because the special painters draw on top of the base.
    PaintIconBase(paint, type, w, h);
    switch (wallId) {
    case WallId::Erase:
        PaintEraseIcon(paint, colour, w, h);
        break;
    case WallId::Conductive:
        // Only pixels with both coordinates even keep the wall's colour, the same grid that
        // ConductiveGrid draws in a cell.
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                paint.Set(x, y, y % 2 == 1 || x % 2 == 1 ? IconGrey : colour);
        break;
    case WallId::EWall:
        PaintElectricIcon(paint, colour, w, h, false);
        break;
    case WallId::EHole:
        PaintElectricIcon(paint, colour, w, h, true);
        break;
    case WallId::Streamline:
        PaintStreamlineIcon(*image, paint, w, h);
        break;
    case WallId::EraseAll:
        PaintEraseAllIcon(paint, w, h);
        break;
    default:
        break;
    }
    return image;
}
