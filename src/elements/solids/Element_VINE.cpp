// Vine: grows along wood and leaves plant behind.
#include "elements/solids/Element_VINE.h"

#include "elements/ParticleUpdate.h"

using namespace ElementId;

Element_VINE::Element_VINE()
{
    UniqueName = "DEFAULT_PT_VINE";
    Name = "VINE";
    Colour = 0x079A00;
    MenuVisible = 0;
    MenuSection = 9;
    Available = 1;
    Description = "Vine, can grow along WOOD.";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.95f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;
    Falldown = 0;
    Weight = 100;

    Flammable = 20;
    Explosive = 0;
    Meltable = 0;
    Hardness = 10;

    Temperature = 295.15f;
    HeatConduct = 65;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 573.0f;
    HighTemperatureTransition = ElementId::FIRE;

    BehaviourFn = &Element_VINE::Behaviour;
}

// A vine grows one step in a random direction and leaves plant behind; titanium makes it a shield. tmp2 keeps the
// hottest it has been above 350 K, which the plant goes on showing.
int Element_VINE::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& vine = self.Particle();
    const int r = RandomInt();
    const int dx = r % 3 - 1;
    const int dy = (r >> 2) % 3 - 1;
    if (dx != 0 || dy != 0) {
        if ((r >> 4) % 15 == 0) {
            self.ConvertTo(PLNT);
        } else {
            const Neighbour n = self.At(dx, dy);
            if (n.IsEmpty()) {
                const int shoot = self.Create(n.x, n.y, VINE);
                if (shoot < 0)
                    return 0;
                self.sim.particles[shoot].temp = vine.temp;
                self.ConvertTo(PLNT);
            } else if (n.type == TTAN) {
                self.RecreateAs(SHLD1);
                n.Remove();
                return 1;
            }
        }
    }
    if (vine.temp > 350 && vine.temp > vine.tmp2)
        vine.tmp2 = SaturateToInt(vine.temp);
    return 0;
}
