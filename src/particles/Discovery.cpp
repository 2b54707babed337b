// The player starts with a handful of elements and finds the others by making them appear in the field.
#include "particles/DiscoveryListener.h"
#include "particles/Simulation.h"

using namespace ElementId;

namespace {

// Menu sections whose elements are found as soon as one of them appears.
constexpr int SectionElectronics = 1;
constexpr int SectionPowered = 2;
constexpr int SectionSensors = 3;
constexpr int SectionForce = 4;
constexpr int SectionSpecial = 11;
// Elements of these two sections appear in no menu.
constexpr int SectionHidden = 16;
constexpr int SectionUnlisted = 17;

// Common elements are found only once more than this many of them exist.
constexpr int CommonFindCount = 9;

bool FoundAtOnce(int type, int section)
{
    if (type == GBMB || type == LIFE)
        return true;
    switch (section) {
    case SectionElectronics:
        return type != METL && type != TUNG;
    case SectionPowered:
    case SectionSensors:
    case SectionForce:
    case SectionHidden:
    case SectionUnlisted:
        return true;
    case SectionSpecial:
        return type != DMND;
    default:
        return false;
    }
}

} // namespace

void Simulation::NoteElementCreated(int type)
{
    if (type < 0 || type >= TableSize || elementsAcquired[type] || loadedFromSave)
        return;
    Element& element = elementTable[type];
    if (elementTally[type] <= CommonFindCount && !FoundAtOnce(type, element.MenuSection))
        return;
    elementsAcquired[type] = true;
    element.MenuVisible = 1;
    if (discoveryListener)
        discoveryListener->ElementDiscovered(type, std::string("New element found: ") + element.Name + "!");
}
