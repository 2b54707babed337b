/*
 * Shows a save's thumbnail, votes and texts on the left and a scrolling comment column on the
 * right, with the page number and save ID below the frame. The model's notifications fill the
 * labels and rebuild the comment list and the entry, while presses, wheel and keys go to the
 * controller through owner, which BindController sets after construction. Dialogues that can
 * outlive the window hold a weak link to the shared slot ownerLink instead. Each tick first moves
 * the comment entry towards its target place, then runs the controller, then shows a load error if
 * one was recorded.
 */
#include "screens/online/preview/PreviewView.h"

#include "base/Date.h"
#include "client/Client.h"
#include "client/OnlineSave.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/ImageBuffer.h"
#include "graphics/Resize.h"
#include "rendering/SaveRenderer.h"
#include "saves/GameSave.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/profile/ProfileActivity.h"
#include "ui/Forwarding.h"
#include "ui/Keys.h"
#include "ui/Palette.h"
#include "ui/ScrollPanel.h"
#include "ui/WindowManager.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"
#include "ui/widgets/AvatarButton.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CopyTextButton.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Textbox.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int W = PreviewView::WindowSize.x;
constexpr int H = PreviewView::WindowSize.y;
constexpr int AutomaticHeight = -1;
constexpr int ButtonRow = H - 19;
constexpr int ButtonHeight = 19;
constexpr IconCode OpenIcon = 1;
constexpr IconCode FavIcon = 15;
constexpr IconCode ReportIcon = 19;
// The comment entry: its left edge, the room it leaves on the right for "Submit", and how far it may widen.
constexpr int EntryLeft = 310;
constexpr int EntryRightRoom = 354;
constexpr int EntryWideRoom = 314;
constexpr int EntryPadding = 14;
// The comment column: names and texts are this much narrower than the window, with and without avatars.
constexpr int CommentRoomWithAvatars = 345;
constexpr int CommentRoomWithoutAvatars = 319;
constexpr int CommentColumn = 307;
// Steps of the comment entry towards its targets: a fifth of the way, at least one pixel.
constexpr int EntryStepDivisor = 5;
// The votes bar: 50 pixels stand for the larger count, which is taken as at least 10.
constexpr int VoteBarLength = 50;
constexpr int FewestVotesScale = 10;
constexpr ui::Colour OwnCommentColour{255, 255, 100, 255};
constexpr ui::Colour AuthorCommentColour{255, 100, 100, 255};
constexpr ui::Colour CommentTextColour{180, 180, 180, 255};
constexpr const char* CopyHint = "Click the box below to copy the save ID";
constexpr const char* LoadingText = "Loading save...";
// The comment list's last columns, where its scroll bar lies: a release there turns the page at an edge.
constexpr int ScrollBarColumns = 5;

using FavAction = ui::ForwardPress<&PreviewController::ToggleFavourite>;
using OpenAction = ui::ForwardPress<&PreviewController::RequestOpen>;
using BrowserOpenAction = ui::ForwardPress<&PreviewController::ShowInBrowser>;
using LoginForward = ui::ForwardPress<&PreviewController::OpenLogin>;

std::unique_ptr<ui::Button> BottomButton(int x, int width, const std::string& caption, IconCode icon)
{
    auto button = std::make_unique<ui::Button>(ui::Vec2{x, ButtonRow}, ui::Vec2{width, ButtonHeight}, caption);
    button->style.horizontalAlign = ui::Alignment::Near;
    button->style.verticalAlign = ui::Alignment::Middle;
    button->SetIconId(icon);
    return button;
}

// Integer division drops the fraction: 23 gives 4, -12 gives -2, and 3 would give 0, so it becomes
// 1 to make sure the target is reached. The difference must not be 0, which would give -1; callers
// test for that first.
int StepTowards(int difference)
{
    const int step = difference / EntryStepDivisor;
    if (step != 0)
        return step;
    return difference > 0 ? 1 : -1;
}

} // namespace

class PreviewView::LoginAction : public LoginForward
{
    using LoginForward::LoginForward;
};

