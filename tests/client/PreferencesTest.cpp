/*
 * Exercises the preferences a Client loads from kelvane.pref in the working folder, changes in
 * memory and writes back with SavePreferences. A typical test writes a file by hand, builds a
 * Client on it, and compares both what the Client reads and what it saves. Damaged, oversized,
 * unreadable and linked files are covered, since a player's settings and login depend on them. The
 * file has to exist before the Client is built, and the scratch folder before both. The last tests
 * cover listeners and use from several threads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "client/Client.h"
#include "support/ScratchDirectory.h"

namespace {

// A text that does not parse is recorded as a failure, but the test goes on with whatever value
// the reader left.
Json::Value ParseJson(const std::string& text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

// Saves first, so calling this replaces kelvane.pref. The result is read from the disk and
// therefore shows what the next start would find, not what the client holds in memory.
Json::Value SavedDocument(Client& client)
{
    client.SavePreferences();
    return ParseJson(ReadText("kelvane.pref"));
}

struct CountingListener : ClientListener
{
    int loginChanges = 0;
    void NotifyLoginChanged(Client*) override { ++loginChanges; }
};

} // namespace

TEST(Preferences, AFreshInstallReadsDefaultsAndSavesOnlyTheEmptyUser)
{
    ScratchDirectory scratch;
    Client client;
    EXPECT_TRUE(client.IsNewInstall());
    EXPECT_EQ(client.ReadPrefInt("Scale", 1), 1);
    EXPECT_EQ(client.ReadPrefString("Renderer.Mode", "none"), "none");

    // The two defaults read above must not turn up in the file, as reading stores nothing. The
    // user is written as null while nobody is logged in.
    Json::Value expected(Json::objectValue);
    expected["User"] = Json::Value();
    EXPECT_EQ(SavedDocument(client), expected);
    EXPECT_EQ(PermissionsOf("kelvane.pref"), 0600);
}

TEST(Preferences, TheFileIsTabIndentedPrivateAndKeepsUnknownKeys)
{
    ScratchDirectory scratch;
    WriteText("kelvane.pref", "// written by hand\n{\"Unknown\": {\"deep\": [1, 2, {\"x\": \"y\"}]}, \"Scale\": 2}\n");
    // Made readable for others on purpose: saving has to narrow it to 0600, since the file can
    // hold a session key.
    chmod("kelvane.pref", 0644);
    {
        Client client;
        EXPECT_FALSE(client.IsNewInstall());
        EXPECT_EQ(client.ReadPrefInt("Scale", 1), 2);
        client.StorePref("Renderer.ColourMode", 5);
        client.SavePreferences();
    }
    const std::string text = ReadText("kelvane.pref");
    // One tab per level: "Renderer" is a member of the document and gets one, "ColourMode" inside
    // it gets two.
    EXPECT_NE(text.find("\n\t\"Renderer\""), std::string::npos) << text;
    EXPECT_NE(text.find("\n\t\t\"ColourMode\" : 5"), std::string::npos) << text;
    EXPECT_EQ(PermissionsOf("kelvane.pref"), 0600);

    Client again;
    EXPECT_EQ(again.ReadPrefString("Unknown.deep", "gone"), "gone"); // an array is no text
    Json::Value document = SavedDocument(again);
    // Members the game does not know survive two saves, the first client's and this one's, down to
    // the object inside the array.
    EXPECT_EQ(document["Unknown"]["deep"][2]["x"], "y");
    EXPECT_EQ(document["Scale"], 2);
    EXPECT_EQ(document["Renderer"]["ColourMode"], 5);
}

TEST(Preferences, StoringCreatesObjectsButNeverRunsThroughOtherValues)
{
    ScratchDirectory scratch;
    Client client;
    // Each dot goes one object deeper, and a missing object on the way is created: this makes
    // "Renderer" with "ColourMode" in it.
    client.StorePref("Renderer.ColourMode", 5);
    EXPECT_EQ(client.ReadPrefInt("Renderer.ColourMode", 0), 5);

    client.StorePref("Scale", 3);
    client.StorePref("Scale.Inner", 4); // "Scale" is a number: dropped
    client.StorePref("List", Json::Value(Json::arrayValue));
    client.StorePref("List.Member", 1); // an array is no object either
    EXPECT_EQ(client.ReadPrefInt("Scale.Inner", 7), 7);
    EXPECT_EQ(client.ReadPrefInt("Scale", 0), 3);

    // Reading an absent path creates nothing.
    EXPECT_EQ(client.ReadPrefInt("Absent.Path.Here", 9), 9);

    // The whole document is compared, so a trace of the dropped "Scale.Inner" and "List.Member",
    // or of the absent path that was read, would fail here.
    Json::Value expected(Json::objectValue);
    expected["Renderer"]["ColourMode"] = 5;
    expected["Scale"] = 3;
    expected["List"] = Json::Value(Json::arrayValue);
    expected["User"] = Json::Value();
    EXPECT_EQ(SavedDocument(client), expected);
}

TEST(Preferences, ValuesConvertByTheirTypeAndNullReadsAsZero)
{
    ScratchDirectory scratch;
    WriteText("kelvane.pref", R"({"null": null, "text": "2", "half": 0.5, "real": 2.5, "negative": -1,
        "huge": 5000000000, "yes": true, "list": [1], "object": {"a": 1}})");
    Client client;
    // A real number loses its fraction as an int, 2.5 to 2, and a number outside the type's range
    // gives the default: -1 as unsigned reads 12, 5000000000 reads 11 and 12. Texts are not parsed
    // as numbers, so "2" gives 11. A null counts as present and reads as 0, false or an empty text
    // instead of the default.
    const struct
    {
        const char* path;
        int asInt;
        unsigned asUInt;
        bool asBool;
        double asNumber;
        const char* asText;
    } cases[] = {
        // defaults: int 11, unsigned 12, bool false... true where it matters, number 13.5, text "default"
        {"null", 0, 0, false, 0, ""},
        {"text", 11, 12, true, 13.5, "2"},
        {"half", 0, 0, true, 0.5, "0.5"},
        {"real", 2, 2, true, 2.5, "2.5"},
        {"negative", -1, 12, true, -1, "-1"},
        {"huge", 11, 12, true, 5000000000.0, "5000000000"},
        {"yes", 1, 1, true, 1, "true"},
        {"list", 11, 12, true, 13.5, "default"},
        {"object", 11, 12, true, 13.5, "default"},
        {"absent", 11, 12, true, 13.5, "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(client.ReadPrefInt(c.path, 11), c.asInt);
        EXPECT_EQ(client.ReadPrefUInt(c.path, 12), c.asUInt);
        // With true as the default, the false of the null row is the one result here that cannot
        // be the default.
        EXPECT_EQ(client.ReadPrefBool(c.path, true), c.asBool);
        EXPECT_DOUBLE_EQ(client.ReadPrefNumber(c.path, 13.5), c.asNumber);
        EXPECT_EQ(client.ReadPrefString(c.path, "default"), c.asText);
    }
}

TEST(Preferences, ListsAreAllOrNothing)
{
    ScratchDirectory scratch;
    WriteText("kelvane.pref", R"({"mixed": [1, "x", 3], "object": {"a": 1}, "number": 7, "ints": [1, 2],
        "flags": [true, 0, 2.5], "names": ["a", 1]})");
    Client client;
    // The "x" in the middle cannot become an int, and it empties the whole list; 1 and 3 are not
    // returned without it.
    EXPECT_TRUE(client.ReadPrefIntList("mixed").empty());
    EXPECT_TRUE(client.ReadPrefIntList("object").empty());
    EXPECT_TRUE(client.ReadPrefIntList("number").empty());
    EXPECT_TRUE(client.ReadPrefIntList("absent").empty());
    EXPECT_EQ(client.ReadPrefIntList("ints"), (std::vector<int>{1, 2}));
    // Members convert as single values do: true becomes 1 and 2.5 becomes 2, while the same 2.5 is
    // true as a bool.
    EXPECT_EQ(client.ReadPrefUIntList("flags"), (std::vector<unsigned>{1, 0, 2}));
    EXPECT_EQ(client.ReadPrefBoolList("flags"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(client.ReadPrefStringList("names"), (std::vector<std::string>{"a", "1"}));
    EXPECT_EQ(client.ReadPrefNumberList("ints"), (std::vector<double>{1, 2}));

    client.StorePrefList("Console.History", {"first", "second"});
    EXPECT_EQ(client.ReadPrefStringList("Console.History"), (std::vector<std::string>{"first", "second"}));
    // Storing an empty list replaces the old one; it does not leave "first" and "second" standing.
    client.StorePrefList("Console.History", {});
    EXPECT_TRUE(client.ReadPrefStringList("Console.History").empty());
    // An empty list is written as an empty array, as the lists of the game's own settings are.
    EXPECT_EQ(SavedDocument(client)["Console"]["History"], Json::Value(Json::arrayValue));
}

TEST(Preferences, TheUserIsReadAndWrittenWithItsElevation)
{
    ScratchDirectory scratch;
    // An unknown elevation such as "Moderator" costs the user just the elevation. An ID of 0, an
    // ID that is text, or a name that is an array costs the whole login, even where the ID is a
    // valid 7.
    const struct
    {
        const char* userMember;
        int id;
        ElevationLevel elevation;
    } cases[] = {
        {R"({"ID": 7, "Username": "ann", "SessionID": "s", "SessionKey": "k", "Elevation": "Mod"})", 7,
         ElevationLevel::Mod},
        {R"({"ID": 7, "Username": "ann", "SessionID": "s", "SessionKey": "k", "Elevation": "Moderator"})", 7,
         ElevationLevel::None},
        {R"({"ID": 0, "Username": "ann", "SessionID": "s", "SessionKey": "k"})", 0, ElevationLevel::None},
        {R"({"ID": "seven", "Username": "ann"})", 0, ElevationLevel::None},
        {R"({"ID": 7, "Username": ["ann"]})", 0, ElevationLevel::None},
        {R"("ann")", 0, ElevationLevel::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userMember);
        WriteText("kelvane.pref", std::string(R"({"Scale": 2, "User": )") + c.userMember + "}");
        Client client;
        const User user = client.GetLoggedInUser();
        EXPECT_EQ(user.UserID, c.id);
        EXPECT_EQ(user.Elevation, c.elevation);
        // A user that cannot be used does not spoil the settings beside it.
        EXPECT_EQ(client.ReadPrefInt("Scale", 0), 2);
        const Json::Value saved = SavedDocument(client)["User"];
        // Nobody is logged in, so the member is written back as null and the rejected name and
        // keys do not stay in the file.
        if (c.id == 0) {
            EXPECT_TRUE(saved.isNull());
        } else {
            EXPECT_EQ(saved["ID"], c.id);
            EXPECT_EQ(saved["Username"], "ann");
            EXPECT_EQ(saved["SessionKey"], "k");
            EXPECT_EQ(saved["Elevation"], c.elevation == ElevationLevel::Mod ? "Mod" : "None");
        }
    }
}

TEST(Preferences, ALoginOverAUserThatIsNoObjectIsStored)
{
    ScratchDirectory scratch;
    // The existing member is an array, which StorePref would not run through. A login has to
    // replace it, or the session would be lost at the next start.
    WriteText("kelvane.pref", R"({"User": [1, 2]})");
    Client client;
    CountingListener listener;
    client.AttachListener(&listener);
    User user;
    user.UserID = 12;
    user.Username = "bea";
    user.SessionID = "sid";
    user.SessionKey = "key";
    user.Elevation = ElevationLevel::Admin;
    client.SetLoggedInUser(user);
    // The listener is destroyed before the client, so it is taken off while it still exists; the
    // client would otherwise keep a pointer to nothing.
    client.DetachListener(&listener);
    EXPECT_EQ(listener.loginChanges, 1);

    client.SavePreferences();
    // A second client can know the user only through the file.
    Client again;
    const User read = again.GetLoggedInUser();
    EXPECT_EQ(read.UserID, 12);
    EXPECT_EQ(read.Username, "bea");
    EXPECT_EQ(read.SessionID, "sid");
    EXPECT_EQ(read.SessionKey, "key");
    EXPECT_EQ(read.Elevation, ElevationLevel::Admin);
}

TEST(Preferences, ACutFileStillStartsAndIsKeptAsideBeforeItIsReplaced)
{
    ScratchDirectory scratch;
    // The text ends inside a key, as after a write that was broken off.
    const std::string cut = "{\"Scale\": 2, \"Renderer\": {\"ColourMode\": 4, \"Disp";
    WriteText("kelvane.pref", cut);
    Client client;
    // A damaged file still counts as an earlier install.
    EXPECT_FALSE(client.IsNewInstall());
    EXPECT_EQ(client.GetLoggedInUser().UserID, 0);
    EXPECT_EQ(client.ReadPrefInt("Scale", 1), 2); // what came before the cut is kept

    client.SavePreferences();
    // The copy holds the bytes as they were found, so what the reader could not recover is still
    // there for the player.
    EXPECT_EQ(ReadText("kelvane.pref.bad"), cut);
    EXPECT_EQ(PermissionsOf("kelvane.pref.bad"), 0600);
    const Json::Value saved = ParseJson(ReadText("kelvane.pref"));
    EXPECT_EQ(saved["Scale"], 2);

    // Set aside once: the next save leaves the kept copy alone.
    WriteText("kelvane.pref.bad", "kept");
    // Other content is put there so that a second copy would be noticed; writing the cut text
    // again would otherwise look the same.
    client.SavePreferences();
    EXPECT_EQ(ReadText("kelvane.pref.bad"), "kept");
}

TEST(Preferences, ABrokenFileLogsNobodyIn)
{
    ScratchDirectory scratch;
    // The user is complete and the cut comes after it. Settings from a broken file are kept, as
    // "Scale" is in the test above, but a login from one is not.
    WriteText("kelvane.pref", R"({"User": {"ID": 7, "Username": "eve", "SessionID": "s", "SessionKey": "k"}, "Sca)");
    Client client;
    EXPECT_EQ(client.GetLoggedInUser().UserID, 0);
    EXPECT_EQ(client.GetLoggedInUser().Username, "");
    EXPECT_TRUE(SavedDocument(client)["User"].isNull());
}

TEST(Preferences, AFileFarTooLargeIsSetAsideUnread)
{
    ScratchDirectory scratch;
    // A sparse file of 100 GiB takes no room on the disk, and no memory unless something reads it.
    constexpr off_t Huge = off_t(100) << 30;
    WriteText("kelvane.pref", "{\"Scale\": 2}");
    // Growing the file this way leaves the JSON at its start, so a client that did read it could
    // find the 2.
    ASSERT_EQ(truncate("kelvane.pref", Huge), 0);
    Client client;
    EXPECT_FALSE(client.IsNewInstall());
    // The default, not the 2 at the start of the file, shows that the content was not used.
    EXPECT_EQ(client.ReadPrefInt("Scale", 1), 1);
    client.StorePref("Scale", 3);
    EXPECT_EQ(SavedDocument(client)["Scale"], 3);
    // The file was set aside at its full size, not as a shortened copy.
    EXPECT_EQ(std::filesystem::file_size("kelvane.pref.bad"), static_cast<std::uintmax_t>(Huge));
}

namespace {

constexpr uid_t Nobody = 65534;
// Exit code of the child: 0 means the work ran, 2 that the user could not be changed, and this one
// that the folder was closed to it.
constexpr int CannotEnter = 3;

// Runs the work in a child process under another user when the tests run as root, whom no permission stops; as
// anyone else the permissions already hold. The files the child must meet are given to that user first. The work
// says whether it could begin: a folder on the way that the other user may not enter stops the test there.
void AsAnotherUser(const std::vector<std::string>& theirs, const std::function<bool()>& work)
{
    const bool root = geteuid() == 0;
    if (root) {
        // lchown changes a link itself and not the file it names.
        for (const std::string& path : theirs)
            ASSERT_EQ(lchown(path.c_str(), Nobody, Nobody), 0) << path;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to go first: once setuid has given up root, the process may no longer
        // change its group.
        if (root && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(2);
        // _exit ends the child without running destructors or exit handlers. The child has a copy
        // of the parent's objects, the scratch folder among them, and must not clean up what the
        // parent still uses.
        _exit(work() ? 0 : CannotEnter);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this comes before the code is looked at.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), CannotEnter)
        << "the other user cannot enter " << theirs.front() << ": a folder above it is closed to others";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// False when the folder cannot be entered.
bool StoreScaleAndSave(const std::string& folder)
{
    if (chdir(folder.c_str()) != 0)
        return false;
    Client client;
    client.StorePref("Scale", 3);
    client.SavePreferences();
    return true;
}

} // namespace

TEST(Preferences, AFileThatCannotBeReadOrReplacedIsKeptOrWrittenWhereItIs)
{
    const std::string original = "{\"Scale\": 2, \"User\": {\"ID\": 9, \"SessionKey\": \"k\"}}";
    const auto scaleIn = [](const std::string& path) { return ParseJson(ReadText(path))["Scale"]; };
    // run sets up the files and lets a client save; check then judges the result in the test's own
    // process. The row loop calls them in this order inside one scratch folder.
    struct Case
    {
        const char* name;
        std::function<void(const std::string& folder)> run;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a file its owner may not read is left as it is",
         [&](const std::string& folder) {
             WriteText("kelvane.pref", original);
             chmod("kelvane.pref", 0);
             // The folder is given away too, so this user could put a new file in place of the
             // unreadable one. That the old one stays is therefore the client's doing and not the
             // system's.
             AsAnotherUser({folder, "kelvane.pref"}, [&] { return StoreScaleAndSave(folder); });
         },
         [&] {
             EXPECT_EQ(PermissionsOf("kelvane.pref"), 0);
             // Opened up again, because the test itself may run as a user whom mode 0 keeps from
             // reading it.
             chmod("kelvane.pref", 0600);
             EXPECT_EQ(ReadText("kelvane.pref"), original);
         }},
        {"a link is written through to what it names",
         [&](const std::string& folder) {
             std::filesystem::create_directory("real");
             WriteText("real/settings.json", original);
             std::filesystem::create_symlink("real/settings.json", "kelvane.pref");
             ASSERT_TRUE(StoreScaleAndSave(folder));
         },
         [&] {
             // Renaming a new file over kelvane.pref would have replaced the link and left
             // settings.json with the old scale.
             EXPECT_TRUE(std::filesystem::is_symlink("kelvane.pref"));
             EXPECT_EQ(scaleIn("real/settings.json"), 3);
             EXPECT_EQ(ParseJson(ReadText("real/settings.json"))["User"]["SessionKey"], "k");
         }},
        {"in a folder where nothing can be made the file is written in place",
         [&](const std::string& folder) {
             std::filesystem::create_directory("locked");
             WriteText("locked/kelvane.pref", original);
             chmod("locked/kelvane.pref", 0600);
             // Without write permission on the folder no file can be made beside the old one, but
             // the old one itself can still be written.
             chmod("locked", 0555);
             AsAnotherUser({"locked", "locked/kelvane.pref"}, [&] { return StoreScaleAndSave(folder + "/locked"); });
         },
         [&] {
             EXPECT_EQ(scaleIn("locked/kelvane.pref"), 3);
             // No half-made file is left next to the preferences.
             EXPECT_EQ(FolderNames("locked"), std::vector<std::string>{"kelvane.pref"});
             // Files in a folder closed to writing cannot be deleted by an ordinary user, so it is
             // opened again for the cleanup.
             chmod("locked", 0755);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScratchDirectory scratch;
        // The other user has to reach into the scratch folder.
        chmod(scratch.Path().c_str(), 0755);
        row.run(scratch.Path());
        // An ASSERT that fails inside run leaves just that function, so the loop has to ask for it
        // and stop before check looks at files that were not set up.
        if (testing::Test::HasFatalFailure())
            return;
        row.check();
    }
}

TEST(Preferences, ADocumentThatIsNoObjectIsReplacedByOne)
{
    ScratchDirectory scratch;
    WriteText("kelvane.pref", "[1, 2, 3]");
    Client client;
    // A path member is not taken as an index: "0" does not reach the 1 in the array.
    EXPECT_EQ(client.ReadPrefInt("0", 5), 5);
    client.StorePref("Scale", 2);
    const Json::Value saved = SavedDocument(client);
    EXPECT_TRUE(saved.isObject());
    // The array gives way to an object, but its text is kept aside like that of a damaged file.
    EXPECT_EQ(ReadText("kelvane.pref.bad"), "[1, 2, 3]");
}

TEST(Preferences, ADeeplyNestedFileDoesNotThrow)
{
    ScratchDirectory scratch;
    // JsonCpp throws an exception when nesting passes its stack limit, by default 1000 levels,
    // instead of returning false. The client has to survive that while it is being built.
    WriteText("kelvane.pref", std::string(100000, '[') + std::string(100000, ']'));
    Client client;
    EXPECT_EQ(client.ReadPrefInt("Scale", 1), 1);
    client.SavePreferences();
    EXPECT_TRUE(ParseJson(ReadText("kelvane.pref")).isObject());
}

TEST(Preferences, ListenersAreToldInAttachOrderAndDetachOnce)
{
    ScratchDirectory scratch;
    Client client;
    std::vector<std::string> calls;
    // Every callback writes to the one shared list, so the test can compare the order across
    // listeners as well as the arguments.
    struct Recorder : ClientListener
    {
        std::vector<std::string>& calls;
        std::string name;
        Recorder(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
        void NotifyUpdateAvailable(Client*) override { calls.push_back(name + ":update"); }
        void NotifyMotdChanged(Client*) override { calls.push_back(name + ":motd"); }
        void NotifyNewNotification(Client*, ServerNotice notice) override
        {
            calls.push_back(name + ":" + notice.first + "," + notice.second);
        }
    };
    Recorder a(calls, "a"), b(calls, "b");
    client.AttachListener(&a);
    client.AttachListener(&b);
    // Attaching twice makes two entries, a, b, a. Taking off the first leaves b, a, which is why b
    // is told before a below.
    client.AttachListener(&a);
    client.DetachListener(&a); // only the first of the two entries goes
    client.BroadcastUpdateAvailable();
    client.AddNotice({"text", "link"});
    client.SetMotd("hello");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"b:update", "a:update", "b:text,link", "a:text,link", "b:motd", "a:motd"}));
    EXPECT_EQ(client.GetMotd(), "hello");
    // A notice is also stored, for those who ask after it was announced.
    EXPECT_EQ(client.GetNotices(), (std::vector<ServerNotice>{{"text", "link"}}));
}

TEST(PreferencesThreads, EachThreadKeepsItsOwnErrorTextWhileOthersUseTheClient)
{
    ScratchDirectory scratch;
    Client client;
    constexpr int Rounds = 2000;
    // Each thread uses its own key, so it must read back just what it wrote, although both change
    // the same document. The login is shared by the two, so its value is not compared; those calls
    // are there to overlap.
    auto worker = [&](const std::string& name, bool& clean) {
        clean = true;
        for (int i = 0; i < Rounds; ++i) {
            const std::string text = name + std::to_string(i);
            client.SetLastError(text);
            client.StorePref(name + ".Round", i);
            if (client.ReadPrefInt(name + ".Round", -1) != i || client.LastErrorText() != text)
                clean = false;
            User user;
            // Counts from 1 because an ID of 0 stands for nobody.
            user.UserID = i + 1;
            client.SetLoggedInUser(user);
            client.GetLoggedInUser();
        }
        client.SetLastError("");
        if (!client.LastErrorText().empty())
            clean = false;
    };
    bool firstClean = false, secondClean = false;
    // std::thread copies its arguments; std::ref lets the worker write to the flag declared here.
    std::thread first(worker, "First", std::ref(firstClean));
    std::thread second(worker, "Second", std::ref(secondClean));
    client.SetLastError("main");
    // Saves while both workers are changing the document.
    client.SavePreferences();
    // The flags are plain bools, so they may be read only after both threads have ended.
    first.join();
    second.join();
    EXPECT_TRUE(firstClean);
    EXPECT_TRUE(secondClean);
    // Thousands of error texts set by the workers have not touched the one of this thread.
    EXPECT_EQ(client.LastErrorText(), "main");
}
