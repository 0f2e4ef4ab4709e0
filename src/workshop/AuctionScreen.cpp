#include "workshop/AuctionScreen.h"

#include <utility>

#include "items/ItemInfo.h"
#include "social/InfoMemList.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"

namespace {

constexpr int8_t kAuctionList = 18;
constexpr int kBoxWidth = 220;
constexpr int kBoxHeight = 240;

}  // namespace

std::shared_ptr<AuctionScreen> AuctionScreen::instance;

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

void AuctionScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(AuctionScreen);