class PreviewView::SubmitCommentAction : public ui::ButtonAction
{
public:
    explicit SubmitCommentAction(PreviewView& view) : view(view) {}
    void Pressed(ui::Button*) override { view.SubmitEntry(); }

private:
    PreviewView& view;
};

class PreviewView::AutoCommentSizeAction : public ui::TextboxAction
{
public:
    explicit AutoCommentSizeAction(PreviewView& view) : view(view) {}
    void TextEdited(ui::Textbox*) override { view.FitCommentEntry(); }

private:
    PreviewView& view;
};

class PreviewView::AvatarAction : public ui::AvatarButtonAction
{
public:
    explicit AvatarAction(PreviewView& view) : view(view) {}
    void Pressed(ui::AvatarButton* sender) override
    {
        // The record's avatar button has no name until ShowRecord fills it in, and a press before
        // then does nothing.
        if (!sender->userName.empty())
            new ProfileActivity(sender->userName, view.client);
    }

private:
    PreviewView& view;
};

// The prompt may outlive the preview when the game quits under it: it reaches the controller only while the
// preview's view still stands.
class PreviewView::ReportPromptCallback : public TextDialogueCallback
{
public:
    explicit ReportPromptCallback(std::weak_ptr<PreviewController*> owner) : owner(std::move(owner)) {}
    void Answered(DialogueAnswer answer, const std::string& text) override
    {
        if (answer != AnswerOkay)
            return;
        // The lock fails once the view's slot is gone, and the slot itself holds null once the
        // view's destructor has run, so both are tested before the controller is touched.
        if (const std::shared_ptr<PreviewController*> controller = owner.lock(); controller && *controller)
            (*controller)->SendReport(text);
    }

private:
    std::weak_ptr<PreviewController*> owner;
};

// Closes the preview once its load error is dismissed, unless the preview has gone meanwhile.
class PreviewView::LoadFailedCallback : public ErrorMessageCallback
{
public:
    explicit LoadFailedCallback(std::weak_ptr<PreviewController*> owner) : owner(std::move(owner)) {}
    void Dismissed() override
    {
        if (const std::shared_ptr<PreviewController*> controller = owner.lock(); controller && *controller)
            (*controller)->Close();
    }

private:
    std::weak_ptr<PreviewController*> owner;
};

class PreviewView::ReportAction : public ui::ButtonAction
{
public:
    explicit ReportAction(PreviewView& view) : view(view) {}
    void Pressed(ui::Button*) override { view.OpenReportPrompt(); }

private:
    PreviewView& view;
};

// avatarsShown is read once here, before the labels are built, because it decides their places and
// whether avatarBtn exists at all. A later change of the preference does not affect an open
// window.
PreviewView::PreviewView(Client& client)
    : ui::Window({-1, -1}, WindowSize), client(client), avatarsShown(client.ReadPrefBool("ShowAvatars", true))
{
    BuildButtons();
    BuildRecordLabels();
}

// Emptying the slot makes dialogues that are still open find no controller, even if something else
// keeps the slot itself alive for a moment.
PreviewView::~PreviewView()
{
    *ownerLink = nullptr;
}

void PreviewView::BuildButtons()
{
    auto fav = BottomButton(50, 51, "Fav", FavIcon);
    fav->SetAction(std::make_unique<FavAction>(owner));
    // A user ID of 0 means that nobody is logged in, and favouring and reporting are then
    // disabled.
    fav->enabled = client.GetLoggedInUser().UserID != 0;
    btnFav = InsertComponent(std::move(fav));

    auto report = BottomButton(100, 51, "Report", ReportIcon);
    report->SetAction(std::make_unique<ReportAction>(*this));
    report->enabled = client.GetLoggedInUser().UserID != 0;
    btnReport = InsertComponent(std::move(report));

    auto open = BottomButton(0, 51, "Open", OpenIcon);
    open->SetAction(std::make_unique<OpenAction>(owner));
    btnOpen = InsertComponent(std::move(open));

    auto webPage = BottomButton(199, 108, "Open in browser", OpenIcon);
    webPage->SetAction(std::make_unique<BrowserOpenAction>(owner));
    btnWebPage = InsertComponent(std::move(webPage));
}

