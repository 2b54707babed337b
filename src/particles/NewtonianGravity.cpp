/*
 * Turns a grid of mass into a grid of pull on a worker thread that runs beside the main one. Each
 * side has its own set of grids, and Exchange passes them across by swapping pointers. The flag
 * ready, guarded by the mutex, says whose turn it is: while it is true the worker waits and its
 * side may be touched, while it is false that side belongs to Compute. RebuildMask works out from
 * the walls which cells take part, and the worker gets its copy with the next handover. The
 * transforms outlive a stopped worker, so a restart needs no new planning.
 */
#include "particles/NewtonianGravity.h"

#include "particles/FftwPlan.h"
#include "particles/SimulationTables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The field is the cell grid convolved with the kernel. Padding the grid to twice its size, with the mass in the
// lower right quarter, keeps the circular convolution of the transforms from folding one edge onto the other.
constexpr int PaddedRows = 2 * CellRows;       // 192
constexpr int PaddedColumns = 2 * CellColumns; // 306
constexpr int PaddedCells = PaddedRows * PaddedColumns;
constexpr int SpectrumColumns = PaddedColumns / 2 + 1; // 154
constexpr int SpectrumCells = PaddedRows * SpectrumColumns;

// The strength of the pull, divided by the 192 x 306 that the unnormalised inverse transforms multiply by, so
// that a unit of mass pulls with 0.6673 / r^2.
const float GravityConstant = std::bit_cast<float>(0xB73E8DDBu); // -1.1357911e-05

constexpr std::uint32_t AllBits = 0xFFFFFFFFu;

template <typename T> void Zero(T& grid)
{
    std::memset(&grid, 0, sizeof grid);
}

void ZeroGrid(NewtonianGravity::GridRow* grid)
{
    std::memset(grid, 0, sizeof(NewtonianGravity::Grid));
}

// Masks the bits instead of multiplying: AllBits leaves a value exactly as it was, and 0 turns
// even an infinity or a NaN into plain zero.
void MaskGrid(NewtonianGravity::GridRow* grid, const NewtonianGravity::Mask& mask)
{
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++)
            grid[y][x] = std::bit_cast<float>(std::bit_cast<std::uint32_t>(grid[y][x]) & mask[y][x]);
    }
}

// Regions of the grid that GRAVITY WALL cuts apart, found by a scan-line fill, each remembering whether one of
// its fills started on the border.
struct RegionFill
{
    const unsigned char (*walls)[CellColumns];
    unsigned char visited[CellRows][CellColumns] = {};
    unsigned short region[CellRows][CellColumns] = {};
    std::vector<bool> reachesBorder;

    bool Open(int x, int y) const { return !visited[y][x] && walls[y][x] != WallId::Gravity; }

    // Marks the open run around (x, y), then starts further fills from the open cells above and
    // below it. The run is marked before the recursion, so those fills find it visited and the
    // recursion ends.
    void Fill(int x, int y, unsigned short id)
    {
        if (y < 0 || y >= CellRows || x < 0 || x >= CellColumns)
            return;
        // Only where a fill starts counts: a span that merely runs into the right border does not.
        if (y == 0 || y == CellRows - 1 || x == 0 || x == CellColumns - 1)
            reachesBorder[id] = true;
        int left = x;
        while (left > 0 && Open(left - 1, y))
            left--;
        int right = x;
        while (right < CellColumns - 1 && Open(right + 1, y))
            right++;
        for (int column = left; column <= right; column++) {
            visited[y][column] = 1;
            region[y][column] = id;
        }
        if (y > 0) {
            for (int column = left; column <= right; column++) {
                if (Open(column, y - 1))
                    Fill(column, y - 1, id);
            }
        }
        if (y == CellRows - 1)
            return;
        for (int column = left; column <= right; column++) {
            if (Open(column, y + 1))
                Fill(column, y + 1, id);
        }
    }
};

} // namespace

// Each plan is bound to the arrays it was made with, so a buffer cannot be replaced on its own.
// The plans are declared after the buffers and are therefore destroyed before them.
struct NewtonianGravity::Transforms
{
    FftwBuffer<float> paddedMass{PaddedCells};
    FftwBuffer<float> resultX{PaddedCells};
    FftwBuffer<float> resultY{PaddedCells};
    FftwBuffer<fftwf_complex> kernelXSpectrum{SpectrumCells};
    FftwBuffer<fftwf_complex> kernelYSpectrum{SpectrumCells};
    FftwBuffer<fftwf_complex> massSpectrum{SpectrumCells};
    FftwBuffer<fftwf_complex> productX{SpectrumCells};
    FftwBuffer<fftwf_complex> productY{SpectrumCells};
    FftwPlan massPlan;
    FftwPlan resultXPlan;
    FftwPlan resultYPlan;
};

