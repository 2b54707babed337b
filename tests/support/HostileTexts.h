#pragma once

#include "graphics/Canvas.h"
#include "ui/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

// Texts a hostile server sends in place of names, authors, descriptions, tags and comments, and the means to see
// whether drawing them reached beyond the boxes they belong in.
namespace hostile {

constexpr std::size_t OverlongLength = 200000;

// 200,000 characters: words and spaces, so that it also wraps, with a line break now and then.
inline std::string OverlongText()
{
    const std::string words = "overflowing words of a very long text\n";
    std::string text;
    while (text.size() < OverlongLength)
        text += words;
    text.resize(OverlongLength);
    return text;
}

// Every control byte between letters, markup escapes and line breaks included, then a long word.
inline std::string ControlText()
{
    std::string text;
    for (int code = 1; code < 32; ++code) {
        text += static_cast<char>('a' + code % 26);
        text += static_cast<char>(code);
    }
    text += '\x7f';
    return text + std::string(300, 'M');
}

struct Box
{
    ui::Vec2 position;
    ui::Vec2 size;

    bool Contains(int x, int y) const
    {
        return x >= position.x && y >= position.y && x < position.x + size.x && y < position.y + size.y;
    }
};

using Picture = std::vector<uint32_t>;

inline Picture CopyOf(const Canvas& canvas)
{
    return Picture(canvas.pixels.get(), canvas.pixels.get() + CanvasWidth * CanvasHeight);
}

// Counts the pixels where the pictures differ, outside every box or inside any, as asked.
inline int Differences(const Picture& a, const Picture& b, const std::vector<Box>& boxes, bool inside)
{
    int count = 0;
    for (int y = 0; y < CanvasHeight; ++y)
        for (int x = 0; x < CanvasWidth; ++x) {
            bool within = false;
            for (const Box& box : boxes)
                within = within || box.Contains(x, y);
            const std::size_t i = static_cast<std::size_t>(y) * CanvasWidth + x;
            if (within == inside && a[i] != b[i])
                ++count;
        }
    return count;
}

} // namespace hostile