void PreviewView::BuildRecordLabels()
{
    // The avatar spans 4 to 38 across, so the texts beside it start at 39; without it they move to
    // the left edge.
    const int textLeft = avatarsShown ? 39 : 5;
    auto name = std::make_unique<ui::Label>(ui::Vec2{textLeft, 196}, ui::Vec2{100, 16}, "");
    name->style.horizontalAlign = ui::Alignment::Near;
    name->style.verticalAlign = ui::Alignment::Middle;
    name->SetClipped(true);
    lblName = InsertComponent(std::move(name));

    // Both variants end at the same height, H - 21, just above the button row: 232 + H - 253 and
    // 230 + H - 251.
    auto description = avatarsShown ? std::make_unique<ui::Label>(ui::Vec2{5, 232}, ui::Vec2{296, H - 253}, "")
                                    : std::make_unique<ui::Label>(ui::Vec2{5, 230}, ui::Vec2{296, H - 251}, "");
    description->SetWrapping(true);
    description->style.horizontalAlign = ui::Alignment::Near;
    description->style.verticalAlign = ui::Alignment::Near;
    description->SetTextColour(CommentTextColour);
    description->SetClipped(true);
    lblDescription = InsertComponent(std::move(description));

    auto byline = std::make_unique<ui::Label>(ui::Vec2{textLeft, 211}, ui::Vec2{avatarsShown ? 180 : 200, 16}, "");
    byline->style.horizontalAlign = ui::Alignment::Near;
    byline->style.verticalAlign = ui::Alignment::Middle;
    byline->SetClipped(true);
    lblByline = InsertComponent(std::move(byline));

    if (avatarsShown) {
        auto avatar = std::make_unique<ui::AvatarButton>(ui::Vec2{4, 196}, ui::Vec2{34, 34}, "");
        avatar->SetAction(std::make_unique<AvatarAction>(*this));
        avatarBtn = InsertComponent(std::move(avatar));
    }

    auto views = std::make_unique<ui::Label>(ui::Vec2{226, 211}, ui::Vec2{80, 16}, "");
    views->style.horizontalAlign = ui::Alignment::Far;
    views->style.verticalAlign = ui::Alignment::Middle;
    lblViews = InsertComponent(std::move(views));

    auto page = std::make_unique<ui::Label>(ui::Vec2{391, H + 1}, ui::Vec2{70, 16}, "Page 1 of 1");
    page->style.horizontalAlign = ui::Alignment::Middle;
    lblPage = InsertComponent(std::move(page));

    // The list gives up entryBand pixels at the bottom to the comment entry. FitCommentEntry
    // changes this height whenever the entry needs more or less room.
    commentList = InsertComponent(
        std::make_unique<ui::ScrollPanel>(ui::Vec2{CommentColumn, 1}, ui::Vec2{W - 308, H - entryBand}));
}

// To be called once, after construction, since the ID comes from the controller; a second call
// would insert another hint, ID label and copy button.
void PreviewView::BindController(PreviewController* controller)
{
    owner = controller;
    *ownerLink = controller;

    // The texts are measured so that hint and ID can be centred whatever their width.
    const int hintWidth = Font::MeasureWidth(CopyHint);
    auto hint =
        std::make_unique<ui::Label>(ui::Vec2{(W - hintWidth - 20) / 2, H + 5}, ui::Vec2{hintWidth + 20, 16}, CopyHint);
    hint->SetTextColour({150, 150, 150, 255});
    hint->style.horizontalAlign = ui::Alignment::Middle;
    lblCopyHint = InsertComponent(std::move(hint));

    const std::string id = std::to_string(controller->SaveId());
    const int idWidth = Font::MeasureWidth(id);
    // The offset of 37 puts the label's right edge two pixels left of the copy button, however
    // long the ID is.
    lblSaveId = InsertComponent(
        std::make_unique<ui::Label>(ui::Vec2{(W - idWidth - 20) / 2 - 37, H + 22}, ui::Vec2{40, 16}, "Save ID:"));
    btnCopyId = InsertComponent(std::make_unique<ui::CopyTextButton>(ui::Vec2{(W - idWidth - 10) / 2, H + 20},
                                                                     ui::Vec2{idWidth + 10, 18}, id, lblCopyHint));
}

