// The game killed at any moment while it writes its files: a writer process keeps saving a local save, storing,
// promoting and removing stamps and discovering elements (which writes the preferences), and is killed with SIGKILL
// at seeded random moments. After every kill each file must be whole and be one of the versions the writer wrote.
//
// The writer is this same test program, started again with a filter that picks the writer test below; it notes
// what it is about to write in a log before every write, one line per write() call, so the log survives the kill.
// KELVANE_KILL_ROUNDS sets the number of kills (200 by default).

#include "client/Client.h"
#include "elements/ElementIds.h"
#include "game/GameModel.h"
#include "graphics/Canvas.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* WriterMarker = "KELVANE_KILL_WRITER";
constexpr const char* WriterSeed = "KELVANE_KILL_SEED";
constexpr const char* LogFile = "writer.log";
constexpr const char* LocalSave = "saves/Soak.kvb";
constexpr const char* PreferencesFile = "kelvane.pref";
constexpr const char* StampIndex = "stamps/stamps.def";
constexpr std::size_t StampIdLength = 10;
constexpr std::size_t StampFileNameLength = StampIdLength + 4;
constexpr std::size_t MostStamps = 8;
constexpr int DefaultRounds = 200;
// Most kills come once the writer has begun its work, the rest while it is still starting.
constexpr int EarlyKillOneIn = 10;
// Kills after the start are spread over this many of the writer's rounds of writes.
constexpr int RoundsToKillIn = 2;
// Elements that a handful of particles discover.
constexpr int Discoverable[] = {ElementId::DUST, ElementId::GOLD, ElementId::PSCN, ElementId::SAND};

std::string Hash(const std::vector<char>& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::optional<std::vector<char>> ReadAll(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::vector<char> bytes;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return bytes;
}

std::string Join(const std::vector<std::string>& ids)
{
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : ",") + id;
    return text;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ','))
        parts.push_back(part);
    return parts;
}

// The writer's log: whole lines only, each appended by one write() call.
class WriterLog
{
public:
    WriterLog() : descriptor(open(LogFile, O_WRONLY | O_CREAT | O_APPEND, 0644)) {}
    ~WriterLog() { close(descriptor); }
    WriterLog(const WriterLog&) = delete;
    WriterLog& operator=(const WriterLog&) = delete;

    void Note(const std::string& kind, const std::string& value)
    {
        const std::string line = kind + " " + value + "\n";
        ASSERT_EQ(write(descriptor, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }

private:
    int descriptor;
};

std::string AcquiredText(const Simulation& sim)
{
    std::string text;
    for (int id = 0; id < ElementId::TableSize; id++)
        text += sim.elementsAcquired[id] ? '1' : '0';
    return text;
}

} // namespace

// The writer; it runs only when the kill test starts it, and never ends by itself.
TEST(KillWriter, DISABLED_WritesUntilKilled)
{
    if (!std::getenv(WriterMarker))
        GTEST_SKIP() << "only the kill test starts the writer";
    std::mt19937 random(static_cast<unsigned>(std::strtoul(std::getenv(WriterSeed), nullptr, 10)));
    WriterLog log;
    Settings settings = GetSettings();
    // Nothing listens there: the start-up requests fail at once.
    settings.saveServerHost = settings.staticServerHost = settings.updateServerHost = "127.0.0.1:9";
    Client client(settings);
    client.Startup("");
    Canvas canvas;
    GameModel model(client, canvas);
    Simulation& sim = *model.Sim();
    log.Note("list", Join(client.ListStamps(0, client.StampCount())));
    for (;;) {
        sim.ClearAll();
        const int particles = 1 + static_cast<int>(random() % 200);
        for (int k = 0; k < particles; k++)
            sim.PlaceParticle(-1, 10 + static_cast<int>(random() % 500), 10 + static_cast<int>(random() % 300),
                              Discoverable[random() % std::size(Discoverable)], -1);

        const std::unique_ptr<GameSave> whole = sim.ExportSave();
        const std::vector<char> saveBytes = whole->Encode();
        log.Note("save", Hash(saveBytes));
        Client::CreateFolder("saves");
        ASSERT_EQ(Client::WriteWholeFile(saveBytes, LocalSave), 0);
        log.Note("saved", "");

        const std::vector<std::string> stamps = client.ListStamps(0, client.StampCount());
        const unsigned choice = static_cast<unsigned>(random() % 3);
        if (stamps.empty() || (choice == 0 && stamps.size() < MostStamps)) {
            const int left = static_cast<int>(random() % 400);
            const int top = static_cast<int>(random() % 200);
            const std::unique_ptr<GameSave> area = sim.ExportArea(left, top, left + 100, top + 100);
            log.Note("stamp", Hash(area->Encode()));
            log.Note("op", "store");
            ASSERT_FALSE(client.StoreStamp(area.get()).empty());
        } else {
            const std::string& id = stamps[random() % stamps.size()];
            if (choice == 1) {
                log.Note("op", "promote " + id);
                client.PromoteStamp(id);
            } else {
                log.Note("op", "remove " + id);
                client.RemoveStamp(id);
            }
        }
        log.Note("list", Join(client.ListStamps(0, client.StampCount())));

        // Forgets one element and makes it again, so that the end of the frame stores the discovery.
        const int type = Discoverable[random() % std::size(Discoverable)];
        sim.ClearAll();
        sim.elementsAcquired[type] = false;
        for (int x = 100; x < 130 && !sim.elementsAcquired[type]; x++)
            sim.PlaceParticle(-1, x, 200, type, -1);
        ASSERT_TRUE(sim.elementsAcquired[type]);
        log.Note("pref", AcquiredText(sim));
        model.EndFrame();
        log.Note("prefsaved", "");
        log.Note("cycle", "");
    }
}

namespace {

// The versions of one file that writes began with, and the last of them whose write returned.
struct Versions
{
    std::vector<std::string> begun;
    std::ptrdiff_t done = -1;

