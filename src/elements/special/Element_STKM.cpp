// The first player's stick figure, steered with the arrow keys.
#include "elements/special/Element_STKM.h"

#include "base/Maths.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/StickmanState.h"
#include "particles/Simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Runs one frame of a stick figure whose head is a particle and whose knees and feet are points in
// StickmanState. StepStickman collects both, with the gravity felt, in a StickmanStep and hands it
// through the helpers in a fixed order: harm, gravity, leg motion, controls, surroundings,
// shooting, leg lengths and touch. Accelerations set by the later helpers wait in the state until
// MoveLegs uses them in the next frame. Several helpers can remove the particle, so the step
// checks for that before going on.
Element_STKM::Element_STKM()
{
    UniqueName = "DEFAULT_PT_STKM";
    Name = "STKM";
    Colour = 0xFFE0A0;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Stickman. Don't kill him! Control with the arrow keys.";
    Properties = ElemNotCarried;

    Advection = 0.5f;
    AirDrag = 0.0f;
    AirLoss = 0.2f;
    Loss = 1.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 50;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 309.75f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 620.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_STKM::Behaviour;
    AppearanceFn = &Element_STKM::Appearance;
}

namespace {

using namespace ElementId;

// The air pusher a figure holds after touching a fan; it is no element, so it is never looked up in the table.
constexpr int AirPusher = 256;

// Leg points in StickmanState::legs: x at the offset, y after it, and the point's previous position two further on.
constexpr int Knee1 = 0, Foot1 = 4, Knee2 = 8, Foot2 = 12;
// Their accelerations in StickmanState::accelerations.
constexpr int Knee1Acceleration = 0, Foot1Acceleration = 2, Knee2Acceleration = 4, Foot2Acceleration = 6;

// A leg point and its previous position, both at (x, y).
void PlaceLegPoint(StickmanState& state, int point, float x, float y)
{
    // Takes the point's number, not its offset: 1 leads to offset 4, which is Foot1. Equal current
    // and previous positions mean that the point starts at rest.
    float* leg = state.legs + 4 * point;
    leg[0] = leg[2] = x;
    leg[1] = leg[3] = y;
}

// Powders, liquids, gases and energy can be picked up and shot, and so can LOLZ and LOVE.
bool CanHold(const Simulation& sim, int element)
{
    // The index goes straight into the table, so callers must rule out AirPusher first.
    const Element& record = sim.elementTable[element];
    return record.Falldown != 0 || record.Has(ElemLiquid | ElemGas | ElemEnergy) || element == LOLZ || element == LOVE;
}

// What one figure's update works with: its particle, its state and the gravity it feels this frame.
struct StickmanStep
{
    Simulation& sim;
    StickmanState& state;
    ParticleRecord& figure;
    // The index and the pixel at the start of the frame; changes of velocity during the step do
    // not alter them.
    int i, x, y;
    int type;
    float gx = 0, gy = 0;       // gravity
    float downX = 0, downY = 1; // the unit "down" the figure steers by
    float bodyStrength = 0;     // of the thrusters on the head
    float legStrength = 0;      // of the thrusters on the feet

    // type was noted at the start, so a record emptied by a removal no longer matches it.
    bool Alive() const { return figure.type == type; }
    bool Held(int control) const { return (state.controls & control) != 0; }
    float* Acceleration(int offset) const { return state.accelerations + offset; }

    // A foot stands where the figure could not move.
    bool Stands(int foot) const
    {
        // Leg coordinates are floats that may lie far outside the field. They are saturated to int
        // and tested before the simulation is asked about the pixel.
        const int px = SaturateToInt(state.legs[foot]);
        const int py = SaturateToInt(state.legs[foot + 1]);
        return InsideField(px, py) && sim.MoveOutcomeInBounds(type, px, py, nullptr) == 0;
    }

    void PushFeet(float ax, float ay) const
    {
        // Adds instead of assigning, so that thrust from several keys sums up within a frame.
        state.accelerations[Foot1Acceleration] += ax;
        state.accelerations[Foot1Acceleration + 1] += ay;
        state.accelerations[Foot2Acceleration] += ax;
        state.accelerations[Foot2Acceleration + 1] += ay;
    }

