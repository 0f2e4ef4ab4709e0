#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manifest.h"
#include "support/ClientRun.h"

// The generated bursts and rings of the effect sheets a game server sends: each keeps inside
// its own frame, so that the client, which cuts the sheet frame by frame, draws one burst on
// the spot it marks (the punch burst beside the attacker, the hit on its target) and never
// pieces of the neighbouring frames with it.
namespace {

TEST(ImpactFramesTest, EveryBurstAndRingKeepsInsideItsFrame) {
    int sheets = 0;
    for (const artgen::Picture& p : artgen::serverPictures()) {
        // The burst and ring shapes of the effect look; the third shape is a slash corner to
        // corner, and sparks of a few pixels fill their frame whole.
        if (p.look != artgen::Look::Effect || p.index % 3 == 2 || p.fw < 10 || p.fh < 10) continue;
        SCOPED_TRACE(p.path);
        const testsupport::PngImage sheet = testsupport::readPng(std::string(CORVESSA_SERVER_ART_DIR) + "/x1" + p.path);
        ASSERT_FALSE(sheet.empty());
        ASSERT_EQ(sheet.width, p.width());
        ASSERT_EQ(sheet.height, p.height());
        ++sheets;
        for (int col = 0; col < p.columns; ++col) {
            for (int row = 0; row < p.frames; ++row) {
                const int x0 = col * p.fw, y0 = row * p.fh;
                int edge = 0;
                for (int x = 0; x < p.fw; ++x) {
                    edge += (sheet.at(x0 + x, y0) >> 24) != 0;
                    edge += (sheet.at(x0 + x, y0 + p.fh - 1) >> 24) != 0;
                }
                for (int y = 0; y < p.fh; ++y) {
                    edge += (sheet.at(x0, y0 + y) >> 24) != 0;
                    edge += (sheet.at(x0 + p.fw - 1, y0 + y) >> 24) != 0;
                }
                EXPECT_EQ(edge, 0) << "frame " << col << "," << row << " reaches its edge";
            }
        }
    }
    EXPECT_GT(sheets, 20);
}

}  // namespace
