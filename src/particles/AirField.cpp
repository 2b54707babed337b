#include "particles/AirField.h"

#include "base/Numbers.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int LastColumn = CellColumns - 1; // 152
constexpr int LastRow = CellRows - 1;       // 95

// How much of a cell's smoothed velocity carries it, and how much the air it is carried from adds.
constexpr float KeptShare = 0.7f;
constexpr float CarriedShare = 0.3f;

// Velocities share the pressure's limits.
constexpr float AirLimit = MaxPressure;

// Out-of-range air would run away; NaN, which compares with nothing, settles to still air.
inline float ClampAir(float value)
{
    if (!(value == value))
        return 0.0f;
    if (value < -AirLimit)
        return -AirLimit;
    if (value > AirLimit)
        return AirLimit;
    return value;
}

inline float Bilinear(const AirField::Grid& grid, int ix, int iy, float fx, float fy)
{
    return grid[iy][ix] * (1 - fx) * (1 - fy) + grid[iy][ix + 1] * fx * (1 - fy) + grid[iy + 1][ix] * (1 - fx) * fy +
           grid[iy + 1][ix + 1] * fx * fy;
}

inline void CopyGrid(AirField::Grid& to, const AirField::Grid& from)
{
    std::memcpy(to, from, sizeof(AirField::Grid));
}

// The kernel-weighted mean of three grids round a cell, where a neighbour that does not count lends the cell's own
// values.
template <typename Counts>
inline void Smooth(const float (&kernel)[3][3], int x, int y, Counts counts, const AirField::Grid& a, float& meanA,
                   const AirField::Grid& b, float& meanB, const AirField::Grid& c, float& meanC)
{
    meanA = meanB = meanC = 0.0f;
    for (int j = 0; j < 3; j++) {
        for (int i = 0; i < 3; i++) {
            int nx = x + i - 1;
            int ny = y + j - 1;
            if (!counts(nx, ny)) {
                nx = x;
                ny = y;
            }
            const float weight = kernel[j][i];
            meanA += a[ny][nx] * weight;
            meanB += b[ny][nx] * weight;
            meanC += c[ny][nx] * weight;
        }
    }
}

// The outer lines lose pressure and copy their velocity outwards, so air leaves the field softly.
inline void DrainBorders(AirField& air)
{
    for (int y = 0; y < CellRows; y++) {
        for (int x : {0, 1, 2, LastColumn - 1, LastColumn})
            air.pressure[y][x] *= 0.8f;
        for (AirField::Grid* grid : {&air.velocityX, &air.velocityY}) {
            float(&v)[CellColumns] = (*grid)[y];
            v[0] = v[1] * 0.9f;
            v[1] = v[2] * 0.9f;
            v[LastColumn - 1] = v[LastColumn - 2] * 0.9f;
            v[LastColumn] = v[LastColumn - 1] * 0.9f;
        }
    }
    for (int x = 0; x < CellColumns; x++) {
        for (int y : {0, 1, 2, LastRow - 1, LastRow})
            air.pressure[y][x] *= 0.8f;
        for (AirField::Grid* grid : {&air.velocityX, &air.velocityY}) {
            AirField::Grid& v = *grid;
            v[0][x] = v[1][x] * 0.9f;
            v[1][x] = v[2][x] * 0.9f;
            v[LastRow - 1][x] = v[LastRow - 2][x] * 0.9f;
            v[LastRow][x] = v[LastRow - 1][x] * 0.9f;
        }
    }
}

// Zeroes each value whose cell is marked in either mask row. Every value is written, so the loop has no branch and
// the compiler turns it into vector code.
inline void CloseWhere(float* values, const unsigned char* first, const unsigned char* second, int from, int to)
{
    for (int x = from; x < to; x++)
        values[x] = (first[x] | second[x]) != 0 ? 0.0f : values[x];
}

// No air moves through a blocking cell's faces: a blocking cell (outside the first row and column) stills its own
// velocities and the horizontal one of its left neighbour and the vertical one of the cell above. Only zeros are
// written, so each value can be closed at once from the cells that close it.
inline void CloseWallFaces(AirField& air)
{
    for (int y = 1; y < CellRows; y++) {
        const unsigned char* block = air.airBlock[y];
        float* v = air.velocityX[y];
        if (block[1])
            v[0] = 0;
        CloseWhere(v, block, block + 1, 1, LastColumn);
        if (block[LastColumn])
            v[LastColumn] = 0;
    }
    for (int y = 0; y < CellRows; y++) {
        const unsigned char* own = air.airBlock[y == 0 ? 1 : y];
        const unsigned char* below = air.airBlock[y == LastRow ? LastRow : y + 1];
        CloseWhere(air.velocityY[y], own, below, 1, CellColumns);
    }
}

