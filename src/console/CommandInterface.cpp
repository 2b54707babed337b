/*
 * Supplies what a console interpreter has before any language is added: hooks that let every event
 * through, a RunCommand that fails, and the name lookups that commands build on. LookupProperty
 * searches a fixed table, while LookupElement searches the element table of the simulation behind
 * gameModel. Both report an unknown name through their return value and do not throw.
 */
#include "console/CommandInterface.h"

#include "console/ConsoleGame.h"
#include "elements/ElementIds.h"
#include "particles/Simulation.h"

#include <strings.h>

namespace {

constexpr int LogEchoed = 0;
constexpr int LogEchoedToo = 2;

// Ties a console name to a member pointer. The pointer belongs to no particular particle, so one
// table serves them all.
struct PropertyEntry
{
    const char* name;
    ConsoleField field;
    ConsoleFieldKind kind;
};

// Only type is marked TypeField, which tells a writer to convert the particle instead of storing
// the number. Both spellings of dcolour lead to the same member.
const PropertyEntry properties[] = {
    {"type", &ParticleRecord::type, ConsoleFieldKind::TypeField},
    {"life", &ParticleRecord::life, ConsoleFieldKind::IntegerField},
    {"ctype", &ParticleRecord::ctype, ConsoleFieldKind::IntegerField},
    {"temp", &ParticleRecord::temp, ConsoleFieldKind::FloatField},
    {"tmp2", &ParticleRecord::tmp2, ConsoleFieldKind::IntegerField},
    {"tmp", &ParticleRecord::tmp, ConsoleFieldKind::IntegerField},
    {"vy", &ParticleRecord::vy, ConsoleFieldKind::FloatField},
    {"vx", &ParticleRecord::vx, ConsoleFieldKind::FloatField},
    {"x", &ParticleRecord::x, ConsoleFieldKind::FloatField},
    {"y", &ParticleRecord::y, ConsoleFieldKind::FloatField},
    {"dcolor", &ParticleRecord::dcolour, ConsoleFieldKind::IntegerField},
    {"dcolour", &ParticleRecord::dcolour, ConsoleFieldKind::IntegerField},
    {"pavg0", &ParticleRecord::pavg0, ConsoleFieldKind::FloatField},
    {"pavg1", &ParticleRecord::pavg1, ConsoleFieldKind::FloatField},
};

// The whole names must agree; a prefix does not match.
bool SameIgnoringCase(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

} // namespace

CommandInterface::CommandInterface(ConsoleGameController* controller, ConsoleGameModel* model)
    : gameModel(model), gameController(controller)
{}

bool CommandInterface::HookToolSelected(int, Tool*)
{
    return true;
}

bool CommandInterface::HookMouseMove(int, int, int, int)
{
    return true;
}

bool CommandInterface::HookMouseDown(int, int, int)
{
    return true;
}

bool CommandInterface::HookMouseUp(int, int, int, int)
{
    return true;
}

bool CommandInterface::HookMouseWheel(int, int, int)
{
    return true;
}

bool CommandInterface::HookKeyPress(int, int, bool, bool, bool)
{
    return true;
}

bool CommandInterface::HookKeyRelease(int, int, bool, bool, bool)
{
    return true;
}

bool CommandInterface::HookTick()
{
    return true;
}

void CommandInterface::HookFrameDrawn() {}

int CommandInterface::RunCommand(std::string)
{
    // The reason goes into lastError because the return value can only say that the command
    // failed.
    lastError = "No interpreter";
    return -1;
}

std::string CommandInterface::HighlightCommand(std::string command)
{
    return command;
}

void CommandInterface::Log(int kind, const std::string& text)
{
    gameModel->AddLogEntry(text, kind == LogEchoed || kind == LogEchoedToo);
}

std::optional<ConsoleField> CommandInterface::LookupProperty(const std::string& name, ConsoleFieldKind& kind) const
{
    for (const PropertyEntry& entry : properties) {
        // Letter case counts here, unlike in element names: "Temp" finds nothing. The kind is
        // written only on a match, so the caller's value survives a miss.
        if (name == entry.name) {
            kind = entry.kind;
            return entry.field;
        }
    }
    return std::nullopt;
}

int CommandInterface::LookupElement(const std::string& name) const
{
    // The two explosives whose own names carry a hyphen answer to the short form too.
    if (SameIgnoringCase(name, "C4"))
        return ElementId::PLEX;
    if (SameIgnoringCase(name, "C5"))
        return ElementId::C5;
    // NONE needs its own test because the scan below starts at id 1 and would never reach it.
    if (SameIgnoringCase(name, "NONE"))
        return ElementId::NONE;
    const Simulation& sim = gameModel->Sim();
    // Ids are tried in ascending order, so the lowest one wins if two available elements share a
    // name. An unavailable element is passed over even when its name matches.
    for (int id = 1; id < ElementId::TableSize; ++id) {
        const Element& element = sim.elementTable[id];
        if (element.Available && SameIgnoringCase(name, element.Name))
            return id;
    }
    return -1;
}
