#pragma once

#include "elements/Element.h"

class Element_NONE : public Element
{
public:
    Element_NONE();

    // The eraser's menu icon; the tool id is not needed.
    static std::unique_ptr<ImageBuffer> MenuIcon(int toolId, int width, int height);
};
