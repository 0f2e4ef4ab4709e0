/*
 * Draws and drives a column of tab pages over the screen it was opened from. idSelect picks the
 * page and setTabSelect copies that choice into tabCurrent, so the two have to change together.
 * Keys go to the page or to the column according to typeCurrent, while a tap is tested against the
 * column first and then passed to the page. Painting starts with the screen behind and ends with
 * the floating effects in vecEff, a static list shared by all tab screens.
 */
#include "ui/TabScreen.h"

#include <utility>

#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/EffectView.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

bool TabScreen::isRefresh = false;
Hook<TabScreen::Scene> TabScreen::scene{"TabScreen::scene"};
Hook<TabScreen::Numbers> TabScreen::numbers{"TabScreen::numbers"};
mVector<std::shared_ptr<EffectView>> TabScreen::vecEff;

namespace {

// The tutorial step at which closing the character window on a touch device shows the next hint.
constexpr int kHelpCloseTab = 16;

// Null entries count as not running, so the paint and update loops can pass over them.
bool running(const std::shared_ptr<EffectView>& e) { return e && !e->isRemove && !e->isStop; }

}  // namespace

TabScreen::TabScreen(int xbegin, int type) : typeMarket(static_cast<int8_t>(type)), xbeginPaintTab(xbegin) {
    const int wTab = MainTab::wTab;
    cmdClose = std::make_shared<iCommand>(T::close, 0, this);
    // Offset from the panel's left edge, in whole-number division: with a wTab of 160 it is 69 +
    // 120 - 60 + 22 = 151.
    const int x = xbeginPaintTab + (wTab - 22) / 2 + 3 * (wTab / 4) - (3 * (wTab / 4)) / 2 + 22;
    cmdClose->setPos(x, MainTab::yTab + 15, MainTab::fraCloseTab, "");
    right = cmdClose;
    backCMD = cmdClose;
}

void TabScreen::addVecTab(const mVector<std::shared_ptr<MainTab>>& vec) {
    vecTabs = vec;
    // A page that is already current stays current when the list is replaced; Show reads it again
    // from idSelect.
    if (!tabCurrent && vec.size() > 0) {
        tabCurrent = vec.elementAt(0);
        idSelect = 0;
    }
}

void TabScreen::setTabSelect() { tabCurrent = vecTabs.elementAt(idSelect); }

void TabScreen::endInfoTab() {
    left.reset();
    center.reset();
    right = cmdClose;
    if (tabCurrent) left = tabCurrent->setCmdEndInfo();
}

void TabScreen::Show(std::shared_ptr<MainScreen> last) {
    // Reopened from itself it keeps its return target.
    if (last.get() == this) last.reset();
    typeCurrent = INFO;
    setTabSelect();
    if (tabCurrent) tabCurrent->beginFocus();
    MainScreen::Show(std::move(last));
}

void TabScreen::setxyPlus12() { MainScreen::setxyPlus12(); }

void TabScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index != 0) return;
    // The local copy keeps the target at hand while this screen is being replaced. Passing the
    // target its own lastScreen keeps the way back it already had.
    if (auto last = lastScreen) {
        last->Show(last->lastScreen);
    } else if (auto* game = scene.get()) {
        // Opened without a return target: the game screen is the one to go back to.
        game->showGameScreen();
    }
    // The help step is looked at only after the screen change, and only for the screen held in
    // tabAllScr on a touch device.
    if (this != CanvasScreens::tabAllScr.get() || !CanvasDisplay::isTouch) return;
    if (auto* game = scene.get(); game && game->helpStep() == kHelpCloseTab) game->addHelp(kHelpCloseTab, 1);
}

void TabScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    MainTab::paintBgTab(g, xbeginPaintTab, isShopClan, typeMarket, vecTabs);
    MainTab::paintListTab(g, xbeginPaintTab, vecTabs, idSelect);
    if (auto* game = scene.get()) game->paintMessageCount(g);
    MainScreen::paint(g);
    if (auto page = tabCurrent) {
        page->paint(g);
        // Painted after the page so that the button lies on top of it.
        if (page->indexIconTab == 2) cmdClose->paint(g, cmdClose->xCmd, cmdClose->yCmd);
    }
    for (const auto& e : vecEff) {
        if (running(e)) e->paint(g);
    }
}

