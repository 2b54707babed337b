// Switch: conducts only while switched on.
#include "elements/electronics/Element_SWCH.h"

#include "elements/ParticleUpdate.h"

// Models a switch whose whole state sits in life: 0 is off, 10 is on, 1 to 9 counts down to off
// and 11 to 14 counts down to on. Each call of Behaviour first moves the countdown on by one, then
// lets the particles around it change the state or pass a spark in, then checks for crossing rays,
// and last tries a combination. Appearance reads the same field, so everything from 10 up glows
// green.
Element_SWCH::Element_SWCH()
{
    UniqueName = "DEFAULT_PT_SWCH";
    Name = "SWCH";
    Colour = 0x103B11;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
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
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_SWCH::Behaviour;
    AppearanceFn = &Element_SWCH::Appearance;
    AppearanceFromCopiedFields = true;
    AppearanceFlagsChanged = LookGlow;
}

namespace {

using namespace ElementId;

constexpr int Off = 0;
constexpr int On = 10;
constexpr int TurningOff = 9; // counts down to Off
constexpr int Released = 14;  // just released by crossed rays; counts down to On, staying on
// Crossed rays release only a switch below this, so one they have just put out at 9 first falls
// for four calls, through 8, 7 and 6 to 5, before the same rays can release it again.
constexpr int BelowReleased = 6;

bool IsCrossingRay(const Neighbour& n)
{
    return n.type == BRAY && n.Particle().tmp == 2;
}

// Two rays of the kind that holds a switch crossing over it, one vertical and one horizontal.
bool RaysCrossOver(const ParticleUpdate& self)
{
    // Both cells diagonally above must be empty; the two diagonally below are not looked at.
    if (!self.At(-1, -1).IsEmpty() || !self.At(1, -1).IsEmpty())
        return false;
    return (IsCrossingRay(self.At(0, -1)) || IsCrossingRay(self.At(0, 1))) &&
           (IsCrossingRay(self.At(1, 0)) || IsCrossingRay(self.At(-1, 0)));
}

} // namespace

int Element_SWCH::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& own = self.Particle();
    // 10 is skipped, so a count from 14 stops at on, while one from 9 runs through to 0.
    if (own.life > Off && own.life != On)
        --own.life;

    // An on switch turns its idle neighbours on, and a switch going off takes its on neighbours with it.
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        const ParticleRecord& other = n.Particle();
        if (n.type == SWCH) {
            // The neighbour's life is copied as it is, so a 14 is handed on as 14. own.life
            // changes inside the loop, so later neighbours are judged against the new state.
            const bool takesOn = own.life == Off && other.life >= On;
            const bool goesOff = own.life >= On && other.life >= 1 && other.life <= TurningOff;
            if ((takesOn || goesOff) && !self.InsulatedFrom(n))
                own.life = takesOn ? other.life : TurningOff;
        } else if (n.type == SPRK && own.life == On && other.life > 0 && other.ctype != PSCN && other.ctype != NSCN &&
                   !self.InsulatedFrom(n)) {
            // On, it conducts.
            if (self.ConvertTo(SPRK)) {
                own.ctype = SWCH;
                own.life = Neighbour::SparkLife;
            }
        }
    }

    if (RaysCrossOver(self)) {
        if (own.life == On)
            own.life = TurningOff;
        else if (own.life < BelowReleased)
            own.life = Released;
    }
    return self.TryCombination(ETRD, WIFI);
}

int Element_SWCH::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    if (particle.life > TurningOff) {
        look.red = 17;
        look.green = 217;
        look.blue = 24;
        look.flags |= LookGlow;
    }
    return 0;
}
