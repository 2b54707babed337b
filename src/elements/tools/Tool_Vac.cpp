/*
 * Hands ShiftPressure a negative step of one twentieth of the strength, so strength 2 asks for
 * -0.1.
 */
#include "elements/SimTool.h"
#include "elements/tools/ToolSteps.h"

Tool_Vac::Tool_Vac()
{
    UniqueName = "DEFAULT_TOOL_VAC";
    Name = "VAC";
    Colour = 0x303030;
    Description = "Vacuum, reduces air pressure.";
}

int Tool_Vac::Apply(Simulation& sim, ParticleRecord*, int x, int y, float strength)
{
    ShiftPressure(sim, x, y, -(strength * 0.05f));
    return 1;
}
