/*
 * Fixes the order in which neighbour scans visit pixels, their reading of the field while the scan
 * is under way, and the mapping from kelvin to channel. The scan tests build a ParticleUpdate by
 * hand around a placed particle, so no frame is run.
 */
#include "elements/ParticleUpdate.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace ElementId;

TEST(ParticleUpdate, ScansGoByColumnsAndSkipTheParticle)
{
    Scene scene;
    const int i = scene.Place(STNE, 100, 100);
    const ParticleUpdate self{scene.sim, i, 100, 100, 8, 8};

    std::vector<std::pair<int, int>> order;
    for (const Neighbour neighbour : self.Neighbours())
        order.emplace_back(neighbour.rx, neighbour.ry);
    const std::vector<std::pair<int, int>> columns = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                      {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    EXPECT_EQ(order, columns);

    int visited = 0;
    for (const Neighbour neighbour : self.Around(2)) {
        EXPECT_FALSE(neighbour.rx == 0 && neighbour.ry == 0);
        ++visited;
    }
    // A radius of two covers 5 x 5 = 25 pixels, less the particle's own.
    EXPECT_EQ(visited, 24);
}

TEST(ParticleUpdate, AScanSeesWhatAnEarlierStepChanged)
{
    Scene scene;
    const int i = scene.Place(STNE, 100, 100);
    scene.Place(SAND, 99, 101);
    const ParticleUpdate self{scene.sim, i, 100, 100, 7, 7};

    std::vector<int> seen;
    for (const Neighbour neighbour : self.Neighbours()) {
        // The water goes in during the first step at offset (1, 1), which is visited last. A scan
        // that gathered its neighbours up front would report 0 there.
        if (neighbour.rx == -1 && neighbour.ry == -1)
            scene.Place(WATR, 101, 101);
        seen.push_back(neighbour.type);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, SAND, 0, 0, 0, 0, WATR}));
}

TEST(ParticleUpdate, TemperatureChannelsAreHundredKelvinWide)
{
    // From 73.15 K on the channel is (kelvin - 73.15) / 100 + 1, cut to a whole number: 295.15
    // gives 3.22, so 3. Colder values, negative ones and NaN give 0.
    const struct
    {
        float kelvin;
        int channel;
    } cases[] = {
        {0.0f, 0},    {73.0f, 0},      {73.15f, 1},    {173.1f, 1},  {173.16f, 2}, {273.15f, 3},
        {295.15f, 3}, {9973.15f, 100}, {9999.0f, 100}, {-500.0f, 0}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemperatureChannel(c.kelvin), c.channel) << c.kelvin;
}

} // namespace
