#include "screens/local/filebrowser/FileBrowserActivity.h"
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/requests/RequestBroker.h"
#include "game/ScreenCallbacks.h"
#include "saves/GameSave.h"
#include "support/driver/Driver.h"
#include "ui/Panel.h"
#include "ui/ScrollPanel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SaveButton.h"
#include "ui/widgets/Textbox.h"

#include "screens/local/filebrowser/SavesFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds every open of one file until it is released: the kernel asks this listener before it lets such an open go on,
// so a worker that reaches the file waits there however it opens it. The worker opens without blocking and reads
// only regular files, so a pipe or a lock an ordinary user could set holds nothing: only this listener does, and it
// needs the privilege to administer the system.
class OpenHold
{
public:
    OpenHold() = default;
    // 0 once the file's opens are held, otherwise why not (EPERM: the privilege is missing).
    int Watch(const std::string& path)
    {
        listener = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY);
        if (listener < 0 || fanotify_mark(listener, FAN_MARK_ADD, FAN_OPEN_PERM, AT_FDCWD, path.c_str()) != 0)
            return errno;
        return 0;
    }
    ~OpenHold()
    {
        Release();
        if (listener >= 0)
            close(listener);
    }
    OpenHold(const OpenHold&) = delete;
    OpenHold& operator=(const OpenHold&) = delete;

    // Whether an open waits at the file (does not wait itself).
    bool Holding()
    {
        fanotify_event_metadata event;
        while (read(listener, &event, sizeof event) == static_cast<ssize_t>(sizeof event))
            held.push_back(event.fd);
        return !held.empty();
    }
    void Release()
    {
        for (const int opened : held) {
            const fanotify_response answer{opened, FAN_ALLOW};
            EXPECT_EQ(write(listener, &answer, sizeof answer), static_cast<ssize_t>(sizeof answer));
            close(opened);
        }
        held.clear();
    }

private:
    int listener = -1;
    std::vector<int> held;
};

struct Choices
{
    std::vector<std::unique_ptr<SaveFile>> chosen;
    int deleted = 0;
};

class RecordingSelection final : public FileSelectedCallback
{
public:
    explicit RecordingSelection(Choices& choices) : choices(choices) {}
    ~RecordingSelection() override { ++choices.deleted; }
    void FileChosen(std::unique_ptr<SaveFile> file) override { choices.chosen.push_back(std::move(file)); }

private:
    Choices& choices;
};

class Backdrop final : public ui::Window
{
public:
    Backdrop() : ui::Window({0, 0}, {CanvasWidth, CanvasHeight}) {}
};

// The titles of the tiles, from the top left.
std::vector<std::string> TileTitles(const FileBrowserActivity& browser)
{
    std::vector<std::string> titles;
    for (const ui::SaveButton* tile : browser.ShownTiles())
        titles.push_back(tile->GetSaveFile()->GetTitle());
    return titles;
}

bool ShowsText(const ui::Component* component, const std::string& text)
{
    if (!component->visible)
        return false;
    if (auto* label = dynamic_cast<const ui::Label*>(component))
        return label->Content() == text;
    if (auto* panel = dynamic_cast<const ui::Panel*>(component))
        for (int i = 0; i < panel->CountChildren(); ++i)
            if (ShowsText(panel->ChildAt(i), text))
                return true;
    return false;
}

// Whether a visible label of the window, or of a panel in it, holds the text.
bool ShowsText(const ui::Window* window, const std::string& text)
{
    for (int i = 0; window && i < window->CountComponents(); ++i)
        if (ShowsText(window->ComponentAt(i), text))
            return true;
    return false;
}

// The middle of a tile's picture on the screen.
ui::Vec2 TileCentre(const FileBrowserActivity& browser, const ui::SaveButton& tile)
{
    const ui::Vec2 panel = browser.position + browser.TilePanel()->position;
    return panel + tile.position + ui::Vec2{tile.size.x / 2, tile.size.y / 3};
}

class Browsing : public SavesFolderTest
{
protected:
    FileBrowserActivity* Open()
    {
        backdrop = driver->Show<Backdrop>();
        return new FileBrowserActivity("Saves/", std::make_unique<RecordingSelection>(choices));
    }

    // Runs frames until the listing has become that many tiles, each with its thumbnail.
    bool AwaitTiles(const FileBrowserActivity* browser, std::size_t count)
    {
        return driver->RunUntil([&] {
            RequestBroker::Instance().DeliverCompleted();
            const auto& tiles = browser->ShownTiles();
            return !browser->IsListing() && tiles.size() == count &&
                   std::all_of(tiles.begin(), tiles.end(), [](auto* tile) { return tile->HasThumbnail(); });
        });
    }

