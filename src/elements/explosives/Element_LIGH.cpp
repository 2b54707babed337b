// Lightning: a bolt whose size follows the brush.
#include "elements/explosives/Element_LIGH.h"

#include "elements/ParticleUpdate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace ElementId;

Element_LIGH::Element_LIGH()
{
    UniqueName = "DEFAULT_PT_LIGH";
    Name = "LIGH";
    Colour = 0xFFFFC0;
    MenuVisible = 0;
    MenuSection = 5;
    Available = 1;
    Description = "Lightning. Change the brush size to set the size of the lightning.";
    Properties = ElemSolid;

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
    Hardness = 1;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_LIGH::Behaviour;
    AppearanceFn = &Element_LIGH::Appearance;
}

namespace {

// A painted or forking bolt's growth state, in tmp2.
constexpr int Spent = -1;
// Does not grow: the next run of Grow marks it Spent and the run after that removes it.
constexpr int SegmentBody = 0;
// Draws two branches, where a state of 1 draws just one.
constexpr int Fork = 2;
// Waits one run and then becomes SegmentBody, so it is gone on its third run without having drawn
// anything.
constexpr int Resting = 3;

constexpr double DegreesToRadians = 0.017453292519943295;
// Far beyond the field, so that a segment always leaves it; a bolt of a save's huge strength stays drawable.
constexpr int LongestSegment = 1 << 20;

float LimitedAdd(float temp, float heat)
{
    return LimitTemperature(temp + heat);
}

// What burns catches fire; sponge only while dry.
void Ignite(const ParticleUpdate& self, const Neighbour& n)
{
    const Element& burning = self.sim.ElementOf(n.type);
    // With no empty cell around the bolt, only explosives can catch fire.
    if (self.emptyNeighbours == 0 && burning.Explosive == 0)
        return;
    if (n.type == SPNG && n.Particle().life != 0)
        return;
    const int flammable = burning.Flammable;
    // Pressure shifts the odds: a flammability of 600 at pressure 5 gives 600 + 50, so 650 of 1000
    // draws ignite. A flammability of 0 never burns, whatever the pressure.
    if (flammable == 0 || RandomBelow(1000) >= flammable + SaturateToInt(10 * n.Pressure()))
        return;
    if (n.ConvertTo(FIRE)) {
        ParticleRecord& q = n.Particle();
        // Better fuel starts hotter: a flammability of 600 adds 300 to the default temperature of
        // FIRE.
        q.temp = LimitTemperature(flammable / 2 + self.sim.ElementOf(FIRE).Temperature);
        q.ctype = 0;
        q.tmp = 0;
        q.life = RandomBelow(80) + 180;
    }
    // The element was looked up before the conversion, so this still judges what caught fire and
    // not the FIRE it became.
    if (burning.Explosive != 0)
        self.Pressure() += 0.25f;
}

// The bolt's effect on one element; false when the conduction step is skipped.
bool Strike(const ParticleUpdate& self, const Neighbour& n, int power)
{
    ParticleRecord& q = n.Particle();
    switch (n.type) {
    case FIRE:
    case CLNE:
    case DMND:
    case THDR:
        q.temp = LimitedAdd(q.temp, power / 10);
        return false;
    case PLUT:
    case DEUT:
        q.temp = LimitedAdd(q.temp, power);
        self.Pressure() += power / 35;
        // About one in three becomes a neutron, with a life of 480 to 959 and a speed of -5 to 4
        // on each axis.
        if (OneIn(3) && n.ConvertTo(NEUT)) {
            q.life = RandomBelow(480) + 480;
            q.vx = RandomBelow(10) - 5;
            q.vy = RandomBelow(10) - 5;
        }
        return true;
    case STKM:
        // A stickman holding lightning is immune to it. Others lose power / 100 in whole numbers,
        // so a power below 100 does no harm.
        if (self.sim.stickman1.heldElement != LIGH)
            q.life -= power / 100;
        return true;
    case STKM2:
        if (self.sim.stickman2.heldElement != LIGH)
            q.life -= power / 100;
        return true;
    case COAL:
    case BCOL:
        // Only ever lowers life, so striking coal that is already further along does not set it
        // back.
        if (q.life > 100)
            q.life = 99;
        return true;
    case O2:
        n.RecreateAs(THDR);
        return true;
    // Bolt particles lie side by side, so without this case they would keep heating one another
    // through Conduct.
    case LIGH:
    case TESC:
        return false;
    default:
        return true;
    }
}

// Idle conductors spark, and whatever conducts heat takes it up.
void Conduct(const ParticleUpdate& self, const Neighbour& n, int power)
{
    ParticleRecord& q = n.Particle();
    // A conductor that Ignite has just turned into fire has a life of at least 180, so it fails
    // this test and is not overwritten by a spark.
    if (n.Has(ElemConductor) && q.life == 0)
        self.sim.PlaceParticle(n.index, n.x, n.y, SPRK, -1);
    // Whole-number division: a power of 650 adds 1, and anything below 400 adds nothing.
    self.Pressure() += power / 400;
    // The record's type is read again because an earlier step may have emptied it.
    if (self.sim.ElementOf(n.type).HeatConduct != 0 && q.type != 0)
        q.temp = LimitedAdd(q.temp, power * 0.7692307692307692);
}

// Advances the bolt by one state per run. A growing particle draws its segments once, turns Spent
// and is removed on the next run; the far end of each new segment carries the growth on.
int Grow(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (p.tmp2 == Resting) {
        p.tmp2 = SegmentBody;
        return 1;
    }
    if (p.tmp2 < 0) {
        self.Remove();
        return 1;
    }
    // A life below 2 ends the growth. Each segment's end gets about two thirds of its parent's
    // life, so every chain of segments arrives here.
    if (p.tmp2 == SegmentBody || p.life < 2) {
        p.tmp2 = Spent;
        return 1;
    }

    const int state = p.tmp2;
    // Strays from the parent's heading by -30 to 29 degrees: 350 with a draw of 59 gives 379,
    // which wraps to 19.
    const int heading = (p.tmp + RandomBelow(60) - 30) % 360;
    // With a life of 30 this is 45 plus a remainder below 31, so stronger bolts take longer
    // strides.
    const int length = std::min(SaturateToInt(p.life * 1.5 + RandomInt() % (p.life + 1)), LongestSegment);
    const int temp = SaturateToInt(p.temp);
    auto draw = [&](int degrees) {
        const double angle = degrees * DegreesToRadians;
        const int endX = self.x + SaturateToInt(std::cos(angle) * length);
        // The sine is negated because a heading of 90 points to smaller y.
        const int endY = self.y + SaturateToInt(-std::sin(angle) * length);
        Element_LIGH::DrawSegment(self.sim, self.x, self.y, endX, endY, temp, p.life, degrees, state);
    };
    draw(heading);
    // The second branch leaves within -99 to 100 degrees of the first one's heading.
    if (state == Fork)
        draw((heading + 100 - RandomBelow(200)) % 360);
    // Must follow the drawing; from here on this particle can only be removed, so it never draws
    // twice.
    p.tmp2 = Spent;
    return 1;
}

} // namespace

