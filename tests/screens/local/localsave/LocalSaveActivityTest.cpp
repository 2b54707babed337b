/*
 * Drives the window that saves a simulation to the computer on a simulated desktop: the tests
 * type, click and press keys, then look at the windows, the pixels and the Saves folder. The
 * fixture shows a full-size plain window, opens the tested window over it and hands it a callback
 * that records each write in a struct the fixture keeps. A save goes from the name box, through an
 * overwrite prompt if the entry exists, to the file and the callback. The last two tests wait for
 * thumbnails, which they fetch by telling the request broker to deliver.
 */
#include "screens/local/localsave/LocalSaveActivity.h"
#include "client/SaveFile.h"
#include "client/requests/RequestBroker.h"
#include "game/ScreenCallbacks.h"
#include "graphics/ImageBuffer.h"
#include "saves/GameSave.h"
#include "support/driver/Driver.h"
#include "ui/Panel.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include "screens/local/filebrowser/SavesFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// The bound given to RunUntil, so that a thumbnail that never comes fails the test instead of
// leaving it waiting for ever.
constexpr int FrameLimit = 2000000;
// The window stands centred on the screen.
constexpr ui::Vec2 WindowAt{204, 112};

// Kept apart from the callback that fills it, because the callback is destroyed with its window
// and the tests read these values afterwards. The three vectors grow together, one entry for each
// file written, so equal indexes belong to the same write.
struct Written
{
    std::vector<std::string> titles;
    std::vector<std::string> paths;
    std::vector<std::pair<int, int>> dust;
    int deleted = 0;
};

class RecordingSaved final : public FileSavedCallback
{
public:
    explicit RecordingSaved(Written& written) : written(written) {}
    ~RecordingSaved() override { ++written.deleted; }
    void FileWritten(const SaveFile& file) override
    {
        written.titles.push_back(file.GetTitle());
        written.paths.push_back(file.GetFilePath());
        GameSave copy(*file.GetContent());
        written.dust.push_back(SavesFolderTest::DustIn(copy));
    }

private:
    Written& written;
};

class Backdrop final : public ui::Window
{
public:
    Backdrop() : ui::Window({0, 0}, {CanvasWidth, CanvasHeight}) {}
};

// Looks for a label whose whole text equals the one given, going down through nested panels. A
// longer label that merely contains the text does not count, so line breaks in a message have to
// match too.
bool ShowsText(const ui::Component* component, const std::string& text)
{
    if (auto* label = dynamic_cast<const ui::Label*>(component))
        return label->Content() == text;
    if (auto* panel = dynamic_cast<const ui::Panel*>(component))
        for (int i = 0; i < panel->CountChildren(); ++i)
            if (ShowsText(panel->ChildAt(i), text))
                return true;
    return false;
}

bool ShowsText(const ui::Window* window, const std::string& text)
{
    // A null window shows no text, so a missing window fails the expectation instead of crashing
    // the test.
    for (int i = 0; window && i < window->CountComponents(); ++i)
        if (ShowsText(window->ComponentAt(i), text))
            return true;
    return false;
}

// Looks only at the window's direct components, unlike ShowsText, and gives null when no button
// has exactly this caption.
ui::Button* FindButton(const ui::Window& window, const std::string& caption)
{
    for (int i = 0; i < window.CountComponents(); ++i) {
        auto* button = dynamic_cast<ui::Button*>(window.ComponentAt(i));
        if (button && button->Caption() == caption)
            return button;
    }
    return nullptr;
}

class SaveToComputer : public SavesFolderTest
{
protected:
    // A record as the game screen makes it: the simulation's save, with the title and path of the file it came from.
    LocalSaveActivity* Open(std::unique_ptr<GameSave> content, const std::string& title = "")
    {
        backdrop = driver->Show<Backdrop>();
        SaveFile record(title.empty() ? "" : "Saves/" + title + ".kvb");
        record.SetTitle(title);
        record.SetContent(std::move(content));
        // The activity opens itself when constructed, as nothing here pushes it. The returned
        // pointer owns nothing and must not be used once the window has closed.
        return new LocalSaveActivity(record, std::make_unique<RecordingSaved>(written));
    }

