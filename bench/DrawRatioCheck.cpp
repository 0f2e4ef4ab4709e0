// Measures image-region draws through the drawing context against the same draws made
// straight through SDL and fails when ours cost more than 1.2 times as much. Rounds
// alternate which scene goes first and the verdict is the median of the round ratios, so
// the machine's noise does not decide it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "DrawScenes.h"

namespace {

constexpr double kLimit = 1.2;
constexpr int kRounds = 21;
constexpr int kDraws = 1500;

template <class Scene>
double timeDraws(Scene& scene, int first) {
    const auto t0 = std::chrono::steady_clock::now();
    scene.draw(first, kDraws);
    scene.finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double measure(drawbench::OurScene& ours, drawbench::RawScene& raw) {
    std::vector<double> ratios, ourTimes, rawTimes;
    for (int round = 0; round < kRounds; ++round) {
        const int first = round * kDraws;
        double o, r;
        if (round % 2 == 0) {
            o = timeDraws(ours, first);
            r = timeDraws(raw, first);
        } else {
            r = timeDraws(raw, first);
            o = timeDraws(ours, first);
        }
        ratios.push_back(o / r);
        ourTimes.push_back(o);
        rawTimes.push_back(r);
    }
    const double m = median(ratios);
    std::printf("median per draw: ours %.2f us, raw SDL %.2f us; median ratio %.3f (limit %.2f)\n",
                median(ourTimes) / kDraws * 1e6, median(rawTimes) / kDraws * 1e6, m, kLimit);
    return m;
}

}  // namespace

int main() {
    drawbench::OurScene ours;
    drawbench::RawScene raw;
    // The comparison is fair only when both scenes draw the same picture.
    ours.clear();
    raw.clear();
    timeDraws(ours, 0);
    timeDraws(raw, 0);
    if (ours.pixels() != raw.pixels()) {
        std::printf("FAIL: the two scenes draw different pictures\n");
        return 1;
    }
    // A second full measurement must confirm a failure before it counts.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (measure(ours, raw) <= kLimit) return 0;
    }
    std::printf("FAIL: the drawing context costs more than %.2f times the raw SDL draws\n", kLimit);
    return 1;
}