// Strikes everything within two cells first and grows last, since Grow may remove the particle
// that the strikes read from. This happens on every run, also while the particle is resting or
// spent.
int Element_LIGH::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    // Life counts in whole steps of 40: life 30 at temperature 1000 gives 1 * 1000 * 0.65 = 650,
    // and life 40 doubles that. The product is a double, so a huge life or temperature saturates
    // instead of overflowing.
    const int power = SaturateToInt((p.life / 40 + 1) * static_cast<double>(p.temp) * 0.65);

    if (self.sim.aheat_enable) {
        float& heat = self.AmbientHeat();
        // A power of 650 warms the air by 13.
        heat += power / 50;
        if (heat > MaxTemperature)
            heat = MaxTemperature;
    }

    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        Ignite(self, n);
        // Ignite comes first and does not stop the strike, so a particle may burn and also be
        // heated in the same run.
        if (Strike(self, n, power))
            Conduct(self, n, power);
    }

    return Grow(self);
}

void Element_LIGH::DrawSegment(Simulation& sim, int x1, int y1, int x2, int y2, int temp, int life, int tmp, int tmp2)
{
    DrawLineOfType(sim, x1, y1, x2, y2, LIGH, temp, life, tmp, tmp2);
}

int Element_LIGH::CreateSegmentPoint(Simulation& sim, int x, int y, int temp, int life, int tmp, int tmp2, bool last)
{
    return CreatePointOfType(sim, x, y, LIGH, temp, life, tmp, tmp2, last);
}

// Steps along the longer axis one cell at a time and lets err gather the drift on the other. From
// (0, 0) to (4, 2) the slope is 0.5, which visits (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
int Element_LIGH::DrawLineOfType(Simulation& sim, int x1, int y1, int x2, int y2, int element, int temp, int life,
                                 int tmp, int tmp2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const bool steep = dx < dy;
    int s = steep ? y1 : x1;
    const int e = steep ? y2 : x2;
    int m = steep ? x1 : y1;
    const int otherEnd = steep ? x2 : y2;
    const int step = m < otherEnd ? 1 : -1;
    // Negative when the line runs backwards, which is why that loop tests against -0.5. Equal ends
    // on the longer axis mean a single point, and the test avoids dividing by zero.
    const float slope = e == s ? 0.0f : static_cast<float>(steep ? dx : dy) / static_cast<float>(e - s);
    float err = 0;

    int result = 0;
    auto point = [&]() {
        return steep ? CreatePointOfType(sim, m, s, element, temp, life, tmp, tmp2, s == e)
                     : CreatePointOfType(sim, s, m, element, temp, life, tmp, tmp2, s == e);
    };
    if (e < s) {
        do {
            // A blocked point ends the line before its last point is placed, so a blocked segment
            // leaves no end to grow on.
            result = point();
            if (result)
                return result;
            err += slope;
            if (err <= -0.5f) {
                m += step;
                err += 1;
            }
            --s;
        } while (s >= e);
    } else {
        do {
            result = point();
            if (result)
                return result;
            err += slope;
            if (err >= 0.5f) {
                m += step;
                err -= 1;
            }
            ++s;
        } while (s <= e);
    }
    return result;
}

