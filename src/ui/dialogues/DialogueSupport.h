#pragma once

#include "ui/Colour.h"
#include "ui/Desktop.h"
#include "ui/WindowManager.h"

#include <memory>

namespace ui {
class Window;
}

// The frame every standard dialogue draws under its components: the window's rectangle and a one-pixel margin
// blacked out, and a light grey outline.
void PaintDialogueFrame(const ui::Window& window);

constexpr ui::Colour DialogueButtonBorder{200, 200, 200, 255};
// A label built with this height follows its wrapped text.
constexpr int AutomaticHeight = -1;

// What a blocking dialogue hands back to the caller waiting in the nested frame loop, shared by the caller and the
// dialogue's callback. The callback writes the answer and, when it is deleted with its dialogue, records that, so
// the caller knows whether the dialogue still exists.
template <typename Result> struct BlockingState
{
    Result result{};
    bool dialogueGone = false;
};

// Runs the nested frame loop until the dialogue's answer ends it and gives the answer. A dialogue still open when
// the loop ends (the program is quitting) loses its callback, so that a later answer cannot end some other loop.
// An end request still pending when the dialogue opens belongs to the loop outside (its dialogue was answered
// earlier in the same frame): it is held back while this loop runs and handed back afterwards, so that neither
// loop ends on the other's answer.
template <typename Result, typename Callback>
Result AwaitAnswer(std::unique_ptr<Callback>& dialogueCallback, const std::shared_ptr<BlockingState<Result>>& state)
{
    ui::WindowManager& manager = ui::WindowManager::Instance();
    const bool outerLoopEnding = manager.InnerLoopEnded();
    manager.ClearInnerLoopEnd();
    ui::RunFrameLoop();
    if (outerLoopEnding)
        manager.EndInnerLoop();
    if (!state->dialogueGone)
        dialogueCallback.reset();
    return state->result;
}
