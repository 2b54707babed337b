/*
 * Draws diagnostic pictures over the game screen and steps the particle update by hand. The
 * pictures are rebuilt at each call from the simulation or from the line being drawn, and only the
 * population graph carries a value, its smoothed maximum, from one drawing to the next. Stepping
 * keeps its place in the simulation's debugParticle, where 0 means no frame is under way and a
 * larger value is the slot to go on from. A stepped frame runs PrepareFrame once, StepParticles in
 * one or more stretches, then FinishFrame.
 */
#include "rendering/DebugOverlays.h"

#include "base/Numbers.h"
#include "elements/ElementIds.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// An alpha, shared by the black boxes, the slot map's pixels and the white caps of the bars.
constexpr int TranslucentBlack = 180;

// The population graph: its columns start at GraphLeft, its bars stand on GraphBase and reach at most
// GraphTallest pixels before they are drawn as off the scale.
constexpr int GraphLeft = 10;
constexpr int GraphBase = 374;
constexpr int GraphTallest = 256;
// Holds the smoothed maximum near 255 or above when few particles live, so the division by it
// never nears zero.
constexpr float PopulationFloor = 255.0f;
// The two weights add up to 1, so the average closes in on a steady maximum without passing it.
// From 255, a largest tally of 10255 moves it to 405 in one drawing.
constexpr float AverageKeep = 0.985f;
constexpr float AverageTake = 0.015f;

constexpr int StepKey = 'f';