    // Thruster plasma from a pixel, with extra life and the given velocity.
    void Exhaust(float px, float py, int extraLife, float vx, float vy) const
    {
        const int n = sim.PlaceParticle(-1, SaturateToInt(px), SaturateToInt(py), PLSM, -1);
        if (n < 0)
            return;
        // Goes on top of the life the plasma got at its creation.
        sim.particles[n].life += extraLife;
        sim.particles[n].vx = vx;
        sim.particles[n].vy = vy;
    }
};

void TakeHeldFromCtype(StickmanStep& step)
{
    // ctype was written from heldElement at the end of the last frame, so a value set from
    // elsewhere in between changes what is held. AirPusher is 256 and falls out at the range test,
    // which leaves it held.
    const int c = step.figure.ctype;
    if (c < 1 || c > 255 || !step.sim.elementTable[c].Available)
        return;
    // Thrusters blow out plasma; a figure wearing them does not take it as its shot.
    if (step.state.thrusters && c == PLSM)
        return;
    if (CanHold(step.sim, c))
        step.state.heldElement = c;
    // Both types give lightning, whatever CanHold says of them.
    if (c == LIGH || c == TESC)
        step.state.heldElement = LIGH;
}

void KeepBodyWarm(StickmanStep& step)
{
    // Counts the frames since the last reset, which Shoot uses to space out lightning.
    ++step.state.frameCount;
    // Below 243 the figure loses one life per frame and does not warm up. From there to 309.6 it
    // gains one degree per frame, so 300 becomes 301.
    if (step.figure.temp < 243)
        --step.figure.life;
    else if (step.figure.temp < 309.6f)
        step.figure.temp += 1;
}

// A dead figure sprays what it held over the rim of the 5 x 5 square around it.
bool DiesOfWoundsOrPressure(StickmanStep& step)
{
    // Holding the air pusher protects from being crushed, but not from running out of life.
    const bool crushed = step.sim.PressureAt(step.x, step.y) >= 4.5f && step.state.heldElement != AirPusher;
    if (step.figure.life >= 1 && !crushed)
        return false;
    const int held = step.state.heldElement;
    // The two side columns take the corners, 10 pixels; the loop below adds 6 between them, so
    // each of the 16 rim pixels is tried once.
    for (int r = -2; r <= 2; ++r) {
        step.sim.PlaceParticle(-1, step.x - 2, step.y + r, held, -1);
        step.sim.PlaceParticle(-1, step.x + 2, step.y + r, held, -1);
    }
    for (int r = -1; r <= 1; ++r) {
        step.sim.PlaceParticle(-1, step.x + r, step.y - 2, held, -1);
        step.sim.PlaceParticle(-1, step.x + r, step.y + 2, held, -1);
    }
    step.sim.RemoveParticle(step.i);
    return true;
}

void FeelGravity(StickmanStep& step)
{
    const float px = step.figure.x;
    const float py = step.figure.y;
    switch (step.sim.EffectiveGravityMode()) {
    case GravityNone:
        step.gx = 0;
        step.gy = 0;
        break;
    case GravityRadial: {
        const float dx = px - 306;
        const float dy = py - 192;
        // The divisor is negative away from the centre, which turns the vector inward: 100 pixels
        // to the right gives 100 / (0.01 - 100), about -1. At the centre itself it is 0 / 0.01, so
        // nothing divides by zero.
        const float d = static_cast<float>(std::hypot(dx, dy));
        step.gx = static_cast<float>(dx / (0.01 - d));
        step.gy = static_cast<float>(dy / (0.01 - d));
        break;
    }
    default:
        step.gx = 0;
        step.gy = 1;
        break;
    }
    // The gravity map works per cell and is added to whichever mode applies, so it acts even when
    // the mode itself gives no pull.
    const int cx = SaturateToInt(px) / CELL;
    const int cy = SaturateToInt(py) / CELL;
    step.gx += step.sim.gravityX[cy][cx];
    step.gy += step.sim.gravityY[cy][cx];
}

// Without gravity the figure steers against its own motion.
void FindDown(StickmanStep& step)
{
    // With both components under 0.001 gravity counts as absent. This also keeps the division
    // below away from a length of zero.
    if (std::max(std::fabs(step.gx), std::fabs(step.gy)) >= 0.001f) {
        const float g = std::hypot(step.gx, step.gy);
        step.downX = step.gx / g;
        step.downY = step.gy / g;
        step.bodyStrength = 0.3f;
        step.legStrength = 0.45f;
        return;
    }
    const float vx = step.figure.vx;
    const float vy = step.figure.vy;
    // A figure at rest has no motion to steer by and falls back to the screen's down.
    if (std::fabs(vx) < 0.001f && std::fabs(vy) < 0.001f) {
        step.downX = 0;
        step.downY = 1;
    } else {
        const float v = std::hypot(vx, vy);
        // Moving at (2, 0) gives down as (-1, 0), so the thrust in JumpOrFly, which goes against
        // down, speeds the figure up along its path.
        step.downX = -vx / v;
        step.downY = -vy / v;
    }
    step.bodyStrength = 0.35f;
    step.legStrength = 0.15f;
}

void MoveLegs(StickmanStep& step)
{
    // The square of the 0.9 time step, since the acceleration is integrated twice.
    const float k = 0.9f * 0.9f;
    StickmanState& s = step.state;
    const int points[4] = {Knee1, Foot1, Knee2, Foot2};
    for (int p = 0; p < 4; ++p) {
        float* current = s.legs + points[p];
        float* previous = current + 2;
        float ax = s.accelerations[2 * p];
        float ay = s.accelerations[2 * p + 1];
        // Gravity acts on the feet alone; the knees follow through HoldLegsTogether.
        if (points[p] == Foot1 || points[p] == Foot2) {
            ax += step.gx;
            ay += step.gy;
        }
        // Verlet step: the velocity is the difference between the two stored positions. A point at
        // 10 that was at 9 goes on to 11, and a downward pull of 1 adds 0.81 to that.
        const float nx = 2 * current[0] - previous[0] + k * ax;
        const float ny = 2 * current[1] - previous[1] + k * ay;
        previous[0] = current[0];
        previous[1] = current[1];
        current[0] = nx;
        current[1] = ny;
    }
    // An acceleration lasts one frame. Whatever the later steps write is kept for the next call.
    std::fill(std::begin(s.accelerations), std::end(s.accelerations), 0.0f);
}

// Which foot steps first depends on which is nearer the point ahead of the two feet.
void FootDistances(const StickmanStep& step, float& d1, float& d2)
{
    const float* l = step.state.legs;
    // With gravity (0, 1) the point lies one pixel left of the middle. Feet at x 97 and 103 on one
    // height give 99, hence squared distances of 4 and 16. Without gravity the distances are
    // equal.
    const float rx = (l[Foot1] + l[Foot2]) / 2 - step.gy;
    const float ry = (l[Foot1 + 1] + l[Foot2 + 1]) / 2 + step.gx;
    d1 = (rx - l[Foot1]) * (rx - l[Foot1]) + (ry - l[Foot1 + 1]) * (ry - l[Foot1 + 1]);
    d2 = (rx - l[Foot2]) * (rx - l[Foot2]) + (ry - l[Foot2 + 1]) * (ry - l[Foot2 + 1]);
}

void WalkLeft(StickmanStep& step, float d1, float d2)
{
    if (!step.Held(ControlLeft))
        return;
    const float gx = step.gx, gy = step.gy, a = step.downX, b = step.downY;
    // The foot farther from the left-hand point is the trailing one and takes the step. A tie goes
    // to Foot2.
    const int foot = d1 <= d2 ? Foot2 : Foot1;
    if (step.Stands(foot)) {
        float* acc = step.Acceleration(foot == Foot1 ? Foot1Acceleration : Foot2Acceleration);
        // Under gravity (0, 1) this is (-3, -3), left and up, as y grows downwards. The knee gets
        // (-1, 0).
        acc[0] = -3 * gy - 3 * gx;
        acc[1] = 3 * gx - 3 * gy;
        step.state.accelerations[Knee1Acceleration] = -gy;
        step.state.accelerations[Knee1Acceleration + 1] = gx;
    } else if (step.state.thrusters) {
        ParticleRecord& p = step.figure;
        // With down at (0, 1) the body gains 0.35 to the left while the plasma leaves to the right
        // at 25 relative to it.
        p.vx -= 0.35f * b;
        p.vy += 0.35f * a;
        step.PushFeet(-0.15f * b, 0.15f * a);
        const float* l = step.state.legs;
        step.Exhaust(l[Foot1], l[Foot1 + 1], 30, p.vx + 25 * b, p.vy - 25 * a);
        // With both keys held, WalkRight serves the second foot, so in the air each foot blows
        // once instead of twice.
        if (!step.Held(ControlRight))
            step.Exhaust(l[Foot2], l[Foot2 + 1], 30, p.vx + 25 * b, p.vy - 25 * a);
    }
}

void WalkRight(StickmanStep& step, float d1, float d2)
{
    if (!step.Held(ControlRight))
        return;
    const float gx = step.gx, gy = step.gy, a = step.downX, b = step.downY;
    // The nearer foot now trails: in the example of 97 and 103 it is Foot1, the left one.
    const int foot = d2 <= d1 ? Foot2 : Foot1;
    if (step.Stands(foot)) {
        float* acc = step.Acceleration(foot == Foot1 ? Foot1Acceleration : Foot2Acceleration);
        // Mirrors WalkLeft, so gravity (0, 1) gives (3, -3), right and up.
        acc[0] = 3 * gy - 3 * gx;
        acc[1] = -3 * gx - 3 * gy;
        step.state.accelerations[Knee1Acceleration] = gy;
        step.state.accelerations[Knee1Acceleration + 1] = -gx;
    } else if (step.state.thrusters) {
        ParticleRecord& p = step.figure;
        p.vx += 0.35f * b;
        p.vy -= 0.35f * a;
        step.PushFeet(0.15f * b, -0.15f * a);
        const float* l = step.state.legs;
        if (!step.Held(ControlLeft))
            step.Exhaust(l[Foot1], l[Foot1 + 1], 30, p.vx - 25 * b, p.vy + 25 * a);
        step.Exhaust(l[Foot2], l[Foot2 + 1], 30, p.vx - 25 * b, p.vy + 25 * a);
    }
}

// Both thrusters against each other hold the figure in the air.
void Hover(StickmanStep& step)
{
    if (!step.state.thrusters || !step.Held(ControlLeft) || !step.Held(ControlRight))
        return;
    // Runs after both walks because it wipes the foot accelerations they left, and before
    // JumpOrFly so that a thrust upwards still counts. A speed of 4 drops to 2.
    step.figure.vx *= 0.5f;
    step.figure.vy *= 0.5f;
    float* acc = step.state.accelerations;
    acc[Foot1Acceleration] = acc[Foot1Acceleration + 1] = 0;
    acc[Foot2Acceleration] = acc[Foot2Acceleration + 1] = 0;
}

void JumpOrFly(StickmanStep& step)
{
    if (!step.Held(ControlUp))
        return;
    ParticleRecord& p = step.figure;
    const float a = step.downX, b = step.downY;
    // Thrusters need no ground; without them at least one foot has to stand.
    if (step.state.thrusters) {
        p.vx -= step.bodyStrength * a;
        p.vy -= step.bodyStrength * b;
        step.PushFeet(-step.legStrength * a, -step.legStrength * b);
        const float* l = step.state.legs;
        step.Exhaust(l[Foot1], l[Foot1 + 1] + 1, 10, p.vx + 30 * a, p.vy + 30 * b);
        step.Exhaust(l[Foot2], l[Foot2 + 1] + 1, 10, p.vx + 30 * a, p.vy + 30 * b);
    } else if (step.Stands(Foot1) || step.Stands(Foot2)) {
        // Uses the raw gravity, not the unit vector: a pull of (0, 1) gives 4 upwards, a weaker
        // pull a lower jump, and no pull none at all.
        p.vx -= 4 * step.gx;
        p.vy -= 4 * step.gy;
        step.PushFeet(-step.gx, -step.gy);
    }
}

// A foot outside the field touches no wall.
void TreadOnDetectors(StickmanStep& step)
{
    for (const int foot : {Foot1, Foot2}) {
        const float fx = step.state.legs[foot];
        const float fy = step.state.legs[foot + 1];
        // The two conversions may give different pixels, one used to find the wall and the other
        // to choose the cell to power, so both have to lie inside the field.
        const int rx = PixelOf(fx), ry = PixelOf(fy);
        const int tx = SaturateToInt(fx), ty = SaturateToInt(fy);
        if (!InsideField(rx, ry) || !InsideField(tx, ty))
            continue;
        if (step.sim.WallAt(rx, ry) == WallId::Detector)
            step.sim.PowerConductiveWalls(tx / CELL, ty / CELL);
    }
}

// Heals on plants, is hurt by neutrons, takes up what it can hold and reacts to walls; 1 when it entered a portal.
bool SenseSurroundings(StickmanStep& step)
{
    Simulation& sim = step.sim;
    StickmanState& s = step.state;
    ParticleRecord& p = step.figure;
    for (int rx = -2; rx <= 2; ++rx) {
        for (int ry = -2; ry <= 2; ++ry) {
            if (rx == 0 && ry == 0)
                continue;
            const int px = step.x + rx;
            const int py = step.y + ry;
            if (px < 0 || px >= SimWidth || py < 1 || py >= SimHeight)
                continue;
            // Photons and other entries of photonMap are looked at where no ordinary particle
            // lies.
            int entry = sim.particleMap[py][px];
            if (!entry)
                entry = sim.photonMap[py][px];
            const int wall = sim.WallAt(px, py);
            if (!entry && !wall)
                continue;
            const int u = EntryType(entry);
            // Each match overwrites the one before, so with several kinds around the figure keeps
            // the last one scanned, the scan going column by column from the left.
            if (CanHold(sim, u) && !(s.thrusters && u == PLSM))
                s.heldElement = u;
            if (u == LIGH || u == TESC)
                s.heldElement = LIGH;
            if (u == PLNT && p.life < 100) {
                // A life of 94 becomes 99 and 96 becomes 100. At 100 or more the plant is left
                // standing.
                p.life = p.life >= 96 ? 100 : p.life + 5;
                sim.RemoveParticle(EntryIndex(entry));
            }
            if (u == NEUT) {
                // Up to 100 life the loss grows as the figure weakens: 100 falls to 99, but 50
                // falls to 24. Above that a tenth is lost, so 200 becomes 180.
                p.life = p.life <= 100 ? p.life - (102 - p.life) / 2 : SaturateToInt(p.life * 0.9);
                sim.RemoveParticle(EntryIndex(entry));
            }
            // Checked after the particle, so a fan wall decides over anything found in the same
            // pixel.
            if (wall == WallId::Fan)
                s.heldElement = AirPusher;
            else if (wall == WallId::EHole)
                s.thrusters = 0;
            else if (wall == WallId::Gravity)
                s.thrusters = 1;
            if (u == PRTI)
                Element_STKM::TouchParticleInBounds(sim, s, step.i, px, py);
            // The portal may have stored the figure and emptied its record, so the scan must not
            // go on changing it.
            if (!step.Alive())
                return true;
        }
    }
    return false;
}

// A photon flies along the facing (forward when facing nowhere) at a random speed, or is not shot at all.
void ShootPhoton(Simulation& sim, int n, int left, int right)
{
    ParticleRecord& shot = sim.particles[n];
    // Draws of 0, 1 and 2 give 3, 0 and 3: the middle one drops the shot, the others fly at speed
    // 3.
    const int r = std::abs(RandomBelow(3) * 3 - 3);
    if (r == 0) {
        sim.RemoveParticle(n);
    } else {
        shot.vy = 0;
        shot.vx = static_cast<float>(left || right ? (right - left) * r : r);
    }
}

// Lightning strikes along the pull of gravity, or in a random heading without one, turned round for a figure facing
// left.
void ShootLightning(const StickmanStep& step, ParticleRecord& shot, int left)
{
    float heading;
    if (step.gx != 0 || step.gy != 0)
        heading = static_cast<float>(std::atan2(step.gx, step.gy) * 180.0 / std::numbers::pi);
    else
        heading = static_cast<float>(RandomBelow(360));
    if (left)
        heading += 180;
    if (heading > 360)
        heading -= 360;
    if (heading < 0)
        heading += 360;
    // The steps above bring the heading into 0 to 360; -90 became 270.
    shot.tmp = SaturateToInt(heading);
    shot.life = RandomBelow(8) + 14;
    shot.tmp2 = 1;
    // A life of 14 to 21 gives a temperature of 560 to 840.
    shot.temp = static_cast<float>(shot.life * 100 * 0.4);
}

// The facing comes from the last horizontal key released; a figure facing nowhere shoots from above its head.
void Shoot(StickmanStep& step)
{
    if (!step.Held(ControlDown))
        return;
    Simulation& sim = step.sim;
    StickmanState& s = step.state;
    const int p = s.previousControls;
    // left is used as a factor just as it comes out of the mask, so the arithmetic below relies on
    // ControlLeft being the bit 1; right is turned into 0 or 1 here.
    const int left = p & ControlLeft;
    const int right = (p & ControlRight) ? 1 : 0;
    int aimX, lift;
    if (right) {
        aimX = step.x + 3 - 3 * left;
        lift = 0;
    } else {
        aimX = step.x - 3 * left;
        lift = p != 0 ? 0 : 3;
    }
    // For a figure at y 100 the shot starts at 99 or 97, and at 96 or 94 when it faces nowhere.
    const int aimY = step.y - lift - 1 - 2 * RandomBelow(2);

    const int target = InsideField(aimX, aimY) ? sim.particleMap[aimY][aimX] : 0;
    // A solid in the way is sparked instead of shot at, which also restarts the wait for
    // lightning.
    if (target && sim.HasProperty(EntryType(target), ElemSolid)) {
        sim.PlaceParticle(-1, aimX, aimY, SPRK, -1);
        s.frameCount = 0;
        return;
    }
    if (s.heldElement == AirPusher) {
        // The 9 x 9 square is centred three pixels beyond the aim, or on it when facing nowhere.
        // This branch has to return, as AirPusher must not reach the table lookup below.
        const int cx = aimX + 3 * right - 3 * left;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy)
                sim.PlaceParticle(-2, cx + dx, aimY + dy, AirPusher, -1);
        return;
    }
    // Lightning needs a frameCount of at least 30.
    if (s.heldElement == LIGH && s.frameCount <= 29)
        return;
    const int n = sim.PlaceParticle(-1, aimX, aimY, s.heldElement, -1);
    // A blocked shot leaves frameCount running, so it can be tried again in the next frame.
    if (n < 0)
        return;
    ParticleRecord& shot = sim.particles[n];
    if (s.heldElement == PHOT) {
        ShootPhoton(sim, n, left, right);
    } else if (s.heldElement == LIGH) {
        ShootLightning(step, shot, left);
    } else {
        // The push goes across gravity: facing right under (0, 1) adds 5 to vx. Without gravity
        // both factors are zero and the shot keeps the velocity of its creation.
        const float sideways = static_cast<float>(5 * (right - left));
        shot.vx += sideways * step.gy;
        shot.vy -= sideways * step.gx;
        // Recoil grows with weight: 50 at a speed of 5 takes 0.25 from the figure's vx.
        step.figure.vx -= sim.elementTable[s.heldElement].Weight * 0.001f * shot.vx;
    }
    s.frameCount = 0;
}

