/*
 * Builds, draws and runs the auction list, with the row index tying its parts together: the
 * constructor makes one bid, one buy-out and one claim button and one split name per row, and each
 * button carries its row index as subIndex. commandPointer turns that index into the row's id and
 * sends it to the server without changing a price itself; new values come in through
 * SetNewValueDauGia. In between, update counts the seconds down locally. Touch devices press
 * buttons drawn inside the rows, while key devices reach the same commands through doMenu.
 */
#include "workshop/AuctionScreen.h"

#include <algorithm>
#include <utility>

#include "base/mSystem.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "events/EventPictures.h"
#include "items/ItemInfo.h"
#include "items/ItemQuaNT.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

constexpr int kHeaderBand = 0xF3B74E;
constexpr int kSelectFrame = 0xB62222;
constexpr int kMinTouchWidth = 250;
constexpr int kMoneyFrame = 8;
constexpr int kPriceColour = 5;

// A null entry counts as not running, so addEffectNumImage may reuse its slot and the update and
// paint loops skip it.
bool running(const std::shared_ptr<EffectView>& e) { return e && !e->isRemove && !e->isStop; }

// Null for a missing row as well as for a row without goods, so callers need a single test.
std::shared_ptr<ItemQuaNT> goodsOf(const std::shared_ptr<InfoMemList>& row) { return row ? row->item : nullptr; }

// The number starts 13 pixels right of the money picture and is drawn even when that picture is
// not loaded.
void paintPrice(mGraphics& g, int price, int x, int y) {
    if (AvMain::fraMoney) AvMain::fraMoney->drawFrame(kMoneyFrame, x, y, mGraphics::TRANS_NONE, 0, g);
    AvMain::Font3dColor(g, AvMain::getDotNumber(price), x + 13, y + 1, mFont::LEFT, kPriceColour);
}

}  // namespace

std::shared_ptr<AuctionScreen> AuctionScreen::instance;
mVector<std::shared_ptr<EffectView>> AuctionScreen::vecEffNum;

// Adds a text without letting the list grow for each one: the first slot whose text has ended is
// overwritten, and the list gets longer only when every slot is still running. Without the number
// maker, or when it returns nothing, no slot is touched.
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

