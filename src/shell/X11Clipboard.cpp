/*
 * Copies and pastes through X's selection protocol. SetText keeps the text and claims ownership;
 * the text itself travels only when another client asks and AnswerSelectionEvent writes it to that
 * client's window. FetchText goes the other way: the owner is asked to write to a property of this
 * window, WaitForReply pumps events until the notice arrives, and the property is then read and
 * deleted. Connect must have found an X11 window for any of this; until then connection is null
 * and the X calls are skipped.
 */
#include "shell/X11Clipboard.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

struct X11Clipboard::Connection
{
    // Display, window and lock functions are borrowed from SDL, so nothing here closes them.
    Display* display = nullptr;
    Window window = 0;
    void (*lock)() = nullptr;
    void (*unlock)() = nullptr;
    Atom clipboard = None;
    Atom targets = None;
    Atom utf8 = None;
};

// Holds SDL's window-system lock for a scope.
class X11Clipboard::Lock
{
public:
    explicit Lock(const Connection& connection) : unlock(connection.unlock)
    {
        if (connection.lock)
            connection.lock();
    }
    ~Lock()
    {
        if (unlock)
            unlock();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    // Kept as a copy, so releasing the lock does not depend on the Connection still being there.
    void (*unlock)();
};

X11Clipboard::X11Clipboard() = default;
// Defined here because deleting the Connection needs its complete type, which the header lacks.
X11Clipboard::~X11Clipboard() = default;

void X11Clipboard::Connect(EventSink sink)
{
    passOn = std::move(sink);
    // SDL discards window-system events by default; without this neither requests nor replies
    // would arrive.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SysWMinfo info;
    // SDL_GetWMInfo checks this version and fails if it is not filled in.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11)
        return;
    auto x = std::make_unique<Connection>();
    x->display = info.info.x11.display;
    x->window = info.info.x11.window;
    x->lock = info.info.x11.lock_func;
    x->unlock = info.info.x11.unlock_func;
    Lock held(*x);
    // A fresh server may not know these names yet; asking only for existing atoms would leave them None, and the
    // first claim of the selection would then end the program with an X error.
    x->clipboard = XInternAtom(x->display, "CLIPBOARD", False);
    x->targets = XInternAtom(x->display, "TARGETS", False);
    x->utf8 = XInternAtom(x->display, "UTF8_STRING", False);
    // Set last, so a non-null connection implies that its atoms are ready.
    connection = std::move(x);
}

void X11Clipboard::SetText(const std::string& offered)
{
    clipboardText = offered;
    if (!connection)
        return;
    const Connection& x = *connection;
    Lock held(x);
    XSetSelectionOwner(x.display, x.clipboard, x.window, CurrentTime);
    // Xlib buffers requests; the flush makes the claim reach the server now.
    XFlush(x.display);
}

bool X11Clipboard::WaitForReply()
{
    const Uint32 start = SDL_GetTicks();
    SDL_Event event;
    while (SDL_GetTicks() - start <= ReplyWaitMilliseconds) {
        if (!SDL_PollEvent(&event)) {
            SDL_Delay(1);
            continue;
        }
        if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
            const XEvent& x = event.syswm.msg->event.xevent;
            if (x.type == SelectionNotify && x.xselection.requestor == connection->window)
                return true;
        }
        // This must include requests for the selection: when the program pastes its own text, its
        // own answer is given from here, and without it the wait would run out.
        if (passOn)
            passOn(event);
    }
    return false;
}

std::string X11Clipboard::FetchText()
{
    if (!connection)
        return {};
    const Connection& x = *connection;
    {
        // The scope returns the lock before the wait, during which AnswerSelectionEvent may take
        // it.
        Lock held(x);
        if (XGetSelectionOwner(x.display, x.clipboard) == None)
            return {};
        // The answer is to be stored in a property of this window that is named after the
        // selection itself.
        XConvertSelection(x.display, x.clipboard, x.utf8, x.clipboard, x.window, CurrentTime);
        XFlush(x.display);
    }
    if (!WaitForReply())
        return {};

    Lock held(x);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // A read of length zero fetches no text; it only reports in remaining how many bytes are
    // there.
    XGetWindowProperty(x.display, x.window, x.clipboard, 0, 0, False, AnyPropertyType, &type, &format, &items,
                       &remaining, &data);
    if (data)
        XFree(data);
    if (remaining == 0)
        return {};
    data = nullptr;
    // The length is asked in 32-bit units; what lies beyond the bound stays in the property, which is deleted below.
    const long units = static_cast<long>((std::min(remaining, MostPastedBytes) + 3) / 4);
    if (XGetWindowProperty(x.display, x.window, x.clipboard, 0, units, False, AnyPropertyType, &type, &format, &items,
                           &remaining, &data) != Success) {
        std::printf("Failed to pull from clipboard\n");
        return "?";
    }
    // The text ends at its first zero byte or at the end of what came (items of the format's size; Xlib hands
    // 32-bit items over as longs).
    const size_t bytes = items * (format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1);
    std::string result =
        data ? std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), bytes))
             : std::string();
    // Where a long has 8 bytes, 32-bit items take up twice the space asked for, so the bound is
    // applied again.
    if (result.size() > MostPastedBytes)
        result.resize(MostPastedBytes);
    if (data)
        XFree(data);
    XDeleteProperty(x.display, x.window, x.clipboard);
    return result;
}

void X11Clipboard::AnswerSelectionEvent(const SDL_SysWMmsg& message)
{
    if (message.subsystem != SDL_SYSWM_X11 || !connection)
        return;
    const Connection& x = *connection;
    Lock held(x);
    const XEvent& event = message.event.xevent;
    if (event.type == SelectionClear) {
        clipboardText.clear();
        return;
    }
    if (event.type != SelectionRequest)
        return;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    XEvent reply = {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = request.property;
    reply.xselection.time = request.time;
    if (request.target == x.targets) {
        // Format 32 data is passed to Xlib as an array of longs, which is what Atom is; the count
        // is in items, not bytes.
        const Atom targets[] = {x.targets, XA_STRING, x.utf8};
        XChangeProperty(x.display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), 3);
    } else if (request.target == XA_STRING || request.target == x.utf8) {
        // The zero after the text is part of the answer.
        XChangeProperty(x.display, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(clipboardText.c_str()),
                        static_cast<int>(clipboardText.size() + 1));
    } else {
        // A property of None tells the requestor that this target is refused, so it need not wait.
        reply.xselection.property = None;
    }
    // Sent after the property is written, since the requestor reads it on receiving this notice.
    XSendEvent(x.display, request.requestor, False, NoEventMask, &reply);
}
