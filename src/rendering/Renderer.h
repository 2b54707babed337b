#pragma once

#include "base/Numbers.h"
#include "elements/Appearance.h"
#include "elements/ElementIds.h"
#include "graphics/Canvas.h"
#include "particles/SimulationConstants.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Element;
class ImageBuffer;
class Simulation;
struct ParticleRecord;
struct StickmanState;
class WorkerThreads;

// Render modes: each is the mask of look bits it lets through. The game's preferences store these values.
constexpr uint32_t RenderEffects = 0xFF00F270;
constexpr uint32_t RenderFire = 0x0003F380;
constexpr uint32_t RenderGlow = 0x0000F388;
constexpr uint32_t RenderBlur = 0x0000F384;
constexpr uint32_t RenderBlob = 0x0000F382;
constexpr uint32_t RenderPoint = 0x0400F381;
constexpr uint32_t RenderSpark = 0x0004F380;

// Bits of the render mode word that switch whole layers on.
constexpr uint32_t FireLayerBits = 0x00FF0000;
constexpr uint32_t FlashLayerBits = 0xFF000000;

// Display modes, one bit each; the four air views share the low nibble and exclude each other when enabled.
constexpr uint32_t DisplayAltAir = 0x1;
constexpr uint32_t DisplayPressure = 0x2;
constexpr uint32_t DisplayVelocity = 0x4;
constexpr uint32_t DisplayAirHeat = 0x8;
constexpr uint32_t DisplayWarp = 0x10;
constexpr uint32_t DisplayPersistent = 0x20;
constexpr uint32_t DisplayEffect = 0x40; // listed and stored; no layer reads it
constexpr uint32_t AirViewBits = 0xF;

// Colour modes: one value at a time, 0 for the elements' own colours.
constexpr uint32_t ColourNormal = 0;
constexpr uint32_t ColourHeat = 1;
constexpr uint32_t ColourLife = 2;
constexpr uint32_t ColourHeatGradient = 4;
constexpr uint32_t ColourBasic = 8;

// A named combination of modes, applied by replacing all three.
struct ViewPreset
{
    std::string Name;
    std::vector<uint32_t> RenderModes;
    std::vector<uint32_t> DisplayModes;
    uint32_t ColourMode = ColourNormal;
};

constexpr int PresetCount = 11;

constexpr int AddAlphaLimit = 65536;

// One colour per 9 K from 0 K (violet-blue) to 9207 K and above (pink).
constexpr int HeatColourCount = 1024;
extern const std::array<std::array<uint8_t, 3>, HeatColourCount> HeatColourTable;

// The table entry for a temperature: limited to 0..9999 K first, NaN counting as 0 K.
inline int HeatColourIndex(float kelvin)
{
    if (!(kelvin > 0.0f))
        kelvin = 0.0f;
    if (kelvin > 9999.0f)
        kelvin = 9999.0f;
    const int index = SaturateToInt(kelvin * 0.11111111f);
    return index < HeatColourCount - 1 ? index : HeatColourCount - 1;
}

// The per-element look that an appearance function has declared constant.
using AppearanceCacheEntry = CachedLook;

