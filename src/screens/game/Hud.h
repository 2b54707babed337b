#pragma once

#include "particles/ProbeResult.h"
#include "screens/game/GameView.h"
#include "ui/Vec2.h"

#include <deque>
#include <string>

class Canvas;
class DrawingBrush;
class ImageBuffer;
class Renderer;

// What the head-up display asks of the game screen: how window points map onto the field, and the names and
// switches it shows. The game controller answers in the running game.
class HudQueries
{
public:
    virtual ~HudQueries() = default;

    // A window point as the field pixel under it (clamped to the field, through the zoom window).
    virtual ui::Vec2 MapToSimulation(ui::Vec2 point) const = 0;
    // Each coordinate truncated towards zero to a multiple of the wall cell size.
    virtual ui::Vec2 SnapToCell(ui::Vec2 point) const = 0;
    // Bit 1 replace mode, bit 2 specific delete.
    virtual int ReplaceModeFlags() const = 0;
    virtual bool AmbientHeatOn() const = 0;
    // The name shown for an element with a variant (the rule name for a Game-of-Life variant); empty for an id that
    // names no element.
    virtual std::string ElementDisplayName(int id, int variant) const = 0;
    virtual bool IsElementAvailable(int id) const = 0;
    // Empty for an unknown wall type.
    virtual std::string WallDisplayName(int wallType) const = 0;
};

namespace Hud {

// The on-screen log, newest first: each text with the frames it has left.
using LogLines = std::deque<GameView::LogEntry>;

// Frames a log line loses per painted frame.
constexpr int LogAgeing = 3;

struct Rgb
{
    int r, g, b;
};

// --- Texts ---

// A number as the HUD writes it: two decimals.
std::string TwoDecimals(float value);

// The first line of the particle information: what lies under the pointer.
std::string ParticleInfoLine(const ProbeResult& probe, bool debug, const HudQueries& queries);
// The debug HUD's second line: slot, position, gravity and ambient heat.
std::string PositionLine(const ProbeResult& probe, bool ambientHeatOn);
// The wavelengths a photon-carrying particle holds (30 bits), 0 for particles that carry none.
int WavelengthBits(const ParticleRecord& particle);
// The colour of the five wavelength bits around bit i, as the wavelength bar shows it.
Rgb WavelengthColour(int bit);

// The status line at the top left.
struct StatusState
{
    float fps = 0;
    bool debug = false;
    int particleCount = 0;
    int replaceFlags = 0;
    int gridSize = 0;
    int highlightedElement = 0;
};
std::string StatusLine(const StatusState& state);

// The recording indicator: the frames recorded so far.
std::string RecordingText(int framesRecorded);

// --- Drawing on the window ---

// Ages every line by one painted frame and drops those that have run out; the newest line sits lowest.
void DrawLog(Canvas& canvas, LogLines& lines);
void DrawParticleInfo(Canvas& canvas, const ProbeResult& probe, bool debug, int toolTipPresence,
                      ui::Vec2 toolTipPosition, const HudQueries& queries);
void DrawRecordingIndicator(Canvas& canvas, int framesRecorded);
void DrawStatusLine(Canvas& canvas, const std::string& text, int introTextPresence);
void DrawInfoTip(Canvas& canvas, const std::string& text, int presence);
void DrawToolTip(Canvas& canvas, const std::string& text, ui::Vec2 position, int presence, int windowHeight);
void DrawButtonTip(Canvas& canvas, const std::string& text, int presence, int windowHeight);
void DrawIntroText(Canvas& canvas, const std::string& text, int presence);

// --- Overlays on the field ---

// The pointer's gesture as the brush outline needs it. drawPoint1 is the start of a line or box, in field pixels.
struct PointerGesture
{
    ui::Vec2 currentMouse;
    ui::Vec2 drawPoint1;
    int drawMode = GameView::DrawPoints;
    bool isMouseDown = false;
    bool zoomEnabled = false;
    bool zoomCursorFixed = false;
    bool drawSnap = false;
    bool lastToolIsWall = false;
    bool decorationToolActive = false;
};

void DrawBrushOutline(Renderer& renderer, DrawingBrush* brush, const PointerGesture& gesture,
                      const HudQueries& queries);
// The shading around a stamp, copy or cut selection; x of -1 in first means no corner yet.
void DrawSelection(Renderer& renderer, ui::Vec2 first, ui::Vec2 second);
// The save being placed, centred on the pointer and kept inside the field; x of -1 in pointer means not yet.
void DrawPlacedSave(Renderer& renderer, const ImageBuffer* picture, ui::Vec2 pointer, const HudQueries& queries);

// --- Screenshots and recorded frames ---

std::string ScreenshotFileName(int index);
std::string FrameFileName(int index);

// Writes the field picture as the first screenshot (or frame) from index on whose file does not exist yet, in the
// working directory, and moves index past it. A file that cannot be written is lost; the index still moves.
void WriteScreenshot(const ImageBuffer& picture, int& index);
void WriteRecordedFrame(const ImageBuffer& picture, int& index);

} // namespace Hud
