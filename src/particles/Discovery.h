#pragma once

// Whether creating a particle of an element discovers it. Creation asks this inline before it calls
// Simulation::NoteElementCreated, since nearly every particle made discovers nothing.

#include "elements/ElementIds.h"
#include "particles/Simulation.h"

namespace ElementDiscovery {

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

inline bool FoundAtOnce(int type, int section)
{
    if (type == ElementId::GBMB || type == ElementId::LIFE)
        return true;
    switch (section) {
    case SectionElectronics:
        return type != ElementId::METL && type != ElementId::TUNG;
    case SectionPowered:
    case SectionSensors:
    case SectionForce:
    case SectionHidden:
    case SectionUnlisted:
        return true;
    case SectionSpecial:
        return type != ElementId::DMND;
    default:
        return false;
    }
}

inline bool Discovers(const Simulation& sim, int type)
{
    if (type < 0 || type >= ElementId::TableSize || sim.elementsAcquired[type] || sim.loadedFromSave)
        return false;
    return sim.elementTally[type] > CommonFindCount || FoundAtOnce(type, sim.elementTable[type].MenuSection);
}

} // namespace ElementDiscovery
