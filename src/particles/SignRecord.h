#pragma once

#include <string>

class Simulation;

// A text sign at a pixel of the simulation: plain text, a live value ("{p}", "{aheat}", "{t}") or a link.
struct SignRecord
{
    enum Justification : int
    {
        Left = 0,
        Centre = 1,
        Right = 2,
        NoPointer = 3, // no pointer; the box is placed as for a centred sign
    };
    static constexpr int MaxSigns = 16;

    int x = 0;
    int y = 0;
    int justification = Left;
    std::string text;

    SignRecord() = default;
    SignRecord(std::string text, int x, int y, int justification);

    // What the renderer draws: the live value, a link's label or the text, at most 255 characters of it.
    std::string DisplayText(const Simulation* sim) const;
    // The box drawn round the display text.
    void Bounds(const std::string& displayText, int& x0, int& y0, int& w, int& h) const;
    // For a link form: its kind letter ('b', 'c', 't' or 's') and the offset of the "|" that ends its target;
    // 0 for anything else.
    static int ParseLink(const char* text, char* kind);
};
