// Pipe: carries particles along itself from its intake to its exit.
#include "elements/force/Element_PIPE.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "elements/ParticleUpdate.h"
#include "elements/liquids/Element_SOAP.h"

#include <algorithm>

Element_PIPE::Element_PIPE()
{
    UniqueName = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    Colour = 0x444444;
    MenuVisible = 0;
    MenuSection = 4;
    Available = 1;
    Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE "
                  "generates and is usable.";
    Properties = ElemSolid | ElemLifeDecay;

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

    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;

    Temperature = 273.15f;
    HeatConduct = 0;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 10.0f;
    HighPressureTransition = ElementId::BRMT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PIPE::Behaviour;
    AppearanceFn = &Element_PIPE::Appearance;
}

namespace {

using namespace ElementId;

// The eight neighbours, in the order every pipe scan visits them; the opposite of direction d is 7 - d.
constexpr signed char PipeDirectionX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr signed char PipeDirectionY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

// Phases in ctype.
constexpr int PhaseNew = 0;     // building its brick shell
constexpr int PhaseWaiting = 1; // waiting for the activation wave
constexpr int ColourRed = 2;    // the three colours of the activation cycle
constexpr int ColourBlue = 4;

// Bits of tmp.
constexpr unsigned CargoMask = 0xFF;
constexpr unsigned SingleFile = 0x100; // may record flow directions into the pixels it activates
// The forward way: the direction in which this pixel was reached; cargo moves the opposite way.
constexpr unsigned ForwardValid = 0x200;
constexpr int ForwardShift = 10;
constexpr unsigned ForwardNibble = 0x1E00; // the valid bit and the direction
// The reverse way: from a pixel this one activated back to this one.
constexpr unsigned ReverseValid = 0x2000;
constexpr int ReverseShift = 14;
constexpr unsigned ReverseNibble = 0x1E000;
constexpr unsigned Reversed = 0x1000000;
constexpr unsigned SwitchedOff = 0x2000000;
constexpr unsigned CommandReverse = 0x4000000;
constexpr unsigned CommandOff = 0x8000000;
constexpr unsigned CommandOn = 0x10000000;
constexpr unsigned Commands = CommandReverse | CommandOff | CommandOn;

// The pixel next to a new exit counts down from here before it starts the activation wave.
constexpr int ExitCountdown = 50;
constexpr int PropagationLife = 3;
constexpr int ActivatedLife = 6;

// What a pipe takes in from its neighbours.
constexpr int Movable = ElemGranular | ElemLiquid | ElemGas | ElemEnergy;

// PHOT's full wavelength set does not survive the trip through a float.
constexpr int AllWavelengths = 0x3FFFFFFF;
constexpr int AllWavelengthsAsFloat = 0x40000000;

unsigned Bits(const ParticleRecord& p)
{
    return static_cast<unsigned>(p.tmp);
}

void SetBits(ParticleRecord& p, unsigned bits)
{
    p.tmp = static_cast<int>(bits);
}

int Cargo(const ParticleRecord& p)
{
    return static_cast<int>(Bits(p) & CargoMask);
}

void SetCargo(ParticleRecord& p, int type)
{
    SetBits(p, (Bits(p) & ~CargoMask) | (static_cast<unsigned>(type) & CargoMask));
}

bool IsPipe(int type)
{
    return type == PIPE || type == PPIP;
}

int Opposite(int d)
{
    return 7 - d;
}

// The colour a pixel of colour c gives the pixels it activates: 2 -> 4 -> 3 -> 2.
int ActivatedColour(int c)
{
    return c % 3 + 2;
}

// The colour of the pixel that activated one of colour c.
int ActivatorColour(int c)
{
    return (c - 1) % 3 + 2;
}

int CarriedCtype(const ParticleRecord& pipe, int type)
{
    const int ctype = SaturateToInt(pipe.pavg1);
    return type == PHOT && ctype == AllWavelengthsAsFloat ? AllWavelengths : ctype;
}

// The first free record of a portal direction slot, or none.
ParticleRecord* FreePortalRecord(Simulation& sim, int channel, int direction)
{
    for (ParticleRecord& record : sim.portalStore[channel][direction])
        if (!record.type)
            return &record;
    return nullptr;
}

int PortalChannel(const ParticleRecord& portal)
{
    return std::clamp(portal.tmp, 0, Simulation::PortalChannels - 1);
}

void DropUnavailableCargo(Simulation& sim, ParticleRecord& pipe)
{
    if (!sim.elementTable[Cargo(pipe)].Available)
        SetCargo(pipe, 0);
}

// Switching a powered pipe on or off lights or darkens its brick shell; a reverse turns the flow and the colours.
void CarryOutCommands(const ParticleUpdate& self, ParticleRecord& pipe)
{
    unsigned bits = Bits(pipe);
    bool changed = false;
    if (bits & CommandOn) {
        changed = (bits & SwitchedOff) != 0;
        bits &= ~SwitchedOff;
    } else if (bits & CommandOff) {
        changed = (bits & SwitchedOff) == 0;
        bits |= SwitchedOff;
    }
    if (changed) {
        const int lit = (bits & SwitchedOff) ? 0 : 1;
        for (const Neighbour n : self.Around(2))
            if (n.type == BRCK)
                n.Particle().tmp = lit;
    }
    if (bits & CommandReverse) {
        bits ^= Reversed;
        if (pipe.ctype == ColourRed)
            pipe.ctype = ColourBlue;
        else if (pipe.ctype == ColourBlue)
            pipe.ctype = ColourRed;
        if (bits & SingleFile) {
            const unsigned forward = (bits >> 9) & 0xF;
            const unsigned reverse = (bits >> 13) & 0xF;
            bits = (bits & ~(ForwardValid | ForwardNibble | ReverseValid | ReverseNibble)) | (reverse << 9) |
                   (forward << 13);
        }
    }
    SetBits(pipe, bits & ~Commands);
}

// The activation wave: waiting neighbours take the next colour; in a one-pixel-wide pipe they also learn the way.
void Propagate(const ParticleUpdate& self, ParticleRecord& pipe)
{
    int others = 0;
    ParticleRecord* last = nullptr;
    for (int d = 0; d < 8; ++d) {
        const Neighbour n = self.At(PipeDirectionX[d], PipeDirectionY[d]);
        if (!IsPipe(n.type))
            continue;
        ParticleRecord& next = n.Particle();
        if (next.ctype == PhaseWaiting) {
            next.ctype = ActivatedColour(pipe.ctype);
            next.life = ActivatedLife;
            if (Bits(pipe) & SingleFile) {
                SetBits(next, (Bits(next) & ~(ForwardValid | ForwardNibble)) | ForwardValid |
                                  (static_cast<unsigned>(d) << ForwardShift));
                SetBits(pipe, (Bits(pipe) & ~(ReverseValid | ReverseNibble)) | ReverseValid |
                                  (static_cast<unsigned>(Opposite(d)) << ReverseShift));
            }
            ++others;
            last = &next;
        } else if (next.ctype != ActivatorColour(pipe.ctype)) {
            ++others;
            last = &next;
        }
    }
    if (others == 1)
        SetBits(*last, Bits(*last) | SingleFile);
}

// A particle next to an empty pipe is drawn in; a full pipe lets its cargo out where there is room.
void ExchangeWithNeighbour(const ParticleUpdate& self, ParticleRecord& pipe)
{
    Simulation& sim = self.sim;
    const int d = RandomInt() & 7;
    const int nx = self.x + PipeDirectionX[d];
    const int ny = self.y + PipeDirectionY[d];
    int entry = sim.particleMap[ny][nx];
    if (!entry)
        entry = sim.photonMap[ny][nx];

    if (!entry) {
        if (self.emptyNeighbours > 0 && Cargo(pipe)) {
            const int n = sim.PlaceParticle(-1, nx, ny, Cargo(pipe), -1);
            if (n >= 0)
                Element_PIPE::ReleaseInto(sim, pipe, sim.particles[n]);
        }
        return;
    }
    if (Cargo(pipe))
        return;
    const int type = EntryType(entry);
    ParticleRecord& other = sim.particles[EntryIndex(entry)];
    if (sim.HasProperty(type, Movable)) {
        if (type == SOAP)
            Element_SOAP::Unlink(sim, EntryIndex(entry));
        Element_PIPE::CaptureFrom(pipe, other);
        sim.RemoveParticle(EntryIndex(entry));
    } else if (type == STOR && other.tmp >= 1 && other.tmp <= 255 && sim.elementTable[other.tmp].Available &&
               sim.HasProperty(other.tmp, Movable)) {
        // A storage keeps its content in the pipe's layout.
        SetCargo(pipe, other.tmp);
        other.tmp &= ~static_cast<int>(CargoMask);
        pipe.temp = other.temp;
        pipe.tmp2 = other.tmp2;
        pipe.pavg0 = other.pavg0;
        pipe.pavg1 = other.pavg1;
    }
}

void Transport(const ParticleUpdate& self, ParticleRecord& pipe)
{
    if (pipe.flags & FlagPipePulse)
        pipe.flags &= ~FlagPipePulse;
    else
        Element_PIPE::PassAlong(self.sim, self.i, 0, self.i);
    if (self.otherNeighbours > 0)
        ExchangeWithNeighbour(self, pipe);
}

void BuildShell(const ParticleUpdate& self, ParticleRecord& pipe)
{
    if (pipe.life > 10)
        return;
    const bool powered = pipe.type == PPIP;
    for (const Neighbour n : self.Around(2)) {
        if (!n.IsEmpty())
            continue;
        const int brick = self.Create(n.x, n.y, BRCK);
        if (brick >= 0 && powered)
            self.sim.particles[brick].tmp = 1;
    }
    if (pipe.life < 2)
        pipe.ctype = PhaseWaiting;
}

// Walls that keep a pipe from opening towards them; an unpowered e-wall is shut too.
bool ExitBlocked(const Simulation& sim, int x, int y)
{
    const int wall = sim.wallMap[y / CELL][x / CELL];
    return wall == WallId::Conductive || wall == WallId::Wall || wall == WallId::AirOnly ||
           (wall == WallId::EWall && sim.powerMap[y / CELL][x / CELL] == 0);
}

void AwaitActivation(const ParticleUpdate& self, ParticleRecord& pipe)
{
    if (pipe.life == 0) {
        for (const Neighbour n : self.Neighbours())
            if (n.IsEmpty() && !ExitBlocked(self.sim, n.x, n.y))
                pipe.life = ExitCountdown;
    } else if (pipe.life == 5) {
        bool alone = true;
        for (const Neighbour n : self.Neighbours())
            if (IsPipe(n.type))
                alone = false;
        if (alone)
            SetBits(pipe, Bits(pipe) | SingleFile);
    } else if (pipe.life == 2) {
        pipe.ctype = ColourRed;
        pipe.life = ActivatedLife;
    }
}

// A valid next pipe for cargo leaving a pixel that activated neighbours of colour `activated`.
bool AcceptsCargo(const ParticleRecord& next, int activated)
{
    return IsPipe(next.type) && next.ctype != activated && !Cargo(next);
}

// Stores the pipe's cargo in a portal, under the hop count; false when the slot is full.
bool StoreInPortal(Simulation& sim, ParticleRecord& pipe, const ParticleRecord& portal, int hops)
{
    ParticleRecord* record = FreePortalRecord(sim, PortalChannel(portal), hops);
    if (!record)
        return false;
    Element_PIPE::ReleaseInto(sim, pipe, *record);
    return true;
}

void HandOnward(Simulation& sim, int from, int to, int origin)
{
    Element_PIPE::HandOver(sim.particles[from], sim.particles[to]);
    if (to > origin)
        sim.particles[to].flags |= FlagPipePulse;
}

// No recorded way: three random tries, which may go on along the pipe but never let the cargo out.
void PassAtRandom(Simulation& sim, int i, int hops, int origin)
{
    ParticleRecord& pipe = sim.particles[i];
    const int activated = ActivatedColour(pipe.ctype);
    const int px = PixelOf(pipe.x);
    const int py = PixelOf(pipe.y);
    unsigned r = static_cast<unsigned>(RandomInt());
    for (int attempt = 0; attempt < 3; ++attempt, r >>= 3) {
        const int d = static_cast<int>(r & 7);
        const int entry = sim.particleMap[py + PipeDirectionY[d]][px + PipeDirectionX[d]];
        const int type = EntryType(entry);
        const int n = EntryIndex(entry);
        if (entry && AcceptsCargo(sim.particles[n], activated)) {
            // The hop counts for the later tries too: cargo that comes straight back goes no further.
            HandOnward(sim, i, n, origin);
            Element_PIPE::PassAlong(sim, n, ++hops, origin);
        } else if (type == PRTI) {
            if (StoreInPortal(sim, pipe, sim.particles[n], hops))
                ++hops;
        }
    }
}

} // namespace