    void WriteSaves(const std::vector<std::string>& names)
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            WriteFile("Saves/" + names[i], SaveWithDustAt(10 + static_cast<int>(i), 20));
    }

    // Answers the next blocking prompt with the text (or cancels it when there is none), then reads the error
    // message that follows, if any, and dismisses it.
    void AnswerPrompt(std::optional<std::string> text, std::string* errorShown)
    {
        driver->Desktop().QueueFrameStep([this, text] {
            auto* prompt = dynamic_cast<TextPrompt*>(driver->Manager().TopWindow());
            ASSERT_NE(prompt, nullptr);
            if (text) {
                prompt->TextBox()->SetContent(*text);
                driver->Key(ui::Key::Return);
            } else {
                driver->Key(ui::Key::Escape);
            }
        });
        driver->Desktop().QueueFrameStep([this, errorShown] {
            ui::Window* top = driver->Manager().TopWindow();
            if (dynamic_cast<ErrorMessage*>(top)) {
                for (const char* text : {"No save name given", "Could not rename file"})
                    if (ShowsText(top, text))
                        *errorShown = text;
                driver->Key(ui::Key::Return);
            }
        });
    }

    // A fresh window stack for the next case; the old one goes first, since one driver runs at a time.
    void RestartDriver()
    {
        driver.reset();
        driver = std::make_unique<Driver>();
    }

    std::unique_ptr<Driver> driver = std::make_unique<Driver>();
    ui::Window* backdrop = nullptr;
    Choices choices;
};

using FileBrowserThreads = Browsing;

TEST_F(Browsing, LaysOutItsWindowAndShowsNoSavesForAnEmptyFolder)
{
    FileBrowserActivity* browser = Open();
    EXPECT_EQ(browser->position, (ui::Vec2{89, 62}));
    EXPECT_EQ(browser->size, (ui::Vec2{450, 300}));
    EXPECT_TRUE(browser->HasFocus(browser->SearchBox()));
    EXPECT_EQ(browser->SearchBox()->Hint(), "[search]");
    EXPECT_EQ(browser->TilePanel()->size, (ui::Vec2{442, 247}));
    EXPECT_EQ(browser->LoadBar()->StatusText(), "Loading files");
    ASSERT_TRUE(driver->RunUntil([&] { return !browser->IsListing(); }));
    EXPECT_TRUE(browser->EmptyNotice()->visible);
    EXPECT_FALSE(browser->LoadBar()->visible);
    EXPECT_FALSE(browser->TilePanel()->visible);
    EXPECT_TRUE(ShowsText(browser, "No saves found"));
}

TEST_F(FileBrowserThreads, ShowsEveryReadableSaveAsARenderedTileAndOpensOne)
{
    std::vector<std::string> names;
    for (char letter = 'a'; letter < 'a' + 13; ++letter)
        names.push_back(std::string(1, letter) + ".kvb");
    WriteSaves(names);
    WriteFile("Saves/damaged.kvb", {'K', 'V', 'S', 'x', 1, 2, 3, 4, 5, 6, 7, 8});
    WriteFile("Saves/notes.txt", SaveWithDustAt(1, 1));
    WriteFile("Saves/.kvb", SaveWithDustAt(1, 1));
    WriteFile("Saves/SHOUT.KVB", SaveWithDustAt(1, 1));

    FileBrowserActivity* browser = Open();
    ASSERT_TRUE(AwaitTiles(browser, 13));

    // The tiles show the listing from its end, four to a row of 82 pixels.
    std::vector<std::string> expected;
    for (const std::string& path : Client::ListDirectory("Saves/", "", ".kvb"))
        if (path != "Saves/damaged.kvb")
            expected.insert(expected.begin(), path.substr(6, path.size() - 10));
    EXPECT_EQ(TileTitles(*browser), expected);
    const auto& tiles = browser->ShownTiles();
    EXPECT_EQ(tiles[0]->position, (ui::Vec2{2, 2}));
    EXPECT_EQ(tiles[3]->position, (ui::Vec2{332, 2}));
    EXPECT_EQ(tiles[12]->position, (ui::Vec2{2, 248}));
    EXPECT_EQ(tiles[12]->size, (ui::Vec2{106, 78}));
    EXPECT_EQ(browser->TilePanel()->InnerSize.y, 328);
    EXPECT_FALSE(browser->LoadBar()->visible);
    EXPECT_EQ(browser->LoadBar()->Percent(), 100);

    // A tile's record keeps its save packed; the copy handed over restores the simulation it holds.
    const ui::SaveButton* tile = tiles[4];
    const std::string title = tile->GetSaveFile()->GetTitle();
    EXPECT_TRUE(tile->GetSaveFile()->GetContent()->IsPacked());
    const ui::Vec2 centre = TileCentre(*browser, *tile);
    driver->MoveTo(centre.x, centre.y);
    driver->Frame();
    driver->Click(centre.x, centre.y);

    ASSERT_EQ(choices.chosen.size(), 1u);
    const SaveFile& chosen = *choices.chosen[0];
    EXPECT_EQ(chosen.GetTitle(), title);
    EXPECT_EQ(chosen.GetFilePath(), "Saves/" + title + ".kvb");
    ASSERT_NE(chosen.GetContent(), nullptr);
    const int index = static_cast<int>(std::find(names.begin(), names.end(), title + ".kvb") - names.begin());
    EXPECT_EQ(DustIn(*chosen.GetContent()), std::make_pair(10 + index, 20));
    driver->Frame();
    EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
    EXPECT_EQ(choices.deleted, 1);
}

