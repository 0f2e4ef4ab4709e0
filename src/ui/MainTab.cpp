/*
 * Computes the layout shared by the pages of a tab screen and paints what surrounds and overlays
 * them. createValue turns the screen size into the static page area and cell sizes; the
 * constructor and the painters read those statics, so it has to run before real pages are made.
 * Painting goes from the player panel, money box and paper to the icon column, and on to an item's
 * information panel, whose scroll state is static and advances per paint. Player data, the
 * heads-up display and the item pages are reached through three hooks that are tested for null, so
 * an unset hook leaves its part empty.
 */
#include "ui/MainTab.h"

#include <algorithm>
#include <cstddef>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "ui/CanvasDisplay.h"
#include "ui/ItemView.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"

int MainTab::wTab = 225;
Hook<MainTab::OwnPlayer> MainTab::ownPlayer{"MainTab::ownPlayer"};
Hook<MainTab::Hud> MainTab::hud{"MainTab::hud"};
Hook<MainTab::ItemPages> MainTab::itemPages{"MainTab::itemPages"};
int MainTab::hTab = 194;
int MainTab::xTab = 0;
int MainTab::yTab = 0;
int MainTab::wItem = 24;
int MainTab::hItemTab = 28;
int MainTab::limitTimeShow = 15;
int MainTab::xMoney = 0;
int MainTab::yMoney = 4;
AvMain::ImageArray MainTab::mImgTab(2);
std::shared_ptr<FrameImage> MainTab::fraCloseTab;
std::shared_ptr<FrameImage> MainTab::fraCloseTab2;
std::shared_ptr<FrameImage> MainTab::fraCloseTab3;
std::shared_ptr<FrameImage> MainTab::fraCmdMo;
CountDownTicket MainTab::CDTicket;
CountDownTicket MainTab::CDPvP;
CountDownTicket MainTab::CDKeyBoss;
CountDownTicket MainTab::CDx2XP;
CountDownTicket MainTab::CDDonateClan;
int MainTab::valuephantram = 0;
int MainTab::timenhapnhay = 0;
int MainTab::xRun = -1;
int MainTab::timeRun = 0;

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kTopLeft = mGraphics::TOP | mGraphics::LEFT;
constexpr int kTopRight = mGraphics::TOP | mGraphics::RIGHT;
constexpr int kSeparator = 0x7B634A;
// Tab icons in the image cache: the icon, its highlight, and the small-screen icon.
constexpr int kIconBase = 200;
// An icon's cache id is indexIconTab plus a base: page icon 2 uses 202 plain, 232 highlighted and
// 262 on a small screen. The bases are 30 apart, so an index of 30 or more would run into the next
// range.
constexpr int kIconFocusBase = 230;
constexpr int kIconSmallBase = 260;
// Special attack icons in the small skill images.
constexpr int kKickAnIconBase = 400;

// A record can exist while its picture does not, so both are tested; the size helpers below give 0
// in either case instead of touching a missing picture.
bool loaded(const std::shared_ptr<mImage>& img) { return img && img->image; }
int heightOf(const std::shared_ptr<mImage>& img) { return loaded(img) ? mImage::getImageHeight(img->image) : 0; }
int widthOf(const std::shared_ptr<mImage>& img) { return loaded(img) ? mImage::getImageWidth(img->image) : 0; }

// An index past the end gives null, so painters need only the one loaded() test for a missing slot
// and a missing picture.
std::shared_ptr<mImage> artAt(const AvMain::ImageArray& set, size_t i) { return i < set.size() ? set[i] : nullptr; }

void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int x, int y, int align) {
    if (font) font->drawString(g, text, x, y, align);
}

int textWidth(const std::shared_ptr<mFont>& font, const std::string& text) { return font ? font->getWidth(text) : 0; }

// The picture of a cached image record, or null while it is missing.
std::shared_ptr<mImage> cached(int16_t id, ObjectData::ImageTable& table, int16_t base) {
    // The record may be there before its picture is, so callers must be ready for null on one
    // paint and a picture on a later one.
    auto record = ObjectData::getImageAll(id, table, base);
    return record && loaded(record->img) ? record->img : nullptr;
}

