// The frame's costs on the heaviest fields, each as a ratio to a reference pass timed in the same run, so that the
// figures compare across machines. A benchmark, not a test: nothing here fails on a slow machine.
#include "bench/ReferencePass.h"
#include "bench/Scenes.h"

#include "base/File.h"
#include "graphics/ImageBuffer.h"
#include "particles/NewtonianGravity.h"
#include "particles/Snapshot.h"
#include "rendering/Renderer.h"
#include "rendering/SaveRenderer.h"
#include "saves/GameSave.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <ctime>
#include <unistd.h>

namespace {

// Burning and wired scenes change as they run; after this many timed frames the scene starts afresh, so that every
// frame timed lies early in its life.
constexpr int FramesPerBuild = 100;
constexpr int ThumbnailWidth = CellColumns;
constexpr int ThumbnailHeight = CellRows;
constexpr double UnitsPerSecond = 1000.0; // figures in milliseconds
// The most passes a whole frame may take: of the benchmark's fields and of any element's full field that flows (a
// powder, liquid or gas), and of the full field of any other element.
constexpr double WholeFramePasses = 4.5;
constexpr double OtherElementFramePasses = 10;

// A scene after its warm-up, rebuilt when it has run its share of frames.
class RunningScene
{
    std::function<std::unique_ptr<Simulation>()> build;
    bool heatAndGravity;
    int warmUpFrames;
    int framesLeft = 0;

public:
    std::unique_ptr<Simulation> sim;

    RunningScene(BenchScene scene, bool heatAndGravity)
        : build([scene] { return BuildScene(scene); }), heatAndGravity(heatAndGravity), warmUpFrames(WarmUpFrames)
    {}
    RunningScene(std::function<std::unique_ptr<Simulation>()> build, int warmUpFrames)
        : build(std::move(build)), heatAndGravity(false), warmUpFrames(warmUpFrames)
    {}
    ~RunningScene()
    {
        if (sim)
            sim->newtonianGravity->StopWorker();
    }

    // The simulation ready for its next timed frame.
    Simulation& Next()
    {
        if (framesLeft == 0) {
            if (sim)
                sim->newtonianGravity->StopWorker();
            sim = build();
            if (heatAndGravity) {
                sim->aheat_enable = 1;
                sim->newtonianGravity->StartWorker();
            }
            for (int frame = 0; frame < warmUpFrames; frame++)
                StepFrame(*sim);
            framesLeft = FramesPerBuild;
        }
        framesLeft--;
        return *sim;
    }
};

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Which clock times a row. The thread's processor time leaves out the waiting for a processor on a machine shared
// with other work, which would otherwise swamp the figures, but also the work of helper threads (the gravity
// worker's transforms, the particle drawing's bands); wall-clock time counts what a player waits for.
enum class Clock
{
    Thread,
    Wall,
};

template <typename Work> void TimeIteration(benchmark::State& state, Work&& work, Clock clock = Clock::Thread)
{
    const auto now = clock == Clock::Thread ? ThreadSeconds : WallSeconds;
    const double start = now();
    work();
    state.SetIterationTime(now() - start);
}

void Reference(benchmark::State& state, Clock clock)
{
    ReferencePass pass;
    for (auto _ : state) {
        TimeIteration(
            state, [&] { pass.Run(); }, clock);
        benchmark::DoNotOptimize(pass.Checksum());
    }
}

void Step(benchmark::State& state, BenchScene scene, bool heatAndGravity)
{
    RunningScene running(scene, heatAndGravity);
    for (auto _ : state) {
        Simulation& sim = running.Next();
        TimeIteration(state, [&] { StepFrame(sim); });
    }
}

void ApplyPreset(Renderer& renderer, const ViewPreset& preset)
{
    renderer.ReplaceRenderModes(preset.RenderModes);
    renderer.ReplaceDisplayModes(preset.DisplayModes);
    renderer.SelectColourMode(preset.ColourMode);
}

// Draws a frame of the scene after each step; with the step timed too, it is a whole frame as the game shows it.
// preset -1 keeps the renderer's own modes, which the game starts with.
// A renderer of the running scene's current simulation, made again when the scene is built again.
class SceneRenderer
{
    Canvas canvas;
    std::unique_ptr<Renderer> renderer;
    const Simulation* drawn = nullptr;
    int preset;

public:
    explicit SceneRenderer(int preset = -1) : preset(preset) { canvas.ClearAll(); }