void PreviewView::NotifyRecordChanged(const PreviewModel& model)
{
    // The picture is dropped on each change and rendered anew if the save has content, so it never
    // belongs to an earlier record. A favourite change therefore renders it again as well.
    thumbnail.reset();
    if (const OnlineSave* save = model.CurrentRecord()) {
        ShowRecord(*save);
        if (save->GetContent()) {
            RenderThumbnail(*save);
            // Decoded content means that the save can be opened, so the check of Openable() below
            // concerns just records without it.
            return;
        }
    } else {
        // With both counts at 0 HandlePaint leaves the vote bars out, so the previous save's votes
        // do not stay on screen.
        upVotes = 0;
        downVotes = 0;
        lblName->SetContent("");
        lblByline->SetContent("");
        lblDescription->SetContent("");
        btnFav->enabled = false;
    }
    if (!model.Openable())
        btnOpen->enabled = false;
}

void PreviewView::ShowRecord(const OnlineSave& save)
{
    upVotes = save.GetScoreUp();
    downVotes = save.GetScoreDown();
    lblName->SetContent(save.GetName());
    const std::string date = FormatCompactDate(save.Date);
    // avatarBtn was created only with avatars shown and must not be touched otherwise. Without it
    // the byline names the author with a caption of its own.
    if (avatarsShown) {
        avatarBtn->userName = save.GetUsername();
        lblByline->SetContent("\bw" + save.GetUsername() + " \bgDate:\bw " + date);
    } else {
        lblByline->SetContent("\bgAuthor:\bw " + save.GetUsername() + " \bgDate:\bw " + date);
    }
    lblViews->SetContent("\bgViews:\bw " + std::to_string(save.Views));
    lblDescription->SetContent(save.GetDescription());
    // The caption names what the next press does. Taking a favourite back is enabled without
    // looking at the login, adding one needs a user.
    if (save.Favourite) {
        btnFav->enabled = true;
        btnFav->SetCaption("Unfav");
    } else {
        btnFav->enabled = client.GetLoggedInUser().UserID != 0;
        btnFav->SetCaption("Fav");
    }
}

void PreviewView::RenderThumbnail(const OnlineSave& save)
{
    // Decoding problems can surface as late as rendering; the window then goes without a picture
    // and the exception does not leave the notification.
    try {
        thumbnail = SaveRenderer::Instance().RenderSave(save.GetContent(), false, true);
    } catch (const ParseException&) {
        thumbnail.reset();
    }
    // Rules out zero sizes before they become divisors below.
    if (!thumbnail || thumbnail->pixels.empty() || thumbnail->width <= 0 || thumbnail->height <= 0)
        return;
    if (thumbnail->width == ThumbnailArea.x && thumbnail->height == ThumbnailArea.y)
        return;
    // The smaller ratio keeps the proportions and fits both sides: a picture twice as wide as the
    // area and just as high gets min(0.5, 1) = 0.5 and is halved both ways.
    const double scale = std::min(static_cast<double>(ThumbnailArea.x) / thumbnail->width,
                                  static_cast<double>(ThumbnailArea.y) / thumbnail->height);
    const int newWidth = static_cast<int>(thumbnail->width * scale);
    const int newHeight = static_cast<int>(thumbnail->height * scale);
    std::optional<std::vector<uint32_t>> scaled =
        ScaleImageSmooth(thumbnail->pixels.data(), thumbnail->width, thumbnail->height, newWidth, newHeight);
    if (!scaled) {
        thumbnail.reset();
        return;
    }
    // Pixels and sizes have to change together, because painting reads the rows by width and
    // centres the picture by both sizes.
    thumbnail->pixels = std::move(*scaled);
    thumbnail->width = newWidth;
    thumbnail->height = newHeight;
}