void separator(mGraphics& g, int x, int y) {
    g.setColor(kSeparator);
    // 64 wide from x + 5 leaves 5 pixels free on both sides of the 74-wide box.
    g.fillRect(x + 5, y, 64, 1);
}

void moneyIcon(mGraphics& g, int frame, int x, int y) {
    if (AvMain::fraMoney) AvMain::fraMoney->drawFrame(frame, x, y, mGraphics::TRANS_NONE, kCentre, g);
}

// The money box; charms replaces the last row's points by the charms.
void paintMoneyBox(mGraphics& g, int x, int y, bool isClan, bool charms) {
    AvMain::paintRect(g, x, y, 74, 54, AvMain::BOR_WHITE, 2);
    auto* player = MainTab::ownPlayer.get();
    // Without a player hook the purse is all zeros with both flags false: the player's first row
    // then shows a zero amount, while rows guarded by hasPlayer or hasCrew keep only their icon.
    const MainTab::Purse purse = player ? player->purse() : MainTab::Purse{};
    const int tx = x + 20;

    moneyIcon(g, 0, x + 13, y + 7);
    if (!isClan) {
        drawText(mFont::tahoma_7_yellow, g, AvMain::getDotNumber(purse.coins), tx, y + 2, mFont::LEFT);
    } else if (purse.hasCrew) {
        drawText(mFont::tahoma_7_yellow, g, AvMain::getDotNumber(purse.crewGold), tx, y + 2, mFont::LEFT);
    }
    // Rows are 13 pixels apart: separators at y + 13, 26 and 39, with each row's text 2 pixels
    // below the line above it.
    separator(g, x, y + 13);

    moneyIcon(g, 1, x + 13, y + 20);
    if (!isClan) {
        if (purse.hasPlayer) drawText(mFont::tahoma_7_red, g, AvMain::getDotNumber(purse.gem), tx, y + 15, mFont::LEFT);
    } else if (purse.hasCrew) {
        drawText(mFont::tahoma_7_yellow, g, AvMain::getDotNumber(purse.crewRubi), tx, y + 15, mFont::LEFT);
    }
    separator(g, x, y + 26);
    // A crew has only two rows, gold and rubi; the box keeps its full height and the lower half
    // stays blank.
    if (isClan) return;

    moneyIcon(g, 7, x + 12, y + 33);
    if (purse.hasPlayer) drawText(mFont::tahoma_7_green, g, AvMain::getDotNumber(purse.vnd), tx, y + 28, mFont::LEFT);
    separator(g, x, y + 39);

    moneyIcon(g, charms ? 8 : 9, x + 12, y + 46);
    if (purse.hasPlayer) {
        if (charms) {
            drawText(mFont::tahoma_7_orange, g, AvMain::getDotNumber(purse.charms), tx, y + 41, mFont::LEFT);
        } else {
            drawText(mFont::tahoma_7_yellow, g, AvMain::getDotNumber(purse.topUp), tx, y + 41, mFont::LEFT);
        }
    }
}

// Height of the age-rating band; 0 without a game screen.
int ageBand() {
    auto* hud = MainTab::hud.get();
    return hud ? hud->ageBand() : 0;
}

}  // namespace

MainTab::MainTab() {
    isBigScreen = CanvasDisplay::isTouch && MotherCanvas::h >= 300;
    xMoney = MotherCanvas::w - 77;
    yMoney = 4;
    // The content area is worked out from the static metrics at construction and not refreshed
    // later, so a page made before createValue keeps the old sizes. With wTab 225 and xTab 0, wCur
    // is 155 and xCurBegin is 112 - 77 + 10 = 45.
    wCur = wTab - 70;
    hCur = hTab - 32;
    xCurBegin = wTab / 2 + xTab - (wTab - 70) / 2 + 10;
    yCurBegin = yTab + 32;
    // A static field: constructing any page puts the shared delay back to 15, just as it resets
    // the shared money anchor above.
    limitTimeShow = 15;
}

void MainTab::paint(mGraphics& g) { AvMain::paint(g); }

void MainTab::updatekey() { AvMain::updatekey(); }

void MainTab::updatePointer() { AvMain::updatePointer(); }