    Renderer& Of(Simulation& sim)
    {
        if (drawn != &sim) {
            renderer = std::make_unique<Renderer>(&canvas, &sim);
            if (preset >= 0)
                ApplyPreset(*renderer, renderer->presets[preset]);
            drawn = &sim;
        }
        return *renderer;
    }
};

void DrawFrames(benchmark::State& state, RunningScene& running, int preset, bool stepTimed, Clock clock)
{
    SceneRenderer renderers(preset);
    for (auto _ : state) {
        Simulation& sim = running.Next();
        if (!stepTimed)
            StepFrame(sim);
        Renderer& renderer = renderers.Of(sim);
        TimeIteration(
            state,
            [&] {
                if (stepTimed)
                    StepFrame(sim);
                renderer.ClearView();
                renderer.DrawScene();
            },
            clock);
    }
}

void DrawFrames(benchmark::State& state, BenchScene scene, int preset, bool stepTimed, Clock clock)
{
    RunningScene running(scene, false);
    DrawFrames(state, running, preset, stepTimed, clock);
}

void Draw(benchmark::State& state, BenchScene scene, int preset, Clock clock = Clock::Thread)
{
    DrawFrames(state, scene, preset, false, clock);
}

void WholeFrame(benchmark::State& state, BenchScene scene, Clock clock)
{
    DrawFrames(state, scene, -1, true, clock);
}

// The scenes of the whole-frame rows, by their row names.
const std::vector<BenchSceneInfo>& WholeFrameScenes()
{
    static const std::vector<BenchSceneInfo> scenes = {{BenchScene::Solid, "solid"},
                                                       {BenchScene::Powder, "powder"},
                                                       {BenchScene::Liquid, "liquid"},
                                                       {BenchScene::Life, "life"},
                                                       {BenchScene::Burning, "burning"}};
    return scenes;
}

// The rows over every element's full field start from fewer warm-up frames than the scenes, so that the table's
// 178 rows stay short in a brief run; a full field changes little after its first frames.
constexpr int ElementWarmUpFrames = 10;
constexpr const char* ElementRowPrefix = "element/";

// The elements of the table over every element's full field: every one the player can have.
std::vector<int> TabledElements()
{
    std::vector<int> types;
    const std::vector<Element> table = MakeElementTable();
    for (int t = 1; t < static_cast<int>(table.size()); t++)
        if (table[t].Available)
            types.push_back(t);
    return types;
}

// A whole frame of the element's full field. Timed by both clocks at once: the thread's time is the row's time and
// the wall-clock time per frame its counter "wall", so that the table costs one run per element.
void ElementFrame(benchmark::State& state, int type)
{
    RunningScene running([type] { return BuildFullField(type); }, ElementWarmUpFrames);
    double wall = 0;
    SceneRenderer renderers;
    for (auto _ : state) {
        Simulation& sim = running.Next();
        Renderer& renderer = renderers.Of(sim);
        const double wallStart = WallSeconds();
        TimeIteration(state, [&] {
            StepFrame(sim);
            renderer.ClearView();
            renderer.DrawScene();
        });
        wall += WallSeconds() - wallStart;
    }
    state.counters["wall"] = benchmark::Counter(wall * UnitsPerSecond, benchmark::Counter::kAvgIterations);
}

std::unique_ptr<GameSave> ExportFullField(Simulation& sim)
{
    std::unique_ptr<GameSave> save = sim.ExportSave();
    sim.StoreSettings(save.get());
    return save;
}

void Encode(benchmark::State& state)
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Powder);
    for (auto _ : state)
        TimeIteration(state, [&] { benchmark::DoNotOptimize(ExportFullField(*sim)->Encode()); });
}

