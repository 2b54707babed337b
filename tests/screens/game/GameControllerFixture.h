#pragma once

#include "client/Client.h"
#include "elements/ElementIds.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "game/tools/Tool.h"
#include "particles/Simulation.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

// Puts a stand-in for the desktop's opener first on the search path; it writes down what it was asked to open.
class FakeBrowserOpener
{
public:
    // A folder of its own, since the tests run side by side in separate processes.
    FakeBrowserOpener() : folder(MakeFreshFolder("kelvane-controller-opener")), log(folder + "/opened")
    {
        const std::string script = folder + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << log << "'\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (folder + ":" + savedPath).c_str(), 1);
    }
    ~FakeBrowserOpener()
    {
        setenv("PATH", savedPath.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One line per opening, in the order the openers ran; the game does not wait for them, so this waits until the
    // number of openings expected have been written down.
    std::string Opened(std::size_t openings) const { return ReadTextOnceLines(log, openings); }

private:
    std::string folder;
    std::string log;
    std::string savedPath;
};

// The game screen as start-up builds it, over the test driver's canvas and a client of its own, with its view on
// top.
class GameControllerTest : public testing::Test
{
protected:
    ScratchDirectory folder;
    Driver driver;
    std::unique_ptr<Client> client = std::make_unique<Client>();
    std::unique_ptr<GameController> controller;

    GameControllerTest()
    {
        FavoritesStore::Instance().SetList({});
        controller = std::make_unique<GameController>(*client, driver.Surface());
        driver.Push(controller->View());
    }
    ~GameControllerTest() override
    {
        controller.reset();
        FavoritesStore::Instance().SetList({});
    }

    GameModel& Model() { return *controller->Model(); }
    Simulation& Sim() { return *controller->Model()->Sim(); }
    GameView& View() { return *controller->View(); }
    Tool* ToolNamed(const std::string& identifier)
    {
        Tool* tool = Model().FindTool(identifier);
        EXPECT_NE(tool, nullptr) << identifier;
        return tool;
    }

    int CountOf(int type)
    {
        int count = 0;
        for (const ParticleRecord& particle : Sim().particles)
            if (particle.type == type)
                ++count;
        return count;
    }

    // The texts of the labels of the window on top.
    std::vector<std::string> TopWindowTexts()
    {
        std::vector<std::string> texts;
        const ui::Window* top = driver.Manager().TopWindow();
        for (int i = 0; top && i < top->CountComponents(); ++i)
            if (const auto* label = dynamic_cast<const ui::Label*>(top->ComponentAt(i)))
                texts.push_back(label->Content());
        return texts;
    }
    bool TopWindowSays(const std::string& text)
    {
        for (const std::string& shown : TopWindowTexts())
            if (shown == text)
                return true;
        return false;
    }
};