void MainTab::resize(int max) { (void)max; }

void MainTab::beginFocus() {
    // timeShowInfo is not cleared here. updateShowInfo holds it at 0 while the panel is shown, so
    // hiding a visible panel starts a full delay, but focusing again while it is hidden continues
    // the running count.
    isShowInfo = false;
    IdSelect = CanvasDisplay::isTouchNoOrPC() ? 0 : -1;
}

void MainTab::paint(mGraphics& g, int xbegin) {
    (void)xbegin;
    AvMain::paint(g);
}

void MainTab::updateShowInfo() {
    if (isShowInfo) {
        timeShowInfo = 0;
        return;
    }
    timeShowInfo++;
    // With the limit at 15 and the count starting at 0, the fifteenth call shows the panel.
    // timeShowInfo is an int8_t, so a limit above 127 could not be reached.
    if (timeShowInfo >= limitTimeShow) {
        isShowInfo = true;
        // Placed only at the moment of showing, through the virtual overload, so a page that moves
        // its selection while the panel is visible has to place it again itself.
        setPosInfo();
    }
}

// Empty in the base, which lets updateShowInfo call it on any page; a page with its own panel
// overrides it to set xInfo and yInfo.
void MainTab::setPosInfo() {}

void MainTab::setPosInfo(const std::shared_ptr<ItemView>& item, int xbe, int ybe) {
    const int w = item ? item->wInfo : wInfo;
    // Lines that do not fit scroll inside the panel; when all fit the panel keeps its size.
    const int h = item ? item->hInfo - std::max(item->hRunInfo, 0) : hInfo;
    int x = xbe - w / 2;
    // On a 320-wide screen a 100-wide panel anchored at 300 would start at 250 and end at 350; it
    // is moved to 216, leaving 4 pixels on the right.
    if (x + w > MotherCanvas::w - 4) x = MotherCanvas::w - w - 4;
    // Applied after the right-hand limit, so a panel wider than the screen starts at 8 and
    // overruns on the right rather than losing the beginning of its lines.
    x = std::max(x, 8);
    int y = std::max(ybe, yTab + CanvasDisplay::hCommand);
    // Vertically the bottom limit comes last and wins: a tall panel moves up, even above yTab, to
    // stay clear of the command bar.
    if (y + h > MotherCanvas::h - CanvasDisplay::hCommand - 8) y = MotherCanvas::h - h - CanvasDisplay::hCommand - 8;
    xInfo = x;
    yInfo = y;
}

void MainTab::updateInfo() {}

void MainTab::updateBuyItem(int16_t id, int8_t type) {
    (void)id;
    (void)type;
}

void MainTab::updateTrangBi() {}

void MainTab::updateChangeTabInfo() {}

std::shared_ptr<iCommand> MainTab::setCmdEndInfo() { return nullptr; }

void MainTab::setData(const Items& vec) { (void)vec; }

void MainTab::createValue() {
    const bool big = isBigScreen;
    wTab = big ? 260 : 225;
    hTab = big ? 240 : 194;
    // The preferred sizes are cut to the screen here; 55 rows plus the command bar are kept free
    // of the page height.
    wTab = std::min(wTab, MotherCanvas::w);
    hTab = std::min(hTab, MotherCanvas::h - CanvasDisplay::hCommand - 55);
    // Added after the limit above, so on a short screen the page may use 30 of the rows that were
    // just kept free.
    if (CanvasDisplay::isShortH) hTab += 30;
    // 28 is the spacing from 224 up, since 224 / 8 = 28; a lower page is divided by 8, so 194
    // gives 24. Both the small-screen and the touch cases below can replace this value.
    hItemTab = hTab < 224 ? hTab / 8 : 28;
    if (CanvasDisplay::isSmallScreen) hItemTab = 16;
    if (CanvasDisplay::isTouch) {
        wItem = big ? 32 : 28;
        hItemTab = big ? 30 : 28;
        // The thresholds are six full spacings, 6 * 30 = 180 and 6 * 28 = 168, so the spacing
        // shrinks without a jump: at 150 it becomes 25.
        if (hTab < (big ? 180 : 168)) hItemTab = hTab / 6;
    } else {
        wItem = CanvasDisplay::isSmallScreen ? 20 : 24;
    }
    // A tiny screen still gets one column and a usable tab spacing: both are divisors.
    hItemTab = std::max(hItemTab, 1);
    // Must come after wTab and wItem are final, because the grids take their column count from
    // them. xTab and yTab are set only afterwards, so the handler still sees their previous
    // values.
    if (auto* pages = itemPages.get()) pages->metricsSet();
    xTab = MotherCanvas::w / 2 - wTab / 2;
    yTab = MotherCanvas::h / 2 - CanvasDisplay::hCommand / 2 - hTab / 2 + (CanvasDisplay::isShortH ? 10 : 25);
}

