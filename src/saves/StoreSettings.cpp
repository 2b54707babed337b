/*
 * Copies the simulation's current settings into a save; a null save is ignored.
 */
#include "particles/AirField.h"
#include "particles/NewtonianGravity.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"

void Simulation::StoreSettings(GameSave* save) const
{
    if (!save)
        return;
    save->waterEEnabled = waterEEnabled != 0;
    save->legacyEnable = legacyEnable != 0;
    // Without a gravity object the save records gravity as off, just as a missing air field gives
    // air mode 0.
    save->gravityEnable = newtonianGravity && newtonianGravity->gravityEnable;
    save->aheat_enable = aheat_enable != 0;
    save->gravityMode = gravityMode;
    save->airMode = airField ? airField->airMode : 0;
    save->edgeMode = edgeMode;
}
