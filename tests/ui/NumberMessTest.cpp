#include <gtest/gtest.h>

#include <vector>

#include "ui/NumberMess.h"

namespace {

// Offsets of a hop from its first frame until it is back on the rest line, then the bounce.
const std::vector<int> kHop3 = {-3, -5, -6, -6, -5, -3, 0};
const std::vector<int> kHop2 = {-2, -3, -3, -2, 0};

TEST(NumberMessTest, HopsFollowTheirArcsAndStartAtRandomWithEitherSpeed) {
    NumberMess m;
    std::vector<int> offsets;
    for (int i = 0; i < 60000; ++i) {
        m.update();
        offsets.push_back(m.yNum);
    }
    int hops[2] = {0, 0};
    int restFrames = 0;
    size_t i = 0;
    while (i < offsets.size()) {
        if (offsets[i] == 0) {
            ++restFrames;
            ++i;
            continue;
        }
        ASSERT_TRUE(offsets[i] == -2 || offsets[i] == -3) << "frame " << i << " offset " << offsets[i];
        const bool fast = offsets[i] == -3;
        const std::vector<int>& arc = fast ? kHop3 : kHop2;
        ++hops[fast ? 1 : 0];
        for (size_t k = 0; k < arc.size() && i < offsets.size(); ++k, ++i) {
            ASSERT_EQ(offsets[i], arc[k]) << "frame " << i;
        }
        // Back on the line: either the bounce below it and landing, or at once a new hop.
        if (i < offsets.size() && offsets[i] > 0) {
            ASSERT_EQ(offsets[i], fast ? 4 : 3) << "frame " << i;
            ++i;
        }
    }
    EXPECT_GT(hops[0], 100);
    EXPECT_GT(hops[1], 100);
    // About one hop per 50 frames at rest.
    const double restPerHop = static_cast<double>(restFrames) / (hops[0] + hops[1]);
    EXPECT_GT(restPerHop, 40.0);
    EXPECT_LT(restPerHop, 62.0);
}

TEST(NumberMessTest, LandingResetsTheHop) {
    NumberMess m;
    m.yNum = 4;
    m.vNum = 5;
    m.isUpdatevNum = true;
    m.update();
    if (m.yNum == 0) {
        EXPECT_FALSE(m.isUpdatevNum);
        EXPECT_EQ(m.vNum, 1);
    } else {
        // A new hop began on the landing frame.
        EXPECT_TRUE(m.isUpdatevNum);
        EXPECT_TRUE(m.yNum == -2 || m.yNum == -3);
    }
}

}  // namespace
