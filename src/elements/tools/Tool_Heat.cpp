/*
 * Raises the temperature of the particle it is given, and does nothing without one.
 */
#include "elements/SimTool.h"
#include "elements/tools/ToolSteps.h"

Tool_Heat::Tool_Heat()
{
    UniqueName = "DEFAULT_TOOL_HEAT";
    Name = "HEAT";
    Colour = 0xFFDD00;
    Description = "Heats the targeted element.";
}

int Tool_Heat::Apply(Simulation&, ParticleRecord* particle, int, int, float strength)
{
    if (!particle)
        return 0;
    // Strength 1 adds 2 degrees, or 0.1 to a pump, up to MaxTemperature.
    ShiftTemperature(*particle, HeatToolStep(*particle, strength));
    return 1;
}