// Keeps each shin and thigh near its length, pulling the head along with the knees.
void HoldLegsTogether(StickmanStep& step)
{
    float* l = step.state.legs;
    const float hx = step.figure.x;
    const float hy = step.figure.y;
    for (const int knee : {Knee1, Knee2}) {
        float* k = l + knee;
        float* f = l + knee + (Foot1 - Knee1);
        const float dx = k[0] - f[0], dy = k[1] - f[1];
        // Zero at a length of 5, negative when stretched and positive when squeezed. Knee at 0 and
        // foot at 10 give -0.3: the foot moves to 7, then the knee, measured from there, to 2.1.
        const float pull = 25 / (dx * dx + dy * dy + 25) - 0.5f;
        f[0] += (f[0] - k[0]) * pull;
        f[1] += (f[1] - k[1]) * pull;
        k[0] += (k[0] - f[0]) * pull;
        k[1] += (k[1] - f[1]) * pull;
    }
    float* k1 = l + Knee1;
    float* k2 = l + Knee2;
    const float d1 = (k1[0] - hx) * (k1[0] - hx) + (k1[1] - hy) * (k1[1] - hy);
    const float d2 = (k2[0] - hx) * (k2[0] - hx) + (k2[1] - hy) * (k2[1] - hy);
    // The same rule for the thighs, with a rest length of 6.
    const float f1 = 36 / (d1 + 36) - 0.5f;
    const float f2 = 36 / (d2 + 36) - 0.5f;
    // The old knee positions are kept, since the pull on the head must be worked out from them and
    // not from the moved knees.
    const float k1x = k1[0], k1y = k1[1], k2x = k2[0], k2y = k2[1];
    k1[0] = k1x + (k1x - hx) * f1;
    k1[1] = k1y + (k1y - hy) * f1;
    k2[0] = k2x + (k2x - hx) * f2;
    k2[1] = k2y + (k2y - hy) * f2;
    // The head gets the opposite of the knees' shift as velocity, so its position changes when the
    // particle is next moved.
    step.figure.vx += (hx - k1x) * f1 + (hx - k2x) * f2;
    step.figure.vy += (hy - k1y) * f1 + (hy - k2y) * f2;
}

