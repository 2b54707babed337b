#pragma once

#include "elements/ElementIds.h"
#include "particles/Simulation.h"
#include "saves/GameSave.h"
#include "support/Scene.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Runs each test in a fresh working folder that holds an empty "Saves" folder, as the game's data folder does, and
// removes it afterwards.
class SavesFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        scratch = std::make_unique<ScratchDirectory>();
        folder = scratch->Path();
        std::filesystem::create_directory("Saves");
    }

    void TearDown() override { scratch.reset(); }

public:
    // A whole-field save holding one dust particle at the pixel.
    static std::vector<char> SaveWithDustAt(int x, int y)
    {
        Scene scene;
        scene.Place(ElementId::DUST, x, y);
        return scene.sim.ExportSave()->Encode();
    }

    static void WriteFile(const std::string& path, const std::vector<char>& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    static std::vector<char> ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Where the dust lies once the save is loaded into a fresh simulation; (-1, -1) when it holds none.
    static std::pair<int, int> DustIn(GameSave& save)
    {
        Scene scene;
        if (scene.sim.ImportSave(&save) != 0)
            return {-1, -1};
        for (int i = 0; i < MaxParticles; ++i)
            if (scene.Particle(i).type == ElementId::DUST)
                return {static_cast<int>(scene.Particle(i).x), static_cast<int>(scene.Particle(i).y)};
        return {-1, -1};
    }

private:
    std::unique_ptr<ScratchDirectory> scratch;
    std::filesystem::path folder;
};
