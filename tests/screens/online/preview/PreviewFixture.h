#pragma once

#include "client/Client.h"
#include "client/OnlineSave.h"
#include "client/http/HttpClient.h"
#include "game/ScreenCallbacks.h"
#include "saves/GameSave.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewModel.h"
#include "screens/online/preview/PreviewView.h"
#include "support/ScratchDirectory.h"
#include "support/driver/Driver.h"
#include "support/servers/StandInSaveServer.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The preview of a save over the test driver, with a client of its own whose save and static servers are stand-ins
// (one for both unless a test splits them).
class PreviewTest : public testing::Test
{
protected:
    struct Closing
    {
        int count = 0;
        bool openRequested = false;
        bool hadContent = false;
    };

    // Notes what the opener would see when the preview closes.
    class NotingCallback : public ControllerCallback
    {
    public:
        NotingCallback(Closing& closing, std::unique_ptr<PreviewController>& preview)
            : closing(closing), preview(preview)
        {}
        void ChildClosed() override
        {
            ++closing.count;
            closing.openRequested = preview->OpenRequested();
            closing.hadContent = preview->PreviewedSave() && preview->PreviewedSave()->GetContent();
        }

    private:
        Closing& closing;
        std::unique_ptr<PreviewController>& preview;
    };

    PreviewTest() { UseServers(server.Address(), server.Address()); }
    ~PreviewTest() override { preview.reset(); }

    void UseServers(const std::string& saveHost, const std::string& staticHost)
    {
        preview.reset();
        Settings settings = GetSettings();
        settings.saveServerHost = saveHost;
        settings.staticServerHost = staticHost;
        settings.highlightedCommenter = "Staff";
        client = std::make_unique<Client>(settings);
        HttpStartup(nullptr);
    }

    static std::string EncodedSave(int width = 8, int height = 6)
    {
        const std::vector<char> bytes = GameSave(width, height).Encode();
        return std::string(bytes.begin(), bytes.end());
    }

    // A published save of "ann" with its data, and the given comments, oldest first.
    int AddSave(int comments = 0, const std::string& name = "bridge")
    {
        standin::StandInSaveServer::StoredSave save;
        save.owner = "ann";
        save.name = name;
        save.description = "a bridge over lava";
        save.data = EncodedSave();
        save.views = 4;
        for (int i = 0; i < comments; ++i)
            save.comments.push_back({7, "bob", "comment " + std::to_string(i)});
        return server.AddSave(save);
    }

    void LogIn(const std::string& name, const std::string& password)
    {
        User user;
        ASSERT_EQ(client->Authenticate(name, password, user), 0) << client->LastErrorText();
        client->SetLoggedInUser(user);
    }

    void Open(int id, int date = 0, bool openAtOnce = false)
    {
        preview.reset();
        closing = {};
        preview = std::make_unique<PreviewController>(id, date, openAtOnce,
                                                      std::make_unique<NotingCallback>(closing, preview), *client);
        driver.Push(preview->View());
    }

    PreviewView& View() { return *preview->View(); }
    PreviewModel& Model() { return *preview->Model(); }

    bool WaitFor(const std::function<bool()>& condition) { return driver.RunUntil(condition, 5000); }
    bool WaitForSave()
    {
        return WaitFor([&] { return Model().CurrentRecord() && Model().CurrentRecord()->GetContent(); });
    }
    bool WaitForPage()
    {
        return WaitFor([&] { return Model().PageReady(); });
    }

    std::vector<std::string> CommentTexts()
    {
        std::vector<std::string> texts;
        for (const ui::Label* label : View().CommentTexts())
            texts.push_back(label->Content());
        return texts;
    }

    // The texts of the labels of the window on top.
    std::vector<std::string> TopWindowTexts()
    {
        std::vector<std::string> texts;
        const ui::Window* top = driver.Manager().TopWindow();
        for (int i = 0; top && i < top->CountComponents(); ++i)
            if (const auto* label = dynamic_cast<const ui::Label*>(top->ComponentAt(i)))
                texts.push_back(label->Content());
        return texts;
    }

    // Answers the message that the preview shows, noting what it said.
    // Waits for a message over the preview, notes its texts and dismisses it; false when none came.
    bool DismissMessage(std::vector<std::string>& said)
    {
        const ui::WindowManager& manager = driver.Manager();
        if (!WaitFor([&] { return manager.TopWindow() && manager.TopWindow() != preview->View(); }))
            return false;
        said = TopWindowTexts();
        driver.Key(13);
        return true;
    }

    ScratchDirectory scratch;
    standin::StandInSaveServer server;
    std::unique_ptr<Client> client;
    Driver driver;
    Closing closing;
    std::unique_ptr<PreviewController> preview;
};
