/*
 * Builds the model's tools from the simulation's tables of elements, walls and tools, and sorts
 * them into menus. RebuildToolMenus runs the whole sequence: it notes which tools the slots hold,
 * retires the old menus, fills new ones and finds the slot tools again by identifier, because a
 * rebuild replaces the tool objects. Element tools that are not placed in a menu go to a spare
 * list, where lookups still find them. Favourites are listed last, as pointers to tools that other
 * menus own. Observers are told after the lists and slots have been set.
 */
#include "elements/ElementIds.h"
#include "elements/SimTool.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "game/GameModelObserver.h"
#include "game/Menu.h"
#include "game/tools/DecorationTool.h"
#include "game/tools/ElementTool.h"
#include "game/tools/SampleTool.h"
#include "game/tools/SignTool.h"
#include "game/tools/WallTool.h"
#include "game/tools/WindTool.h"
#include "particles/Simulation.h"

namespace {

// The elements whose discovered flag never changes, so their menu visibility is left as it is.
bool KeepsOwnVisibility(int id)
{
    using namespace ElementId;
    return id == NONE || id == WATR || id == FIRE || id == STNE || id == O2;
}

// Colours are packed as 0xRRGGBB: 0xFF8000 splits into red 255, green 128 and blue 0. The shift
// binds tighter than the mask, so no brackets are needed.
int Red(unsigned colour)
{
    return colour >> 16 & 0xFF;
}

int Green(unsigned colour)
{
    return colour >> 8 & 0xFF;
}

int Blue(unsigned colour)
{
    return colour & 0xFF;
}

// The id only selects the class of the tool; the arguments are the same in each case. An element
// that needs no special handling gets a plain ElementTool. The caller owns the result.
std::unique_ptr<Tool> MakeElementTool(int id, const Element& element)
{
    const int r = Red(element.Colour), g = Green(element.Colour), b = Blue(element.Colour);
    switch (id) {
    case ElementId::LIGH:
        return std::make_unique<Element_LIGH_Tool>(id, element.Name, element.Description, r, g, b, element.UniqueName,
                                                   element.MenuIconFn);
    case ElementId::TESC:
        return std::make_unique<Element_TESC_Tool>(id, element.Name, element.Description, r, g, b, element.UniqueName,
                                                   element.MenuIconFn);
    case ElementId::STKM:
    case ElementId::STKM2:
    case ElementId::FIGH:
        return std::make_unique<PlopTool>(id, element.Name, element.Description, r, g, b, element.UniqueName,
                                          element.MenuIconFn);
    default:
        return std::make_unique<ElementTool>(id, element.Name, element.Description, r, g, b, element.UniqueName,
                                             element.MenuIconFn);
    }
}

// The identifier is the key that FindTool and the favourites store compare, so the entries of
// DecorationDefaults must match the strings used here.
struct DecorationToolInfo
{
    int mode;
    const char* name;
    const char* identifier;
    const char* description;
};

// In menu order; the mode is the simulation's decoration mode.
constexpr DecorationToolInfo DecorationTools[] = {
    {1, "ADD", "DEFAULT_DECOR_ADD", "Colour blending: Add."},
    {2, "SUB", "DEFAULT_DECOR_SUB", "Colour blending: Subtract."},
    {3, "MUL", "DEFAULT_DECOR_MUL", "Colour blending: Multiply."},
    {4, "DIV", "DEFAULT_DECOR_DIV", "Colour blending: Divide."},
    {5, "SMDG", "DEFAULT_DECOR_SMDG", "Smudge tool, blends surrounding deco together."},
    {6, "CLR", "DEFAULT_DECOR_CLR", "Erase any set decoration."},
    {0, "SET", "DEFAULT_DECOR_SET", "Draw decoration (No blending)."},
};

// Defaults are kept as identifiers in slot order, not as tool pointers, because each rebuild makes
// new tools; RebuildToolMenus looks them up with FindTool.
constexpr const char* RegularDefaults[Slot::Count] = {"DEFAULT_PT_WATR", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE",
                                                      "DEFAULT_PT_NONE"};
constexpr const char* DecorationDefaults[Slot::Count] = {"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR", "DEFAULT_UI_SAMPLE",
                                                         "DEFAULT_PT_NONE"};

} // namespace

// The old tools stay alive until the frame ends: the tool whose own call made the discovery may still be running.
void GameModel::RetireTools()
{
    // The favourites list points at tools owned by other menus, so it is emptied before the menus
    // are handed over. On the first build there are no menus yet, hence the size check.
    if (menus.size() > MenuIndex::Favourites)
        menus[MenuIndex::Favourites]->ClearTools();
    for (auto& menu : menus)
        retiredMenus.push_back(std::move(menu));
    // Moving out of the vector leaves null pointers behind, which must go before new menus are
    // added, since menus are addressed by position.
    menus.clear();
    shownTools.clear();
    for (auto& tool : spareTools)
        retiredTools.push_back(std::move(tool));
    spareTools.clear();
    // These are plain pointers to the retired tools; left in place, ElementToolById would return
    // an old tool before a new one.
    elementToolIndex.clear();
}

