// Light cycles: heads that race in straight lines, dodge obstacles and grow over time.
#include "elements/special/Element_TRON.h"

#include "base/Colour.h"
#include "base/Numbers.h"
#include "elements/ParticleUpdate.h"

#include <cstdlib>

using namespace ElementId;

Element_TRON::Element_TRON()
{
    UniqueName = "DEFAULT_PT_TRON";
    Name = "TRON";
    Colour = 0xA9FF00;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Properties = ElemSolid | ElemLifeDecay | ElemLifeKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 0.0f;
    HeatConduct = 40;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_TRON::Behaviour;
    AppearanceFn = &Element_TRON::Appearance;
}

namespace {

// Bits of tmp.
constexpr int Head = 0x1;
constexpr int NoGrowth = 0x2;
constexpr int MovedThisFrame = 0x4;
constexpr int FrozenTrail = 0x8;
constexpr int Crashed = 0x10;
constexpr int DirectionShift = 5;
constexpr int DirectionBits = 0x3;
constexpr int ColourShift = 11;
constexpr int ColourBits = 0xF800;
constexpr int NoRandomTurns = 0x10000;
// What a new head keeps of the old one's bits, and what the trail it leaves keeps.
constexpr int HeadKeeps = 0x1F80A;
constexpr int TrailKeeps = 0xF818;

// A head's life passes this about every 95 frames; the trail then grows by one pixel.
constexpr int GrowsAbove = 99;
constexpr int LifeAfterGrowth = 5;
// Odds against a random turn on a given frame; draws of 1 and 3 turn.
constexpr int TurnOdds = 340;

// The area a head keeps inside: a pixel more than the kill border on the top and left.
constexpr int FirstColumn = 5;
constexpr int LastColumn = 607;
constexpr int FirstRow = 5;
constexpr int LastRow = 379;

// Directions 0 to 3: left, up, right, down.
constexpr int StepX[4] = {-1, 0, 1, 0};
constexpr int StepY[4] = {0, -1, 0, 1};

int DirectionOf(int tmp)
{
    return (tmp >> DirectionShift) & DirectionBits;
}

bool InsideMargins(int x, int y)
{
    return x >= FirstColumn && x <= LastColumn && y >= FirstRow && y <= LastRow;
}

// The room check of one cell: enterable at distance t, inside the margins and free of walls.
bool Free(Simulation& sim, int x, int y, int t)
{
    return InsideMargins(x, y) && Element_TRON::CanEnter(sim, sim.particleMap[y][x], t) &&
           sim.wallMap[y / CELL][x / CELL] == 0;
}

} // namespace

const std::array<int, 32>& Element_TRON::tronColours()
{
    static const std::array<int, 32> colours = BuildColours();
    return colours;
}

std::array<int, 32> Element_TRON::BuildColours()
{
    std::array<int, 32> colours{};
    constexpr int HuesBelow360 = 23;
    for (int k = 0; k < HuesBelow360; ++k) {
        int r = 0, g = 0, b = 0;
        ConvertHsvToRgb(16 * k, 255, 255, r, g, b);
        colours[k] = r << 16 | g << 8 | b;
    }
    // Hues of 368 degrees and more are reached only by hand-set values.
    for (int k = HuesBelow360; k < 32; ++k)
        colours[k] = colours[HuesBelow360 - 1];
    return colours;
}

bool Element_TRON::CanEnter(Simulation& sim, int entry, int t)
{
    if (!entry)
        return true;
    const ParticleRecord& occupant = sim.particles[EntryIndex(entry)];
    const int type = EntryType(entry);
    if (type == SWCH && occupant.life >= 10)
        return true;
    if (type == INVIS && occupant.tmp == 1)
        return true;
    // Dying particles that will be gone by the time the head arrives, such as an older trail, count as free.
    const Element& element = sim.elementTable[type];
    if (element.Has(ElemLifeDecayKill))
        return occupant.life >= 1 && occupant.life < t;
    return element.Has(ElemLifeDecay) && element.Has(ElemLifeKill) && occupant.life < t;
}