void Decode(benchmark::State& state)
{
    std::unique_ptr<Simulation> source = BuildScene(BenchScene::Powder);
    const std::vector<char> bytes = ExportFullField(*source)->Encode();
    std::unique_ptr<Simulation> target = BuildScene(BenchScene::Empty);
    for (auto _ : state)
        TimeIteration(state, [&] {
            GameSave save(bytes);
            target->ImportSave(&save);
        });
}

void Thumbnail(benchmark::State& state)
{
    std::unique_ptr<Simulation> source = BuildScene(BenchScene::Powder);
    const std::unique_ptr<GameSave> save = ExportFullField(*source);
    save->Pack();
    for (auto _ : state)
        TimeIteration(state, [&] {
            std::unique_ptr<ImageBuffer> picture = SaveRenderer::Instance().RenderSave(save.get(), true, true);
            picture->ScaleTo(ThumbnailWidth, ThumbnailHeight, true, true);
            benchmark::DoNotOptimize(picture);
        });
}

void TakeSnapshot(benchmark::State& state)
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Powder);
    for (auto _ : state)
        TimeIteration(state, [&] { benchmark::DoNotOptimize(sim->TakeSnapshot()); });
}

void ApplySnapshot(benchmark::State& state)
{
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Powder);
    const std::unique_ptr<Snapshot> snapshot = sim->TakeSnapshot();
    for (auto _ : state)
        TimeIteration(state, [&] { sim->ApplySnapshot(snapshot.get()); });
}

