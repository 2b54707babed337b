/*
 * Keeps the fixed data on walls, menu sections, Game-of-Life types and latent heat, and hands it
 * out as freshly built vectors. The Simulation constructor calls the Make functions and copies the
 * results into its own members, so changing a returned table affects nobody else. Game-of-Life
 * rules are written as digit strings and expanded into rows of numbers by MakeLifeRuleTable. The
 * one piece of state that can be changed from outside is the wall icon generator, which has to be
 * supplied before the tables that should carry it are made.
 */
#include "particles/SimulationTables.h"

#include "elements/ElementIds.h"

#include <atomic>

namespace {

// A row's position is the wall number stored in wallMap, so reordering rows changes what existing
// numbers mean. The nullptr column is iconFn, which MakeWallTypeTable fills in.
constexpr WallTypeInfo WallRows[WallId::Count] = {
    {0x808080, 0x000000, 0, nullptr, "ERASE", "DEFAULT_WL_ERASE", "Erases walls."},
    {0xC0C0C0, 0x101010, 0, nullptr, "CONDUCTIVE WALL", "DEFAULT_WL_CNDTW", "Blocks everything. Conductive."},
    {0x808080, 0x808080, 0, nullptr, "EWALL", "DEFAULT_WL_EWALL",
     "E-Wall. Becomes transparent when electricity is connected."},
    {0xFF8080, 0xFF2008, 1, nullptr, "DETECTOR", "DEFAULT_WL_DTECT",
     "Detector. Generates electricity when a particle is inside."},
    {0x808080, 0x000000, 0, nullptr, "STREAMLINE", "DEFAULT_WL_STRM", "Streamline. Set start point of a streamline."},
    {0x8080FF, 0x000000, 1, nullptr, "FAN", "DEFAULT_WL_FAN",
     "Fan. Accelerates air. Use the line tool to set direction and strength."},
    {0xC0C0C0, 0x101010, 2, nullptr, "LIQUID WALL", "DEFAULT_WL_LIQD",
     "Allows liquids, blocks all other particles. Conductive."},
    {0x808080, 0x000000, 1, nullptr, "ABSORB WALL", "DEFAULT_WL_ABSRB",
     "Absorbs particles but lets air currents through."},
    {0x808080, 0x000000, 3, nullptr, "WALL", "DEFAULT_WL_WALL", "Basic wall, blocks everything."},
    {0x3C3C3C, 0x000000, 1, nullptr, "AIRONLY WALL", "DEFAULT_WL_AIR", "Allows air, but blocks all particles."},
    {0x575757, 0x000000, 1, nullptr, "POWDER WALL", "DEFAULT_WL_POWDR", "Allows powders, blocks all other particles."},
    {0xFFFF22, 0x101010, 2, nullptr, "CONDUCTOR", "DEFAULT_WL_CNDTR",
     "Conductor. Allows all particles to pass through and conducts electricity."},
    {0x242424, 0x101010, 0, nullptr, "EHOLE", "DEFAULT_WL_EHOLE",
     "E-Hole. absorbs particles, releases them when powered."},
    {0x579777, 0x000000, 1, nullptr, "GAS WALL", "DEFAULT_WL_GAS", "Allows gases, blocks all other particles."},
    {0xFFEE00, 0xAA9900, 4, nullptr, "GRAVITY WALL", "DEFAULT_WL_GRVTY",
     "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this."},
    {0xFFAA00, 0xAA5500, 4, nullptr, "ENERGY WALL", "DEFAULT_WL_ENRGY",
     "Allows energy particles, blocks all other particles."},
    {0xDCDCDC, 0x000000, 1, nullptr, "AIRBLOCK WALL", "DEFAULT_WL_NOAIR", "Allows all particles, but blocks air."},
    {0x808080, 0x000000, 0, nullptr, "ERASEALL", "DEFAULT_WL_ERASEA", "Erases walls, particles, and signs."},
};

// Rows are copied by position into menuSections, so a row's place is its section number. An extra
// row does not compile, but a lacking one would leave a zeroed section at the end.
constexpr MenuSectionInfo SectionRows[MenuSectionCount] = {
    {"\xC1", "Walls", 0, 1},        {"\xC2", "Electronics", 0, 1}, {"\xD6", "Powered Materials", 0, 1},
    {"\x99", "Sensors", 0, 1},      {"\xE2", "Force", 0, 1},       {"\xC3", "Explosives", 0, 1},
    {"\xC5", "Gasses", 0, 1},       {"\xC4", "Liquids", 0, 1},     {"\xD0", "Powders", 0, 1},
    {"\xD1", "Solids", 0, 1},       {"\xC6", "Radioactive", 0, 1}, {"\xCC", "Special", 0, 1},
    {"\xD2", "Game Of Life", 0, 1}, {"\xD7", "Tools", 0, 1},       {"\xE4", "Decoration tools", 0, 1},
    {"\xCC", "Favorites", 0, 1},
};

// A Game-of-Life type with its rule: the neighbour counts at which an empty pixel is born, those at which a live
// cell stays, and the number of states a cell passes through.
struct LifeRule
{
    const char* name;
    unsigned colour;
    // Each character is one neighbour count: "36" means 3 or 6, not thirty-six. A digit must not
    // occur twice in a string, since MakeLifeRuleTable adds a value for each occurrence.
    const char* born;
    const char* stays;
    // 2 is the plain case of dead and alive; a larger number adds stages between the two.
    int states;
    const char* description;
};

// The position is the type number, which also picks the entry in OldLifeNumbers, so both lists
// must keep the same order. The description repeats the rule as text and is not derived from it;
// change the two together.
constexpr LifeRule LifeRows[LifeTypeCount] = {
    {"GOL", 0x0CAC00, "3", "23", 2, "Game Of Life: Begin 3/Stay 23"},
    {"HLIF", 0xFF0000, "36", "23", 2, "High Life: B36/S23"},
    {"ASIM", 0x0000FF, "345", "4567", 2, "Assimilation: B345/S4567"},
    {"2x2", 0xFFFF00, "36", "125", 2, "2x2: B36/S125"},
    {"DANI", 0x00FFFF, "3678", "34678", 2, "Day and Night: B3678/S34678"},
    {"AMOE", 0xFF00FF, "357", "1358", 2, "Amoeba: B357/S1358"},
    {"MOVE", 0xFFFFFF, "368", "245", 2, "'Move' particles. Does not move things.. it is a life type: B368/S245"},
    {"PGOL", 0xE05010, "357", "238", 2, "Pseudo Life: B357/S238"},
    {"DMOE", 0x500000, "35678", "5678", 2, "Diamoeba: B35678/S5678"},
    {"34", 0x500050, "34", "34", 2, "34: B34/S34"},
    {"LLIF", 0x505050, "345", "5", 2, "Long Life: B345/S5"},
    {"STAN", 0x5000FF, "3678", "235678", 2, "Stains: B3678/S235678"},
    {"SEED", 0xFBEC7D, "2", "", 2, "Seeds: B2/S"},
    {"MAZE", 0xA8E4A0, "3", "12345", 2, "Maze: B3/S12345"},
    {"COAG", 0x9ACD32, "378", "235678", 2, "Coagulations: B378/S235678"},
    {"WALL", 0x0047AB, "45678", "2345", 2, "Walled cities: B45678/S2345"},
    {"GNAR", 0xE5B73B, "1", "1", 2, "Gnarl: B1/S1"},
    {"REPL", 0x259588, "1357", "1357", 2, "Replicator: B1357/S1357"},
    {"MYST", 0x0C3C00, "3458", "05678", 2, "Mystery: B3458/S05678"},
    {"LOTE", 0xFF0000, "37", "3458", 4, "Living on the Edge: B37/S3458/4"},
    {"FRG2", 0x00FF00, "3", "124", 3, "Like Frogs rule: B3/S124/3"},
    {"STAR", 0x0000FF, "278", "3456", 6, "Like Star Wars rule: B278/S3456/6"},
    {"FROG", 0x00AA00, "34", "12", 3, "Frogs: B34/S12/3"},
    {"BRAN", 0xCCCC00, "246", "6", 3, "Brian 6: B246/S6/3"},
};

// Element numbers that the Game-of-Life types had in old saves, in type order.
constexpr int OldLifeNumbers[LifeTypeCount] = {78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,
                                               134, 135, 136, 137, 138, 139, 140, 142, 143, 144, 145, 146};

// The values are added per neighbour count, so a count that both bears and keeps a cell holds 1 +
// 2 = 3, and either part can be tested as a bit.
constexpr int LifeDies = 0;
constexpr int LifeSurvives = 1;
constexpr int LifeBorn = 2;

// Set once while the program starts; tables are made on any thread, so it is read atomically.
std::atomic<WallIconGenerator> wallIconGenerator{nullptr};

} // namespace

