#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A save's thumbnail together with the save it shows. A record may hold no picture and still know its size.
class ThumbImage
{
public:
    // Copies width x height pixels when given; the caller keeps its array.
    ThumbImage(int saveId, int saveDate, const uint32_t* source, int width, int height);
    ThumbImage(const ThumbImage&) = default;
    ThumbImage& operator=(const ThumbImage&) = delete;

    // Shrinks the picture, keeping its proportions, to fit maxWidth x maxHeight; -1 leaves that side unbounded.
    // A picture is never enlarged. When a side comes out below 1 the record is left without pixels, at the new size.
    void ShrinkToFit(int maxWidth, int maxHeight);

    bool HasPixels() const { return pixels.has_value(); }

    int saveId;
    int saveDate;
    std::optional<std::vector<uint32_t>> pixels;
    int width;
    int height;
};
