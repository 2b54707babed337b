#include "graphics/Gradient.h"
#include "particles/Simulation.h"
#include "rendering/BandedDrawing.h"
#include "rendering/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int KernelSide = 12;
constexpr int KernelReach = 4; // pixels the kernel reaches above and left of a cell's corner
constexpr int SpotSide = 8;
constexpr float KernelScale = 15.9375f;
// Ageing: a cell keeps 8 parts of itself and 1 of each neighbour, out of 16, less a constant fade.
constexpr int AgeSelfWeight = 8;
constexpr int AgeFloor = 80;
constexpr int AgeFade = 4;
constexpr int FlashLimit = 40;
constexpr int GradientSteps = 200;
// Fewer lit cells than this are drawn on the calling thread: their glow costs less than waking the helpers.
constexpr int FireCellsDrawnInBands = 512;

void FillGradient(std::array<std::array<uint8_t, 3>, GradientSteps>& gradient, std::vector<uint32_t> colours,
                  std::vector<float> positions)
{
    const std::vector<uint8_t> bytes = MakeGradient(colours, positions, GradientSteps);
    for (int i = 0; i < GradientSteps && static_cast<std::size_t>(3 * i + 2) < bytes.size(); i++)
        gradient[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
}

// Blends a fire colour into a plane value with an alpha below 256.
unsigned char BlendInto(unsigned char plane, int colour, int alpha)
{
    return static_cast<unsigned char>((colour * alpha + plane * (255 - alpha)) >> 8);
}

unsigned char AddInto(unsigned char plane, int colour, int alpha)
{
    return static_cast<unsigned char>(std::min(255, plane + ((colour * alpha) >> 8)));
}

// Ages a plane in place, cell by cell in row order, each cell seeing the new values of the cells above and to its
// left. All but the left neighbour are known before a row is aged, so their sums are taken first over the whole row
// (a loop the compiler turns into vector code), and only the step from each cell to the next remains. The rows are
// held with a zero cell at either end for the field's edges.
void AgePlane(unsigned char (&plane)[CellRows][CellColumns])
{
    constexpr int Padded = CellColumns + 2;
    int above[Padded] = {}; // the row above, aged; zeros above the first row
    int own[Padded] = {};
    int below[Padded] = {};
    int known[CellColumns];
    for (int row = 0; row < CellRows; row++) {
        for (int column = 0; column < CellColumns; column++) {
            own[column + 1] = plane[row][column];
            below[column + 1] = row + 1 < CellRows ? plane[row + 1][column] : 0;
        }
        for (int column = 0; column < CellColumns; column++)
            known[column] = AgeSelfWeight * own[column + 1] + above[column] + above[column + 1] + above[column + 2] +
                            own[column + 2] + below[column] + below[column + 1] + below[column + 2];
        int left = 0;
        for (int column = 0; column < CellColumns; column++) {
            const int sum = known[column] + left;
            left = sum < AgeFloor ? 0 : (sum >> 4) - AgeFade;
            plane[row][column] = static_cast<unsigned char>(left);
            above[column + 1] = left;
        }
    }
}

} // namespace

void Renderer::BuildFireKernel()
{
    float spot[SpotSide][SpotSide];
    for (int y = 0; y < SpotSide; y++)
        for (int x = 0; x < SpotSide; x++)
            spot[y][x] = std::exp(-0.1f * static_cast<float>((x - 4) * (x - 4) + (y - 4) * (y - 4)));
    float sums[KernelSide][KernelSide] = {};
    for (int column = 0; column < CELL; column++)
        for (int row = 0; row < CELL; row++)
            for (int y = 0; y < SpotSide; y++)
                for (int x = 0; x < SpotSide; x++)
                    sums[row + y][column + x] += spot[y][x];
    // At most 16 spots of at most 1 meet in an entry, so it stays far below the 32768 that the glow's row additions
    // allow.
    for (int r = 0; r < KernelSide; r++)
        for (int c = 0; c < KernelSide; c++)
            fireKernel[r][c] = SaturateToInt(sums[r][c] * KernelScale);
}

void Renderer::BuildGradients()
{
    FillGradient(flameGradient, {0xAF9F0F, 0xDFBF6F, 0x60300F, 0x000000}, {1.0f, 0.9f, 0.5f, 0.0f});
    FillGradient(plasmaGradient, {0xAFFFFF, 0xAFFFFF, 0x301060, 0x301040, 0x000000}, {1.0f, 0.9f, 0.5f, 0.25f, 0.0f});
}

