#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawingTestSupport.h"
#include "engine/FrameImage.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/QuickMenu.h"
#include "ui/RunWord.h"
#include "ui/iCommand.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace menutest {

using canvasfake::CallLog;
using Lines = std::vector<std::string>;
using testsupport::HeadlessFrame;
using Box = HeadlessFrame::Box;
using CommandList = Menu::CommandList;

// The pixel shows the colour (0xRRGGBB); flat fills may come back a step darker.
inline bool near(uint32_t pixel, int rgb, int tolerance = 3) { return HeadlessFrame::near(pixel, rgb, tolerance); }

// A screen that also reports the commands that menus hand it.
class MenuScreen : public canvasfake::Screen {
public:
    using canvasfake::Screen::Screen;
    void commandMenu(int index, int subIndex) override {
        log.add(name + ".commandMenu " + std::to_string(index) + " " + std::to_string(subIndex));
    }
};

// An own player that counts how often it was told to drop its action.
class CountingPlayer : public MainObject {
public:
    void resetAction() override { ++resets; }
    int resets = 0;
};

struct Sent {
    int8_t command = 0;
    std::vector<uint8_t> body;
};

// A 320 × 240 touch screen (no keyboard) at zoom level 1 with a headless frame of that size,
// the canvas with a current screen, a fresh shared menu and requests recorded instead of sent.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr int kW = 320;
    static constexpr int kH = 240;

    explicit MenuFixture(bool fonts = false) : withFonts(fonts) {}

    void SetUp() override {
        canvasfake::resetCanvas();
        canvasfake::setScreen(kW, kH);
        GameMidlet::isPC = false;
        frame = std::make_unique<HeadlessFrame>(kW, kH);
        if (withFonts) {
            ScaleGUI::initScaleGUI();
            mFont::loadmFont();
        }
        screen = std::make_shared<MenuScreen>(log, "screen");
        screen->Show();
        Player::vecParty.removeAllElements();
        GlobalService::setRequestSink([this](const std::shared_ptr<Message>& m) {
            Sent s{m->command, {}};
            if (auto data = m->getData()) {
                for (int8_t b : *data) s.body.push_back(static_cast<uint8_t>(b));
            }
            sent.push_back(s);
        });
    }
    void TearDown() override {
        GlobalService::setRequestSink(nullptr);
        Player::vecParty.removeAllElements();
    }

    static std::vector<std::shared_ptr<iCommand>*> quickCommands(GameScreen& g) {
        return {&g.cmdFriendList, &g.cmdBlackList, &g.cmdSetPk,  &g.cmdSetDosat, &g.cmdChangeTouch,
                &g.cmdParty,      &g.cmdQuickChat, &g.cmdLogOut, &g.cmdShowWC,   &g.cmdBuyGem,
                &g.cmdUniform,    &g.cmdDauGia,    &g.cmdSudo,   &g.cmdPet};
    }

    // n entries "Entry i" with index i reporting to the screen.
    std::shared_ptr<CommandList> entries(int n) {
        auto list = std::make_shared<CommandList>();
        for (int i = 0; i < n; ++i) {
            list->addElement(std::make_shared<iCommand>("Entry " + std::to_string(i), i, screen.get()));
        }
        return list;
    }

    // A sheet of w × h frames stacked top to bottom, each in one colour.
    std::shared_ptr<FrameImage> sheet(int w, int h, const std::vector<uint32_t>& colours) {
        auto img = drawtest::makeImage(frame->renderer(), w, h * static_cast<int>(colours.size()),
                                       [h, colours](int, int y) { return colours[static_cast<size_t>(y / h)]; });
        return std::make_shared<FrameImage>(img, w, h);
    }
    std::shared_ptr<mImage> solid(int w, int h, uint32_t argb) {
        return drawtest::makeImage(frame->renderer(), w, h, [argb](int, int) { return argb; });
    }

    // Input through the canvas, one fixed-step tick at a time.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) canvas.update();
    }
    void press(int x, int y) { canvas.onPointerPressed(x, y); }
    void drag(int x, int y) { canvas.onPointerDragged(x, y); }
    void release(int x, int y) { canvas.onPointerReleased(x, y); }
    // A press and its release a tick apart.
    void tap(int x, int y) {
        press(x, y);
        tick();
        release(x, y);
        tick();
    }
    void key(int code) {
        canvas.keyPressed(code);
        tick();
        canvas.keyReleased(code);
    }

    // The frame the canvas paints now.
    void paintFrame() {
        frame->clear();
        canvas.paint(*canvas.g);
        frame->grab();
    }
    bool shows(int x, int y, int rgb) const { return near(frame->at(x, y), rgb); }
    Box boxOf(int rgb) const {
        return frame->box([rgb](uint32_t p) { return near(p, rgb); });
    }
    int countOf(int rgb) const {
        return frame->count([rgb](uint32_t p) { return near(p, rgb); });
    }

    bool withFonts;
    std::unique_ptr<HeadlessFrame> frame;
    CallLog log;
    std::shared_ptr<MenuScreen> screen;
    std::vector<Sent> sent;
    GameCanvas canvas;
    mGraphics g;
};

}  // namespace menutest
