/*
 * Copies settings between the client's preferences and the objects that use them: the renderer,
 * the simulation, the achievement record and the favourites store. Reading applies each value
 * directly to its object, and storing collects the values from those live objects again.
 * StoreDiscoveries can run alone to write only found elements and achievements; StorePreferences
 * includes it.
 */
#include "client/Client.h"
#include "game/FavoritesStore.h"
#include "game/GameModel.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "rendering/Renderer.h"

#include <json/json.h>

namespace {

// Wraps each number as an unsigned JSON value, the element type StorePrefList is given here; an
// empty input gives an empty list.
std::vector<Json::Value> UnsignedValues(const std::vector<uint32_t>& numbers)
{
    std::vector<Json::Value> values;
    for (const uint32_t n : numbers)
        values.emplace_back(Json::UInt(n));
    return values;
}

} // namespace

void GameModel::ReadPreferences()
{
    renderer->SelectColourMode(client.ReadPrefUInt("Renderer.ColourMode", 0));
    // An empty list leaves the renderer's present display modes in place instead of clearing them;
    // the render modes below follow the same rule.
    if (const std::vector<unsigned> modes = client.ReadPrefUIntList("Renderer.DisplayModes"); !modes.empty())
        renderer->ReplaceDisplayModes(std::vector<uint32_t>(modes.begin(), modes.end()));
    if (const std::vector<unsigned> modes = client.ReadPrefUIntList("Renderer.RenderModes"); !modes.empty())
        renderer->ReplaceRenderModes(std::vector<uint32_t>(modes.begin(), modes.end()));
    renderer->showGravityField = client.ReadPrefBool("Renderer.GravityField", false);
    renderer->decorationsEnabled = client.ReadPrefBool("Renderer.Decorations", true) ? 1 : 0;

    edgeMode = client.ReadPrefInt("Simulation.EdgeMode", 0);
    simulation->ApplyEdgeMode(edgeMode);
    // Only a non-zero value acts: zero does not stop a worker that is already running.
    if (client.ReadPrefInt("Simulation.NewtonianGravity", 0))
        simulation->newtonianGravity->StartWorker();
    simulation->aheat_enable = client.ReadPrefInt("Simulation.AmbientHeat", 0);
    simulation->prettyPowder = client.ReadPrefInt("Simulation.PrettyPowder", 0);
    const std::vector<unsigned> acquired = client.ReadPrefUIntList("Simulation.ElementsAcquired");
    // The position in the list is the element id. A list of three entries sets ids 0 to 2 and
    // leaves the others as they were, and entries beyond TableSize are ignored.
    for (size_t id = 0; id < acquired.size() && id < static_cast<size_t>(ElementId::TableSize); id++)
        simulation->elementsAcquired[id] = acquired[id] != 0;
    achievements = AchievementRecord(client.ReadPrefUIntList("Achievements"));
    FavoritesStore::Instance().SetList(client.ReadPrefStringList("Favorites"));
}

void GameModel::StoreDiscoveries()
{
    std::vector<Json::Value> acquired;
    // Writes one entry for each id in ascending order, found or not, because reading takes the
    // position as the id.
    for (int id = 0; id < ElementId::TableSize; id++)
        acquired.emplace_back(simulation->elementsAcquired[id]);
    client.StorePrefList("Simulation.ElementsAcquired", acquired);
    client.StorePrefList("Achievements", UnsignedValues(achievements.EarnedList()));
}

void GameModel::StorePreferences()
{
    client.StorePref("Renderer.ColourMode", Json::UInt(renderer->CurrentColourMode()));
    client.StorePrefList("Renderer.DisplayModes", UnsignedValues(renderer->DisplayModeList()));
    client.StorePrefList("Renderer.RenderModes", UnsignedValues(renderer->RenderModeList()));
    client.StorePref("Renderer.GravityField", renderer->showGravityField);
    client.StorePref("Renderer.Decorations", renderer->decorationsEnabled != 0);
    client.StorePref("Renderer.DebugMode", renderer->debugLines);
    // This is the model's own member, not the simulation's value, so the edge mode of a loaded
    // save does not end up in the preferences.
    client.StorePref("Simulation.EdgeMode", edgeMode);
    client.StorePref("Simulation.NewtonianGravity", simulation->newtonianGravity->gravityEnable ? 1 : 0);
    client.StorePref("Simulation.AmbientHeat", simulation->aheat_enable);
    client.StorePref("Simulation.PrettyPowder", simulation->prettyPowder);
    StoreDiscoveries();
    client.StorePref("Decoration.Red", int(decorationColour.r));
    client.StorePref("Decoration.Green", int(decorationColour.g));
    client.StorePref("Decoration.Blue", int(decorationColour.b));
    client.StorePref("Decoration.Alpha", int(decorationColour.a));
    std::vector<Json::Value> favourites;
    for (const std::string& identifier : FavoritesStore::Instance().List())
        favourites.emplace_back(identifier);
    client.StorePrefList("Favorites", favourites);
}
