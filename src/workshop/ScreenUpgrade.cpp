/*
 * Defines the state shared by the workshop screens, builds a workshop's frame, bag grid and
 * commands, and closes it again. The constructor for a kind first builds the common frame and then
 * lets setStart lay out the slots. Slots, prices and automatic-mode flags are static, so they
 * outlive a single screen and return to their start values in resetStatics. The driven instance
 * should be changed through setInstance, which keeps the put-in command offered to the item menus
 * in step with it.
 */
#include "workshop/ScreenUpgrade.h"

#include <algorithm>
#include <utility>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "engine/MotherCanvas.h"
#include "items/ItemMenu.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

// The workshop's shared state, its construction and its way out. Its layout, pointer and
// keys, effects, painting and the super and compass upgrades are in the ScreenUpgrade*.cpp
// files beside this one.

ScreenUpgrade::Items ScreenUpgrade::mItemUpgrade;
std::vector<int16_t> ScreenUpgrade::mTileUpdate;
std::vector<int16_t> ScreenUpgrade::mTileGhepDa;
int8_t ScreenUpgrade::curTypeShop = 0;
std::shared_ptr<ScreenUpgrade> ScreenUpgrade::instance;
// Six null entries from the start; resetStatics restores the same size, so indexes 0 to 5 stay
// valid after a reset.
ScreenUpgrade::Items ScreenUpgrade::mItemUpgradeSaveTemp(6);
bool ScreenUpgrade::isClickUpgradeSkinToSucess = false;
bool ScreenUpgrade::isContinueUpgradeSkin = false;
bool ScreenUpgrade::isNextStepUpgradeSkin = false;
bool ScreenUpgrade::isClickUpgradeItemToSucess = false;
bool ScreenUpgrade::isContinueUpgradeItem = false;
bool ScreenUpgrade::isUpgradeItemSucess = false;
int8_t ScreenUpgrade::goldOrRuby = 0;
bool ScreenUpgrade::isClickUpgradeSuperItemToSucess = false;
bool ScreenUpgrade::isContinueUpgradeSuperItem = false;
bool ScreenUpgrade::isUpgradeSuperItemSucess = false;
// Starts at 1, not 0, because it serves as a divisor.
int ScreenUpgrade::valueLucky = 1;
int ScreenUpgrade::valueRotCap = 0;
int ScreenUpgrade::valueTile = 0;
int ScreenUpgrade::valueMonney_1 = 0;
int ScreenUpgrade::valueMonney_2 = 0;
int ScreenUpgrade::valueMonney_3 = 0;
std::function<int64_t()> ScreenUpgrade::clock = &mSystem::currentTimeMillis;

// Creates no commands and leaves the layout at the header's defaults, so cmdClose, cmdShop and
// cmdMenu are null until someone sets them.
ScreenUpgrade::ScreenUpgrade() : vecCmd("ScreenUpgrade.vecCmd"), vecEff("ScreenUpgrade.vecEff") {}

// A virtual call inside a constructor reaches this class's own setStart, even while a subclass is
// being built. A subclass with its own layout therefore starts from the OwnSlots constructor and
// calls setStart itself. The caption is changed last because cmdUpgrade is not created by the
// frame constructor.
ScreenUpgrade::ScreenUpgrade(int8_t kind, int size) : ScreenUpgrade(kind, OwnSlots{}) {
    setStart(kind, size);
    if (BenchTraits::of(kind).mergesIntoLast && cmdUpgrade) cmdUpgrade->caption = T::join;
}