// Draws one Simulation into a 629 x 424 view whose top left 612 x 384 pixels are the simulation area. A plain object:
// the game screen sets the mouse, zoom, highlight, grid and overlay fields directly, and element appearance
// functions read the cache and the gradients. Every layer draws on `view`, which is the canvas's pixels except
// while a lensed frame is drawn into the warp buffer.
class Renderer
{
public:
    Simulation* simulation;
    Canvas* canvas;
    std::array<AppearanceCacheEntry, ElementId::TableSize> appearanceCache{};
    std::vector<uint32_t> renderModes;
    uint32_t renderMode = 0; // the OR of renderModes
    uint32_t colourMode = ColourNormal;
    std::vector<uint32_t> displayModes;
    uint32_t displayMode = 0; // the OR of displayModes
    std::array<ViewPreset, PresetCount> presets;
    // One value per cell, indexed [cell row][cell column]; they glow and fade from frame to frame.
    unsigned char fireRed[CellRows][CellColumns]{};
    unsigned char fireGreen[CellRows][CellColumns]{};
    unsigned char fireBlue[CellRows][CellColumns]{};
    // Weights [row][column] for the pixel offsets row - 4 and column - 4 from a cell's top left pixel.
    int fireKernel[12][12]{};
    std::array<std::array<uint8_t, 3>, 200> flameGradient{};
    std::array<std::array<uint8_t, 3>, 200> plasmaGradient{};
    bool showGravityZones = false;
    bool showGravityField = false;
    int decorationsEnabled = 1;
    bool blackDecorationsOnly = false;
    bool debugLines = false; // partner-portal lines from the particle under the mouse
    int sampledColour = -1;  // the colour last taken by SampleColourAt
    int highlightedElement = 0;
    int mouseX = 0, mouseY = 0; // simulation pixels
    int zoomWindowX = 0, zoomWindowY = 0;
    int zoomScopeX = 0, zoomScopeY = 0;
    int zoomScopeSize = 32;
    bool zoomEnabled = false;
    int zoomFactor = 8;
    uint32_t* view;
    std::unique_ptr<uint32_t[]> persistentBuffer; // CanvasWidth x SimAreaHeight
    std::unique_ptr<uint32_t[]> warpBuffer;       // CanvasWidth x CanvasHeight
    int gridSize = 0;                             // grid lines every 4 x gridSize pixels; 0 for none
    // How many horizontal bands a crowded field's particles are drawn in at once, each on a thread of its own; 1
    // draws them all on the calling thread. The picture is the same either way.
    int drawingBands = DefaultDrawingBands();
    // How many frames were painted in bands. Only the tests that compare the bands with the one-thread drawing
    // read it.
    long framesPaintedInBands = 0;
    // How many frames drew their fire layer in bands; read by the same tests.
    long fireLayersInBands = 0;

