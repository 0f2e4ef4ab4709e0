/*
 * Times batches of image-region draws through mGraphics and through bare SDL, each alone and then
 * side by side in one benchmark. An iteration draws one batch and finishes it inside the timed
 * stretch, then moves the running index on, so the next batch continues the sprite sequence where
 * the last one stopped.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "DrawScenes.h"

namespace {

constexpr int kDrawsPerIteration = 100;

void BM_RegionDraws_mGraphics(benchmark::State& state) {
    drawbench::OurScene scene;
    int first = 0;
    for (auto _ : state) {
        scene.draw(first, kDrawsPerIteration);
        scene.finish();
        first += kDrawsPerIteration;
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}
BENCHMARK(BM_RegionDraws_mGraphics);

void BM_RegionDraws_RawSDL(benchmark::State& state) {
    drawbench::RawScene scene;
    int first = 0;
    for (auto _ : state) {
        scene.draw(first, kDrawsPerIteration);
        scene.finish();
        first += kDrawsPerIteration;
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}
BENCHMARK(BM_RegionDraws_RawSDL);

// Both scenes in turn within one iteration, taking turns at going first; the counter is our
// time over the raw time.
void BM_RegionDraws_Ratio(benchmark::State& state) {
    drawbench::OurScene ours;
    drawbench::RawScene raw;
    double ourSeconds = 0, rawSeconds = 0;
    int first = 0;
    bool oursFirst = true;
    const auto timed = [&](auto& scene) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.draw(first, kDrawsPerIteration);
        // SDL may hold draws in a queue, so the clock stops only after finish; otherwise their
        // cost could fall into the other scene's turn.
        scene.finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : state) {
        if (oursFirst) {
            ourSeconds += timed(ours);
            rawSeconds += timed(raw);
        } else {
            rawSeconds += timed(raw);
            ourSeconds += timed(ours);
        }
        oursFirst = !oursFirst;
        first += kDrawsPerIteration;
    }
    // A ratio of the two sums, not a mean of ratios per iteration: 3 ms against 2 ms gives 1.5.
    state.counters["ours_over_raw"] = rawSeconds > 0 ? ourSeconds / rawSeconds : 0;
}
BENCHMARK(BM_RegionDraws_Ratio);

}  // namespace

BENCHMARK_MAIN();