    static std::unique_ptr<GameSave> DustSave(int x, int y)
    {
        Scene scene;
        scene.Place(ElementId::DUST, x, y);
        return scene.sim.ExportSave();
    }

    void ClickButton(const std::string& caption)
    {
        // The button is sought in whatever window is on top, so the same helper answers a prompt
        // that the click before has just opened.
        ui::Window* top = driver->Manager().TopWindow();
        ASSERT_NE(top, nullptr);
        const ui::Button* button = FindButton(*top, caption);
        ASSERT_NE(button, nullptr) << caption;
        // Button positions count from the window's corner, so both offsets are added, and half the
        // size leads to the middle. Save in the activity gives 204 + 144 + 38 = 386 across and 112
        // + 184 + 8 = 304 down.
        const ui::Vec2 at = top->position + button->position + ui::Vec2{button->size.x / 2, button->size.y / 2};
        driver->Click(at.x, at.y);
    }

    void SaveAs(LocalSaveActivity* window, const std::string& name)
    {
        // Nothing is clicked first, so the typed name reaches the box only while the box has the
        // focus. Clearing it beforehand keeps a title or an earlier name from mixing with the new
        // text.
        window->FilenameBox()->SetContent("");
        driver->Type(name);
        driver->Key(ui::Key::Return);
    }

    std::unique_ptr<Driver> driver = std::make_unique<Driver>();
    ui::Window* backdrop = nullptr;
    Written written;
};

using LocalSaveActivityThreads = SaveToComputer;

TEST_F(SaveToComputer, StandsCentredWithTheNameOfTheSimulationsFile)
{
    LocalSaveActivity* window = Open(DustSave(5, 5), "bridge");
    EXPECT_EQ(window->position, WindowAt);
    EXPECT_EQ(window->size, (ui::Vec2{220, 200}));
    EXPECT_TRUE(window->HasFocus(window->FilenameBox()));
    EXPECT_EQ(window->FilenameBox()->Content(), "bridge");
    EXPECT_EQ(window->FilenameBox()->Hint(), "[filename]");
    EXPECT_TRUE(ShowsText(window, "Save to computer:"));
    const ui::Button* cancel = FindButton(*window, "Cancel");
    const ui::Button* save = FindButton(*window, "Save");
    ASSERT_TRUE(cancel && save);
    // The buttons share one column of pixels: Cancel covers 0 to 144 and Save starts at 144.
    // Together they reach 144 + 76 = 220, the window's width, and 184 + 16 = 200, its height.
    EXPECT_EQ(cancel->position, (ui::Vec2{0, 184}));
    EXPECT_EQ(cancel->size, (ui::Vec2{145, 16}));
    EXPECT_EQ(save->position, (ui::Vec2{144, 184}));
    EXPECT_EQ(save->size, (ui::Vec2{76, 16}));
}