NewtonianGravity::NewtonianGravity(const unsigned char (*wallMap)[CellColumns]) : wallMap(wallMap)
{
    Zero(grids);
    Zero(gravityMask);
    Zero(previousMassMap);
    Zero(workerWalls);
    Zero(workerMask);
    Zero(previousWalls);
    Zero(previousMask);
    massMap = grids[0];
    gravityStrength = grids[1];
    gravityY = grids[2];
    gravityX = grids[3];
    workerMassMap = grids[4];
    workerGravityStrength = grids[5];
    workerGravityY = grids[6];
    workerGravityX = grids[7];
}

NewtonianGravity::~NewtonianGravity()
{
    // The worker uses the transforms, so it must have ended before they go.
    StopWorker();
    DestroyTransforms();
}

void NewtonianGravity::ClearMainGrids()
{
    ZeroGrid(gravityY);
    ZeroGrid(gravityX);
    ZeroGrid(gravityStrength);
    ZeroGrid(massMap);
}

void NewtonianGravity::HandOverWallsAndMask()
{
    std::memcpy(workerWalls, wallMap, sizeof workerWalls);
    std::memcpy(workerMask, gravityMask, sizeof workerMask);
}

void NewtonianGravity::StartWorker()
{
    if (gravityEnable)
        StopWorker();
    // No worker runs at this point, so the flags need no lock. ready starts false because the new
    // thread computes once, on an empty mass map, before it waits for an exchange.
    stopRequested = false;
    ready = false;
    HandOverWallsAndMask();
    worker = std::thread(&NewtonianGravity::WorkerLoop, this);
    gravityEnable = true;
    ClearMainGrids();
}

void NewtonianGravity::StopWorker()
{
    if (gravityEnable) {
        {
            // Set under the mutex so that the request cannot fall between the worker's test of its
            // condition and its going to sleep, which would lose the wake-up and leave join
            // waiting. A computation under way is finished first.
            std::lock_guard<std::mutex> lock(mutex);
            stopRequested = true;
        }
        condition.notify_one();
        worker.join();
        gravityEnable = false;
    }
    ClearMainGrids();
}

void NewtonianGravity::Exchange()
{
    if (!gravityEnable)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (ready && (fieldChanged || !NothingNewToCompute())) {
            // Only a new field is swapped in. After a swap the worker holds the field before it,
            // and a computation that found nothing new leaves that in place; swapping then would
            // bring the older field back.
            if (fieldChanged) {
                std::swap(workerGravityY, gravityY);
                std::swap(workerGravityX, gravityX);
                std::swap(workerGravityStrength, gravityStrength);
            }
            std::swap(workerMassMap, massMap);
            HandOverWallsAndMask();
            ready = false;
            condition.notify_one();
        }
    }
    // These grids belong to the main thread, so no lock is needed. Masking also in frames without
    // a swap lets a rebuilt mask cut off the current field at once.
    MaskGrid(gravityY, gravityMask);
    MaskGrid(gravityX, gravityMask);
    ZeroGrid(massMap);
}

bool NewtonianGravity::NothingNewToCompute() const
{
    // The worker's own test of its input (Compute), made on what it would be handed.
    return std::memcmp(massMap, previousMassMap, sizeof(Grid)) == 0 &&
           std::memcmp(wallMap, previousWalls, sizeof(WallGrid)) == 0 &&
           std::memcmp(gravityMask, previousMask, sizeof(Mask)) == 0;
}

void NewtonianGravity::WaitForField()
{
    if (!gravityEnable)
        return;
    std::unique_lock<std::mutex> lock(mutex);
    fieldReadyCondition.wait(lock, [this] { return ready; });
}

void NewtonianGravity::Clear()
{
    ClearMainGrids();
    for (auto& row : gravityMask)
        std::fill(std::begin(row), std::end(row), AllBits);
}