    // A file can hold the version last written whole, or one whose write began after it: a killed write may have
    // been renamed into place just before the kill.
    bool Allows(const std::string& version) const
    {
        return std::find(begun.begin() + std::max<std::ptrdiff_t>(done, 0), begun.end(), version) != begun.end();
    }
};

// What the writer's log says it wrote, and what it was doing last.
struct Written
{
    Versions saves;
    Versions preferences;
    std::vector<std::string> stampHashes;
    std::vector<std::string> lastList;
    std::string pendingOp;            // the stamp operation begun after the last list, if any
    std::vector<std::string> removed; // every stamp whose removal began
    int cycles = 0;
};

Written ReadLog()
{
    Written written;
    const std::optional<std::vector<char>> bytes = ReadAll(LogFile);
    if (!bytes)
        return written;
    std::string text(bytes->begin(), bytes->end());
    // A line cut short by the kill was never acted on.
    text.resize(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        const std::size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (kind == "save")
            written.saves.begun.push_back(value);
        else if (kind == "saved")
            written.saves.done = static_cast<std::ptrdiff_t>(written.saves.begun.size()) - 1;
        else if (kind == "pref")
            written.preferences.begun.push_back(value);
        else if (kind == "prefsaved")
            written.preferences.done = static_cast<std::ptrdiff_t>(written.preferences.begun.size()) - 1;
        else if (kind == "stamp")
            written.stampHashes.push_back(value);
        else if (kind == "op") {
            written.pendingOp = value;
            if (value.rfind("remove ", 0) == 0)
                written.removed.push_back(value.substr(7));
        } else if (kind == "cycle")
            written.cycles++;
        else if (kind == "list") {
            written.lastList = Split(value);
            written.pendingOp.clear();
        }
    }
    return written;
}

bool IsStampFile(const std::string& name)
{
    return name.size() == StampFileNameLength && name.compare(StampIdLength, 4, ".stm") == 0;
}

int StrayTemporaries()
{
    int strays = 0;
    for (const char* folder : {".", "saves", "stamps"})
        for (const std::string& name : FolderNames(folder))
            if (name.find(".kelvane-new-") != std::string::npos)
                strays++;
    return strays;
}

// Checks every file against the log; checked counts the files checked, dangling the listed stamps seen without a
// file.
void CheckFiles(const Written& written, int& checked, int& dangling)
{
    const std::optional<std::vector<char>> save = ReadAll(LocalSave);
    // A file is missing only while no write of it has returned; a write cut short may have put it in place.
    if (written.saves.done >= 0) {
        ASSERT_TRUE(save) << "the local save is gone";
    }
    if (save) {
        checked++;
        EXPECT_TRUE(written.saves.Allows(Hash(*save))) << "the local save is neither the old nor the new one";
        EXPECT_NO_THROW(GameSave{*save});
    }

    const std::optional<std::vector<char>> preferences = ReadAll(PreferencesFile);
    if (written.preferences.done >= 0) {
        ASSERT_TRUE(preferences) << "the preferences are gone";
    }
    if (preferences) {
        checked++;
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::string errors;
        std::stringstream stream(std::string(preferences->begin(), preferences->end()));
        ASSERT_TRUE(Json::parseFromStream(builder, stream, &root, &errors)) << errors;
        std::string acquired;
        for (const Json::Value& flag : root["Simulation"]["ElementsAcquired"])
            acquired += flag.asBool() ? '1' : '0';
        EXPECT_TRUE(written.preferences.Allows(acquired)) << "the preferences are neither the old nor the new ones";
    }

    std::vector<std::string> stampFiles;
    for (const std::string& name : FolderNames("stamps")) {
        if (!IsStampFile(name))
            continue;
        checked++;
        const std::optional<std::vector<char>> bytes = ReadAll("stamps/" + name);
        ASSERT_TRUE(bytes);
        EXPECT_NE(std::find(written.stampHashes.begin(), written.stampHashes.end(), Hash(*bytes)),
                  written.stampHashes.end())
            << name << " holds no stamp the writer made";
        EXPECT_NO_THROW(GameSave{*bytes});
        stampFiles.push_back(name.substr(0, StampIdLength));
    }

    const std::optional<std::vector<char>> index = ReadAll(StampIndex);
    if (!index) {
        // No operation has finished writing it yet.
        EXPECT_TRUE(written.lastList.empty());
        return;
    }
    checked++;
    ASSERT_FALSE(index->empty());
    ASSERT_EQ(index->back(), '\0') << "the stamp index lacks its end";
    ASSERT_EQ((index->size() - 1) % StampIdLength, 0u) << "the stamp index is cut inside an id";
    std::vector<std::string> listed;
    for (std::size_t at = 0; at + 1 < index->size(); at += StampIdLength)
        listed.emplace_back(index->begin() + static_cast<std::ptrdiff_t>(at),
                            index->begin() + static_cast<std::ptrdiff_t>(at + StampIdLength));

    // The index is the list after the last finished operation, or the list that the operation under way makes.
    const std::vector<std::string>& before = written.lastList;
    bool matches = listed == before;
    const std::string& op = written.pendingOp;
    std::string removing;
    if (!matches && op == "store")
        matches = listed.size() == before.size() + 1 && std::equal(before.begin(), before.end(), listed.begin() + 1);
    if (!matches && op.rfind("promote ", 0) == 0) {
        std::vector<std::string> promoted = before;
        const std::string id = op.substr(8);
        promoted.erase(std::find(promoted.begin(), promoted.end(), id));
        promoted.insert(promoted.begin(), id);
        matches = listed == promoted;
    }
    if (op.rfind("remove ", 0) == 0) {
        removing = op.substr(7);
        std::vector<std::string> removed = before;
        removed.erase(std::find(removed.begin(), removed.end(), removing));
        matches = matches || listed == removed;
    }
    EXPECT_TRUE(matches) << "index " << Join(listed) << " after " << Join(before) << " and " << op;
    // Every listed stamp has its file, but for one whose removal was cut short between the deletion of its file and
    // the rewrite of the index: such an id stays listed, and loads as a stamp without content, until it is removed.
    for (const std::string& id : listed) {
        if (std::find(stampFiles.begin(), stampFiles.end(), id) != stampFiles.end())
            continue;
        dangling++;
        EXPECT_NE(std::find(written.removed.begin(), written.removed.end(), id), written.removed.end())
            << id << " is listed without its file";
    }
}

class Writer
{
public:
    explicit Writer(unsigned seed)
    {
        std::vector<std::string> environment;
        // The test framework's own settings (a report file, say) are the outer run's alone.
        for (char** entry = environ; *entry; ++entry)
            if (std::strncmp(*entry, "GTEST_", 6) != 0)
                environment.emplace_back(*entry);
        environment.push_back(std::string(WriterMarker) + "=1");
        environment.push_back(std::string(WriterSeed) + "=" + std::to_string(seed));
        std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=KillWriter.DISABLED_WritesUntilKilled",
                                              "--gtest_also_run_disabled_tests", "--gtest_brief=1"};
        std::vector<char*> argv;
        std::vector<char*> envp;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        // Spawned rather than forked: nothing of this process, its threads included, runs in the child before the
        // program starts afresh, and no copy of its large address space is made.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_GT(pid, 0) << "the writer could not be started";
    }
    ~Writer() { Kill(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Running()
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0)
            pid = -1;
        return pid > 0;
    }

