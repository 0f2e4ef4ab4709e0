#include "support/HeadlessFrame.h"

#include <algorithm>
#include <stdexcept>

namespace testsupport {

HeadlessFrame::HeadlessFrame(int width, int height, uint32_t background)
    : width_(width), height_(height), background_(background),
      renderer_(platform::Renderer::createHeadless(width, height)) {
    if (!renderer_) throw std::runtime_error("no headless renderer");
    renderer_->makeCurrent();
    clear();
}

void HeadlessFrame::clear() { renderer_->clear(background_); }

const std::vector<uint32_t>& HeadlessFrame::grab() {
    pixels_ = renderer_->readPixels();
    return pixels_;
}

uint32_t HeadlessFrame::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

HeadlessFrame::Box HeadlessFrame::box(const std::function<bool(uint32_t)>& match) const {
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

}  // namespace testsupport
