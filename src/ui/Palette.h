#pragma once

#include "ui/Colour.h"

namespace ui {

// The colours that many windows share, so that every title of one kind looks alike.
struct Palette
{
    static constexpr Colour InfoHeading{140, 140, 255, 255};
    static constexpr Colour NoticeHeading{255, 216, 32, 255};
    static constexpr Colour FailureHeading{255, 64, 32, 255};
    static constexpr Colour AcceptText{255, 255, 50, 255};
    static constexpr Colour White{255, 255, 255, 255};
    static constexpr Colour Grey{100, 100, 100, 255};
    static constexpr Colour DarkGrey{50, 50, 50, 255};
    static constexpr Colour Black{0, 0, 0, 255};
};

} // namespace ui
