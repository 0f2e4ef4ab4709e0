#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "platform/DataFolder.h"
#include "platform/TextInput.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MainScreen.h"
#include "ui/TField.h"

namespace fieldtest {

using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;

// A screen that owns fields the way the login screen does: it updates, points, paints them and
// hands a key to the focused one. While paused it leaves them alone.
class FieldScreen : public MainScreen {
public:
    std::vector<std::shared_ptr<TField>> fields;
    bool paused = false;

    std::shared_ptr<TField> add(int x, int y, int width) {
        fields.push_back(std::make_shared<TField>(x, y, width));
        return fields.back();
    }
    void update() override {
        if (paused) return;
        for (auto& f : fields) f->update();
    }
    void updatePointer() override {
        if (paused) return;
        for (auto& f : fields) f->updatePointer();
    }
    void keyPress(int keyCode) override {
        for (auto& f : fields) {
            if (f->isFocused()) {
                f->keyPressed(keyCode);
                return;
            }
        }
    }
    void paint(mGraphics& g) override {
        for (auto& f : fields) f->paint(g);
    }
};

// One request the builder handed over.
struct Sent {
    int8_t command = 0;
    std::vector<uint8_t> body;

    // The UTF texts of the body from byte `from` on, each a 2-byte length and its bytes.
    std::vector<std::string> texts(size_t from = 0) const {
        std::vector<std::string> out;
        size_t i = from;
        while (i + 2 <= body.size()) {
            const size_t n = static_cast<size_t>(body[i]) << 8 | body[i + 1];
            if (i + 2 + n > body.size()) break;
            out.emplace_back(body.begin() + static_cast<long>(i + 2), body.begin() + static_cast<long>(i + 2 + n));
            i += 2 + n;
        }
        return out;
    }
};

// A desktop canvas (240 × 160 logical pixels, zoom level 1, touch input as the desktop build
// reports it) with a headless frame, the real fonts, an empty text input and a record of every
// request sent.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasfake::resetCanvas();
        platform::DataFolder::setOverride(dir.path());
        // Keys typed as they are, as on the desktop.
        TField::isQwerty = true;
        platform::TextInput::clear();
        ScaleGUI::initScaleGUI();
        mFont::loadmFont();
        GlobalService::setRequestSink([this](const std::shared_ptr<Message>& m) {
            Sent s;
            s.command = m->command;
            if (auto data = m->getData()) {
                for (int8_t b : *data) s.body.push_back(static_cast<uint8_t>(b));
            }
            std::lock_guard<std::mutex> g(lock);
            sent.push_back(s);
        });
        screen = std::make_shared<FieldScreen>();
        screen->Show();
    }
    void TearDown() override {
        GlobalService::setRequestSink(nullptr);
        screen.reset();
        // What the case left in the statics goes while its data folder is still in place.
        canvasfake::resetCanvas();
        platform::TextInput::clear();
        platform::DataFolder::clearOverride();
    }

    // Text as the desktop's text input delivers it.
    static void type(const std::string& text) { platform::TextInput::push(text); }
    void press(int keyCode) {
        canvas.keyPressed(keyCode);
        canvas.keyReleased(keyCode);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) canvas.update();
    }
    void tap(int x, int y) {
        canvas.onPointerPressed(x, y);
        canvas.onPointerReleased(x, y);
    }
    // A focused field on the screen, taking the input from the next tick on.
    std::shared_ptr<TField> focusedField(int x = 20, int y = 30, int width = 150) {
        auto f = screen->add(x, y, width);
        f->setFocus(true);
        return f;
    }
    std::vector<Sent> requests() {
        std::lock_guard<std::mutex> g(lock);
        return sent;
    }

    // The frame after a canvas repaint.
    void repaint() {
        frame.clear();
        canvas.paint(*canvas.g);
        frame.grab();
    }
    // The frame after painting one field alone.
    void paintAlone(TField& f) {
        frame.clear();
        mGraphics g;
        f.paint(g);
        frame.grab();
    }
    static bool dark(uint32_t p) {
        return HeadlessFrame::red(p) < 110 && HeadlessFrame::green(p) < 110 && HeadlessFrame::blue(p) < 110;
    }
    static bool whiteInk(uint32_t p) {
        return HeadlessFrame::red(p) > 225 && HeadlessFrame::green(p) > 225 && HeadlessFrame::blue(p) > 225;
    }
    // Pixels of the field's plain fill area (inside the rounded corners) with that look.
    Box inkIn(const TField& f, const std::function<bool(uint32_t)>& match) const {
        Box b{f.x + f.width, f.y + f.height + 1, f.x - 1, f.y - 1};
        forInside(f, [&](int px, int py) {
            if (!match(frame.at(px, py))) return;
            b.x0 = std::min(b.x0, px);
            b.y0 = std::min(b.y0, py);
            b.x1 = std::max(b.x1, px);
            b.y1 = std::max(b.y1, py);
        });
        return b;
    }
    int inkCount(const TField& f, const std::function<bool(uint32_t)>& match) const {
        int n = 0;
        forInside(f, [&](int px, int py) { n += match(frame.at(px, py)) ? 1 : 0; });
        return n;
    }

    testsupport::TempDir dir;
    testsupport::LogCapture capture{dir.path()};
    HeadlessFrame frame{240, 160};
    GameCanvas canvas;
    std::shared_ptr<FieldScreen> screen;
    std::mutex lock;
    std::vector<Sent> sent;

private:
    static void forInside(const TField& f, const std::function<void(int, int)>& visit) {
        for (int py = f.y; py <= f.y + f.height; ++py) {
            for (int px = f.x + 4; px <= f.x + f.width - 4; ++px) visit(px, py);
        }
    }
};

}  // namespace fieldtest
