#pragma once

#include "ui/Desktop.h"

#include <deque>
#include <functional>
#include <string>

// The desktop for tests: a frame loop that runs scripted steps, a clipboard held in memory, modifier keys the test
// sets and a cursor flag. Install it with the Driver.
class FakeDesktop final : public ui::Desktop
{
public:
    using Step = std::function<void()>;

    // Each nested frame runs the next queued step (input, usually) before its tick and paint. A loop that is still
    // running after FrameLimit frames fails the test and stops the window manager, so a script that never answers
    // a dialogue cannot hang the tests.
    void RunFrameLoop() override;
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    // Runs the steps queued for the paste first, as the real clipboard dispatches input while it waits.
    std::string FetchClipboardText() override;
    int QueryModifierKeys() override { return modifiers; }
    void ShowSystemCursor(bool show) override { cursorShown = show; }
    void ApplyDisplaySettings(int scale, bool fullscreen) override
    {
        displayScale = scale;
        displayFullscreen = fullscreen;
        ++displayChanges;
    }

    void QueueFrameStep(Step step) { frameSteps.push_back(std::move(step)); }
    void QueueDuringPaste(Step step) { pasteSteps.push_back(std::move(step)); }

    static constexpr int FrameLimit = 10000;

    std::string clipboard;
    int modifiers = 0;
    bool cursorShown = true;
    // The display settings applied last, and how many times any were applied.
    int displayScale = 1;
    bool displayFullscreen = false;
    int displayChanges = 0;
    int nestedLoops = 0;  // frame loops entered so far
    int nestedFrames = 0; // frames they ran, in all
    int loopDepth = 0;    // frame loops running now

private:
    std::deque<Step> frameSteps;
    std::deque<Step> pasteSteps;
};
