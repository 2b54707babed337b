/*
 * Derives a particle's look from its element's property bits and builds the table that gives
 * access to an element's fields by name. The look starts from what the caller put in and is
 * adjusted in place. Each table entry pairs a name with a kind and a byte offset, so an Element's
 * address and an entry are enough to reach a value.
 */
#include "elements/Element.h"

#include "particles/Simulation.h"

int Element::DefaultAppearance(const AppearanceContext& context, const ParticleRecord& particle, int, int,
                               ParticleLook& look)
{
    const Element& element = context.sim->elementTable[particle.type];
    if (element.Has(ElemGlows))
        look.flags |= LookGlow;
    if (element.Has(ElemLiquid))
        look.flags |= LookBlur;
    // Must come last: clearing the pixel looks also removes LookPlain and any glow or blur set
    // above, so a gas is drawn as fire alone. The fire flags lie above the mask 0xFFF. A red of
    // 255 gives a fire red of 127.
    if (element.Has(ElemGas)) {
        look.flags &= ~PixelLooks;
        look.flags |= LookFireBlend;
        look.fireRed = look.red / 2;
        look.fireGreen = look.green / 2;
        look.fireBlue = look.blue / 2;
        look.fireAlpha = 125;
        look.flags |= LookDecoFire;
    }
    // Nothing of the particle but its type was used, so the renderer may keep this look for the
    // whole element.
    return 1;
}

std::vector<PropertyField> Element::PropertyTable()
{
    // Element is not standard-layout (it has a virtual destructor), so offsets are measured on a record.
    static const Element probe;
    // The kind is not checked against the member, so each entry must name the member's real type,
    // or its bytes would be read as something else.
    auto field = [](const char* name, PropertyKind kind, const void* member) {
        return PropertyField{name, kind, static_cast<const char*>(member) - reinterpret_cast<const char*>(&probe)};
    };
    // Colour and Color share one offset, so both spellings reach the same field.
    return {
        field("Name", ValueText, &probe.Name),
        field("Colour", ValueColour, &probe.Colour),
        field("Color", ValueColour, &probe.Colour),
        field("MenuVisible", ValueInt, &probe.MenuVisible),
        field("MenuSection", ValueInt, &probe.MenuSection),
        field("Advection", ValueFloat, &probe.Advection),
        field("AirDrag", ValueFloat, &probe.AirDrag),
        field("AirLoss", ValueFloat, &probe.AirLoss),
        field("Loss", ValueFloat, &probe.Loss),
        field("Collision", ValueFloat, &probe.Collision),
        field("Gravity", ValueFloat, &probe.Gravity),
        field("Diffusion", ValueFloat, &probe.Diffusion),
        field("HotAir", ValueFloat, &probe.HotAir),
        field("Falldown", ValueInt, &probe.Falldown),
        field("Flammable", ValueInt, &probe.Flammable),
        field("Explosive", ValueInt, &probe.Explosive),
        field("Meltable", ValueInt, &probe.Meltable),
        field("Hardness", ValueInt, &probe.Hardness),
        field("Weight", ValueInt, &probe.Weight),
        field("Temperature", ValueFloat, &probe.Temperature),
        field("HeatConduct", ValueUByte, &probe.HeatConduct),
        field("Description", ValueText, &probe.Description),
        PropertyField{"State", ValueNone, 0},
        field("Properties", ValueInt, &probe.Properties),
        field("LowPressure", ValueFloat, &probe.LowPressure),
        field("LowPressureTransition", ValueInt, &probe.LowPressureTransition),
        field("HighPressure", ValueFloat, &probe.HighPressure),
        field("HighPressureTransition", ValueInt, &probe.HighPressureTransition),
        field("LowTemperature", ValueFloat, &probe.LowTemperature),
        field("LowTemperatureTransition", ValueInt, &probe.LowTemperatureTransition),
        field("HighTemperature", ValueFloat, &probe.HighTemperature),
        field("HighTemperatureTransition", ValueInt, &probe.HighTemperatureTransition),
    };
}
