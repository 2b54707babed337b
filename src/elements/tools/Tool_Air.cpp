/*
 * Shifts the air pressure at a point by a twentieth of the strength, within the pressure limits,
 * ignoring particles.
 */
#include "elements/SimTool.h"
#include "elements/tools/ToolSteps.h"

Tool_Air::Tool_Air()
{
    UniqueName = "DEFAULT_TOOL_AIR";
    Name = "AIR";
    Colour = 0xFFFFFF;
    Description = "Air, creates airflow and pressure.";
}

int Tool_Air::Apply(Simulation& sim, ParticleRecord*, int x, int y, float strength)
{
    ShiftPressure(sim, x, y, strength * 0.05f);
    return 1;
}
