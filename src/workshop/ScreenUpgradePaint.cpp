// The workshop's painting: the paper, the bag grid, the slots, the rate line and the prices.
#include <algorithm>
#include <string>

#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeParts.h"
#include "workshop/WorkshopPictures.h"
#include "world/Player.h"
#include "world/MainObject.h"

using namespace upgradeparts;

namespace {

// Frames of the bag cover shown while a step runs.
constexpr int kCoverW = 58;
constexpr int kCoverH = 50;
constexpr int kGridLine = 0xD6C7B8;
constexpr int kTitlePlate = 0xD8BA89;

// Both ends belong to the range.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Without a font the text is left out, so callers need no test of their own.
void drawText(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int x, int y, int align) {
    if (font) font->drawString(g, s, x, y, align);
}

}  // namespace

// ---- painting ----

void ScreenUpgrade::loadImg() {
    // Called on each paint; the tests below keep a loaded picture from being loaded again, and one
    // that is still null is asked for again at the next paint.
    WorkshopPictures::gI().need();
    if (!fraEffUpgrade) fraEffUpgrade = LoadImageStatic::loadFraImage("/interface/effupgrade.png", kCoverW, kCoverH);
    if (!imghoavan) imghoavan = mImage::createImage("/interface/u_hoavan.png");
    if (!imgtron) imgtron = mImage::createImage("/interface/u_tron.png");
}

