/*
 * Puts mode changes into the attached renderer and then has the registered views read the result
 * back through the getters. The views receive no values with a notification, so what they show is
 * what the renderer holds after the change.
 */
#include "screens/local/render/RenderModel.h"

#include "rendering/Renderer.h"
#include "screens/local/render/RenderView.h"

RenderModel::~RenderModel() = default;

void RenderModel::AddView(RenderView* view)
{
    // A bare pointer, neither owned nor removed again, so the view has to stay alive for as long
    // as the model broadcasts.
    views.push_back(view);
    view->NotifyRendererAttached(this);
    view->NotifyRenderModesChanged(this);
    view->NotifyDisplayModesChanged(this);
    view->NotifyColourModeChanged(this);
}

void RenderModel::AttachRenderer(Renderer* attached)
{
    renderer = attached;
    // The renderer pointer goes out before the modes, in the same order as in AddView.
    BroadcastRenderer();
    BroadcastRenderModes();
    BroadcastDisplayModes();
    BroadcastColourMode();
}

void RenderModel::EnableRenderMode(uint32_t mask)
{
    if (renderer)
        renderer->EnableRenderMode(mask);
    // Sent even without a renderer: the word then reads 0, and a box that was just ticked is set
    // back from it.
    BroadcastRenderModes();
}

void RenderModel::DisableRenderMode(uint32_t mask)
{
    if (renderer)
        renderer->DisableRenderMode(mask);
    BroadcastRenderModes();
}

uint32_t RenderModel::RenderModeWord() const
{
    return renderer ? renderer->renderMode : 0;
}

void RenderModel::EnableDisplayMode(uint32_t bits)
{
    if (renderer)
        renderer->EnableDisplayMode(bits);
    BroadcastDisplayModes();
}

void RenderModel::DisableDisplayMode(uint32_t bits)
{
    if (renderer)
        renderer->DisableDisplayMode(bits);
    BroadcastDisplayModes();
}

uint32_t RenderModel::DisplayModeWord() const
{
    return renderer ? renderer->displayMode : 0;
}

void RenderModel::SelectColourMode(uint32_t mode)
{
    if (renderer)
        renderer->SelectColourMode(mode);
    BroadcastColourMode();
}

uint32_t RenderModel::ColourModeValue() const
{
    return renderer ? renderer->CurrentColourMode() : 0;
}

void RenderModel::ApplyPreset(int index)
{
    // An index outside the range, such as -1, changes nothing but still refreshes the views below.
    if (renderer && index >= 0 && index < PresetCount) {
        // Copied first: the renderer's lists are replaced from them.
        const ViewPreset preset = renderer->presets[static_cast<size_t>(index)];
        renderer->ReplaceRenderModes(preset.RenderModes);
        renderer->ReplaceDisplayModes(preset.DisplayModes);
        renderer->SelectColourMode(preset.ColourMode);
    }
    // A preset replaces all three settings, so the three groups of boxes are refreshed together,
    // after the last change.
    BroadcastRenderModes();
    BroadcastDisplayModes();
    BroadcastColourMode();
}

void RenderModel::BroadcastRenderer()
{
    for (RenderView* view : views)
        view->NotifyRendererAttached(this);
}

void RenderModel::BroadcastRenderModes()
{
    for (RenderView* view : views)
        view->NotifyRenderModesChanged(this);
}

void RenderModel::BroadcastDisplayModes()
{
    for (RenderView* view : views)
        view->NotifyDisplayModesChanged(this);
}

void RenderModel::BroadcastColourMode()
{
    for (RenderView* view : views)
        view->NotifyColourModeChanged(this);
}
