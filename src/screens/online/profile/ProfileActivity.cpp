/*
 * Fetches a user's profile, lays it out in a scrolling panel and, when it is the logged-in user's
 * own, sends back the edited location and biography. The constructor builds the bottom buttons and
 * submits the load, and the detail panel exists only after OnRequestDone has passed a profile to
 * setUserInfo. Loading and saving share the same two listener callbacks, which tell them apart by
 * awaitingLoad and awaitingSave. The callbacks leave closing to HandleTick: they set savedPending
 * or failurePending, and the next tick acts on it.
 */
#include "screens/online/profile/ProfileActivity.h"

#include "base/Process.h"
#include "client/Client.h"
#include "client/requests/APIRequest.h"
#include "client/requests/RequestBroker.h"
#include "ui/Palette.h"
#include "ui/ScrollPanel.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/widgets/AvatarButton.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"
#include "ui/widgets/WidgetCanvas.h"

#include <memory>
#include <sstream>
#include <utility>

namespace {

constexpr ui::Vec2 CentredOnPush{-1, -1};
constexpr int Width = ProfileActivity::WindowSize.x;
constexpr int Height = ProfileActivity::WindowSize.y;
constexpr int ButtonHeight = 15;
constexpr int LineHeight = 15;
constexpr int BoxHeight = 17;
// Passed as the biography's height in place of a real one. The layout code later reads the height
// back from the widget's size.y to find where the panel's content ends.
constexpr int AutomaticHeight = -1;
constexpr int BiographyLimit = 20000;
// Room below the biography, inside the scrolling area.
constexpr int BottomRoom = 10;
constexpr ui::Colour CaptionGrey{180, 180, 180, 255};
constexpr char NotProvided[] = "\bgNot Provided";
// Both identifiers are 0 because the callbacks ignore them. Code that comes to rely on the
// identifier must first make these two differ.
constexpr int LoadRequest = 0;
constexpr int SaveRequest = 0;

// Where a text of a profile line starts, and how wide it is.
struct Caption
{
    int x;
    int width;
};

// A line of text on the panel; a grey one is a caption.
ui::Label* AddLabel(ui::ScrollPanel& panel, ui::Vec2 at, ui::Vec2 extent, const std::string& text, bool grey)
{
    auto added = std::make_unique<ui::Label>(at, extent, text);
    added->style.horizontalAlign = ui::Alignment::Near;
    added->SetClipped(true);
    if (grey)
        added->SetTextColour(CaptionGrey);
    // The panel takes ownership. The returned pointer is only borrowed and stays usable as long as
    // the panel keeps the label.
    return panel.InsertChild(std::move(added));
}

// A grey caption and, on the same line, its value; returns the value's label.
ui::Label* AddCaptioned(ui::ScrollPanel& panel, int y, Caption caption, const std::string& name, Caption value,
                        const std::string& text)
{
    AddLabel(panel, {caption.x, y}, {caption.width, LineHeight}, name, true);
    return AddLabel(panel, {value.x, y}, {value.width, LineHeight}, text, false);
}

std::string FormatScore(float score)
{
    std::ostringstream text;
    text << static_cast<double>(score);
    return text.str();
}

// Holds the window by reference, which works because the window owns the button that owns this
// action. The same goes for the save and biography actions below.
class CloseAction : public ui::ButtonAction
{
public:
    explicit CloseAction(ProfileActivity& window) : window(window) {}
    void Pressed(ui::Button*) override { window.Finish(); }

private:
    ProfileActivity& window;
};

class SaveAction : public ui::ButtonAction
{
public:
    explicit SaveAction(ProfileActivity& window) : window(window) {}
    void Pressed(ui::Button* sender) override { window.SaveChanges(sender); }

private:
    ProfileActivity& window;
};

class EditAvatarAction : public ui::ButtonAction
{
public:
    explicit EditAvatarAction(std::string address) : address(std::move(address)) {}
    void Pressed(ui::Button*) override { OpenInBrowser(address); }

private:
    std::string address;
};

class BioChangedAction : public ui::TextboxAction
{
public:
    explicit BioChangedAction(ProfileActivity& window) : window(window) {}
    void TextEdited(ui::Textbox*) override { window.FitPanelToBiography(); }

private:
    ProfileActivity& window;
};

} // namespace

