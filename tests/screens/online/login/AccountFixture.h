#pragma once

#include "base/Clock.h"
#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "client/requests/RequestBroker.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// The account screens over the test driver, with a client of their own whose servers are one stand-in. Requests
// of the broker carry the logged-in user of the process-wide client, so a login here logs in there too.
class AccountScreenTest : public testing::Test
{
protected:
    AccountScreenTest() : client(ServersAt(server.Address()))
    {
        HttpStartup(nullptr);
        RequestBroker::Instance().StopWorker();
        RequestBroker::Instance().DeliverCompleted();
    }
    ~AccountScreenTest() override
    {
        RequestBroker::Instance().StopWorker();
        RequestBroker::Instance().DeliverCompleted();
        Client::Instance().SetLoggedInUser(User{});
    }

    static Settings ServersAt(const std::string& address)
    {
        Settings settings = GetSettings();
        settings.saveServerHost = address;
        settings.staticServerHost = address;
        return settings;
    }

    User LogIn(const std::string& name, const std::string& password)
    {
        User user;
        EXPECT_EQ(client.Authenticate(name, password, user), 0) << client.LastErrorText();
        client.SetLoggedInUser(user);
        Client::Instance().SetLoggedInUser(user);
        return user;
    }

    // Runs frames, handing finished broker requests over as the client's poll does, until the condition holds.
    bool FramesUntil(const std::function<bool()>& condition)
    {
        return driver.RunUntil(
            [&] {
                RequestBroker::Instance().DeliverCompleted();
                if (condition())
                    return true;
                SleepMilliseconds(1);
                return false;
            },
            FrameBound);
    }

    std::vector<standin::Request> RequestsTo(const std::string& path) const
    {
        std::vector<standin::Request> found;
        for (const standin::Request& request : server.Http().Received())
            if (request.path == path)
                found.push_back(request);
        return found;
    }

    // As a player clicks: the pointer comes to rest and a frame passes before the press.
    void ClickAt(ui::Vec2 at)
    {
        driver.MoveTo(at.x, at.y);
        driver.Frame();
        driver.Press(at.x, at.y);
        driver.Release(at.x, at.y);
    }
    // A click in the middle of a component of the window.
    void ClickOn(const ui::Window& window, const ui::Component& component)
    {
        ClickAt(window.position + component.position + ui::Vec2{component.size.x / 2, component.size.y / 2});
    }

    // The label texts of the window on top.
    std::vector<std::string> TopTexts()
    {
        std::vector<std::string> texts;
        const ui::Window* top = driver.Manager().TopWindow();
        for (int i = 0; top && i < top->CountComponents(); ++i)
            if (const auto* label = dynamic_cast<const ui::Label*>(top->ComponentAt(i)))
                texts.push_back(label->Content());
        return texts;
    }

    bool TopSays(const std::string& text)
    {
        for (const std::string& shown : TopTexts())
            if (shown == text)
                return true;
        return false;
    }

    // A request may take many frames on a busy machine; the bound only keeps a broken build from hanging.
    static constexpr int FrameBound = 30000;

    ScratchDirectory folder;
    Driver driver;
    standin::StandInSaveServer server;
    Client client;
};