// Air flowing into a cell raises its pressure.
inline void GatherPressure(AirField& air)
{
    for (int y = 1; y < CellRows; y++) {
        for (int x = 1; x < CellColumns; x++) {
            air.pressure[y][x] = air.pressure[y][x] * 0.9999f + 0.3f * (air.velocityX[y][x - 1] - air.velocityX[y][x] +
                                                                        air.velocityY[y - 1][x] - air.velocityY[y][x]);
        }
    }
}

// Air is pushed from high pressure towards low, except into or out of a blocking cell.
inline void AccelerateDownPressure(AirField& air)
{
    for (int y = 0; y < LastRow; y++) {
        const unsigned char* block = air.airBlock[y];
        const unsigned char* blockBelow = air.airBlock[y + 1];
        const float* p = air.pressure[y];
        const float* pBelow = air.pressure[y + 1];
        float* vx = air.velocityX[y];
        float* vy = air.velocityY[y];
        for (int x = 0; x < LastColumn; x++) {
            vx[x] = vx[x] * 0.999f + 0.4f * (p[x] - p[x + 1]);
            vy[x] = vy[x] * 0.999f + 0.4f * (p[x] - pBelow[x]);
        }
        CloseWhere(vx, block, block + 1, 0, LastColumn);
        CloseWhere(vy, block, blockBelow, 0, LastColumn);
    }
}

// Air is not carried across a wall: the source point (tx, ty) stops short of the first blocking cell on the way
// there.
inline void StopSourceAtWalls(const AirField::Mask& airBlock, int x, int y, float dx, float dy, float& tx, float& ty)
{
    if ((dx * KeptShare > 1.0f || dy * KeptShare > 1.0f) && tx >= 2.0f && tx < LastColumn - 1 && ty >= 2.0f &&
        ty < LastRow - 1) {
        float stepX;
        float stepY;
        int steps;
        if (std::fabs(dx) > std::fabs(dy)) {
            stepX = dx >= 0.0f ? -1.0f : 1.0f;
            stepY = -dy / std::fabs(dx);
            steps = SaturateToInt(std::fabs(dx * KeptShare));
        } else {
            stepY = dy >= 0.0f ? -1.0f : 1.0f;
            stepX = -dx / std::fabs(dy);
            steps = SaturateToInt(std::fabs(dy * KeptShare));
        }
        for (int k = 1; k <= steps; k++) {
            const float px = static_cast<float>(x) + static_cast<float>(k) * stepX;
            const float py = static_cast<float>(y) + static_cast<float>(k) * stepY;
            if (airBlock[SaturateToInt(py + 0.5f)][SaturateToInt(px + 0.5f)]) {
                tx = static_cast<float>(x) + static_cast<float>(k - 1) * stepX;
                ty = static_cast<float>(y) + static_cast<float>(k - 1) * stepY;
                break;
            }
        }
    }
}

// The smoothed velocity (dx, dy) of an open cell keeps most of itself and takes the rest from the air at its source
// point.
inline void CarryVelocity(const AirField& air, int x, int y, float& dx, float& dy)
{
    float tx = static_cast<float>(x) - dx * KeptShare;
    float ty = static_cast<float>(y) - dy * KeptShare;
    StopSourceAtWalls(air.airBlock, x, y, dx, dy, tx, ty);

    const int ix = SaturateToInt(tx);
    const int iy = SaturateToInt(ty);
    if (ix > 1 && ix < LastColumn - 1 && iy > 1 && iy < LastRow - 1 && !air.airBlock[y][x]) {
        const float fx = tx - static_cast<float>(ix);
        const float fy = ty - static_cast<float>(iy);
        dx = dx * KeptShare + CarriedShare * Bilinear(air.velocityX, ix, iy, fx, fy);
        dy = dy * KeptShare + CarriedShare * Bilinear(air.velocityY, ix, iy, fx, fy);
    }
}

// The switched-off parts of the air are still.
inline void SilenceByMode(int airMode, float& dp, float& dx, float& dy)
{
    switch (airMode) {
    case AirField::PressureOff:
        dp = 0.0f;
        break;
    case AirField::VelocityOff:
        dx = 0.0f;
        dy = 0.0f;
        break;
    case AirField::AirOff:
        dp = 0.0f;
        dx = 0.0f;
        dy = 0.0f;
        break;
    default:
        break;
    }
}

// Cells whose whole 3 x 3 block lies inside the smoothing's range, so that only the air mask decides which
// neighbours count.
constexpr int InnerFirstColumn = 2;
constexpr int InnerLastColumn = LastColumn - 2;
constexpr int InnerFirstRow = 2;
constexpr int InnerLastRow = LastRow - 2;

inline bool InnerCell(int x, int y)
{
    return x >= InnerFirstColumn && x <= InnerLastColumn && y >= InnerFirstRow && y <= InnerLastRow;
}