int Element_TRON::Room(Simulation& sim, int x, int y, int direction, int length)
{
    const int dx = StepX[direction];
    const int dy = StepY[direction];
    int room = 0;
    for (int k = 1; k <= length; ++k) {
        const int r = length - k;
        const int fx = x + k * dx;
        const int fy = y + k * dy;
        if (!Free(sim, fx, fy, k - 1))
            return room;
        ++room;
        if (r > std::abs(dx) && r > std::abs(dy)) {
            // The room on either side, first turning one way, then the other.
            const int sides[2][2] = {{-dy, -dx}, {dy, dx}};
            for (const auto& side : sides)
                for (int m = 1; m < r && Free(sim, fx + m * side[0], fy + m * side[1], k + m - 1); ++m)
                    ++room;
        }
    }
    return room;
}

int Element_TRON::NewHead(Simulation& sim, int x, int y, int i, int direction)
{
    const int n = sim.PlaceParticle(-1, x, y, TRON, -1);
    if (n < 0)
        return -1;
    ParticleRecord& old = sim.particles[i];
    if (old.life > GrowsAbove) {
        if (!(old.tmp & NoGrowth))
            ++old.tmp2;
        old.life = LifeAfterGrowth;
    }
    ParticleRecord& head = sim.particles[n];
    head.tmp = (old.tmp & HeadKeeps) | Head | direction << DirectionShift;
    // A head in a later slot is updated again in this frame; it waits until the next.
    if (n > i)
        head.tmp |= MovedThisFrame;
    head.tmp2 = old.tmp2;
    head.ctype = old.ctype;
    head.life = old.life + 2;
    return 1;
}

// A head looks ahead before each move and turns towards more room; now and then it turns at random. The pixel it
// leaves becomes trail, which fades over tmp2 frames.
int Element_TRON::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& p = self.Particle();
    if (p.tmp & MovedThisFrame) {
        p.tmp &= ~MovedThisFrame;
        return 0;
    }
    if (!(p.tmp & Head)) {
        if (p.tmp & FrozenTrail)
            ++p.life;
        return 0;
    }

    const int ahead = DirectionOf(p.tmp);
    const int turn = RandomBelow(TurnOdds);
    int direction = (turn == 1 || turn == 3) && !(p.tmp & NoRandomTurns) ? (ahead + turn) % 4 : ahead;

    const int length = p.tmp2;
    const int room = Room(sim, self.x, self.y, direction, length);
    int roomA = 0;
    bool takeB = false;
    int directionA = direction;
    int directionB = direction;
    if (room < length) {
        if (p.tmp & NoRandomTurns) {
            directionA = (direction + 1) % 4;
            directionB = (direction + 3) % 4;
        } else if (direction == ahead) {
            directionA = (direction + 1 + 2 * RandomBelow(2)) % 4;
            directionB = (directionA + 2) % 4;
        } else {
            directionA = ahead;
            directionB = (direction + 2) % 4;
        }
        roomA = Room(sim, self.x, self.y, directionA, length);
        const int roomB = Room(sim, self.x, self.y, directionB, length);
        takeB = roomA < roomB && room < roomB;
    }
    if (roomA > room)
        direction = directionA;
    if (takeB)
        direction = directionB;

    if (NewHead(sim, self.x + StepX[direction], self.y + StepY[direction], self.i, direction) < 0)
        p.tmp |= Crashed;
    p.tmp &= TrailKeeps;
    p.life = p.tmp2;
    return 0;
}

// Coloured by the hue it was made with; heads glow, a crash flares, and the trail fades as its life runs out.
int Element_TRON::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const int colour = tronColours()[(particle.tmp & ColourBits) >> ColourShift];
    look.red = (colour >> 16) & 0xFF;
    look.green = (colour >> 8) & 0xFF;
    look.blue = colour & 0xFF;
    if (particle.tmp & Head)
        look.flags |= LookGlow;
    if (particle.tmp & Crashed) {
        look.flags |= LookFireAdd | LookFlare;
        look.fireRed = look.red;
        look.fireGreen = look.green;
        look.fireBlue = look.blue;
        look.fireAlpha = 255;
    }
    if (!(particle.tmp & Head) && particle.life < particle.tmp2) {
        look.flags = (look.flags & ~LookPlain) | LookBlend;
        // A trail length of 0 leaves nothing to fade through.
        look.alpha = particle.tmp2 != 0
                         ? SaturateToInt(static_cast<float>(particle.life) / static_cast<float>(particle.tmp2) * 255.0f)
                         : 0;
    }
    return 0;
}
