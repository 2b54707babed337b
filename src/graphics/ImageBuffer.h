#pragma once

#include "graphics/PixelOps.h"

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

    // Glyphs drawn over their whole box, cells off the image skipped; each gives x plus the glyph's width. SetGlyph
    // overwrites each cell with the colour scaled by its level's alpha (background cells turn black), BlendGlyph
    // and AddGlyph follow the canvas's blend and add rules.
    int SetGlyph(int x, int y, int code, int r, int g, int b, int a);
    int BlendGlyph(int x, int y, int code, int r, int g, int b, int a);
    int AddGlyph(int x, int y, int code, int r, int g, int b, int a);

    int width;
    int height;
    std::vector<uint32_t> pixels;

private:
    PixelOps::Surface Surface() { return {pixels.data(), width, width, height}; }
    void Resample(int newWidth, int newHeight, bool smooth, bool keepRatio);
};