void PreviewView::NotifyPageNumberChanged(const PreviewModel& model)
{
    lblPage->SetContent("Page " + std::to_string(model.CurrentPage()) + " of " + std::to_string(model.PageCount()));
}

// Rebuilds the whole list. listParts holds all inserted children and listTexts just the text
// labels among them; both are non-owning, so they are cleared as soon as the children are
// detached, before painting could follow a stale pointer.
void PreviewView::NotifyCommentListChanged(const PreviewModel& model)
{
    for (ui::Component* part : listParts)
        RetireComponent(commentList->DetachChild(part));
    listParts.clear();
    listTexts.clear();
    commentList->InnerSize = {0, 0};

    const std::vector<Comment>* comments = model.CommentList();
    // While a page is being fetched the list stays empty, and scrollToEnd is left set for the page
    // that follows.
    if (!comments)
        return;
    const User user = client.GetLoggedInUser();
    const OnlineSave* save = model.CurrentRecord();
    const int left = avatarsShown ? 31 : 5;
    const int width = W - (avatarsShown ? CommentRoomWithAvatars : CommentRoomWithoutAvatars);
    // y is the top of the current comment. With a text 30 pixels high the first name sits at 3 and
    // its text at 21, y becomes 50, and the next name sits at 53.
    int y = 0;
    for (const Comment& comment : *comments) {
        if (avatarsShown) {
            auto avatar = std::make_unique<ui::AvatarButton>(ui::Vec2{2, y + 7}, ui::Vec2{26, 26}, comment.Username);
            avatar->SetAction(std::make_unique<AvatarAction>(*this));
            listParts.push_back(commentList->InsertChild(std::move(avatar)));
        }
        auto name = std::make_unique<ui::Label>(ui::Vec2{left, y + 3}, ui::Vec2{width, 16}, comment.FormattedUsername);
        name->style.horizontalAlign = ui::Alignment::Near;
        name->style.verticalAlign = ui::Alignment::Far;
        name->SetClipped(true);
        // The user's own colour wins over the author's. Names are compared in their plain form, as
        // the formatted one can carry colour codes, and the ID test keeps a logged-out user's name
        // from matching.
        if (user.UserID != 0 && user.Username == comment.Username)
            name->SetTextColour(OwnCommentColour);
        else if (save && comment.Username == save->GetUsername())
            name->SetTextColour(AuthorCommentColour);
        listParts.push_back(commentList->InsertChild(std::move(name)));

        auto text = std::make_unique<ui::Label>(ui::Vec2{left, y + 21}, ui::Vec2{width, AutomaticHeight}, "");
        text->SetWrapping(true);
        text->SetContent(comment.Text);
        text->SetTextColour(CommentTextColour);
        text->SetClipped(true);
        text->style.horizontalAlign = ui::Alignment::Near;
        text->style.verticalAlign = ui::Alignment::Near;
        // The label works out its own height, so size.y is read from the placed label to find
        // where the next comment starts.
        ui::Label* placed = commentList->InsertChild(std::move(text));
        listParts.push_back(placed);
        listTexts.push_back(placed);
        y += placed->size.y + 20;
    }
    commentList->InnerSize = {commentList->size.x, y + 4};
    // Set when the reader paged back from the top: the earlier page then opens at its end, where
    // reading upwards continues. It is cleared so that later pages open normally.
    if (scrollToEnd) {
        scrollToEnd = false;
        commentList->ScrollTo(y);
    }
}

