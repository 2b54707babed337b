// Electricity travelling through a conductor.
#include "elements/electronics/Element_SPRK.h"

#include "elements/ParticleUpdate.h"
#include "elements/electronics/Element_ETRD.h"
#include "elements/electronics/Element_NTCT.h"
#include "elements/explosives/Element_FIRE.h"
#include "elements/powered/Element_PPIP.h"

#include <algorithm>
#include <cstdlib>

Element_SPRK::Element_SPRK()
{
    UniqueName = "DEFAULT_PT_SPRK";
    Name = "SPRK";
    Colour = 0xFFFF80;
    MenuVisible = 0;
    MenuSection = 1;
    Available = 1;
    Description =
        "Electricity. The basis of all electronics in KLV, travels along wires and other conductive elements.";
    Properties = ElemSolid | ElemLifeDecay;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.001f;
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

    BehaviourFn = &Element_SPRK::Behaviour;
    AppearanceFn = &Element_SPRK::Appearance;
}

namespace {

using namespace ElementId;

// A spark passes itself on while its life is 3 to 1, into water only at 2 and 1.
constexpr int PassesAtMost = 3;
constexpr int PassesIntoWaterAtMost = 2;
constexpr int WaterSparkLife = 6;
constexpr int SaltWaterSparkLife = 5;

// How long a conductor rests after its spark before it can be sparked again.
constexpr int RestLife = 4;
constexpr int WaterRestLife = 64;
constexpr int SaltWaterRestLife = 54;
constexpr int SwitchRestLife = 14;
constexpr float RoomTemperature = 295.15f;

// An arc leaves its electrode resting and lands on the other one as a longer spark, which passes on from there
// when its life reaches ArcHandOverLife.
constexpr int ArcElectrodeRest = 20;
constexpr int ArcLandingLife = 9;
constexpr int ArcHandOverLife = 5;

// A spark warms cold metal a little as it lands, unless legacy mode is on.
constexpr float SparkWarmsBelow = 663.0f;
constexpr float SparkWarmth = 10.0f;
// Metal sparks heat semiconductors they cannot pass into.
constexpr float SemiconductorHeat = 473.0f;
constexpr float SemiconductorThreshold = 373.0f;
// Quartz conducts only when very cold or under pressure.
constexpr float QuartzConductsBelow = 173.15f;
constexpr float QuartzConductsAbovePressure = 8.0f;

// Bits of a noble-gas spark's tmp: the first keeps it from lighting up and from sparking more gas; the third marks
// plasma lit from very hot gas.
constexpr int NobleGasNoPlasma = 0x1;
constexpr int NobleGasVeryHot = 0x4;
constexpr float NobleGasVeryHotAbove = 5273.15f;
constexpr float NobleGasPlasmaTemperature = 3500.0f;

constexpr int MaxLightningSize = 300;
constexpr int LightningSparkLifeCap = 60;
constexpr float TungstenGlowsBelow = 3595.0f;

constexpr int EmpLifeAfterPulse = 220;
constexpr int EmpFlashStep = 3;
constexpr int EmpFlashMax = 40;

constexpr int SwitchOn = 10;
constexpr int SwitchTurningOff = 9;
// Liquid crystal states: a PSCN spark starts charging a crystal that is off, an NSCN spark discharges a charged one.
constexpr int CrystalOff = 0;
constexpr int CrystalDischarging = 1;
constexpr int CrystalCharging = 2;
constexpr int CrystalCharged = 3;

bool ResetsTemperatureOnExpiry(int conductor)
{
    switch (conductor) {
    case WATR:
    case SLTW:
    case PSCN:
    case NSCN:
    case INWR:
    case ETRD:
        return true;
    default:
        return false;
    }
}

int RestLifeOf(int conductor)
{
    switch (conductor) {
    case WATR:
        return WaterRestLife;
    case SLTW:
        return SaltWaterRestLife;
    case SWCH:
        return SwitchRestLife;
    default:
        return RestLife;
    }
}

bool WarmedByLandingSpark(int type)
{
    switch (type) {
    case METL:
    case BMTL:
    case BRMT:
    case PSCN:
    case NSCN:
    case ETRD:
    case IRON:
    case NBLE:
        return true;
    default:
        return false;
    }
}

bool IsWater(int type)
{
    return type == SLTW || type == DSTW || type == WATR;
}

// The spark's life is over: it becomes its conductor again, which then rests. A spark made from nothing, or from
// an element that no longer exists, leaves metal.
void ReturnToConductor(const ParticleUpdate& self, int conductor)
{
    ParticleRecord& spark = self.Particle();
    if (ResetsTemperatureOnExpiry(conductor))
        spark.temp = RoomTemperature;
    const bool known = conductor >= 1 && conductor < TableSize && self.sim.elementTable[conductor].Available;
    spark.ctype = 0;
    spark.life = known ? RestLifeOf(conductor) : RestLife;
    self.ConvertTo(known ? conductor : METL);
}

// A sparked electrode arcs plasma to the nearest electrode at rest, unless an insulator stands midway. True when
// it arced.
bool ArcToNearestElectrode(const ParticleUpdate& self)
{
    Simulation& sim = self.sim;
    const int e = Element_ETRD::ClosestConductor(sim, self.i);
    if (e == -1 || sim.TypeBetween(self.i, e, INSL) == INSL)
        return false;
    ParticleRecord& target = sim.particles[e];
    const int ex = PixelOf(target.x);
    const int ey = PixelOf(target.y);
    sim.PlaceParticleLine(self.x, self.y, ex, ey, PLSM);

    ParticleRecord& spark = self.Particle();
    spark.life = ArcElectrodeRest;
    if (self.ConvertTo(ETRD))
        spark.ctype = 0;
    sim.ConvertParticle(e, ex, ey, SPRK);
    if (target.type == SPRK) {
        target.life = ArcLandingLife;
        target.ctype = ETRD;
    }
    return true;
}

// A spark in noble gas at the end of its life lights up as plasma that turns back into the gas. False when the
// plasma element is switched off and the particle is gone.
bool LightNobleGas(const ParticleUpdate& self)
{
    ParticleRecord& spark = self.Particle();
    spark.life = RandomBelow(150) + 50;
    if (!self.ConvertTo(PLSM))
        return false;
    spark.ctype = NBLE;
    if (spark.temp > NobleGasVeryHotAbove)
        spark.tmp |= NobleGasVeryHot;
    spark.temp = NobleGasPlasmaTemperature;
    self.Pressure() += 1;
    return true;
}

// Sparked iron splits the water around it.
void Electrolyse(const ParticleUpdate& self)
{
    for (const Neighbour n : self.Neighbours()) {
        if (!IsWater(n.type))
            continue;
        const int r = RandomBelow(100);
        if (r == 0)
            n.ConvertTo(O2);
        else if (r == 1 || r == 2)
            n.ConvertTo(H2);
    }
}

// One place lightning may leave a tesla coil: the pixel it must find empty, where the stroke starts and its
// heading in degrees with y pointing up.
struct LightningProbe
{
    int probeX, probeY;
    int boltX, boltY;
    int heading;
};

void TryLightning(const ParticleUpdate& self, int size, const LightningProbe& probe)
{
    Simulation& sim = self.sim;
    if (sim.particleMap[self.y + probe.probeY][self.x + probe.probeX] || size <= 4 || !OneIn(size * size / 20 + 6))
        return;
    const int n = self.Create(self.x + probe.boltX, self.y + probe.boltY, LIGH);
    if (n < 0)
        return;
    ParticleRecord& spark = self.Particle();
    if (spark.life > LightningSparkLifeCap)
        spark.life = LightningSparkLifeCap;
    ParticleRecord& bolt = sim.particles[n];
    bolt.life = RandomBelow(size / 15 + 2) + size / 7;
    bolt.tmp2 = 1;
    bolt.temp = static_cast<float>(bolt.life * size * 0.4);
    bolt.tmp = probe.heading;

    spark.temp = static_cast<float>(spark.temp - spark.temp * 0.2 - 2 * size);
    float& pressure = self.Pressure();
    if (pressure > 0.5f)
        pressure -= 0.5f;
    else if (pressure < -0.5f)
        pressure += 0.5f;
    else
        pressure = 0;
}

// A sparked tesla coil throws lightning into the empty space around it, more often the bigger the coil.
void ThrowLightning(const ParticleUpdate& self)
{
    ParticleRecord& spark = self.Particle();
    if (spark.tmp > MaxLightningSize)
        spark.tmp = MaxLightningSize;
    const int size = spark.tmp;
    for (int k = -1; k <= 1; ++k) {
        static constexpr int Above[3] = {135, 90, 45};
        static constexpr int Below[3] = {-135, -90, -45};
        TryLightning(self, size, {k, -1, 2 * k, -2, Above[k + 1]});
        if (k != 0)
            TryLightning(self, size, {k, 0, 2 * k, 0, k < 0 ? 180 : 0});
        TryLightning(self, size, {k, 1, 2 * k, 2, Below[k + 1]});
    }
}

enum class SparkFate
{
    Lives,
    Gone,
};

// What the conductor under the spark does while it is sparked. The conductor the scan passes on from becomes 0
// when an electrode has arced.
SparkFate ActOnConductor(const ParticleUpdate& self, int& conductor)
{
    ParticleRecord& spark = self.Particle();
    switch (conductor) {
    case SPRK:
        self.Remove();
        return SparkFate::Gone;
    case NTCT:
    case PTCT:
        Element_NTCT::Behaviour(self);
        break;
    case ETRD:
        if (spark.life == 1 && ArcToNearestElectrode(self))
            conductor = 0;
        break;
    case NBLE:
        if (spark.life == 1 && !(spark.tmp & NobleGasNoPlasma) && !LightNobleGas(self))
            return SparkFate::Gone;
        break;
    case IRON:
        Electrolyse(self);
        break;
    case TESC:
        ThrowLightning(self);
        break;
    case TUNG:
        if (spark.temp < TungstenGlowsBelow)
            spark.temp += RandomBelow(20) - 4;
        break;
    default:
        break;
    }
    return self.Type() == 0 ? SparkFate::Gone : SparkFate::Lives;
}

// Whether an insulator stands midway between the spark and a target, asked only for targets the spark can affect.
class Insulation
{
public:
    Insulation(const ParticleUpdate& self, const Neighbour& n) : self(self), n(n) {}