// Needs the new menus in place and MenuVisible up to date. Each available element gets exactly one
// tool here, owned either by its menu or by spareTools.
void GameModel::BuildElementTools()
{
    Simulation& sim = *simulation;
    for (int id = 0; id < ElementId::TableSize; id++) {
        const Element& element = sim.elementTable[id];
        if (!element.Available)
            continue;
        std::unique_ptr<Tool> tool = MakeElementTool(id, element);
        // The pointer is taken before the move, which empties the unique_ptr; the tool itself
        // stays at the same address under its new owner.
        elementToolIndex.push_back(tool.get());
        // The plain LIFE tool always goes to the spare list, as its menu shows one tool per life
        // type instead. The section range is tested before it is used as an index.
        if (id != ElementId::LIFE && element.MenuSection >= 0 && element.MenuSection < MenuIndex::Count &&
            element.MenuVisible)
            menus[element.MenuSection]->AddTool(std::move(tool));
        else
            spareTools.push_back(std::move(tool));
    }
    if (sim.elementsAcquired[ElementId::LIFE]) {
        for (int type = 0; type < LifeTypeCount; type++) {
            const LifeTypeInfo& life = sim.lifeTypes[type];
            // The tool id carries the life type above the low eight bits: type 3 gives 768
            // combined with the LIFE id. These tools are not entered in elementToolIndex, so
            // ElementToolById does not find them.
            menus[MenuIndex::GameOfLife]->AddTool(std::make_unique<ElementTool>(
                type << 8 | ElementId::LIFE, life.name, life.description, Red(life.colour), Green(life.colour),
                Blue(life.colour), std::string("DEFAULT_PT_LIFE_") + life.name));
        }
    }
}

void GameModel::BuildFixedTools()
{
    Simulation& sim = *simulation;
    for (int wall = 0; wall < WallId::Count; wall++) {
        const WallTypeInfo& info = sim.wallTypes[wall];
        menus[MenuIndex::Walls]->AddTool(std::make_unique<WallTool>(wall, "", info.description, Red(info.colour),
                                                                    Green(info.colour), Blue(info.colour),
                                                                    info.identifier, info.iconFn));
    }
    // The tool id is the position in simTools. The wind tool added below has id 0 as well, so ids
    // alone do not tell the tools of this menu apart.
    for (int k = 0; k < static_cast<int>(sim.simTools.size()); k++) {
        const SimTool& simTool = *sim.simTools[k];
        menus[MenuIndex::Tools]->AddTool(std::make_unique<Tool>(k, simTool.Name, simTool.Description,
                                                                Red(simTool.Colour), Green(simTool.Colour),
                                                                Blue(simTool.Colour), simTool.UniqueName));
    }
    menus[MenuIndex::Tools]->AddTool(
        std::make_unique<WindTool>(0, "WIND", "Creates air movement.", 64, 64, 64, "DEFAULT_UI_WIND"));
    menus[MenuIndex::Tools]->AddTool(std::make_unique<SignTool>(this));
    menus[MenuIndex::Tools]->AddTool(std::make_unique<SampleTool>(this));
    for (const DecorationToolInfo& info : DecorationTools)
        menus[MenuIndex::Decoration]->AddTool(std::make_unique<DecorationTool>(
            renderer.get(), info.mode, info.name, info.description, 0, 0, 0, info.identifier));
}