void Register(const std::string& name, std::function<void(benchmark::State&)> body)
{
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterAll()
{
    Register("reference", [](benchmark::State& state) { Reference(state, Clock::Thread); });
    Register("reference_wall", [](benchmark::State& state) { Reference(state, Clock::Wall); });
    for (const BenchSceneInfo& info : BenchScenes())
        Register(std::string("step/") + info.name,
                 [scene = info.scene](benchmark::State& state) { Step(state, scene, false); });
    // On the solid field nothing moves, so what the pair adds is their own work and not a change in the scene.
    Register("step/solid_heat_gravity", [](benchmark::State& state) { Step(state, BenchScene::Solid, true); });
    Register("draw/powder_default", [](benchmark::State& state) { Draw(state, BenchScene::Powder, -1); });
    Register("draw/powder_default_wall",
             [](benchmark::State& state) { Draw(state, BenchScene::Powder, -1, Clock::Wall); });
    for (int preset = 0; preset < PresetCount; preset++)
        Register("draw/burning_preset_" + std::to_string(preset),
                 [preset](benchmark::State& state) { Draw(state, BenchScene::Burning, preset); });
    for (const BenchSceneInfo& info : WholeFrameScenes()) {
        Register(std::string("frame/") + info.name,
                 [scene = info.scene](benchmark::State& state) { WholeFrame(state, scene, Clock::Thread); });
        Register(std::string("frame/") + info.name + "_wall",
                 [scene = info.scene](benchmark::State& state) { WholeFrame(state, scene, Clock::Wall); });
    }
    const std::vector<Element> table = MakeElementTable();
    for (const int type : TabledElements())
        Register(ElementRowPrefix + std::string(table[type].Name),
                 [type](benchmark::State& state) { ElementFrame(state, type); });
    Register("save/encode", Encode);
    Register("save/decode", Decode);
    Register("save/thumbnail", Thumbnail);
    Register("snapshot/take", TakeSnapshot);
    Register("snapshot/apply", ApplySnapshot);
}

// A row of the closing table: a figure in reference passes and the most it may be.
struct Limit
{
    const char* row;
    std::function<double(const std::function<double(const std::string&)>&)> passes;
    double most;
};

double CostliestPreset(const std::function<double(const std::string&)>& passes)
{
    double costliest = 0;
    for (int preset = 0; preset < PresetCount; preset++)
        costliest = std::max(costliest, passes("draw/burning_preset_" + std::to_string(preset)));
    return costliest;
}

const std::vector<Limit>& Limits()
{
    using Passes = std::function<double(const std::string&)>;
    auto one = [](const char* name) { return [name](const Passes& passes) { return passes(name); }; };
    static const std::vector<Limit> limits = {
        {"step, empty field", one("step/empty"), 0.3},
        {"step, full field of a solid (DMND)", one("step/solid"), 2.5},
        {"step, full field of a powder (SAND)", one("step/powder"), 4},
        {"step, full field of a liquid (WATR)", one("step/liquid"), 5},
        {"step, 50,000 particles of burning wood, oil and lava", one("step/burning"), 3},
        {"step, 50,000 particles of clocked wires", one("step/wires"), 3},
        {"step, full field of random Game-of-Life cells", one("step/life"), 5},
        {"added by ambient heat and Newtonian gravity together",
         [](const Passes& passes) { return passes("step/solid_heat_gravity") - passes("step/solid"); }, 0.5},
        {"drawing a full field in the default mode", one("draw/powder_default"), 1},
        {"drawing the burning scene in the costliest preset", CostliestPreset, 2.5},
        {"the same default drawing, wall-clock", one("draw/powder_default_wall"), 1},
        {"whole frame, full field of a solid (DMND)", one("frame/solid"), WholeFramePasses},
        {"whole frame, full field of a powder (SAND)", one("frame/powder"), WholeFramePasses},
        {"whole frame, full field of a liquid (WATR)", one("frame/liquid"), WholeFramePasses},
        {"whole frame, full field of random Game-of-Life cells", one("frame/life"), WholeFramePasses},
        {"whole frame, 50,000 particles of burning matter", one("frame/burning"), WholeFramePasses},
        {"whole frame, solid, wall-clock", one("frame/solid_wall"), WholeFramePasses},
        {"whole frame, powder, wall-clock", one("frame/powder_wall"), WholeFramePasses},
        {"whole frame, liquid, wall-clock", one("frame/liquid_wall"), WholeFramePasses},
        {"whole frame, Game of Life, wall-clock", one("frame/life_wall"), WholeFramePasses},
        {"whole frame, burning, wall-clock", one("frame/burning_wall"), WholeFramePasses},
    };
    return limits;
}

// Prints what the console reporter prints, then the figures as reference passes beside their limits.
class RatioReporter : public benchmark::ConsoleReporter
{
    std::map<std::string, double> milliseconds;     // per iteration, by benchmark name, the least of the repetitions
    std::map<std::string, double> wallMilliseconds; // the same for the element rows' wall-clock counter

    void Keep(std::map<std::string, double>& figures, const std::string& name, double figure)
    {
        const auto found = figures.find(name);
        if (found == figures.end() || figure < found->second)
            figures[name] = figure;
    }

    // Every element's full field, the costliest first, by thread time and by the wall clock against the reference
    // passes of the same clocks. Powders, liquids and gases may take 4.5 passes, the others 10.
    void PrintElementTable(double pass, double wallPass) const
    {
        const std::vector<Element> table = MakeElementTable();
        struct Row
        {
            std::string name;
            const char* kind;
            double thread, wall, most;
        };
        std::vector<Row> rows;
        const size_t prefix = std::strlen(ElementRowPrefix);
        for (const int type : TabledElements()) {
            const Element& e = table[type];
            const std::string name = ElementRowPrefix + std::string(e.Name);
            const auto thread = milliseconds.find(name);
            const auto wall = wallMilliseconds.find(name);
            if (thread == milliseconds.end() || wall == wallMilliseconds.end())
                continue;
            const char* kind = e.Has(ElemGranular) ? "powder"
                               : e.Has(ElemLiquid) ? "liquid"
                               : e.Has(ElemGas)    ? "gas"
                                                   : "other";
            const double most = e.Has(ElemGranular | ElemLiquid | ElemGas) ? WholeFramePasses : OtherElementFramePasses;
            rows.push_back({name.substr(prefix), kind, thread->second / pass, wall->second / wallPass, most});
        }
        if (rows.empty())
            return;
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.thread != b.thread ? a.thread > b.thread : a.name < b.name;
        });
        int overThread = 0, overWall = 0;
        std::printf("\nwhole frame of every element's full field, in passes\n");
        std::printf("%-8s %-7s %8s %8s %8s\n", "element", "kind", "thread", "wall", "limit");
        for (const Row& row : rows) {
            overThread += row.thread > row.most;
            overWall += row.wall > row.most;
            std::printf("%-8s %-7s %8.2f %8.2f %8.1f  %s\n", row.name.c_str(), row.kind, row.thread, row.wall, row.most,
                        row.thread <= row.most ? "within" : "OVER");
        }
        std::printf("%d of %zu elements over their limit by thread time, %d by the wall clock\n", overThread,
                    rows.size(), overWall);
    }

