/*
 * Paints, erases and fills the grid of wall cells, powers connected conductive walls and lays the
 * border for the edge mode. Lines, boxes and fills all write wallMap through DrawWall, which turns
 * pixels into cells; ApplyEdgeMode writes its border directly. Both paths set gravityMaskStale
 * when a gravity wall comes or goes. The two floods recurse, and end because visited cells are
 * marked before the recursion, in drawn or in powerMap.
 */
#include "particles/Simulation.h"

#include "particles/Brush.h"
#include "particles/LineStepping.h"

#include <algorithm>

namespace {

// Erases walls, particles and signs; never stored in the wall map.
constexpr int EraseAllWall = 17;

// A conductive cell takes power while its charge is at most this, and powering sets it to PoweredCharge.
constexpr int MaxChargeToPower = 7;
// Must stay above MaxChargeToPower: a cell just powered then no longer counts as live, which ends
// the recursion in PowerSpread.
constexpr unsigned char PoweredCharge = 16;

bool IsConductiveWall(int wall)
{
    switch (wall) {
    case WallId::Conductive:
    case WallId::EWall:
    case WallId::Detector:
    case WallId::Liquid:
    case WallId::Conductor:
    case WallId::EHole:
        return true;
    default:
        return false;
    }
}

// The cell of a pixel; a pixel left of or above the field lies in a cell outside the grid.
int CellOf(int pixel)
{
    // Plain division would put pixel -1 in cell 0. Here -1 and -CELL both give cell -1, and -CELL
    // - 1 gives -2.
    return pixel >= 0 ? pixel / CELL : -((CELL - 1 - pixel) / CELL);
}

bool InsideGrid(int cx, int cy)
{
    return cx >= 0 && cx < CellColumns && cy >= 0 && cy < CellRows;
}

// Fills a connected region of cells holding one wall, span by span; works on pixels but compares cells.
struct WallFill
{
    Simulation& sim;
    int wall;
    int region;
    // Cells already drawn: drawing the region's own wall, or a streamline that the cell refuses, must not bring
    // the fill back to them.
    bool drawn[CellRows][CellColumns] = {};

    bool Continues(int x, int y) const
    {
        const int cx = x / CELL;
        const int cy = y / CELL;
        return sim.wallMap[cy][cx] == region && !drawn[cy][cx];
    }

    // Widens from x along the row, draws that span, then starts new spans from matching pixels
    // above and below. The starting pixel is not checked, so callers must have found it inside the
    // region.
    void Span(int x, int y)
    {
        int left = x;
        int right = x;
        if (x >= 4) {
            while (left > 3 && Continues(left - 1, y))
                left--;
        }
        if (x <= 607) {
            while (right < 608 && Continues(right + 1, y))
                right++;
        }
        // Drawing waits until the width is known, since Continues turns false on a marked cell.
        // With a streamline over empty cells 10 to 14 and none nearby, 10, 12 and 14 take it,
        // while 11 and 13 refuse it but are still marked.
        for (int k = left; k <= right; k++) {
            sim.DrawWall(k, y, 0, 0, wall, nullptr);
            drawn[y / CELL][k / CELL] = true;
        }
        if (y > 3) {
            for (int k = left; k <= right; k++) {
                if (Continues(k, y - CELL))
                    Span(k, y - CELL);
            }
        }
        if (y > 379)
            return;
        for (int k = left; k <= right; k++) {
            if (Continues(k, y + CELL))
                Span(k, y + CELL);
        }
    }
};

// Spreads power through touching conductive walls; a one-cell wire crossing another straight across is jumped
// rather than entered, so crossed wires stay separate circuits.
struct PowerSpread
{
    Simulation& sim;

    bool Conductive(int cx, int cy) const { return InsideGrid(cx, cy) && IsConductiveWall(sim.wallMap[cy][cx]); }
    bool Live(int cx, int cy) const { return Conductive(cx, cy) && sim.powerMap[cy][cx] <= MaxChargeToPower; }
    bool Wire(int cx, int cy) const { return Conductive(cx, cy) && !Conductive(cx - 1, cy) && !Conductive(cx + 1, cy); }

    void From(int cx, int cy)
    {
        if (!Live(cx, cy))
            return;
        int left = cx;
        int right = cx;
        while (left > 0 && Live(left - 1, cy))
            left--;
        while (right < CellColumns - 1 && Live(right + 1, cy))
            right++;
        for (int k = left; k <= right; k++)
            sim.powerMap[cy][k] = PoweredCharge;
        Spread(left, right, cy, -1);
        Spread(left, right, cy, 1);
    }

    // direction -1 goes to the row above, +1 to the row below.
    void Spread(int left, int right, int cy, int direction)
    {
        const int next = cy + direction;
        const int beyond = cy + 2 * direction;
        const int behind = cy - direction;
        // A one-cell run at column 7, row 9, that meets conductive cells 6 to 8 on row 10 and a
        // one-cell wire on row 11 goes on at row 11. Row 10 need only be conductive, not live, so
        // a wire already charged is jumped too.
        if (left == right && beyond >= 0 && beyond < CellRows && Conductive(left - 1, next) && Conductive(left, next) &&
            Conductive(left + 1, next) && Wire(left, beyond)) {
            From(left, beyond);
            return;
        }
        if (next < 0 || next >= CellRows)
            return;
        for (int k = left; k <= right; k++) {
            // The same crossing seen from the other wire: a run over columns 5 to 9 skips column 7
            // when a one-cell wire lies on both sides of it. The run's ends are exempt, so corners
            // connect, and a wire on one side only is a junction and is entered.
            const bool crossingWire =
                k > left && k < right && !Conductive(k - 1, next) && !Conductive(k + 1, next) && Wire(k, behind);
            if (!crossingWire && Live(k, next))
                From(k, next);
        }
    }
};

} // namespace

