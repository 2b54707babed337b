#pragma once

#include "screens/online/preview/PreviewModel.h"
#include "ui/Window.h"

#include <memory>
#include <string>
#include <vector>

class Client;
class ImageBuffer;
class PreviewController;

namespace ui {
class AvatarButton;
class Button;
class Component;
class CopyTextButton;
class Label;
class ScrollPanel;
class Textbox;
} // namespace ui

// The save preview's window, 516 x 342 and centred: the thumbnail with the save's name, author, date, views, votes
// and description under it, the buttons "Open", "Fav", "Report" and "Open in browser" along the bottom, the comments
// on the right with the comment entry (or a login button) under them, and below the frame the save id, which a press
// copies, and the comment page counter.
class PreviewView : public ui::Window, public PreviewObserver
{
public:
    static constexpr ui::Vec2 WindowSize{516, 342};
    // The area the thumbnail is fitted into.
    static constexpr ui::Vec2 ThumbnailArea{306, 192};

    explicit PreviewView(Client& client);
    ~PreviewView() override;

    void BindController(PreviewController* controller);

    void NotifyRecordChanged(const PreviewModel& model) override;
    void NotifyCommentListChanged(const PreviewModel& model) override;
    void NotifyPageNumberChanged(const PreviewModel& model) override;
    void NotifyCommentingChanged(const PreviewModel& model) override;
    void NotifyLoadFailed(const std::string& error) override;

    void SubmitEntry();
    void FitCommentEntry();

    void DispatchPaint() override;
    void HandleTick(float frameStep) override;
    void HandlePaint() override;
    void RequestExit(CloseReason reason) override;
    void HandleButtonUp(int x, int y, int button) override;
    void HandleWheel(int x, int y, int delta) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;

    ui::Button* OpenButton() const { return btnOpen; }
    ui::Button* FavButton() const { return btnFav; }
    ui::Button* ReportButton() const { return btnReport; }
    ui::Button* CommentButton() const { return btnComment; }
    ui::Textbox* CommentEntry() const { return commentEntry; }
    ui::Label* NameLabel() const { return lblName; }
    ui::Label* BylineLabel() const { return lblByline; }
    ui::Label* DescriptionLabel() const { return lblDescription; }
    ui::Label* ViewsLabel() const { return lblViews; }
    ui::Label* PageLabel() const { return lblPage; }
    ui::ScrollPanel* CommentPanel() const { return commentList; }
    ui::CopyTextButton* CopyIdButton() const { return btnCopyId; }
    ui::AvatarButton* AuthorAvatar() const { return avatarBtn; }
    const std::vector<ui::Label*>& CommentTexts() const { return listTexts; }
    const std::vector<ui::Component*>& CommentParts() const { return listParts; }
    const ImageBuffer* Thumbnail() const { return thumbnail.get(); }
    int EntryBand() const { return entryBand; }

    class LoginAction;
    class SubmitCommentAction;
    class AutoCommentSizeAction;
    class AvatarAction;

private:
    class ReportPromptCallback;
    class LoadFailedCallback;
    class ReportAction;

    void BuildButtons();
    void BuildRecordLabels();
    void ShowRecord(const OnlineSave& save);
    void RenderThumbnail(const OnlineSave& save);
    void OpenReportPrompt();
    void PaintVotes(ui::Vec2 origin);
    // Turns the comment page at the edge of the comment list.
    void PageAtEdge(bool forward, bool back);
    void StepEntryTowardsTargets();

    Client& client;
    PreviewController* owner = nullptr;
    // Held by the report prompt, which may outlive the view; cleared when the view goes.
    std::shared_ptr<PreviewController*> ownerLink = std::make_shared<PreviewController*>(nullptr);
    std::unique_ptr<ImageBuffer> thumbnail;
    ui::Button* btnOpen = nullptr;
    ui::Button* btnWebPage = nullptr;
    ui::Button* btnFav = nullptr;
    ui::Button* btnReport = nullptr;
    ui::Button* btnComment = nullptr;
    ui::Textbox* commentEntry = nullptr;
    ui::Label* lblName = nullptr;
    ui::Label* lblByline = nullptr;
    ui::AvatarButton* avatarBtn = nullptr;
    ui::Label* lblPage = nullptr;
    ui::Label* lblDescription = nullptr;
    ui::Label* lblViews = nullptr;
    ui::Label* lblCopyHint = nullptr;
    ui::Label* lblSaveId = nullptr;
    ui::CopyTextButton* btnCopyId = nullptr;
    ui::ScrollPanel* commentList = nullptr;
    std::vector<ui::Component*> listParts; // everything in the comment list
    std::vector<ui::Label*> listTexts;     // the comment texts, for the separators
    int upVotes = 0;
    int downVotes = 0;
    bool loadFailed = false;
    std::string loadError;
    bool avatarsShown;
    bool scrollToEnd = false;
    int entryBand = 20; // the band under the comment list that holds the comment entry
    float entryTargetX = 0;
    float entryTargetY = 0;
    float entryTargetW = 0;
    float entryTargetH = 0;
};