int Element_PIPE::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& pipe = self.Particle();
    DropUnavailableCargo(self.sim, pipe);
    if (Bits(pipe) & Commands)
        CarryOutCommands(self, pipe);

    if (pipe.ctype >= 2 && pipe.ctype <= 4) {
        if (!(Bits(pipe) & SwitchedOff)) {
            if (pipe.life == PropagationLife)
                Propagate(self, pipe);
            else
                Transport(self, pipe);
        }
    } else if (pipe.ctype == PhaseNew) {
        BuildShell(self, pipe);
    } else if (pipe.ctype == PhaseWaiting) {
        AwaitActivation(self, pipe);
    }
    return self.TryCombination(ETRD, PPIP);
}

void Element_PIPE::PassAlong(Simulation& sim, int i, int hops, int origin)
{
    if (hops >= 2 || !Cargo(sim.particles[i]))
        return;
    int current = i;
    while (Bits(sim.particles[current]) & ForwardValid) {
        ParticleRecord& pipe = sim.particles[current];
        const int d = Opposite(static_cast<int>((Bits(pipe) >> ForwardShift) & 7));
        const int nx = PixelOf(pipe.x) + PipeDirectionX[d];
        const int ny = PixelOf(pipe.y) + PipeDirectionY[d];
        const int entry = sim.particleMap[ny][nx];
        const int n = EntryIndex(entry);
        if (!entry) {
            const int released = sim.PlaceParticle(-1, nx, ny, Cargo(pipe), -1);
            if (released >= 0)
                ReleaseInto(sim, pipe, sim.particles[released]);
            return;
        }
        if (EntryType(entry) == PRTI) {
            StoreInPortal(sim, pipe, sim.particles[n], hops);
            return;
        }
        if (!AcceptsCargo(sim.particles[n], ActivatedColour(pipe.ctype)))
            return;
        HandOnward(sim, current, n, origin);
        if (++hops > 1)
            return;
        current = n;
    }
    PassAtRandom(sim, current, hops, origin);
}

