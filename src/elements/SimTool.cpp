/*
 * Gives tools a default action that does nothing, and builds the table that owns the seven
 * concrete tools.
 */
#include "elements/SimTool.h"

int SimTool::Apply(Simulation&, ParticleRecord*, int, int, float)
{
    return 0;
}

std::vector<std::unique_ptr<SimTool>> MakeSimToolTable()
{
    std::vector<std::unique_ptr<SimTool>> tools;
    tools.reserve(SimToolCount);
    // Push order fixes each index, so it must follow SimToolId: Tool_Mix, pushed seventh, lands at
    // 6, ToolMix.
    tools.push_back(std::make_unique<Tool_Heat>());
    tools.push_back(std::make_unique<Tool_Cool>());
    tools.push_back(std::make_unique<Tool_Air>());
    tools.push_back(std::make_unique<Tool_Vac>());
    tools.push_back(std::make_unique<Tool_PGrv>());
    tools.push_back(std::make_unique<Tool_NGrv>());
    tools.push_back(std::make_unique<Tool_Mix>());
    return tools;
}
