// Fighter: a computer stick figure that hunts the players.
#include "elements/special/Element_FIGH.h"

#include "base/Numbers.h"
#include "elements/ParticleUpdate.h"
#include "elements/StickmanState.h"
#include "elements/special/Element_STKM.h"

using namespace ElementId;

Element_FIGH::Element_FIGH()
{
    UniqueName = "DEFAULT_PT_FIGH";
    Name = "FIGH";
    Colour = 0xFFE0A0;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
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

    BehaviourFn = &Element_FIGH::Behaviour;
    AppearanceFn = &Element_STKM::Appearance;
}

namespace {

// Closer than this (squared pixels) the fighter stops walking and attacks.
constexpr int AttackRange = 600;
// The held element hurts when it is this hot or this cold.
constexpr float HurtsFromKelvin = 323.0f;
constexpr float HurtsBelowKelvin = 243.0f;

// The point of a figure the fighter makes for.
float AimX(const StickmanState& figure)
{
    return figure.legs[2];
}

float AimY(const StickmanState& figure)
{
    return figure.legs[3];
}

float SquaredDistance(const StickmanState& figure, int x, int y)
{
    const float dx = AimX(figure) - static_cast<float>(x);
    const float dy = AimY(figure) - static_cast<float>(y);
    return dx * dx + dy * dy;
}

// The nearer present player, the first on a tie; none when neither is on the field.
const StickmanState* ChooseTarget(const Simulation& sim, int x, int y)
{
    const StickmanState& one = sim.stickman1;
    const StickmanState& two = sim.stickman2;
    if (one.present && two.present)
        return SquaredDistance(two, x, y) < SquaredDistance(one, x, y) ? &two : &one;
    if (one.present)
        return &one;
    if (two.present)
        return &two;
    return nullptr;
}

// Only something that harms a figure is worth using on it. The air pusher (256) and anything else outside the
// element table never is.
bool IsWeapon(const Simulation& sim, int held)
{
    if (held == NEUT || held == LIGH)
        return true;
    if (held < 0 || held >= TableSize)
        return false;
    const Element& element = sim.elementTable[held];
    return element.Has(ElemHurtsFigures) || element.Has(ElemGlows) || element.Temperature >= HurtsFromKelvin ||
           element.Temperature <= HurtsBelowKelvin;
}

bool Open(Simulation& sim, float x, float y)
{
    return sim.MoveOutcomeInBounds(FIGH, SaturateToInt(x), SaturateToInt(y), nullptr) != 0;
}

// On its feet the fighter walks towards the target, turns back at a drop and jumps over obstacles and gaps.
unsigned char Walk(Simulation& sim, const StickmanState& f, int targetX, int x)
{
    const float foot1X = f.legs[4], foot1Y = f.legs[5], foot1PreviousX = f.legs[6];
    const float foot2X = f.legs[12], foot2Y = f.legs[13], foot2PreviousX = f.legs[14];
    unsigned char controls;
    bool jump;
    if (targetX < x) {
        const bool drop = Open(sim, foot1X - 10, foot1Y + 6) && Open(sim, foot1X - 10, foot1Y + 3);
        controls = drop ? ControlRight : ControlLeft;
        jump = !Open(sim, foot1X - 4, foot1Y - 1) || !Open(sim, foot2X - 4, foot2Y - 1) ||
               Open(sim, 2 * foot1X - foot1PreviousX, foot1Y + 5);
    } else {
        const bool drop = Open(sim, foot2X + 10, foot2Y + 6) && Open(sim, foot2X + 10, foot2Y + 3);
        controls = drop ? ControlLeft : ControlRight;
        jump = !Open(sim, foot1X + 4, foot1Y - 1) || !Open(sim, foot2X + 4, foot2Y - 1) ||
               Open(sim, 2 * foot2X - foot2PreviousX, foot2Y + 5);
    }
    return jump ? controls | ControlUp : controls;
}

// In the air it only steers, and keeps climbing while the target is higher.
unsigned char Fly(int targetX, int targetY, int x, int y)
{
    const unsigned char controls = targetX < x ? ControlLeft : ControlRight;
    return targetY < y ? controls | ControlUp : controls;
}

} // namespace

// The computer's stick figure: it makes for the nearer player figure and, once close, uses its held element on it.
int Element_FIGH::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& p = self.Particle();
    if (static_cast<unsigned>(p.tmp) >= Simulation::FighterSlots) {
        self.Remove();
        return 1;
    }
    p.tmp2 = 0;
    StickmanState& f = self.sim.fighterStates[p.tmp & 0xFF];

    const StickmanState* target = ChooseTarget(self.sim, self.x, self.y);
    if (!target) {
        f.controls = 0;
        f.previousControls = 0;
    } else {
        const int targetX = SaturateToInt(AimX(*target));
        const int targetY = SaturateToInt(AimY(*target));
        p.tmp2 = 1;
        const long long dx = static_cast<long long>(targetX) - self.x;
        const long long dy = static_cast<long long>(targetY) - self.y;
        if (dx * dx + dy * dy < AttackRange) {
            if (IsWeapon(self.sim, f.heldElement))
                f.controls |= ControlDown;
        } else if (f.thrusters == 0) {
            f.controls = Walk(self.sim, f, targetX, self.x);
        } else {
            f.controls = Fly(targetX, targetY, self.x, self.y);
        }
    }
    f.previousControls = f.controls;
    Element_STKM::StepStickman(f, self);
    return 0;
}