TEST_F(SaveToComputer, SavingAsTestWritesTheFileAndSavingAgainAsksFirst)
{
    // remove takes away a folder only when it is empty. With Saves gone, the save has to make the
    // folder as well as the file.
    std::filesystem::remove("Saves");
    LocalSaveActivity* window = Open(DustSave(30, 40));
    SaveAs(window, "test");
    ASSERT_TRUE(std::filesystem::is_regular_file("Saves/test.kvb"));
    GameSave stored(ReadFile("Saves/test.kvb"));
    EXPECT_EQ(DustIn(stored), std::make_pair(30, 40));
    EXPECT_EQ(written.titles, std::vector<std::string>{"test"});
    EXPECT_EQ(written.paths, std::vector<std::string>{"Saves/test.kvb"});
    EXPECT_EQ(written.dust, (std::vector<std::pair<int, int>>{{30, 40}}));
    driver->Frame();
    EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
    EXPECT_EQ(written.deleted, 1);

    // The same name again: the prompt's "Cancel" keeps the file and the window, "Continue" replaces the file.
    const std::vector<char> first = ReadFile("Saves/test.kvb");
    window = Open(DustSave(50, 60), "test");
    // Cancel has to come first, because it leaves the window open for the second round, while
    // Continue writes the file and closes it.
    for (const char* answer : {"Cancel", "Continue"}) {
        SCOPED_TRACE(answer);
        ClickButton("Save");
        ui::Window* prompt = driver->Manager().TopWindow();
        ASSERT_NE(dynamic_cast<ConfirmPrompt*>(prompt), nullptr);
        EXPECT_TRUE(ShowsText(prompt, "Overwrite file"));
        EXPECT_TRUE(ShowsText(prompt, "Are you sure you wish to overwrite\nSaves/test.kvb"));
        ClickButton(answer);
        driver->Frame();
        if (std::string(answer) == "Cancel") {
            EXPECT_EQ(driver->Manager().TopWindow(), window);
            EXPECT_EQ(ReadFile("Saves/test.kvb"), first);
            EXPECT_EQ(written.titles.size(), 1u);
        }
    }
    EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
    GameSave replaced(ReadFile("Saves/test.kvb"));
    EXPECT_EQ(DustIn(replaced), std::make_pair(50, 60));
    EXPECT_EQ(written.dust.back(), std::make_pair(50, 60));
    EXPECT_EQ(written.deleted, 2);
}

TEST_F(SaveToComputer, AsksBeforeReplacingAnEntryThatCannotBeRead)
{
    // A link to nothing cannot be opened, yet the write would replace it.
    std::filesystem::create_symlink("nowhere", "Saves/link.kvb");
    LocalSaveActivity* window = Open(DustSave(5, 5));
    SaveAs(window, "link");
    ui::Window* prompt = driver->Manager().TopWindow();
    ASSERT_NE(dynamic_cast<ConfirmPrompt*>(prompt), nullptr);
    EXPECT_TRUE(ShowsText(prompt, "Are you sure you wish to overwrite\nSaves/link.kvb"));
    ClickButton("Cancel");
    driver->Frame();
    EXPECT_EQ(driver->Manager().TopWindow(), window);
    // is_symlink looks at the link itself. A check with exists would follow it to the missing
    // target and say no even with the link in place.
    EXPECT_TRUE(std::filesystem::is_symlink("Saves/link.kvb"));
    EXPECT_TRUE(written.titles.empty());
}