// The order matters here: rowTop reads ySub, hBegin and hItem, and the name width reads col, so
// all of them must have their final values before the row loop places the buttons.
AuctionScreen::AuctionScreen(std::shared_ptr<Rows> rows, const std::string& name)
    : PaintListScreen(0, std::move(rows), name, 320, 200) {
    EventPictures::gI().need();
    SocialPictures::gI().need();
    const int screenW = MotherCanvas::w;
    if (CanvasDisplay::isTouch) {
        // When the box is widened, the extra width all goes to the left, so the right edge stays
        // put. With a screen 400 wide and hw 200, wSub is 212, shiftX becomes 19 and wSub 250;
        // xSub is then 200 - 19 - 125 = 56 and the right edge 306, the same as 200 + 106 without
        // widening.
        wSub = screenW - 188;
        if (wSub < kMinTouchWidth) {
            shiftX = (kMinTouchWidth - wSub) / 2;
            wSub = kMinTouchWidth;
        }
    } else {
        wSub = screenW - 20;
        yLechCmd = 10;
        ySub += 10;
    }
    // The width is shared out in ninths: three for the name and two for each other column, the
    // last one also taking the rounding remainder. A box 250 wide gives c = 27 and edges 0, 81,
    // 135 and 189, which leaves 61 for the time.
    const int c = wSub / 9;
    col[0] = 0;
    col[1] = 3 * c;
    col[2] = 5 * c;
    col[3] = 7 * c;
    hBegin = 35;
    hItem = 38;
    hContent = hSub - 45;
    xSub = MotherCanvas::hw - shiftX - wSub / 2;
    textrong = T::danhSachTrong;
    timeBegin = mSystem::currentTimeMillis();
    // Points the inherited info command at this screen's own case in commandPointer, which opens
    // the item box.
    cmdInfoPlayer->indexMenu = CMD_INFO_ITEM;

    // Starts from an empty command set, then gives touch devices a close button at the box's
    // corner and key devices a menu and a close command.
    vecMenu.removeAllElements();
    right.reset();
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(xSub + wSub, ySub + 19, MainTab::fraCloseTab, "");
        right = cmdClose;
    } else {
        vecMenu.addElement(cmdMenu);
        vecMenu.addElement(cmdClose);
    }
    idCommand = 0;
    setPosCmdNew(0, vecMenu);

    // Buttons are made once, for the rows present now, and store i as their subIndex. Reordering
    // or removing rows later would make a button act on another row; the size checks elsewhere
    // cover rows that have no button.
    const int n = rowCount();
    for (int i = 0; i < n; ++i) {
        const auto row = vecPlayer->elementAt(i);
        // This is a list coordinate, not a screen one, which is why updatePointer hands the
        // buttons the scroll offset list.cmx.
        const int y = rowTop(i) + 26;
        auto bid = std::make_shared<iCommand>(T::dauGia, CMD_DAU_GIA, i, this);
        bid->setPos(col[1] + xSub + 36, y, fraCmdNhanNapThe, T::dauGia);
        if (row && row->isOwn) bid->setTypeRed();
        auto buyOut = std::make_shared<iCommand>(T::cmdBuy, CMD_GIA_CHOT, i, this);
        buyOut->setPos(col[2] + xSub + 36, y, fraCmdNhanNapThe, T::cmdBuy);
        auto claim = std::make_shared<iCommand>(T::nhanQuest, CMD_NHAN, i, this);
        // Same place as the bid button: a row shows one or the other, never both.
        claim->setPos(col[1] + xSub + 36, y, fraCmdNhanNapThe, T::nhanQuest);
        claim->setTypeGreen();
        vecCmdDauGia.addElement(bid);
        vecCmdGiaChot.addElement(buyOut);
        vecCmdNhan.addElement(claim);
        const auto goods = goodsOf(row);
        const std::string itemName = goods ? goods->name : std::string();
        if (mFont::tahoma_7b_brown) {
            // The name starts 35 pixels into the row, beside the picture, so only the rest of the
            // first column is free: with col[1] = 81 the lines are split at 47 pixels.
            strShow.push_back(mFont::tahoma_7b_brown->splitFontArray(itemName, col[1] - 29 - 5));
        } else {
            strShow.push_back({itemName});
        }
    }
}

// Null for an index outside the rows, which includes a negative idSelect when nothing is selected.
std::shared_ptr<InfoMemList> AuctionScreen::rowAt(int i) const {
    if (i < 0 || i >= rowCount()) return nullptr;
    return vecPlayer->elementAt(i);
}

// False both at 0, when the time has run out, and at -1, which paintInfo shows as a state of its
// own.
bool AuctionScreen::hasTime(const std::shared_ptr<InfoMemList>& row) {
    const auto goods = goodsOf(row);
    return goods && goods->timeRemain > 0;
}

// A giaChot of 0 or less means the item has no buy-out price; paintInfo then prints dashes.
bool AuctionScreen::hasBuyOut(const std::shared_ptr<InfoMemList>& row) {
    const auto goods = goodsOf(row);
    return goods && goods->giaChot > 0;
}

void AuctionScreen::Show() { PaintListScreen::Show(GameScreenState::gameScreen()); }

void AuctionScreen::update() {
    PaintListScreen::update();
    // One second per frame at most, so a late frame catches up step by step.
    if (mSystem::currentTimeMillis() - timeBegin >= 1000) {
        // Adding 1000 instead of taking the current time keeps the leftover milliseconds, so the
        // countdown does not drift. After a pause of 3.5 seconds, three successive frames each
        // take one second off and 500 ms carry over.
        timeBegin += 1000;
        for (int i = 0; i < rowCount(); ++i) {
            const auto goods = goodsOf(vecPlayer->elementAt(i));
            // Stops at 0 and leaves -1 alone, so a row in that special state can't start counting.
            if (goods && goods->timeRemain > 0) goods->timeRemain--;
        }
    }
    // Goes through a copy, so an effect that adds another text during its update does not change
    // the list being walked.
    const auto effects = vecEffNum;
    for (const auto& e : effects) {
        if (running(e)) e->update();
    }
}

