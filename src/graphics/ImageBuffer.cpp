#include "graphics/ImageBuffer.h"

#include "base/Numbers.h"
#include "graphics/Resize.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <optional>
#include <stdexcept>

ImageBuffer::ImageBuffer(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), 0u)
{}

ImageBuffer::ImageBuffer(const uint32_t* source, int width, int height) : ImageBuffer(width, height)
{
    std::copy(source, source + pixels.size(), pixels.begin());
}

namespace {

// A side that follows from the other one is worked out in double, rounded to single precision and truncated, so a
// ratio that comes out a hair below a whole number still gives that number. It keeps at least one pixel.
int FollowingSide(int given, int givenOld, int followingOld)
{
    return std::max(1, SaturateToInt(static_cast<float>(static_cast<double>(given) / givenOld * followingOld)));
}

} // namespace

void ImageBuffer::ScaleTo(int newWidth, int newHeight, bool smooth, bool keepRatio)
{
    if (width == 0 || height == 0)
        return;
    if (newWidth == -1 && newHeight == -1)
        return;
    // A side worked out from the other already keeps the ratio; fitting it again could take a pixel off the side
    // that was asked for.
    const bool bothGiven = newWidth != -1 && newHeight != -1;
    if (newHeight == -1)
        newHeight = FollowingSide(newWidth, width, height);
    else if (newWidth == -1)
        newWidth = FollowingSide(newHeight, height, width);
    Resample(newWidth, newHeight, smooth, keepRatio && bothGiven);
}

void ImageBuffer::ScaleBy(float factor, bool smooth)
{
    if (width == 0 || height == 0)
        return;
    Resample(SaturateToInt(factor * static_cast<float>(width)), SaturateToInt(factor * static_cast<float>(height)),
             smooth, true);
}

void ImageBuffer::Resample(int newWidth, int newHeight, bool smooth, bool keepRatio)
{
    if (keepRatio && newWidth > 0 && newHeight > 0) {
        if (static_cast<int64_t>(height) * newWidth > static_cast<int64_t>(width) * newHeight)
            newWidth = FollowingSide(newHeight, height, width);
        else
            newHeight = FollowingSide(newWidth, width, height);
    }
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    std::optional<std::vector<uint32_t>> scaled;
    if (smooth) {
        scaled = ScaleImageSmooth(pixels.data(), width, height, newWidth, newHeight);
    } else {
        // A derived side can be far beyond any image that memory holds; the image then stays as it was.
        try {
            scaled = ScaleImageNearest(pixels.data(), width, height, newWidth, newHeight);
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
    }
    if (!scaled)
        return;
    pixels = std::move(*scaled);
    width = newWidth;
    height = newHeight;
}
