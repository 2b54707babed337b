// Light: photons that refract in glass, scatter in quartz and ignite what burns.
#include "elements/radioactive/Element_PHOT.h"

#include "elements/ParticleUpdate.h"
#include "elements/explosives/Element_FIRE.h"

#include <bit>
#include <cmath>

using namespace ElementId;

// Sets up photons, whose ctype is a 30-bit mask of wavelengths that serves as both colour and life
// condition. Behaviour drops a photon with no wavelength left, may run the fire rules for a hot
// one, then scans the nine surrounding cells for isotope, quartz and filters. Scatter narrows the
// mask, and Appearance later counts its bits to obtain the colour. A photon with no matter on its
// pixel finally gets a chance to combine with another particle.
Element_PHOT::Element_PHOT()
{
    UniqueName = "DEFAULT_PT_PHOT";
    Name = "PHOT";
    Colour = 0xFFFFFF;
    MenuVisible = 0;
    MenuSection = 10;
    Available = 1;
    Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. "
                  "Ignites flammable materials.";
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

    Temperature = 1195.15f;
    HeatConduct = 251;

    LowPressure = -257.0f;
    LowPressureTransition = ElementId::NoTransition;
    HighPressure = 257.0f;
    HighPressureTransition = ElementId::NoTransition;
    LowTemperature = -1.0f;
    LowTemperatureTransition = ElementId::NoTransition;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFn = &Element_PHOT::Behaviour;
    AppearanceFn = &Element_PHOT::Appearance;
    AppearanceFromCopiedFields = true;
    // Lists the flags that Appearance clears or sets, so the two need to be kept in step.
    AppearanceFlagsChanged = LookPlain | LookFireAdd | LookNoDeco | LookAdd;
}

namespace {

constexpr int AllWavelengths = 0x3FFFFFFF;
constexpr float IgnitionTemperature = 506;

// Isotope Z struck by light gives off a photon of its own in a random direction, faster from the solid.
void KnockOutPhoton(const ParticleUpdate& self, const Neighbour& n)
{
    ParticleRecord& photon = self.Particle();
    photon.vx *= 0.9f;
    photon.vy *= 0.9f;
    // Gives speeds of about 1.0 to 2.0 from the liquid and 1.0 to 2.8 from the solid. It is chosen
    // before RecreateAs turns the neighbour into light.
    const int spread = n.type == ISOZ ? 128 : 228;
    if (n.RecreateAs(PHOT) >= 0) {
        ParticleRecord& q = n.Particle();
        const float angle = RandomBelow(360) * 0.01745328f;
        const float speed = (RandomBelow(spread) + 128) * 0.007874016f;
        q.vx = std::cos(angle) * speed;
        q.vy = std::sin(angle) * speed;
    }
    // Lower pressure favours Element_ISOZ::Behaviour: falling from 0 to -15 lifts its pressure
    // test from no chance to 60 in 1000, so one hit can lead to more decays nearby.
    self.Pressure() -= 15;
}

// Quartz scatters light in a random direction and splits white light into a narrow band.
void Scatter(ParticleRecord& photon)
{
    const float angle = RandomBelow(360) * 0.01745328f;
    photon.vx = 3 * std::cos(angle);
    photon.vy = 3 * std::sin(angle);
    // Five adjacent bits are kept, and the largest shift of 25 puts them in bits 25 to 29, still
    // inside the mask. A photon that is already coloured keeps its ctype.
    if (photon.ctype == AllWavelengths)
        photon.ctype = 0x1F << RandomBelow(26);
    photon.life++;
}

} // namespace

int Element_PHOT::Behaviour(const ParticleUpdate& self)
{
    ParticleRecord& photon = self.Particle();
    // Tested first, so that a photon with no colour neither ignites nor scatters anything.
    if ((photon.ctype & AllWavelengths) == 0) {
        self.Remove();
        return 1;
    }
    if (photon.temp > IgnitionTemperature && OneIn(10))
        Element_FIRE::Behaviour(self);

    for (int rx = -1; rx <= 1; ++rx) {
        for (int ry = -1; ry <= 1; ++ry) {
            const Neighbour n = self.At(rx, ry);
            if (n.IsEmpty())
                continue;
            if (n.type == ISOZ || n.type == ISZS) {
                if (OneIn(400))
                    KnockOutPhoton(self, n);
            } else if (n.type == QRTZ && rx == 0 && ry == 0) {
                Scatter(photon);
            } else if (n.type == FILT && n.Particle().tmp == 9) {
                // A filter in its scattering mode jitters the light that passes.
                photon.vx += (RandomBelow(1000) - 500) * 0.001f;
                // Each draw adds between -0.5 and 0.499, and every such filter among the nine
                // cells adds its own.
                photon.vy += (RandomBelow(1000) - 500) * 0.001f;
            }
        }
    }

    if (self.sim.particleMap[self.y][self.x] == 0)
        return self.TryCombination(ETRD, ARAY);
    return 0;
}

int Element_PHOT::Appearance(const AppearanceContext&, const ParticleRecord& particle, int, int, ParticleLook& look)
{
    const unsigned wavelengths = static_cast<unsigned>(particle.ctype);
    // Each colour counts 12 bits, and neighbouring ranges share 3, so a wavelength on a border
    // adds to both colours.
    const int red = std::popcount(wavelengths & 0x3FFC0000u);
    const int green = std::popcount(wavelengths & 0x001FFE00u);
    const int blue = std::popcount(wavelengths & 0x00000FFFu);
    // White light counts 12 for each colour, so the scale is 624 / 37 = 16 and each channel
    // becomes 192. The added 1 prevents a division by zero when no bit is set.
    const int scale = 624 / (red + green + blue + 1);
    look.red = red * scale;
    look.green = green * scale;
    look.blue = blue * scale;
    look.fireAlpha = 100;
    look.fireRed = look.red;
    look.fireGreen = look.green;
    look.fireBlue = look.blue;
    look.flags &= ~LookPlain;
    look.flags |= LookFireAdd | LookNoDeco | LookAdd;
    // Has to follow the line that sets LookNoDeco, since it takes that flag away again.
    if (particle.flags & FlagPhotonDeco)
        look.flags &= ~LookNoDeco;
    return 0;
}
