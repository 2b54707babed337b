#pragma once

#include <optional>
#include <string>

class Canvas;
class Simulation;

// A diagnostic picture drawn over the game screen after its components, which may also take key presses. Each
// overlay has one bit, id, in the game screen's mask of enabled overlays.
class DebugInfo
{
public:
    int id;

    explicit DebugInfo(int id) : id(id) {}
    virtual ~DebugInfo() = default;
    DebugInfo(const DebugInfo&) = delete;
    DebugInfo& operator=(const DebugInfo&) = delete;

    virtual void DrawOverlay() {}
    // (x, y) is the pointer in window pixels. False when the overlay took the key, which then goes no further.
    virtual bool HandleKey(int key, int character, bool shift, bool ctrl, bool alt, int x, int y);
};

// The particle slots as a map over the field, one pixel per slot, with the highest slot in use crossed.
class DebugParts : public DebugInfo
{
public:
    DebugParts(int id, Simulation* sim, Canvas* canvas) : DebugInfo(id), sim(sim), canvas(canvas) {}

    void DrawOverlay() override;
    // The highest slot in use out of all slots, and as a share of them.
    std::string SlotSummary() const;

private:
    Simulation* sim;
    Canvas* canvas;
};

// A bar per available element, as high as its live particles, on a scale that follows the largest population
// slowly.
class ElementPopulationDebug : public DebugInfo
{
public:
    float maxAverage = 255.0f;

    ElementPopulationDebug(int id, Simulation* sim, Canvas* canvas) : DebugInfo(id), sim(sim), canvas(canvas) {}

    void DrawOverlay() override;

private:
    Simulation* sim;
    Canvas* canvas;
};

// A straight line being drawn, in simulation pixels, its end snapped as the player sees it.
struct GuideLine
{
    int startX, startY, endX, endY;
};

// What the line guides need of the game screen.
class GuideLineSource
{
public:
    virtual ~GuideLineSource() = default;
    // The line while one is drawn in line mode; none otherwise.
    virtual std::optional<GuideLine> LineBeingDrawn() const = 0;
};

// Guide lines through both ends of the line being drawn, with its ends, width and height written beside it.
class DebugLines : public DebugInfo
{
public:
    DebugLines(int id, const GuideLineSource* source, Canvas* canvas) : DebugInfo(id), source(source), canvas(canvas) {}

    void DrawOverlay() override;

private:
    const GuideLineSource* source;
    Canvas* canvas;
};

// What single-stepping needs of the game model.
class ParticleDebugHost
{
public:
    virtual ~ParticleDebugHost() = default;
    // A line in the game's log, not echoed to standard output.
    virtual void AddLogEntry(const std::string& text) = 0;
    // The field pixel shown at a window pixel, through the zoom window when the pointer is over it.
    virtual void ZoomToSimulation(int& x, int& y) const = 0;
    virtual void AddFramesToRender(int frames) = 0;
    virtual void SetPausedState(bool paused) = 0;
};

// Steps the particle update loop a particle at a time with the F key: alt steps to the next live particle, shift
// up to the particle under the pointer, F alone finishes the frame under way or runs one whole frame.
class ParticleDebug : public DebugInfo
{
public:
    enum StepMode : int
    {
        NextParticle = 0,
        UpToPoint = 1,
    };

    ParticleDebug(int id, Simulation* sim, ParticleDebugHost* host) : DebugInfo(id), sim(sim), host(host) {}

    bool HandleKey(int key, int character, bool shift, bool ctrl, bool alt, int x, int y) override;
    void SingleStep(int mode, int x = 0, int y = 0);

private:
    Simulation* sim;
    ParticleDebugHost* host;
};
