#include "particles/AirField.h"

#include "base/Numbers.h"
#include "particles/Simulation.h"
#include "particles/SimulationTables.h"

#include <cmath>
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

// No air moves through a blocking cell's faces.
inline void CloseWallFaces(AirField& air)
{
    for (int y = 1; y < CellRows; y++) {
        for (int x = 1; x < CellColumns; x++) {
            if (air.airBlock[y][x]) {
                air.velocityX[y][x] = 0;
                air.velocityX[y][x - 1] = 0;
                air.velocityY[y][x] = 0;
                air.velocityY[y - 1][x] = 0;
            }
        }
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
        for (int x = 0; x < LastColumn; x++) {
            air.velocityX[y][x] = air.velocityX[y][x] * 0.999f + 0.4f * (air.pressure[y][x] - air.pressure[y][x + 1]);
            air.velocityY[y][x] = air.velocityY[y][x] * 0.999f + 0.4f * (air.pressure[y][x] - air.pressure[y + 1][x]);
            if (air.airBlock[y][x]) {
                air.velocityX[y][x] = 0;
                air.velocityY[y][x] = 0;
            } else {
                if (air.airBlock[y][x + 1])
                    air.velocityX[y][x] = 0;
                if (air.airBlock[y + 1][x])
                    air.velocityY[y][x] = 0;
            }
        }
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

// One cell's next velocity and pressure: smoothed, carried, driven by a fan, limited and filtered by the mode.
inline void AdvectCell(AirField& air, int x, int y)
{
    float dx;
    float dy;
    float dp;
    Smooth(
        air.kernel, x, y,
        [&air](int nx, int ny) {
            return nx >= 1 && nx <= LastColumn - 1 && ny >= 1 && ny <= LastRow - 1 && !air.airBlock[ny][nx];
        },
        air.velocityX, dx, air.velocityY, dy, air.pressure, dp);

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
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++)
            AdvectCell(air, x, y);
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
