#include "graphics/ImageBuffer.h"

#include <algorithm>
#include <cstddef>

ImageBuffer::ImageBuffer(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), 0u)
{}
