#pragma once

#include "console/ConsoleGame.h"
#include "console/KLVScriptInterface.h"
#include "support/Scene.h"

#include <string>
#include <vector>

// The game screen as the console sees it: a real simulation, with the controller's operations recorded.
struct FakeGame : ConsoleGameModel, ConsoleGameController, SavePreviewOpener
{
    struct Preview
    {
        int id;
        int date;
        bool openAtOnce;
    };

    Scene scene;
    std::vector<std::pair<std::string, bool>> log;
    std::vector<Preview> previews;
    int sparkReverts = 0;

    Simulation& Sim() override { return scene.sim; }
    void AddLogEntry(const std::string& text, bool echo) override { log.emplace_back(text, echo); }
    SavePreviewOpener* PreviewOpener() override { return this; }
    void OpenPreview(int id, int date, bool openAtOnce) override { previews.push_back({id, date, openAtOnce}); }
    void RevertSparks() override { ++sparkReverts; }
};

// An interpreter over a fake game.
struct ConsoleFixture
{
    FakeGame game;
    KLVScriptInterface console{&game, &game};

    // Runs the line and gives its result text; the status goes to the second argument.
    std::string Run(const std::string& line, int* status = nullptr)
    {
        const int result = console.RunCommand(line);
        if (status)
            *status = result;
        return console.LastError();
    }
};
