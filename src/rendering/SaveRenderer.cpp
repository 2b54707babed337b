#include "rendering/SaveRenderer.h"

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"
#include "saves/GameSave.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>

namespace {

// Rounds of particle and fire drawing before a render with fire, so flames look as they do after some frames of play.
constexpr int FireWarmUpRounds = 15;
constexpr int FailureSide = 64;
constexpr int FailureGlyph = 'x';

} // namespace

SaveRenderer::SaveRenderer()
    : canvas(std::make_unique<Canvas>()), simulation(std::make_unique<Simulation>()),
      renderer(std::make_unique<Renderer>(canvas.get(), simulation.get()))
{
    renderer->decorationsEnabled = 1;
    renderer->blackDecorationsOnly = true;
}

SaveRenderer::~SaveRenderer() = default;

std::unique_ptr<ImageBuffer> SaveRenderer::RenderSave(const GameSave* save, bool decorations, bool fire)
{
    const std::lock_guard<std::mutex> hold(renderLock);
    if (!save)
        return nullptr;
    const int width = static_cast<int>(std::min<unsigned>(save->cellWidth, CellColumns)) * CELL;
    const int height = static_cast<int>(std::min<unsigned>(save->cellHeight, CellRows)) * CELL;

    canvas->BeginDraw();
    canvas->ClearAll();
    simulation->ClearAll();
    // Importing decodes a packed save. The caller's save stays as it was: a packed one is decoded as a copy (which
    // holds only the bytes), an unpacked one is only read.
    std::optional<GameSave> decoded;
    GameSave* imported = const_cast<GameSave*>(save);
    if (save->IsPacked())
        imported = &decoded.emplace(*save);
    std::unique_ptr<ImageBuffer> image;
    if (simulation->ImportSave(imported) == 0) {
        // Without decorations only the near-black ones show, so a drawing's black parts survive.
        renderer->blackDecorationsOnly = !decorations;
        renderer->decorationsEnabled = 1;
        renderer->ResetAccumulation();
        if (fire) {
            for (int round = 0; round < FireWarmUpRounds; round++) {
                renderer->DrawParticles();
                renderer->DrawFireLayer();
                renderer->ClearView();
            }
        }
        renderer->DrawScene();
        renderer->FinishScene();
        image = std::make_unique<ImageBuffer>(width, height);
        for (int y = 0; y < height; y++)
            std::copy_n(canvas->pixels.get() + static_cast<std::size_t>(y) * CanvasWidth, width,
                        image->pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    canvas->EndDraw();
    return image;
}

std::unique_ptr<ImageBuffer> SaveRenderer::RenderSaveData(const char* data, int length, bool decorations, bool fire)
{
    std::optional<GameSave> save;
    try {
        save.emplace(data, length);
    } catch (const std::exception&) {
        auto failure = std::make_unique<ImageBuffer>(FailureSide, FailureSide);
        failure->BlendGlyph(FailureSide / 2, FailureSide / 2, FailureGlyph, 255, 255, 255, 255);
        return failure;
    }
    return RenderSave(&*save, decorations, fire);
}