void KeepFeetOutOfWalls(StickmanStep& step)
{
    float* l = step.state.legs;
    for (const int foot : {Foot1, Foot2}) {
        // Has to follow HoldLegsTogether, which moves the feet too. Going back to the previous
        // position also stops the foot; in the next frame MoveLegs presses it down again, which is
        // how the walk and the jump find it standing.
        if (step.Stands(foot)) {
            l[foot] = l[foot + 2];
            l[foot + 1] = l[foot + 3];
        }
    }
}

// Feet or knees that come too close are pushed apart across the pull of gravity.
void SpreadLegs(StickmanStep& step)
{
    if (step.gx == 0 && step.gy == 0)
        return;
    const float norm = std::hypot(step.gy, step.gx);
    // A unit vector across gravity: (0, 1) gives (-1, 0), so the first point of a pair is pushed
    // right and the second left.
    const float qx = -step.gy / norm;
    const float qy = step.gx / norm;
    const float* l = step.state.legs;
    float* acc = step.state.accelerations;
    const struct
    {
        int first, second, firstAcc, secondAcc;
    } pairs[] = {{Foot1, Foot2, Foot1Acceleration, Foot2Acceleration},
                 {Knee1, Knee2, Knee1Acceleration, Knee2Acceleration}};
    for (const auto& pair : pairs) {
        const float dx = l[pair.first] - l[pair.second];
        const float dy = l[pair.first + 1] - l[pair.second + 1];
        // Points 4 pixels or more apart are left alone.
        if (dx * dx + dy * dy >= 16)
            continue;
        acc[pair.firstAcc] -= 0.2f * qx;
        acc[pair.firstAcc + 1] -= 0.2f * qy;
        acc[pair.secondAcc] += 0.2f * qx;
        acc[pair.secondAcc + 1] += 0.2f * qy;
    }
}