ProfileActivity::ProfileActivity(std::string username) : ProfileActivity(std::move(username), Client::Instance()) {}

ProfileActivity::ProfileActivity(std::string username, Client& client)
    : WindowActivity(CentredOnPush, WindowSize), client(client)
{
    const User user = client.GetLoggedInUser();
    // A user id of 0 never counts as the owner, even if the names match. The result decides here
    // whether there is a Save button and later whether location and biography become boxes or
    // labels.
    ownProfile = user.UserID != 0 && user.Username == username;

    auto close =
        std::make_unique<ui::Button>(ui::Vec2{0, Height - ButtonHeight}, ui::Vec2{Width, ButtonHeight}, "Close", "");
    close->SetAction(std::make_unique<CloseAction>(*this));
    if (ownProfile) {
        // On one's own profile the two buttons share the bottom row. With a width of 236, Close
        // covers x 0 to 118 and Save starts at 118, so they overlap by one pixel and their borders
        // fall on the same column.
        close->size.x = Width / 2 + 1;
        auto save = std::make_unique<ui::Button>(ui::Vec2{Width / 2, Height - ButtonHeight},
                                                 ui::Vec2{Width - Width / 2, ButtonHeight}, "Save", "");
        save->SetAction(std::make_unique<SaveAction>(*this));
        saveButton = InsertComponent(std::move(save));
    }
    closeButton = InsertComponent(std::move(close));

    // Set before the request is submitted, so that a reply is taken for the load however early it
    // comes.
    awaitingLoad = true;
    RequestBroker::Instance().Submit(client.GetUserInfoAsync(username), this, LoadRequest);
}

ProfileActivity::~ProfileActivity()
{
    // The broker was given a plain pointer to this window as listener, so it has to be withdrawn
    // before the window is gone.
    RequestBroker::Instance().UnregisterListener(this);
}

void ProfileActivity::OnRequestDone(void* result, int)
{
    if (awaitingLoad) {
        awaitingLoad = false;
        // Takes ownership of the result, which is freed on leaving this block; setUserInfo works
        // on its own copy. With a null result no panel is built and loaded stays false, so
        // SaveChanges keeps refusing.
        const std::unique_ptr<UserInfo> info(static_cast<UserInfo*>(result));
        if (!info)
            return;
        loaded = true;
        setUserInfo(*info);
    } else if (awaitingSave) {
        // Delivery runs inside the client's poll; the window goes on its own next tick.
        savedPending = true;
    }
}

void ProfileActivity::OnRequestFailed(int)
{
    // The broker judges every reply through the process-wide client, on this thread.
    const std::string reason = Client::Instance().LastErrorText();
    std::string text;
    if (awaitingLoad)
        text = "Could not load user info: " + reason;
    else if (awaitingSave)
        text = "Could not save user info: " + reason;
    {
        const std::lock_guard<std::mutex> hold(failureLock);
        failureText = std::move(text);
    }
    // The release store pairs with the acquire load in HandleTick: a tick that sees the flag also
    // sees the finished text.
    failurePending.store(true, std::memory_order_release);
}

