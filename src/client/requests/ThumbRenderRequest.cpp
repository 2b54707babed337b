/*
 * Renders an owned save in a single step and leaves the scaled picture in Result as a raw pointer.
 * Step moves the save out, so a request can render once; a second Step would find no save and
 * fail.
 */
#include "client/requests/ThumbRenderRequest.h"

#include <utility>

#include "graphics/ImageBuffer.h"
#include "rendering/SaveRenderer.h"
#include "saves/GameSave.h"

ThumbRenderRequest::ThumbRenderRequest(std::unique_ptr<GameSave> save, bool decorations, bool fire, int width,
                                       int height, int listenerId, RequestListener* listener, int identifier)
    : Request(RequestBroker::KindThumbRender), width(width), height(height), decorations(decorations), fire(fire),
      save(std::move(save))
{
    ListenerID = listenerId;
    Listener = listener;
    Identifier = identifier;
}

ThumbRenderRequest::~ThumbRenderRequest() = default;

RequestBroker::StepResult ThumbRenderRequest::Step(RequestBroker&)
{
    // The copy goes whatever the render gives, a save that does not decode included.
    const std::unique_ptr<GameSave> rendered = std::move(save);
    if (!rendered)
        return RequestBroker::StepFailed;
    std::unique_ptr<ImageBuffer> picture = SaveRenderer::Instance().RenderSave(rendered.get(), decorations, fire);
    if (!picture)
        return RequestBroker::StepFailed;
    picture->ScaleTo(width, height, true, true);
    // Ownership leaves the smart pointer here, so whoever takes Result must free it as an
    // ImageBuffer.
    Result = picture.release();
    return RequestBroker::StepDone;
}

void ThumbRenderRequest::DiscardResult()
{
    Request::DiscardResult();
    // The cast selects the right destructor. Clearing Result in the same expression makes a
    // repeated call harmless, since deleting null does nothing.
    delete static_cast<ImageBuffer*>(std::exchange(Result, nullptr));
}