void TouchUnderFeet(StickmanStep& step)
{
    const float* l = step.state.legs;
    // Two passes with y converted in two ways, to reach the pixel on either side of the foot's
    // height. If both give the same pixel it is touched twice and its harm counts twice.
    for (const int foot : {Foot1, Foot2})
        Element_STKM::TouchParticle(step.sim, step.state, step.i, PixelOf(l[foot]), PixelOf(l[foot + 1]));
    for (const int foot : {Foot1, Foot2})
        Element_STKM::TouchParticle(step.sim, step.state, step.i, PixelOf(l[foot]), SaturateToInt(l[foot + 1]));
}

} // namespace

int Element_STKM::Behaviour(const ParticleUpdate& self)
{
    StepStickman(self.sim.stickman1, self);
    return 0;
}

int Element_STKM::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    // Replaces all flags and makes the particle's own pixel black and fully transparent.
    look.flags = LookStickman;
    look.alpha = 0;
    look.red = look.green = look.blue = 0;
    return 1;
}

int Element_STKM::StepStickman(StickmanState& state, const ParticleUpdate& self)
{
    ParticleRecord& figure = self.Particle();
    StickmanStep step{self.sim, state, figure, self.i, self.x, self.y, figure.type};

    TakeHeldFromCtype(step);
    KeepBodyWarm(step);
    // Comes before anything moves; after a removal the rest of the step would work on an emptied
    // record.
    if (DiesOfWoundsOrPressure(step))
        return 1;
    FeelGravity(step);
    FindDown(step);
    // The head is pushed against gravity while MoveLegs pulls the feet along it. This stretches
    // the figure upright, and HoldLegsTogether passes the weight of the legs back to the head.
    figure.vx -= 0.9f * step.gx;
    figure.vy -= 0.9f * step.gy;
    // Moves the legs before the controls are read, so that the footing and distances below belong
    // to this frame.
    MoveLegs(step);

    float d1, d2;
    FootDistances(step, d1, d2);
    WalkLeft(step, d1, d2);
    WalkRight(step, d1, d2);
    Hover(step);
    JumpOrFly(step);
    TreadOnDetectors(step);
    if (SenseSurroundings(step))
        return 1;
    Shoot(step);
    HoldLegsTogether(step);
    KeepFeetOutOfWalls(step);
    SpreadLegs(step);
    TouchUnderFeet(step);

    // A touch may have taken the figure away, and ctype must not be written into a record that is
    // no longer its own.
    if (!step.Alive())
        return 1;
    figure.ctype = state.heldElement;
    return 0;
}

