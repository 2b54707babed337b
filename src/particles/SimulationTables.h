#pragma once

#include <array>
#include <memory>
#include <vector>

class ImageBuffer;

// One wall type; the row index is the wall id kept in the wall map and in saves.
struct WallTypeInfo
{
    unsigned colour;     // 0xRRGGBB
    unsigned glowColour; // second colour of the pattern, 0 when none
    int drawStyle;       // 0 drawn per wall id, 1 sparse dots, 2 dots, 3 solid, 4 diagonal stripes
    // The wall's menu icon; drawn by the renderer, which fills it in where it is linked.
    std::unique_ptr<ImageBuffer> (*iconFn)(int wallId, int width, int height);
    const char* name;
    const char* identifier; // "DEFAULT_WL_" + tag
    const char* description;
};

// One tool-menu section; the row index is the MenuSection of elements and tools.
struct MenuSectionInfo
{
    const char* glyph; // one character of the built-in font
    const char* name;
    int itemCount;
    int visible;
};

// One Game-of-Life type; the row index is the ctype of a LIFE particle.
struct LifeTypeInfo
{
    const char* name;
    unsigned colour;
    int ruleRow; // its rule is row ruleRow + 1 of the rule table
    const char* description;
};

// Wall ids.
namespace WallId {
constexpr int Erase = 0;
constexpr int Conductive = 1;
constexpr int EWall = 2;
constexpr int Detector = 3;
constexpr int Streamline = 4;
constexpr int Fan = 5;
constexpr int Liquid = 6;
constexpr int Absorb = 7;
constexpr int Wall = 8;
constexpr int AirOnly = 9;
constexpr int Powder = 10;
constexpr int Conductor = 11;
constexpr int EHole = 12;
constexpr int Gas = 13;
constexpr int Gravity = 14;
constexpr int Energy = 15;
constexpr int AirBlock = 16;
constexpr int EraseAll = 17;
constexpr int Count = 18;
} // namespace WallId

constexpr int MenuSectionCount = 16;
constexpr int LifeTypeCount = 24;
constexpr int LifeRuleColumns = 10; // eight neighbour counts and the state count

// The wall table; every row names the icon generator last supplied, null before any.
std::vector<WallTypeInfo> MakeWallTypeTable();
// The layer that draws walls supplies their icons once, at start-up.
using WallIconGenerator = std::unique_ptr<ImageBuffer> (*)(int wallId, int width, int height);
void SupplyWallIcons(WallIconGenerator generator);
std::vector<MenuSectionInfo> MakeMenuSectionTable();
std::vector<LifeTypeInfo> MakeLifeTypeTable();
std::vector<std::array<int, LifeRuleColumns>> MakeLifeRuleTable();
std::vector<int> MakeLifeMenuTable();
std::vector<int> MakeLatentHeatTable();

// The live-cell colour of each Game-of-Life type, taken from the type table on first use and never changed, so that
// simulations built on any thread share it safely.
const std::array<unsigned, LifeTypeCount>& LifeTypeColours();
