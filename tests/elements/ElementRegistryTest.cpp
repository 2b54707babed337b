/*
 * Checks the list of element records that MakeElementTable builds and that a new Simulation starts
 * from. Some tests hold the whole table to rules such as id order, valid transitions and known
 * menu sections, and one compares exact values for a sample of elements. The last two cover
 * ownership: a change to one table or simulation must not reach another. A record's position in
 * the vector is its id, with the tag list as the reference. No frame is run; only starting data is
 * read.
 */
#include "elements/Element.h"
#include "particles/Simulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Ids are a save format: every tag must keep its place for good.
const char* const tagsById[] = {
    "NONE",   "DUST",  "WATR",  "OIL",   "FIRE",  "STNE",  "LAVA", "GUNP", "NITR", "CLNE", "GAS",  "PLEX",  "GOO",
    "ICEI",   "METL",  "SPRK",  "SNOW",  "WOOD",  "NEUT",  "PLUT", "PLNT", "ACID", "VOID", "WTRV", "CNCT",  "DSTW",
    "SALT",   "SLTW",  "DMND",  "BMTL",  "BRMT",  "PHOT",  "URAN", "WAX",  "MWAX", "PSCN", "NSCN", "LNTG",  "INSL",
    "BHOL",   "WHOL",  "RBDM",  "LRBD",  "NTCT",  "SAND",  "GLAS", "PTCT", "BGLA", "THDR", "PLSM", "ETRD",  "NICE",
    "NBLE",   "BTRY",  "LCRY",  "STKM",  "SWCH",  "SMKE",  "DESL", "COAL", "LO2",  "O2",   "INWR", "YEST",  "DYST",
    "THRM",   "GLOW",  "BRCK",  "HFLM",  "FIRW",  "FUSE",  "FSEP", "AMTR", "BCOL", "PCLN", "HSWC", "IRON",  "MORT",
    "LIFE",   "DLAY",  "CO2",   "DRIC",  "CBNW",  "STOR",  "PVOD", "CONV", "CAUS", "LIGH", "TESC", "DEST",  "SPNG",
    "RIME",   "FOG",   "BCLN",  "LOVE",  "DEUT",  "WARP",  "PUMP", "FWRK", "PIPE", "FRZZ", "FRZW", "GRAV",  "BIZR",
    "BIZRG",  "BIZRS", "INST",  "ISOZ",  "ISZS",  "PRTI",  "PRTO", "PSTE", "PSTS", "ANAR", "VINE", "INVIS", "116",
    "SPAWN2", "SPAWN", "SHLD1", "SHLD2", "SHLD3", "SHLD4", "LOLZ", "WIFI", "FILT", "ARAY", "BRAY", "STKM2", "BOMB",
    "C5",     "SING",  "QRTZ",  "PQRT",  "EMP",   "BREC",  "ELEC", "ACEL", "DCEL", "BANG", "IGNT", "BOYL",  "GEL",
    "TRON",   "TTAN",  "EXOT",  "146",   "EMBR",  "H2",    "SOAP", "NBHL", "NWHL", "MERC", "PBCN", "GPMP",  "CLST",
    "WIRE",   "GBMB",  "FIGH",  "FRAY",  "RPEL",  "PPIP",  "DTEC", "DMG",  "TSNS", "VIBR", "BVBR", "CRAY",  "PSTN",
    "FRME",   "GOLD",  "TUNG",  "PSNS",  "PROT",  "VIRS",  "VRSS", "VRSG", "GRVT", "DRAY", "CRMC",
};

} // namespace

TEST(ElementRegistry, HoldsEveryElementUnderItsId)
{
    const std::vector<Element> table = MakeElementTable();

    // The sizes must agree before the loop, which indexes tagsById by table position. A new
    // element therefore needs a tag at the end of the list and a larger DefinedCount.
    ASSERT_EQ(table.size(), std::size(tagsById));
    ASSERT_EQ(table.size(), static_cast<size_t>(ElementId::DefinedCount));
    for (size_t id = 0; id < table.size(); id++)
        EXPECT_EQ(table[id].UniqueName, "DEFAULT_PT_" + std::string(tagsById[id])) << "id " << id;

    // Tag and display name are separate: the tag stays HFLM while the name shown is CFLM.
    EXPECT_STREQ(table[ElementId::HFLM].UniqueName, "DEFAULT_PT_HFLM");
    EXPECT_STREQ(table[ElementId::HFLM].Name, "CFLM");
    EXPECT_STREQ(table[ElementId::NONE].Name, "");
    EXPECT_STREQ(table[ElementId::NBHL].Name, "BHOL"); // display names repeat other tags
    EXPECT_STREQ(table[ElementId::BHOL].Name, "VACU");
}