void ProfileActivity::setUserInfo(UserInfo info)
{
    profile = std::move(info);
    // The placeholder is filled in only on other users' profiles. On one's own, the text would
    // land in an editable box, and SaveChanges would send it as the real biography or location.
    if (profile.Biography.empty() && !ownProfile)
        profile.Biography = NotProvided;
    if (profile.Location.empty() && !ownProfile)
        profile.Location = NotProvided;
    if (profile.Website.empty())
        profile.Website = NotProvided;

    // Leaves one pixel at the top and sides for the frame. The height of 284 ends the panel at y
    // 285, where the 15-pixel button row begins.
    detailPanel = InsertComponent(std::make_unique<ui::ScrollPanel>(ui::Vec2{1, 1}, ui::Vec2{Width - 2, Height - 16}));
    AddNameAndAvatar();
    const int ageY = 28;
    const ui::Label* age = AddCaptioned(*detailPanel, ageY, {4, 18}, "Age:", {18 + 8, 40},
                                        profile.Age == 0 ? std::string(NotProvided) : std::to_string(profile.Age));
    // Each line is placed from the bottom of the one before. Age at 28 with a height of 15 puts
    // the location at 45, its 17-pixel widget puts the website at 64, and the statistics start at
    // 81.
    const int websiteY = AddLocation(ageY + age->size.y + 2);
    const ui::Label* website =
        AddCaptioned(*detailPanel, websiteY, {4, 38}, "Website:", {38 + 8, Width - 38 - 16}, profile.Website);
    AddBiography(AddSaveStatistics(websiteY + website->size.y + 2));
    // Has to come last, since the biography is the lowest widget and its bottom edge sets how far
    // the panel scrolls.
    detailPanel->InnerSize = {Width, biographyWidget->position.y + biographyWidget->size.y + BottomRoom};
}

void ProfileActivity::AddNameAndAvatar()
{
    AddLabel(*detailPanel, {4, 5}, {Width - 131, LineHeight}, profile.Username, false);
    detailPanel->InsertChild(
        std::make_unique<ui::AvatarButton>(ui::Vec2{Width - 48, 5}, ui::Vec2{40, 40}, profile.Username));
    if (ownProfile) {
        auto edit = std::make_unique<ui::Button>(ui::Vec2{Width - 131, 5}, ui::Vec2{75, LineHeight}, "Edit Avatar", "");
        edit->SetAction(std::make_unique<EditAvatarAction>("http://" + client.GetServerSettings().saveServerHost +
                                                           "/Profile/Avatar.html"));
        detailPanel->InsertChild(std::move(edit));
    }
}

int ProfileActivity::AddLocation(int y)
{
    const Caption caption{4, 45};
    AddLabel(*detailPanel, {caption.x, y}, {caption.width, LineHeight}, "Location:", true);
    if (ownProfile) {
        auto box = std::make_unique<ui::Textbox>(ui::Vec2{caption.width + 8, y},
                                                 ui::Vec2{Width - caption.width - 16, BoxHeight}, profile.Location, "");
        box->style.horizontalAlign = ui::Alignment::Near;
        // A box and a plain label are both kept as a Label pointer, so the layout and SaveChanges
        // need not know which one was built. Both are 17 high, so the lines below sit at the same
        // place either way.
        locationWidget = detailPanel->InsertChild(std::move(box));
    } else {
        locationWidget = AddLabel(*detailPanel, {caption.width + 4, y}, {Width - caption.width - 14, BoxHeight},
                                  profile.Location, false);
    }
    return y + locationWidget->size.y + 2;
}

int ProfileActivity::AddSaveStatistics(int y)
{
    AddLabel(*detailPanel, {4, y}, {35, LineHeight}, "Saves:", true);
    const int countY = y + LineHeight;
    AddCaptioned(*detailPanel, countY, {12, 30}, "Count:", {30 + 12, Width - 30 - 16},
                 std::to_string(profile.SavesCount));
    const int averageY = countY + LineHeight;
    AddCaptioned(*detailPanel, averageY, {12, 70}, "Average Score:", {70 + 12, Width - 70 - 16},
                 FormatScore(profile.SavesAverageScore));
    const int highestY = averageY + LineHeight;
    const ui::Label* highest =
        AddCaptioned(*detailPanel, highestY, {12, 69}, "Highest Score:", {69 + 12, Width - 69 - 16},
                     std::to_string(profile.SavesHighestScore));
    return highestY + highest->size.y + 2;
}

