// Salt water: conducts electricity and is hard to freeze.
#include "elements/liquids/Element_SLTW.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_SLTW::Element_SLTW()
{
    UniqueName = "DEFAULT_PT_SLTW";
    Name = "SLTW";
    Colour = 0x4050F0;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Saltwater, conducts electricity, difficult to freeze.";
    Properties = ElemLiquid | ElemConductor | ElemNeutronPenetrable | ElemLifeDecay;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 2;
    Weight = 35;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;

    Temperature = 295.15f;
    HeatConduct = 75;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    // 252.05 K is -21.1 degrees Celsius, so salt water stays liquid well below the freezing point
    // of plain water.
    LowTemperature = 252.05f;
    LowTemperatureTransition = ElementId::ICEI;
    HighTemperature = 383.0f;
    // No fixed product is named for boiling at 383 K; the marker leaves the outcome to code.
    HighTemperatureTransition = ElementId::HandledInCode;

    BehaviourFn = &Element_SLTW::Behaviour;
    // Behaviour has no case for SLTW, so a scan among salt water alone changes nothing.
    IdleAmongOwnKind = true;
}

namespace {

// Fire that salt water and rubidium made together (ctype WATR) burns on in the water.
constexpr int WaterFire = WATR;

} // namespace

// Salt water puts out fire, kills plants, dissolves more salt and burns rubidium; with broken coal it makes soap.
int Element_SLTW::Behaviour(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        switch (n.type) {
        case FIRE:
            // Fire marked by the rubidium case below is spared; otherwise neighbouring salt water
            // would put it out at once.
            if (n.Particle().ctype != WaterFire) {
                n.Remove();
                // On average one fire in 30 put out also uses up the water, and the scan must then
                // stop because this particle is gone.
                if (OneIn(30)) {
                    self.Remove();
                    return 1;
                }
            }
            break;
        case PLNT:
            // Drawn anew for each plant: with eight PLNT neighbours, about 18% of scans kill at
            // least one.
            if (OneIn(40))
                n.Remove();
            break;
        case SALT:
            if (OneIn(2000))
                n.ConvertTo(SLTW);
            break;
        case RBDM:
        case LRBD:
            // The order matters: the draw is made only when the water is warm enough (above 12
            // degrees Celsius) or legacyEnable is set, and ConvertTo comes last so that life and
            // ctype are written only if the conversion succeeded.
            if ((self.sim.legacyEnable || self.Particle().temp > 285.15f) && OneIn(100) && self.ConvertTo(FIRE)) {
                self.Particle().life = 4;
                self.Particle().ctype = WaterFire;
            }
            break;
        case BCOL:
            // Chosen by slot number, not by chance: particle 120 reacts with BCOL at first
            // contact, while 121 does not react as long as it keeps that slot.
            if (self.i % 10 == 0) {
                n.Remove();
                self.RecreateAs(SOAP);
                return 1;
            }
            break;
        default:
            break;
        }
    }
    return 0;
}
