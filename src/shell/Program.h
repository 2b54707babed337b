#pragma once

#include "shell/CommandLine.h"
#include "shell/SdlFrontEnd.h"

#include <memory>
#include <string>

class Canvas;
class GameController;

// The program from its command line to its exit: start-up opens the window and everything behind it, Run shows the
// first screen and runs frames until the program stops, and ShutDown takes it all down in order.
class Program
{
public:
    explicit Program(const CommandLine& options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs frames until the window manager stops; an exception that escapes ends in the fatal error screen.
    void Run();
    // Every window is off the stack and deleted before the canvas goes and the client writes its preferences.
    void ShutDown();

    SdlFrontEnd& FrontEnd() { return frontEnd; }

    // A first start chooses double size on a desktop larger than this.
    static constexpr int LargeDesktopWidth = 1308;
    static constexpr int LargeDesktopHeight = 898;

private:
    // The game screen, at the bottom of the stack for the whole run.
    void OpenFirstScreen();
    // A save file named on the command line; what goes wrong is told in an error message over the game.
    void OpenSaveFile(const std::string& path);
    // A "kvsave:ID" link: the save is fetched from the server before the first frame.
    void OpenSaveLink(const std::string& link);
    void ShowLoadingNotice();
    void TellPointerPosition();

    SdlFrontEnd frontEnd;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<GameController> gameController;
    std::string saveFileToOpen;
    std::string saveLinkToOpen;
    bool shutDown = false;
};