bool MainTab::isFocusInside() { return MainScreen::setCurTypetab(1); }

void MainTab::paintBgTab(mGraphics& g, int x, bool isClan, int8_t paperKind,
                         const mVector<std::shared_ptr<MainTab>>& pages) {
    // Only x is taken from the caller, for the paper; the panel and the money box stay at fixed
    // screen positions, and the other page measures come from the statics.
    paintInfo_Money_Player(g, isClan, pages);
    if (paperKind == PAPER_MARKET) {
        paintBG_AChi(g, x, yTab, wTab, hTab, TYPE_ARCHI);
    } else {
        paintPaperTab(g, x, yTab, wTab, hTab);
    }
}

void MainTab::paintInfo_Money_Player(mGraphics& g, bool isClan, const mVector<std::shared_ptr<MainTab>>& pages) {
    const auto& font = mFont::tahoma_7_black;
    // The screen painted asks its own pages: another screen's grid may have been built since.
    bool fullPanel = false;
    for (const auto& page : pages) {
        // A single page of this kind is enough to bring back the full panel and the money box on a
        // short screen.
        if (page && page->shopKind() == SHOP_FULL_PANEL) fullPanel = true;
    }
    auto* panel = hud.get();
    if (CanvasDisplay::isShortH && !fullPanel) {
        if (panel) panel->paintPlayerPanel(g, MotherCanvas::w / 2 - 160, ageBand() + 3, true, font);
        // Leaves before the money box, which is therefore not painted in the short form.
        return;
    }
    // Both boxes start below the age-rating band, whose height is 0 when the hook is unset.
    if (panel) panel->paintPlayerPanel(g, 3, ageBand() + 3, false, font);
    paintMoney(g, MotherCanvas::w - 78, ageBand() + 4, isClan);
}

void MainTab::paintMoney(mGraphics& g, int x, int y, bool isClan) { paintMoneyBox(g, x, y, isClan, false); }

// The shorter overload is not the longer one with a default: it shows the player's purse with
// charms, not top-up points, in the last row.
void MainTab::paintMoney(mGraphics& g, int x, int y) { paintMoneyBox(g, x, y, false, true); }

