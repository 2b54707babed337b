/*
 * Forwards glyph and text drawing to PixelOps on the surface that Whole() gives, passing colour
 * and alpha on as they are. Glyph codes are cut to their low byte, so 0x141 becomes 0x41, and a
 * null C string yields 0.
 */
#include "rendering/Renderer.h"

int Renderer::DrawGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    return PixelOps::DrawGlyph(Whole(), x, y, code & 0xFF, r, g, b, a);
}

int Renderer::AddGlyph(int x, int y, int code, int r, int g, int b, int a)
{
    return PixelOps::AddGlyph(Whole(), x, y, code & 0xFF, r, g, b, a);
}

int Renderer::WriteText(int x, int y, const char* text, int r, int g, int b, int a)
{
    return text == nullptr ? 0 : PixelOps::WriteText(Whole(), x, y, text, r, g, b, a);
}

int Renderer::WriteText(int x, int y, const std::string& text, int r, int g, int b, int a)
{
    return PixelOps::WriteText(Whole(), x, y, text, r, g, b, a);
}

int Renderer::WriteTextOutlined(int x, int y, const std::string& text, int r, int g, int b, int a)
{
    return PixelOps::WriteTextOutlined(Whole(), x, y, text, r, g, b, a);
}
