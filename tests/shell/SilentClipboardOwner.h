#pragma once

#include <string>

// Another program on the X server that takes the clipboard and then never looks at its events, so that a paste
// waits on it in vain.
class SilentClipboardOwner
{
public:
    explicit SilentClipboardOwner(const std::string& displayName);
    ~SilentClipboardOwner();
    SilentClipboardOwner(const SilentClipboardOwner&) = delete;
    SilentClipboardOwner& operator=(const SilentClipboardOwner&) = delete;

    // Whether it reached the server and took the clipboard.
    bool Owns() const { return connection != nullptr; }

private:
    void* connection = nullptr; // the X display connection, kept out of the header
};