ScreenUpgrade::ScreenUpgrade(int8_t kind, OwnSlots) : ScreenUpgrade() {
    typeRebuild = kind;
    vecInventory = Player::vecInventory;
    curTypeShop = kind;
    Step = 0;
    lech = 10;
    w = 290;
    h = 185;
    wItem = CanvasDisplay::isTouch ? 28 : 24;
    w = std::min(w, MotherCanvas::w);
    h = std::min(h, MotherCanvas::h - 2 * CanvasDisplay::hCommand);
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2 + 5;
    // Columns that fit in half the panel: at 290 wide, 145 / 28 gives 5 on touch screens and 145 /
    // 24 gives 6 otherwise. At least 1, since the row count below divides by it.
    maxNumItemW = std::max(1, (w / 2) / wItem);
    wInven = wItem * maxNumItemW;
    hInven = h - 3 * lech - 5;
    xInven = x + w / 4 - wInven / 2 + 15;
    yInven = MotherCanvas::hh - hInven / 2 + 5;
    // Rounds up to whole rows: 42 cells in 5 columns give 41 / 5 + 1 = 9 rows, and 40 cells give
    // 8. A capacity of 0 still gives one row.
    const int rows = (std::max(Player::maxInventory, 1) - 1) / maxNumItemW + 1;
    // The scroll limit is the grid's height beyond the visible part: 9 rows of 28 in a height of
    // 150 leave 252 - 150 = 102.
    list = ListNew(xInven, yInven, wInven, hInven, wItem, rows, std::max(0, wItem * rows - hInven), true);

    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdShop = std::make_shared<iCommand>(T::shopDa, CMD_SHOP, this);
    cmdMenu = std::make_shared<iCommand>(T::menu, CMD_MENU, this);
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(x + w / 2 + 60, y + 3, MainTab::fraCloseTab, "");
        vecCmd.addElement(cmdClose);
        const auto& bench = BenchTraits::of(kind);
        // Benches with the upgrade on a soft key get no shop button here; among the others,
        // cmdShop is placed in any case but joins the drawn buttons only if the bench asks for it.
        if (!bench.upgradeOnSoftKey) {
            setPosCMD(cmdShop, POS_RIGHT);
            if (bench.shopButton) vecCmd.addElement(cmdShop);
        }
        if (CanvasDisplay::isTouchAndKey()) backCMD = cmdClose;
    } else {
        cmdClose->caption = T::close + " " + T::Upgrade;
        right = cmdMenu;
    }
    xTiLe = xInven + wInven + 4;
}

// The put-in command is withdrawn where the instance changes (setInstance, resetStatics), not
// here: at exit the menus' table may already be gone.
ScreenUpgrade::~ScreenUpgrade() = default;

// The old command is withdrawn before instance is overwritten, as it is reached through the old
// screen. Passing the current screen again skips the withdrawal, and passing null only withdraws.
// After the move the parameter is empty, hence the use of instance below.
void ScreenUpgrade::setInstance(std::shared_ptr<ScreenUpgrade> screen) {
    if (instance && instance != screen) ItemMenu::share(ItemMenu::UPGRADE_BOVAO, instance->cmdBovao, false);
    instance = std::move(screen);
    if (instance) ItemMenu::share(ItemMenu::UPGRADE_BOVAO, instance->cmdBovao, true);
}

// Negative indexes are refused before the cast to size_t, which would turn them into huge ones.
std::shared_ptr<MainItem> ScreenUpgrade::slot(int i) {
    if (i < 0 || i >= static_cast<int>(mItemUpgrade.size())) return nullptr;
    return mItemUpgrade[static_cast<size_t>(i)];
}

void ScreenUpgrade::closeScreen() {
    if (lastScreen) {
        // A copy, so the call works on the same screen even if lastScreen changes during Show.
        const auto back = lastScreen;
        back->Show(nullptr);
    } else if (CanvasScreens::gameScr) {
        GameScreenState::gameScreen()->Show();
    }
}

void ScreenUpgrade::setInfo_money(int tile, int m1, int m2, int m3) {
    valueTile = tile;
    valueMonney_1 = m1;
    valueMonney_2 = m2;
    valueMonney_3 = m3;
}

// Copies the list of pointers, not the items, and replaces the slots for all workshop screens. The
// animation restarts at slot 0.
void ScreenUpgrade::setInfo(const Items& listItem) {
    mItemUpgrade = listItem;
    indexStep = 0;
}

void ScreenUpgrade::resetStatics() {
    // Goes through setInstance rather than clearing the pointer directly, so that the put-in
    // command is withdrawn from the menus too.
    setInstance(nullptr);
    mItemUpgrade = {};
    // The reader's table, seen through this name.
    mTemMaterialUpgrade = {};
    mTileUpdate = {};
    mTileGhepDa = {};
    curTypeShop = 0;
    mItemUpgradeSaveTemp.assign(6, nullptr);
    isClickUpgradeSkinToSucess = false;
    isContinueUpgradeSkin = false;
    isNextStepUpgradeSkin = false;
    isClickUpgradeItemToSucess = false;
    isContinueUpgradeItem = false;
    isUpgradeItemSucess = false;
    goldOrRuby = 0;
    isClickUpgradeSuperItemToSucess = false;
    isContinueUpgradeSuperItem = false;
    isUpgradeSuperItemSucess = false;
    valueLucky = 1;
    valueRotCap = 0;
    valueTile = 0;
    valueMonney_1 = 0;
    valueMonney_2 = 0;
    valueMonney_3 = 0;
    clock = &mSystem::currentTimeMillis;
}

CORVESSA_STATIC_RESET(ScreenUpgrade);
