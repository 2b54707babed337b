#pragma once

#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "particles/Simulation.h"
#include "screens/game/GameController.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "support/servers/StandInSaveServer.h"

#include <gtest/gtest.h>

#include <memory>

// The game screen, paused, with a client whose servers are one stand-in.
class OnlineGameTest : public testing::Test
{
protected:
    ScratchDirectory folder;
    standin::StandInSaveServer server;
    Driver driver;
    std::unique_ptr<Client> client;
    std::unique_ptr<GameController> controller;

    OnlineGameTest()
    {
        Settings settings = GetSettings();
        settings.saveServerHost = server.Address();
        settings.staticServerHost = server.Address();
        client = std::make_unique<Client>(settings);
        HttpStartup(nullptr);
        FavoritesStore::Instance().SetList({});
        controller = std::make_unique<GameController>(*client, driver.Surface());
        driver.Push(controller->View());
        controller->Model()->SetPausedState(true);
    }
    ~OnlineGameTest() override
    {
        controller.reset();
        FavoritesStore::Instance().SetList({});
    }

    Simulation& Sim() { return *controller->Model()->Sim(); }
};
