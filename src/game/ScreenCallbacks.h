#pragma once

#include "ui/Colour.h"

#include <memory>

class SaveFile;

// How a child screen with a controller of its own reports to the screen that opened it. The child calls it once,
// when its screen has closed, and owns it.
class ControllerCallback
{
public:
    virtual ~ControllerCallback() = default;
    virtual void ChildClosed() {}
};

// The result of a stand-alone window that picks a local save file; the callback owns the file it is given.
class FileSelectedCallback
{
public:
    virtual ~FileSelectedCallback() = default;
    virtual void FileChosen(std::unique_ptr<SaveFile> file) = 0;
};

// The result of a stand-alone window that writes a local save file; the record lives only during the call.
class FileSavedCallback
{
public:
    virtual ~FileSavedCallback() = default;
    virtual void FileWritten(const SaveFile& file) = 0;
};

// The result of the colour picker.
class ColourPickedCallback
{
public:
    virtual ~ColourPickedCallback() = default;
    virtual void ColourChosen(ui::Colour colour) = 0;
};