void Element_PIPE::ReleaseInto(Simulation& sim, ParticleRecord& pipe, ParticleRecord& target)
{
    const int type = Cargo(pipe);
    target.type = type;
    target.temp = pipe.temp;
    target.life = pipe.tmp2;
    target.tmp = SaturateToInt(pipe.pavg0);
    target.ctype = CarriedCtype(pipe, type);
    SetCargo(pipe, 0);
    if (!sim.HasProperty(type, ElemEnergy)) {
        target.vx = 0;
        target.vy = 0;
    }
    target.tmp2 = 0;
    target.flags = 0;
    target.dcolour = 0;
}

void Element_PIPE::CaptureFrom(ParticleRecord& pipe, const ParticleRecord& particle)
{
    SetCargo(pipe, particle.type);
    pipe.temp = particle.temp;
    pipe.pavg0 = static_cast<float>(particle.tmp);
    pipe.pavg1 = static_cast<float>(particle.ctype);
    pipe.tmp2 = particle.life;
}

void Element_PIPE::HandOver(ParticleRecord& from, ParticleRecord& to)
{
    SetCargo(to, Cargo(from));
    SetCargo(from, 0);
    to.temp = from.temp;
    to.tmp2 = from.tmp2;
    to.pavg0 = from.pavg0;
    to.pavg1 = from.pavg1;
}

