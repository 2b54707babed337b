#include "elements/SimTool.h"

#include "particles/Simulation.h"

Tool_PGrv::Tool_PGrv()
{
    UniqueName = "DEFAULT_TOOL_PGRV";
    Name = "PGRV";
    Colour = 0xCCCCFF;
    Description = "Creates a short-lasting gravity well.";
}

// The gravity model consumes the mass map every frame, so the well lasts only while the tool is held.
int Tool_PGrv::Apply(Simulation& sim, ParticleRecord*, int x, int y, float strength)
{
    sim.massMap[y / CELL][x / CELL] = strength * 5.0f;
    return 1;
}
