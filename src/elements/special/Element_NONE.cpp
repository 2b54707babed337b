// The empty element: painting with it erases.
#include "elements/special/Element_NONE.h"

#include "graphics/ImageBuffer.h"

// Sets up an entry that has no update hook but draws its own menu button. The icon is built pixel
// by pixel into a new buffer, which the caller owns.
Element_NONE::Element_NONE()
{
    UniqueName = "DEFAULT_PT_NONE";
    Name = "";
    Colour = 0x000000;
    MenuVisible = 1;
    MenuSection = 11;
    Available = 1;
    Description = "Erases particles.";
    Properties = 0;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    MenuIconFn = &Element_NONE::MenuIcon;
}

// The eraser's button shows a red cross, two pixels thick, drawn for the 26-pixel menu buttons; a narrow icon
// stays black.
std::unique_ptr<ImageBuffer> Element_NONE::MenuIcon(int, int width, int height)
{
    auto icon = std::make_unique<ImageBuffer>(width, height);
    constexpr uint32_t CrossColour = 0xFE0000;
    // A width of 26 gives 11, so j runs from 17 down to 10 and fills rows 3 to 10. Widths below 12
    // give at most 3 and draw nothing.
    const int half = (icon->width - 4) / 2;
    // Drops pixels beyond the sides or the bottom, so small icons are not written out of bounds.
    // Rows start at 3, hence no test for negative ones.
    auto mark = [&icon](int column, int row) {
        if (column >= 0 && column < icon->width && row < icon->height)
            icon->pixels[static_cast<size_t>(row) * icon->width + column] = CrossColour;
    };
    if (half > 3) {
        for (int j = 17; j >= 21 - half; --j) {
            // Row 3 marks columns 9, 10, 16 and 17; the two strokes then close in, cross and part
            // again by row 10.
            const int row = 20 - j;
            mark(26 - j, row);
            mark(27 - j, row);
            mark(j - 1, row);
            mark(j, row);
        }
    }
    return icon;
}
