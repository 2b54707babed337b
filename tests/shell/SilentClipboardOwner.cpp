/*
 * Takes the clipboard with a never-mapped one-pixel window on a connection of its own, held open
 * until destruction. A failure at any step leaves connection null, which Owns reports.
 */
#include "shell/SilentClipboardOwner.h"

#include <X11/Xlib.h>

SilentClipboardOwner::SilentClipboardOwner(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), window, CurrentTime);
    XSync(display, False);
    // The request returns no result, so ownership is read back.
    if (XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)) != window) {
        XCloseDisplay(display);
        return;
    }
    connection = display;
}

SilentClipboardOwner::~SilentClipboardOwner()
{
    if (connection != nullptr)
        XCloseDisplay(static_cast<Display*>(connection));
}
