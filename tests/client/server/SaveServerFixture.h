#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/Client.h"
#include "client/http/HttpClient.h"
#include "support/ScratchDirectory.h"
#include "support/servers/StandInSaveServer.h"

// A client of its own whose save and static servers are one stand-in, in a scratch working directory.
class SaveServerTest : public testing::Test
{
protected:
    SaveServerTest() : client(ServersAt(server.Address())) { HttpStartup(nullptr); }

    static Settings ServersAt(const std::string& address)
    {
        Settings settings = GetSettings();
        settings.saveServerHost = address;
        settings.staticServerHost = address;
        settings.highlightedCommenter.clear();
        return settings;
    }

    // Logs the account in through the server, as the login screen does.
    void LogIn(const std::string& name, const std::string& password)
    {
        User user;
        ASSERT_EQ(client.Authenticate(name, password, user), 0) << client.LastErrorText();
        client.SetLoggedInUser(user);
    }

    // The last request the server received.
    standin::Request Last() const
    {
        const auto received = server.Http().Received();
        return received.empty() ? standin::Request{} : received.back();
    }

    int Requests() const { return static_cast<int>(server.Http().Received().size()); }

    // Replaces the server's answer on a path with a fixed one.
    void Answer(const std::string& method, const std::string& path, standin::Reply reply)
    {
        server.Http().Route(method, path, [reply](const standin::Request&) { return reply; });
    }

    ScratchDirectory scratch;
    standin::StandInSaveServer server;
    Client client;
};