    Renderer(Canvas* canvas, Simulation* simulation);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The frame: clear, draw the simulation's layers, then (after the owner's overlays) the zoom window.
    void ClearView();
    void DrawScene();
    void FinishScene();

    // Modes. The lists are copied in and out, never shared.
    void EnableRenderMode(uint32_t mask);
    void DisableRenderMode(uint32_t mask);
    void ReplaceRenderModes(const std::vector<uint32_t>& modes);
    std::vector<uint32_t> RenderModeList() const { return renderModes; }
    void EnableDisplayMode(uint32_t bit);
    void DisableDisplayMode(uint32_t bit);
    void ReplaceDisplayModes(const std::vector<uint32_t>& modes);
    std::vector<uint32_t> DisplayModeList() const { return displayModes; }
    void SelectColourMode(uint32_t mode) { colourMode = mode; }
    uint32_t CurrentColourMode() const { return colourMode; }
    void RecomputeRenderMode();
    void RecomputeDisplayMode();
    // Forgets the fire planes and the persistent image.
    void ResetAccumulation();

    // The layers, in the order DrawScene calls them.
    void DrawAirLayer();
    void DrawGravityField();
    void DrawWallLayer();
    void DrawParticles();
    void DrawFireLayer();
    void DrawFlashOverlay();
    void DrawGravityZones();
    void DrawSignLayer();
    // Adds the frame drawn into `warped`, displaced by the gravity field, onto the view.
    void ApplyGravityLens(const uint32_t* warped);
    void DrawZoomWindow();

    // Blends the eight neighbours of (x, y), orthogonal ones stronger; (x, y) itself is left alone.
    void PaintBlob(int x, int y, int r, int g, int b);
    // The icon of a wall type for the wall tools; none for an unknown id.
    static std::unique_ptr<ImageBuffer> MakeWallIcon(int wallId, int width, int height);

    // What the game screen reads of the finished picture.
    void SampleColourAt(int x, int y);
    uint32_t PixelAt(int x, int y) const;
    std::unique_ptr<ImageBuffer> CaptureSimArea() const;

    // The canvas primitives, drawing on `view` with the same rules.
    // The caller guarantees 0 <= x < CanvasWidth and 0 <= y < CanvasHeight for the two unclipped ones.
    void MixPixel(int x, int y, int r, int g, int b, int a)
    {
        uint32_t& word = view[y * CanvasWidth + x];
        word = PixelOps::Blend(word, r, g, b, a);
    }
    // Alpha may exceed 255 here, which saturates faster. Beyond AddAlphaLimit every lit channel is full anyway, so
    // the alpha is held there before it could overflow the product.
    void AddPixelRaw(int x, int y, int r, int g, int b, int a)
    {
        uint32_t& word = view[y * CanvasWidth + x];
        word = PixelOps::Add(word, r, g, b, a < AddAlphaLimit ? a : AddAlphaLimit);
    }
    void PlotPixel(int x, int y, int r, int g, int b, int a) { PixelOps::PlotPixel(Whole(), x, y, r, g, b, a); }
    void AddToPixel(int x, int y, int r, int g, int b, int a) { PixelOps::AddToPixel(Whole(), x, y, r, g, b, a); }
    int DrawGlyph(int x, int y, int code, int r, int g, int b, int a);
    int AddGlyph(int x, int y, int code, int r, int g, int b, int a);
    int WriteText(int x, int y, const char* text, int r, int g, int b, int a);
    int WriteText(int x, int y, const std::string& text, int r, int g, int b, int a);
    int WriteTextOutlined(int x, int y, const std::string& text, int r, int g, int b, int a);
    void StrokeLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a);
    void StrokeBox(int x, int y, int w, int h, int r, int g, int b, int a);
    void StrokeBoxOpaque(int x, int y, int w, int h, int r, int g, int b) { StrokeBox(x, y, w, h, r, g, b, 255); }
    void FillBox(int x, int y, int w, int h, int r, int g, int b, int a);
    void EraseBox(int x, int y, int w, int h);
    void StrokeEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a);
    void FillEllipse(int cx, int cy, int rx, int ry, int r, int g, int b, int a);
    void ContrastLine(int x1, int y1, int x2, int y2);
    void ContrastRect(int x, int y, int w, int h);
    void ContrastBitmap(const unsigned char* mask, int x, int y, int w, int h);
    void BlitPixels(const uint32_t* source, int x, int y, int w, int h, int a);
    void BlitImage(const ImageBuffer& image, int x, int y, int a);

    // The most bands a frame is drawn in.
    static constexpr int MostDrawingBands = 16;
    // As many bands as the machine has processors, at most MostDrawingBands.
    static int DefaultDrawingBands();

