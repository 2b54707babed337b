#pragma once

#include "particles/ParticleRecord.h"

#include <optional>
#include <string>
#include <variant>

class ConsoleGameController;
class ConsoleGameModel;
class Tool;

enum class ConsoleFieldKind
{
    IntegerField,
    FloatField,
    // The particle's type: never written directly, changed through the simulation's conversion.
    TypeField,
};

// A particle field that a console property names.
using ConsoleField = std::variant<int ParticleRecord::*, unsigned ParticleRecord::*, float ParticleRecord::*>;

// The console's command interpreter, which the game screen owns. Its hooks see every input event, tick, tool change
// and drawn frame before the game screen does; a hook that answers false stops the game screen's own handling. The
// base class lets everything through and runs no commands.
class CommandInterface
{
protected:
    std::string lastError;
    ConsoleGameModel* gameModel;
    ConsoleGameController* gameController;

public:
    CommandInterface(ConsoleGameController* controller, ConsoleGameModel* model);
    virtual ~CommandInterface() = default;

    CommandInterface(const CommandInterface&) = delete;
    CommandInterface& operator=(const CommandInterface&) = delete;

    // Slot 0 left, 1 right, 2 middle, 3 replace.
    virtual bool HookToolSelected(int slot, Tool* tool);
    virtual bool HookMouseMove(int x, int y, int dx, int dy);
    // Button 1 left, 2 middle, 3 right.
    virtual bool HookMouseDown(int x, int y, int button);
    // Type 0 a release, 1 the window lost the focus, 2 the pointer left the field while drawing.
    virtual bool HookMouseUp(int x, int y, int button, int type);
    virtual bool HookMouseWheel(int x, int y, int delta);
    virtual bool HookKeyPress(int key, int unicode, bool shift, bool ctrl, bool alt);
    virtual bool HookKeyRelease(int key, int unicode, bool shift, bool ctrl, bool alt);
    virtual bool HookTick();
    virtual void HookFrameDrawn();

    // Runs a command line: 0 when it gave a value, -1 on failure. LastError then holds the value or the error.
    virtual int RunCommand(std::string command);
    // The line with a colour code before each word.
    virtual std::string HighlightCommand(std::string command);

    // Kinds 0 and 2 are also echoed to standard output.
    void Log(int kind, const std::string& text);
    // The field a property name denotes, with its kind; nothing (and kind unchanged) for any other name.
    std::optional<ConsoleField> LookupProperty(const std::string& name, ConsoleFieldKind& kind) const;
    // The element id for a name, letter case ignored; 0 for NONE, -1 when no available element has the name.
    int LookupElement(const std::string& name) const;
    std::string LastError() const { return lastError; }
};
