#pragma once

#include <memory>

#include "client/requests/RequestBroker.h"

class GameSave;

// Renders a save into a thumbnail on the worker, delivered as an ImageBuffer resized to fit width x height.
class ThumbRenderRequest : public RequestBroker::Request
{
public:
    ThumbRenderRequest(std::unique_ptr<GameSave> save, bool decorations, bool fire, int width, int height,
                       int listenerId = 0, RequestListener* listener = nullptr, int identifier = 0);
    ~ThumbRenderRequest() override;

    RequestBroker::StepResult Step(RequestBroker& broker) override;
    void DiscardResult() override;

private:
    int width;
    int height;
    bool decorations;
    bool fire;
    std::unique_ptr<GameSave> save; // none once rendered
};
