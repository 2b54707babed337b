#pragma once

#include "elements/ElementIds.h"
#include "particles/NeighbourOrder.h"

// What the early stages of one particle's update work out and hand on to the later ones.
struct ParticleStep
{
    int i;
    int t;        // the particle's element; the changes of state may change it
    int px, py;   // its pixel when the update began
    int cx, cy;   // the cell of that pixel
    float gx, gy; // the gravity acting on it this frame
    // The particle-map entries of the rows above, at and below the pixel, each from the column left of it, so that
    // rows[1][1] is the particle's own pixel and the fourth column is not a neighbour (NeighbourRow and
    // NeighbourColumn give the neighbours' order).
    alignas(16) int rows[3][4];
    int emptyNeighbours;
    int otherNeighbours; // empty, or of another element
    bool changed;        // the element changed this frame, so the particle does not move
};

class Simulation;

// Bits of HeatRuleKinds: which of the heat stage's rules can apply to an element at all.
enum HeatRuleKind : unsigned char
{
    KindConvects = 0x1,        // a liquid, which may swap its heat with the one above
    KindChangesWithHeat = 0x2, // has a temperature transition, mends its frozen memory (ice, snow) or is lava
    KindConducts = 0x4,        // a spark, or a conductor while some wall stands at spark power
    KindIgnitesUnderPressure = 0x8,
    KindChangesWithPressure = 0x10, // has a pressure transition
    KindScaledConduction = 0x20,    // a heat switch or gel, whose own state decides whether it conducts
    KindTakesAmbientHeat = 0x40,    // ambient heat is on and the element exchanges with it
};

// The heat stage's rules by element, gathered once per particle step from the element table and the settings, so
// that a particle tests one byte for the rules its element has none of.
struct HeatRuleKinds
{
    unsigned char of[ElementId::TableSize];
    unsigned char temperature[ElementId::TableSize]; // TemperatureRuleKind bits
    // Not zero when any rule after the heat exchange can apply: LIFE's cooling, electricity, ignition or
    // transitions by pressure.
    unsigned char laterRules[ElementId::TableSize];
    // The pressure rules run only for a particle that HeatStage::MeetsPressureThreshold (while the simulation
    // derives its short forms).
    bool pressureTestedFirst;
    // Some cell of the Newtonian grids holds other than +0, or the short forms are not derived; where not, the loop
    // takes a cell's pull as the +0 it holds without reading it. Only the exchange between steps changes the grids.
    bool pullSomewhere;
};

// Bits of HeatRuleKinds::temperature: how an element's temperature transitions are tested.
enum TemperatureRuleKind : unsigned char
{
    KindBoilsLaterUnderPressure = 0x1,      // the high test subtracts twice the pressure
    KindCondensesSoonerUnderPressure = 0x2, // the low test does
    KindOwnTemperatureRules = 0x4,          // ice, snow and lava, whose rules run in full every time
};

void GatherHeatRuleKinds(const Simulation& sim, HeatRuleKinds& kinds);

// The heat stage's rarer rules (Heat.cpp); the stage itself is in particles/HeatStage.h. Those that return a bool
// answer false when the particle is gone and its update ends there.
void AverageWithMixedNeighbours(Simulation& sim, const ParticleStep& step);
void AverageWithOwnKindBesideGaps(Simulation& sim, const ParticleStep& step);
bool ChangeStateByTemperature(Simulation& sim, ParticleStep& step);
bool ConductElectricity(Simulation& sim, ParticleStep& step);
// Ignition by pressure and the pressure transitions.
bool ChangeStateByPressure(Simulation& sim, ParticleStep& step, const HeatRuleKinds& kinds);
// Whether the pressure rules would leave the particle as it is; defined only where the fast paths' assumptions are
// checked.
bool PressureRulesLeaveAlone(const Simulation& sim, const ParticleStep& step, const HeatRuleKinds& kinds);
