// Soap: blows bubbles, washes off decoration and cures viruses.
#include "elements/liquids/Element_SOAP.h"

#include "particles/Simulation.h"

Element_SOAP::Element_SOAP()
{
    UniqueName = "DEFAULT_PT_SOAP";
    Name = "SOAP";
    Colour = 0xF5F5DC;
    MenuVisible = 0;
    MenuSection = 7;
    Available = 1;
    Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";
    Properties = ElemLiquid | ElemNeutronPenetrable | ElemLifeDecay;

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

    Temperature = 293.15f;
    HeatConduct = 29;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = -1.0f;
    HighTemperatureTransition = ElementId::NoTransition;
}

namespace {

// Bits of a soap particle's ctype.
enum SoapBits : int
{
    SoapBubble = 0x1,
    SoapForwardLink = 0x2,  // tmp holds the forward partner
    SoapBackwardLink = 0x4, // tmp2 holds the backward partner
};

// Links come from files as well, so a partner is only touched when it is a soap particle in a real slot.
ParticleRecord* SoapPartner(Simulation& sim, int index)
{
    if (index < 0 || index >= MaxParticles || sim.particles[index].type != ElementId::SOAP)
        return nullptr;
    return &sim.particles[index];
}

} // namespace

void Element_SOAP::Unlink(Simulation& sim, int i)
{
    if (i < 0 || i >= MaxParticles)
        return;
    ParticleRecord& soap = sim.particles[i];
    if (soap.ctype & SoapForwardLink) {
        ParticleRecord* forward = SoapPartner(sim, soap.tmp);
        if (forward && (forward->ctype & SoapBackwardLink))
            forward->ctype &= ~SoapBackwardLink;
    }
    if (soap.ctype & SoapBackwardLink) {
        ParticleRecord* backward = SoapPartner(sim, soap.tmp2);
        if (backward && (backward->ctype & SoapForwardLink))
            backward->ctype &= ~SoapForwardLink;
    }
    soap.ctype = 0;
}