void TabScreen::update() {
    if (inBehind) return;
    MainTab::timenhapnhay++;
    updateLastScreen();
    if (auto page = tabCurrent) {
        page->update();
        if (isRefresh) {
            // Cleared before the call, so a refresh requested during updateInfo is kept for the
            // next update. With no current page the flag stays set.
            isRefresh = false;
            page->updateInfo();
        }
    }
    // A copy: an effect may post another while updating.
    const auto effects = vecEff;
    for (const auto& e : effects) {
        if (running(e)) e->update();
    }
}

void TabScreen::updatekey() {
    if (typeCurrent == INFO) {
        if (auto page = tabCurrent) page->updatekey();
        // The page may have given the focus back to the column during its key handling; the soft
        // keys must then be the column's.
        if (typeCurrent == TAB) endInfoTab();
    } else {
        const int before = idSelect;
        if (GameCanvas::keyMove(1)) {
            idSelect--;
            GameCanvas::ClearkeyMove(1);
        } else if (GameCanvas::keyMove(3)) {
            idSelect++;
            GameCanvas::ClearkeyMove(3);
        }
        if (GameCanvas::keyMove(0) || GameCanvas::keyMove(2)) {
            typeCurrent = INFO;
            if (auto page = tabCurrent) page->beginFocus();
            GameCanvas::ClearkeyMove(0);
            GameCanvas::ClearkeyMove(2);
        }
        if (idSelect != before) {
            MainTab::timenhapnhay = 0;
            // Stepping back from page 0 gives -1, so the index has to pass through resetSelect
            // before setTabSelect reads the list with it.
            idSelect = resetSelect(idSelect, vecTabs.size() - 1, true);
            setTabSelect();
            endInfoTab();
            if (auto page = tabCurrent) page->beginFocus();
        }
    }
    AvMain::updatekey();
    updatekeyPC();
}

void TabScreen::updatePointer() {
    const int n = vecTabs.size();
    const int h = MainTab::hItemTab;
    const int yTab = MainTab::yTab;
    int y0 = yTab - h / 2 + 36;
    // A column that would run past the panel's bottom is centred on the panel instead. With yTab
    // 20, hTab 160 and five items of 30, y0 starts at 41 and would end at 191, beyond 180, so it
    // becomes 20 + 80 - 75 = 25.
    if (y0 + n * h > yTab + MainTab::hTab) y0 = yTab + MainTab::hTab / 2 - n * h / 2;
    // The test for h above zero also guards the division below.
    if (h > 0 && GameCanvas::isPointSelect(xbeginPaintTab - h / 2 + 22, y0, h, n * h)) {
        const int i = (GameCanvas::py - y0) / h;
        if (i >= 0 && i < n) {
            // Used up here, so that the page under the column does not see it too.
            GameCanvas::isPointerSelect = false;
            if (i != idSelect) {
                idSelect = i;
                setTabSelect();
                if (auto page = tabCurrent) page->beginFocus();
            }
            if (!setCurTypetab(INFO)) setTypeTab(INFO);
        }
    }
    // Reads tabCurrent again, so after a tab change it is the new page that gets the call.
    if (auto page = tabCurrent) page->updatePointer();
    AvMain::updatePointer();
}

void TabScreen::addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                  std::shared_ptr<FrameImage> strip, int frame) {
    auto* maker = numbers.get();
    if (!maker) return;
    auto effect = maker->makeNumber(text, x, y, colorKind, std::move(strip), frame);
    if (!effect) return;
    const int n = vecEff.size();
    for (int i = 0; i < n; ++i) {
        const auto old = vecEff.elementAt(i);
        // A stopped effect gives up its slot, and the new one takes its place in the paint order.
        // The list grows only when no such slot is found.
        if (old && old->isStop && !old->isRemove) {
            vecEff.setElementAt(effect, i);
            return;
        }
    }
    vecEff.addElement(effect);
}

void TabScreen::updateVecDataMarket(int index, const MainTab::Items& vec) {
    // The cast wraps large values: 300 becomes 44, and 200 becomes -56, which the next line
    // rejects.
    const int8_t market = static_cast<int8_t>(index);
    if (market < 0 || market >= vecTabs.size()) return;
    for (const auto& page : vecTabs) {
        // The search goes by the page's own indexMarket, not by its place in the column, and ends
        // at the first match.
        if (page && page->indexMarket == market) {
            page->setData(vec);
            return;
        }
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void TabScreen::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    isRefresh = {};
    vecEff = {};
}

CORVESSA_STATIC_RESET(TabScreen);