// Reaches only tables made afterwards. A Simulation copies its wall table while it is constructed
// and does not see a later generator.
void SupplyWallIcons(WallIconGenerator generator)
{
    wallIconGenerator.store(generator);
}

std::vector<WallTypeInfo> MakeWallTypeTable()
{
    std::vector<WallTypeInfo> rows(std::begin(WallRows), std::end(WallRows));
    // Loaded once ahead of the loop, so all rows of one table carry the same generator even if
    // another thread stores one meanwhile. It is null until one has been supplied.
    const WallIconGenerator generator = wallIconGenerator.load();
    for (WallTypeInfo& row : rows)
        row.iconFn = generator;
    return rows;
}

std::vector<MenuSectionInfo> MakeMenuSectionTable()
{
    return std::vector<MenuSectionInfo>(std::begin(SectionRows), std::end(SectionRows));
}

std::vector<LifeTypeInfo> MakeLifeTypeTable()
{
    std::vector<LifeTypeInfo> types;
    types.reserve(LifeTypeCount);
    for (int type = 0; type < LifeTypeCount; type++) {
        const LifeRule& row = LifeRows[type];
        // The third value is the type number itself, counted from 0, not the rule row, which is
        // one higher.
        types.push_back({row.name, row.colour, type, row.description});
    }
    return types;
}

