#pragma once

// The icons handed to the desktop, compiled in from their text art in assets/icons.
struct DesktopIcon
{
    int width;
    int height;
    const unsigned char* rgba; // width * height pixels, four bytes each: red, green, blue, alpha
};

// The save-file icon at 32 x 32 and 16 x 16 pixels.
extern const DesktopIcon SaveIcon32;
extern const DesktopIcon SaveIcon16;
