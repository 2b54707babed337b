/*
 * Copies a style field by field and gives the copy a texture of its own. The copy constructor
 * starts from the defaults and hands over to the assignment operator, which ends in SetTexture, so
 * the image is duplicated in one place.
 */
#include "ui/ComponentStyle.h"

namespace ui {

ComponentStyle::ComponentStyle(const ComponentStyle& other)
{
    *this = other;
}

ComponentStyle& ComponentStyle::operator=(const ComponentStyle& other)
{
    if (this == &other)
        return *this;
    // The fields are listed by hand; one that is added to the class but not here keeps its old
    // value in a copy.
    verticalAlign = other.verticalAlign;
    horizontalAlign = other.horizontalAlign;
    backgroundHover = other.backgroundHover;
    backgroundIdle = other.backgroundIdle;
    backgroundPressed = other.backgroundPressed;
    backgroundDisabled = other.backgroundDisabled;
    textHover = other.textHover;
    textIdle = other.textIdle;
    textPressed = other.textPressed;
    textDisabled = other.textDisabled;
    borderHover = other.borderHover;
    borderIdle = other.borderIdle;
    borderPressed = other.borderPressed;
    borderFavourite = other.borderFavourite;
    borderDisabled = other.borderDisabled;
    margin = other.margin;
    borderWidth = other.borderWidth;
    iconId = other.iconId;
    SetTexture(other.texture.get());
    return *this;
}

void ComponentStyle::SetTexture(const ImageBuffer* image)
{
    // The copy is made before the old texture goes, so a style may be given its own texture.
    std::unique_ptr<ImageBuffer> copy = image ? std::make_unique<ImageBuffer>(*image) : nullptr;
    texture = std::move(copy);
}

} // namespace ui
