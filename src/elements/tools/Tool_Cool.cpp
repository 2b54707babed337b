/*
 * Lowers the temperature of the particle it is given, and does nothing without one.
 */
#include "elements/SimTool.h"
#include "elements/tools/ToolSteps.h"

Tool_Cool::Tool_Cool()
{
    UniqueName = "DEFAULT_TOOL_COOL";
    Name = "COOL";
    Colour = 0x00DDFF;
    Description = "Cools the targeted element.";
}

int Tool_Cool::Apply(Simulation&, ParticleRecord* particle, int, int, float strength)
{
    if (!particle)
        return 0;
    // Strength 1 takes off 2 degrees, or 0.1 from a pump.
    ShiftTemperature(*particle, -HeatToolStep(*particle, strength));
    return 1;
}
