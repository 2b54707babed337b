#include "soak/Monkey.h"

#include "client/Client.h"
#include "elements/ElementIds.h"
#include "game/FavoritesStore.h"
#include "saves/GameSave.h"
#include "support/Scene.h"
#include "support/ScratchDirectory.h"
#include "support/servers/StandInSaveServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

using namespace ElementId;

namespace {

// The events of a run unless KELVANE_MONKEY_EVENTS says otherwise: enough to pass through every screen a few times
// in a few seconds.
constexpr long DefaultEvents = 3000;
constexpr long ThreadsEvents = 400;
// The share of the stand-in's replies that misbehave in the faulty run.
constexpr double FaultShare = 0.2;

long NumberFromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 0 ? value : fallback;
}

// The run that a sanitizer stops, so that it can be told where it was.
const Monkey* runningMonkey = nullptr;

#ifdef MONKEY_SANITIZED
void ReportLastEvents()
{
    if (!runningMonkey)
        return;
    std::fprintf(stderr, "monkey: the last events before the stop:\n");
    for (int i = 0; i < Monkey::RecentCount; ++i) {
        const std::string& line = runningMonkey->recent[(runningMonkey->recentNext + i) % Monkey::RecentCount];
        if (!line.empty())
            std::fprintf(stderr, "  %s\n", line.c_str());
    }
}
#endif

// An encoded save with a little of everything: powder, liquid, a wire with a spark, gas and a sign.
std::string SaveData(int variant)
{
    Scene scene;
    static constexpr int Elements[] = {DUST, WATR, METL, SPRK, GAS, LAVA, PLNT, BCOL, NITR, ICEI};
    for (int x = 100; x < 200; ++x)
        for (int y = 200; y < 204; ++y)
            scene.Place(Elements[(x / 10 + variant) % std::size(Elements)], x + variant * 5, y);
    const std::vector<char> bytes = scene.sim.ExportSave()->Encode();
    return std::string(bytes.begin(), bytes.end());
}

// The world the monkey plays in, built at the first run and kept for the process: a working folder of its own and
// the stand-in for every server the game speaks to, filled so that each online screen has something to show. The
// settings are read once per process, so the servers are named before the client's first use.
class MonkeyWorld
{
public:
    MonkeyWorld()
    {
        setenv("KELVANE_SAVE_SERVER", server.Address().c_str(), 1);
        setenv("KELVANE_STATIC_SERVER", server.Address().c_str(), 1);
        setenv("KELVANE_UPDATE_SERVER", server.Address().c_str(), 1);
        // Without a key no update can install, so the offer never replaces the test program.
        unsetenv("KELVANE_UPDATE_KEY");
        if (GetSettings().saveServerHost != server.Address())
            std::printf("monkey: the settings were read before the stand-in started: the game reaches it only where "
                        "the client is asked for its servers\n");
        Fill();
        Client::Instance().Startup("");
#ifdef MONKEY_SANITIZED
        __sanitizer_set_death_callback(ReportLastEvents);
#endif
    }
    ~MonkeyWorld()
    {
        Client::Instance().SetLoggedInUser(User{});
        Client::Instance().Teardown();
        FavoritesStore::Instance().SetList({});
    }
    MonkeyWorld(const MonkeyWorld&) = delete;
    MonkeyWorld& operator=(const MonkeyWorld&) = delete;

    standin::StandInSaveServer& Server()
    {
        return server;
    }
    const std::string& Folder() const
    {
        return folder.Path();
    }