// The order matters: visibility flags feed the menus, the menus must exist before tools are added,
// and the slots can be looked up only after that.
void GameModel::RebuildToolMenus()
{
    Simulation& sim = *simulation;
    const int rememberedMenu = openMenuIndex;
    std::string rememberedSlots[Slot::Count];
    // Only the regular slots are remembered; the decoration slots return to their defaults on each
    // rebuild.
    for (int k = 0; k < Slot::Count; k++)
        rememberedSlots[k] = regularSlots[k] ? regularSlots[k]->Identifier() : std::string();

    // Apart from the exceptions, an element shows in its menu exactly when it has been acquired.
    // Both the section loop below and BuildElementTools read this flag.
    for (int id = 0; id < ElementId::TableSize; id++) {
        if (!KeepsOwnVisibility(id))
            sim.elementTable[id].MenuVisible = sim.elementsAcquired[id] ? 1 : 0;
    }
    RetireTools();

    // Section 0 and those after GameOfLife are not hidden here; they keep their flag unless a
    // visible element sets it to 1.
    for (int section = 1; section <= MenuIndex::GameOfLife; section++)
        sim.menuSections[section].visible = 0;
    for (int id = 0; id < ElementId::TableSize; id++) {
        const Element& element = sim.elementTable[id];
        if (element.Available && element.MenuVisible && element.MenuSection >= 0 &&
            element.MenuSection < MenuIndex::Count)
            sim.menuSections[element.MenuSection].visible = 1;
    }
    // Hidden sections get a menu too, so that a menu's position equals its MenuIndex value.
    for (int section = 0; section < MenuIndex::Count; section++) {
        const MenuSectionInfo& info = sim.menuSections[section];
        menus.push_back(std::make_unique<Menu>(info.glyph[0], info.name, info.visible != 0));
    }
    BuildElementTools();
    BuildFixedTools();
    // The decoration tools have just been made with colour 0, 0, 0, so the current colour is set
    // again now that they exist.
    SetDecorationColour(decorationColour);

    for (int k = 0; k < Slot::Count; k++) {
        decorationSlots[k] = FindTool(DecorationDefaults[k]);
        regularSlots[k] = FindTool(RegularDefaults[k]);
    }
    // A slot that held a tool takes the new tool with the same identifier; a slot that held none
    // keeps the default set above.
    for (int k = 0; k < Slot::Count; k++) {
        if (!rememberedSlots[k].empty())
            regularSlots[k] = FindTool(rememberedSlots[k]);
    }
    recentTool = (*slotTools)[Slot::Left];
    // A remembered index of -1 stands for no open menu, and Powders is opened then.
    openMenuIndex = rememberedMenu == -1 ? MenuIndex::Powders : rememberedMenu;
    shownTools = menus[openMenuIndex]->Tools();

    NotifyAll([this](GameModelObserver& view) { view.NotifyMenusChanged(this); });
    NotifyAll([this](GameModelObserver& view) { view.NotifyShownToolsChanged(this); });
    NotifyAll([this](GameModelObserver& view) { view.NotifySlotToolsChanged(this); });
    NotifyAll([this](GameModelObserver& view) { view.NotifyRecentToolChanged(this); });
    // Comes last because it collects from the finished menus. If Favourites is the open menu, this
    // call also refreshes shownTools and tells the observers again.
    RebuildFavoritesMenu();
}

// Favourites appear in menu order, not in the order they were marked. Spare tools are not
// searched, so a favourite element that is hidden from its menu is not listed. The menus must have
// been built.
void GameModel::RebuildFavoritesMenu()
{
    Menu& favourites = *menus[MenuIndex::Favourites];
    const FavoritesStore& store = FavoritesStore::Instance();
    favourites.ClearTools();
    for (int menu = 0; menu < static_cast<int>(menus.size()); menu++) {
        // Skipping the favourites menu avoids adding to the list while walking it.
        if (menu == MenuIndex::Favourites)
            continue;
        for (Tool* tool : menus[menu]->Tools()) {
            if (store.Contains(tool->Identifier()))
                favourites.ListTool(tool);
        }
    }
    if (openMenuIndex == MenuIndex::Favourites)
        shownTools = favourites.Tools();
    NotifyAll([this](GameModelObserver& view) { view.NotifyMenusChanged(this); });
    NotifyAll([this](GameModelObserver& view) { view.NotifyShownToolsChanged(this); });
    NotifyAll([this](GameModelObserver& view) { view.NotifySlotToolsChanged(this); });
    NotifyAll([this](GameModelObserver& view) { view.NotifyRecentToolChanged(this); });
}

// The index must be valid, as it is not checked here. Entering or leaving Decoration swaps the
// whole set of slot tools, and observers hear of the slots only when that set really changes.
void GameModel::OpenMenu(int menu)
{
    openMenuIndex = menu;
    shownTools = menus[menu]->Tools();
    NotifyAll([this](GameModelObserver& view) { view.NotifyShownToolsChanged(this); });
    auto* wanted = menu == MenuIndex::Decoration ? &decorationSlots : &regularSlots;
    if (slotTools != wanted) {
        slotTools = wanted;
        NotifyAll([this](GameModelObserver& view) { view.NotifySlotToolsChanged(this); });
    }
}

std::vector<Menu*> GameModel::Menus() const
{
    std::vector<Menu*> list;
    for (const auto& menu : menus)
        list.push_back(menu.get());
    return list;
}

std::vector<Tool*> GameModel::SpareTools() const
{
    std::vector<Tool*> list;
    for (const auto& tool : spareTools)
        list.push_back(tool.get());
    return list;
}

// An index out of range gives an empty list.
std::vector<Tool*> GameModel::MenuTools(int menu)
{
    return menu >= 0 && menu < static_cast<int>(menus.size()) ? menus[menu]->Tools() : std::vector<Tool*>();
}

// Menus are searched in order before the spare tools, and the first match wins. The result is null
// when nothing matches, and the pointer belongs to the model.
Tool* GameModel::FindTool(const std::string& identifier) const
{
    for (const auto& menu : menus) {
        for (Tool* tool : menu->Tools()) {
            if (tool->Identifier() == identifier)
                return tool;
        }
    }
    for (const auto& tool : spareTools) {
        if (tool->Identifier() == identifier)
            return tool.get();
    }
    return nullptr;
}

// Compares ids instead of indexing, because unavailable elements leave no entry: with ids 0, 1 and
// 3 available, id 3 sits at position 2.
Tool* GameModel::ElementToolById(int id)
{
    for (Tool* tool : elementToolIndex) {
        if (tool->toolId == id)
            return tool;
    }
    return nullptr;
}
