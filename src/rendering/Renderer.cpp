/*
 * Runs a frame as a fixed sequence of layers and keeps the mode state. Each mode list is the
 * source and its OR word is derived from it, so every edit ends in a recompute, which also wipes
 * the fire planes and the persistent image when fire or persistence goes off. The layers write
 * through `view`, which DrawScene points at the warp buffer for a lensed frame and restores before
 * applying the lens.
 */
#include "rendering/Renderer.h"

#include "particles/Simulation.h"
#include "rendering/BandedDrawing.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t ViewWords = static_cast<std::size_t>(CanvasWidth) * CanvasHeight;
// Full canvas rows, right margin included, so the saved image has the view's stride and a single
// memcpy of 629 x 384 = 241536 words restores it.
constexpr std::size_t PersistentWords = static_cast<std::size_t>(CanvasWidth) * SimAreaHeight;

uint32_t OrOf(const std::vector<uint32_t>& modes)
{
    uint32_t all = 0;
    for (const uint32_t mode : modes)
        all |= mode;
    return all;
}

// Each channel that still glows loses one step, so a pixel left alone fades to black.
uint32_t FadeByOne(uint32_t pixel)
{
    // 0x00FF0100 becomes 0x00FE0000: red drops from 255 to 254, green from 1 to 0, and blue stays
    // at 0 instead of wrapping to 255.
    uint32_t faded = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t channel = (pixel >> shift) & 0xFF;
        faded |= (channel != 0 ? channel - 1 : 0) << shift;
    }
    return faded;
}

} // namespace

// The persistent buffer starts zeroed because the first persistent frame copies it before anything
// was saved; the warp buffer can stay unset, as DrawScene fills it before use.
Renderer::Renderer(Canvas* canvas, Simulation* simulation)
    : simulation(simulation), canvas(canvas), view(canvas->pixels.get()),
      persistentBuffer(new uint32_t[PersistentWords]()), warpBuffer(new uint32_t[ViewWords])
{
    BuildPresets();
    BuildFireKernel();
    BuildGradients();
    EnableRenderMode(RenderPoint);
    EnableRenderMode(RenderFire);
    EnableRenderMode(RenderSpark);
}

Renderer::~Renderer() = default;

void Renderer::BuildPresets()
{
    const std::vector<uint32_t> effectsAndPoint = {RenderEffects, RenderPoint};
    presets = {{
        {"Alternative Velocity Display", effectsAndPoint, {DisplayAltAir}, ColourNormal},
        {"Velocity Display", effectsAndPoint, {DisplayVelocity}, ColourNormal},
        {"Pressure Display", effectsAndPoint, {DisplayPressure}, ColourNormal},
        {"Persistent Display", effectsAndPoint, {DisplayPersistent}, ColourNormal},
        {"Fire Display", {RenderFire, RenderSpark, RenderEffects, RenderPoint}, {}, ColourNormal},
        {"Blob Display", {RenderFire, RenderSpark, RenderEffects, RenderBlob}, {}, ColourNormal},
        {"Heat Display", {RenderPoint}, {DisplayAirHeat}, ColourHeat},
        {"Fancy Display",
         {RenderFire, RenderSpark, RenderGlow, RenderBlur, RenderEffects, RenderPoint},
         {DisplayWarp},
         ColourNormal},
        {"Nothing Display", {RenderPoint}, {}, ColourNormal},
        {"Heat Gradient Display", {RenderPoint}, {}, ColourHeatGradient},
        {"Life Gradient Display", {RenderPoint}, {}, ColourLife},
    }};
}

void Renderer::ClearView()
{
    canvas->ClearAll();
}

void Renderer::DrawScene()
{
    const bool persistent = (displayMode & DisplayPersistent) != 0;
    const bool warped = (displayMode & DisplayWarp) != 0;
    // The last frame's faded picture goes in as the background, onto the canvas even when the
    // layers are about to be sent to the warp buffer.
    if (persistent)
        std::memcpy(view, persistentBuffer.get(), PersistentWords * sizeof(uint32_t));
    uint32_t* const normalView = view;
    if (warped) {
        view = warpBuffer.get();
        std::fill_n(view, ViewWords, 0u);
    }
    DrawAirLayer();
    DrawGravityField();
    DrawWallLayer();
    DrawParticles();
    // Saved before fire, flashes and signs are drawn, so those leave no trails.
    if (persistent)
        std::transform(view, view + PersistentWords, persistentBuffer.get(), FadeByOne);
    DrawFireLayer();
    DrawFlashOverlay();
    DrawGravityZones();
    DrawSignLayer();
    if (warped) {
        view = normalView;
        ApplyGravityLens(warpBuffer.get());
    }
}

void Renderer::FinishScene()
{
    DrawZoomWindow();
}

void Renderer::EnableRenderMode(uint32_t mask)
{
    if (std::find(renderModes.begin(), renderModes.end(), mask) != renderModes.end())
        return;
    renderModes.push_back(mask);
    RecomputeRenderMode();
}

void Renderer::DisableRenderMode(uint32_t mask)
{
    // Modes share bits, so the word is rebuilt from what remains: dropping RenderFire (0x0003F380)
    // while RenderSpark (0x0004F380) stays gives 0x0004F380, where clearing the mask's bits would
    // also lose 0xF380.
    renderModes.erase(std::remove(renderModes.begin(), renderModes.end(), mask), renderModes.end());
    RecomputeRenderMode();
}

void Renderer::ReplaceRenderModes(const std::vector<uint32_t>& modes)
{
    renderModes = modes;
    RecomputeRenderMode();
}

void Renderer::EnableDisplayMode(uint32_t bit)
{
    if (std::find(displayModes.begin(), displayModes.end(), bit) != displayModes.end())
        return;
    // An air view already listed goes out whichever bit comes in; a bit already present has
    // returned above and changes nothing.
    displayModes.erase(std::remove_if(displayModes.begin(), displayModes.end(),
                                      [](uint32_t mode) { return (mode & AirViewBits) != 0; }),
                       displayModes.end());
    displayModes.push_back(bit);
    RecomputeDisplayMode();
}

void Renderer::DisableDisplayMode(uint32_t bit)
{
    displayModes.erase(std::remove(displayModes.begin(), displayModes.end(), bit), displayModes.end());
    RecomputeDisplayMode();
}

void Renderer::ReplaceDisplayModes(const std::vector<uint32_t>& modes)
{
    displayModes = modes;
    RecomputeDisplayMode();
}

void Renderer::RecomputeRenderMode()
{
    const uint32_t old = renderMode;
    renderMode = OrOf(renderModes);
    // Only going from some fire bits to none wipes: swapping RenderFire for RenderSpark in one
    // ReplaceRenderModes call keeps the glow.
    if ((old & FireLayerBits) != 0 && (renderMode & FireLayerBits) == 0)
        ResetAccumulation();
}

void Renderer::RecomputeDisplayMode()
{
    const uint32_t old = displayMode;
    displayMode = OrOf(displayModes);
    if ((old & DisplayPersistent) != 0 && (displayMode & DisplayPersistent) == 0)
        ResetAccumulation();
}

void Renderer::ResetAccumulation()
{
    std::memset(fireRed, 0, sizeof fireRed);
    std::memset(fireGreen, 0, sizeof fireGreen);
    std::memset(fireBlue, 0, sizeof fireBlue);
    std::fill_n(persistentBuffer.get(), PersistentWords, 0u);
}
