#pragma once

#include "graphics/Canvas.h"
#include "particles/Simulation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The heavy fields the game must run at full speed, built the same way every time from a fixed seed, so that the
// benchmark and the tests that keep the results unchanged see the same particles.
enum class BenchScene
{
    Empty,
    Solid,         // every inner pixel DMND
    Powder,        // every inner pixel SAND
    QuarterPowder, // the lowest quarter of the inner rows SAND
    Liquid,        // every inner pixel WATR
    Burning,       // 50,000 particles of wood, oil and lava in stripes along the floor
    Wires,         // 50,000 particles of metal wires, each fed pulses by a battery at its left end
    Life,          // every other inner pixel, at random, a Game-of-Life cell of a random type
};

struct BenchSceneInfo
{
    BenchScene scene;
    const char* name;
};

// Every scene, in the order the benchmark lists them.
const std::vector<BenchSceneInfo>& BenchScenes();

constexpr unsigned BenchSeed = 1;
constexpr int BenchParticles = 50000;
constexpr int WarmUpFrames = 30;

// A new simulation holding the scene, with solid edges, the random generator seeded first. No frame has run yet.
std::unique_ptr<Simulation> BuildScene(BenchScene scene);

// A new simulation whose every inner pixel holds the element, built as BuildScene builds its full fields: a row of
// the table over every element's full field. Pixels the element cannot take stay empty.
std::unique_ptr<Simulation> BuildFullField(int type);

// One running frame: the frame preparation, the particle step and the frame finish.
void StepFrame(Simulation& sim);

// FNV-1a over everything a frame changes: the particle array, both pixel maps, the stack counts, the air and
// ambient heat grids and the Game-of-Life state.
uint64_t StateHash(const Simulation& sim);
// FNV-1a over the canvas's 0x00RRGGBB words.
uint64_t PictureHash(const Canvas& canvas);