void MainTab::paintPaperTab(mGraphics& g, int x, int y, int w, int h) {
    g.setColor(COLOR_NEN);
    // Leaves 9 pixels on each side for the edge art painted next.
    g.fillRect(x + 9, y, w - 18, h);

    const auto strip = artAt(mImgTab, 0);
    if (loaded(strip)) {
        // Pieces never read past the strip's own height.
        const int piece = std::min(40, heightOf(strip));
        const int sw = std::min(20, widthOf(strip));
        // Full 40-pixel pieces only, with the remainder painted below: for h = 194 they go at 0,
        // 40, 80 and 120, and 194 % 40 = 34 rows follow at y + 160. For h = 200 five pieces fit
        // exactly and there is no remainder.
        for (int off = 0; off < h - 39; off += 40) {
            // One strip serves both sides: it is drawn as it is on the right and mirrored on the
            // left, anchored by its outer edge.
            g.drawRegion(strip, 0, 0, sw, piece, mGraphics::TRANS_MIRROR, x, y + off, kTopLeft);
            g.drawRegion(strip, 0, 0, sw, piece, mGraphics::TRANS_NONE, x + w, y + off, kTopRight);
        }
        const int rest = h % 40;
        if (rest > 0) {
            const int cut = std::min(rest, heightOf(strip));
            g.drawRegion(strip, 0, 0, sw, cut, mGraphics::TRANS_MIRROR, x, y + h - rest, kTopLeft);
            g.drawRegion(strip, 0, 0, sw, cut, mGraphics::TRANS_NONE, x + w, y + h - rest, kTopRight);
        }
    }

    g.setColor(COLOR_BORDER);
    g.fillRect(x + 9, y - 1, w - 18, 1);
    g.fillRect(x + 9, y + h, w - 18, 1);

    const auto corner = artAt(mImgTab, 1);
    if (loaded(corner)) {
        const int cw = std::min(9, widthOf(corner));
        const int ch = std::min(3, heightOf(corner));
        // The single corner picture is the bottom right one; the other three are rotated or
        // mirrored from it. The upper pair sits 3 pixels above the page.
        g.drawRegion(corner, 0, 0, cw, ch, mGraphics::TRANS_ROT180, x, y - 3, kTopLeft);
        g.drawRegion(corner, 0, 0, cw, ch, mGraphics::TRANS_MIRROR_ROT180, x + w, y - 3, kTopRight);
        g.drawRegion(corner, 0, 0, cw, ch, mGraphics::TRANS_MIRROR, x, y + h, kTopLeft);
        g.drawRegion(corner, 0, 0, cw, ch, mGraphics::TRANS_NONE, x + w, y + h, kTopRight);
    }
}

int MainTab::columnFirstY(int n) {
    const int s = hItemTab;
    int y0 = yTab + 36;
    // True when the last icon's cell would end below the page. With yTab 0, hTab 194 and spacing
    // 24, seven tabs give 168 + 36 = 204 against 206 and start at 36; eight give 228, so the first
    // centre becomes 97 + 12 - 96 = 13.
    if (yTab + s / 2 + hTab < n * s + y0) y0 = yTab + hTab / 2 + s / 2 - n * s / 2;
    return y0;
}

void MainTab::paintListTab(mGraphics& g, int x, const mVector<std::shared_ptr<MainTab>>& tabs, int selected) {
    const int n = tabs.size();
    const int s = hItemTab;
    const int y0 = columnFirstY(n);
    const bool inside = isFocusInside();

    g.setColor(inside ? LOR_NEN_TIEU_DE : colorMenu[4]);
    // The title band is three quarters of the page width, centred in the space right of the icon
    // column, not on the whole page.
    g.fillRoundRect(x + 22 + (wTab - 22) / 2 - (3 * wTab / 4) / 2, yTab + 7, 3 * wTab / 4, 16, 4, 4);

    const int16_t base = CanvasDisplay::isSmallScreen ? kIconSmallBase : kIconBase;
    for (int i = 0; i < n; ++i) {
        const auto tab = tabs.elementAt(i);
        // An empty entry keeps its slot, so the other icons stay in line with their index.
        if (!tab) continue;
        const int16_t id = static_cast<int16_t>(tab->indexIconTab + base);
        if (auto icon = cached(id, ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER)) {
            g.drawImage(icon, x + 22, y0 + i * s, kCentre);
        }
    }

    if (const auto tab = tabs.elementAt(selected)) {
        // The highlight is painted over the plain icon: steadily while the focus is inside the
        // page, otherwise for 7 of every 16 counts, with the plain icon showing in between.
        if (inside || timenhapnhay % 16 <= 6) {
            const int16_t id = static_cast<int16_t>(tab->indexIconTab + kIconFocusBase);
            if (auto icon = cached(id, ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER)) {
                g.drawImage(icon, x + 22, y0 + selected * s, kCentre);
            }
        }
        // The character information page paints its own title.
        if (tab->indexIconTab != 2) {
            const int tx = x + 22 + (wTab - 22) / 2;
            if (inside) {
                FontBorderColor(g, tab->nameTab, tx, yTab + 9, mFont::CENTER, COLOR_RED, COLOR_YELLOW);
            } else {
                drawText(mFont::tahoma_7b_black, g, tab->nameTab, tx, yTab + 9, mFont::CENTER);
            }
        }
    }

    // Hides the news marks for 2 of every 10 ticks. The early return works because the marks are
    // the last thing painted; anything added below it would blink too.
    if (MotherCanvas::gameTick % 10 > 7) return;
    auto* pages = itemPages.get();
    auto* mark = iCommand::newMark.get();
    if (!pages || !mark) return;
    for (int i = 0; i < n; ++i) {
        const auto tab = tabs.elementAt(i);
        if (tab && pages->hasNews(tab->indexIconTab)) g.drawImage(mark->picture(), x + 32, y0 + i * s - 10, kCentre);
    }
}