void Element_STKM::TouchParticle(Simulation& sim, StickmanState& state, int i, int x, int y)
{
    // The second test makes further touches harmless once an earlier one has removed the figure.
    if (!InsideField(x, y) || !sim.particles[i].type)
        return;
    TouchParticleInBounds(sim, state, i, x, y);
}

void Element_STKM::TouchParticleInBounds(Simulation& sim, StickmanState& state, int i, int x, int y)
{
    const int entry = sim.particleMap[y][x];
    if (!entry)
        return;
    ParticleRecord& figure = sim.particles[i];
    ParticleRecord& n = sim.particles[EntryIndex(entry)];
    const int u = EntryType(entry);
    const Element& record = sim.elementTable[u];

    // Costs 32 life plus a random share of up to 20, unless lightning is held. The 64-bit factor
    // keeps the product from overflowing.
    if (u == SPRK && state.heldElement != LIGH)
        figure.life -= 32 + static_cast<int>(20LL * RandomInt() / 2147483647);
    if (record.HeatConduct && !(u == HSWC && n.life != 10)) {
        // Holding lightning shields from heat of 323 and more, but not from cold of 243 and less.
        const bool scalding = n.temp >= 323 && state.heldElement != LIGH;
        if ((scalding || n.temp <= 243) && !(state.thrusters && u == PLSM)) {
            figure.life -= 2;
            // Jerks the first foot upwards; MoveLegs applies it in the next frame.
            state.accelerations[Foot1Acceleration + 1] -= 1;
        }
    }
    if (record.Has(ElemHurtsFigures))
        figure.life -= u == ACID ? 5 : 1;
    if (record.Has(ElemGlows))
        figure.life -= 1;

    if (u == PRTI) {
        // The figure travels inside the portal and so still counts as present.
        const int channel = TemperatureChannel(n.temp);
        n.tmp = channel;
        // Figures are stored under direction 1, so the portal out lets them go in directions 4, 5
        // and 6. With all slots taken the figure stays outside.
        ParticleRecord* slots = sim.portalStore[channel][1];
        for (int k = 0; k < Simulation::PortalSlots; ++k) {
            if (slots[k].type)
                continue;
            // The copy must come before the removal, and the presence and count are raised after
            // it, so that the removal cannot undo them.
            slots[k] = figure;
            sim.RemoveParticle(i);
            state.present = 1;
            if (slots[k].type == FIGH)
                ++sim.fighterCount;
            break;
        }
    } else if (u == BHOL || u == NBHL) {
        if (!sim.legacyEnable)
            n.temp = LimitFloat(n.temp + 0.5f * figure.temp, MinTemperature, MaxTemperature);
        sim.RemoveParticle(i);
    } else if (u == VOID || (u == PVOD && n.life == 10)) {
        // Without a ctype any figure is removed. With one, a match is removed while the low bit of
        // tmp is clear, and a mismatch while it is set.
        if (!n.ctype || (n.ctype == figure.type) != ((n.tmp & 1) != 0))
            sim.RemoveParticle(i);
    }
}