// Swaps between the entry with its Submit button and a single login button. Both pointers are
// nulled first, because without commenting no entry is created and the other methods take a null
// commentEntry to mean just that.
void PreviewView::NotifyCommentingChanged(const PreviewModel& model)
{
    if (commentEntry)
        RetireComponent(DetachComponent(commentEntry));
    if (btnComment)
        RetireComponent(DetachComponent(btnComment));
    commentEntry = nullptr;
    btnComment = nullptr;

    if (model.CommentingAllowed()) {
        // The targets equal the place and size that the new entry is created with, so it does not
        // start moving by itself.
        entryTargetX = EntryLeft;
        entryTargetY = H - 19;
        entryTargetW = W - EntryRightRoom;
        entryTargetH = 17;
        auto entry = std::make_unique<ui::Textbox>(ui::Vec2{EntryLeft, H - 19}, ui::Vec2{W - EntryRightRoom, 17}, "",
                                                   "Add Comment");
        entry->SetAction(std::make_unique<AutoCommentSizeAction>(*this));
        entry->style.horizontalAlign = ui::Alignment::Near;
        entry->SetWrapping(true);
        commentEntry = InsertComponent(std::move(entry));

        auto submit = std::make_unique<ui::Button>(ui::Vec2{W - 40, H - 19}, ui::Vec2{40, 19}, "Submit");
        submit->SetAction(std::make_unique<SubmitCommentAction>(*this));
        btnComment = InsertComponent(std::move(submit));
    } else {
        // btnComment now holds the login button, across the full width of the comment column.
        auto login = std::make_unique<ui::Button>(ui::Vec2{306, H - 19}, ui::Vec2{W - 306, 19}, "Login to comment");
        login->SetAction(std::make_unique<LoginAction>(owner));
        btnComment = InsertComponent(std::move(login));
    }
}

// Just records the failure; HandleTick shows it. If the data file and the record both fail before
// that, the later text replaces the earlier one and one message appears.
void PreviewView::NotifyLoadFailed(const std::string& error)
{
    loadFailed = true;
    loadError = error;
}

// Sets the entry's targets and the list's height from the text; the entry itself moves there step
// by step in StepEntryTowardsTargets.
void PreviewView::FitCommentEntry()
{
    if (!commentEntry)
        return;
    const int textWidth = Font::MeasureWidth(commentEntry->Content());
    // A text that fits on one line keeps the entry narrow: it ends at 310 + W - 354 = W - 44, four
    // pixels before the Submit button.
    if (textWidth + EntryPadding < W - EntryRightRoom) {
        entryBand = 20;
        commentEntry->style.verticalAlign = ui::Alignment::Middle;
        entryTargetX = EntryLeft;
        entryTargetY = H - 19;
        entryTargetW = W - EntryRightRoom;
        entryTargetH = 16;
        commentList->size.y = H - 20;
        return;
    }
    commentEntry->style.verticalAlign = ui::Alignment::Near;
    // FitHeight changes the entry's size, which is wanted here just as a measurement. The old
    // height is put back so that the entry grows smoothly and does not jump.
    const int height = commentEntry->size.y;
    commentEntry->FitHeight();
    const int needed = commentEntry->size.y;
    commentEntry->size.y = height;
    // With 40 pixels needed, the entry aims for y = H - 63 and height 42, and the list ends at H -
    // 64, right above it. The entry's bottom at H - 21 clears the Submit button's row, which is
    // why it may widen to W - 4, over that button.
    entryTargetX = EntryLeft;
    entryTargetY = static_cast<float>(H - needed - 23);
    entryTargetW = W - EntryWideRoom;
    entryTargetH = static_cast<float>(needed + 2);
    entryBand = needed + 24;
    commentList->size.y = H - entryBand;
}

// Needs an existing entry. The four differences are taken up front, so targets changed during this
// step take effect on the next tick.
void PreviewView::StepEntryTowardsTargets()
{
    ui::Textbox& entry = *commentEntry;
    const int dx = static_cast<int>(entryTargetX) - entry.position.x;
    const int dy = static_cast<int>(entryTargetY) - entry.position.y;
    const int dw = static_cast<int>(entryTargetW) - entry.size.x;
    const int dh = static_cast<int>(entryTargetH) - entry.size.y;
    if (dx != 0)
        entry.position.x += StepTowards(dx);
    if (dy != 0)
        entry.position.y += StepTowards(dy);
    // A new width wraps the text differently, which can change the height it needs, so the targets
    // are worked out again and the caret is placed anew after the wrapping.
    if (dw != 0) {
        entry.size.x += StepTowards(dw);
        entry.WrapText();
        FitCommentEntry();
        entry.RecomputeCaret();
    }
    if (dh != 0) {
        entry.size.y += StepTowards(dh);
        entry.WrapText();
    }
}

