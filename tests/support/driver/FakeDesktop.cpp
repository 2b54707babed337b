/*
 * Runs nested frame loops for the window manager, feeding scripted steps in before each tick, and
 * runs queued paste steps before handing out the clipboard.
 */
#include "support/driver/FakeDesktop.h"

#include "ui/WindowManager.h"

#include <gtest/gtest.h>

void FakeDesktop::RunFrameLoop()
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    ++nestedLoops;
    ++loopDepth;
    for (int frame = 0;; ++frame) {
        if (!manager.IsRunning())
            break;
        if (manager.InnerLoopEnded()) {
            manager.ClearInnerLoopEnd();
            break;
        }
        if (frame == FrameLimit) {
            ADD_FAILURE() << "a nested frame loop ran " << FrameLimit << " frames without being ended";
            manager.Stop();
            break;
        }
        if (!frameSteps.empty()) {
            // The step leaves the queue before it runs, because it may queue more steps or enter
            // another loop that draws from the same queue.
            Step step = std::move(frameSteps.front());
            frameSteps.pop_front();
            step();
        }
        manager.TickTop();
        manager.PaintFrame();
        ++nestedFrames;
    }
    --loopDepth;
}

std::string FakeDesktop::FetchClipboardText()
{
    while (!pasteSteps.empty()) {
        Step step = std::move(pasteSteps.front());
        pasteSteps.pop_front();
        step();
    }
    return clipboard;
}