// Overwrites the local countdown with the given seconds, which also corrects any difference that
// has built up since the last value.
void AuctionScreen::SetNewValueDauGia(int id, int idBidder, int price, int seconds) {
    for (int i = 0; i < rowCount(); ++i) {
        const auto row = vecPlayer->elementAt(i);
        if (!row || row->id != id) continue;
        if (row->item) {
            row->item->priceDauGia = price;
            row->item->timeRemain = seconds;
        }
        const auto& me = GameScreenState::player;
        // Recomputed on every bid, so a player who is outbid loses the mark; without a player
        // object the row counts as someone else's.
        row->isOwn = me && me->ID == idBidder ? 1 : 0;
        if (i < vecCmdDauGia.size()) {
            if (const auto& bid = vecCmdDauGia.elementAt(i)) {
                // Keeps the button in step with isOwn, as the constructor did for the first list:
                // red while the player's bid leads, normal again after another bid.
                if (row->isOwn) {
                    bid->setTypeRed();
                } else {
                    bid->typeButton = iCommand::BTT_NOR;
                }
            }
        }
        return;
    }
}

void AuctionScreen::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_CLOSE:
            // The server is told first, then the list base handles the close on this side.
            GlobalService::Send_Type(Cmd_Message::DAU_GIA, TYPE_CLOSE);
            PaintListScreen::commandPointer(index, subIndex);
            return;
        case CMD_DAU_GIA:
        case CMD_GIA_CHOT:
        case CMD_NHAN: {
            // The button's index may no longer have a row, in which case nothing is sent.
            const auto row = rowAt(subIndex);
            if (!row) return;
            // Command indexes and request kinds are numbered differently: 7 becomes 1, 8 becomes 3
            // and 9 becomes 2.
            const int8_t kind = index == CMD_DAU_GIA ? TYPE_DAU_GIA : index == CMD_GIA_CHOT ? TYPE_GIA_CHOT : TYPE_NHAN;
            // Sends the row's id, not its position, the same id by which SetNewValueDauGia finds
            // the row again.
            GlobalService::Send_Type_ID(Cmd_Message::DAU_GIA, kind, row->id);
            return;
        }
        case CMD_INFO_ITEM: {
            // Only a row that carries goods has anything to detail.
            if (!memCur || !memCur->item) return;
            auto box = std::make_shared<ItemInfo>(0, memCur);
            ItemInfo::instance = box;
            // shared_from_this needs the screen to be owned by a shared_ptr already; it hands the
            // box this list as the screen it was opened from.
            box->Show(std::static_pointer_cast<MainScreen>(shared_from_this()));
            return;
        }
        default: PaintListScreen::commandPointer(index, subIndex); return;
    }
}

// Touch needs just the info command here, because bid, buy-out and claim have their own buttons in
// the row.
void AuctionScreen::doMenuTouchPlayer() {
    const auto row = rowAt(idSelect);
    if (!row) return;
    memCur = row;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdInfoPlayer);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, T::info);
}

void AuctionScreen::doMenu() {
    auto items = std::make_shared<Menu::CommandList>();
    const auto row = rowAt(idSelect);
    // Key devices can't press the row buttons, so the selected row's commands are offered in the
    // menu instead; claim is added only for a row marked as the player's.
    if (!CanvasDisplay::isTouch && row) {
        memCur = row;
        items->addElement(cmdInfoPlayer);
        if (row->isOwn && idSelect < vecCmdNhan.size()) items->addElement(vecCmdNhan.elementAt(idSelect));
        if (idSelect < vecCmdDauGia.size()) items->addElement(vecCmdDauGia.elementAt(idSelect));
        if (idSelect < vecCmdGiaChot.size()) items->addElement(vecCmdGiaChot.elementAt(idSelect));
    }
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, T::menu);
}

void AuctionScreen::setCamera() {
    const int span = hItem + gap;
    // The last scroll position leaves 5 pixels free under the final row. Ten rows in a content
    // height of 155 give 10 * 40 + 5 - 155 = 250.
    list = ListNew(xSub + 10, ySub + hBegin, wSub - 20, hContent, 0, 0, rowCount() * span + 5 - hContent, true);
    // Aims to put the selected row's middle at the middle of the view: row 5 with a height of 155
    // gives 200 + 20 - 77 = 143.
    if (idSelect >= 0) list.setToX(idSelect * span + span / 2 - hContent / 2);
}