void NewtonianGravity::RebuildMask()
{
    auto fill = std::make_unique<RegionFill>();
    fill->walls = wallMap;
    unsigned short regions = 0;
    // Going column by column from the left, a region that touches the left border is first met in
    // column 0, so its fill starts there and it counts as reaching the border.
    for (int x = 0; x < CellColumns; x++) {
        for (int y = 0; y < CellRows; y++) {
            if (fill->Open(x, y)) {
                fill->reachesBorder.push_back(false);
                fill->Fill(x, y, regions++);
            }
        }
    }
    for (int y = 0; y < CellRows; y++) {
        for (int x = 0; x < CellColumns; x++) {
            // The wall test must come first: wall cells keep region 0, which is also the number of
            // the first region found, and on a grid made only of walls reachesBorder is empty and
            // cannot be indexed.
            const bool acts = wallMap[y][x] != WallId::Gravity && fill->reachesBorder[fill->region[y][x]];
            gravityMask[y][x] = acts ? AllBits : 0;
        }
    }
}

void NewtonianGravity::WorkerLoop()
{
    Zero(previousMassMap);
    ZeroGrid(workerMassMap);
    ZeroGrid(workerGravityY);
    ZeroGrid(workerGravityX);
    ZeroGrid(workerGravityStrength);
    if (!transformsReady)
        BuildTransforms();

    for (;;) {
        Compute();
        bool stop;
        {
            // From here on the worker's grids are open to the main thread, until an exchange
            // clears ready again.
            std::lock_guard<std::mutex> lock(mutex);
            ready = true;
            stop = stopRequested;
        }
        fieldReadyCondition.notify_all();
        if (stop)
            return;

        std::unique_lock<std::mutex> lock(mutex);
        condition.wait(lock, [this] { return !ready || stopRequested; });
        if (stopRequested)
            return;
    }
}

void NewtonianGravity::BuildTransforms()
{
    auto built = std::make_unique<Transforms>();
    FftwBuffer<float> kernelX(PaddedCells);
    FftwBuffer<float> kernelY(PaddedCells);

    // Planning measures on the arrays and so overwrites them: plan first, fill afterwards.
    const FftwPlan kernelXPlan =
        FftwPlan::RealToComplex(PaddedRows, PaddedColumns, kernelX.get(), built->kernelXSpectrum.get(), FFTW_MEASURE);
    const FftwPlan kernelYPlan =
        FftwPlan::RealToComplex(PaddedRows, PaddedColumns, kernelY.get(), built->kernelYSpectrum.get(), FFTW_MEASURE);
    built->massPlan = FftwPlan::RealToComplex(PaddedRows, PaddedColumns, built->paddedMass.get(),
                                              built->massSpectrum.get(), FFTW_MEASURE);
    built->resultXPlan =
        FftwPlan::ComplexToReal(PaddedRows, PaddedColumns, built->productX.get(), built->resultX.get(), FFTW_MEASURE);
    built->resultYPlan =
        FftwPlan::ComplexToReal(PaddedRows, PaddedColumns, built->productY.get(), built->resultY.get(), FFTW_MEASURE);

    for (int i = 0; i < PaddedRows; i++) {
        for (int j = 0; j < PaddedColumns; j++) {
            // The offset from a mass to the cell it pulls. The kernel's centre at row 96, column
            // 153 and the equal shift of the mass add up to a full turn of 192 rows and 306
            // columns, so the results land unshifted in the upper left quarter.
            const int a = j - CellColumns;
            const int b = i - CellRows;
            float kx = 0.0f;
            float ky = 0.0f;
            // A mass does not pull its own cell, and skipping it avoids a division by zero. For a
            // = 2 and b = 0, r3 is 8 and kx is 2 * GravityConstant / 8; the inverse transform's
            // factor of 58752 makes that -0.6673 / 4, directed back at the mass.
            if (a != 0 || b != 0) {
                const float r = sqrtf(static_cast<float>(a * a + b * b));
                const float r3 = r * r * r;
                kx = static_cast<float>(a) * GravityConstant / r3;
                ky = static_cast<float>(b) * GravityConstant / r3;
            }
            kernelX.get()[i * PaddedColumns + j] = kx;
            kernelY.get()[i * PaddedColumns + j] = ky;
        }
    }
    kernelXPlan.Execute();
    kernelYPlan.Execute();

    // Planning may have left arbitrary values here. Compute writes only the lower right quarter,
    // so the other three have to be zero beforehand.
    std::fill(built->paddedMass.get(), built->paddedMass.get() + PaddedCells, 0.0f);
    transforms = std::move(built);
    transformsReady = true;
}

void NewtonianGravity::DestroyTransforms()
{
    transforms.reset();
    transformsReady = false;
}

