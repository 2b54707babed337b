#pragma once

#include "elements/Element.h"

class ParticleUpdate;
class Simulation;
struct StickmanState;

class Element_STKM : public Element
{
public:
    Element_STKM();

    static int Behaviour(const ParticleUpdate& self);
    // Every figure is drawn by the renderer from its state.
    static int Appearance(const AppearanceContext& context, const ParticleRecord& particle, int x, int y,
                          ParticleLook& look);

    // The physics of one figure, shared by both players and the fighters: body heat, death, gravity, legs,
    // controls, pick-ups, shooting and contacts. 1 when the figure was removed during the step.
    static int StepStickman(StickmanState& state, const ParticleUpdate& self);

    // What touching the particle at (x, y) does to figure i; nothing outside the field or once the figure is gone.
    static void TouchParticle(Simulation& sim, StickmanState& state, int i, int x, int y);
    // The same for a pixel the caller has already found inside the field.
    static void TouchParticleInBounds(Simulation& sim, StickmanState& state, int i, int x, int y);

    // Makes the element the held one when a figure can hold it.
    static void ChooseElement(Simulation& sim, StickmanState& state, int element);

    // Stands the figure of particle i upright with its legs at rest, and clears its controls and shot timer; what
    // it holds, its presence and its spawn point stay.
    static void ResetLegs(Simulation& sim, StickmanState& state, int i);
};