// The smoothed velocity and pressure of a row's inner cells, as Smooth gives them, in buffers of the caller's own.
struct SmoothedRow
{
    float velocityX[CellColumns];
    float velocityY[CellColumns];
    float pressure[CellColumns];
};

// `chosen` where the mask is all ones, `other` where it is zero. The choice is made on the bits, so that both values
// are read in every case and the loop below has no branch: a choice between floats would be kept as a branch, since
// only one of them may be read.
inline float Choose(uint32_t mask, float chosen, float other)
{
    return std::bit_cast<float>((std::bit_cast<uint32_t>(chosen) & mask) | (std::bit_cast<uint32_t>(other) & ~mask));
}

// Each cell's sums run in the same order as in Smooth and cells do not depend on one another, so the compiler turns
// this loop into vector code that gives the same bits. It writes to a buffer of its own, which cannot overlap the
// grids, and stays out of line: inlined into Advect, the loop was left scalar.
[[gnu::noinline]] void SmoothInnerRow(const AirField& air, int y, SmoothedRow& smoothed)
{
    SmoothedRow row{};
    const float(&kernel)[3][3] = air.kernel;
    for (int x = InnerFirstColumn; x <= InnerLastColumn; x++) {
        const float ownX = air.velocityX[y][x];
        const float ownY = air.velocityY[y][x];
        const float ownP = air.pressure[y][x];
        float meanX = 0.0f;
        float meanY = 0.0f;
        float meanP = 0.0f;
        for (int j = 0; j < 3; j++) {
            for (int i = 0; i < 3; i++) {
                const int nx = x + i - 1;
                const int ny = y + j - 1;
                const uint32_t open = air.airBlock[ny][nx] == 0 ? ~0u : 0u;
                const float weight = kernel[j][i];
                meanX += Choose(open, air.velocityX[ny][nx], ownX) * weight;
                meanY += Choose(open, air.velocityY[ny][nx], ownY) * weight;
                meanP += Choose(open, air.pressure[ny][nx], ownP) * weight;
            }
        }
        row.velocityX[x] = meanX;
        row.velocityY[x] = meanY;
        row.pressure[x] = meanP;
    }
    smoothed = row;
}

// One cell's next velocity and pressure: smoothed, carried, driven by a fan, limited and filtered by the mode.
inline void AdvectCell(AirField& air, int x, int y, const SmoothedRow& smoothed)
{
    float dx;
    float dy;
    float dp;
    if (InnerCell(x, y)) {
        dx = smoothed.velocityX[x];
        dy = smoothed.velocityY[x];
        dp = smoothed.pressure[x];
    } else {
        Smooth(
            air.kernel, x, y,
            [&air](int nx, int ny) {
                return nx >= 1 && nx <= LastColumn - 1 && ny >= 1 && ny <= LastRow - 1 && !air.airBlock[ny][nx];
            },
            air.velocityX, dx, air.velocityY, dy, air.pressure, dp);
    }

    CarryVelocity(air, x, y, dx, dy);

    if (air.wallMap[y][x] == WallId::Fan) {
        dx += air.fanVelocityX[y][x];
        dy += air.fanVelocityY[y][x];
    }

    dp = ClampAir(dp);
    dx = ClampAir(dx);
    dy = ClampAir(dy);
    SilenceByMode(air.airMode, dp, dx, dy);

    air.velocityXNext[y][x] = dx;
    air.velocityYNext[y][x] = dy;
    air.pressureNext[y][x] = dp;
}

// Every cell reads the live grids and writes the next ones, which then replace them whole.
inline void Advect(AirField& air)
{
    SmoothedRow smoothed{};
    for (int y = 0; y < CellRows; y++) {
        if (y >= InnerFirstRow && y <= InnerLastRow)
            SmoothInnerRow(air, y, smoothed);
        for (int x = 0; x < CellColumns; x++)
            AdvectCell(air, x, y, smoothed);
    }
    CopyGrid(air.velocityX, air.velocityXNext);
    CopyGrid(air.velocityY, air.velocityYNext);
    CopyGrid(air.pressure, air.pressureNext);
}

} // namespace

AirField::AirField(Simulation* sim) : sim(sim), airMode(AirOn), ambientAirTemp(295.15f)
{
    MakeKernel();
    std::memset(airBlock, 0, sizeof airBlock);
    std::memset(heatBlock, 0, sizeof heatBlock);
    std::memset(velocityX, 0, sizeof velocityX);
    std::memset(velocityXNext, 0, sizeof velocityXNext);
    std::memset(velocityY, 0, sizeof velocityY);
    std::memset(velocityYNext, 0, sizeof velocityYNext);
    std::memset(pressure, 0, sizeof pressure);
    std::memset(pressureNext, 0, sizeof pressureNext);
    std::memset(ambientHeat, 0, sizeof ambientHeat);
    std::memset(ambientHeatNext, 0, sizeof ambientHeatNext);
}