TEST(ElementRegistry, PlayerStartsWithFiveElementsAndBranIsLeftOut)
{
    const std::vector<Element> table = MakeElementTable();

    std::set<int> visible;
    std::set<int> unavailable;
    for (int id = 0; id < static_cast<int>(table.size()); id++) {
        if (table[id].MenuVisible)
            visible.insert(id);
        // An unavailable element still has a record and keeps its id, so the ids after it do not
        // shift.
        if (!table[id].Available)
            unavailable.insert(id);
    }
    // NONE is one of the five: it is visible in the menu, though a new Simulation does not count
    // it as acquired.
    EXPECT_EQ(visible,
              (std::set<int>{ElementId::NONE, ElementId::WATR, ElementId::FIRE, ElementId::STNE, ElementId::O2}));
    EXPECT_EQ(unavailable, std::set<int>{ElementId::BRAN});
}

TEST(ElementRegistry, RecordsCarryTheirMaterials)
{
    // A pressure limit of -257 or 257, or a temperature limit of -1 or 10000, is the record's
    // default and goes with -1 for no transition. Water uses both temperature ends: ICEI at the
    // low limit 273.15, WTRV at the high limit 373. Steam's low limit is 371, which leaves a gap
    // of two degrees between boiling and condensing.
    const struct
    {
        int id;
        const char* name;
        int colour;
        int section;
        int properties;
        int falldown;
        int weight;
        float temperature;
        int heatConduct;
        float lowPressure;
        int lowPressureTo;
        float highPressure;
        int highPressureTo;
        float lowTemperature;
        int lowTemperatureTo;
        float highTemperature;
        int highTemperatureTo;
    } cases[] = {
        {ElementId::WATR, "WATR", 0x2030D0, 7, ElemLiquid | ElemConductor | ElemNeutronPasses | ElemLifeDecay, 2, 30,
         293.15f, 29, -257, -1, 257, -1, 273.15f, ElementId::ICEI, 373, ElementId::WTRV},
        {ElementId::WTRV, "WTRV", 0xA0A0FF, 6, ElemGas, 0, 1, 395.15f, 48, -257, -1, 257, -1, 371,
         ElementId::HandledInCode, 10000, -1},
        {ElementId::DUST, "DUST", 0xFFE0A0, 8, ElemGranular | ElemLifeDecay | ElemLifeDecayKill, 1, 85, 295.15f, 70,
         -257, -1, 257, -1, -1, -1, 10000, -1},
        {ElementId::FRZZ, "FRZZ", 0xC0E0FF, 8, ElemGranular, 1, 50, 253.15f, 46, -257, -1, 1.8f, ElementId::SNOW, 50,
         ElementId::ICEI, 273.15f, ElementId::FRZW},
        {ElementId::PSTS, "PSTS", 0x776677, 16, ElemSolid, 0, 100, 293.15f, 29, 0.5f, ElementId::PSTE, 257, -1, -1, -1,
         10000, -1},
        {ElementId::VRSG, "VRSG", 0xFE68FE, 6, ElemGas | ElemHurtsFigures, 0, 1, 795.15f, 251, -257, -1, 257, -1, 673,
         ElementId::VIRS, 10000, -1},
        {ElementId::SHLD4, "SHD4", 0x212121, 17, ElemSolid | ElemLifeDecay, 0, 100, 295.15f, 0, -257, -1, 40,
         ElementId::NONE, -1, -1, 10000, -1},
        {ElementId::BMTL, "BMTL", 0x505070, 9, ElemSolid | ElemConductor | ElemHotGlow | ElemLifeDecay, 0, 100, 295.15f,
         251, -257, -1, 1, ElementId::HandledInCode, -1, -1, 1273, ElementId::LAVA},
        {ElementId::TRON, "TRON", 0xA9FF00, 11, ElemSolid | ElemLifeDecay | ElemLifeKill, 0, 100, 0, 40, -257, -1, 257,
         -1, -1, -1, 10000, -1},
        {ElementId::PLSM, "PLSM", 0xBB99FF, 6, ElemGas | ElemLifeDecay | ElemLifeKill, 0, 1, 10273.15f, 5, -257, -1,
         257, -1, -1, -1, 10000, -1},
    };
    const std::vector<Element> table = MakeElementTable();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Element& e = table[c.id];
        EXPECT_STREQ(e.Name, c.name);
        EXPECT_EQ(e.Colour, c.colour);
        EXPECT_EQ(e.MenuSection, c.section);
        EXPECT_EQ(e.Properties, c.properties);
        EXPECT_EQ(e.Falldown, c.falldown);
        EXPECT_EQ(e.Weight, c.weight);
        // Both sides are floats, so decimal literals round the same way and exact equality works.
        EXPECT_EQ(e.Temperature, c.temperature);
        EXPECT_EQ(e.HeatConduct, c.heatConduct);
        EXPECT_EQ(e.LowPressure, c.lowPressure);
        EXPECT_EQ(e.LowPressureTransition, c.lowPressureTo);
        EXPECT_EQ(e.HighPressure, c.highPressure);
        EXPECT_EQ(e.HighPressureTransition, c.highPressureTo);
        EXPECT_EQ(e.LowTemperature, c.lowTemperature);
        EXPECT_EQ(e.LowTemperatureTransition, c.lowTemperatureTo);
        EXPECT_EQ(e.HighTemperature, c.highTemperature);
        EXPECT_EQ(e.HighTemperatureTransition, c.highTemperatureTo);
    }
}