// Runs on the worker while ready is false. Input equal to the last leaves the field grids alone.
// Otherwise the masked mass is transformed, multiplied by both kernel spectra and transformed
// back, since a product of spectra is a convolution of the grids.
void NewtonianGravity::Compute()
{
    // The mask counts too: walling a mass in changes its mask but neither the mass nor, by then, the walls.
    if (std::memcmp(workerMassMap, previousMassMap, sizeof(Grid)) == 0 &&
        std::memcmp(workerWalls, previousWalls, sizeof(WallGrid)) == 0 &&
        std::memcmp(workerMask, previousMask, sizeof(Mask)) == 0) {
        fieldChanged = false;
    } else {
        fieldChanged = true;
        MaskGrid(workerMassMap, workerMask);

        Transforms& t = *transforms;
        for (int y = 0; y < CellRows; y++) {
            std::memcpy(t.paddedMass.get() + (CellRows + y) * PaddedColumns + CellColumns, workerMassMap[y],
                        sizeof(GridRow));
        }
        t.massPlan.Execute();
        const fftwf_complex* mass = t.massSpectrum.get();
        const fftwf_complex* kernelX = t.kernelXSpectrum.get();
        const fftwf_complex* kernelY = t.kernelYSpectrum.get();
        fftwf_complex* productX = t.productX.get();
        fftwf_complex* productY = t.productY.get();
        for (int k = 0; k < SpectrumCells; k++) {
            productX[k][0] = kernelX[k][0] * mass[k][0] - kernelX[k][1] * mass[k][1];
            productX[k][1] = kernelX[k][0] * mass[k][1] + kernelX[k][1] * mass[k][0];
            productY[k][0] = kernelY[k][0] * mass[k][0] - kernelY[k][1] * mass[k][1];
            productY[k][1] = kernelY[k][0] * mass[k][1] + kernelY[k][1] * mass[k][0];
        }
        // These transforms may overwrite their input, so the products are built anew for each
        // field and the kernel spectra are kept apart from them.
        t.resultXPlan.Execute();
        t.resultYPlan.Execute();

        const float* resultX = t.resultX.get();
        const float* resultY = t.resultY.get();
        for (int y = 0; y < CellRows; y++) {
            for (int x = 0; x < CellColumns; x++) {
                const float gx = resultX[y * PaddedColumns + x];
                const float gy = resultY[y * PaddedColumns + x];
                workerGravityX[y][x] = gx;
                workerGravityY[y][x] = gy;
                workerGravityStrength[y][x] = sqrtf(gx * gx + gy * gy);
            }
        }
    }
    std::memcpy(previousMassMap, workerMassMap, sizeof(Grid));
    std::memcpy(previousWalls, workerWalls, sizeof(WallGrid));
    std::memcpy(previousMask, workerMask, sizeof(Mask));
}

// Cell i samples the source at i times the ratio and blends the rows and columns on either side.
// From 4 columns to 8 the ratio is 0.5, so column 3 falls at 1.5 and averages source columns 1 and
// 2.
void ResizeGridBilinear(const float* source, float* destination, int sourceWidth, int sourceHeight,
                        int destinationWidth, int destinationHeight)
{
    const float rowRatio = static_cast<float>(sourceHeight) / static_cast<float>(destinationHeight);
    const float columnRatio = static_cast<float>(sourceWidth) / static_cast<float>(destinationWidth);
    for (int i = 0; i < destinationHeight; i++) {
        const float sy = static_cast<float>(i) * rowRatio;
        const int y0 = static_cast<int>(std::floor(sy));
        const int y1 = std::min(static_cast<int>(std::ceil(sy)), sourceHeight - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int j = 0; j < destinationWidth; j++) {
            const float sx = static_cast<float>(j) * columnRatio;
            const int x0 = static_cast<int>(std::floor(sx));
            // Beyond the last column there is nothing to blend with: column 7 of 8 falls at 3.5,
            // whose ceiling of 4 is held at 3, so the edge value repeats.
            const int x1 = std::min(static_cast<int>(std::ceil(sx)), sourceWidth - 1);
            const float fx = sx - static_cast<float>(x0);
            const float* row0 = source + y0 * sourceWidth;
            const float* row1 = source + y1 * sourceWidth;
            destination[i * destinationWidth + j] =
                fy * ((1 - fx) * row1[x0] + fx * row1[x1]) + (1 - fy) * ((1 - fx) * row0[x0] + fx * row0[x1]);
        }
    }
}
