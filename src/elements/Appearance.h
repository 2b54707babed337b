#pragma once

#include "base/Random.h"

#include <array>
#include <cstdint>

class Simulation;
struct ParticleRecord;

// How an appearance function tells the renderer to draw a particle. The twelve lowest bits are the pixel looks.
enum LookFlags : int
{
    LookPlain = 0x1,
    LookBlob = 0x2,
    LookBlur = 0x4,
    LookGlow = 0x8,
    LookSparkle = 0x10,
    LookFlare = 0x20,
    LookBigFlare = 0x40,
    LookAdd = 0x80,
    LookBlend = 0x100,
    LookStickman = 0x200,
    LookNoDeco = 0x1000,
    LookDecoFire = 0x2000,
    LookFireAdd = 0x10000,
    LookFireBlend = 0x20000,
    LookFireSoft = 0x40000,
    LookPortalIn = 0x1000000,
    LookPortalOut = 0x2000000,
    LookLinks = 0x4000000,
    LookChannelLines = 0x8000000,
};

constexpr int PixelLooks = 0xFFF;

// The values an appearance function adjusts. The renderer hands in LookPlain, alpha 255, the element's colour and
// no fire; channel values above 255 are drawn as they come.
struct ParticleLook
{
    int flags = LookPlain;
    int alpha = 255;
    int red = 0, green = 0, blue = 0;
    int fireAlpha = 0, fireRed = 0, fireGreen = 0, fireBlue = 0;
};

// An appearance the renderer keeps for every particle of an element, once its function has said it may.
struct CachedLook
{
    bool ready = false;
    ParticleLook look;
};

// What appearance functions may see of whoever draws them. The renderer is one; thumbnails and tests can make
// their own.
struct AppearanceContext
{
    const Simulation* sim = nullptr;
    // Decoration colours are drawn (nonzero).
    int decorationsEnabled = 1;
    // Only near-black decorations are drawn (thumbnails rendered without decorations).
    bool blackDecorationsOnly = false;
    // 200 colours of the flame, red, green and blue; entry 0 is black.
    std::array<std::array<uint8_t, 3>, 200> flameGradient{};
    // 200 colours of plasma, red, green and blue, from black at entry 0 to pale cyan.
    std::array<std::array<uint8_t, 3>, 200> plasmaGradient{};
    // The drawer's per-element look cache, 256 entries by element id, or none; a pipe shows what it carries by it.
    const CachedLook* lookCache = nullptr;
    // The random numbers of the particle being drawn, drawn ahead by the frame's thread in slot order, when its look
    // is made elsewhere; none when the look draws its own.
    const int* drawnAhead = nullptr;

    // The look's random number `n` (counted from 0 in each call): the one drawn ahead, else the thread's next draw,
    // so a look asks for its numbers in order.
    int LookDraw(int n) const { return drawnAhead != nullptr ? drawnAhead[n] : RandomInt(); }
};