TEST(ElementRegistry, OnlyDustAndTheDuplicatorRayDrawFlatColour)
{
    const std::vector<Element> table = MakeElementTable();

    for (int id = 0; id < static_cast<int>(table.size()); id++) {
        // A null AppearanceFn leaves the base colour as it is; LookOf in ElementStep.h skips the
        // call in that case. A default record points to DefaultAppearance, so these two elements
        // must clear the pointer themselves.
        const bool flat = id == ElementId::DUST || id == ElementId::DRAY;
        // Comparing two booleans checks both directions: these two must have no function, and
        // every other element must have one.
        EXPECT_EQ(table[id].AppearanceFn == nullptr, flat) << tagsById[id];
        // Only the eraser draws its own menu icon.
        EXPECT_EQ(table[id].MenuIconFn != nullptr, id == ElementId::NONE) << tagsById[id];
    }
}

TEST(ElementRegistry, EveryTransitionLeadsToADefinedElementAndEverySectionExists)
{
    const std::vector<Element> table = MakeElementTable();

    // A transition holds one of the two marker values or a real id. Zero is a real id: SHLD4 has
    // NONE as its target at the high pressure limit of 40.
    const auto valid = [](int to) {
        return to == ElementId::NoTransition || to == ElementId::HandledInCode ||
               (to >= 0 && to < ElementId::DefinedCount);
    };
    for (const Element& e : table) {
        SCOPED_TRACE(e.UniqueName);
        EXPECT_TRUE(valid(e.LowPressureTransition));
        EXPECT_TRUE(valid(e.HighPressureTransition));
        EXPECT_TRUE(valid(e.LowTemperatureTransition));
        EXPECT_TRUE(valid(e.HighTemperatureTransition));
        // Section 0, the record's default, is not accepted, so an element that never sets its
        // section fails here. The description check works the same way against the default text.
        EXPECT_TRUE((e.MenuSection >= 1 && e.MenuSection <= 12) || e.MenuSection == 16 || e.MenuSection == 17);
        EXPECT_STRNE(e.Description, "No description");
    }
}

TEST(ElementRegistry, EachCallBuildsRecordsOfItsOwn)
{
    // Water starts visible and dust at 295.15, so both edits differ from the built values; if
    // records were shared between calls, the second table would show the edits.
    std::vector<Element> first = MakeElementTable();
    first[ElementId::WATR].MenuVisible = 0;
    first[ElementId::DUST].Temperature = 9000;

    const std::vector<Element> second = MakeElementTable();
    EXPECT_EQ(second[ElementId::WATR].MenuVisible, 1);
    EXPECT_EQ(second[ElementId::DUST].Temperature, 295.15f);
}

TEST(ElementRegistry, EverySimulationStartsFromItsOwnCopy)
{
    auto first = std::make_unique<Simulation>();
    auto second = std::make_unique<Simulation>();

    EXPECT_EQ(first->definedElementCount, ElementId::DefinedCount);
    // Slots from DefinedCount up to TableSize must hold default records, so an id without an
    // element reads as unavailable.
    for (int id = 0; id < ElementId::TableSize; id++) {
        const Element& e = first->elementTable[id];
        if (id < ElementId::DefinedCount) {
            EXPECT_EQ(e.UniqueName, "DEFAULT_PT_" + std::string(tagsById[id])) << "id " << id;
        } else {
            EXPECT_STREQ(e.UniqueName, "DEFAULT_INVALID") << "id " << id;
            EXPECT_EQ(e.Available, 0) << "id " << id;
        }
        const bool acquired =
            id == ElementId::WATR || id == ElementId::FIRE || id == ElementId::STNE || id == ElementId::O2;
        EXPECT_EQ(first->elementsAcquired[id], acquired) << "id " << id;
    }

    // The edit must stay in the first simulation. Dust starts hidden, so an edit that leaked into
    // the second one or into a fresh table would read as 1.
    first->elementTable[ElementId::DUST].MenuVisible = 1;
    EXPECT_EQ(second->elementTable[ElementId::DUST].MenuVisible, 0);
    EXPECT_EQ(MakeElementTable()[ElementId::DUST].MenuVisible, 0);
}
