#pragma once

#include <memory>
#include <vector>

class Simulation;
struct ParticleRecord;

// Tool ids: positions in Simulation::simTools and in the game's tool menu.
enum SimToolId : int
{
    ToolHeat = 0,
    ToolCool = 1,
    ToolAir = 2,
    ToolVacuum = 3,
    ToolPositiveGravity = 4,
    ToolNegativeGravity = 5,
    ToolMix = 6,
    SimToolCount = 7,
};

// A tool that acts on what lies under the brush instead of creating particles. The simulation calls Apply once per
// covered pixel inside the field, with the particle of the particle map there, else of the photon map, else null.
class SimTool
{
public:
    const char* UniqueName = "DEFAULT_TOOL_INVALID";
    const char* Name = "";
    int Colour = 0xFFFFFF;
    const char* Description = "NULL Tool, does NOTHING";

    virtual ~SimTool() = default;

    // 1 when the tool acted, 0 when it did nothing.
    virtual int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength);
};

class Tool_Heat : public SimTool
{
public:
    Tool_Heat();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

class Tool_Cool : public SimTool
{
public:
    Tool_Cool();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

class Tool_Air : public SimTool
{
public:
    Tool_Air();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

class Tool_Vac : public SimTool
{
public:
    Tool_Vac();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

class Tool_PGrv : public SimTool
{
public:
    Tool_PGrv();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

class Tool_NGrv : public SimTool
{
public:
    Tool_NGrv();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

class Tool_Mix : public SimTool
{
public:
    Tool_Mix();
    int Apply(Simulation& sim, ParticleRecord* particle, int x, int y, float strength) override;
};

// One new tool of each kind, index = tool id.
std::vector<std::unique_ptr<SimTool>> MakeSimToolTable();
