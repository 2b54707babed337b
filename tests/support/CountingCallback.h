#pragma once

#include "game/ScreenCallbacks.h"

// Counts how often a screen told its opener that it closed.
class CountingCallback final : public ControllerCallback
{
public:
    explicit CountingCallback(int& count) : count(count) {}
    void ChildClosed() override { ++count; }

private:
    int& count;
};
