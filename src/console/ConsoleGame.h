#pragma once

#include <string>

class Simulation;

// What the console needs of the game screen's model.
class ConsoleGameModel
{
public:
    virtual ~ConsoleGameModel() = default;
    // The game screen's current simulation.
    virtual Simulation& Sim() = 0;
    // Puts the text at the front of the game screen's log; with echo it also goes to standard output.
    virtual void AddLogEntry(const std::string& text, bool echo) = 0;
};

// Opens the save preview over the game screen.
class SavePreviewOpener
{
public:
    virtual ~SavePreviewOpener() = default;
    virtual void OpenPreview(int saveId, int saveDate, bool openAtOnce) = 0;
};

// What the console needs of the game screen's controller.
class ConsoleGameController
{
public:
    virtual ~ConsoleGameController() = default;
    // Opens the game screen's save preview; never null.
    virtual SavePreviewOpener* PreviewOpener() = 0;
    // Turns every spark back into the conductor it carries.
    virtual void RevertSparks() = 0;
};