    void Kill()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
};

// The log's lines of one kind; counted on the raw bytes, as the log is read again and again while a writer runs.
int CountLines(const std::string& kind)
{
    const std::optional<std::vector<char>> bytes = ReadAll(LogFile);
    if (!bytes)
        return 0;
    const std::string text = "\n" + std::string(bytes->begin(), bytes->end());
    const std::string start = "\n" + kind + " ";
    int count = 0;
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
        count++;
    return count;
}

// Waits until the log holds more lines of the kind than before, or the writer ends by itself.
bool WaitForLog(Writer& writer, int before, const std::string& kind)
{
    while (CountLines(kind) <= before) {
        if (!writer.Running())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int Rounds()
{
    const char* text = std::getenv("KELVANE_KILL_ROUNDS");
    return text ? std::max(1, std::atoi(text)) : DefaultRounds;
}

} // namespace

TEST(KillSoak, EveryFileIsTheOldOrTheNewVersionAfterAKill)
{
    if (std::getenv(WriterMarker))
        GTEST_SKIP() << "this process is a writer that the kill test started";
    ScratchDirectory folder;
    std::mt19937 random(20261229);
    const int rounds = Rounds();
    int checked = 0;
    int mostStrays = 0;
    int dangling = 0;
    using Clock = std::chrono::steady_clock;
    const auto microseconds = [](Clock::duration span) {
        return std::max<long long>(1, std::chrono::duration_cast<std::chrono::microseconds>(span).count());
    };
    // The kills are timed by how long this machine and build take to start the writer and for one round of writes.
    long long startUp;
    long long roundOfWrites;
    {
        const Clock::time_point begin = Clock::now();
        Writer writer(static_cast<unsigned>(random()));
        ASSERT_TRUE(WaitForLog(writer, 0, "list")) << "the writer ended by itself";
        startUp = microseconds(Clock::now() - begin);
        ASSERT_TRUE(WaitForLog(writer, 0, "cycle"));
        const Clock::time_point first = Clock::now();
        ASSERT_TRUE(WaitForLog(writer, 1, "cycle"));
        roundOfWrites = microseconds(Clock::now() - first);
        writer.Kill();
        CheckFiles(ReadLog(), checked, dangling);
    }
    for (int round = 0; round < rounds && !testing::Test::HasFatalFailure(); round++) {
        const int lists = CountLines("list");
        Writer writer(static_cast<unsigned>(random()));
        if (random() % EarlyKillOneIn == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % startUp));
        } else {
            ASSERT_TRUE(WaitForLog(writer, lists, "list")) << "the writer ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (RoundsToKillIn * roundOfWrites)));
        }
        writer.Kill();
        SCOPED_TRACE("after kill " + std::to_string(round + 1));
        CheckFiles(ReadLog(), checked, dangling);
        mostStrays = std::max(mostStrays, StrayTemporaries());
    }
    const Written written = ReadLog();
    std::printf("writer start %lld us, one round of writes %lld us\n", startUp, roundOfWrites);
    std::printf("%d kills, %d files checked, %zu local saves, %zu preference files and %zu stamps begun, %d times a "
                "listed stamp without its file after a cut removal, at most %d stray new files\n",
                rounds, checked, written.saves.begun.size(), written.preferences.begun.size(),
                written.stampHashes.size(), dangling, mostStrays);

    // A writer that runs a whole round writes in every folder, and clears what killed writers left there: at most the
    // file being written when it is killed remains.
    {
        Writer writer(static_cast<unsigned>(random()));
        ASSERT_TRUE(WaitForLog(writer, written.cycles, "cycle"));
        writer.Kill();
    }
    CheckFiles(ReadLog(), checked, dangling);
    EXPECT_LE(StrayTemporaries(), 1);
}