TEST_F(FileBrowserThreads, SearchesTheWholePathWithoutRegardToCase)
{
    WriteSaves({"ABC.kvb", "xabcx.kvb", "other.kvb"});
    FileBrowserActivity* browser = Open();
    ASSERT_TRUE(AwaitTiles(browser, 3));

    const struct
    {
        const char* search;
        std::vector<std::string> titles;
    } cases[] = {
        {"abc", {"ABC", "xabcx"}},
        {"saves/o", {"other"}},
        {"saves", {"ABC", "other", "xabcx"}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        // Edits made while a listing runs are not searched; the last one, made after it, is.
        const std::string search = c.search;
        browser->SearchBox()->SetContent(search.substr(0, search.size() - 1));
        driver->Type(search.substr(search.size() - 1));
        ASSERT_TRUE(AwaitTiles(browser, c.titles.size()));
        std::vector<std::string> titles = TileTitles(*browser);
        std::sort(titles.begin(), titles.end());
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(browser->EmptyNotice()->visible, c.titles.empty());
    }
}

TEST_F(FileBrowserThreads, RenamesOnlyWithinTheFolderAndNeverOverAnotherSave)
{
    const struct
    {
        std::optional<std::string> answer;
        const char* error;
        std::vector<std::string> files;
    } cases[] = {
        {"renamed", "", {"b.kvb", "renamed.kvb"}},
        {"a", "", {"a.kvb", "b.kvb"}},
        {"b", "Could not rename file", {"a.kvb", "b.kvb"}},
        {"../x", "Could not rename file", {"a.kvb", "b.kvb"}},
        {"sub/x", "Could not rename file", {"a.kvb", "b.kvb"}},
        {"", "No save name given", {"a.kvb", "b.kvb"}},
        {std::nullopt, "No save name given", {"a.kvb", "b.kvb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancelled)"));
        std::filesystem::remove_all("Saves");
        std::filesystem::create_directories("Saves/sub");
        WriteSaves({"a.kvb", "b.kvb"});
        const std::vector<char> aOriginal = ReadFile("Saves/a.kvb");
        const std::vector<char> bOriginal = ReadFile("Saves/b.kvb");
        ASSERT_NE(aOriginal, bOriginal);
        FileBrowserActivity* browser = Open();
        ASSERT_TRUE(AwaitTiles(browser, 2));
        auto tile = std::find_if(browser->ShownTiles().begin(), browser->ShownTiles().end(),
                                 [](auto* t) { return t->GetSaveFile()->GetTitle() == "a"; });
        ASSERT_NE(tile, browser->ShownTiles().end());

        std::string errorShown;
        AnswerPrompt(c.answer, &errorShown);
        (*tile)->HandleMenuItem(ui::SaveButton::HistoryEntry);
        EXPECT_EQ(errorShown, c.error);
        EXPECT_EQ(driver->Manager().TopWindow(), browser);

        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("Saves"))
            if (entry.is_regular_file())
                files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, c.files);
        EXPECT_FALSE(std::filesystem::exists("x.kvb"));
        EXPECT_TRUE(std::filesystem::is_empty("Saves/sub"));
        // Both saves keep their bytes, under the new name or the old one.
        EXPECT_EQ(ReadFile("Saves/" + c.files[c.files[0] == "a.kvb" ? 0 : 1]), aOriginal);
        EXPECT_EQ(ReadFile("Saves/b.kvb"), bOriginal);

        // The browser lists the folder again after a rename; the tiles stay after a refusal.
        ASSERT_TRUE(AwaitTiles(browser, 2));
        std::vector<std::string> titles = TileTitles(*browser);
        std::sort(titles.begin(), titles.end());
        EXPECT_EQ(titles, (std::vector<std::string>{c.files[0].substr(0, c.files[0].size() - 4),
                                                    c.files[1].substr(0, c.files[1].size() - 4)}));
        RestartDriver();
    }
}