TEST_F(SaveToComputer, RefusesNamesThatCannotBeWrittenAndStaysOpen)
{
    const struct
    {
        const char* name;
        const char* error;
    } cases[] = {
        {"", "You must specify a filename."},
        {"../x", "Unable to write save file."},
        {"sub/x", "Unable to write save file."},
    };
    // The subfolder exists, so the refusal of sub/x cannot be put down to a missing folder.
    std::filesystem::create_directory("Saves/sub");
    LocalSaveActivity* window = Open(DustSave(5, 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveAs(window, c.name);
        ui::Window* message = driver->Manager().TopWindow();
        ASSERT_NE(dynamic_cast<ErrorMessage*>(message), nullptr);
        EXPECT_TRUE(ShowsText(message, "Error"));
        EXPECT_TRUE(ShowsText(message, c.error));
        driver->Key(ui::Key::Return);
        EXPECT_EQ(driver->Manager().TopWindow(), window);
        // The refused name stays in the box to be corrected, and the next round relies on the box
        // having the focus again.
        EXPECT_EQ(window->FilenameBox()->Content(), c.name);
    }
    EXPECT_TRUE(std::filesystem::is_empty("Saves/sub"));
    // From inside Saves, ../x would have ended up here, in the working folder.
    EXPECT_FALSE(std::filesystem::exists("x.kvb"));
    EXPECT_TRUE(written.titles.empty());
}

TEST_F(SaveToComputer, AFailedEncodingOrWriteKeepsTheOldFile)
{
    // A save kept only in its packed form cannot be encoded again.
    const std::vector<char> original = SaveWithDustAt(1, 1);
    WriteFile("Saves/old.kvb", original);
    auto packed = std::make_unique<GameSave>(SaveWithDustAt(9, 9));
    ASSERT_TRUE(packed->IsPacked());
    LocalSaveActivity* window = Open(std::move(packed), "old");
    // The title old names an existing file, so the prompt comes first and the failure shows only
    // after Continue.
    ClickButton("Save");
    ClickButton("Continue");
    ui::Window* message = driver->Manager().TopWindow();
    EXPECT_TRUE(ShowsText(message, "Unable to write save file."));
    driver->Key(ui::Key::Return);
    EXPECT_EQ(driver->Manager().TopWindow(), window);
    EXPECT_EQ(ReadFile("Saves/old.kvb"), original);

    // A folder in the file's place cannot be replaced.
    std::filesystem::create_directory("Saves/taken.kvb");
    window->FilenameBox()->SetContent("taken");
    ClickButton("Save");
    ClickButton("Continue");
    EXPECT_TRUE(ShowsText(driver->Manager().TopWindow(), "Unable to write save file."));
    driver->Key(ui::Key::Return);
    EXPECT_EQ(driver->Manager().TopWindow(), window);
    EXPECT_TRUE(std::filesystem::is_directory("Saves/taken.kvb"));
    EXPECT_TRUE(written.titles.empty());
}

TEST_F(SaveToComputer, CancelAndEscapeCloseWithoutWriting)
{
    const std::function<void()> closings[] = {
        [this] { ClickButton("Cancel"); },
        [this] { driver->Key(ui::Key::Escape); },
    };
    for (const auto& close : closings) {
        Open(DustSave(5, 5), "name");
        close();
        EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
    }
    EXPECT_EQ(written.deleted, 2);
    EXPECT_TRUE(written.titles.empty());
    EXPECT_TRUE(std::filesystem::is_empty("Saves"));
}

TEST_F(LocalSaveActivityThreads, PaintsThePictureBesideItAndTheThumbnailOnceRendered)
{
    LocalSaveActivity* window = Open(DustSave(5, 5), "name");
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            RequestBroker::Instance().DeliverCompleted();
            return window->Thumbnail() != nullptr;
        },
        FrameLimit));
    const ImageBuffer& thumbnail = *window->Thumbnail();
    EXPECT_EQ(thumbnail.width, 204);
    EXPECT_EQ(thumbnail.height, 128);
    driver->Frame();

    // The thumbnail is framed 45 pixels below the window's top; the picture lies left of the window, on black.
    const int left = WindowAt.x + 8;
    const int top = WindowAt.y + 45;
    // The corners checked are 212, 157 and 415, 284, which span 204 by 128 pixels with both ends
    // counted. The mask drops the top byte, so only the colour is compared.
    EXPECT_EQ(driver->PixelAt(left, top) & 0xFFFFFF, 0xB4B4B4u);
    EXPECT_EQ(driver->PixelAt(left + 203, top + 127) & 0xFFFFFF, 0xB4B4B4u);
    EXPECT_EQ(driver->PixelAt(WindowAt.x, WindowAt.y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(driver->PixelAt(WindowAt.x - 1, WindowAt.y + 150) & 0xFFFFFF, 0u);
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            lit += (driver->PixelAt(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 5000);
    EXPECT_EQ(driver->PixelAt(200, 5) & 0xFFFFFF, 0u);
}

TEST_F(LocalSaveActivityThreads, ClosingBeforeTheThumbnailArrivesDropsIt)
{
    Open(DustSave(5, 5), "name");
    driver->Key(ui::Key::Escape);
    EXPECT_EQ(driver->Manager().TopWindow(), backdrop);
    EXPECT_EQ(written.deleted, 1);

    // The broker renders in order: once a later window has its picture, the first one's has been dealt with.
    LocalSaveActivity* later = Open(DustSave(6, 6), "name");
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            // This also delivers whatever the first window's request has produced, although that
            // window is closed by now.
            RequestBroker::Instance().DeliverCompleted();
            return later->Thumbnail() != nullptr;
        },
        FrameLimit));
}

} // namespace