// Hands one tap out in a fixed order: scrolling and base first, then the menu and close commands,
// the row buttons, and last the row itself. The row comes last so that pressing a button inside it
// does not also select it.
void AuctionScreen::updatePointer() {
    list.update_Pos_UP_DOWN();
    AvMain::updatePointer();
    const auto buttons = vecMenu;
    for (const auto& cmd : buttons) {
        if (cmd) cmd->updatePointer();
    }
    // The local copy holds the close command alive while its own action runs, even if that action
    // replaces right.
    if (const auto close = right) close->updatePointer();
    const int n = rowCount();
    for (int i = 0; i < n && GameCanvas::isPointerSelect; ++i) {
        const auto row = vecPlayer->elementAt(i);
        if (hasTime(row)) {
            if (i < vecCmdDauGia.size()) vecCmdDauGia.elementAt(i)->updatePointerInList(list.cmx);
            // The flag is tested again because the bid button just above may have used up the tap.
            if (hasBuyOut(row) && i < vecCmdGiaChot.size() && GameCanvas::isPointerSelect) {
                vecCmdGiaChot.elementAt(i)->updatePointerInList(list.cmx);
            }
        } else if (row && row->isOwn && i < vecCmdNhan.size()) {
            vecCmdNhan.elementAt(i)->updatePointerInList(list.cmx);
        }
    }
    if (!GameCanvas::isPointerSelect || n == 0 || !GameCanvas::isPoint(xSub, ySub + hBegin, wSub, hContent)) return;
    GameCanvas::isPointerSelect = false;
    // Turns the pointer into a distance from the top of the first row. A tap 95 pixels below the
    // list's top with a scroll of 40 gives 135, and 135 / 40 is row 3; the 2-pixel gap belongs to
    // the row above it.
    const int down = GameCanvas::py + list.cmx - hBegin - ySub;
    // Needed before the division, which rounds toward zero and would turn -39 to -1 into row 0.
    if (down < 0) return;
    const int row = down / (hItem + gap);
    if (row >= n) return;
    // The first tap on a row selects it; a tap on the row already selected opens its menu.
    if (row == idSelect) {
        doMenuTouchPlayer();
    } else {
        idSelect = row;
    }
    timeShowFocus = 5;
}

void AuctionScreen::paintBg(mGraphics& g) {
    paintPaper_UpDown(g, xSub, ySub, wSub, hSub, hSub);
    g.setColor(kHeaderBand);
    g.fillRoundRect(xSub + 5, ySub + 12, wSub - 10, 16, 4, 4);
    const bool touch = CanvasDisplay::isTouch;
    // Key devices get the shorter titles. In a box 250 wide the four are centred at 40, 108, 162
    // and 214.
    const std::string titles[4] = {touch ? T::tenVatPham : T::tenVP, touch ? T::dauGia : T::dGia,
                                   touch ? T::giaChot : T::gChot, touch ? T::thoiGianCon : T::tGian};
    for (int i = 0; i < 4; ++i) {
        // Centred between the column's edges; the last one 5 pixels left of its middle.
        const int middle = i < 3 ? (col[i] + col[i + 1]) / 2 : (col[3] + wSub) / 2 - 5;
        AvMain::FontBorderSmall(g, titles[i], xSub + middle, ySub + 14, mFont::CENTER, 0);
    }
}

void AuctionScreen::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    (void)wFocus;
    g.setColor(kSelectFrame);
    g.drawRect(xbegin - 1, ybegin + idSelect * (hItem + gap) - 1, wSub - 19, hItem + 1);
}

