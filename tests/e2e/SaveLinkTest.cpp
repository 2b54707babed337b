#include "e2e/Harness.h"
#include "support/servers/StandInServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// A save link whose server trickles an endless record, fast enough never to fall below the rate floor, holds the start
// at "Loading save..." until the bound of a blocking call; the desktop's request to end the program is honoured long
// before that, and the program lets go of the connection on its way out.
TEST(GameSaveLink, EndsOnRequestWhileASaveLinkLoadsFromATricklingServer)
{
    standin::Server server;
    server.Route("GET", "/Browse/View.json", [](const standin::Request&) {
        standin::Reply reply = standin::Reply::Text(std::string(64 << 20, ' '));
        reply.misbehave = standin::Misbehaviour::Trickle;
        reply.tricklePieceBytes = 64;
        reply.trickleMilliseconds = 20;
        return reply;
    });
    e2e::VirtualDisplay display(1280, 1024);
    e2e::Game game(display, e2e::MakeFreshFolder("save-link-trickle"), {"kvsave", "kvsave:42"},
                   {{"KELVANE_SAVE_SERVER", server.Address()},
                    {"KELVANE_STATIC_SERVER", server.Address()},
                    {"KELVANE_UPDATE_SERVER", server.Address()}});
    ASSERT_TRUE(game.WaitForWindow());
    ASSERT_TRUE(e2e::WaitFor([&] {
        for (const standin::Request& request : server.Received())
            if (request.path == "/Browse/View.json")
                return server.OpenConnections() == 1;
        return false;
    }));
    game.TakeScreenshot("loading");

    game.Child().Signal(SIGTERM);
    EXPECT_EQ(game.Child().WaitForExit(), 0) << e2e::ReadFile(game.DataFolder() + "/output.txt");
    EXPECT_TRUE(e2e::WaitFor([&] { return server.OpenConnections() == 0; }));
}

} // namespace
