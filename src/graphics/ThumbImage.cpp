/*
 * Holds a copy of a save's picture and scales it down through ScaleImageSmooth, keeping pixels and
 * size in step.
 */
#include "graphics/ThumbImage.h"

#include "base/Numbers.h"
#include "graphics/Resize.h"

#include <algorithm>
#include <cstddef>

ThumbImage::ThumbImage(int saveId, int saveDate, const uint32_t* source, int width, int height)
    : saveId(saveId), saveDate(saveDate), width(width), height(height)
{
    if (source) {
        // A negative side counts as 0, so a given source then yields an empty array rather than no
        // picture.
        const std::size_t count = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
        pixels.emplace(source, source + count);
    }
}

void ThumbImage::ShrinkToFit(int maxWidth, int maxHeight)
{
    if (!pixels || (maxWidth == -1 && maxHeight == -1) || width <= 0 || height <= 0)
        return;
    double scaleY = height > maxHeight ? static_cast<double>(maxHeight) / height : 1.0;
    double scaleX = width > maxWidth ? static_cast<double>(maxWidth) / width : 1.0;
    // An unbounded side takes the other's scale, replacing the meaningless value computed above
    // from -1.
    if (maxWidth == -1)
        scaleX = scaleY;
    if (maxHeight == -1)
        scaleY = scaleX;
    if (scaleX >= 1.0 && scaleY >= 1.0)
        return;
    // The tighter side decides: 200 x 100 into 100 x 80 scales by 0.5 to 100 x 50.
    const double scale = std::min(scaleX, scaleY);
    const int newWidth = SaturateToInt(static_cast<float>(width * scale));
    const int newHeight = SaturateToInt(static_cast<float>(height * scale));
    std::optional<std::vector<uint32_t>> scaled = ScaleImageSmooth(pixels->data(), width, height, newWidth, newHeight);
    // Running out of memory also leaves the record without pixels, and the size still changes.
    pixels = std::move(scaled);
    width = newWidth;
    height = newHeight;
}
