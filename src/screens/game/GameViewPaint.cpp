/*
 * Paints one frame of the game view: the field first, then the log, the text lines at the top and
 * the tips over them. HandlePaint hands the view, its renderer and its controller to the helpers,
 * which use the controller through the HudQueries interface. The helpers choose what to show from
 * the view's state and leave the drawing of text and outlines to the Hud functions. Captures are
 * taken before the text goes on, so a screenshot or recorded frame has none of the text drawn
 * later in that frame.
 */
#include "game/brushes/DrawingBrush.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "rendering/Renderer.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "screens/game/Hud.h"
#include "ui/WindowManager.h"

#include <memory>

namespace {

// The status line waits until the intro text has nearly gone.
constexpr int StatusLineIntroLimit = 50;

Hud::PointerGesture GestureOf(const GameView& view)
{
    Hud::PointerGesture gesture;
    gesture.currentMouse = view.currentMouse;
    gesture.drawPoint1 = view.drawPoint1;
    gesture.drawMode = view.drawMode;
    gesture.isMouseDown = view.isMouseDown;
    gesture.zoomEnabled = view.zoomEnabled;
    gesture.zoomCursorFixed = view.zoomCursorFixed;
    gesture.drawSnap = view.drawSnap;
    gesture.lastToolIsWall = view.lastToolIsWall;
    gesture.decorationToolActive = view.decorationToolActive;
    return gesture;
}

void DrawFieldOverlay(GameView& view, Renderer& renderer, const HudQueries& queries)
{
    switch (view.selectMode) {
    case GameView::SelectNone:
        // The cast gives null for a brush of another kind, and DrawBrushOutline then draws
        // nothing.
        Hud::DrawBrushOutline(renderer, dynamic_cast<DrawingBrush*>(view.activeBrush), GestureOf(view), queries);
        break;
    case GameView::SelectPlace:
        Hud::DrawPlacedSave(renderer, view.placeSaveThumb.get(), view.selectPoint2, queries);
        break;
    case GameView::SelectStamp:
    case GameView::SelectCopy:
    case GameView::SelectCut:
        Hud::DrawSelection(renderer, view.selectPoint1, view.selectPoint2);
        break;
    default:
        break;
    }
}

// The field as drawn so far goes to a screenshot when one was asked for, and to the recording while it runs.
void WriteCaptures(GameView& view, Renderer& renderer)
{
    if (!view.screenshotRequested && !view.recording)
        return;
    // One capture serves both uses, so a screenshot asked for during a recording shows the same
    // picture as the recorded frame.
    const std::unique_ptr<ImageBuffer> picture = renderer.CaptureSimArea();
    if (view.screenshotRequested) {
        Hud::WriteScreenshot(*picture, view.screenshotIndex);
        // A request is good for one frame, while recording stays set and adds a frame at each
        // paint.
        view.screenshotRequested = false;
    }
    if (view.recording)
        Hud::WriteRecordedFrame(*picture, view.recordingIndex);
}

void PaintField(GameView& view, Renderer& renderer, const HudQueries& queries)
{
    renderer.ClearView();
    renderer.DrawScene();
    const ui::Vec2 pointer = queries.MapToSimulation(view.currentMouse);
    // Sampled before the overlay goes on, since the brush outline lies under the pointer too.
    renderer.SampleColourAt(pointer.x, pointer.y);
    DrawFieldOverlay(view, renderer, queries);
    renderer.FinishScene();
    WriteCaptures(view, renderer);
}

void PaintTopLines(const GameView& view, Canvas& canvas, const HudQueries& queries)
{
    if (view.recording)
        Hud::DrawRecordingIndicator(canvas, view.recordingIndex);
    else if (view.hudVisible)
        Hud::DrawParticleInfo(canvas, view.probe, view.debugHudVisible, view.toolTipPresence, view.toolTipPosition,
                              queries);
    // DrawStatusLine takes 5 off an alpha of 255 for each step of introTextPresence: at 50 the
    // line still has alpha 5, from 51 on it would have none.
    if (view.hudVisible && view.introTextPresence <= StatusLineIntroLimit) {
        Hud::StatusState status;
        status.fps = ui::WindowManager::Instance().MeasuredFps();
        status.debug = view.debugHudVisible;
        status.particleCount = view.probe.liveParticles;
        status.replaceFlags = queries.ReplaceModeFlags();
        if (view.renderer != nullptr) {
            status.gridSize = view.renderer->gridSize;
            status.highlightedElement = view.renderer->highlightedElement;
        }
        Hud::DrawStatusLine(canvas, Hud::StatusLine(status), view.introTextPresence);
    }
}

void PaintTips(const GameView& view, Canvas& canvas)
{
    const int height = view.size.y;
    // DrawInfoTip does not test for zero presence itself, unlike the three calls below.
    if (view.infoTipPresence != 0)
        Hud::DrawInfoTip(canvas, view.infoTipText, view.infoTipPresence);
    Hud::DrawToolTip(canvas, view.toolTipText, view.toolTipPosition, view.toolTipPresence, height);
    Hud::DrawButtonTip(canvas, view.buttonTipText, view.buttonTipPresence, height);
    // Comes last because its shade covers the whole canvas; a tip drawn after it would not be
    // darkened.
    Hud::DrawIntroText(canvas, view.introText, view.introTextPresence);
}

} // namespace

void GameView::HandlePaint()
{
    Canvas* canvas = ui::WindowManager::Instance().Surface();
    // The field is painted, and captures are written, even without a canvas. The log loses
    // lifetime only when it is drawn here.
    if (renderer != nullptr && controller != nullptr) {
        PaintField(*this, *renderer, *controller);
        if (canvas != nullptr)
            Hud::DrawLog(*canvas, logEntries);
    }
    if (canvas == nullptr)
        return;
    if (controller != nullptr)
        PaintTopLines(*this, *canvas, *controller);
    PaintTips(*this, *canvas);
}
