#pragma once

#include "elements/Appearance.h"
#include "elements/ElementIds.h"
#include "particles/PropertyField.h"

#include <memory>
#include <vector>

class ImageBuffer;
class ParticleUpdate;
struct ParticleRecord;

// Kind and behaviour bits of an element's Properties.
enum ElementProperty : int
{
    ElemGranular = 0x1,
    ElemLiquid = 0x2,
    ElemSolid = 0x4,
    ElemGas = 0x8,
    ElemEnergy = 0x10, // kept in the photon map
    ElemConductor = 0x20,
    ElemNeutronPenetrable = 0x80,
    ElemNeutronAbsorber = 0x100,
    ElemNeutronPasses = 0x200,
    ElemHurtsFigures = 0x400,    // a stick figure standing in it loses life
    ElemHotGlow = 0x800,         // tinted as it nears its HighTemperature
    ElemGlows = 0x2000,          // the default appearance adds LookGlow
    ElemLifeDecay = 0x4000,      // life counts down by 1 each running frame while positive
    ElemLifeKill = 0x8000,       // removed when life is below 1 or its countdown reaches 0
    ElemLifeDecayKill = 0x10000, // removed when the countdown reaches 0
    ElemEmberPasses = 0x20000,   // embers do not die on touching it
    ElemNoAmbientHeat = 0x40000, // no exchange with the ambient-heat grid
    ElemTakesCtype = 0x80000,    // a cloner: takes an element drawn onto it into its ctype
    ElemNotCarried = 0x100000,   // never taken into a cloner's or a storage's ctype that way
};

// A nonzero result means the particle was removed or replaced, and its movement is skipped this frame.
using BehaviourFunction = int (*)(const ParticleUpdate& self);
// A nonzero result lets the renderer reuse the look for every particle of the element for the rest of the frame.
using AppearanceFunction = int (*)(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                                   ParticleLook& look);
using MenuIconFunction = std::unique_ptr<ImageBuffer> (*)(int toolId, int width, int height);
// How many random numbers the look of this particle draws.
using AppearanceDrawsFunction = int (*)(const ParticleRecord& particle);

// The definition of one element type. Records are copied by value into each simulation's table; behaviour lives
// in the three function fields, never in virtual methods. The constructor applies the base defaults.
class Element
{
public:
    const char* UniqueName = "DEFAULT_INVALID";
    const char* Name = "";
    int Colour = 0xFF00FF;
    int MenuVisible = 0; // also the discovered flag
    int MenuSection = 0;
    int Available = 0;

    float Advection = 0;
    float AirDrag = -0.0f;
    float AirLoss = 1;
    float Loss = 1;
    float Collision = 0;
    float Gravity = 0;
    float Diffusion = 0;
    float HotAir = 0;
    int Falldown = 0;

    int Flammable = 0;
    int Explosive = 0;
    int Meltable = 0;
    int Hardness = 30;
    int Weight = 50;

    float Temperature = 273.15f;
    int Properties = ElemSolid;
    const char* Description = "No description";

    float LowPressure = -257;
    int LowPressureTransition = ElementId::NoTransition;
    float HighPressure = 257;
    int HighPressureTransition = ElementId::NoTransition;
    float LowTemperature = -1;
    int LowTemperatureTransition = ElementId::NoTransition;
    float HighTemperature = 10000;
    int HighTemperatureTransition = ElementId::NoTransition;

    BehaviourFunction BehaviourFn = nullptr;
    AppearanceFunction AppearanceFn = &Element::DefaultAppearance;
    // HeatConduct, the two promises below and the flags after them share eight bytes, and Properties fills the gap
    // after Temperature: apart, each would pad the record by eight bytes, and the update loop's lookups in the
    // element table would take more instructions.
    unsigned char HeatConduct = 128;
    // The element's appearance function promises to read only the particle's type, ctype, tmp, tmp2, life, temp,
    // dcolour, velocity and flags (never its position or other fields, nor any other particle), the pixel it is given,
    // the context's settings and gradients and its simulation's element table; to keep no state and draw no random
    // number but through the context's LookDraw, as many as AppearanceDrawsFn counts; to return 0 always, so that it
    // never fills the cache; and to change no look flag but those of AppearanceFlagsChanged. The renderer may then call
    // it on any thread, from a copy of those fields, knowing ahead of the call how far the drawing may reach.
    bool AppearanceFromCopiedFields = false;
    // The behaviour promises that when all eight pixels around the particle hold its own element (in the map, as
    // the update loop's neighbour count reads it) it answers 0, changes nothing and draws no random number: its
    // rules act only on other elements, on empty space, or on the particle's own fields in ways that need a
    // neighbour of another kind. The update loop then does not call it for such a particle, which in a body of one
    // material is nearly every particle.
    bool IdleAmongOwnKind = false;
    // The look flags that an appearance function made from copied fields may set or clear; with none the particle is
    // drawn as a plain pixel is in the render mode. Where the render mode draws a look among them that reaches far
    // (sparkles, flares, figures, links, portal dots, channel lines), the particles are settled on the frame's thread.
    int AppearanceFlagsChanged = 0;
    MenuIconFunction MenuIconFn = nullptr;
    // For a look made from copied fields that draws random numbers: how many a particle's look draws, from the same
    // fields. The renderer draws them on the frame's thread, in slot order, and hands them to the look in its band.
    AppearanceDrawsFunction AppearanceDrawsFn = nullptr;

    Element() = default;
    Element(const Element&) = default;
    Element& operator=(const Element&) = default;
    virtual ~Element() = default;

    bool Has(int property) const { return (Properties & property) != 0; }

    // Glow for bit 0x2000, blur for liquids, a soft fire of half the colour for gases; always cacheable.
    static int DefaultAppearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                                 ParticleLook& look);

    // The record's editable fields, for the console and the property tools.
    static std::vector<PropertyField> PropertyTable();

    // The contact and pressure rules of legacy mode; always 0.
    static int LegacyBehaviour(const ParticleUpdate& self);

    // A particle whose eight neighbours are all of the catalyst becomes the result (the second result at even
    // odds when there is one), and the catalysts vanish. 1 when the recipe fired.
    static int TryCombination(const ParticleUpdate& self, int catalyst, int result, int secondResult = 0);
};

// The records of all defined elements, index = id.
std::vector<Element> MakeElementTable();