// A brush replaces the given radii. They are in pixels and divided by CELL, so a radius below CELL
// covers a single cell. The result is 1 even when nothing was painted.
int Simulation::DrawWall(int x, int y, int rx, int ry, int wall, Brush* brush)
{
    if (brush) {
        rx = brush->radiusX;
        ry = brush->radiusY;
    }
    const int cx = CellOf(x);
    const int cy = CellOf(y);

    // A streamline is a single cell that never touches another.
    if (wall == WallId::Streamline) {
        if (!InsideGrid(cx, cy))
            return 1;
        for (int j = cy - 1; j <= cy + 1; j++) {
            for (int i = cx - 1; i <= cx + 1; i++) {
                if (InsideGrid(i, j) && wallMap[j][i] == WallId::Streamline)
                    return 1;
            }
        }
        if (wallMap[cy][cx] == WallId::Gravity)
            gravityMaskStale = true;
        wallMap[cy][cx] = WallId::Streamline;
        return 1;
    }

    for (int i = cx - rx / CELL; i <= cx + rx / CELL; i++) {
        for (int j = cy - ry / CELL; j <= cy + ry / CELL; j++) {
            if (!InsideGrid(i, j))
                continue;
            if (wall == WallId::Fan) {
                fanVelocityX[j][i] = 0;
                fanVelocityY[j][i] = 0;
            }
            if (wall == WallId::Gravity || wallMap[j][i] == WallId::Gravity)
                gravityMaskStale = true;
            if (wall != EraseAllWall) {
                wallMap[j][i] = static_cast<unsigned char>(wall);
                continue;
            }
            for (int py = j * CELL; py < (j + 1) * CELL; py++) {
                for (int px = i * CELL; px < (i + 1) * CELL; px++)
                    RemoveParticleAt(px, py);
            }
            // Runs backwards so that erasing a sign does not shift one still to be tested.
            for (size_t s = signs.size(); s-- > 0;) {
                const SignRecord& sign = signs[s];
                if (sign.x >= i * CELL && sign.x <= (i + 1) * CELL && sign.y >= j * CELL && sign.y <= (j + 1) * CELL)
                    signs.erase(signs.begin() + static_cast<std::ptrdiff_t>(s));
            }
            wallMap[j][i] = WallId::Erase;
        }
    }
    return 1;
}

int Simulation::DrawWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall, Brush* brush)
{
    return StepLine(x1, y1, x2, y2, CornerStamp::UntilEnd,
                    [&](int x, int y) { return DrawWall(x, y, rx, ry, wall, brush); });
}

void Simulation::DrawWallBox(int x1, int y1, int x2, int y2, int wall)
{
    // Corners may come in either order. A box wholly outside leaves an empty range: x from -10 to
    // -5 gives left 0, right -5.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), SimWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), SimHeight - 1);
    for (int y = top; y <= bottom; y++) {
        for (int x = left; x <= right; x++)
            DrawWall(x, y, 0, 0, wall, nullptr);
    }
}

// A match other than -1 fills only a region of that wall. With -1, a real wall fills empty space,
// and an erasing one removes the wall found at the start. Only erasing where there is no wall
// returns 0.
int Simulation::FillWall(int x, int y, int wall, int match)
{
    if (!InsideField(x, y))
        return 1;
    const int start = WallAt(x, y);
    int region;
    if (match != -1) {
        if (start != match)
            return 1;
        region = match;
    } else if (wall != WallId::Erase && wall != EraseAllWall) {
        if (start != WallId::Erase)
            return 1;
        region = WallId::Erase;
    } else {
        if (start == WallId::Erase)
            return 0;
        region = start;
    }
    WallFill fill{*this, wall, region};
    fill.Span(x, y);
    return 1;
}

int Simulation::EraseWallRegion(int x, int y, int match)
{
    return FillWall(x, y, WallId::Erase, match);
}

void Simulation::PowerConductiveWalls(int cellX, int cellY)
{
    PowerSpread{*this}.From(cellX, cellY);
}

// Overwrites the outermost ring of cells, whatever stood there: walls for EdgeSolid, empty
// otherwise. An unknown mode becomes EdgeVoid.
void Simulation::ApplyEdgeMode(int mode)
{
    if (mode != EdgeVoid && mode != EdgeSolid && mode != EdgeLoop)
        mode = EdgeVoid;
    edgeMode = mode;
    const unsigned char border = mode == EdgeSolid ? WallId::Wall : WallId::Erase;
    auto setBorder = [&](int cx, int cy) {
        if (wallMap[cy][cx] == WallId::Gravity)
            gravityMaskStale = true;
        wallMap[cy][cx] = border;
    };
    for (int cx = 0; cx < CellColumns; cx++) {
        setBorder(cx, 0);
        setBorder(cx, CellRows - 1);
    }
    for (int cy = 1; cy < CellRows - 1; cy++) {
        setBorder(0, cy);
        setBorder(CellColumns - 1, cy);
    }
}
