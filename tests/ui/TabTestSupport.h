#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/MainEffect.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "items/TabQuest.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "social/ChatTabScreen.h"
#include "support/CanvasFakes.h"
#include "support/HeadlessFrame.h"
#include "support/PngFile.h"
#include "support/RecordingGraphics.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/InputDialog.h"
#include "ui/MainDialog.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/MainTab.h"
#include "items/MainTabShop.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace tabtest {

using canvasfake::CallLog;
using testsupport::HeadlessFrame;

// A dialog's text with its line breaks and blanks taken out, so wrapped lines compare whole.
inline std::string squeezed(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l;
    std::erase_if(all, [](char c) { return c == ' ' || c == '\n'; });
    return all;
}
inline std::string squeezed(const std::string& text) { return squeezed(std::vector<std::string>{text}); }
// Whether the shown dialog says text, wrapping aside.
inline bool dialogSays(const std::string& text) {
    return CanvasScreens::currentDialog && squeezed(CanvasScreens::currentDialog->strinfo) == squeezed(text);
}
using Box = HeadlessFrame::Box;
using Items = MainTab::Items;

// The pixel shows the colour (0xRRGGBB) within a small tolerance: flat fills are drawn with
// channels divided by 256.
inline bool near(uint32_t p, int rgb, int tolerance = 3) { return HeadlessFrame::near(p, rgb, tolerance); }

// A picture made in memory for the current renderer.
inline std::shared_ptr<mImage> solid(int w, int h, uint32_t argb) {
    return mImage::createImage(testsupport::toArray(testsupport::encodePng(w, h, argb)), 0, 0);
}
inline std::shared_ptr<mImage> picture(int w, int h, const std::function<uint32_t(int, int)>& pixel) {
    return mImage::createImage(testsupport::toArray(testsupport::encodePng(w, h, pixel)), 0, 0);
}
inline uint32_t opaque(int rgb) { return 0xFF000000u | static_cast<uint32_t>(rgb); }

// An item that fills its cell (3 pixels in from the edges) with its own colour.
class ColourItem : public MainItem {
public:
    ColourItem(int colour, int16_t id) : colour(colour) { ID = id; }
    void paint(mGraphics& g, int x, int y, int w) override {
        g.setColor(colour);
        g.fillRect(x - w / 2 + 3, y - w / 2 + 3, w - 6, w - 6);
    }
    int colour;
};

inline std::shared_ptr<Items> colourItems(int n, int firstColour = 0x104080) {
    auto items = std::make_shared<Items>();
    for (int i = 0; i < n; ++i) {
        auto item = std::make_shared<ColourItem>(firstColour + i * 0x000400, static_cast<int16_t>(i));
        item->wInfo = 100;
        item->hInfo = 40;
        items->addElement(item);
    }
    return items;
}

// A page that records what its tab screen asks of it. Left hands the focus back to the
// column, as the pages of the character window do.
class RecordingPage : public MainTab {
public:
    RecordingPage(CallLog& log, const std::string& name, int8_t icon) : log(log) {
        nameTab = name;
        indexIconTab = icon;
    }
    void beginFocus() override {
        log.add(nameTab + ".beginFocus");
        MainTab::beginFocus();
    }
    void update() override { log.add(nameTab + ".update"); }
    void updateInfo() override { log.add(nameTab + ".updateInfo"); }
    void updatekey() override {
        log.add(nameTab + ".updatekey");
        if (GameCanvas::keyMove(0)) {
            GameCanvas::ClearkeyMove(0);
            MainScreen::setTypeTab(TabScreen::TAB);
        }
        MainTab::updatekey();
    }
    void updatePointer() override {
        log.add(nameTab + (GameCanvas::isPointerSelect ? ".tap" : ".updatePointer"));
        MainTab::updatePointer();
    }
    void paint(mGraphics& g) override {
        log.add(nameTab + ".paint");
        MainTab::paint(g);
    }
    std::shared_ptr<iCommand> setCmdEndInfo() override { return endCmd; }
    void setData(const Items& vec) override { log.add(nameTab + ".setData " + std::to_string(vec.size())); }

    CallLog& log;
    std::shared_ptr<iCommand> endCmd;
};

// An effect that counts its paints and updates.
class CountingEffect : public MainEffect {
public:
    void paint(mGraphics&) override { ++paints; }
    void update() override { ++updates; }
    int paints = 0;
    int updates = 0;
};

// A 320 × 240 logical screen at zoom level 1 on a pure touch device, the canvas with its
// state reset, a game screen, the page metrics measured, records in a temporary folder,
// requests captured, and a headless frame of the screen's size.
class TabFixture : public ::testing::Test {
protected:
    static constexpr int kW = 320;
    static constexpr int kH = 240;

    void SetUp() override {
        canvasfake::resetCanvas();
        platform::DataFolder::setOverride(data.path());
        GameMidlet::isPC = false;
        canvasfake::setScreen(kW, kH);
        frame = std::make_unique<HeadlessFrame>(kW, kH);
        canvas = std::make_unique<GameCanvas>();
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        measure();
    }

