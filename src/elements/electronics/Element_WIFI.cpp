// Wireless transmitter: passes sparks to every transmitter on its temperature channel.
#include "elements/electronics/Element_WIFI.h"

#include "elements/ParticleUpdate.h"

#include <cmath>

Element_WIFI::Element_WIFI()
{
    UniqueName = "DEFAULT_PT_WIFI";
    Name = "WIFI";
    Colour = 0x40A060;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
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
    Hardness = 2;

    Temperature = 295.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 15.0f;
    HighPressureTransition = ElementId::BRMT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_WIFI::Behaviour;
    AppearanceFn = &Element_WIFI::Appearance;
}

namespace {

using namespace ElementId;

// A channel passes sparks only into silicon and insulated wire.
bool ReceivesWireless(int type)
{
    return type == PSCN || type == NSCN || type == INWR;
}

} // namespace

// A spark reaching a transmitter switches its channel on for the next frame; while the channel is on, every
// transmitter on it sparks the silicon and insulated wire beside it. An NSCN spark does not switch a channel on, so
// what a channel sparks does not feed it back.
int Element_WIFI::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& transmitter = self.Particle();
    const int channel = TemperatureChannel(transmitter.temp);
    transmitter.tmp = channel;
    for (const Neighbour n : self.Neighbours()) {
        if (n.IsEmpty())
            continue;
        const ParticleRecord& other = n.Particle();
        if (sim.wirelessChannels[channel][0]) {
            if (ReceivesWireless(n.type) && other.life == 0)
                n.Spark();
        } else if (n.type == SPRK && other.ctype != NSCN && other.life > 2) {
            sim.wirelessPending = 2;
            sim.wirelessChannels[channel][1] = 1;
        }
    }
    return self.TryCombination(ETRD, PRTI, PRTO);
}

// A hue that turns with the channel, counted as the channel would be but without its limits.
int Element_WIFI::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const float unlimited = static_cast<float>((static_cast<double>(particle.temp) - 73.15) * 0.01 + 1.0);
    const float angle = static_cast<float>(SaturateToInt(unlimited)) * 0.0628f;
    look.red = SaturateToInt(std::sin(angle) * 127.0f + 128.0f);
    look.green = SaturateToInt(std::sin(angle + 2.0f) * 127.0f + 128.0f);
    look.blue = SaturateToInt(std::sin(angle + 4.0f) * 127.0f + 128.0f);
    look.flags |= LookChannelLines;
    return 0;
}