void PreviewView::SubmitEntry()
{
    if (!commentEntry || !owner)
        return;
    // Copied before the entry is cleared, so that a comment that was not posted can be put back
    // for another try.
    const std::string text = commentEntry->Content();
    // Disabled during the sending, so that the same comment is not submitted twice.
    btnComment->enabled = false;
    commentEntry->SetContent("");
    commentEntry->SetHint("Submitting comment");
    SetFocus(nullptr);
    if (!owner->SendComment(text))
        commentEntry->SetContent(text);
    commentEntry->SetHint("Add comment");
    btnComment->enabled = true;
    // Fits the entry to what it holds now: nothing after a posted comment, the restored text after
    // a failed one.
    FitCommentEntry();
}

void PreviewView::OpenReportPrompt()
{
    new TextPrompt("Report Save",
                   "Things to consider when reporting:\n\bw1)\bg When reporting stolen saves, please include the ID "
                   "of the original save.\n\bw2)\bg Do not waste staff time with fake or bogus reports, doing so may "
                   "result in a ban.",
                   "", "[reason]", true, std::make_unique<ReportPromptCallback>(ownerLink));
}

void PreviewView::HandleTick(float)
{
    if (commentEntry)
        StepEntryTowardsTargets();
    // Runs before the check below, so a failure reported during the controller's tick is shown in
    // that same tick.
    if (owner)
        owner->Tick();
    // Not a blocking message: input in its frame loop could close this screen and delete it while its tick runs.
    if (loadFailed) {
        // Cleared first, so that one failure opens one message and not another on each following
        // tick.
        loadFailed = false;
        new ErrorMessage("Error loading save", loadError, std::make_unique<LoadFailedCallback>(ownerLink));
    }
}

void PreviewView::HandlePaint()
{
    Canvas& canvas = *ui::WindowManager::Instance().Surface();
    const int x = position.x;
    const int y = position.y;
    canvas.EraseBox(x - 2, y - 2, W + 4, H + 4);
    // A picture smaller than the area in one direction is centred there; the extra pixel keeps it
    // inside the frame drawn next.
    if (thumbnail && !thumbnail->pixels.empty())
        canvas.BlitImage(*thumbnail, x + (ThumbnailArea.x - thumbnail->width) / 2 + 1,
                         y + (ThumbnailArea.y - thumbnail->height) / 2 + 1, 255);
    canvas.StrokeBox(x, y, ThumbnailArea.x + 1, ThumbnailArea.y + 1, 255, 255, 255, 100);
    canvas.StrokeLine(x + ThumbnailArea.x, y + 1, x + ThumbnailArea.x, y + H - 2, 200, 200, 200, 255);
    if (upVotes != 0 || downVotes != 0)
        PaintVotes(position);
}

// With 5 votes up and 2 down the scale is 10, so the factor is 5 and the bars are 25 and 10 pixels
// long. With 200 up and 50 down a pixel stands for 4 votes, giving 50 and 12.
void PreviewView::PaintVotes(ui::Vec2 origin)
{
    Canvas& canvas = *ui::WindowManager::Instance().Surface();
    const int x = origin.x;
    const int y = origin.y;
    const int greatest = std::max({FewestVotesScale, upVotes, downVotes});
    int up;
    int down;
    if (greatest < VoteBarLength) {
        const float factor = static_cast<float>(VoteBarLength) / static_cast<float>(greatest);
        up = static_cast<int>(static_cast<float>(upVotes) * factor);
        down = static_cast<int>(static_cast<float>(downVotes) * factor);
    } else {
        const float perPixel = static_cast<float>(greatest) * 0.02f;
        up = static_cast<int>(static_cast<float>(upVotes) / perPixel);
        down = static_cast<int>(static_cast<float>(downVotes) / perPixel);
    }
    // Keeps negative counts and rounding from drawing outside the bar's box.
    up = std::clamp(up, 0, VoteBarLength);
    down = std::clamp(down, 0, VoteBarLength);
    canvas.FillBox(x + 251, y + 195, 53, 7, 0, 107, 10, 255);
    canvas.FillBox(x + 251, y + 201, 53, 7, 107, 10, 0, 255);
    canvas.StrokeBox(x + 251, y + 195, 53, 7, 128, 128, 128, 255);
    canvas.StrokeBox(x + 251, y + 201, 53, 7, 128, 128, 128, 255);
    // Both bars end at x + 302 and grow to the left, so the start moves with the length: 25 pixels
    // begin at x + 277.
    canvas.FillBox(x + 302 - up, y + 197, up, 3, 57, 187, 57, 255);
    canvas.FillBox(x + 302 - down, y + 203, down, 3, 187, 57, 57, 255);
}