void MainTab::ShowInfo(mGraphics& g, const std::shared_ptr<ItemView>& item, const InfoLines* compare, int border, int x,
                       int y, bool isLv, const std::shared_ptr<MainObject>& wearer, int levelOverride) {
    paintInfoEveryWhere(g, item, compare, border, x, y, wInfo, hInfo, isLv, wearer, levelOverride);
}

void MainTab::paintInfoEveryWhere(mGraphics& g, const std::shared_ptr<ItemView>& item, const InfoLines* compare,
                                  int border, int x, int y, int w, int h, bool isLv,
                                  const std::shared_ptr<MainObject>& wearer, int levelOverride) {
    if (!item) return;
    const int hText = CanvasDisplay::hText;
    // The w and h passed in are replaced at once by the item's own size, so ShowInfo's wInfo and
    // hInfo have no effect here. The height must be worked out as in setPosInfo, or the panel
    // would not match the place chosen for it.
    w = item->wInfo;
    h = item->hInfo - std::max(item->hRunInfo, 0);

    // One clock for every panel: stand p paints, scroll 2 pixels per 3 paints, stand at the
    // end, jump back.
    if (item->hRunInfo >= 1) {
        // The length of the standing phase in paints; a negative valueKickAn shortens it.
        const int pause = item->valueKickAn < 0 ? 40 : 100;
        // timeRun selects the phase: from pause up the text moves, from 0 it stands at the top,
        // and below 0 neither branch runs, so xRun keeps the end position.
        if (timeRun >= pause) {
            xRun++;
        } else if (timeRun >= 0) {
            xRun = 0;
        }
        // With hRunInfo 30 and hText 12 the limit is 36 pixels; xRun 55 gives 110 / 3 = 36 and
        // goes on, 56 gives 37 and stops. The first such paint sets timeRun to -70, and the count
        // up to -10 holds the end before both values return to 0.
        if ((2 * xRun) / 3 > item->hRunInfo + hText / 2) {
            if (timeRun > 0) {
                timeRun = -70;
            } else if (timeRun >= -10) {
                xRun = 0;
                timeRun = 0;
            }
        }
        timeRun++;
    } else {
        // A panel whose lines all fit clears the shared state, so the next overflowing panel
        // begins with its pause instead of in the middle of a scroll.
        xRun = -1;
        timeRun = 0;
    }

    paintRect(g, x - 2, y - 2, w + 4, h + 4, BOR_WHITE, 6);

    // Name row, centred so that the marks beside it stay inside the panel.
    std::string name = item->namepaint;
    if (isLv) name += " " + T::Lv + "." + std::to_string(item->Lv_RQ);
    // Measured after the level suffix is added, because the lock and class marks are placed from
    // the ends of the complete name.
    const int W = textWidth(mFont::tahoma_7b_white, name);
    const bool locked = item->typelock == 1;
    const bool classMark = item->charClass >= 1 && item->charClass <= 5;
    int nameX = x + w / 2;
    // A single mark moves the name 4 pixels away from it so the pair looks centred; with both
    // marks the name stays in the middle and each mark sits 8 pixels beyond its end.
    if (locked && !classMark) {
        nameX = x + w / 2 + 4;
        g.drawImage(imgInfoLock, x + w / 2 - W / 2 - 4, y + 5, kCentre);
    } else if (classMark && !locked) {
        nameX = x + w / 2 - 4;
    } else if (locked && classMark) {
        g.drawImage(imgInfoLock, x + w / 2 - W / 2 - 8, y + 5, kCentre);
    }
    if (classMark && loaded(imgInfoClass)) {
        const int mx = x + w / 2 + W / 2 + (locked ? 8 : 4);
        // The class pictures are stacked 15 high, so class 3 starts at row 30. The 1 to 5 test in
        // classMark keeps this offset within those five pictures.
        g.drawRegion(imgInfoClass, 0, (item->charClass - 1) * 15, 15, 15, mGraphics::TRANS_NONE, mx, y + 5, kCentre);
    }
    // Tested first, so a name with its required level is always drawn in the item's own colour and
    // never takes the seven-colour branch.
    if (isLv) {
        Font3dColor(g, name, nameX, y, mFont::CENTER, item->colorName);
    } else if ((item->isHoanMy == 1 && item->valueKickAn >= 0) || item->colorName == COLOR_RAINBOW) {
        FontSevenColor(g, name, nameX, y, mFont::CENTER, COLOR_BLACK);
    } else {
        Font3dColor(g, name, nameX, y, mFont::CENTER, item->colorName);
    }
    const int nameRow = border == 1 ? wItem : hText;
    // y and h change together so that the rows left for the attribute lines still end at the
    // panel's bottom.
    y += nameRow;
    h -= nameRow;

    if (item->isHoanMy == 1) {
        g.drawImage(imgInfoStar, x + w / 2, y + 4, kCentre);
        y += 14;
        h -= 14;
    }

    const int holes = item->numLoKham;
    if (item->mDaKham && holes > 0) {
        const auto& gems = *item->mDaKham;
        // The last numHoleDaDuc sockets use the second picture: with 5 holes and 2 of those,
        // sockets 3 and 4 do, counted from 0.
        const int firstSecond = holes - item->numHoleDaDuc;
        for (int i = 0; i < holes; ++i) {
            // Centres the row with 22 pixels per socket: five holes lie at -44, -22, 0, 22 and 44
            // from the panel's middle.
            const int cx = x + w / 2 - (22 * holes - 22) / 2 + 22 * i;
            const int cell = i >= firstSecond ? 1 : 0;
            if (loaded(imgDaKham)) {
                g.drawRegion(imgDaKham, 0, cell * 20, 20, 20, mGraphics::TRANS_NONE, cx, y + 10, kCentre);
            }
            // The gem list comes with the item and may be shorter than the socket count.
            if (static_cast<size_t>(i) < gems.size()) {
                if (auto* pages = itemPages.get()) pages->paintGem(g, gems[static_cast<size_t>(i)], cx, y + 10, 20);
            }
        }
        y += 24;
        h -= 22;
    }

    // Also true during the pauses, when xRun is 0 or held at the end, so the lines are clipped for
    // as long as the item overflows.
    const bool scrolling = xRun >= 0;
    if (scrolling) {
        // Set before the translation so that the clip stays on the panel while the lines move
        // beneath it. y is already past the name and sockets, which therefore do not scroll.
        g.setClip(x, y - 2, w, h);
        g.translate(0, -(2 * xRun) / 3);
    }
    const int level = levelOverride > 0 ? levelOverride : item->LvUpgrade;
    const int n = item->vecInfo.size();
    for (int i = 0; i < n; ++i) {
        const auto line = item->vecInfo.elementAt(i);
        if (!line) continue;
        // The row follows the index, so a null line leaves a gap rather than moving later lines
        // up; this also keeps them level with the compared item's lines.
        const int ly = y + i * hText;
        int o = x;
        // Only the first line makes room for the special attack icon, and it is indented even
        // while the picture is not yet available.
        if (i == 0 && item->valueKickAn > 0) {
            o = x + 12;
            const int16_t icon = static_cast<int16_t>(item->valueKickAn + kKickAnIconBase);
            if (auto img = cached(icon, ObjectData::hashImageSkillSmall, ObjectData::SKILL_SMALL)) {
                g.drawImage(img, x + 6, ly + 5, kCentre);
            }
        }
        const int kind = line->colorMain;
        if (item->typeObject == 105 && item->LvUpgrade > 0 && i == n - 2) {
            drawText(mFont::tahoma_7_yellow, g, line->getInfoFormID(), o + 4, ly, mFont::LEFT);
        } else if (kind >= infoShow::HARDCODE_CHECK_FULLSET_1 && kind <= infoShow::HARDCODE_CHECK_FULLSET_5) {
            auto* player = ownPlayer.get();
            // The line's kind minus 100 acts as the number of pieces it needs: a wearer with 3
            // pieces lights kinds up to 103. Without a wearer or a player hook the line keeps its
            // own colour.
            const bool lit = wearer && player && player->fullSetOf(wearer) + 100 >= kind;
            drawText(setTextColor(lit ? COLOR_GREEN : line->color), g, line->getInfoFormID(), o + 4, ly, mFont::LEFT);
        } else if (kind == infoShow::HARDCODE_PAINT_CENTER) {
            drawText(setTextColor(line->color), g, line->getInfoFormID(), o + w / 2, ly, mFont::CENTER);
        } else if (kind == infoShow::HARDCODE_PAINT_CENTER_CHI_SO) {
            drawText(setTextColor(line->color), g, line->getInfoFormID() + "+" + std::to_string(level) + " ---",
                     o + w / 2, ly, mFont::CENTER);
        } else if (kind == infoShow::HARDCODE_INFO_CO_BAN) {
            auto* pages = itemPages.get();
            std::string text = line->strShow;
            // A negative id means strShow is already the finished text; otherwise the text is
            // worked out for the chosen level, and is empty when the item pages are not hooked up.
            if (line->id >= 0) {
                text = pages ? pages->upgradeAttributeText(static_cast<int16_t>(line->id), line->value, level,
                                                           item->LvUpgrade)
                             : "";
            }
            drawText(setTextColor(line->color), g, text, o + 4, ly, mFont::LEFT);
            if (compare) {
                // Lines are matched by index alone, so both items must list their attributes in
                // the same order. Only this kind of line shows the other item's value.
                if (const auto other = compare->elementAt(i)) {
                    const int cx = x + textWidth(mFont::tahoma_7_red, text) + 7;
                    drawText(setTextColor(other->color), g, other->strShow, cx, ly, mFont::LEFT);
                }
            }
        } else {
            drawText(setTextColor(line->color), g, line->getInfoFormID(), o + 4, ly, mFont::LEFT);
        }
    }
    // Undoes the translation above; without it whatever is painted after the panel would stay
    // shifted by the scroll.
    if (scrolling) CanvasDisplay::resetTrans(g);
}

