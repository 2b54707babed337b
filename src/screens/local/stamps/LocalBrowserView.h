#pragma once

#include "ui/Window.h"

#include <vector>

class LocalBrowserController;
class LocalBrowserModel;

namespace ui {
class Button;
class Label;
class SaveButton;
class Textbox;
} // namespace ui

// The stamps browser's window: the whole screen, the page's stamps as up to 5 x 4 tiles, the page controls, "Rescan"
// and, while stamps are marked, "Delete" in place of the page number.
class LocalBrowserView : public ui::Window
{
public:
    static constexpr int TileColumns = 5;
    static constexpr int TileRows = 4;
    // A typed page number is applied this long after the last edit.
    static constexpr int PageBoxDelay = 600;

    using ClockFunction = int (*)();

    LocalBrowserView();
    ~LocalBrowserView() override;

    void AttachController(LocalBrowserController* owner) { controller = owner; }

    void NotifySavesListChanged(const LocalBrowserModel& model);
    void NotifyPageChanged(const LocalBrowserModel& model);
    void NotifySelectedChanged(const LocalBrowserModel& model);
    void PageBoxEdited();

    void HandleTick(float frameStep) override;
    void HandleWheel(int x, int y, int delta) override;
    void HandleKeyDown(int key, int character, bool shift, bool ctrl, bool alt) override;
    void HandleKeyUp(int key, int character, bool shift, bool ctrl, bool alt) override;

    // The clock that times the page box; milliseconds.
    void SetClock(ClockFunction clock) { now = clock; }

    const std::vector<ui::SaveButton*>& Tiles() const { return stampButtons; }
    ui::Button* NextButton() const { return nextButton; }
    ui::Button* PrevButton() const { return prevButton; }
    ui::Button* RescanButton() const { return rescanButton; }
    ui::Button* DeleteButton() const { return deleteButton; }
    ui::Label* PageLabel() const { return pageLabel; }
    ui::Label* PageCountLabel() const { return pageCountLabel; }
    ui::Textbox* PageBox() const { return pageBox; }

private:
    class PageNumAction;
    class SaveOpenAction;

    void BuildPageControls();
    void BuildActionButtons();
    void ShowPageControls(bool shown);
    int ReadPageBox() const;
    void MarkTiles(const LocalBrowserModel& model);

    LocalBrowserController* controller = nullptr;
    std::vector<ui::SaveButton*> stampButtons; // components of the window, in page order
    ui::Button* rescanButton = nullptr;
    ui::Button* prevButton = nullptr;
    ui::Button* nextButton = nullptr;
    ui::Label* pageLabel = nullptr;
    ui::Label* pageCountLabel = nullptr;
    ui::Textbox* pageBox = nullptr;
    ui::Button* deleteButton = nullptr;
    bool pageBoxChanged = false;
    int pageBoxChangeTime = 0;
    int pageTotal = 0;
    ClockFunction now;
};
