// Soap: blows bubbles, washes off decoration and cures viruses.
#include "elements/liquids/Element_SOAP.h"

#include "elements/ParticleUpdate.h"
#include "elements/Surroundings.h"

using namespace ElementId;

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

    BehaviourFn = &Element_SOAP::Behaviour;
    AppearanceFn = &Element_SOAP::Appearance;
}

namespace {

// Bits of a soap particle's ctype.
enum SoapBits : int
{
    SoapBubble = 0x1,
    SoapForwardLink = 0x2,  // tmp holds the forward partner
    SoapBackwardLink = 0x4, // tmp2 holds the backward partner
    SoapLinks = SoapForwardLink | SoapBackwardLink,
    SoapLinked = SoapBubble | SoapLinks,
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

void Element_SOAP::Link(Simulation& sim, int a, int b)
{
    ParticleRecord& first = sim.particles[a];
    ParticleRecord& second = sim.particles[b];
    if (!(second.ctype & SoapBackwardLink)) {
        second.tmp2 = a;
        second.ctype |= SoapBackwardLink;
        first.ctype |= SoapForwardLink;
        first.tmp = b;
    } else if (!(second.ctype & SoapForwardLink)) {
        second.tmp = a;
        second.ctype |= SoapForwardLink;
        first.ctype |= SoapBackwardLink;
        first.tmp2 = b;
    }
}

namespace {

// At or below this a bubble film is frozen: it neither pops nor drifts.
constexpr float FrozenFilm = 248.15f;

// Soap washes decoration off everything around it but soap: 15% of each byte, alpha too, every frame.
void Wash(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty() || n.type == SOAP)
            continue;
        unsigned& colour = n.Particle().dcolour;
        unsigned washed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const float byte = static_cast<float>((colour >> shift) & 0xFF) * 0.85f;
            washed |= (static_cast<unsigned>(SaturateToInt(byte)) & 0xFF) << shift;
        }
        colour = washed;
    }
}

// Among soap alone the wash has nothing to wash and loose soap meets neither oil nor carbon dioxide: true then, and
// those scans are passed over.
bool PassesOverAmongSoap(const ParticleUpdate& self)
{
    return PassesOverScanAmong(self, {SOAP});
}

// The wash, unless there is nothing but soap to wash.
void WashAround(const ParticleUpdate& self)
{
    if (!PassesOverAmongSoap(self))
        Wash(self);
}

// A settled bubble comes apart from its open end; a ring of two lets go of itself.
void Settle(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    ParticleRecord& soap = self.Particle();
    const int links = soap.ctype & SoapLinks;
    if (links == SoapForwardLink || links == SoapBackwardLink) {
        const int end = links == SoapForwardLink ? soap.tmp : soap.tmp2;
        if (SoapPartner(sim, end))
            Element_SOAP::Unlink(sim, end);
    }
    if ((soap.ctype & SoapLinks) == SoapLinks) {
        const ParticleRecord* forward = SoapPartner(sim, soap.tmp);
        if (forward && (forward->ctype & SoapLinks) == SoapLinks && forward->tmp == self.i)
            Element_SOAP::Unlink(sim, self.i);
    } else {
        soap.ctype = 0;
    }
}

// A touching bubble joins the chain: a loose one right after this particle, a linked one by crossing the two
// chains over.
void Merge(const ParticleUpdate& self, const Neighbour& n)
{
    Simulation& sim = self.sim;
    ParticleRecord& soap = self.Particle();
    ParticleRecord& other = n.Particle();
    if (other.ctype == SoapBubble) {
        const int old = soap.tmp;
        soap.tmp = n.index;
        if (ParticleRecord* after = SoapPartner(sim, old))
            after->tmp2 = n.index;
        other.ctype = SoapLinked;
        other.tmp2 = self.i;
        other.tmp = old;
    } else if (other.ctype == SoapLinked && n.index != soap.tmp && n.index != soap.tmp2) {
        const int old = soap.tmp;
        if (ParticleRecord* after = SoapPartner(sim, old))
            after->tmp2 = other.tmp2;
        if (ParticleRecord* before = SoapPartner(sim, other.tmp2))
            before->tmp = old;
        other.tmp2 = self.i;
        soap.tmp = n.index;
    }
}

// A settled bubble pops at a wall or at anything but gas, glass and soap, unless it is frozen; other bubbles it
// touches merge with it.
void Touch(const ParticleUpdate& self)
{
    ParticleRecord& soap = self.Particle();
    for (const Neighbour n : self.Around(2)) {
        if (soap.temp > FrozenFilm) {
            if (self.sim.WallAt(n.x, n.y) != 0) {
                Element_SOAP::Unlink(self.sim, self.i);
                continue;
            }
            if (n.IsEmpty())
                continue;
            if (n.type != SOAP) {
                if (!n.Has(ElemGas) && n.type != GLAS)
                    Element_SOAP::Unlink(self.sim, self.i);
                continue;
            }
        } else if (n.type != SOAP) {
            continue;
        }
        Merge(self, n);
    }
}

