#pragma once

#include "client/requests/RequestListener.h"
#include "graphics/ImageBuffer.h"
#include "ui/Component.h"
#include "ui/widgets/ActionSlot.h"

#include <memory>
#include <string>

class Canvas;
class OnlineSave;
class SaveFile;

namespace ui {

class SaveButton;

class SaveButtonAction
{
public:
    virtual void Opened(SaveButton* sender);
    virtual void AlternatePressed(SaveButton* sender);
    virtual void SecondAlternatePressed(SaveButton* sender);
    virtual void SelectionToggled(SaveButton* sender);
    virtual ~SaveButtonAction() = default;
};

// The tile of a save in the browsers: its thumbnail, name and author, and for an online save the vote bars and a
// score badge; a selection box while it is selectable. The thumbnail is asked for once, at the first tick, and
// arrives from the request broker.
class SaveButton : public Component, public RequestListener
{
public:
    enum MenuKind
    {
        OnlineMenu = 0,
        LocalMenu = 1,
    };
    enum MenuEntryId
    {
        OpenEntry = 0,
        SelectEntry = 1,
        HistoryEntry = 2, // "Rename" on a local tile
        AuthorEntry = 3,  // "Delete" on a local tile
    };

    SaveButton(Vec2 position, Vec2 size, std::unique_ptr<OnlineSave> save);
    SaveButton(Vec2 position, Vec2 size, std::unique_ptr<SaveFile> file);
    ~SaveButton() override;

    void HandleMenuItem(int entryId) override;
    void HandleTick(float frameStep) override;
    void Paint(Vec2 screenPosition) override;
    void HandlePointerMoveInside(int x, int y, int dx, int dy) override;
    void HandlePointerEnter(int x, int y) override;
    void HandlePointerLeave(int x, int y) override;
    void HandlePress(int x, int y, int button) override;
    void HandleRelease(int x, int y, int button) override;
    void OnRequestDone(void* result, int identifier) override;

    virtual void FireOpen();
    virtual void FireAlternate();
    virtual void FireSecondAlternate();
    // Runs after the selected flag has been flipped.
    virtual void ToggleSelected();

    void BuildMenu(int kind);
    void SetAction(std::unique_ptr<SaveButtonAction> next) { action.Reset(std::move(next)); }
    void SetSelectable(bool on) { selectable = on; }
    bool GetSelectable() const { return selectable; }
    void SetShowVotes(bool on) { showVotes = on; }
    void SetSelected(bool on) { selected = on; }
    bool GetSelected() const { return selected; }
    OnlineSave* GetSave() const { return save.get(); }
    SaveFile* GetSaveFile() const { return file.get(); }

    // The size of the thumbnail a tile of this size shows.
    Vec2 ThumbnailSize() const;
    const std::string& Name() const { return name; }
    const std::string& ScoreGlyphs() const { return scoreGlyphs; }
    const std::string& BadgeLayerA() const { return badgeA; }
    const std::string& BadgeLayerB() const { return badgeB; }
    int UpBar() const { return upBar; }
    int DownBar() const { return downBar; }
    bool HasThumbnail() const { return thumbnail != nullptr; }
    bool IsRequested() const { return requested; }

private:
    // The frame, vote bars, name, author, score badge and marks of a save from the server.
    void PaintOnlineSave(Canvas& canvas, Vec2 at, Colour frame) const;
    void ShortenName(const std::string& full);
    void BuildScore();
    void FlipSelected();

    std::unique_ptr<SaveFile> file;
    std::unique_ptr<OnlineSave> save;
    std::unique_ptr<ImageBuffer> thumbnail;
    std::string name;
    std::string scoreGlyphs;
    std::string badgeA;
    std::string badgeB;
    int upBar = 0;
    int downBar = 0;
    bool requested = false;
    bool overAuthor = false;
    bool overHistory = false;
    bool showVotes = false;
    bool pressed = false;
    bool hovered = false;
    bool selected = false;
    bool selectable = false;
    ActionSlot<SaveButtonAction> action;
};

} // namespace ui