void MainTab::updateTimeCountDownTicket() {
    // Runs from 0 to 119 and starts over, in step with the game clock rather than with any one
    // countdown.
    valuephantram = MotherCanvas::gameTick % 120;
    CDTicket.updateTimeCountDownTicket();
    CDPvP.updateTimeCountDownTicket();
    CDKeyBoss.updateTimeCountDownTicket();
    CDx2XP.updateTimeCountDownTicket();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startWTab = MainTab::wTab;
const int startHTab = MainTab::hTab;
const int startWItem = MainTab::wItem;
const int startHItemTab = MainTab::hItemTab;
const int startLimitTimeShow = MainTab::limitTimeShow;
const int startYMoney = MainTab::yMoney;
const int startXRun = MainTab::xRun;
// Has to stay below the definition of mImgTab: statics of one source file are initialised in
// order, and an earlier read would see an array not yet built.
const size_t startTabPictures = MainTab::mImgTab.size();

}  // namespace

void MainTab::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    wTab = startWTab;
    hTab = startHTab;
    xTab = {};
    yTab = {};
    wItem = startWItem;
    hItemTab = startHItemTab;
    limitTimeShow = startLimitTimeShow;
    xMoney = {};
    yMoney = startYMoney;
    // Only the length is restored. The pictures are dropped, and paintPaperTab leaves out the
    // edges and corners until they are loaded again.
    mImgTab = ImageArray(startTabPictures);
    fraCloseTab = {};
    fraCloseTab2 = {};
    fraCloseTab3 = {};
    fraCmdMo = {};
    CDTicket = {};
    CDPvP = {};
    CDKeyBoss = {};
    CDx2XP = {};
    CDDonateClan = {};
    valuephantram = {};
    timenhapnhay = {};
    xRun = startXRun;
    // The three hooks are not touched in this function, so what they point to is still in place
    // after it.
    timeRun = {};
}

CORVESSA_STATIC_RESET(MainTab);