// Springs along the links hold the film together: each link rests at three pixels, and every second link at nine.
void Springs(const ParticleUpdate& self)
{
    ParticleRecord& soap = self.Particle();
    ParticleRecord* forward = SoapPartner(self.sim, soap.tmp);
    if (!forward)
        return;
    const float dx = soap.x - forward->x;
    const float dy = soap.y - forward->y;
    const float f = 9.0f / (dx * dx + dy * dy + 9.0f) - 0.5f;
    forward->vx -= dx * f;
    forward->vy -= dy * f;
    soap.vx += dx * f;
    soap.vy += dy * f;

    if ((forward->ctype & (SoapBubble | SoapForwardLink)) != (SoapBubble | SoapForwardLink))
        return;
    const ParticleRecord* second = SoapPartner(self.sim, forward->tmp);
    if (!second || (second->ctype & (SoapBubble | SoapForwardLink)) != (SoapBubble | SoapForwardLink))
        return;
    ParticleRecord* third = SoapPartner(self.sim, second->tmp);
    if (!third)
        return;
    const float ex = third->x - forward->x;
    const float ey = third->y - forward->y;
    const float g = 81.0f / (ex * ex + ey * ey + 81.0f) - 0.5f;
    forward->vx -= ex * 0.5f * g;
    forward->vy -= ey * 0.5f * g;
    third->vx += ex * 0.5f * g;
    third->vy += ey * 0.5f * g;
}

// Loose soap drags oil along and turns into wax with it when cold, and carbon dioxide makes it a sponge; then it
// washes what is around. 1 when the soap became something else. Kept out of line so that soap among soap returns
// without the registers and the stack this needs.
[[gnu::noinline]] int MeetAround(const ParticleUpdate& self)
{
    ParticleRecord& soap = self.Particle();
    for (const Neighbour n : self.Around(2)) {
        if (n.type == OIL) {
            ParticleRecord& oil = n.Particle();
            const float vx = (soap.vx * 0.5f + oil.vx) * 0.5f;
            const float vy = ((soap.vy - 0.1f) * 0.5f + oil.vy) * 0.5f;
            soap.vx = oil.vx = vx;
            soap.vy = oil.vy = vy;
            // Cold soap and oil make wax.
            if (soap.temp <= 273.15f) {
                self.RecreateAs(WAX);
                n.Remove();
                return 1;
            }
        } else if (n.type == CO2) {
            self.RecreateAs(SPNG);
            n.Remove();
            return 1;
        }
    }
    Wash(self);
    return 0;
}

// Soap that is not yet a bubble: pressure blows it into one, and it meets what lies around. 1 when the soap became
// something else.
int StepLooseSoap(const ParticleUpdate& self)
{
    ParticleRecord& soap = self.Particle();
    // A change in pressure blows loose soap into bubbles.
    if (self.Pressure() > 0.5f || self.Pressure() < -0.5f) {
        soap.ctype = SoapBubble;
        soap.life = 10;
    }
    if (PassesOverAmongSoap(self))
        return 0;
    return MeetAround(self);
}

// A bubble settles, drifts, links up with loose bubbles around it, touches what lies around and pulls on its links.
// Kept out of line, as loose soap needs none of it.
[[gnu::noinline]] int StepBubble(const ParticleUpdate& self)
{
    ParticleRecord& soap = self.Particle();
    // Partner fields that point outside the particle array mean nothing: the bubble starts over. New soap holds -1
    // in both, so it takes a second change of pressure to become a lasting bubble.
    if (soap.tmp < 0 || soap.tmp >= MaxParticles || soap.tmp2 < 0 || soap.tmp2 >= MaxParticles) {
        soap.ctype = soap.tmp = soap.tmp2 = 0;
        return 0;
    }
    if (soap.temp > FrozenFilm) {
        if (soap.life < 1)
            Settle(self);
        // The film drifts slowly upwards.
        soap.vx *= 0.5f;
        soap.vy = (soap.vy - 0.1f) * 0.5f;
    }
    if (!(soap.ctype & SoapForwardLink)) {
        for (const Neighbour n : self.Around(2)) {
            if (n.type == SOAP && (n.Particle().ctype & (SoapBubble | SoapBackwardLink)) == SoapBubble)
                Element_SOAP::Link(self.sim, self.i, n.index);
        }
        if (!(soap.ctype & SoapForwardLink)) {
            WashAround(self);
            return 0;
        }
    }
    if (soap.life < 1) {
        Touch(self);
        if (!(soap.ctype & SoapForwardLink)) {
            WashAround(self);
            return 0;
        }
    }
    Springs(self);
    WashAround(self);
    return 0;
}

} // namespace

// ctype holds the bubble and link bits, tmp the forward partner, tmp2 the backward one; life runs down from 10
// while a new bubble settles.
int Element_SOAP::Behaviour(const ParticleUpdate& self)
{
    if (!(self.Particle().ctype & SoapBubble))
        return StepLooseSoap(self);
    return StepBubble(self);
}

int Element_SOAP::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.flags |= LookLinks | LookBlur;
    return 1;
}