int Element_LIGH::CreatePointOfType(Simulation& sim, int x, int y, int element, int temp, int life, int tmp, int tmp2,
                                    bool last)
{
    const int k = sim.PlaceParticle(-1, x, y, element, -1);
    if (k >= 0) {
        ParticleRecord& q = sim.particles[k];
        q.temp = temp;
        q.tmp = tmp;
        if (last) {
            // Whole-number division makes the bound 60 for a tmp2 of 1 or 2, so 139 of 200 draws,
            // 61 to 199, make the end fork.
            q.tmp2 = RandomBelow(200) > tmp2 * tmp2 / 10 + 60 ? Fork : 1;
            // The end is weaker than its parent: a life of 30 leaves 20 or 19.
            q.life = SaturateToInt(life * 0.6666666666666666 - RandomBelow(2));
        } else {
            q.life = life;
            q.tmp2 = SegmentBody;
        }
        return 0;
    }

    // Has to come before the map is read, as the coordinates are used as indices.
    if (!InsideField(x, y))
        return 1;
    const int entry = sim.particleMap[y][x];
    const ParticleRecord& q = sim.particles[EntryIndex(entry)];
    switch (EntryType(entry)) {
    case PVOD:
        // Below a life of 10 the powered void counts as switched off and the line passes over it.
        if (q.life < 10)
            return 0;
        [[fallthrough]];
    case VOID:
        // A void takes the bolt unless it is set to let this element through.
        return q.ctype == 0 || (q.ctype == element) != ((q.tmp & 1) != 0) ? 1 : 0;
    case BHOL:
    case NBHL:
        return 1;
    // Other occupants do not stop the line; it skips their cell and goes on behind them, which
    // also covers the cell the bolt grows from.
    default:
        return 0;
    }
}

int Element_LIGH::NearestParticle(Simulation& sim, int i, int maxDistance)
{
    if (sim.lastParticleIndex < 0)
        return -1;
    const int xi = SaturateToInt(sim.particles[i].x);
    const int yi = SaturateToInt(sim.particles[i].y);
    // The limit is exclusive and shrinks with each find, so a particle exactly at maxDistance is
    // not found and the lowest index wins a tie.
    int limit = maxDistance == -1 ? 722 : maxDistance;
    int nearest = -1;
    for (int k = 0; k <= sim.lastParticleIndex && k < MaxParticles; ++k) {
        const ParticleRecord& q = sim.particles[k];
        // Particles with a life of 0 are passed over, whatever their type.
        if (k == i || q.type == 0 || q.life == 0)
            continue;
        if (q.type == NEUT || q.type == PHOT || q.type == THDR || q.type == LIGH)
            continue;
        const int distance = SaturateToInt(std::fabs(yi - q.y) + std::fabs(xi - q.x));
        if (distance < limit) {
            nearest = k;
            limit = distance;
        }
    }
    return nearest;
}

int Element_LIGH::FindNeighbourOfType(Simulation& sim, int i, int element)
{
    const int xi = SaturateToInt(sim.particles[i].x);
    const int yi = SaturateToInt(sim.particles[i].y);
    // Goes column by column from the left, each from the smallest y, and the first match wins even
    // if a nearer one follows.
    for (int rx = -2; rx <= 2; ++rx) {
        for (int ry = -2; ry <= 2; ++ry) {
            if ((rx == 0 && ry == 0) || !InsideField(xi + rx, yi + ry))
                continue;
            const int entry = sim.particleMap[yi + ry][xi + rx];
            if (entry && EntryType(entry) == element)
                return EntryIndex(entry);
        }
    }
    return -1;
}

// Every bolt particle gets the same pale blue and glow, whatever its life or temperature.
int Element_LIGH::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.red = 235;
    look.green = 245;
    look.blue = 255;
    look.fireAlpha = 120;
    look.fireRed = 235;
    look.fireGreen = 245;
    look.fireBlue = 255;
    look.flags |= LookFireAdd | LookGlow;
    return 1;
}
