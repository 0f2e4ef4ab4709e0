// The route search's worst case: a goal it can never reach on the largest map, so every one of
// its steps scans the whole grid. Beside it a plain breadth-first search over the same grid.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "RouteMaps.h"
#include "scene/LoadMap.h"
#include "shell/ShellHooks.h"

namespace {

constexpr int kSide = benchmaps::kRouteSide;

void BM_RouteSearchUnreachable(benchmark::State& state) {
    benchmaps::unreachableRouteMap();
    for (auto _ : state) {
        auto r = LoadMap::updateFindRoad(0, 0, 126, 126, 2000, nullptr);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_RouteSearchUnreachable)->Unit(benchmark::kMillisecond);

void BM_BreadthFirstUnreachable(benchmark::State& state) {
    benchmaps::unreachableRouteMap();
    std::vector<int> seen(static_cast<size_t>(kSide * kSide));
    for (auto _ : state) {
        std::fill(seen.begin(), seen.end(), 0);
        std::deque<int> q{0};
        seen[0] = 1;
        bool found = false;
        while (!q.empty()) {
            const int c = q.front();
            q.pop_front();
            if (c == 126 + 126 * kSide) {
                found = true;
                break;
            }
            const int x = c % kSide, y = c / kSide;
            const int nx[4] = {x + 1, x - 1, x, x};
            const int ny[4] = {y, y, y + 1, y - 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= kSide || ny[k] >= kSide) continue;
                const int n = nx[k] + ny[k] * kSide;
                if (seen[static_cast<size_t>(n)] || LoadMap::Tile_Stand(LoadMap::mapType[static_cast<size_t>(n)]))
                    continue;
                seen[static_cast<size_t>(n)] = 1;
                q.push_back(n);
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BreadthFirstUnreachable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ShellHooks::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
