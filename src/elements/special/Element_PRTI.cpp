// Portal in: particles entering it leave at the portal out of its channel.
#include "elements/special/Element_PRTI.h"

#include "elements/ParticleUpdate.h"
#include "elements/force/Element_PIPE.h"
#include "elements/liquids/Element_SOAP.h"
#include "elements/special/PortalOrbits.h"

// Takes particles from the pixels around the portal and puts them into portalStore, sorted by
// temperature channel and by the direction they came from. For each direction ChooseIntake picks a
// map entry and TakeIn moves it into a free slot; both can mark the portal active, which decides
// whether its orbits are animated. The portal out reads the same store, so the two need not know
// each other's position.
Element_PRTI::Element_PRTI()
{
    UniqueName = "DEFAULT_PT_PRTI";
    Name = "PRTI";
    Colour = 0xEB5917;
    MenuVisible = 0;
    MenuSection = 11;
    Available = 1;
    Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
    Properties = ElemSolid;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = -0.005f;
    Falldown = 0;
    Weight = 100;

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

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

    BehaviourFn = &Element_PRTI::Behaviour;
    AppearanceFn = &Element_PRTI::Appearance;
}

namespace {

using namespace ElementId;

// Solids are not in this mask, so a wall of solid particles is left alone.
constexpr int Movable = ElemGranular | ElemLiquid | ElemGas | ElemEnergy;

// The particle the portal takes from a neighbouring pixel, as a map entry; 0 for none. Photons are taken from over
// anything that is not itself taken.
int ChooseIntake(const Simulation& sim, int x, int y, bool& active)
{
    const int entry = sim.particleMap[y][x];
    const int type = EntryType(entry);
    // An open pixel or a storage keeps the portal active even if nothing is taken this frame.
    if (!entry || type == STOR)
        active = true;
    if (!entry)
        return sim.photonMap[y][x];
    if (type == STOR || type == SPRK || sim.HasProperty(type, Movable))
        return entry;
    return sim.photonMap[y][x];
}

// A storage hands over its content and stays; a spark leaves its conductor behind.
void TakeIn(Simulation& sim, int entry, int x, int y, ParticleRecord* slots, bool& active)
{
    const int q = EntryIndex(entry);
    const int type = EntryType(entry);
    ParticleRecord& particle = sim.particles[q];
    // The links are cut before the record is copied, as the index q stops standing for this soap
    // once it is stored.
    if (type == SOAP)
        Element_SOAP::Unlink(sim, q);
    ParticleRecord* record = nullptr;
    // Type 0 marks a free slot; record stays null when all slots are in use.
    for (int k = 0; k < Simulation::PortalSlots && !record; ++k)
        if (!slots[k].type)
            record = &slots[k];

    if (type == STOR) {
        // The stored type has to be in range before it may index the element table.
        const int stored = particle.tmp;
        if (record && stored >= 0 && stored <= 255 && sim.elementTable[stored].Available &&
            sim.HasProperty(stored, Movable))
            Element_PIPE::ReleaseInto(sim, particle, *record);
        return;
    }
    // With a full store the particle stays where it is.
    if (!record)
        return;
    *record = particle;
    if (type == SPRK)
        sim.ConvertParticle(q, x, y, particle.ctype);
    else
        sim.RemoveParticle(q);
    active = true;
}

} // namespace

int Element_PRTI::Behaviour(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& portal = self.Particle();
    const int channel = TemperatureChannel(portal.temp);
    portal.tmp = channel;

    bool active = false;
    for (int d = 0; d < Simulation::PortalDirections; ++d) {
        const int nx = self.x + sim.portalOffsetX[d];
        const int ny = self.y + sim.portalOffsetY[d];
        const int entry = ChooseIntake(sim, nx, ny, active);
        // Figures do not enter here but through Element_STKM::TouchParticleInBounds, which also
        // keeps their state up to date.
        if (!entry || IsStickFigure(EntryType(entry)))
            continue;
        // The direction matters later: what is stored under 0 can leave the portal out in
        // directions 3, 4 and 5, on the far side.
        TakeIn(sim, entry, nx, ny, sim.portalStore[channel][d], active);
    }

    if (active)
        AnimateOrbits(portal, PortalInward);
    else
        portal.life = portal.ctype = 0;
    return self.TryCombination(ETRD, NBHL);
}

int Element_PRTI::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    // Clears the PixelLooks bits first; other flags already set survive.
    look.flags = (look.flags & ~PixelLooks) | LookAdd | LookPortalIn | LookChannelLines;
    look.fireAlpha = 8;
    look.fireRed = 255;
    look.fireGreen = 0;
    look.fireBlue = 0;
    return 1;
}