void Element_STKM::ChooseElement(Simulation& sim, StickmanState& state, int element)
{
    if (element == LIGH || element == TESC) {
        state.heldElement = LIGH;
        return;
    }
    if (element == PLSM && state.thrusters)
        return;
    // AirPusher is accepted before the range test, as it has no table entry. A refused element
    // leaves the held one unchanged.
    if (element == AirPusher || (element > 0 && element < AirPusher && CanHold(sim, element)))
        state.heldElement = element;
}

void Element_STKM::ResetLegs(Simulation& sim, StickmanState& state, int i)
{
    // The legs hang straight below the head: at (100, 50) the first knee goes to (99, 56) and the
    // first foot to (97, 62), the second leg mirrored.
    const int cx = PixelOf(sim.particles[i].x);
    const int cy = PixelOf(sim.particles[i].y);
    // Knee 1, foot 1, knee 2, foot 2.
    PlaceLegPoint(state, 0, static_cast<float>(cx - 1), static_cast<float>(cy + 6));
    PlaceLegPoint(state, 1, static_cast<float>(cx - 3), static_cast<float>(cy + 12));
    PlaceLegPoint(state, 2, static_cast<float>(cx + 1), static_cast<float>(cy + 6));
    PlaceLegPoint(state, 3, static_cast<float>(cx + 3), static_cast<float>(cy + 12));
    std::fill(std::begin(state.accelerations), std::end(state.accelerations), 0.0f);
    state.controls = 0;
    // With no earlier key the figure faces nowhere and shoots from above its head until a control
    // is recorded.
    state.previousControls = 0;
    state.frameCount = 0;
}