// Gives one row per type plus the empty rule in front, so type 19, LOTE, has its rule in row 20.
// In a row, the column is the number of live neighbours and the last column holds the number of
// states.
std::vector<std::array<int, LifeRuleColumns>> MakeLifeRuleTable()
{
    std::vector<std::array<int, LifeRuleColumns>> rules(LifeTypeCount + 1);
    rules[0].fill(LifeDies);
    // The empty rule bears and keeps nothing at any count, yet still has a valid number of states.
    rules[0][LifeRuleColumns - 1] = 2;
    for (int type = 0; type < LifeTypeCount; type++) {
        const LifeRule& row = LifeRows[type];
        std::array<int, LifeRuleColumns>& rule = rules[type + 1];
        rule.fill(LifeDies);
        // HLIF, born "36" and stays "23", yields 1 in column 2, 3 in column 3, 2 in column 6 and 0
        // in the other counts. The digits index the row unchecked, so they must stay below the
        // last column.
        for (const char* digit = row.born; *digit; digit++)
            rule[*digit - '0'] += LifeBorn;
        for (const char* digit = row.stays; *digit; digit++)
            rule[*digit - '0'] += LifeSurvives;
        rule[LifeRuleColumns - 1] = row.states;
    }
    return rules;
}

// The old numbers jump from 89 to 134 and from 140 to 142, so they are listed rather than computed
// from the type.
std::vector<int> MakeLifeMenuTable()
{
    return std::vector<int>(std::begin(OldLifeNumbers), std::end(OldLifeNumbers));
}

std::vector<int> MakeLatentHeatTable()
{
    // Starts at 0 throughout, so an element not named below has no latent heat.
    std::vector<int> heat(ElementId::TableSize, 0);
    for (int liquid : {ElementId::WATR, ElementId::DSTW, ElementId::SLTW, ElementId::CBNW})
        heat[liquid] = 7500;
    heat[ElementId::ICEI] = 1095;
    heat[ElementId::SNOW] = 1095;
    heat[ElementId::METL] = 919;
    return heat;
}

// Indexed by type number from 0. The table is built on the first call, which the language makes
// safe against concurrent callers, and the reference stays valid until the program ends.
const std::array<unsigned, LifeTypeCount>& LifeTypeColours()
{
    static const std::array<unsigned, LifeTypeCount> colours = [] {
        std::array<unsigned, LifeTypeCount> table{};
        const std::vector<LifeTypeInfo> types = MakeLifeTypeTable();
        for (size_t type = 0; type < types.size() && type < table.size(); type++)
            table[type] = types[type].colour;
        return table;
    }();
    return colours;
}
