/*
 * Draws into an off-screen renderer and answers questions about the pixels. Drawing goes to the
 * renderer, grab() copies the result into pixels_, and the queries read that copy, so a test must
 * call grab() after drawing and before asking. Bounds, counts and connected pieces are worked out
 * from the copy, and looksAsStored compares it with a PNG file.
 */
#include "support/HeadlessFrame.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <stdexcept>
#include <utility>

#include "support/PngFile.h"
#include "support/ClientRun.h"

namespace testsupport {

HeadlessFrame::HeadlessFrame(int width, int height, uint32_t background)
    : width_(width),
      height_(height),
      background_(background),
      renderer_(platform::Renderer::createHeadless(width, height)) {
    if (!renderer_) throw std::runtime_error("no headless renderer");
    // Made current before the first clear, so code that draws through the current renderer lands
    // in this frame.
    renderer_->makeCurrent();
    clear();
}

void HeadlessFrame::clear() { renderer_->clear(background_); }

const std::vector<uint32_t>& HeadlessFrame::grab() {
    // The returned reference is to the member, so the next grab() replaces what the caller sees.
    pixels_ = renderer_->readPixels();
    return pixels_;
}

uint32_t HeadlessFrame::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

HeadlessFrame::Box HeadlessFrame::box(const std::function<bool(uint32_t)>& match) const {
    // Starts inside out, so the first match sets all four corners: a lone match at (10, 20) gives
    // (10,20)-(10,20). With no match x1 stays -1 and the box is empty.
    Box b{width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!match(at(x, y))) continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x);
            b.y1 = std::max(b.y1, y);
        }
    }
    return b;
}

HeadlessFrame::Box HeadlessFrame::litBox() const {
    // Compares all 32 bits, alpha included, unlike pieces().
    return box([this](uint32_t p) { return p != background_; });
}

int HeadlessFrame::count(const std::function<bool(uint32_t)>& match) const {
    int n = 0;
    for (uint32_t p : pixels_) n += match(p) ? 1 : 0;
    return n;
}

int HeadlessFrame::litCount() const {
    return count([this](uint32_t p) { return p != background_; });
}

int HeadlessFrame::pieces(int x0, int y0, int w, int h) const {
    std::vector<char> seen(static_cast<size_t>(std::max(0, w * h)), 0);
    // Alpha is forced to full on both sides, so only a difference in colour counts as drawn.
    // Coordinates are relative to the box's corner.
    auto drawn = [&](int x, int y) { return (at(x0 + x, y0 + y) | 0xFF000000u) != (background_ | 0xFF000000u); };
    int n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<size_t>(y * w + x)] || !drawn(x, y)) continue;
            // An unseen drawn pixel starts a new piece, and the flood fill below marks the rest of
            // it. Pixels at (3,3) and (4,4) touch diagonally and make one piece; (3,3) and (5,3)
            // make two.
            ++n;
            std::queue<std::pair<int, int>> todo;
            todo.push({x, y});
            seen[static_cast<size_t>(y * w + x)] = 1;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.front();
                todo.pop();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        char& s = seen[static_cast<size_t>(ny * w + nx)];
                        if (s || !drawn(nx, ny)) continue;
                        // Marked when queued, not when taken out, so no pixel enters the queue
                        // twice.
                        s = 1;
                        todo.push({nx, ny});
                    }
                }
            }
        }
    }
    return n;
}

::testing::AssertionResult HeadlessFrame::looksAsStored(const std::string& path) const {
    const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        writeBytes(path, encodePng(width_, height_, [this](int x, int y) { return at(x, y); }));
    }
    // Read back even when just written, so a picture that could not be stored still fails. An
    // unreadable file has size 0 × 0 and fails the size check.
    const PngImage want = readPng(path);
    if (want.width != width_ || want.height != height_) return ::testing::AssertionFailure() << path << " missing";
    int differing = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const uint32_t a = at(x, y), b = want.at(x, y);
            for (int shift : {16, 8, 0}) {
                // Alpha isn't compared. Channels 0x10 and 0x18 are 8 apart and pass, 0x10 and 0x19
                // don't; the break counts a pixel once however many channels differ.
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8) {
                    ++differing;
                    break;
                }
            }
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ from " << path;
}

}  // namespace testsupport
