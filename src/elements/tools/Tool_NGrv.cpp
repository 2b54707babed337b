/*
 * Overwrites the mass cell under the pointed pixel with minus five times the strength; strength 2
 * stores -10.
 */
#include "elements/SimTool.h"

#include "particles/Simulation.h"

Tool_NGrv::Tool_NGrv()
{
    UniqueName = "DEFAULT_TOOL_NGRV";
    Name = "NGRV";
    Colour = 0xAACCFF;
    Description = "Creates a short-lasting negative gravity well.";
}

int Tool_NGrv::Apply(Simulation& sim, ParticleRecord*, int x, int y, float strength)
{
    sim.massMap[y / CELL][x / CELL] = strength * -5.0f;
    return 1;
}
