#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Renderer.h"

namespace testsupport {

// A headless software-rendered frame, the current renderer while it lives, with helpers to
// read back what was drawn.
class HeadlessFrame {
public:
    explicit HeadlessFrame(int width, int height, uint32_t background = 0xFF000000);

    platform::Renderer& renderer() { return *renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t background() const { return background_; }

    // Fills the frame with the background colour.
    void clear();
    // Reads the frame back; the helpers below look at the last read.
    const std::vector<uint32_t>& grab();
    uint32_t at(int x, int y) const;

    // Smallest rectangle (inclusive corners) holding every pixel that matches.
    struct Box {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        bool operator==(const Box& o) const {
            return (empty() && o.empty()) || (x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1);
        }
    };
    friend std::ostream& operator<<(std::ostream& os, const Box& b) {
        return os << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
    }
    Box box(const std::function<bool(uint32_t)>& match) const;
    // Pixels that differ from the background.
    Box litBox() const;
    int count(const std::function<bool(uint32_t)>& match) const;
    int litCount() const;
    // Separate pieces drawn in the box: groups of pixels other than the background that touch
    // (the eight neighbours count).
    int pieces(int x0, int y0, int w, int h) const;
    // The last read against a stored picture (no channel more than 8 apart);
    // CORVESSA_UPDATE_REFERENCE=1 stores it first.
    ::testing::AssertionResult looksAsStored(const std::string& path) const;

    static int red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
    static int green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
    static int blue(uint32_t p) { return static_cast<int>(p & 0xFF); }
    // The pixel shows the colour (0xRRGGBB) within `tolerance` per channel: flat fills come
    // back a step darker, channels being divided by 256.
    static bool near(uint32_t p, int rgb, int tolerance) {
        auto close = [&](int got, int want) { return got - want <= tolerance && want - got <= tolerance; };
        return close(red(p), (rgb >> 16) & 0xFF) && close(green(p), (rgb >> 8) & 0xFF) && close(blue(p), rgb & 0xFF);
    }

private:
    int width_;
    int height_;
    uint32_t background_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::vector<uint32_t> pixels_;
};

}  // namespace testsupport