void ProfileActivity::AddBiography(int y)
{
    AddLabel(*detailPanel, {4, y}, {50, LineHeight}, "Biography:", true);
    const ui::Vec2 at{4, y + 17};
    const ui::Vec2 extent{Width - 12, AutomaticHeight};
    if (ownProfile) {
        auto box = std::make_unique<ui::Textbox>(at, extent, profile.Biography, "");
        box->SetInputKind(ui::Textbox::InputKind::MultiLine);
        // Each edit refits the panel, because the box's height can change with its text.
        box->SetAction(std::make_unique<BioChangedAction>(*this));
        box->SetMaxLength(BiographyLimit);
        biographyWidget = detailPanel->InsertChild(std::move(box));
    } else {
        biographyWidget = detailPanel->InsertChild(std::make_unique<ui::Label>(at, extent, profile.Biography));
    }
    biographyWidget->SetWrapping(true);
    biographyWidget->style.horizontalAlign = ui::Alignment::Near;
    biographyWidget->style.verticalAlign = ui::Alignment::Near;
}

void ProfileActivity::FitPanelToBiography()
{
    // Either pointer is null until setUserInfo has built that part, so an edit reported before
    // then is ignored.
    if (!detailPanel || !biographyWidget)
        return;
    const int oldInner = detailPanel->InnerSize.y;
    const int offset = detailPanel->ViewportOffset.y;
    const int visible = detailPanel->size.y;
    detailPanel->InnerSize = {Width, biographyWidget->position.y + biographyWidget->size.y + BottomRoom};
    // The offset is zero or negative, so this holds only when the view was at the very bottom
    // before the edit. With 284 visible, an inner height of 400 and an offset of -116 match; if
    // the content grows to 412, the view scrolls to 128. A reader further up is left where they
    // are. The old height must therefore be read before InnerSize is replaced.
    if (oldInner + offset == visible)
        detailPanel->ScrollTo(detailPanel->InnerSize.y - visible);
}

void ProfileActivity::SaveChanges(ui::Button* sender)
{
    // Until the profile has arrived the boxes hold nothing that may replace the stored one.
    if (awaitingLoad || awaitingSave || !ownProfile || !loaded)
        return;
    // Nothing here enables the button again, since a stored change and a failure both end with the
    // window closing.
    sender->enabled = false;
    sender->SetCaption("Saving...");
    awaitingSave = true;
    // Only these two fields are taken from the widgets; the rest of the profile goes back as
    // setUserInfo left it.
    profile.Location = locationWidget->Content();
    profile.Biography = biographyWidget->Content();
    RequestBroker::Instance().Submit(client.SaveUserInfoAsync(profile), this, SaveRequest);
}

void ProfileActivity::HandleTick(float)
{
    if (failurePending.load(std::memory_order_acquire)) {
        // Lowered before the message is shown, so that one failure is reported once.
        failurePending.store(false, std::memory_order_relaxed);
        std::string text;
        {
            const std::lock_guard<std::mutex> hold(failureLock);
            // Copied out so that the lock is released before the message opens; otherwise it would
            // be held for as long as the message stays up.
            text = failureText;
        }
        ErrorMessage::Blocking("Error", text);
        Finish();
        // Skips the savedPending check, so Finish is not called twice in one tick.
        return;
    }
    if (savedPending) {
        savedPending = false;
        Finish();
    }
}

void ProfileActivity::HandlePaint()
{
    Canvas& canvas = ui::WidgetSurface();
    canvas.EraseBox(position.x - 2, position.y - 2, size.x + 3, size.y + 3);
    ui::StrokeBox(canvas, position.x, position.y, size.x, size.y, ui::Palette::White);
}

void ProfileActivity::RequestExit(CloseReason)
{
    Finish();
}
