#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ClientRun.h"
#include "support/PngFile.h"
#include "support/ScreenCheck.h"

namespace testsupport {

// A headless frame (w x h ARGB pixels) against the stored picture at `path`: at most one pixel
// in 200 may differ by more than 6 in a channel. With CORVESSA_UPDATE_REFERENCE=1 the frame is
// stored as the picture first.
inline void expectLooksLikeStored(const std::string& path, const std::vector<uint32_t>& got, int w, int h,
                                  const std::string& name) {
    const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        writeBytes(path, encodePng(w, h, [&](int x, int y) { return got[static_cast<size_t>(y * w + x)]; }));
    }
    const PngImage want = readPng(path);
    ASSERT_EQ(want.width, w) << path << " missing";
    ASSERT_EQ(want.height, h);
    PngImage shot;
    shot.width = w;
    shot.height = h;
    shot.pixels = got;
    const Difference d = compareShots(shot, want, 6, {});
    EXPECT_LE(d.differing, w * h / 200) << name << ": " << d.differing << " pixels differ";
}

}  // namespace testsupport