// The base class paints the window and its components first, so the separators, the loading box
// and the frame lie on top of them.
void PreviewView::DispatchPaint()
{
    ui::Window::DispatchPaint();
    Canvas& canvas = *ui::WindowManager::Instance().Surface();
    const int x = position.x;
    const int y = position.y;
    for (const ui::Label* text : listTexts) {
        // The line belongs four pixels below the text, moved along with the scrolling. For a text
        // at 21 with height 30, an offset of -40 gives 15 and the line is drawn; -60 gives -5 and
        // it is skipped, as it would lie above the list.
        const int bottom = text->position.y + commentList->ViewportOffset.y + text->size.y + 4;
        if (bottom > 0 && bottom < H - entryBand)
            canvas.StrokeLine(x + CommentColumn, y + bottom, x + W - 2, y + bottom, 255, 255, 255, 100);
    }
    // Stays on screen for as long as the opening is requested, so the user sees that the press was
    // taken while the save still loads.
    if (owner && owner->OpenRequested()) {
        canvas.FillBox(x + W / 2 - 101, y + H / 2 - 26, 202, 52, 0, 0, 0, 210);
        canvas.StrokeBox(x + W / 2 - 100, y + H / 2 - 25, 200, 50, 255, 255, 255, 180);
        const ui::Colour heading = ui::Palette::InfoHeading;
        canvas.WriteText(x + W / 2 - Font::MeasureWidth(LoadingText) / 2, y + H / 2 - 5, LoadingText, heading.r,
                         heading.g, heading.b, 255);
    }
    canvas.StrokeBox(x, y, W, H, 255, 255, 255, 255);
}

// The reason makes no difference: the request goes to the controller, and before one is bound
// nothing happens.
void PreviewView::RequestExit(CloseReason)
{
    if (owner)
        owner->Close();
}

// An edge state of 1 is the end of the list and -1 its top. Elsewhere the input merely scrolls and
// no page is requested.
void PreviewView::PageAtEdge(bool forward, bool back)
{
    if (!owner)
        return;
    if (forward && commentList->EdgeState() == 1)
        owner->CommentPageForward();
    // The order of the tests matters: the page is requested just at the top, and scrollToEnd is
    // set only if the request was accepted, so a refusal leaves no flag behind for some later
    // list.
    if (back && commentList->EdgeState() == -1 && owner->CommentPageBack())
        scrollToEnd = true;
}

void PreviewView::HandleWheel(int, int, int delta)
{
    // A negative delta scrolls down and can lead to the next page, a positive one to the previous;
    // 0 does neither.
    PageAtEdge(delta<0, delta> 0);
}

void PreviewView::HandleButtonUp(int x, int, int)
{
    // Both directions are offered, as a release on the scroll bar has none of its own; the edge at
    // which the list stands decides.
    if (x >= position.x + commentList->position.x + commentList->size.x - ScrollBarColumns)
        PageAtEdge(true, true);
}

void PreviewView::HandleKeyDown(int key, int, bool, bool, bool)
{
    // Enter opens the save unless the comment entry has the focus, where the key belongs to the
    // typing. Without an entry, when logged out, it opens as well.
    if ((key == ui::Key::Return || key == ui::Key::KeypadEnter) && (!commentEntry || !commentEntry->IsFocused()))
        btnOpen->FireAction();
}
