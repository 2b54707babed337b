// Electrons: spark electronics and react with neutrons and water.
#include "elements/radioactive/Element_ELEC.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_ELEC::Element_ELEC()
{
    UniqueName = "DEFAULT_PT_ELEC";
    Name = "ELEC";
    Colour = 0xDFEFFF;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
    Properties = ElemEnergy | ElemLifeDecay | ElemLifeDecayKill;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 1.0f;
    Loss = 1.0f;
    Collision = -0.99f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = -1;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 495.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_ELEC::Behaviour;
    AppearanceFn = &Element_ELEC::Appearance;
}

namespace {

// Noble gas this hot is already ionised and takes no spark from an electron.
constexpr float IonisedNobleGas = 2273.15f;
constexpr float FastEnoughForGold = 20;

// Glass struck by an electron throws embers into the free pixels around it; the glass itself holds.
void ShatterGlass(const ParticleUpdate& self, const Neighbour& glass)
{
    const float temp = self.Particle().temp * 0.8f;
    for (int rx = -1; rx <= 1; ++rx) {
        for (int ry = -1; ry <= 1; ++ry) {
            const int px = glass.x + rx;
            const int py = glass.y + ry;
            if (!InsideField(px, py))
                continue;
            const int j = self.sim.PlaceParticle(-1, px, py, EMBR, -1);
            if (j >= 0) {
                ParticleRecord& ember = self.sim.particles[j];
                ember.tmp = 0;
                ember.life = 50;
                ember.temp = temp;
                ember.vx = RandomBelow(20) - 10;
                ember.vy = RandomBelow(20) - 10;
            }
        }
    }
}

// Conductors take a spark from the electron.
bool SparkConductor(const ParticleUpdate& self, const Neighbour& n)
{
    if (!n.Has(ElemConductor) || (n.type == NBLE && self.Particle().temp >= IonisedNobleGas))
        return false;
    self.sim.PlaceParticle(-1, n.x, n.y, SPRK, -1);
    return true;
}

int Absorbed(const ParticleUpdate& self)
{
    self.Remove();
    return 1;
}

} // namespace

int Element_ELEC::Behaviour(const ParticleUpdate& self)
{
    const ParticleRecord& electron = self.Particle();
    for (int rx = -2; rx <= 2; ++rx) {
        for (int ry = -2; ry <= 2; ++ry) {
            const Neighbour n = self.OccupantAt(rx, ry);
            if (n.IsEmpty())
                continue;
            ParticleRecord& q = n.Particle();
            switch (n.type) {
            case GLAS:
                ShatterGlass(self, n);
                return Absorbed(self);
            case WATR:
            case DSTW:
            case SLTW:
            case CBNW:
                n.RecreateAs(OneIn(3) ? O2 : H2);
                return Absorbed(self);
            case PROT:
                if (q.tmp2 & 1) {
                    if (SparkConductor(self, n))
                        return Absorbed(self);
                    break;
                }
                [[fallthrough]];
            case NEUT:
                if (n.ConvertTo(H2)) {
                    q.life = 0;
                    q.ctype = 0;
                }
                return Absorbed(self);
            case LCRY:
                q.tmp2 = RandomBelow(5) + 5;
                break;
            case DEUT:
                if (q.life < 6000)
                    q.life++;
                q.temp = 0;
                return Absorbed(self);
            case EXOT:
                q.tmp2 += 5;
                q.life = 1000;
                break;
            case GOLD:
                if (electron.vx * electron.vx + electron.vy * electron.vy >= FastEnoughForGold)
                    n.RecreateAs(AMTR);
                break;
            default:
                if (SparkConductor(self, n))
                    return Absorbed(self);
                break;
            }
        }
    }
    return 0;
}

int Element_ELEC::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.fireAlpha = 70;
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;
    look.flags |= LookFireAdd;
    return 0;
}
