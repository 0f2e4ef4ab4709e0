/*
 * Adapts the shared top-up ladder screen to two more ladders by supplying their words, layout
 * figures and claim requests. The spending ladder claims a row by its id and opens a detail
 * window, which finds its ladder through the static instance. The cumulative ladder has no detail
 * and uses a tier's cost as its key, both when claiming and when an amount is updated.
 */
#include "events/TichTieuScreen.h"

#include <utility>

#include "base/StaticState.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "events/EventRequests.h"
#include "events/QuaNapThe.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/InfoMemList.h"
#include "ui/CanvasDisplay.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

constexpr int kRowBody = 0xD8BA89;
constexpr int kRowBand = 0xAF9169;

}  // namespace

std::shared_ptr<TichTieuScreen> TichTieuScreen::instance;
std::shared_ptr<TichTieuInfo> TichTieuInfo::instance;
std::shared_ptr<TichLuyCongDonScr> TichLuyCongDonScr::instance;

TichTieuScreen::TichTieuScreen(std::shared_ptr<Rows> vec, int ruby)
    : NapTheScreen(std::move(vec), ruby, Kind{T::tichTieuRuby, T::ruby, T::tichTieuRuby}) {}

void TichTieuScreen::sendClaim(const InfoMemList& row) { EventRequests::Send_Nhan_TichTieuScr(TYPE_NHAN, row.id); }

// The static slot owns the detail window, so opening another row replaces the one held before.
void TichTieuScreen::openDetail(const std::shared_ptr<InfoMemList>& row) {
    TichTieuInfo::instance = std::make_shared<TichTieuInfo>(0, row);
    TichTieuInfo::instance->Show(GameScreenState::gameScreen());
}

void TichTieuScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(TichTieuScreen);

// The base receives a plain pointer that owns nothing, while ladder() hands out the shared
// pointer, read afresh at each call.
TichTieuInfo::TichTieuInfo(int8_t type, std::shared_ptr<InfoMemList> m)
    : NapTheInfo(type, std::move(m), TichTieuScreen::instance.get(), Words{T::phanthuong, T::tichTieuRuby, " "}) {}

std::shared_ptr<PaintListScreen> TichTieuInfo::ladder() const { return TichTieuScreen::instance; }

void TichTieuInfo::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(TichTieuInfo);

// The total is passed as 0 because paintTotal draws nothing on this ladder. Named fields must stay
// in the order Kind declares them, and those left out take its defaults.
TichLuyCongDonScr::TichLuyCongDonScr(std::shared_ptr<Rows> vec)
    : NapTheScreen(std::move(vec), 0,
                   Kind{.title = T::tichLuyCongDon,
                        .unit = T::vnd,
                        .rowLead = T::tichLuyNap,
                        .hBegin = 35,
                        .hContentLess = 45,
                        .buttonDy = 39,
                        .selectH = 60,
                        .stripDy = 11,
                        .claimAll = true}) {}

// When rowAt gives no row, nothing is selected or sent, but the command still reaches the list
// base. That base is called by name, which passes over any handling in NapTheScreen.
void TichLuyCongDonScr::commandPointer(int index, int subIndex) {
    if (index == CMD_NHAN) {
        if (const auto row = rowAt(subIndex)) {
            idSelect = subIndex;
            sendClaim(*row);
        }
    }
    // No detail here: the info entry of the row menu has nothing to open.
    PaintListScreen::commandPointer(index, subIndex);
}

// A row without a tier has no cost to claim by, so it sends nothing.
void TichLuyCongDonScr::sendClaim(const InfoMemList& row) {
    if (row.quaNapThe) EventRequests::Send_Nhan_TichLuyCongDon(TYPE_NHAN, row.quaNapThe->cost);
}

// Stops at the first match: with tiers costing 50, 100 and 100, an update for 100 changes the
// second row and leaves the third. A cost that no tier has changes nothing.
void TichLuyCongDonScr::setUpdateCostRuby(int cost, int ruby) {
    for (int i = 0; i < rowCount(); ++i) {
        const auto row = rowAt(i);
        if (row && row->quaNapThe && row->quaNapThe->cost == cost) {
            row->quaNapThe->rubyDaNap = ruby;
            return;
        }
    }
}

void TichLuyCongDonScr::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int w) {
    if (!mem || !mem->quaNapThe) return;
    const auto& tier = *mem->quaNapThe;
    g.setColor(kRowBody);
    g.fillRect(x, y, w, 59);
    g.setColor(kRowBand);
    g.fillRect(x + 2, y + 2, w - 4, 22);
    // The label ends 2 pixels left of the middle and the amount starts 2 pixels right of it, so
    // the pair stays centred whatever the length of the number.
    FontBorderColor(g, T::vnd + " :", xSub + wSub / 2 - 2, y + 2, mFont::RIGHT, 1, 7);
    if (mFont::tahoma_7b_black) {
        mFont::tahoma_7b_black->drawString(g, Interface_Game::ConvertNumToStr(tier.rubyDaNap) + "K",
                                           xSub + wSub / 2 + 2, y + 2, mFont::LEFT);
    }
    Font3dColor(g, T::tichLuyNap + " " + Interface_Game::ConvertNumToStr(tier.cost) + "K " + T::vnd, x + w / 2, y + 13,
                mFont::CENTER, 5);
    // Commands are matched to rows by index, so vecCmd has to keep the order of the rows.
    if (CanvasDisplay::isTouch) {
        if (const auto cmd = vecCmd.elementAt(i)) cmd->paintCmd1Frame(g, cmd->xCmd, cmd->yCmd);
    }
    paintStrip(g, *mem, x, y, i, w);
}

void TichLuyCongDonScr::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(TichLuyCongDonScr);
