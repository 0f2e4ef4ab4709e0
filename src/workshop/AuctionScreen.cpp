#include "workshop/AuctionScreen.h"

#include <utility>

#include "items/ItemInfo.h"
#include "social/InfoMemList.h"
#include "scene/GameScreen.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"

namespace {

constexpr int8_t kAuctionList = 18;
constexpr int kBoxWidth = 220;
constexpr int kBoxHeight = 240;

bool running(const std::shared_ptr<EffectView>& e) { return e && !e->isRemove && !e->isStop; }

}  // namespace

std::shared_ptr<AuctionScreen> AuctionScreen::instance;
mVector<std::shared_ptr<EffectView>> AuctionScreen::vecEffNum;

void AuctionScreen::addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                      std::shared_ptr<FrameImage> strip, int frame) {
    auto* maker = TabScreen::numbers.get();
    if (!maker) return;
    auto effect = maker->makeNumber(text, x, y, colorKind, std::move(strip), frame);
    if (!effect) return;
    // Finished texts give their slot to the new one.
    for (int i = 0; i < vecEffNum.size(); ++i) {
        if (!running(vecEffNum.elementAt(i))) {
            vecEffNum.setElementAt(effect, i);
            return;
        }
    }
    vecEffNum.addElement(effect);
}

void AuctionScreen::paint(mGraphics& g) {
    PaintListScreen::paint(g);
    for (const auto& e : vecEffNum) {
        if (running(e)) e->paint(g);
    }
}

void AuctionScreen::update() {
    PaintListScreen::update();
    const auto effects = vecEffNum;
    for (const auto& e : effects) {
        if (running(e)) e->update();
    }
}

AuctionScreen::AuctionScreen(std::shared_ptr<Rows> rows, const std::string& name)
    : PaintListScreen(kAuctionList, std::move(rows), name, kBoxWidth, kBoxHeight) {}

void AuctionScreen::Show() { PaintListScreen::Show(GameCanvas::gameScr); }

void AuctionScreen::commandPointer(int index, int subIndex) {
    if (index != CMD_INFO_ITEM) {
        PaintListScreen::commandPointer(index, subIndex);
        return;
    }
    // Only a row that carries goods has anything to detail.
    if (!memCur || !memCur->item) return;
    auto box = std::make_shared<ItemInfo>(0, memCur);
    ItemInfo::instance = box;
    box->Show(std::static_pointer_cast<MainScreen>(shared_from_this()));
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void AuctionScreen::resetStatics() {
    instance = nullptr;
    vecEffNum = {};
}

CORVESSA_STATIC_RESET(AuctionScreen);