TEST_F(FileBrowserThreads, DeletesASaveOnlyOnceConfirmed)
{
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        WriteSaves({"keep.kvb", "doomed.kvb"});
        FileBrowserActivity* browser = Open();
        ASSERT_TRUE(AwaitTiles(browser, 2));
        auto tile = std::find_if(browser->ShownTiles().begin(), browser->ShownTiles().end(),
                                 [](auto* t) { return t->GetSaveFile()->GetTitle() == "doomed"; });
        ASSERT_NE(tile, browser->ShownTiles().end());

        bool asked = false;
        driver->Desktop().QueueFrameStep([&] {
            ui::Window* top = driver->Manager().TopWindow();
            asked = dynamic_cast<ConfirmPrompt*>(top) &&
                    ShowsText(top, "Are you sure you want to delete doomed.kvb?") && ShowsText(top, "Delete Save");
            driver->Key(confirmed ? ui::Key::Return : ui::Key::Escape);
        });
        (*tile)->HandleMenuItem(ui::SaveButton::AuthorEntry);
        EXPECT_TRUE(asked);
        EXPECT_EQ(std::filesystem::exists("Saves/doomed.kvb"), !confirmed);
        ASSERT_TRUE(AwaitTiles(browser, confirmed ? 1 : 2));
        RestartDriver();
    }
}

TEST_F(FileBrowserThreads, ClosingWhileTheListingRunsLeavesTheWorkerToEndOnItsOwn)
{
    // The worker's open of the held file waits until the test lets it go, which it does only after the window has
    // closed, so the listing cannot end before.
    WriteSaves({"early.kvb"});
    std::ofstream("Saves/held.kvb") << "no save";
    OpenHold hold;
    const int refused = hold.Watch("Saves/held.kvb");
    if (refused == EPERM)
        GTEST_SKIP() << "holding an open of a file needs CAP_SYS_ADMIN, which this process lacks";
    ASSERT_EQ(refused, 0) << "cannot watch Saves/held.kvb: " << std::strerror(refused);
    FileBrowserActivity* browser = Open();
    ASSERT_TRUE(driver->RunUntil([&] { return hold.Holding(); }));
    ASSERT_TRUE(browser->IsListing());

    driver->Key(ui::Key::Escape);
    EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
    EXPECT_EQ(choices.deleted, 1);
    EXPECT_TRUE(choices.chosen.empty());
    EXPECT_EQ(FileBrowserActivity::AbandonedListingCount(), 1);

    // Let the worker go: it skips the file, which is no save, and ends.
    hold.Release();
    EXPECT_TRUE(driver->RunUntil([] { return FileBrowserActivity::AbandonedListingCount() == 0; }));
}

TEST_F(FileBrowserThreads, ClosingWhileThumbnailsAreRenderedIsClean)
{
    WriteSaves({"a.kvb", "b.kvb", "c.kvb", "d.kvb", "e.kvb"});
    // Two tiles are made and waiting for their pictures, three records still pending.
    for (const bool byEscape : {true, false}) {
        FileBrowserActivity* browser = Open();
        ASSERT_TRUE(driver->RunUntil([&] { return !browser->IsListing(); }));
        driver->Frames(2);
        if (byEscape)
            driver->Key(ui::Key::Escape);
        else
            driver->Click(2, 2);
        EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
        RestartDriver();
    }
    EXPECT_TRUE(choices.chosen.empty());
    EXPECT_EQ(choices.deleted, 2);

    // The broker renders in order: once a later browser has its pictures, the closed ones' have been dealt with.
    EXPECT_TRUE(AwaitTiles(Open(), 5));
}

} // namespace
