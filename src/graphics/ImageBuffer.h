#pragma once

#include <cstdint>
#include <vector>

// An image of 0x00RRGGBB pixels, row after row; black when made. Copies are deep.
class ImageBuffer
{
public:
    ImageBuffer(int width, int height);
    ImageBuffer(const uint32_t* source, int width, int height);

    // -1 for one side lets it follow from the other and the aspect ratio; with keepRatio the result fits inside
    // newWidth x newHeight. When the smooth resize cannot be done the image stays as it was.
    void ScaleTo(int newWidth, int newHeight, bool smooth, bool keepRatio);
    void ScaleBy(float factor, bool smooth);

    int width;
    int height;
    std::vector<uint32_t> pixels;

private:
    void Resample(int newWidth, int newHeight, bool smooth, bool keepRatio);
};