void ScreenUpgrade::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    loadImg();
    CanvasDisplay::resetTrans(g);
    paintBackGr(g);
    // The bag shows only at rest. During a step its place is taken by the glow, whose frame comes
    // from the frameEff that update counts.
    if (Step == 0) {
        paintInven(g);
    } else if (bench().upgradeGlow && fraEffUpgrade && fraEffUpgrade->nFrame > 0) {
        fraEffUpgrade->drawFrame(frameEff % fraEffUpgrade->nFrame, xInven + wInven / 2 + 10, yInven + hInven / 2, 0,
                                 mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    CanvasDisplay::resetTrans(g);
    paintMessButton(g);
    paintEff(g, -1);
    paintTrade(g);
    paintPosItem(g);
    paintTiLe(g);
    // The screen's own buttons disappear while a dialog or menu is open, so they do not show
    // around it.
    if (!CanvasScreens::isDialogOrMenuShow()) {
        for (const auto& c : vecCmd) {
            if (c) c->paint(g, c->xCmd, c->yCmd);
        }
    }
    // The box's place was worked out by setPosInfo when it came up; during a step it stays hidden
    // even if the flag is still set.
    if (isShowInfo && Step == 0 && itemCur)
        MainTab::paintInfoEveryWhere(g, itemCur, nullptr, 0, xInfo, yInfo, wInfo, hInfo, false, nullptr, 0);
    MainScreen::paint(g);
    paintMoneyStrip(g);
    paintChat(g);
    paintEff(g, 0);
}

void ScreenUpgrade::paintMessButton(mGraphics& g) {
    Interface_Game::paintNumMess(g, 8 - Interface_Game::xNumMess, 3 - Interface_Game::yNumMess);
}

// The workshops keep the strip down: what a piece costs is read against it.
void ScreenUpgrade::paintMoneyStrip(mGraphics& g) {
    Interface_Game::paintEffShowMoney(g, MotherCanvas::hw - Interface_Game::wMoneyEff / 2, GameScreenState::h12plus,
                                      true, 0);
}

// The lowest layer after the last screen: paper, the bag's frame, then the title. The paper begins
// 17 above y to leave room for the title plate.
void ScreenUpgrade::paintBackGr(mGraphics& g) {
    paintPaper(g, x, y - 17, w, h + 17, w, PAPER_NORMAL);
    paintRect(g, xInven, yInven, wInven, hInven, BOR_NO, 3);
    paintTitlePlate(g);
    if (bench().grandRing) paintCornerFlowers(g);
}

void ScreenUpgrade::paintTitlePlate(mGraphics& g) {
    g.setColor(kTitlePlate);
    // Half of the plate's width of 120 is taken off the middle, which centres it under the name.
    g.fillRoundRect(x + w / 2 - 60, y - 5, 120, 16, 4, 4);
    FontBorderColor(g, nameScreen, x + w / 2, y - 3, mFont::CENTER, COLOR_RED, COLOR_YELLOW);
}

// One picture of 35 by 35 serves all four corners, turned or mirrored for each.
void ScreenUpgrade::paintCornerFlowers(mGraphics& g) {
    if (!imghoavan) return;
    g.drawRegion(imghoavan, 0, 0, 35, 35, mGraphics::TRANS_NONE, static_cast<float>(x + w - 45),
                 static_cast<float>(y + h - 45), 0);
    g.drawRegion(imghoavan, 0, 0, 35, 35, mGraphics::TRANS_MIRROR_ROT180, static_cast<float>(x + w - 45),
                 static_cast<float>(y - 5), 0);
    g.drawRegion(imghoavan, 0, 0, 35, 35, mGraphics::TRANS_MIRROR, static_cast<float>(x + 10),
                 static_cast<float>(y + h - 45), 0);
    g.drawRegion(imghoavan, 0, 0, 35, 35, mGraphics::TRANS_ROT180, static_cast<float>(x + 10),
                 static_cast<float>(y - 5), 0);
    // Painted with the background, so the frame and the item of slot 0 come out on top of it.
    if (imgtron) g.drawImage(imgtron, slotCentreX(0), slotCentreY(0), mGraphics::HCENTER | mGraphics::VCENTER);
}

// Paints the slot frames, the automatic box beside slot 1 and then the items. It also stores the
// box's place, so the box can be hit only where the last paint put it.
void ScreenUpgrade::paintPosItem(mGraphics& g) {
    for (const auto& p : posUp) paintRect(g, p[0], p[1], wItem, wItem, BOR_WHITE, 3);
    using Box = BenchTraits::AutoBox;
    const Box box = bench().autoBox;
    const bool itemBox = box == Box::ITEM || box == Box::SUPER_ITEM;
    if (box != Box::NONE && posUp.size() > 1) {
        const int bx = posUp[1][0] + (itemBox ? 40 : 10);
        const int by = posUp[1][1] - (itemBox ? 15 : 10);
        if (imgBorderCombo) g.drawImage(imgBorderCombo, bx, by, mGraphics::HCENTER | mGraphics::VCENTER);
        drawText(g, mFont::tahoma_7b_black, "Auto", bx + 10, by - 5, mFont::LEFT);
        // Without the font, fixed sizes keep the box's hit area from shrinking to the bare margin.
        const int tw = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth("Auto") : 20;
        const int th = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getHeight() : 10;
        bool ticked;
        // The item and skin boxes keep separate places and flags; updatePointerCheckBox reads the
        // values stored in this branch.
        if (itemBox) {
            xCheckBoxItem = bx;
            yCheckBoxItem = by;
            wCheckBoxItem = tw + 20;
            hCheckBoxItem = th;
            ticked = box == Box::ITEM ? isClickUpgradeItemToSucess : isClickUpgradeSuperItemToSucess;
        } else {
            xCheckBoxSkin = bx;
            yCheckBoxSkin = by;
            wCheckBoxSkin = tw + 20;
            hCheckBoxSkin = th;
            ticked = isClickUpgradeSkinToSucess;
        }
        if (ticked && fraCheck) fraCheck->drawFrame(2, bx, by, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    // The two lists are filled separately, so only the indexes that both of them have are visited.
    const int n = std::min(mItemUpgrade.size(), posUp.size());
    for (int i = 0; i < n; ++i) {
        const auto& it = mItemUpgrade[static_cast<size_t>(i)];
        // setStep marks a used item this way once it has flown off, which makes its slot look
        // empty while the slot still holds it.
        if (!it || it->isRemove) continue;
        const int cx = slotCentreX(i), cy = slotCentreY(i);
        it->paintColor(g, cx, cy, wItem - 1);
        // A merge source in flight loses its picture but keeps its coloured ground, because
        // paintColor has already run.
        if (bench().mergesIntoLast && !it->isPaint) continue;
        it->paintAllItem_Num1(g, cx, cy, wItem, 0, 0, it->numPotion);
    }
    paintRectPlus(g);
}

// Puts a tick on a bag item that also lies in a slot, comparing both ID and category.
void ScreenUpgrade::paintIconUpgrade(mGraphics& g, int px, int py, const std::shared_ptr<MainItem>& item) {
    if (!item || !imgcheck) return;
    // The size becomes an int before 2 is taken off, so a short list gives a negative bound and no
    // pass, where an unsigned size would wrap round. The last two slots are not looked at: with
    // five slots the loop covers 0 to 2.
    const int last = static_cast<int>(mItemUpgrade.size()) - 2;
    for (int i = 0; i < last; ++i) {
        const auto& it = mItemUpgrade[static_cast<size_t>(i)];
        if (it && it->ID == item->ID && it->typeObject == item->typeObject) {
            g.drawImage(imgcheck, px, py, mGraphics::LEFT | mGraphics::BOTTOM);
            return;
        }
    }
}

void ScreenUpgrade::paintInven(mGraphics& g) {
    // Stands in for a bag that is not there, so the empty grid is still drawn.
    static const mVector<std::shared_ptr<MainItem>> none;
    paintItemGrid(g, vecInventory ? *vecInventory : none, yInven, list.cmx, IdSelect, maxNumItemW, MainObject::CAT_ITEM,
                  true);
}

// Draws a scrolled grid of items in the bag's frame. After the translation all positions are
// relative to the first cell, and the closing resetTrans takes the shift away again.
void ScreenUpgrade::paintItemGrid(mGraphics& g, const mVector<std::shared_ptr<MainItem>>& items, int top, int scroll,
                                  int selected, int columns, int colourCategory, bool withLocks) {
    // At least one column, as c is a divisor further down.
    const int c = std::max(columns, 1);
    // The clip is set before the translation, so it stays on the visible frame while the contents
    // are shifted by the scroll.
    g.setClip(xInven, top, wInven, hInven);
    g.translate(xInven, top - scroll);
    for (int i = 0; i < items.size(); ++i) {
        const auto it = items.elementAt(i);
        if (!it) continue;
        // Cells fill row by row: with 5 columns, item 7 is in column 2 of row 1.
        const int col = i % c, row = i / c;
        const int cx = col * wItem + wItem / 2, cy = row * wItem + wItem / 2;
        if (it->typeObject == colourCategory) it->paintColor(g, cx, cy, wItem - 1);
        it->paint(g, cx, cy, wItem);
        paintIconUpgrade(g, col * wItem + 3, (row + 1) * wItem - 2, it);
        if (withLocks) {
            paintlockTrade(g, it, cx, cy);
            paintlockShow(g, it, cx, cy);
        }
        // The white frame shows only while the selection area is the bag; larger screens get a
        // second line inside it.
        if (i == selected && indexAreaSellect == 0) {
            g.setColor(0xFFFFFF);
            g.drawRect(col * wItem + 1, row * wItem + 1, wItem - 2, wItem - 2);
            if (!CanvasDisplay::isSmallScreen) g.drawRect(col * wItem + 2, row * wItem + 2, wItem - 4, wItem - 4);
        }
    }
    const int capacity = std::max(Player::maxInventory, 0);
    // Rounds the capacity up to full rows: 42 places in 5 columns give 41 / 5 + 1 = 9 rows. Zero
    // is handled apart, because the formula would give one row for it.
    const int rows = capacity > 0 ? (capacity - 1) / c + 1 : 0;
    // The cells that fill up the last row lie beyond the capacity and get a lock; in the case of
    // 42 these are 42 to 44.
    for (int i = capacity; i < rows * c; ++i) {
        if (imgLock)
            g.drawImage(imgLock, (i % c) * wItem + wItem / 2, (i / c) * wItem + wItem / 2,
                        mGraphics::HCENTER | mGraphics::VCENTER);
    }
    g.setColor(kGridLine);
    for (int col = 1; col < c; ++col) g.drawLine(col * wItem, 0, col * wItem, rows * wItem);
    for (int r = 0; r <= rows; ++r) g.drawLine(0, r * wItem, wInven, r * wItem);
    CanvasDisplay::resetTrans(g);
}

// Covers items that the current bench does not take. The cases of typeShowItem list what stays
// uncovered, and any other value covers nothing.
void ScreenUpgrade::paintlockShow(mGraphics& g, const std::shared_ptr<MainItem>& item, int px, int py) {
    if (!item) return;
    const int id = item->ID;
    const int cat = item->typeObject;
    // The id ranges apply to potions only, since ids are told apart by category; the same number
    // on a piece must not match.
    const bool potion = cat == MainObject::CAT_POTION;
    bool clear = true;
    switch (typeShowItem) {
        case SHOWITEM_ONLY_DA_KHAM:
            clear = cat == -8 || (potion && (inRange(id, 44, 79) || inRange(id, 221, 226) || inRange(id, 241, 270) ||
                                             inRange(id, 362, 373) || inRange(id, 493, 517)));
            break;
        case SHOWITEM_ONLY_DA_KHAM_ITEM:
            clear = cat == MainObject::CAT_ITEM || cat == -8 ||
                    (potion && (inRange(id, 44, 79) || inRange(id, 221, 226) || inRange(id, 241, 270) ||
                                inRange(id, 324, 326) || inRange(id, 362, 373))) ||
                    item->Hp_Mp_Other == 12 || item->Hp_Mp_Other == 66 || item->Hp_Mp_Other == -18;
            break;
        case SHOWITEM_ONLY_ITEM: clear = cat == MainObject::CAT_ITEM || cat == -8; break;
        case SHOWITEM_ONLY_ITEM_AND_BUA:
            clear = cat == MainObject::CAT_ITEM || (potion && (id == 323 || id == 339));
            break;
        case SHOWITEM_ONLY_ITEM_AND_HAMMER_COMPASS: clear = cat == MainObject::CAT_ITEM || (potion && id == 457); break;
        default: break;
    }
    // This only paints. Whether an item can be put in is decided by the pointer and command code,
    // so a change to the lists above does not change what can be selected.
    if (!clear && imgLock)
        g.drawRegion(imgLock, 0, 0, wItem, wItem, 0, static_cast<float>(px), static_cast<float>(py),
                     mGraphics::HCENTER | mGraphics::VCENTER);
}

// Writes the rate beside the bag; the compass and the multi merge also show the price panel.
void ScreenUpgrade::paintTiLe(mGraphics& g) {
    const auto& font = mFont::tahoma_7b_black;
    const auto main = slot(0);
    bool panel = false;
    switch (typeRebuild) {
        case KIND_SUPER:
            // The super bench shows its rate only once a main piece lies in slot 0, while the
            // compass always shows one.
            if (main) drawText(g, font, T::tilerot + std::to_string(valueRotCap) + "%", xTiLe, yInven, mFont::LEFT);
            break;
        case KIND_COMPASS:
            drawText(g, font, T::tilerot + std::to_string(valueRotCap) + "%", xTiLe, yInven, mFont::LEFT);
            panel = true;
            break;
        case KIND_MULTI_MERGE:
            drawText(g, font, T::tile + std::to_string(valueTile) + "%", xTiLe, yInven, mFont::LEFT);
            panel = true;
            break;
        default:
            // The piece's level is the index into the rate table, so a level outside the table
            // writes no line at all.
            if (main && main->LvUpgrade >= 0 && main->LvUpgrade < static_cast<int>(mTileUpdate.size())) {
                const int rate = mTileUpdate[static_cast<size_t>(main->LvUpgrade)];
                // The rates are kept in tenths of a percent: 350 is written as 35%. With a helper
                // in slot 1 a bonus follows, for a valueLucky of 50 it is 350 / 50, or 7%. The
                // lower bound of 1 keeps an unset valueLucky from dividing by zero.
                std::string line = T::tile + std::to_string(rate / 10);
                if (slot(1)) {
                    line += "% + " + std::to_string(rate / std::max(valueLucky, 1)) + "%";
                } else {
                    line += "%";
                }
                drawText(g, font, line, xTiLe, yInven, mFont::LEFT);
            }
            break;
    }
    if (panel) paintPricePanel(g, xInven + wInven, yInven + hInven);
}

// Here px and py are the bag's lower right corner. Two prices stand in the upper row and the third
// below the first.
void ScreenUpgrade::paintPricePanel(mGraphics& g, int px, int py) {
    // A strip of less than 50 gives a width of 0 instead of a negative one.
    paintRect(g, px + 20, py - 20, std::max(Interface_Game::wMoneyEff - 50, 0), 30, BOR_WHITE, 4);
    // Without the icon picture the width counts as 0, and the prices are still written, only
    // further to the left.
    const int icon = fraMoney ? fraMoney->frameWidth : 0;
    // The HUD's margin and the icon: to the icon's centre, and past it for the text.
    const int m = Interface_Game::mini + icon / 2;
    const int m2 = Interface_Game::mini + icon;
    if (fraMoney) {
        fraMoney->drawFrame(0, px + m + 17, py - 11, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        fraMoney->drawFrame(1, px + m + 65, py - 11, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        fraMoney->drawFrame(7, px + m + 17, py + 4, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    // With a margin of 4 and an icon 16 wide, the icon's centre is at px + 29 and the text starts
    // at px + 36, one short of the icon's right edge; the leading blank provides the gap.
    drawText(g, mFont::tahoma_7_yellow, " " + getMoneyShortText(valueMonney_1), px + m2 + 16, py - 16, mFont::LEFT);
    drawText(g, mFont::tahoma_7_red, " " + getDotNumber(valueMonney_2), px + m2 + 65, py - 16, mFont::LEFT);
    drawText(g, mFont::tahoma_7_green, " " + getMoneyShortText(valueMonney_3), px + m2 + 16, py - 1, mFont::LEFT);
}