    bool operator()()
    {
        if (known < 0)
            known = self.InsulatedFrom(n) ? 1 : 0;
        return known == 1;
    }

private:
    const ParticleUpdate& self;
    const Neighbour& n;
    int known = -1;
};

enum class Then
{
    NextPixel,
    GeneralRules,
};

// A spark from NSCN turns off a sparked switch; one from METL heats a sparked semiconductor.
void AffectSparkedTarget(const Neighbour& n, int c, int life, Insulation& insulated)
{
    ParticleRecord& target = n.Particle();
    const bool switchOff = target.ctype == SWCH && c == NSCN;
    const bool heatSemiconductor = (target.ctype == NTCT || target.ctype == PTCT) && c == METL;
    if (life <= PassesAtMost && (switchOff || heatSemiconductor) && !insulated()) {
        if (switchOff && n.ConvertTo(SWCH)) {
            target.ctype = 0;
            target.life = SwitchTurningOff;
        }
        if (heatSemiconductor)
            target.temp = SemiconductorHeat;
    }
}

// PSCN turns a switch on unless it is already on; NSCN starts turning it off.
void SetSwitch(ParticleRecord& target, bool on)
{
    if (on) {
        if (target.life <= SwitchTurningOff)
            target.life = SwitchOn;
    } else {
        target.ctype = 0;
        target.life = SwitchTurningOff;
    }
}

// Targets the spark affects in their own way, whether or not they conduct.
Then AffectSpecialTarget(const ParticleUpdate& self, const Neighbour& n, int c, int life, Insulation& insulated)
{
    Simulation& sim = self.sim;
    ParticleRecord& target = n.Particle();
    switch (n.type) {
    case SPRK:
        AffectSparkedTarget(n, c, life, insulated);
        return Then::NextPixel;
    case NTCT:
    case PTCT:
    case INWR:
        if (c == METL && life <= PassesAtMost && !insulated()) {
            target.temp = SemiconductorHeat;
            return n.type == INWR ? Then::GeneralRules : Then::NextPixel;
        }
        return Then::GeneralRules;
    case LCRY:
        if (std::abs(n.rx) <= 1 && std::abs(n.ry) <= 1 && life <= PassesAtMost) {
            if (c == PSCN && target.tmp == CrystalOff)
                target.tmp = CrystalCharging;
            else if (c == NSCN && target.tmp == CrystalCharged)
                target.tmp = CrystalDischarging;
        }
        return Then::NextPixel;
    case SWCH:
        if (life <= PassesAtMost && (c == PSCN || c == NSCN) && !insulated())
            SetSwitch(target, c == PSCN);
        return Then::GeneralRules;
    case HSWC:
    case PUMP:
    case PBCN:
    case GPMP:
        if (life <= PassesAtMost) {
            if (c == PSCN)
                target.life = SwitchOn;
            else if (c == NSCN && target.life > SwitchTurningOff)
                target.life = SwitchTurningOff;
        }
        return Then::NextPixel;
    case EMP:
        if (target.life == 0 && life >= 1 && life <= PassesAtMost) {
            ++sim.empPulses;
            sim.empFlash = std::min(sim.empFlash + EmpFlashStep, EmpFlashMax);
            target.life = EmpLifeAfterPulse;
        }
        return Then::NextPixel;
    case PPIP:
        if (life == PassesAtMost && (c == PSCN || c == NSCN || c == INST) && !insulated())
            Element_PPIP::SpreadPulse(sim, n.x, n.y, c);
        return Then::NextPixel;
    default:
        return Then::GeneralRules;
    }
}

enum class Passing
{
    None,
    Conduct, // by the target's own way: one of the three below
    Spark,
    WaterWay,
    Instant,
    AsTargetSays, // the spark's conductor leaves it to the target's element
};

// The way the spark passes into a target of another element, by the spark's own conductor.
Passing ByConductor(const ParticleUpdate& self, int c, int t)
{
    const float sparkTemp = self.Particle().temp;
    switch (c) {
    case SWCH:
        switch (t) {
        case PSCN:
        case NSCN:
        case WATR:
        case SLTW:
        case NTCT:
        case PTCT:
        case INWR:
            return Passing::None;
        default:
            return Passing::AsTargetSays;
        }
    case INWR:
        return t == PSCN || t == NSCN ? Passing::Conduct : Passing::None;
    case INST:
        return t == NSCN ? Passing::Spark : Passing::None;
    case PTCT:
        if (t == PSCN || (t == NSCN && sparkTemp < SemiconductorThreshold))
            return Passing::Spark;
        return Passing::None;
    case NTCT:
        if (t == PSCN || (t == NSCN && sparkTemp > SemiconductorThreshold))
            return Passing::Spark;
        return Passing::None;
    case ETRD:
        switch (t) {
        case METL:
        case BMTL:
        case BRMT:
        case LRBD:
        case RBDM:
        case PSCN:
            return Passing::Conduct;
        case NSCN:
            return Passing::Spark;
        default:
            return Passing::None;
        }
    default:
        return Passing::AsTargetSays;
    }
}

// The way the spark passes into a target of another element, by the target.
Passing ByTarget(const ParticleUpdate& self, const Neighbour& n, int c)
{
    const ParticleRecord& target = n.Particle();
    switch (n.type) {
    case NBLE:
        return self.Particle().tmp & NobleGasNoPlasma ? Passing::None : Passing::Spark;
    case INST:
        return c == PSCN ? Passing::Instant : Passing::None;
    case QRTZ:
        if ((c == METL || c == NSCN || c == PSCN || c == QRTZ) &&
            (target.temp < QuartzConductsBelow || n.Pressure() > QuartzConductsAbovePressure))
            return Passing::Spark;
        return Passing::None;
    case INWR:
        return c == PSCN || c == NSCN ? Passing::Spark : Passing::None;
    case NTCT:
        if (c == NSCN || (c == PSCN && target.temp > SemiconductorThreshold))
            return Passing::Spark;
        return Passing::None;
    case PTCT:
        if (c == NSCN || (c == PSCN && target.temp < SemiconductorThreshold))
            return Passing::Spark;
        return Passing::None;
    case PSCN:
        return c == NSCN ? Passing::None : Passing::Spark;
    default:
        return Passing::Conduct;
    }
}

Passing ChoosePassing(const ParticleUpdate& self, const Neighbour& n, int c)
{
    const int t = n.type;
    if (t == c && t != INST && t != QRTZ)
        return Passing::Conduct;
    const Passing passing = ByConductor(self, c, t);
    return passing == Passing::AsTargetSays ? ByTarget(self, n, c) : passing;
}

// Conducting takes the element's own way: water soaks the spark up later, instant conductor takes it all at once.
Passing Resolve(Passing passing, int t)
{
    if (passing != Passing::Conduct)
        return passing;
    if (t == WATR || t == SLTW)
        return Passing::WaterWay;
    return t == INST ? Passing::Instant : Passing::Spark;
}

// The spark that an arc put onto an electrode hands itself on to the metal it touches and leaves the electrode
// resting. False when the electrode element is switched off and the spark is gone.
bool HandOverFromElectrode(const ParticleUpdate& self, const Neighbour& n, int t)
{
    ParticleRecord& spark = self.Particle();
    spark.life = ArcElectrodeRest;
    spark.ctype = 0;
    const bool stays = self.ConvertTo(ETRD);
    if (n.ConvertTo(SPRK)) {
        n.Particle().ctype = t;
        n.Particle().life = Neighbour::SparkLife;
    }
    return stays;
}

// Passes the spark into a conductor by the rules of the two elements. False when the spark itself is gone.
bool ApplyGeneralRules(const ParticleUpdate& self, const Neighbour& n, int c, int life, Insulation& insulated)
{
    const int t = n.type;
    if (t != INST && t != QRTZ && !n.Has(ElemConductor))
        return true;
    // The corners of the square are out of reach, except through switches.
    if (std::abs(n.rx) + std::abs(n.ry) > 3 && c != SWCH && t != SWCH)
        return true;
    ParticleRecord& target = n.Particle();
    // Every way of passing on needs the target at rest.
    if (target.life != 0)
        return true;

    switch (Resolve(ChoosePassing(self, n, c), t)) {
    case Passing::None:
    case Passing::Conduct:
    case Passing::AsTargetSays:
        return true;
    case Passing::WaterWay:
        if (life <= PassesIntoWaterAtMost && !insulated() && n.ConvertTo(SPRK)) {
            target.life = t == WATR ? WaterSparkLife : SaltWaterSparkLife;
            target.ctype = t;
        }
        return true;
    case Passing::Instant:
        if (life <= PassesAtMost && !insulated())
            self.sim.InstantConduct(n.x, n.y, SPRK, INST);
        return true;
    case Passing::Spark:
        if (life <= PassesAtMost) {
            if (insulated())
                return true;
            n.Spark();
            if (target.type == SPRK && target.temp < SparkWarmsBelow && !self.sim.legacyEnable &&
                WarmedByLandingSpark(t))
                target.temp += SparkWarmth;
        } else if (c == ETRD && life == ArcHandOverLife && !insulated()) {
            return HandOverFromElectrode(self, n, t);
        }
        return true;
    }
    return true;
}

// The spark looks at the 5 x 5 square around it and passes itself on where the rules allow. False when the spark
// itself is gone.
bool PassOn(const ParticleUpdate& self, int c)
{
    const ParticleRecord& spark = self.Particle();
    for (const Neighbour n : self.Around(2)) {
        if (n.IsEmpty())
            continue;
        const int life = spark.life;
        Insulation insulated(self, n);
        if (AffectSpecialTarget(self, n, c, life, insulated) == Then::NextPixel)
            continue;
        if (!ApplyGeneralRules(self, n, c, life, insulated))
            return false;
    }
    return true;
}

} // namespace

int Element_SPRK::Behaviour(const ParticleUpdate& self)
{
    int conductor = self.Particle().ctype;
    // Sparks set fire to what burns around them.
    Element_FIRE::Behaviour(self);
    if (self.Particle().life <= 0) {
        ReturnToConductor(self, conductor);
        return 0;
    }
    if (ActOnConductor(self, conductor) == SparkFate::Gone)
        return 1;
    return PassOn(self, conductor) ? 0 : 1;
}

bool Element_SPRK::SparkedBySource(const Simulation& sim, int type)
{
    switch (type) {
    case WATR:
    case SLTW:
    case NTCT:
    case PTCT:
    case INWR:
        return false;
    default:
        return sim.HasProperty(type, ElemConductor);
    }
}

int Element_SPRK::Appearance(const AppearanceContext&, const ParticleRecord&, int, int, ParticleLook& look)
{
    look.fireAlpha = 60;
    look.fireRed = look.red / 2;
    look.fireGreen = look.green / 2;
    look.fireBlue = look.blue / 2;
    look.flags |= LookFireSoft;
    return 1;
}
