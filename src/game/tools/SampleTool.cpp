/*
 * Turns a click into a new selection in the model. With the colour panel open, the drawn colour
 * becomes the decoration colour; otherwise the particle under the point is looked up and its tool
 * goes into the left slot. The button icon is built here too.
 */
#include "game/tools/SampleTool.h"

#include "elements/ElementIds.h"
#include "graphics/ImageBuffer.h"
#include "particles/Simulation.h"

namespace {

constexpr int LeftSlot = 0;
constexpr int OpaqueAlpha = 255;

constexpr uint32_t FrameColour = 0x9F9F9F;
constexpr int PipetteGlyph = 0xE6;
constexpr int PipetteTipGlyph = 0xE7;
constexpr int GlyphHalfSize = 5;

} // namespace

SampleTool::SampleTool(SampleTarget* model)
    : Tool(0, "SMPL", "Sample an element on the screen.", 0, 0, 0, "DEFAULT_UI_SAMPLE", MakeSampleToolIcon),
      model(model)
{}

void SampleTool::ApplyPoint(Simulation& sim, Brush*, ui::Vec2 point)
{
    if (!model)
        return;
    // This comes before the field check because the model supplies the colour and the point is not
    // used.
    if (model->ColourPanelShown()) {
        const int colour = model->SampledColour();
        model->SetDecorationColour(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF, OpaqueAlpha);
        return;
    }
    if (!InsideField(point.x, point.y))
        return;
    // The photon map is consulted first, the reverse of PropertyTool, so a photon entry hides a
    // particle at the same pixel.
    int entry = sim.photonMap[point.y][point.x];
    if (!entry)
        entry = sim.particleMap[point.y][point.x];
    if (!entry)
        return;
    const int index = EntryIndex(entry);
    if (index < 0 || index >= MaxParticles)
        return;
    const ParticleRecord& particle = sim.particles[index];
    if (particle.type <= 0 || particle.type >= ElementId::TableSize)
        return;
    // An ordinary element is found by its type alone. If no tool has that id, the slot keeps what
    // it held.
    if (particle.type != ElementId::LIFE) {
        if (Tool* tool = model->ElementToolById(particle.type))
            model->AssignSlot(LeftSlot, tool);
        return;
    }
    for (Tool* tool : model->MenuTools(GameOfLifeMenu)) {
        // All LIFE particles share one type, so the rule in ctype is matched against the bits of
        // toolId above the low byte: a ctype of 3 matches a toolId from 0x300 to 0x3FF.
        if (tool && tool->toolId >> 8 == particle.ctype)
            model->AssignSlot(LeftSlot, tool);
    }
}

std::unique_ptr<ImageBuffer> MakeSampleToolIcon(int, int width, int height)
{
    auto icon = std::make_unique<ImageBuffer>(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const bool frame = y == 0 || y == height - 1 || x == 0 || x == width - 1;
            icon->pixels[static_cast<size_t>(y) * width + x] = frame ? FrameColour : 0;
        }
    }
    const int x = width / 2 - GlyphHalfSize;
    const int y = height / 2 - GlyphHalfSize;
    // Both glyphs share one position, so the tip is blended over the pipette.
    icon->SetGlyph(x, y, PipetteGlyph, 255, 255, 255, 255);
    icon->BlendGlyph(x, y, PipetteTipGlyph, 100, 180, 255, 255);
    return icon;
}