std::string Fixed2(float value)
{
    // Room for the longest finite float, which has 39 digits before the point.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

bool DebugInfo::HandleKey(int, int, bool, bool, bool, int, int)
{
    return true;
}

std::string DebugParts::SlotSummary() const
{
    const int last = sim->lastParticleIndex;
    const float percentPerSlot = 100.0f / static_cast<float>(MaxParticles);
    return std::to_string(last) + "/" + std::to_string(MaxParticles) + " (" +
           Fixed2(static_cast<float>(last) * percentPerSlot) + "%)";
}

void DebugParts::DrawOverlay()
{
    const int last = sim->lastParticleIndex;
    const std::string text = SlotSummary();

    for (int i = 0; i < MaxParticles; i++) {
        const int level = sim->particles[i].type ? 255 : 0;
        canvas->AddToPixel(i % SimWidth, i / SimWidth, level, level, level, TranslucentBlack);
    }

    // An index outside the slots, such as -1, puts the cross on slot 0's pixel.
    const bool inRange = last >= 0 && last < MaxParticles;
    const int mx = inRange ? last % SimWidth : 0;
    const int my = inRange ? last / SimWidth : 0;
    canvas->StrokeLine(0, my, SimWidth, my, 0, 255, 120, 255);
    canvas->StrokeLine(mx, 0, mx, SimHeight, 0, 255, 120, 255);
    canvas->AddToPixel(mx, my, 255, 50, 50, 220);
    canvas->AddToPixel(mx + 1, my, 255, 50, 50, 120);
    canvas->AddToPixel(mx - 1, my, 255, 50, 50, 120);
    canvas->AddToPixel(mx, my + 1, 255, 50, 50, 120);
    canvas->AddToPixel(mx, my - 1, 255, 50, 50, 120);

    canvas->FillBox(7, 358, Font::MeasureWidth(text) + 5, 14, 0, 0, 0, TranslucentBlack);
    canvas->WriteText(10, 362, text, 255, 255, 255, 255);
}

void ElementPopulationDebug::DrawOverlay()
{
    // This pass has to end before anything is drawn: the box needs the number of columns and the
    // bars need the scale.
    int available = 0;
    float largest = PopulationFloor;
    for (int id = 0; id < ElementId::TableSize; id++) {
        if (!sim->elementTable[id].Available)
            continue;
        available++;
        largest = std::max(largest, static_cast<float>(sim->elementTally[id]));
    }
    maxAverage = maxAverage * AverageKeep + largest * AverageTake;
    const float scale = 255.0f / maxAverage;

    const std::string top = std::to_string(SaturateToInt(maxAverage));
    const std::string half = std::to_string(SaturateToInt(maxAverage * 0.5f));
    canvas->FillBox(5, 111, available + Font::MeasureWidth(top) + 20, 268, 0, 0, 0, TranslucentBlack);

    int x = GraphLeft;
    for (int id = 0; id < ElementId::TableSize; id++) {
        const Element& element = sim->elementTable[id];
        if (!element.Available)
            continue;
        const int r = element.Colour >> 16 & 0xFF, g = element.Colour >> 8 & 0xFF, b = element.Colour & 0xFF;
        canvas->StrokeLine(x, GraphBase + 3, x, GraphBase + 2, r, g, b, 255);
        const int tally = sim->elementTally[id];
        if (tally != 0) {
            // With an average of 510, a tally of 255 gives 127.5 - 0.5, so 127. A tally worth less
            // than a pixel gives 0 and is still drawn at the base.
            const int bar = SaturateToInt(static_cast<float>(tally) * scale - 0.5f);
            if (bar <= GraphTallest) {
                canvas->StrokeLine(x, GraphBase - 3 - bar, x, GraphBase - 2 - bar, 255, 255, 255, TranslucentBlack);
                canvas->StrokeLine(x, GraphBase - bar, x, GraphBase, r, g, b, 255);
            } else {
                canvas->PlotPixel(x, 115, r, g, b, 255);
                canvas->PlotPixel(x, 113, r, g, b, 255);
                canvas->PlotPixel(x, 111, r, g, b, 255);
                // 118 is GraphBase - GraphTallest: the bar stands at full height, and the three
                // dots above it show that it goes on.
                canvas->StrokeLine(x, 118, x, GraphBase, r, g, b, 255);
            }
        }
        // An available element with no particles still takes its column, so bars keep their places
        // as populations come and go.
        x++;
    }

    canvas->WriteText(available + 15, 369, "0", 255, 255, 255, 255);
    canvas->WriteText(available + 15, 242, half, 255, 255, 255, 255);
    canvas->WriteText(available + 15, 114, top, 255, 255, 255, 255);
}

void DebugLines::DrawOverlay()
{
    const std::optional<GuideLine> line = source ? source->LineBeingDrawn() : std::nullopt;
    if (!line)
        return;
    const int sx = line->startX, sy = line->startY, ex = line->endX, ey = line->endY;
    canvas->StrokeLine(0, sy, SimWidth, sy, 255, 255, 255, 120);
    canvas->StrokeLine(sx, 0, sx, SimHeight, 255, 255, 255, 120);
    canvas->StrokeLine(0, ey, SimWidth, ey, 255, 255, 255, 120);
    canvas->StrokeLine(ex, 0, ex, SimHeight, 255, 255, 255, 120);

    // x is a function of the text's width, because a label left of a line can be placed only once
    // its width is known.
    auto label = [&](const std::string& text, auto x, int y) {
        canvas->WriteTextOutlined(x(Font::MeasureWidth(text)), y, text, 255, 255, 255, 200);
    };
    // The start's labels sit on the side away from the end, the end's on the side away from the start.
    auto beyondStart = [&](int w) { return sx > ex ? sx + 3 : sx - 2 - w; };
    const int startLabelY = sy < ey ? sy - 10 : sy + 3;
    label(
        std::to_string(ex) + " x " + std::to_string(ey), [&](int w) { return sx < ex ? ex + 3 : ex - 3 - w; },
        sy > ey ? ey - 10 : ey + 3);
    label(std::to_string(sx) + " x " + std::to_string(sy), beyondStart, startLabelY);
    // The width is centred between the ends and the height goes halfway down beside the start.
    // From (100, 50) to (180, 20), 80 is centred on x 140 and 30 is written at y 32.
    label(
        std::to_string(std::abs(ex - sx)), [&](int w) { return (sx + ex) / 2 - w / 2; }, startLabelY);
    label(std::to_string(std::abs(ey - sy)), beyondStart, (sy + ey) / 2 - 3);
}

bool ParticleDebug::HandleKey(int key, int, bool shift, bool, bool alt, int x, int y)
{
    if (key != StepKey)
        return true;
    if (alt) {
        SingleStep(NextParticle);
    } else if (shift) {
        int px = std::clamp(x, 0, SimWidth - 1);
        int py = std::clamp(y, 0, SimHeight - 1);
        host->ZoomToSimulation(px, py);
        SingleStep(UpToPoint, px, py);
    } else if (sim->debugParticle < 1) {
        host->AddFramesToRender(1);
    } else {
        // PrepareFrame is not called here: a slot above 0 means SingleStep already ran it for this
        // frame.
        const int from = sim->debugParticle;
        sim->StepParticles(from, MaxParticles);
        sim->FinishFrame();
        host->AddLogEntry("Updated particles from #" + std::to_string(from) + " to end, updated sim");
        sim->debugParticle = 0;
        host->SetPausedState(true);
    }
    return false;
}

void ParticleDebug::SingleStep(int mode, int x, int y)
{
    const int from = sim->debugParticle;
    int end = MaxParticles;
    std::string message;
    if (mode == NextParticle) {
        // With nothing alive the key does nothing: no log entry, and no frame is begun.
        if (sim->liveParticleCount == 0)
            return;
        if (from < MaxParticles) {
            int next = std::max(from, 0);
            while (next < MaxParticles && !sim->particles[next].type)
                next++;
            if (next < MaxParticles) {
                // Free slots are passed over in the same step. From slot 5 with 9 the next live
                // one, slots 5 to 9 are stepped and debugParticle becomes 10. If none is found,
                // end stays at MaxParticles and the frame is finished.
                end = next;
                message = "Updated particle #" + std::to_string(next);
            } else {
                message = "End of particles reached, updated sim";
            }
        } else if (from == MaxParticles) {
            message = "End of particles reached, updated sim";
        } else {
            end = from;
            message = "Updated particle #" + std::to_string(from);
        }
    } else {
        // Index 0 stands for no particle, so slot 0 cannot be a target. An index below from was
        // already passed in this frame, and so also runs to the end.
        const int index = InsideField(x, y) ? EntryIndex(sim->particleMap[y][x]) : 0;
        if (index == 0 || index < from) {
            message = "Updated particles from #" + std::to_string(from) + " to end, updated sim";
        } else {
            end = index;
            message = "Updated particles #" + std::to_string(from) + " through #" + std::to_string(index);
        }
    }
    host->AddLogEntry(message);

    if (from == 0) {
        // The frame's preparation does its running-frame work only with a step pending, and the game is paused.
        sim->framesToStep = 1;
        sim->PrepareFrame();
        sim->framesToStep = 0;
    }
    sim->StepParticles(from, end);
    // Reaching the last slot finishes the frame at once, so the next press starts a new one
    // instead of stepping an empty rest.
    if (end >= MaxParticles - 1) {
        sim->FinishFrame();
        sim->debugParticle = 0;
    } else {
        sim->debugParticle = end + 1;
    }
}
