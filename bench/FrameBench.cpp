// One in-game frame of a crowded map in the software renderer: the game screen's update and
// paint timed together and apart, the same frame's pictures replayed straight through SDL,
// the growth with the crowd, the worst route search and the peak memory of the run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RouteMaps.h"
#include "StressScene.h"
#include "engine/mGraphics.h"
#include "platform/DataFolder.h"
#include "platform/DrawRecord.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "shell/MessageModules.h"
#include "shell/ShellHooks.h"
#include "ui/GameCanvas.h"

namespace {

using stress::kFrameH;
using stress::kFrameW;
using stress::SceneSize;
using stress::buildScene;
using stress::step;
using stress::topUp;

struct Headless {
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(kFrameW, kFrameH);
    Headless() { renderer->makeCurrent(); }
};

Headless& headless() {
    static Headless h;
    return h;
}

// The machine is shared: the time this thread spent on a core, not the wall clock.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};
double seconds(double a, double b) { return b - a; }

// ---- the frame, whole and in parts ----

enum class Part { Frame, Update, Paint };

void runFrames(benchmark::State& state, const SceneSize& s, Part part, bool backdrop = true) {
    auto& out = headless();
    buildScene(s);
    if (!backdrop) CanvasScreens::mapBack = nullptr;
    GameScreen& screen = *CanvasScreens::gameScr;
    stress::warmUp(screen);
    for (auto _ : state) {
        topUp(200, 40);
        out.renderer->clear(0xFF000000);
        const auto t0 = Clock::now();
        if (part != Part::Paint) step(screen);
        const auto t1 = Clock::now();
        if (part != Part::Update) {
            mGraphics g;
            screen.paint(g);
            out.renderer->present();
        }
        const auto t2 = Clock::now();
        state.SetIterationTime(part == Part::Paint ? seconds(t1, t2) : seconds(t0, t2));
    }
    state.counters["objects"] = GameScreenState::vecPlayers.size();
    state.counters["effects"] = GameScreen::vecEffect.size();
}

const SceneSize kFull{127, 127, 100, 100, 10, 20};
const SceneSize kSmallMap{60, 40, 100, 100, 10, 20};

void BM_Frame(benchmark::State& st) { runFrames(st, kFull, Part::Frame); }
void BM_FrameSmallMap(benchmark::State& st) { runFrames(st, kSmallMap, Part::Frame); }
void BM_UpdateOnly(benchmark::State& st) { runFrames(st, kFull, Part::Update); }
void BM_PaintOnly(benchmark::State& st) { runFrames(st, kFull, Part::Paint); }
// The paint with the backdrop left out, to see its share.
void BM_PaintNoBackdrop(benchmark::State& st) { runFrames(st, kFull, Part::Paint, false); }
BENCHMARK(BM_PaintNoBackdrop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
// Objects split evenly between other players and monsters.
SceneSize crowdOf(int n) { return SceneSize{127, 127, n / 2, n - n / 2, 0, 0}; }
void BM_FrameByObjects(benchmark::State& st) { runFrames(st, crowdOf(static_cast<int>(st.range(0))), Part::Frame); }
BENCHMARK(BM_Frame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameSmallMap)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_UpdateOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PaintOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FrameByObjects)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// ---- the same frame straight through SDL ----

void paintOurs(GameScreen& screen) {
    mGraphics g;
    screen.paint(g);
    headless().renderer->present();
}

// The stress scene built and warmed up, its frame painted once with every call the renderer
// hands to SDL recorded. False, with the reason, when the recorded calls replayed on the same
// renderer draw another frame.
bool recordStressFrame(platform::DrawRecord& record, std::string& why) {
    auto& out = headless();
    buildScene(kFull);
    GameScreen& screen = *CanvasScreens::gameScr;
    stress::warmUp(screen);
    topUp(200, 40);
    out.renderer->clear(0xFF000000);
    out.renderer->setRecord(&record);
    paintOurs(screen);
    out.renderer->setRecord(nullptr);
    const std::vector<uint32_t> oursPixels = out.renderer->readPixels();
    // CORVESSA_FRAME_PNG=file keeps the recorded frame, to see what the scene holds.
    if (const char* png = std::getenv("CORVESSA_FRAME_PNG")) out.renderer->savePng(png);
    out.renderer->clear(0xFF000000);
    record.replay(*out.renderer);
    if (out.renderer->readPixels() != oursPixels) {
        why = "the replayed calls draw another frame than ours";
        return false;
    }
    return true;
}

// The last comparison's line, printed once the benchmarks have run.
std::string comparisonSummary;

// One frame recorded once; ours is the paint of the frozen scene again and again, raw the
// recorded calls replayed on the same renderer, the two in turns.
void BM_OursBesideRaw(benchmark::State& state) {
    auto& out = headless();
    platform::DrawRecord record;
    std::string why;
    if (!recordStressFrame(record, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    GameScreen& screen = *CanvasScreens::gameScr;
    double ours = 0, raw = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double o = 0, r = 0;
        for (int turn = 0; turn < 2; ++turn) {
            out.renderer->clear(0xFF000000);
            const auto t0 = Clock::now();
            if ((turn == 0) == oursFirst) {
                paintOurs(screen);
                o = seconds(t0, Clock::now());
            } else {
                record.replay(*out.renderer);
                r = seconds(t0, Clock::now());
            }
        }
        oursFirst = !oursFirst;
        ours += o;
        raw += r;
        state.SetIterationTime(o);
    }
    const double n = static_cast<double>(state.iterations());
    using Kind = platform::DrawCall::Kind;
    const auto count = [&](Kind k) { return static_cast<double>(record.count(k)); };
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["raw_ms"] = raw / n * 1e3;
    state.counters["ours_per_raw"] = raw > 0 ? ours / raw : 0;
    state.counters["pictures"] = count(Kind::Picture);
    state.counters["texts"] = count(Kind::Text);
    state.counters["fills"] = count(Kind::Fill);
    state.counters["lines"] = count(Kind::Line);
    state.counters["clips"] = count(Kind::Clip);
    state.counters["served_pictures"] = stress::served().pictures;
    state.counters["placeholders"] = stress::served().placeholders;
    char line[400];
    std::snprintf(
        line, sizeof line,
        "stress frame: %zu pictures, %zu texts, %zu fills, %zu lines, %zu clips; %d pictures served, %d missing "
        "from the art; ours %.3f ms, raw SDL %.3f ms, ours/raw %.3f\n",
        record.count(Kind::Picture), record.count(Kind::Text), record.count(Kind::Fill), record.count(Kind::Line),
        record.count(Kind::Clip), stress::served().pictures, stress::served().placeholders, ours / n * 1e3,
        raw / n * 1e3, raw > 0 ? ours / raw : 0);
    comparisonSummary = line;
}
BENCHMARK(BM_OursBesideRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A view-wide fill of one opaque colour straight through SDL, as a stretched texel (how the
// renderer filled before) and as SDL's filled rectangle (how it fills now), in turns.
void BM_ViewFillTexelBesideRect(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const uint32_t px = 0xFF4A7AB0;
    SDL_Surface* one =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(&px), 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texel = SDL_CreateTextureFromSurface(r, one);
    SDL_FreeSurface(one);
    SDL_SetTextureBlendMode(texel, SDL_BLENDMODE_NONE);
    const SDL_Rect src{0, 0, 1, 1}, view{0, 0, kFrameW, kFrameH};
    double texelTime = 0, rectTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SDL_RenderCopy(r, texel, &src, &view);
        SDL_RenderFlush(r);
        const auto t1 = Clock::now();
        SDL_SetRenderDrawColor(r, 0x4A, 0x7A, 0xB0, 0xFF);
        SDL_RenderFillRect(r, &view);
        SDL_RenderFlush(r);
        const auto t2 = Clock::now();
        texelTime += seconds(t0, t1);
        rectTime += seconds(t1, t2);
        state.SetIterationTime(seconds(t0, t2));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["texel_ms"] = texelTime / n * 1e3;
    state.counters["rect_ms"] = rectTime / n * 1e3;
    SDL_DestroyTexture(texel);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_ViewFillTexelBesideRect)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// ---- the worst route search, as the route bench has it ----

void BM_RouteSearchUnreachable127(benchmark::State& state) {
    benchmaps::unreachableRouteMap();
    for (auto _ : state) {
        auto r = LoadMap::updateFindRoad(0, 0, 126, 126, 2000, nullptr);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_RouteSearchUnreachable127)->Unit(benchmark::kMillisecond);

// Peak resident memory of the whole run so far, the scene built and painted.
void BM_PeakRss(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_rss_mb"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakRss)->Iterations(1);

// Frames of update and paint alone, then as many replays of the last frame's calls, for a
// profiler: --profile-frames=N. Callgrind counts them
// alone with --collect-atstart=no --toggle-collect=*profileFrame*.
[[gnu::noinline]] void profileFrame(GameScreen& screen) {
    step(screen);
    mGraphics g;
    screen.paint(g);
    headless().renderer->present();
}

// --check: no timing. The recorded frame replays to the same pixels, every picture the scene
// asked for came from the generated art, and it drew each kind of call in the numbers a
// crowded map gives.
int check() {
    platform::DrawRecord record;
    std::string why;
    if (!recordStressFrame(record, why)) {
        std::printf("FAIL: %s\n", why.c_str());
        return 1;
    }
    using Kind = platform::DrawCall::Kind;
    std::printf(
        "stress frame: %zu pictures, %zu texts, %zu fills, %zu lines, %zu clips; %d pictures served, %d missing\n",
        record.count(Kind::Picture), record.count(Kind::Text), record.count(Kind::Fill), record.count(Kind::Line),
        record.count(Kind::Clip), stress::served().pictures, stress::served().placeholders);
    if (stress::served().placeholders > 0) {
        std::printf(
            "FAIL: pictures the scene asks for are missing from the art (CORVESSA_BENCH_MISSING=1 names them)\n");
        return 1;
    }
    if (record.count(Kind::Picture) < 1000 || record.count(Kind::Text) < 200 || record.count(Kind::Fill) < 10 ||
        record.count(Kind::Line) < 50 || stress::served().pictures < 30) {
        std::printf("FAIL: the stress frame draws less than a crowded map does\n");
        return 1;
    }
    return 0;
}

[[gnu::noinline]] void profileReplay(const platform::DrawRecord& record) { record.replay(*headless().renderer); }

int profile(int frames, int objects) {
    headless();
    buildScene(objects > 0 ? crowdOf(objects) : kFull);
    GameScreen& screen = *CanvasScreens::gameScr;
    stress::warmUp(screen);
    auto& cache = headless().renderer->textCache();
    const int rendersBefore = cache.renders();
    for (int i = 0; i < frames; ++i) {
        topUp(200, 40);
        headless().renderer->clear(0xFF000000);
        profileFrame(screen);
    }
    std::printf("%d frames, %d text labels rendered\n", frames, cache.renders() - rendersBefore);
    // The last frame's calls replayed as often, to count the raw draws alike
    // (--toggle-collect=*profileReplay*).
    platform::DrawRecord record;
    headless().renderer->setRecord(&record);
    paintOurs(screen);
    headless().renderer->setRecord(nullptr);
    for (int i = 0; i < frames; ++i) {
        headless().renderer->clear(0xFF000000);
        profileReplay(record);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Records load on the spot on the thread named Main, and go to a folder of the run's own.
    platform::ThreadName::setCurrent("Main");
    const auto records = std::filesystem::temp_directory_path() / ("corvessa-frame-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(records);
    platform::DataFolder::setOverride(records.string());
    ShellHooks::install();
    installMessageModules();
    const std::string profileFlag = "--profile-frames=";
    if (argc > 1 && std::string(argv[1]).rfind(profileFlag, 0) == 0) {
        // --objects=N after it: the crowd of BM_FrameByObjects/N instead of the stress scene.
        const std::string objectsFlag = "--objects=";
        const int objects =
            argc > 2 && std::string(argv[2]).rfind(objectsFlag, 0) == 0 ? std::atoi(argv[2] + objectsFlag.size()) : 0;
        const int rc = profile(std::atoi(argv[1] + profileFlag.size()), objects);
        std::error_code ec;
        std::filesystem::remove_all(records, ec);
        return rc;
    }
    if (argc > 1 && std::string(argv[1]) == "--check") {
        const int rc = check();
        std::error_code ec;
        std::filesystem::remove_all(records, ec);
        return rc;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!comparisonSummary.empty()) std::printf("%s", comparisonSummary.c_str());
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(records, ec);
    return 0;
}