void AuctionScreen::paint(mGraphics& g) {
    if (inBehind) return;
    SocialPictures::gI().need();
    EventPictures::gI().need();
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    paintBg(g);
    if (const auto close = right) close->paint(g, close->xCmd, close->yCmd);
    // From here drawing is limited to the list area, so the box and the close button have to be
    // painted before it.
    setClip(g);
    const int n = rowCount();
    if (n > 0) {
        if (idSelect >= 0 && idSelect < n) paintSelect(g, xSub + 10, ySub + hBegin, wSub - 20);
        const int top = list.cmx + ySub + hBegin;
        const int bottom = top + hContent;
        for (int i = 0; i < n; ++i) {
            const int y = rowTop(i);
            // Skips rows wholly outside the view. With a scroll of 100, row 1 covers 40 to 78 and
            // is skipped, while row 2 covers 80 to 118 and is drawn in part.
            if (y + hItem < top || y > bottom) continue;
            paintInfo(g, vecPlayer->elementAt(i), xSub + 10, y, i, wSub - 20);
        }
    } else if (mFont::tahoma_7_black) {
        mFont::tahoma_7_black->drawString(g, T::danhSachTrong, xSub + wSub / 2, ySub + (hSub - 20) / 2, mFont::CENTER);
    }
    // Ends the list's clip and scroll, so the commands, the money and the rising texts use screen
    // positions again.
    CanvasDisplay::resetTrans(g);
    for (const auto& cmd : vecMenu) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    auto* hud = MainTab::hud.get();
    MainTab::paintMoney(g, MotherCanvas::w - 78, (hud ? hud->ageBand() : 0) + 4, false);
    for (const auto& e : vecEffNum) {
        if (running(e)) e->paint(g);
    }
}

void AuctionScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int width) {
    const auto goods = goodsOf(mem);
    if (!goods) return;
    const bool touch = CanvasDisplay::isTouch;
    // The row's x is already 10 pixels inside the box. Touch columns keep that offset so the
    // prices line up with the row buttons; key devices measure from the box edge.
    const int x2 = touch ? x : xSub;
    AvMain::paintBgMemListPhatLenh(g, x, y, width, hItem);
    goods->paint(g, x + 18, y + 18, sizeItem);
    if (touch && i < static_cast<int>(strShow.size()) && mFont::tahoma_7b_brown) {
        for (size_t l = 0; l < strShow[i].size(); ++l) {
            mFont::tahoma_7b_brown->drawString(g, strShow[i][l], x + 35, y + 5 + 12 * static_cast<int>(l), mFont::LEFT);
        }
    }
    paintPrice(g, goods->priceDauGia, x2 + col[1] + 2, y + yLechCmd + 2);

    const int timeX = x2 + col[3] + (width - col[3]) / 2;
    // -1 is not a time: it gets its own red text and no finished picture, so it must be tested
    // before the number is formatted.
    if (goods->timeRemain == -1) {
        if (mFont::tahoma_7b_red) mFont::tahoma_7b_red->drawString(g, T::chuaMo, timeX, y + 13, mFont::CENTER);
    } else {
        const auto& font = CanvasDisplay::isSmallScreen ? mFont::tahoma_7_black : mFont::tahoma_7b_black;
        if (font)
            font->drawString(g, Interface_Game::ConvertTimeToStr(goods->timeRemain), timeX, y + 13, mFont::CENTER);
    }
    if (goods->giaChot <= 0) {
        if (mFont::tahoma_7b_black)
            mFont::tahoma_7b_black->drawString(g, "---", x2 + col[2] + 26, y + 13, mFont::CENTER);
    } else {
        paintPrice(g, goods->giaChot, x2 + col[2] + 2, y + yLechCmd + 2);
    }

    if (touch) {
        std::shared_ptr<iCommand> main;
        // Chooses which button fills the shared place: claim for the player's own row once no time
        // is left to run, bid in every other case. On a finished row of someone else the bid
        // button is still drawn, but updatePointer does not offer it the tap.
        if (goods->timeRemain > 0 || !mem->isOwn) {
            if (i < vecCmdDauGia.size()) main = vecCmdDauGia.elementAt(i);
        } else if (i < vecCmdNhan.size()) {
            main = vecCmdNhan.elementAt(i);
        }
        if (main) main->paint(g, main->xCmd, main->yCmd);
        if (goods->giaChot > 0 && i < vecCmdGiaChot.size()) {
            const auto& buy = vecCmdGiaChot.elementAt(i);
            buy->paint(g, buy->xCmd, buy->yCmd);
        }
    }
    if (goods->timeRemain <= 0 && goods->timeRemain != -1 && imgComplete) g.drawImage(imgComplete, x + 37, y + 1, 0);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void AuctionScreen::resetStatics() {
    instance = nullptr;
    vecEffNum = {};
}

CORVESSA_STATIC_RESET(AuctionScreen);
