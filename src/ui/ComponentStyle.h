#pragma once

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "ui/Colour.h"

#include <memory>

namespace ui {

enum class Alignment
{
    Near = 0, // left, or top
    Middle = 1,
    Far = 2, // right, or bottom
};

struct BoxSides
{
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
};

// How one component looks. Widgets pick one colour of each group by their state: disabled, pressed, hovered, idle.
// Copies are deep: a copied style holds its own copy of the texture.
class ComponentStyle
{
public:
    ComponentStyle() = default;
    ComponentStyle(const ComponentStyle& other);
    ComponentStyle& operator=(const ComponentStyle& other);
    ComponentStyle(ComponentStyle&&) noexcept = default;
    ComponentStyle& operator=(ComponentStyle&&) noexcept = default;

    // Drawn by the tool button in place of its background; null when there is none.
    ImageBuffer* Texture() const { return texture.get(); }
    // Keeps a copy of the image (the caller keeps its own); null only drops the texture held so far.
    void SetTexture(const ImageBuffer* image);

    Alignment verticalAlign = Alignment::Middle;
    Alignment horizontalAlign = Alignment::Middle;
    Colour backgroundHover{20, 20, 20, 255};
    Colour backgroundIdle{0, 0, 0, 255};
    Colour backgroundPressed{255, 255, 255, 255};
    Colour backgroundDisabled{10, 10, 10, 255};
    Colour textHover{255, 255, 255, 255};
    Colour textIdle{255, 255, 255, 255};
    Colour textPressed{0, 0, 0, 255};
    Colour textDisabled{100, 100, 100, 255};
    Colour borderHover{255, 255, 255, 255};
    Colour borderIdle{200, 200, 200, 255};
    Colour borderPressed{235, 235, 235, 255};
    Colour borderFavourite{255, 255, 0, 255}; // only the tool button draws it, and it sets its own
    Colour borderDisabled{100, 100, 100, 255};
    BoxSides margin{1, 4, 1, 4};
    // A side with a nonzero width is drawn one pixel wide; the widths only choose the sides.
    BoxSides borderWidth{1, 1, 1, 1};
    IconCode iconId = 0; // a toolkit icon drawn before the text; 0 for none

private:
    std::unique_ptr<ImageBuffer> texture;
};

} // namespace ui