public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            if (run.run_type == Run::RT_Aggregate)
                continue;
            // With repetitions, the least of them: other work on the machine only ever adds time.
            const std::string& name = run.run_name.function_name;
            Keep(milliseconds, name, run.GetAdjustedRealTime());
            const auto wall = run.counters.find("wall");
            if (wall != run.counters.end())
                Keep(wallMilliseconds, name, wall->second.value);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto reference = milliseconds.find("reference");
        if (reference == milliseconds.end() || reference->second <= 0)
            return;
        const double pass = reference->second;
        // Rows timed by the wall clock are set against the reference pass timed the same way, when it ran.
        const auto wallReference = milliseconds.find("reference_wall");
        const double wallPass =
            wallReference != milliseconds.end() && wallReference->second > 0 ? wallReference->second : pass;
        bool missing = false;
        auto passes = [&](const std::string& name) {
            const auto found = milliseconds.find(name);
            if (found == milliseconds.end()) {
                missing = true;
                return 0.0;
            }
            const bool wall = name.size() > 5 && name.compare(name.size() - 5, 5, "_wall") == 0;
            return found->second / (wall ? wallPass : pass);
        };
        std::printf("\nreference pass: %.3f ms by thread time, %.3f ms wall-clock (%.1f passes make a frame at 60 a "
                    "second)\n",
                    pass, wallPass, UnitsPerSecond / 60.0 / pass);
        std::printf("%-55s %8s %8s  %s\n", "scene", "passes", "limit", "");
        for (const Limit& limit : Limits()) {
            missing = false;
            const double figure = limit.passes(passes);
            if (missing)
                continue;
            std::printf("%-55s %8.2f %8.2f  %s\n", limit.row, figure, limit.most,
                        figure <= limit.most ? "within" : "OVER");
        }
        missing = false;
        const double empty = passes("step/empty");
        const double quarter = passes("step/quarter_powder") - empty;
        const double full = passes("step/powder") - empty;
        if (!missing)
            std::printf("%-55s %8.2f %8.2f  %s\n", "quarter field of powder beyond the empty field", quarter, full / 3,
                        quarter <= full / 3 ? "within" : "OVER");
        for (const char* name : {"save/encode", "save/decode", "save/thumbnail", "snapshot/take", "snapshot/apply"}) {
            const auto found = milliseconds.find(name);
            if (found != milliseconds.end())
                std::printf("%-55s %8.2f  (%.2f ms)\n", name, found->second / pass, found->second);
        }
        PrintElementTable(pass, wallPass);
    }
};

