#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "game/ScreenCallbacks.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "support/CountingCallback.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/Panel.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Label.h"

// The browser over a stand-in save server, on a clock that the test moves.
class SearchTest : public testing::Test
{
protected:
    SearchTest() : client(ServersAt(server.Address()))
    {
        HttpStartup(nullptr);
        clock = 1000;
    }

    static Settings ServersAt(const std::string& address)
    {
        Settings settings = GetSettings();
        settings.saveServerHost = address;
        settings.staticServerHost = address;
        return settings;
    }

    static int Now() { return clock; }

    // Makes the browser, shows it and waits for its first page.
    void Open(bool waitForPage = true)
    {
        controller = std::make_unique<SearchController>(std::make_unique<CountingCallback>(closedCount), client);
        controller->SetClock(Now);
        driver.Push(controller->View());
        if (waitForPage)
            WaitForPage();
    }

    void WaitForPage()
    {
        ASSERT_TRUE(driver.RunUntil([this] { return Model().ListArrived() && !Model().TagsBusy(); }));
        // The lists arrive inside a tick, and input reaches the new widgets from the next one on.
        driver.Frame();
    }

    void Advance(int milliseconds)
    {
        clock += milliseconds;
        driver.Frame();
    }

    SearchView& View() { return *controller->View(); }
    const SearchModel& Model() { return controller->Model(); }

    void LogIn(const std::string& name, const std::string& password)
    {
        User user;
        ASSERT_EQ(client.Authenticate(name, password, user), 0) << client.LastErrorText();
        client.SetLoggedInUser(user);
    }

    // Without data, a preview of the save shows that it failed to load once the download ends.
    int AddSave(const std::string& owner, const std::string& name, bool published = true, std::string data = {})
    {
        standin::StandInSaveServer::StoredSave save;
        save.owner = owner;
        save.name = name;
        save.published = published;
        save.data = std::move(data);
        return server.AddSave(save);
    }

    // The targets of the requests the server received on the path, in order.
    std::vector<std::string> TargetsOn(const std::string& path) const
    {
        std::vector<std::string> targets;
        for (const standin::Request& request : server.Http().Received())
            if (request.path == path)
                targets.push_back(request.target);
        return targets;
    }

    // Replaces the save list with a fixed reply body.
    void AnswerBrowse(std::string body, int status = 200)
    {
        server.Http().Route("GET", "/Browse.json", [body, status](const standin::Request&) {
            standin::Reply reply = standin::Reply::Text(body, status);
            reply.headers = {{"Content-Type", "application/json"}};
            return reply;
        });
    }

    std::vector<std::string> TopWindowTexts()
    {
        std::vector<std::string> texts;
        const ui::Window* top = driver.Manager().TopWindow();
        for (int i = 0; top && i < top->CountComponents(); ++i) {
            const ui::Component* component = top->ComponentAt(i);
            if (const auto* label = dynamic_cast<const ui::Label*>(component))
                texts.push_back(label->Content());
            if (const auto* panel = dynamic_cast<const ui::Panel*>(component))
                for (int j = 0; j < panel->CountChildren(); ++j)
                    if (const auto* label = dynamic_cast<const ui::Label*>(panel->ChildAt(j)))
                        texts.push_back(label->Content());
        }
        return texts;
    }

    static inline int clock = 0;

    ScratchDirectory scratch;
    standin::StandInSaveServer server;
    Client client;
    Driver driver;
    int closedCount = 0;
    std::unique_ptr<SearchController> controller;
};

// The same, for the tests whose point is the browser's threads.
class SearchThreads : public SearchTest
{};
