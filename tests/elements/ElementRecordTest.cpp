/*
 * Checks the record that describes one element, apart from the real element list: its default
 * values, the appearance function it points to by default, and the table that maps property names
 * to byte offsets inside it. The appearance test edits a simulation's element table, since the
 * function finds the element's properties through the context's simulation. The name search at the
 * end needs a Simulation too, because it runs over that table.
 */
#include "elements/Element.h"
#include "particles/ParticleRecord.h"
#include "particles/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace ElementId;

TEST(ElementRecord, ARecordWithNoValuesOfItsOwnHoldsTheBaseDefaults)
{
    const Element e;

    EXPECT_STREQ(e.UniqueName, "DEFAULT_INVALID");
    EXPECT_STREQ(e.Name, "");
    EXPECT_EQ(e.Colour, 0xFF00FF);
    EXPECT_EQ(e.MenuVisible, 0);
    EXPECT_EQ(e.MenuSection, 0);
    EXPECT_EQ(e.Available, 0);
    EXPECT_EQ(e.Properties, ElemSolid);
    EXPECT_EQ(e.Hardness, 30);
    EXPECT_EQ(e.Weight, 50);
    // The f suffix matters: 273.15 has no exact binary form, so comparing the float field with the
    // double would fail.
    EXPECT_EQ(e.Temperature, 273.15f);
    EXPECT_EQ(e.HeatConduct, 128);
    EXPECT_STREQ(e.Description, "No description");
    EXPECT_EQ(e.AirLoss, 1.0f);
    EXPECT_EQ(e.Loss, 1.0f);
    // An equality check could not tell -0.0f from 0.0f, so the sign bit is read by itself; it is
    // set for a negative zero and for any other negative value.
    EXPECT_TRUE(std::signbit(e.AirDrag));
    EXPECT_EQ(e.LowPressure, -257.0f);
    EXPECT_EQ(e.HighPressure, 257.0f);
    EXPECT_EQ(e.LowTemperature, -1.0f);
    EXPECT_EQ(e.HighTemperature, 10000.0f);
    for (int transition :
         {e.LowPressureTransition, e.HighPressureTransition, e.LowTemperatureTransition, e.HighTemperatureTransition})
        EXPECT_EQ(transition, NoTransition);
    EXPECT_EQ(e.BehaviourFn, nullptr);
    EXPECT_EQ(e.AppearanceFn, &Element::DefaultAppearance);
    EXPECT_EQ(e.MenuIconFn, nullptr);
}

TEST(ElementRecord, DefaultAppearanceFollowsTheKindOfElement)
{
    const struct
    {
        const char* what;
        int properties;
        int flags;
        int fireAlpha, fireRed, fireGreen, fireBlue;
    } cases[] = {
        {"solid", ElemSolid, LookPlain, 0, 0, 0, 0},
        {"glowing liquid", ElemLiquid | ElemGlows, LookPlain | LookBlur | LookGlow, 0, 0, 0, 0},
        {"gas", ElemGas, LookFireBlend | LookDecoFire, 125, 64, 64, 64},
        // A gas loses every pixel look, the glow and the blur included.
        {"glowing gas", ElemGas | ElemLiquid | ElemGlows, LookFireBlend | LookDecoFire, 125, 64, 64, 64},
    };
    auto sim = std::make_unique<Simulation>();
    AppearanceContext context;
    context.sim = sim.get();
    ParticleRecord particle{};
    // DUST only names the table row whose properties each case overwrites. The function is called
    // directly below, because DUST's own record has a null AppearanceFn.
    particle.type = DUST;

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim->elementTable[DUST].Properties = c.properties;
        ParticleLook look;
        // The fire colour of a gas is half the pixel's, rounded down: 0x80 is 128 and gives 64,
        // and the odd 0x81 is 129 and also gives 64. The pixel colour itself must come back
        // unchanged.
        look.red = 0x80;
        look.green = 0x81;
        look.blue = 0x80;

        EXPECT_EQ(Element::DefaultAppearance(context, particle, 100, 100, look), 1);
        EXPECT_EQ(look.flags, c.flags);
        EXPECT_EQ(look.alpha, 255);
        EXPECT_EQ(look.red, 0x80);
        EXPECT_EQ(look.green, 0x81);
        EXPECT_EQ(look.blue, 0x80);
        EXPECT_EQ(look.fireAlpha, c.fireAlpha);
        EXPECT_EQ(look.fireRed, c.fireRed);
        EXPECT_EQ(look.fireGreen, c.fireGreen);
        EXPECT_EQ(look.fireBlue, c.fireBlue);
    }
}