private:
    // What the appearance functions see; refreshed from the members above before particles are drawn.
    AppearanceContext appearanceContext;

    PixelOps::Surface Whole() const { return {view, CanvasWidth, CanvasWidth, CanvasHeight}; }
    PixelOps::Surface SimArea() const { return {view, CanvasWidth, SimAreaWidth, SimAreaHeight}; }

    void BuildPresets();
    void BuildFireKernel();
    void BuildGradients();

    // Particle drawing in stages.
    // A particle's pixel, its look after every transformation, and the random parts of its sparkle and flares.
    struct ParticleDraw
    {
        int index = 0, x = 0, y = 0;
        ParticleLook look;
        int sparkleRandom = 0, flareRandom = 0, bigFlareRandom = 0;
    };
    // The view rows a drawing may write: lo up to, not including, hi.
    struct RowSpan
    {
        int lo, hi;
    };
    struct BandedDrawing;
    struct SortedShare;
    struct BandLayout;
    struct BandedParticle;
    template <typename Entry> class StreamedList;
    // What of a particle's record a look needs once it is known.
    struct LookInputs
    {
        int type;
        float temp;
        int life;
        unsigned dcolour;
    };
    void DrawGrid();
    void DrawParticlesOnOneThread(int last);
    void PrefetchPixelOf(const ParticleRecord& particle) const;
    void DrawParticlesInBands();
    // The stages of drawing in bands (Particles.cpp).
    BandedDrawing& PrepareBands();
    // Whether looks made from copied fields that change the flags `changed` may be made in the bands, and how many
    // rows above and below its own such a look may then draw on.
    struct MadeLookReach
    {
        bool bandable = false;
        int rows = 0;
    };
    MadeLookReach ReachOfMadeLooks(int changed) const;
    // The helpers that draw the bands beside the calling thread, one fewer than the bands.
    WorkerThreads& BandHelpers();
    bool OneThreadForeseen() const;
    bool SortIntoBands(const BandLayout& layout, int last);
    void SortShare(const BandLayout& layout, int first, int end, bool anyPhoton, SortedShare& share) const;
    bool SettleSetAside(const BandLayout& layout);
    void DrawLookNumbersAhead();
    void PaintBands(const BandLayout& layout);
    void DrawSettledInSlotOrder(int last);
    int SettledFlags(int flags) const;
    // The particle's pixel and settled look; false when it is not drawn.
    bool SettleParticle(int i, ParticleDraw& draw);
    // The same for a particle sorted into a band, whose look is cached or made from the band's copy.
    void SettleBanded(const BandedParticle& particle, const AppearanceContext& context, ParticleDraw& draw) const;
    void AppearanceFromCopy(const BandedParticle& copy, const Element& element, const AppearanceContext& context,
                            ParticleLook& look) const;
    // The look's colour mode, decoration, highlight and limits.
    void FinishLook(const LookInputs& inputs, const Element& element, ParticleLook& look) const;
    // A particle under a photon is not drawn unless it is energy itself or a figure.
    static bool HiddenUnderPhotons(int type, const Element& element);
    // The random draws of the sparkle and the flares, in the order the particle's drawing takes them.
    void DrawRandomsFor(const ParticleRecord& particle, ParticleDraw& draw) const;
    void PaintParticle(const ParticleDraw& draw, const RowSpan& rows);
    // The element's look for the particle, from the cache when the element's look is constant.
    void AppearanceOf(const ParticleRecord& particle, const Element& element, int x, int y, ParticleLook& look);
    // What the appearance functions are handed: a plain look in the element's colour.
    static ParticleLook PrefilledLook(const Element& element);
    const StickmanState* FigureStateOf(const ParticleRecord& particle) const;
    void DrawPixelLooks(int x, int y, const ParticleLook& look, const RowSpan& rows);
    void DrawStickman(const ParticleRecord& particle, const StickmanState& state, int x, int y, ParticleLook& look);
    // A stick figure's head and leg colours.
    struct FigureColours;
    void DrawStickmanLabel(const ParticleRecord& particle, int x, int y);
    FigureColours StickmanColours(const ParticleRecord& particle, const StickmanState& state,
                                  const ParticleLook& look) const;
    void DrawStickmanHead(int type, int x, int y, const FigureColours& colours);
    void DrawStickmanLegs(const StickmanState& state, int x, int y, const FigureColours& colours);
    void DrawStickmanThrusters(const StickmanState& state);
    void DrawLinks(const ParticleRecord& particle, int x, int y, const ParticleLook& look);
    void DrawPortalDots(const ParticleRecord& particle, int x, int y, const ParticleLook& look, int avoidedType);
    void DrawChannelLines(const ParticleRecord& particle, int i, int x, int y);
    void DrawSparkle(const ParticleRecord& particle, int x, int y, const ParticleLook& look, int randomPart);
    void DrawFlare(const ParticleRecord& particle, int x, int y, const ParticleLook& look, float fade, int randomPart);
    void FeedFirePlanes(int x, int y, int lookFlags, const ParticleLook& look);
    // The lit fire cells' glow on the view's rows `rows`, each pixel taking the cells in row order.
    void DrawFireRows(const RowSpan& rows);
    int LitFireCells() const;

    std::unique_ptr<BandedDrawing> banded; // made on the first crowded frame drawn in bands

    // The wall layer's air-flow trace from a streamline cell.
    void DrawStreamline(int cellX, int cellY);
};