// A pipe shows its cargo, drawn as that particle would be; an empty one shows its phase colour.
int Element_PIPE::Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                             ParticleLook& look)
{
    const int type = Cargo(particle);
    if (type >= 1 && context.sim && context.sim->elementTable[type].Available) {
        if (context.lookCache && context.lookCache[type].ready) {
            look = context.lookCache[type].look;
            return 0;
        }
        const Element& record = context.sim->elementTable[type];
        ParticleRecord cargo{};
        cargo.type = type;
        cargo.temp = particle.temp;
        cargo.life = particle.tmp2;
        cargo.tmp = SaturateToInt(particle.pavg0);
        cargo.ctype = CarriedCtype(particle, type);
        look.red = (record.Colour >> 16) & 0xFF;
        look.green = (record.Colour >> 8) & 0xFF;
        look.blue = record.Colour & 0xFF;
        const AppearanceFunction draw = record.AppearanceFn ? record.AppearanceFn : &Element::DefaultAppearance;
        draw(context, cargo, x, y, look);
        return 0;
    }
    switch (particle.ctype) {
    case 2:
        look.red = 50, look.green = 1, look.blue = 1;
        break;
    case 3:
        look.red = 1, look.green = 50, look.blue = 1;
        break;
    case 4:
        look.red = 1, look.green = 1, look.blue = 50;
        break;
    default:
        break;
    }
    return 0;
}