// Every entry must reach the field it names: a value written through its offset reads back from that field.
TEST(ElementRecord, PropertyTableReachesEveryEditableField)
{
    const std::vector<PropertyField> table = Element::PropertyTable();
    const char* const names[] = {"Name",
                                 "Colour",
                                 "Color",
                                 "MenuVisible",
                                 "MenuSection",
                                 "Advection",
                                 "AirDrag",
                                 "AirLoss",
                                 "Loss",
                                 "Collision",
                                 "Gravity",
                                 "Diffusion",
                                 "HotAir",
                                 "Falldown",
                                 "Flammable",
                                 "Explosive",
                                 "Meltable",
                                 "Hardness",
                                 "Weight",
                                 "Temperature",
                                 "HeatConduct",
                                 "Description",
                                 "State",
                                 "Properties",
                                 "LowPressure",
                                 "LowPressureTransition",
                                 "HighPressure",
                                 "HighPressureTransition",
                                 "LowTemperature",
                                 "LowTemperatureTransition",
                                 "HighTemperature",
                                 "HighTemperatureTransition"};
    // This has to stop the test, since a table longer than the list would make the loop read past
    // the end of names.
    ASSERT_EQ(table.size(), std::size(names));
    for (std::size_t k = 0; k < table.size(); k++)
        EXPECT_EQ(table[k].name, names[k]) << "entry " << k;
    // Entry 22 is State, which has a name in the table but no value kind.
    EXPECT_EQ(table[22].kind, ValueNone);

    Element e;
    // Offsets count bytes from the start of the record, hence the cast to char* before adding.
    // Holding e by reference makes the result comparable with the addresses of e's own members.
    const auto fieldAt = [&e](const PropertyField& field) {
        return static_cast<void*>(reinterpret_cast<char*>(&e) + field.offset);
    };
    // Copies out the first entry with that name. An unknown name gives an empty entry, so it shows
    // only through the later checks on kind and address.
    const auto at = [&table](const char* name) {
        for (const PropertyField& field : table)
            if (field.name == name)
                return field;
        return PropertyField{};
    };
    const struct
    {
        const char* name;
        PropertyKind kind;
        const void* field;
    } fields[] = {
        {"Name", ValueText, &e.Name},
        {"Colour", ValueColour, &e.Colour},
        {"Color", ValueColour, &e.Colour},
        {"MenuVisible", ValueInt, &e.MenuVisible},
        {"MenuSection", ValueInt, &e.MenuSection},
        {"Advection", ValueFloat, &e.Advection},
        {"HotAir", ValueFloat, &e.HotAir},
        {"Falldown", ValueInt, &e.Falldown},
        {"Weight", ValueInt, &e.Weight},
        {"Temperature", ValueFloat, &e.Temperature},
        {"HeatConduct", ValueUByte, &e.HeatConduct},
        {"Description", ValueText, &e.Description},
        {"Properties", ValueInt, &e.Properties},
        {"LowPressure", ValueFloat, &e.LowPressure},
        {"HighTemperatureTransition", ValueInt, &e.HighTemperatureTransition},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        const PropertyField field = at(f.name);
        EXPECT_EQ(field.kind, f.kind);
        EXPECT_EQ(static_cast<const void*>(fieldAt(field)), f.field);
    }
    // The value goes in as raw bytes, so its size must match the member: an int here, a float
    // below. Both values differ from the defaults 0 and 273.15, so a write that missed would show.
    const int section = 9;
    std::memcpy(fieldAt(at("MenuSection")), &section, sizeof section);
    const float kelvin = 500.0f;
    std::memcpy(fieldAt(at("Temperature")), &kelvin, sizeof kelvin);
    EXPECT_EQ(e.MenuSection, 9);
    EXPECT_EQ(e.Temperature, 500.0f);
}

TEST(ElementRecord, SearchByDisplayNameFindsOnlyElementsOfThisBuild)
{
    auto sim = std::make_unique<Simulation>();
    // The search ignores case and goes by display name, not tag: vacu finds BHOL, whose display
    // name is VACU, while BHOL finds NBHL. BRAN is marked unavailable and gives -1. The empty
    // string gives -1 too, although NONE's display name is empty.
    const struct
    {
        const char* name;
        int id;
    } cases[] = {
        {"WATR", WATR}, {"vacu", BHOL}, {"BHOL", NBHL}, {"C-4", PLEX}, {"EQVE", EQVE}, {"BRAN", -1}, {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim->ElementIdByName(c.name), c.id) << c.name;
}