    static MonkeyWorld& Get()
    {
        if (!built)
            built = std::make_unique<MonkeyWorld>();
        return *built;
    }
    static void Release()
    {
        built.reset();
    }

private:
    void Fill()
    {
        server.AddAccount("monkey", "banana");
        server.AddAccount("ann", "secret", "Mod");
        static const char* const Names[] = {"Dust storm", "Wire & spark", "Lava lamp",
                                            "A very long name for a save that runs on and on and on"};
        for (int i = 0; i < 4; ++i) {
            standin::StandInSaveServer::StoredSave save;
            save.owner = i % 2 ? "ann" : "monkey";
            save.name = Names[i];
            save.description = "Made for testing, number " + std::to_string(i) + "\nwith a second line";
            save.tags = {"monkey", "test" + std::to_string(i)};
            save.comments = {{2, "ann", "Nice one"}, {1, "monkey", "Thanks <b>&amp;</b> more"}};
            save.data = SaveData(i);
            save.thumbnailWidth = 61;
            save.thumbnailHeight = 38;
            save.thumbnail.assign(static_cast<size_t>(save.thumbnailWidth) * save.thumbnailHeight,
                                  0x204080u + static_cast<uint32_t>(i) * 0x101010u);
            save.upVoters = {2};
            server.AddSave(save);
        }
        server.Http().Route("GET", "/Startup.json", [](const standin::Request&) {
            return standin::Reply::Text(
                R"({"Session": true, "MessageOfTheDay": "Welcome, monkey",)"
                R"( "Notifications": [{"Text": "A notice", "Link": "http://example.invalid/"}]})");
        });
        server.Http().Route("GET", "/KLV/Startup.json", [](const standin::Request&) {
            return standin::Reply::Text(R"({"Updates": {"Snapshot": {"Snapshot": 5, "File": "/builds/5"}}})");
        });
        server.Http().Route("GET", "/KLV/builds/5",
                            [](const standin::Request&) { return standin::Reply::Text("not an update package"); });
    }

    // The working folder first: the client writes its preferences there when the world goes.
    ScratchDirectory folder;
    standin::StandInSaveServer server;
    static inline std::unique_ptr<MonkeyWorld> built;
};

// Takes the world down after the last test, while the rest of the process still stands.
class MonkeyWorldRelease : public testing::Environment
{
public:
    void TearDown() override { MonkeyWorld::Release(); }
};

[[maybe_unused]] testing::Environment* const worldRelease = testing::AddGlobalTestEnvironment(new MonkeyWorldRelease);

// Runs the monkey with the seed and count from the environment, printing both first and the counts at the end. No
// program can be found on the search path while it runs, so nothing the game opens or installs starts one.
Monkey::Totals RunMonkey(double faultShare, long defaultEvents)
{
    MonkeyWorld& world = MonkeyWorld::Get();
    const ScopedEnvironment noPrograms("PATH", world.Folder() + "/no-programs");
    const uint32_t seed = static_cast<uint32_t>(NumberFromEnvironment("KELVANE_MONKEY_SEED", 1));
    const long events = NumberFromEnvironment("KELVANE_MONKEY_EVENTS", defaultEvents);
    std::printf("monkey: seed %u (KELVANE_MONKEY_SEED), faults %.0f%%\n", seed, faultShare * 100);
    world.Server().Http().SetFaults(faultShare, seed);
    const int spoiledBefore = world.Server().Http().FaultsSent();
    Monkey::Totals totals;
    {
        Monkey monkey(seed, events);
        runningMonkey = &monkey;
        monkey.Run();
        runningMonkey = nullptr;
        totals = monkey.Result();
        std::printf("%s", monkey.Summary().c_str());
    }
    std::printf("monkey: %d replies spoiled\n", world.Server().Http().FaultsSent() - spoiledBefore);
    world.Server().Http().SetFaults(0, seed);
    Client::Instance().SetLoggedInUser(User{});
    return totals;
}

} // namespace

TEST(Monkey, PlaysThroughEveryScreenWithTheServersSound)
{
    const Monkey::Totals totals = RunMonkey(0, DefaultEvents);
    EXPECT_EQ(totals.events, NumberFromEnvironment("KELVANE_MONKEY_EVENTS", DefaultEvents));
    EXPECT_GT(totals.frames, 0);
}

TEST(Monkey, PlaysThroughEveryScreenWithTheServersFaulty)
{
    const Monkey::Totals totals = RunMonkey(FaultShare, DefaultEvents);
    EXPECT_EQ(totals.events, NumberFromEnvironment("KELVANE_MONKEY_EVENTS", DefaultEvents));
}

TEST(MonkeyThreads, ShortRunWithTheServersFaulty)
{
    const Monkey::Totals totals = RunMonkey(FaultShare, ThreadsEvents);
    EXPECT_EQ(totals.events, NumberFromEnvironment("KELVANE_MONKEY_EVENTS", ThreadsEvents));
}