void AirField::MakeKernel()
{
    float sum = 0.0f;
    for (int j = -1; j <= 1; j++) {
        for (int i = -1; i <= 1; i++) {
            kernel[j + 1][i + 1] = expf(-2.0f * static_cast<float>(i * i + j * j));
            sum += kernel[j + 1][i + 1];
        }
    }
    const float scale = 1.0f / sum;
    for (auto& row : kernel) {
        for (float& weight : row)
            weight *= scale;
    }
}

void AirField::ClearFlow()
{
    std::memset(velocityX, 0, sizeof velocityX);
    std::memset(velocityY, 0, sizeof velocityY);
    std::memset(pressure, 0, sizeof pressure);
}

void AirField::ReverseFlow()
{
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++) {
            velocityX[y][x] = -velocityX[y][x];
            velocityY[y][x] = -velocityY[y][x];
            pressure[y][x] = -pressure[y][x];
        }
    }
}

void AirField::ResetHeat()
{
    for (auto& row : ambientHeat) {
        for (float& heat : row)
            heat = ambientAirTemp;
    }
}

bool AirField::WallBlocksAir(int wall, int power)
{
    return wall == WallId::Conductive || wall == WallId::Wall || wall == WallId::AirBlock ||
           (wall == WallId::EWall && power == 0);
}

bool AirField::WallBlocksHeat(int wall, int power)
{
    return WallBlocksAir(wall, power) || wall == WallId::Gravity;
}

void AirField::RebuildMasks()
{
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++) {
            const int wall = wallMap[y][x];
            const int power = powerMap[y][x];
            airBlock[y][x] = WallBlocksAir(wall, power) ? 1 : 0;
            heatBlock[y][x] = WallBlocksHeat(wall, power) ? HeatBlocked : 0;
        }
    }
}

void AirField::Update()
{
    if (airMode == NoUpdate)
        return;
    DrainBorders(*this);
    CloseWallFaces(*this);
    GatherPressure(*this);
    AccelerateDownPressure(*this);
    Advect(*this);
}

void AirField::StartSteps(bool withHeat)
{
    worker.SetOnOneThread(!stepsOnWorker);
    worker.Start([this, withHeat](int) {
        Update();
        if (withHeat)
            UpdateHeat();
    });
}

void AirField::FinishSteps()
{
    worker.Wait();
}

void AirField::UpdateHeat()
{
    // The outside air flows in at the borders: two lines on the left and top, three on the right and bottom.
    for (int y = 0; y < CellRows; y++) {
        for (int x : {0, 1, LastColumn - 2, LastColumn - 1, LastColumn})
            ambientHeat[y][x] = ambientAirTemp;
    }
    for (int x = 0; x < CellColumns; x++) {
        for (int y : {0, 1, LastRow - 2, LastRow - 1, LastRow})
            ambientHeat[y][x] = ambientAirTemp;
    }

    const bool convection = sim->gravityMode == GravityDown;
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++) {
            float dh;
            float dvx;
            float dvy;
            Smooth(
                kernel, x, y,
                [this](int nx, int ny) {
                    return nx >= 1 && nx <= LastColumn - 2 && ny >= 1 && ny <= LastRow - 2 &&
                           !(heatBlock[ny][nx] & HeatBlocked);
                },
                ambientHeat, dh, velocityX, dvx, velocityY, dvy);

            const float tx = static_cast<float>(x) - dvx * KeptShare;
            const float ty = static_cast<float>(y) - dvy * KeptShare;
            const int ix = SaturateToInt(tx);
            const int iy = SaturateToInt(ty);
            if (ix >= 2 && ix <= LastColumn - 3 && iy >= 2 && iy <= LastRow - 3) {
                // Heat behind a wall is not carried out: a blocked corner lends the smoothed value.
                auto corner = [&](int cx, int cy) {
                    return (heatBlock[cy][cx] & HeatBlocked) ? dh : ambientHeat[cy][cx];
                };
                const float fx = tx - static_cast<float>(ix);
                const float fy = ty - static_cast<float>(iy);
                const float carried = corner(ix, iy) * (1 - fx) * (1 - fy) + corner(ix + 1, iy) * fx * (1 - fy) +
                                      corner(ix, iy + 1) * (1 - fx) * fy + corner(ix + 1, iy + 1) * fx * fy;
                dh = dh * KeptShare + CarriedShare * carried;
            }

            if (convection && y >= 1 && ambientHeat[y - 1][x] > ambientHeat[y][x] && !(heatBlock[y][x] & HeatBlocked))
                velocityY[y][x] -= 0.0002f * (ambientHeat[y - 1][x] - ambientHeat[y][x]);

            ambientHeatNext[y][x] = dh;
        }
    }

    CopyGrid(ambientHeat, ambientHeatNext);
}