void Renderer::FeedFirePlanes(int x, int y, int lookFlags, const ParticleLook& look)
{
    int alpha = look.fireAlpha;
    if (alpha == 0)
        return;
    unsigned char& red = fireRed[y / CELL][x / CELL];
    unsigned char& green = fireGreen[y / CELL][x / CELL];
    unsigned char& blue = fireBlue[y / CELL][x / CELL];
    if (lookFlags & LookFireBlend) {
        alpha /= 2;
        red = BlendInto(red, look.fireRed, alpha);
        green = BlendInto(green, look.fireGreen, alpha);
        blue = BlendInto(blue, look.fireBlue, alpha);
        if (alpha == 0)
            return;
    }
    if (lookFlags & LookFireAdd) {
        alpha /= 8;
        red = AddInto(red, look.fireRed, alpha);
        green = AddInto(green, look.fireGreen, alpha);
        blue = AddInto(blue, look.fireBlue, alpha);
        if (alpha == 0)
            return;
    }
    if (lookFlags & LookFireSoft) {
        alpha /= 4;
        red = BlendInto(red, look.fireRed, alpha);
        green = BlendInto(green, look.fireGreen, alpha);
        blue = BlendInto(blue, look.fireBlue, alpha);
    }
}

// Every pixel adds the glow of the cells that reach it in the cells' row order, and a band's rows take the glow of
// just the cells that reach them, so a layer drawn in bands is the one drawn whole. The planes age after the glow
// is drawn from them.
void Renderer::DrawFireLayer()
{
    if ((renderMode & FireLayerBits) == 0)
        return;
    if (drawingBands > 1 && LitFireCells() >= FireCellsDrawnInBands) {
        const BandLayout layout(drawingBands);
        BandHelpers().Run([&](int band) { DrawFireRows(layout.RowsOf(band)); });
        ++fireLayersInBands;
    } else {
        DrawFireRows({0, CanvasHeight});
    }
    AgePlane(fireRed);
    AgePlane(fireGreen);
    AgePlane(fireBlue);
}

int Renderer::LitFireCells() const
{
    int lit = 0;
    for (int i = 0; i < CellRows; i++)
        for (int k = 0; k < CellColumns; k++)
            lit += (fireRed[i][k] | fireGreen[i][k] | fireBlue[i][k]) != 0;
    return lit;
}

void Renderer::DrawFireRows(const RowSpan& rows)
{
    const int alphaShift = highlightedElement != 0 ? 1 : 0;
    int kernel[KernelSide][KernelSide];
    for (int row = 0; row < KernelSide; row++)
        for (int column = 0; column < KernelSide; column++)
            kernel[row][column] = fireKernel[row][column] >> alphaShift;
    // The cell rows whose kernels reach the span: cell row i's kernel covers pixel rows 4i - 4 to 4i + 7.
    const int firstCellRow = std::max(0, (rows.lo + KernelReach - KernelSide + CELL) / CELL);
    const int endCellRow = std::min(CellRows, (rows.hi + KernelReach + CELL - 1) / CELL);
    for (int i = firstCellRow; i < endCellRow; i++) {
        const int top = CELL * i - KernelReach;
        const int firstRow = std::max({0, -top, rows.lo - top}), endRow = std::min(KernelSide, rows.hi - top);
        for (int k = 0; k < CellColumns; k++) {
            const int r = fireRed[i][k], g = fireGreen[i][k], b = fireBlue[i][k];
            if (r == 0 && g == 0 && b == 0)
                continue;
            const int left = CELL * k - KernelReach, firstColumn = std::max(0, -left);
            for (int row = firstRow; row < endRow; row++)
                PixelOps::AddAlongRow(&view[(top + row) * CanvasWidth + left + firstColumn], KernelSide - firstColumn,
                                      r, g, b, &kernel[row][firstColumn]);
        }
    }
}

void Renderer::DrawFlashOverlay()
{
    if ((renderMode & FlashLayerBits) == 0 || simulation == nullptr)
        return;
    const int strength = std::clamp(simulation->empFlash, 0, FlashLimit);
    if (strength == 0)
        return;
    const int red = std::min(SaturateToInt(strength * 2.5), 255);
    const int green = std::min(SaturateToInt(strength * 1.5 + 100), 255);
    const int alpha = std::min(SaturateToInt(strength * 2.318181818181818), 255);
    for (int y = 0; y < SimAreaHeight; y++)
        for (int x = 0; x < SimAreaWidth; x++)
            MixPixel(x, y, red, green, 255, alpha);
}
