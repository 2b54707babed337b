/*
 * Turns square byte files into brushes and puts them after the built-in shapes in the player's
 * list. The constructor keeps a cleaned copy of the bytes as the bitmap, and BuildMask derives the
 * mask from that copy at each new size, so repeated resizing does not add up losses. Files that
 * cannot be used are reported and skipped.
 */
#include "game/brushes/BitmapBrush.h"

#include "base/File.h"
#include "client/Client.h"
#include "game/brushes/EllipseBrush.h"
#include "game/brushes/TriangleBrush.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Bitmap bytes below this leave the cell empty; a resampled cell must lie above it.
constexpr unsigned char CoverThreshold = 128;
constexpr int StartRadius = 4;

} // namespace

BitmapBrush::BitmapBrush(std::span<const unsigned char> bytes, int side)
{
    // A side of 4 becomes 5 with radii 2 and 2; a side of 5 stays as it is.
    const int size = side % 2 == 1 ? side : side + 1;
    bitmapWidth = size;
    bitmapHeight = size;
    bitmap.assign(static_cast<size_t>(size) * size, 0);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            const size_t from = static_cast<size_t>(y) * side + x;
            // Cells for which the input holds no byte stay empty.
            if (from < bytes.size() && bytes[from] >= CoverThreshold)
                bitmap[static_cast<size_t>(y) * size + x] = bytes[from];
        }
    }
    // Must follow the filling of the bitmap, because Resize calls BuildMask, which reads it.
    Resize((size - 1) / 2, (size - 1) / 2);
}

// Resamples by blending the four bitmap cells around each source position, then cutting at the
// threshold. Going from 5 to 9 columns, column 1 falls at 0.56: cells 0 and 255 blend to about 142
// and count as covered, while 255 and 0 give about 113 and do not.
void BitmapBrush::BuildMask()
{
    if (bitmap.empty()) {
        mask.clear();
        return;
    }
    if (width == bitmapWidth && height == bitmapHeight) {
        mask = bitmap;
        return;
    }
    mask.assign(static_cast<size_t>(width) * height, 0);
    const double xRatio = static_cast<double>(bitmapWidth) / width;
    const float yRatio = static_cast<float>(bitmapHeight) / static_cast<float>(height);
    auto at = [&](int x, int y) { return static_cast<double>(bitmap[static_cast<size_t>(y) * bitmapWidth + x]); };
    for (int y = 0; y < height; y++) {
        const double sy = static_cast<double>(static_cast<float>(y) * yRatio);
        const int y0 = static_cast<int>(std::floor(sy));
        // When enlarging, the last rows fall beyond the final bitmap row; the limit keeps the read
        // inside the bitmap, and that row is then used without blending. Columns work the same
        // way.
        const int y1 = std::min(y0 + 1, bitmapHeight - 1);
        const double fy = sy - y0;
        for (int x = 0; x < width; x++) {
            const double sx = x * xRatio;
            const int x0 = static_cast<int>(std::floor(sx));
            const int x1 = std::min(x0 + 1, bitmapWidth - 1);
            const double fx = sx - x0;
            double top = at(x0, y0);
            double bottom = at(x0, y1);
            if (x1 != x0) {
                top = top * (1 - fx) + at(x1, y0) * fx;
                bottom = bottom * (1 - fx) + at(x1, y1) * fx;
            }
            const double level = y1 != y0 ? top * (1 - fy) + bottom * fy : top;
            if (level > CoverThreshold)
                mask[static_cast<size_t>(y) * width + x] = 255;
        }
    }
}

std::unique_ptr<BitmapBrush> LoadBitmapBrush(const std::string& path)
{
    const std::optional<std::vector<char>> read = ReadFileToBuffer(path);
    const std::vector<unsigned char> bytes =
        read ? std::vector<unsigned char>(read->begin(), read->end()) : std::vector<unsigned char>{};
    if (bytes.empty()) {
        std::printf("Brushes: Skipping %s. Could not open\n", path.c_str());
        return nullptr;
    }
    // The root is cut to a whole number and squared again to test for a square: 25 bytes give side
    // 5 and pass, 26 also give 5 but fail.
    const int side = static_cast<int>(std::sqrt(static_cast<double>(bytes.size())));
    if (static_cast<size_t>(side) * side != bytes.size()) {
        std::printf("Brushes: Skipping %s. Invalid bitmap size\n", path.c_str());
        return nullptr;
    }
    return std::make_unique<BitmapBrush>(bytes, side);
}

std::vector<std::unique_ptr<DrawingBrush>> MakeBrushList(const std::vector<std::string>& brushFiles)
{
    std::vector<std::unique_ptr<DrawingBrush>> brushes;
    brushes.push_back(std::make_unique<EllipseBrush>(StartRadius, StartRadius));
    brushes.push_back(std::make_unique<DrawingBrush>(StartRadius, StartRadius));
    brushes.push_back(std::make_unique<TriangleBrush>(StartRadius, StartRadius));
    for (const std::string& path : brushFiles) {
        // A skipped file leaves no gap, so a brush's position in the list need not match its
        // file's position.
        if (std::unique_ptr<BitmapBrush> brush = LoadBitmapBrush(path))
            brushes.push_back(std::move(brush));
    }
    return brushes;
}

std::vector<std::string> ListBrushFiles()
{
    return Client::ListDirectory(BrushFolder, "", BrushFileExtension);
}
