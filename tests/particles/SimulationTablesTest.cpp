/*
 * Compares samples from the constant tables of the simulation with known values and checks
 * properties that must hold for entire tables, such as sizes, prefixes and matching colours. Most
 * tests call the Make functions directly. One builds two scenes instead, to show that a simulation
 * works on its own copies and that changing them does not reach the next one.
 */
#include "particles/SimulationTables.h"

#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

TEST(SimulationTables, EveryTableHasItsFullSize)
{
    EXPECT_EQ(MakeWallTypeTable().size(), static_cast<size_t>(WallId::Count));
    EXPECT_EQ(MakeMenuSectionTable().size(), static_cast<size_t>(MenuSectionCount));
    EXPECT_EQ(MakeLifeTypeTable().size(), static_cast<size_t>(LifeTypeCount));
    // The rule table has one row more than there are types, because row 0 stands for no type.
    EXPECT_EQ(MakeLifeRuleTable().size(), static_cast<size_t>(LifeTypeCount + 1));
    EXPECT_EQ(MakeLifeMenuTable().size(), static_cast<size_t>(LifeTypeCount));
    EXPECT_EQ(MakeLatentHeatTable().size(), static_cast<size_t>(ElementId::TableSize));
}

TEST(SimulationTables, WallsAreNamedForSavesAndMenus)
{
    const auto walls = MakeWallTypeTable();
    const struct
    {
        int id;
        const char* name;
        const char* identifier;
        int drawStyle;
    } cases[] = {{WallId::Erase, "ERASE", "DEFAULT_WL_ERASE", 0},
                 {WallId::Wall, "WALL", "DEFAULT_WL_WALL", 3},
                 {WallId::Gravity, "GRAVITY WALL", "DEFAULT_WL_GRVTY", 4},
                 {WallId::AirBlock, "AIRBLOCK WALL", "DEFAULT_WL_NOAIR", 1},
                 {WallId::Count - 1, "ERASEALL", "DEFAULT_WL_ERASEA", 0}};
    for (const auto& c : cases) {
        EXPECT_STREQ(walls[c.id].name, c.name);
        EXPECT_STREQ(walls[c.id].identifier, c.identifier);
        EXPECT_EQ(walls[c.id].drawStyle, c.drawStyle) << c.name;
    }
    for (const WallTypeInfo& wall : walls)
        EXPECT_EQ(std::string(wall.identifier).rfind("DEFAULT_WL_", 0), 0u) << wall.name;
}

TEST(SimulationTables, MenuSectionsStartVisibleAndEmpty)
{
    const auto sections = MakeMenuSectionTable();
    EXPECT_STREQ(sections[0].name, "Walls");
    EXPECT_STREQ(sections[12].name, "Game Of Life");
    EXPECT_STREQ(sections[15].name, "Favorites");
    // Plain char may be signed, in which case 0x99 would compare as a negative number without the
    // cast.
    EXPECT_EQ(static_cast<unsigned char>(sections[3].glyph[0]), 0x99);
    for (const MenuSectionInfo& section : sections) {
        EXPECT_EQ(section.itemCount, 0) << section.name;
        EXPECT_EQ(section.visible, 1) << section.name;
        EXPECT_EQ(std::string(section.glyph).size(), 1u) << section.name;
    }
}

TEST(SimulationTables, LifeRulesFollowTheirNotation)
{
    const auto rules = MakeLifeRuleTable();
    const struct
    {
        int row;
        // Columns 0 to 8 stand for the number of live neighbours: 1 means survival, 2 birth, 3
        // both and 0 neither. The last column holds the number of states, 2 when the notation
        // names none. B3/S23 therefore has 1 in column 2 and 3 in column 3, and the final 3 of
        // B246/S6/3 goes into the last column.
        std::array<int, LifeRuleColumns> rule;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},  // no type
        {1, {0, 0, 1, 3, 0, 0, 0, 0, 0, 2}},  // GOL B3/S23
        {13, {0, 0, 2, 0, 0, 0, 0, 0, 0, 2}}, // SEED B2/S
        {19, {1, 0, 0, 2, 2, 3, 1, 1, 3, 2}}, // MYST B3458/S05678
        {22, {0, 0, 2, 1, 1, 1, 1, 2, 2, 6}}, // STAR B278/S3456/6
        {24, {0, 0, 2, 0, 2, 0, 3, 0, 0, 3}}, // BRAN B246/S6/3
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules[c.row], c.rule) << "row " << c.row;

    const auto types = MakeLifeTypeTable();
    // The row stored with a type counts from 0 and leaves out the empty row of the rule table.
    // BRAN is type 23, while its rule stands in row 24 above.
    for (int type = 0; type < LifeTypeCount; type++)
        EXPECT_EQ(types[type].ruleRow, type);
    EXPECT_STREQ(types[23].name, "BRAN");
    EXPECT_EQ(MakeLifeMenuTable()[19], 142); // 141 never was a Game-of-Life number
}

TEST(SimulationTables, LatentHeatBelongsToTheMeltingAndBoilingMaterials)
{
    const auto heat = MakeLatentHeatTable();
    EXPECT_EQ(heat[ElementId::WATR], 7500);
    EXPECT_EQ(heat[ElementId::CBNW], 7500);
    EXPECT_EQ(heat[ElementId::SNOW], 1095);
    EXPECT_EQ(heat[ElementId::METL], 919);
    EXPECT_EQ(heat[ElementId::OIL], 0);
    // An id past the defined elements has no latent heat, just like a material such as OIL that
    // the table does not set.
    EXPECT_EQ(heat[255], 0);
}

TEST(SimulationTables, EachSimulationKeepsItsOwnCopies)
{
    Scene first;
    // The first simulation is changed before the second is built. If the two shared their tables,
    // the second would show 0 and 1 here instead of 3 and 7500.
    first.sim.lifeRules[1][3] = 0;
    first.sim.latentHeat[ElementId::WATR] = 1;
    Scene second;
    EXPECT_EQ(second.sim.lifeRules[1][3], 3);
    EXPECT_EQ(second.sim.latentHeat[ElementId::WATR], 7500);
    EXPECT_EQ(second.sim.lifeTypes[5].colour, 0xFF00FFu);
    EXPECT_EQ(second.sim.lifeMenu[0], 78);
    EXPECT_STREQ(second.sim.menuSections[8].name, "Powders");
}

TEST(SimulationTables, LifeColoursMatchTheTypeTable)
{
    const auto types = MakeLifeTypeTable();
    // The colours are also offered as a table of their own, which has to keep the order and values
    // of the type table. A type added or recoloured in only one of them fails here.
    const auto& colours = LifeTypeColours();
    for (int type = 0; type < LifeTypeCount; type++)
        EXPECT_EQ(colours[type], types[type].colour) << types[type].name;
}
