#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

struct SDL_SysWMmsg;

// The CLIPBOARD selection of the X server that SDL's window lives on. The program offers its text by owning the
// selection and answering requests as they arrive in SDL's event stream; a paste asks the owner and waits for its
// answer, passing every other event on meanwhile. Every X call runs under SDL's window-system lock. Main thread only.
class X11Clipboard
{
public:
    using EventSink = std::function<void(const SDL_Event&)>;

    // Connects to SDL's display and window (after the video mode is set). Without an X11 window the clipboard
    // stays inert: copying keeps the text, pasting gives an empty text.
    X11Clipboard();
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    void Connect(EventSink passOn);
    bool IsConnected() const { return connection != nullptr; }

    void SetText(const std::string& text);
    // The owner's text, empty when there is none or it does not answer within the wait, "?" when its answer cannot
    // be read. Of a longer text only the first MostPastedBytes are taken.
    std::string FetchText();
    // Answers the selection requests and notices the loss of the selection.
    void AnswerSelectionEvent(const SDL_SysWMmsg& message);

    const std::string& OfferedText() const { return clipboardText; }

    static constexpr Uint32 ReplyWaitMilliseconds = 1000;
    // Far beyond any text a box of the game holds; the owner of the clipboard may offer any length.
    static constexpr unsigned long MostPastedBytes = 1 << 20;

private:
    struct Connection;
    class Lock;

    bool WaitForReply();

    std::string clipboardText; // what the program offers; emptied when another client takes the selection
    EventSink passOn;
    std::unique_ptr<Connection> connection; // the X side, kept out of this header: its names clash with the toolkit's
};