    void TearDown() override {
        for (auto* tab : {&CanvasScreens::tabAllScr, &CanvasScreens::tabShopScr, &CanvasScreens::tabMarketScr}) {
            if (*tab) (*tab)->lastScreen.reset();
            tab->reset();
        }
        if (CanvasScreens::gameScr) CanvasScreens::gameScr->lastScreen.reset();
        // Player keeps statics of its own that it does not reset yet.
        Player::pointAttribute = 0;
        Player::isSkillready = false;
        Player::coinTest = 0;
        canvas.reset();
        // What the case left in the statics goes while its data folder is still in place.
        canvasfake::resetCanvas();
        platform::DataFolder::clearOverride();
    }

    // The shared page metrics for the current screen, measured on a throw-away page.
    static void measure() { std::make_shared<MainTab>()->createValue(); }

    void loadFonts() {
        ScaleGUI::initScaleGUI();
        mFont::loadmFont();
        fontsLoaded = true;
    }

    // Real input through the canvas, one tick per step.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) canvas->update();
    }
    void press(int x, int y) {
        canvas->onPointerPressed(x, y);
        tick();
    }
    void drag(int x, int y) {
        canvas->onPointerDragged(x, y);
        tick();
    }
    void release(int x, int y) {
        canvas->onPointerReleased(x, y);
        tick();
    }
    void tap(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void key(int code) {
        canvas->keyPressed(code);
        tick();
        canvas->keyReleased(code);
    }
    // A tap on cell i of an item grid where it is drawn now, and on a placed command.
    void tapGridCell(const MainTabShop& p, int i) {
        const int cols = std::max(1, MainTabShop::maxNumItemW);
        tap(p.xCurBegin + (i % cols) * MainTab::wItem + MainTab::wItem / 2,
            p.yCurBegin + (i / cols) * MainTab::wItem + MainTab::wItem / 2 - p.list.cmx);
    }
    void tapCommand(const std::shared_ptr<iCommand>& c) {
        ASSERT_TRUE(c);
        tap(c->xCmd, c->yCmd);
    }
    // A tap on the shown dialog's button of that command index.
    void tapDialogButton(int index) {
        const auto dialog = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(dialog) << "no message dialog";
        std::shared_ptr<iCommand> button;
        for (const auto& c : dialog->cmdList) {
            if (c && c->indexMenu == index) button = c;
        }
        ASSERT_TRUE(button) << "no button " << index;
        tapCommand(button);
    }
    // A tap on entry i of the open menu, scrolled into view first as a drag would.
    void tapMenuEntry(int i) {
        const auto& menu = CanvasScreens::menuCur;
        ASSERT_TRUE(menu && menu->isShowMenu) << "no menu";
        const int below = menu->menuW * (i + 1) - menu->menuH;
        if (below > menu->cmx) menu->cmx = menu->cmtoX = below;
        tap(menu->menuX + 20, menu->menuY + menu->menuW * i + 10 - menu->cmx);
        tick();
    }
    // Types into the amount dialog shown as the sub-dialog and taps its confirm button (a touch
    // screen's left button).
    void answerAmount(const std::string& text) {
        const auto input = std::dynamic_pointer_cast<InputDialog>(CanvasScreens::subDialog);
        ASSERT_TRUE(input && input->tfInput) << "no amount dialog";
        input->tfInput->setText(text);
        tapCommand(input->left);
    }

    // The frame the canvas paints now.
    void paint() {
        frame->clear();
        canvas->paint(*canvas->g);
        frame->grab();
    }
    // The frame the canvas paints now, drawn into a recording context instead.
    void paintInto(testsupport::RecordingGraphics& rec) {
        const auto real = canvas->g;
        const std::shared_ptr<mGraphics> into(&rec, [](mGraphics*) {});
        canvas->g = into;
        rec.clear();
        canvas->paint(rec);
        canvas->g = real;
    }
    bool shows(int x, int y, int rgb) const { return near(frame->at(x, y), rgb); }
    Box boxOf(int rgb) const {
        return frame->box([rgb](uint32_t p) { return near(p, rgb); });
    }

    // The canvas's character window with these pages, shown from the game screen.
    std::shared_ptr<TabScreen> characterWindow(const mVector<std::shared_ptr<MainTab>>& pages) {
        auto tab = std::make_shared<TabScreen>(MainTab::xTab, 0);
        tab->addVecTab(pages);
        CanvasScreens::tabAllScr = tab;
        CanvasScreens::gameScr->Show();
        tab->Show(CanvasScreens::gameScr);
        return tab;
    }
    // A character window holding only that page.
    std::shared_ptr<TabScreen> windowOf(const std::shared_ptr<MainTab>& page) {
        mVector<std::shared_ptr<MainTab>> pages;
        pages.addElement(page);
        return characterWindow(pages);
    }
    // The bodies sent under that command so far, in hex.
    std::vector<std::string> sentHex(int8_t command) const {
        std::vector<std::string> out;
        for (const auto& s : requests.sent()) {
            if (s.command == command) out.push_back(requests::hexOf(s.body));
        }
        return out;
    }

    // A picture for the tab-icon cache under that id.
    static void cacheIcon(int id, int rgb) {
        ObjectData::hashImageItemOther.put(std::to_string(id), std::make_shared<MainImage>(solid(10, 10, opaque(rgb))));
    }

    testsupport::TempDir data;
    requests::RequestCapture requests;
    std::unique_ptr<HeadlessFrame> frame;
    std::unique_ptr<GameCanvas> canvas;
    CallLog log;
    bool fontsLoaded = false;
};

}  // namespace tabtest