// Steps the field and draws it in the default mode for the frames given, then prints the hashes of its state and
// picture after its name, padded to the width.
void PrintHashesAfter(Simulation& sim, int frames, const char* name, int width)
{
    Canvas canvas;
    canvas.ClearAll();
    Renderer renderer(&canvas, &sim);
    for (int frame = 0; frame < frames; frame++) {
        StepFrame(sim);
        renderer.ClearView();
        renderer.DrawScene();
    }
    std::printf("%-*s state %016llx picture %016llx\n", width, name, static_cast<unsigned long long>(StateHash(sim)),
                static_cast<unsigned long long>(PictureHash(canvas)));
}

// The state and default picture of every scene after its warm-up and a further run, for checking by hand that a
// change kept the results over more frames than the tests run.
void PrintHashes()
{
    constexpr int CheckedFrames = 200;
    for (const BenchSceneInfo& info : BenchScenes())
        PrintHashesAfter(*BuildScene(info.scene), WarmUpFrames + CheckedFrames, info.name, 16);
}

// The state and default picture of every tabled element's full field (or only of the elements named) after as many
// frames as the table's rows run and more, for checking that a change kept each element's own rules' results.
void PrintElementHashes(const std::vector<std::string>& names)
{
    constexpr int CheckedFrames = 40;
    const std::vector<Element> table = MakeElementTable();
    for (const int type : TabledElements())
        if (names.empty() || std::find(names.begin(), names.end(), table[type].Name) != names.end())
            PrintHashesAfter(*BuildFullField(type), ElementWarmUpFrames + CheckedFrames, table[type].Name, 5);
}

// Resident memory in megabytes, from the kernel's count of resident pages.
double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the game holds for a full field (the simulation, a renderer and its canvas), stepped and drawn frame after
// frame, with the resident memory now and then: it must stay flat.
void PrintMemory(int frames)
{
    constexpr int Samples = 10;
    std::unique_ptr<Simulation> sim = BuildScene(BenchScene::Liquid);
    Canvas canvas;
    canvas.ClearAll();
    Renderer renderer(&canvas, sim.get());
    std::printf("frame %6d: %.1f MB resident\n", 0, ResidentMegabytes());
    for (int frame = 1; frame <= frames; frame++) {
        StepFrame(*sim);
        renderer.ClearView();
        renderer.DrawScene();
        if (frame % std::max(frames / Samples, 1) == 0 || frame == frames)
            std::printf("frame %6d: %.1f MB resident\n", frame, ResidentMegabytes());
    }
}

// Writes a scene (by default the full field of water), after its warm-up, as a save file: the running game opened
// with it holds what the memory figures are about, and shows its frame rate on such a field.
bool WriteSceneSave(const std::string& path, const std::string& name)
{
    const std::vector<BenchSceneInfo>& scenes = BenchScenes();
    const auto found =
        std::find_if(scenes.begin(), scenes.end(), [&](const BenchSceneInfo& info) { return info.name == name; });
    if (found == scenes.end())
        return false;
    std::unique_ptr<Simulation> sim = BuildScene(found->scene);
    for (int frame = 0; frame < WarmUpFrames; frame++)
        StepFrame(*sim);
    const std::vector<char> bytes = ExportFullField(*sim)->Encode();
    return ReplaceFile(path, std::string_view(bytes.data(), bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--hashes") {
        PrintHashes();
        return 0;
    }
    if (argc >= 2 && std::string(argv[1]) == "--element-hashes") {
        PrintElementHashes(std::vector<std::string>(argv + 2, argv + argc));
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--memory") {
        PrintMemory(std::max(std::atoi(argv[2]), 1));
        return 0;
    }
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--save") {
        if (WriteSceneSave(argv[2], argc == 4 ? argv[3] : "liquid"))
            return 0;
        std::fprintf(stderr, "could not write %s%s%s\n", argv[2], argc == 4 ? " with the scene " : "",
                     argc == 4 ? argv[3] : "");
        return 1;
    }
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
