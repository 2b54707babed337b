// The player starts with a handful of elements and finds the others by making them appear in the field.
#include "particles/Discovery.h"

#include "particles/DiscoveryListener.h"
#include "particles/Simulation.h"

void Simulation::NoteElementCreated(int type)
{
    if (!ElementDiscovery::Discovers(*this, type))
        return;
    Element& element = elementTable[type];
    elementsAcquired[type] = true;
    element.MenuVisible = 1;
    if (discoveryListener)
        discoveryListener->ElementDiscovered(type, std::string("New element found: ") + element.Name + "!");
}
