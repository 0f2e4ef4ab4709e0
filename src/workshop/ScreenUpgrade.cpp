#include "workshop/ScreenUpgrade.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/CRes.h"
#include "base/StaticState.h"
#include "base/mSystem.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/ItemMenu.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopPictures.h"
#include "workshop/WorkshopRequests.h"
#include "world/Player.h"

namespace {

constexpr int8_t kEquip = 3;
constexpr int8_t kPotion = 4;
constexpr int8_t kMaterial = 7;
constexpr int kFirstMaterialSlot = 3;
constexpr int8_t kColorEnough = 5;
constexpr int8_t kColorShort = 6;
constexpr int kEnglish = 1;
// Frames of the bag cover shown while a step runs.
constexpr int kCoverW = 58;
constexpr int kCoverH = 50;
constexpr int kGridLine = 0xD6C7B8;
constexpr int kTitlePlate = 0xD8BA89;
// The price panel: the currency strip's width less 50.
// Base wait between automatic attempts, in milliseconds.
constexpr double kAutoDelay = 800.0;

using WR = WorkshopRequests;

bool isLuckStar(const MainItem& item) {
    return item.typeObject == kMaterial &&
           (item.typeMaterial == MainMaterial::MATERIAL_LUCKY || item.typeMaterial == MainMaterial::MATERIAL_LUCKY_VIP);
}
bool isInsurance(const MainItem& item) {
    return item.typeObject == kMaterial && item.typeMaterial == MainMaterial::MATERIAL_PROTECT;
}
bool isSecondInsurance(const MainItem& item) {
    return item.typeObject == kMaterial && item.typeMaterial == MainMaterial::MATERIAL_PROTECT_VER_2;
}
bool isSplitPotion(const MainItem& item) {
    return item.typeObject == kPotion && (item.ID == 323 || item.ID == 339 || item.ID == 457);
}

bool bagHolds(int8_t category, int16_t id, int need) {
    if (!Player::vecInventory) return false;
    const auto held = MainItem::getItemVec(category, id, *Player::vecInventory);
    return held && held->numPotion >= need;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

int resendDelay() {
    return static_cast<int>(kAutoDelay / (static_cast<double>(GameCanvas::percent) / 100.0 + 1.0));
}

bool english() { return GameCanvas::language == kEnglish; }

void drawText(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int x, int y, int align) {
    if (font) font->drawString(g, s, x, y, align);
}

}  // namespace

ScreenUpgrade::Items ScreenUpgrade::mItemUpgrade;
std::vector<int16_t> ScreenUpgrade::mTileUpdate;
std::vector<int16_t> ScreenUpgrade::mTileGhepDa;
int8_t ScreenUpgrade::curTypeShop = 0;
std::shared_ptr<ScreenUpgrade> ScreenUpgrade::instance;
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
int ScreenUpgrade::valueLucky = 1;
int ScreenUpgrade::valueRotCap = 0;
int ScreenUpgrade::valueTile = 0;
int ScreenUpgrade::valueMonney_1 = 0;
int ScreenUpgrade::valueMonney_2 = 0;
int ScreenUpgrade::valueMonney_3 = 0;
std::function<int64_t()> ScreenUpgrade::clock = &mSystem::currentTimeMillis;

ScreenUpgrade::ScreenUpgrade() : vecCmd("ScreenUpgrade.vecCmd"), vecEff("ScreenUpgrade.vecEff") {}

ScreenUpgrade::ScreenUpgrade(int8_t kind, int size) : ScreenUpgrade() {
    typeRebuild = kind;
    vecInventory = Player::vecInventory;
    curTypeShop = kind;
    Step = 0;
    lech = 10;
    w = 290;
    h = 185;
    wItem = GameCanvas::isTouch ? 28 : 24;
    w = std::min(w, MotherCanvas::w);
    h = std::min(h, MotherCanvas::h - 2 * GameCanvas::hCommand);
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2 + 5;
    maxNumItemW = std::max(1, (w / 2) / wItem);
    wInven = wItem * maxNumItemW;
    hInven = h - 3 * lech - 5;
    xInven = x + w / 4 - wInven / 2 + 15;
    yInven = MotherCanvas::hh - hInven / 2 + 5;
    const int rows = (std::max(Player::maxInventory, 1) - 1) / maxNumItemW + 1;
    list = ListNew(xInven, yInven, wInven, hInven, wItem, rows, std::max(0, wItem * rows - hInven), true);

    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    cmdShop = std::make_shared<iCommand>(T::shopDa, CMD_SHOP, this);
    cmdMenu = std::make_shared<iCommand>(T::menu, CMD_MENU, this);
    if (GameCanvas::isTouch) {
        cmdClose->setPos(x + w / 2 + 60, y + 3, MainTab::fraCloseTab, "");
        vecCmd.addElement(cmdClose);
        if (kind != KIND_DIAL && kind != KIND_SKIN) {
            setPosCMD(cmdShop, POS_RIGHT);
            if (kind != KIND_TRADE && kind != KIND_JOURNEY) vecCmd.addElement(cmdShop);
        }
        if (GameCanvas::isTouchAndKey()) backCMD = cmdClose;
    } else {
        cmdClose->caption = T::close + " " + T::Upgrade;
        right = cmdMenu;
    }
    xTiLe = xInven + wInven + 4;
    // A subclass with a layout of its own lays itself out again from its constructor.
    setStart(kind, size);
    if (kind == KIND_MULTI_MERGE && cmdUpgrade) cmdUpgrade->caption = T::join;
}

// The put-in command is withdrawn where the instance changes (setInstance, resetStatics), not
// here: at exit the menus' table may already be gone.
ScreenUpgrade::~ScreenUpgrade() = default;

void ScreenUpgrade::setInstance(std::shared_ptr<ScreenUpgrade> screen) {
    if (instance && instance != screen) ItemMenu::share(ItemMenu::UPGRADE_BOVAO, instance->cmdBovao, false);
    instance = std::move(screen);
    if (instance) ItemMenu::share(ItemMenu::UPGRADE_BOVAO, instance->cmdBovao, true);
}

void ScreenUpgrade::setStart(int8_t kind, int size) {
    const int free = freeWidth();
    const int a = x + wInven;
    int b = y + h / 2 - wItem / 2;
    int n = 0;
    if (size < 0) {
        switch (kind) {
            case KIND_SUPER: n = 6; nameScreen = T::sieuCuonghoa; break;
            case KIND_SKIN:
                n = 6;
                nameScreen = T::cuongHoaSkin;
                typeShowItem = SHOWITEM_ONLY_DA_KHAM;
                IdSelect = -1;
                break;
            case KIND_DIAL: n = 7; nameScreen = T::cuonghoaDIAL; break;
            default: n = 5; nameScreen = T::cuonghoa; break;
        }
        const int r = std::max(wItem, free / 2 - 20);
        b -= 10;
        if (kind == KIND_SUPER || kind == KIND_DIAL || kind == KIND_SKIN) b += wItem / 4;
        const int c = a + free / 2 + 10;
        posUp.assign(static_cast<size_t>(n), {0, 0});
        posUp[0] = {c, b};
        int angle = kind == KIND_SKIN ? 180 : 270;
        const int stepAngle = 360 / (n - 1);
        const bool swapped = kind == KIND_DIAL || kind == KIND_SKIN;
        for (int i = 1; i < n; ++i) {
            const int s = CRes::getsin(angle);
            const int co = CRes::getcos(angle);
            posUp[static_cast<size_t>(i)] =
                swapped ? std::array<int, 2>{c + r * s / 1000, b + r * co / 1000}
                        : std::array<int, 2>{c + r * co / 1000, b + r * s / 1000};
            angle += stepAngle;
        }
        int put = CMD_BOVAO, start = CMD_UPGRADE;
        if (kind == KIND_SUPER) {
            put = CMD_SUPER_BOVAO;
            start = CMD_SUPER_UPGRADE;
        } else if (kind == KIND_DIAL) {
            put = CMD_DIAL_BOVAO;
            start = CMD_DIAL_UPGRADE;
        } else if (kind == KIND_SKIN) {
            put = CMD_SKIN_BOVAO;
            start = CMD_SKIN_UPGRADE;
        }
        cmdBovao = std::make_shared<iCommand>(T::bovao, put, 1, this);
        cmdUpgrade = std::make_shared<iCommand>(T::Upgrade, start, this);
        if (GameCanvas::isTouch) {
            if (kind != KIND_DIAL && kind != KIND_SKIN) {
                cmdUpgrade->setPos(posUp[0][0] + wItem / 2, y + h - iCommand::hButtonCmdNor / 2 - 10, nullptr,
                                   cmdUpgrade->caption);
                vecCmd.addElement(cmdUpgrade);
            }
        } else {
            right = cmdMenu;
            left = cmdUpgrade;
        }
    } else {
        n = size + 1;
        const int s = wItem + wItem / 4;
        int t;
        if (size >= 4) {
            t = b - s - 5;
        } else if (size % 2 != 0) {
            t = b - (size / 2) * s - 5;
        } else {
            t = y + h / 2 - (size / 2) * s - 5;
        }
        posUp.assign(static_cast<size_t>(n), {0, 0});
        for (int i = 0; i < n - 1; ++i)
            posUp[static_cast<size_t>(i)] = {a + free / 6 + 5 + (i / 3) * s, t + (i % 3) * s};
        posUp[static_cast<size_t>(n - 1)] = {a + free / 6 + 5 + (free / 6) * 4, b - 5};
        if (!cmdBovao) cmdBovao = std::make_shared<iCommand>(T::bovao, CMD_BOVAO, 1, this);
        cmdUpgrade = std::make_shared<iCommand>(T::Upgrade, CMD_JOIN, this);
        left = cmdUpgrade;
    }
    mItemUpgrade.assign(static_cast<size_t>(n), nullptr);
    if (IdSelect >= 0) getItemCurNew();
}

std::shared_ptr<MainItem> ScreenUpgrade::slot(int i) {
    if (i < 0 || i >= static_cast<int>(mItemUpgrade.size())) return nullptr;
    return mItemUpgrade[static_cast<size_t>(i)];
}

int ScreenUpgrade::slotCentreX(int i) const {
    if (i < 0 || i >= static_cast<int>(posUp.size())) return x;
    return posUp[static_cast<size_t>(i)][0] + wItem / 2;
}

int ScreenUpgrade::slotCentreY(int i) const {
    if (i < 0 || i >= static_cast<int>(posUp.size())) return y;
    return posUp[static_cast<size_t>(i)][1] + wItem / 2;
}

// ---- commands ----

void ScreenUpgrade::paymentChosen(bool superItem, int8_t payment) {
    if (superItem ? isClickUpgradeSuperItemToSucess : isClickUpgradeItemToSucess) goldOrRuby = payment;
}

int8_t ScreenUpgrade::countOfText(const std::string& text) {
    if (text.empty()) return 1;
    for (char c : text) {
        if (c < '0' || c > '9') return 1;
    }
    // Digits only: a long run is larger than any count, not an overflow.
    if (text.size() > 3) return 127;
    const int v = std::atoi(text.c_str());
    if (v < 1) return 1;
    return static_cast<int8_t>(std::min(v, 127));
}

int8_t ScreenUpgrade::typedCount() const {
    if (!input || !input->tfInput) return 1;
    return countOfText(input->tfInput->text);
}

void ScreenUpgrade::openCount(int confirmIndex) {
    auto confirm = std::make_shared<iCommand>(T::bovao, confirmIndex, this);
    // Any text: what is no number counts as one.
    input = GameCanvas::Start_Input_Dialog(T::soluong, confirm, false, itemCur ? itemCur->namepaint : std::string());
    GameCanvas::currentDialog = input;
}

void ScreenUpgrade::closeScreen() {
    if (lastScreen) {
        const auto back = lastScreen;
        back->Show(nullptr);
    } else if (GameCanvas::gameScr) {
        GameCanvas::gameScr->Show();
    }
}

void ScreenUpgrade::commandPointer(int index, int subIndex) {
    const auto item = itemCur;
    const int16_t id = item ? item->ID : 0;
    const auto in = static_cast<int8_t>(subIndex);
    switch (index) {
        case CMD_CLOSE:
            isClickUpgradeSkinToSucess = false;
            isContinueUpgradeSkin = false;
            isNextStepUpgradeSkin = false;
            closeScreen();
            return;
        case CMD_BOVAO:
            if (!item) return;
            if (item->typeObject == kEquip) {
                WR::Upgrade_Item(4, id, 0);
            } else if (isLuckStar(*item)) {
                WR::Upgrade_Item(5, id, in);
            } else if (isInsurance(*item)) {
                WR::Upgrade_Item(6, id, in);
            }
            return;
        case CMD_UPGRADE:
            if (!slot(0)) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Item(1, slot(0)->ID, 0);
            }
            return;
        case CMD_SHOP: WR::Upgrade_Item(8, 0, 0); return;
        case CMD_MENU: {
            auto items = std::make_shared<Menu::CommandList>("ScreenUpgrade.menu");
            items->addElement(cmdShop);
            items->addElement(cmdClose);
            if (GameCanvas::menuCur) GameCanvas::menuCur->startAt(items, 2, T::Upgrade);
            return;
        }
        case CMD_SUPER_BOVAO:
            if (!item) return;
            if (item->typeObject == kEquip) {
                WR::Upgrade_Super_Item(4, id, 0, 0);
            } else if (isLuckStar(*item)) {
                WR::Upgrade_Super_Item(5, id, in, 1);
            } else if (isSecondInsurance(*item)) {
                WR::Upgrade_Super_Item(14, id, in, 1);
            } else if (isInsurance(*item)) {
                if (subIndex == 1) {
                    openCount(CMD_SUPER_COUNT);
                } else {
                    WR::Upgrade_Super_Item(6, id, 0, 0);
                }
            }
            return;
        case CMD_SUPER_UPGRADE:
            if (!slot(0)) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Super_Item(1, slot(0)->ID, 0, 0);
            }
            return;
        case CMD_SUPER_COUNT:
        case CMD_DIAL_LUCK_COUNT:
        case CMD_DIAL_INSURANCE_COUNT:
            if (item) {
                const int8_t count = typedCount();
                if (index == CMD_SUPER_COUNT) {
                    WR::Upgrade_Super_Item(6, id, 1, count);
                } else {
                    WR::Upgrade_Dial(index == CMD_DIAL_LUCK_COUNT ? 5 : 6, id, 1, count);
                }
                GameCanvas::end_Dialog();
            }
            return;
        case CMD_JOIN: {
            const auto result = mItemUpgrade.empty() ? nullptr : mItemUpgrade.back();
            if (result) WR::Fruit_Upgrade(20, result->ID, result->typeObject, 0);
            return;
        }
        case CMD_DIAL_BOVAO:
            if (!item) return;
            if (item->typeObject == kEquip) {
                WR::Upgrade_Dial(4, id, 0, 0);
            } else if (isLuckStar(*item)) {
                if (subIndex == 1) {
                    openCount(CMD_DIAL_LUCK_COUNT);
                } else {
                    WR::Upgrade_Dial(5, id, 0, 0);
                }
            } else if (isInsurance(*item)) {
                if (subIndex == 1) {
                    openCount(CMD_DIAL_INSURANCE_COUNT);
                } else {
                    WR::Upgrade_Dial(6, id, 0, 0);
                }
            } else if (isSecondInsurance(*item)) {
                WR::Upgrade_Dial(14, id, in, 1);
            }
            return;
        case CMD_DIAL_UPGRADE:
            if (!slot(0)) {
                GameCanvas::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Dial(1, slot(0)->ID, 0, 0);
            }
            return;
        default: return;
    }
}

bool ScreenUpgrade::keyBack() {
    if (!MainScreen::keyBack() && cmdClose) cmdClose->perform();
    return false;
}

void ScreenUpgrade::setxyPlus12() {
    GameCanvas::xPlus12 = 2;
    GameCanvas::yPlus12 = 2;
}

// ---- selection ----

void ScreenUpgrade::getItemCurNew() {
    isShowInfo = false;
    const int n = vecInventory ? vecInventory->size() : 0;
    if (IdSelect >= n) IdSelect = n - 1;
    if (IdSelect < 0) IdSelect = n > 0 ? std::max(IdSelect, 0) : -1;
    if (n == 0) IdSelect = -1;
    if (GameCanvas::isTouchNoOrPC() && IdSelect >= 0) {
        const int row = IdSelect / maxNumItemW;
        list.setToX(wItem * (row + 1) - h / 2);
    }
    if (IdSelect >= 0) setPosCmd(getMenuActionItem());
}

std::shared_ptr<ScreenUpgrade::CommandList> ScreenUpgrade::getMenuActionItem() {
    if (vecInventory && IdSelect >= 0 && IdSelect < vecInventory->size()) {
        itemCur = vecInventory->elementAt(IdSelect);
        if (typeRebuild == KIND_MULTI_MERGE) return nullptr;
    }
    if (cmdBovao) {
        if (itemCur && isGetItemUpgrade(itemCur->ID, itemCur->typeObject)) {
            cmdBovao->caption = T::layra;
            cmdBovao->subIndex = 0;
        } else {
            cmdBovao->caption = T::bovao;
            cmdBovao->subIndex = 1;
        }
    }
    if (typeRebuild == KIND_SUPER || typeRebuild == KIND_DIAL) setRotCap();
    if (!itemCur) return nullptr;
    return itemCur->getActionUpgrade();
}

void ScreenUpgrade::setPosCmd(const std::shared_ptr<CommandList>& vec) {
    left.reset();
    center.reset();
    vecCmd.removeAllElements();
    if (vec && vec->size() > 0) {
        if (GameCanvas::isTouch) {
            for (const auto& c : *vec) vecCmd.addElement(c);
            menuCMD = setPosCMD(vec->elementAt(0), POS_LEFT);
            if (vec->size() > 1) backCMD = setPosCMD(vec->elementAt(1), POS_RIGHT);
        } else {
            center = vec->elementAt(0);
            if (vec->size() > 1) left = vec->elementAt(1);
        }
    }
    if (GameCanvas::isTouch) {
        if (cmdClose) vecCmd.addElement(cmdClose);
        if (typeRebuild == KIND_MULTI_MERGE) {
            left = cmdUpgrade;
        } else if (typeRebuild == KIND_DIAL || typeRebuild == KIND_SKIN) {
            right = cmdUpgrade;
        } else {
            if (cmdUpgrade) vecCmd.addElement(cmdUpgrade);
            if (const auto more = getCmdShopMore()) vecCmd.addElement(more);
        }
        if (GameCanvas::isTouchAndKey()) {
            backCMD = cmdClose;
            okCMD = cmdUpgrade;
        }
    } else {
        if (typeRebuild != KIND_MULTI_MERGE) right = cmdMenu;
        left = cmdUpgrade;
    }
}

bool ScreenUpgrade::isGetItemUpgrade(int Id, int cat) {
    for (size_t i = 1; i < mItemUpgrade.size(); ++i) {
        const auto& it = mItemUpgrade[i];
        if (it && it->ID == Id && it->typeObject == cat) return true;
    }
    return false;
}

void ScreenUpgrade::setRotCap() {
    const auto main = slot(0);
    if (main && (main->LvUpgrade == 10 || (typeRebuild == KIND_DIAL && main->LvUpgrade == 0))) {
        valueRotCap = 0;
        return;
    }
    if (typeRebuild == KIND_DIAL) {
        valueRotCap = valueTileRotCap - valueBaoHiem - (slot(3) ? 20 : 0);
    } else if (typeRebuild == KIND_SUPER) {
        // A count below 0 from the server counts as none.
        int k = 15 * (slot(2) ? std::max<int>(slot(2)->numPotion, 0) : 0);
        if (slot(3)) k += 20;
        valueRotCap = 80 - std::min(k, 80);
    }
}

void ScreenUpgrade::setInfo_money(int tile, int m1, int m2, int m3) {
    valueTile = tile;
    valueMonney_1 = m1;
    valueMonney_2 = m2;
    valueMonney_3 = m3;
}

void ScreenUpgrade::setInfo(const Items& listItem) {
    mItemUpgrade = listItem;
    indexStep = 0;
}

// ---- cost table ----

void ScreenUpgrade::setDataUpgrade() {
    const auto main = slot(0);
    if (!main) return;
    const int level = main->LvUpgrade;
    for (size_t i = kFirstMaterialSlot; i < mItemUpgrade.size(); ++i) mItemUpgrade[i] = nullptr;
    if (level < 0 || level >= static_cast<int>(mTemMaterialUpgrade.size())) return;
    const auto& cost = mTemMaterialUpgrade[static_cast<size_t>(level)];
    if (!cost) return;
    size_t next = kFirstMaterialSlot;
    for (const auto& row : cost->mMaterial) {
        if (next >= mItemUpgrade.size()) break;
        const auto tem = MainItem::hashMaterialTem.get(std::to_string(row[0]));
        if (!tem) continue;
        if (row[2] != -1 && row[2] != main->colorName) continue;
        const int8_t color = bagHolds(kMaterial, tem->ID, row[1]) ? kColorEnough : kColorShort;
        mItemUpgrade[next++] = std::make_shared<MainItem>(kMaterial, tem->ID, tem->idIcon, row[1], color, 0);
    }
}

// ---- keys and pointer ----

void ScreenUpgrade::updatekey() {
    if (Step == 0) {
        const int n = vecInventory ? vecInventory->size() : 0;
        bool moved = false;
        if (GameCanvas::keyMove(0)) {
            GameCanvas::ClearkeyMove(0);
            IdSelect--;
            moved = true;
        } else if (GameCanvas::keyMove(2)) {
            GameCanvas::ClearkeyMove(2);
            IdSelect++;
            moved = true;
        } else if (GameCanvas::keyMove(1)) {
            GameCanvas::ClearkeyMove(1);
            if (IdSelect >= maxNumItemW) IdSelect -= maxNumItemW;
            moved = true;
        } else if (GameCanvas::keyMove(3)) {
            GameCanvas::ClearkeyMove(3);
            if (IdSelect < n - maxNumItemW) IdSelect += maxNumItemW;
            moved = true;
        }
        if (moved) getItemCurNew();
    }
    MainScreen::updatekey();
    updatekeyPC();
}

bool ScreenUpgrade::updatePointerCheckBoxUpgradeItem() {
    if (!GameCanvas::isPointSelect(xCheckBoxItem - 10, yCheckBoxItem - 12, wCheckBoxItem, hCheckBoxItem + 10))
        return false;
    const bool wasOn = isClickUpgradeItemToSucess;
    isClickUpgradeItemToSucess = !wasOn;
    if (wasOn) stopUpgradeItemAuto();
    GameCanvas::isPointerSelect = false;
    return true;
}

bool ScreenUpgrade::updatePointerCheckBoxUpgradeSuperItem() {
    if (!GameCanvas::isPointSelect(xCheckBoxItem - 10, yCheckBoxItem - 12, wCheckBoxItem, hCheckBoxItem + 10))
        return false;
    const bool wasOn = isClickUpgradeSuperItemToSucess;
    isClickUpgradeSuperItemToSucess = !wasOn;
    if (wasOn) stopUpgradeSuperItemAuto();
    GameCanvas::isPointerSelect = false;
    return true;
}

void ScreenUpgrade::updatePointer() {
    if (GameCanvas::isPointerSelect) {
        if (typeRebuild == KIND_UPGRADE) {
            updatePointerCheckBoxUpgradeItem();
        } else if (typeRebuild == KIND_SUPER) {
            updatePointerCheckBoxUpgradeSuperItem();
        }
    }
    if (Step != 0) return;
    list.update_Pos_UP_DOWN();
    if (GameCanvas::isPointSelect(xInven, yInven, wInven, hInven)) {
        const int cell = (GameCanvas::px - xInven) / wItem +
                         ((GameCanvas::py + list.cmx - yInven) / wItem) * maxNumItemW;
        const int n = vecInventory ? vecInventory->size() : 0;
        if (cell < 0 || cell >= n) {
            isShowInfo = false;
            IdSelect = -1;
            setPosCmd(nullptr);
        } else {
            GameCanvas::isPointerSelect = false;
            if (cell == IdSelect && itemCur) {
                const auto& it = *itemCur;
                if ((it.typeObject == kEquip || isLuckStar(it) || isInsurance(it) || isSecondInsurance(it) ||
                     isSplitPotion(it)) &&
                    cmdBovao) {
                    cmdBovao->perform();
                }
            } else {
                isShowInfo = false;
                IdSelect = cell;
                setPosCmd(getMenuActionItem());
            }
        }
    }
    iCommand::updatePointers(vecCmd);
    MainScreen::updatePointer();
}

// ---- information box ----

void ScreenUpgrade::updateShowInfo() {
    if (isShowInfo) return;
    timeShowInfo = static_cast<int8_t>(timeShowInfo + 1);
    if (timeShowInfo >= MainTab::limitTimeShow) {
        timeShowInfo = 0;
        isShowInfo = true;
        setPosInfo();
    }
}

void ScreenUpgrade::setPosInfo() {
    const int row = IdSelect >= 0 ? IdSelect / maxNumItemW : 0;
    setPosInfo(itemCur, xInven, yInven + wItem * (row + 1) - list.cmx + 4);
}

void ScreenUpgrade::setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe) {
    wInfo = item && item->wInfo > 0 ? item->wInfo : 100;
    hInfo = item && item->hInfo > 0 ? item->hInfo : 50;
    xInfo = xbe - wInfo / 2;
    if (xInfo + wInfo > MotherCanvas::w - 8) xInfo = MotherCanvas::w - 8 - wInfo;
    xInfo = std::max(xInfo, 8);
    yInfo = ybe;
    if (yInfo + hInfo > MotherCanvas::h - GameCanvas::hCommand - 8) yInfo = MotherCanvas::h - GameCanvas::hCommand - 8 - hInfo;
    yInfo = std::max(yInfo, 8);
}

// ---- per frame ----

void ScreenUpgrade::update() {
    if (inBehind) return;
    updateLastScreen();
    const int before = list.cmx;
    list.moveCamera();
    if (list.cmx != before || (GameCanvas::isPointerDown && GameCanvas::isPoint(xInven, yInven, wInven, hInven))) {
        isShowInfo = false;
    } else if (itemCur) {
        updateShowInfo();
    }
    const auto effects = vecEff;
    for (const auto& e : effects) {
        if (!e) continue;
        e->update();
        if (e->isStop || e->isRemove) vecEff.removeElement(e);
    }
    if (Step != 0) {
        if (frameEff == 0) {
            if (CRes::random(7) <= 2) {
                isRunEff = true;
                frameEff = 1;
                frameEndEff = 3 * CRes::random(2) + 3;
            }
        } else if (++frameEff >= frameEndEff) {
            frameEff = 0;
            isRunEff = false;
        }
    }
    MainScreen::update();
    setStep();
    if (isContinueUpgradeItem && isClickUpgradeItemToSucess) startUpgradeItemAuto();
    if (isContinueUpgradeSuperItem && isClickUpgradeSuperItemToSucess) startUpgradeSuperItemAuto();
}

// ---- effects ----

void ScreenUpgrade::createEff(int type, int subtype, int xs, int ys, int xto, int yto) {
    vecEff.addElement(std::make_shared<Effect_End>(type, subtype, xs, ys, xto, yto, 0, nullptr));
}

void ScreenUpgrade::createEff(int type, int subtype, int xs, int ys, int time) {
    auto e = std::make_shared<Effect_End>(type, subtype, xs, ys, 0, nullptr);
    e->time = time;
    vecEff.addElement(e);
}

void ScreenUpgrade::holdResult() {
    Step = 3;
    tickStep = 0;
    tickStop = 20;
}

bool ScreenUpgrade::restAfterHold() {
    if (++tickStep < tickStop) return false;
    Step = 0;
    tickStep = 0;
    tickStop = 0;
    indexStep = 1;
    return true;
}

void ScreenUpgrade::markResult(bool success, int x, int y, int sparkX, int sparkY) {
    if (success) {
        mSound::playSound(28, mSound::volumeSound);
        createEff(79, english() ? 2 : 0, x, y, 0);
        createEff(76, 0, x, y, 0);
        createEff(53, 0, sparkX, sparkY, 0);
    } else {
        mSound::playSound(29, mSound::volumeSound);
        createEff(79, english() ? 3 : 1, x, y, 0);
        createEff(77, 0, x, y, 0);
    }
}

void ScreenUpgrade::paintEff(mGraphics& g, int level) {
    for (const auto& v : vecEff) {
        const auto e = std::dynamic_pointer_cast<MainEffect>(v);
        if (!e) continue;
        if (level == -1 ? e->levelPaint == -1 : true) e->paint(g);
    }
}

void ScreenUpgrade::updateEff() {
    const int n = static_cast<int>(posUp.size());
    const int tick = GameCanvas::gameTick % 15;
    if (typeRebuild == KIND_SUPER || typeRebuild == KIND_DIAL || typeRebuild == KIND_SKIN) {
        if (tick == 0 || tick == 5) createEff(154, 0, slotCentreX(0), slotCentreY(0), 0);
        return;
    }
    if (typeRebuild == KIND_MULTI_MERGE) return;
    if (tick != 0 && tick != 5) return;
    const int kind = tick == 0 ? 73 : 74;
    for (int i = 1; i < n; ++i) {
        const int to = i + 1 < n ? i + 1 : 1;
        createEff(kind, i - 1, slotCentreX(i), slotCentreY(i), slotCentreX(to), slotCentreY(to));
    }
}

// ---- step sequences ----

void ScreenUpgrade::setStep() {
    const int n = static_cast<int>(mItemUpgrade.size());
    if (Step == 1 || Step == 2) {
        if (tickStep % 15 == 0) mSound::playSound(27, mSound::volumeSound);
        tickStep++;
        updateEff();
        if (tickStep % 5 != 0) return;
        const bool merge = typeRebuild == KIND_MULTI_MERGE;
        const int target = merge ? n - 1 : 0;
        if (indexStep < n) {
            if (tickStep > 50) {
                indexStep = n;
            } else {
                const int last = merge ? n - 1 : n;
                for (int i = std::max(indexStep, 0); i < last; ++i) {
                    const auto& it = mItemUpgrade[static_cast<size_t>(i)];
                    if (!it || (!merge && i == 0)) continue;
                    createEff(75, 0, slotCentreX(i), slotCentreY(i), slotCentreX(target), slotCentreY(target));
                    if (merge) {
                        it->isPaint = false;
                    } else {
                        it->isRemove = true;
                    }
                    indexStep = i + 1;
                    tickStop = tickStep + (freeWidth() / 2 - 15) / 5 + 11;
                    break;
                }
            }
        }
        if (indexStep >= n && tickStep >= tickStop) {
            const int tx = slotCentreX(target), ty = slotCentreY(target);
            markResult(Step == 1, tx, ty, slotCentreX(0), slotCentreY(0));
            holdResult();
        }
        return;
    }
    if (Step != 3 || !restAfterHold()) return;
    bool goesOn = false;
    if (typeRebuild == KIND_UPGRADE && isClickUpgradeItemToSucess) {
        if (isUpgradeItemSucess) {
            stopUpgradeItemAuto();
        } else {
            isContinueUpgradeItem = true;
            timeStartUpgradeItemAuto = clock();
            goesOn = true;
        }
    } else if (typeRebuild == KIND_SUPER && isClickUpgradeSuperItemToSucess) {
        if (isUpgradeSuperItemSucess) {
            stopUpgradeSuperItemAuto();
        } else {
            isContinueUpgradeSuperItem = true;
            timeStartUpgradeSuperItemAuto = clock();
            goesOn = true;
        }
    }
    if (!goesOn) GameCanvas::Start_Normal_Only_CmdClose_DiaLog(showServer);
    const auto main = slot(0);
    switch (typeRebuild) {
        case 12: break;
        case KIND_SUPER:
            if (main) WR::Upgrade_Super_Item(4, main->ID, 0, 0);
            std::fill(mItemUpgrade.begin(), mItemUpgrade.end(), nullptr);
            break;
        case KIND_DIAL:
            if (main) WR::Upgrade_Dial(4, main->ID, 0, 0);
            std::fill(mItemUpgrade.begin(), mItemUpgrade.end(), nullptr);
            break;
        case KIND_MULTI_MERGE:
            indexStep = 0;
            for (int i = 0; i + 1 < n; ++i) {
                const auto& it = mItemUpgrade[static_cast<size_t>(i)];
                if (!it) continue;
                const auto held =
                    Player::vecInventory ? MainItem::getItemVec(it->typeObject, it->ID, *Player::vecInventory) : nullptr;
                it->numPotion = held ? held->numPotion : 0;
                it->isPaint = true;
            }
            break;
        default:
            if (main) WR::Upgrade_Item(4, main->ID, 0);
            updateNewUpgrade();
            break;
    }
}

void ScreenUpgrade::updateNewUpgrade() {
    isShowInfo = false;
    getItemCurNew();
    bool missingLuck = false, missingInsurance = false;
    for (int i = 1; i <= 2; ++i) {
        const auto it = slot(i);
        if (!it) continue;
        if (bagHolds(kMaterial, it->ID, 1)) {
            WR::Upgrade_Item(static_cast<int8_t>(i == 1 ? 5 : 6), it->ID, 1);
        } else {
            mItemUpgrade[static_cast<size_t>(i)] = nullptr;
            (i == 1 ? missingLuck : missingInsurance) = true;
        }
    }
    if ((missingLuck || missingInsurance) && isContinueUpgradeItem) {
        stopUpgradeItemAuto();
        std::string names;
        if (missingLuck && missingInsurance) {
            names = T::luckyStar + " và " + T::tortoiseshell;
        } else {
            names = missingLuck ? T::luckyStar : T::tortoiseshell;
        }
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(names + T::notEnoughItemUpgrade);
    }
}

void ScreenUpgrade::updateKHAM() {
    const int free = freeWidth();
    if (Step == 1 || Step == 3) {
        if (tickStop == 0) {
            tickStep++;
            mSound::playSound(26, mSound::volumeSound);
            mSound::playSound(27, mSound::volumeSound);
            createEff(30, 0, slotCentreX(0), slotCentreY(0), 1000);
            createEff(75, 0, slotCentreX(1), slotCentreY(1), slotCentreX(0), slotCentreY(0));
            if (mItemUpgrade.size() > 1) mItemUpgrade[1] = nullptr;
            tickStop = tickStep + ((free / 6) * 4) / 5 + 11;
            return;
        }
        if (++tickStep < tickStop) return;
        const int cx = slotCentreX(0), cy = slotCentreY(0);
        if (typeRebuild == 8 || typeRebuild == 9 || typeRebuild == 13) {
            markResult(Step == 1, cx, cy);
        } else {
            mSound::playSound(26, mSound::volumeSound);
            createEff(53, 0, cx, cy, 0);
        }
        Step = 2;
        tickStep = 0;
        tickStop = 0;
        return;
    }
    if (Step != 2) return;
    if (++tickStep < 20) return;
    Step = 0;
    tickStep = 0;
    tickStop = 0;
    GameCanvas::Start_Normal_Only_CmdClose_DiaLog(showServer);
    auto clear = [](int i) {
        if (i < static_cast<int>(mItemUpgrade.size())) mItemUpgrade[static_cast<size_t>(i)] = nullptr;
    };
    const auto main = slot(0);
    switch (typeRebuild) {
        case 8:
        case 13:
            clear(0);
            clear(1);
            break;
        case 9:
            updateNewUpgrade();
            if (slot(0)) WR::Fruit_Upgrade(9, slot(0)->ID, slot(0)->typeObject, 1);
            clear(0);
            clear(1);
            break;
        case 10:
        case 11: clear(0); break;
        default: {
            const auto held = main && Player::vecInventory
                                  ? MainItem::getItemVec(main->typeObject, main->ID, *Player::vecInventory)
                                  : nullptr;
            const int set = held && held->mDaKham ? static_cast<int>(held->mDaKham->size()) : 0;
            if (held && set < held->numLoKham) {
                WR::rebuild_Item(typeRebuild, 1, main->ID, main->typeObject, 1);
            } else {
                clear(0);
            }
            break;
        }
    }
}

// ---- automatic enhancement ----

void ScreenUpgrade::startUpgradeItemAuto() {
    if (clock() - timeStartUpgradeItemAuto < resendDelay()) return;
    if (goldOrRuby != 1 && goldOrRuby != 2) {
        stopUpgradeItemAuto();
        return;
    }
    WR::Upgrade_Item(2, ReadMessenge::idItemUpgrade, goldOrRuby);
    isContinueUpgradeItem = false;
}

bool ScreenUpgrade::checkExistMaterialByIdAndNum(int id, int num) {
    return bagHolds(kMaterial, static_cast<int16_t>(id), num);
}

std::array<int, 3> ScreenUpgrade::checkExistArrMaterialByIdAndNum() {
    std::array<int, 3> out{-1, -1, -1};
    for (int i = 1; i <= 3; ++i) {
        const auto& it = mItemUpgradeSaveTemp.size() > static_cast<size_t>(i) ? mItemUpgradeSaveTemp[static_cast<size_t>(i)]
                                                                                 : nullptr;
        if (!it) continue;
        const int need = i == 2 ? it->numPotion : 1;
        out[static_cast<size_t>(i - 1)] = checkExistMaterialByIdAndNum(it->ID, need) ? 0 : 1;
    }
    return out;
}

std::string ScreenUpgrade::getNameMaterialLost(const std::array<int, 3>& arrCheck) {
    const std::string* names[3] = {&T::luckyStar, &T::tortoiseshell, &T::superShield};
    std::string out;
    for (size_t i = 0; i < 3; ++i) {
        if (arrCheck[i] != 1) continue;
        if (!out.empty()) out += T::andText;
        out += *names[i];
    }
    return out;
}

void ScreenUpgrade::startUpgradeSuperItemAuto() {
    if (clock() - timeStartUpgradeSuperItemAuto < resendDelay()) return;
    const auto check = checkExistArrMaterialByIdAndNum();
    if (std::find(check.begin(), check.end(), 1) != check.end()) {
        stopUpgradeSuperItemAuto();
        GameCanvas::Start_Normal_Only_CmdClose_DiaLog(getNameMaterialLost(check) + T::notEnoughItemUpgrade);
        isContinueUpgradeSuperItem = false;
        return;
    }
    const auto saved = [](size_t i) { return i < mItemUpgradeSaveTemp.size() ? mItemUpgradeSaveTemp[i] : nullptr; };
    if (const auto s = saved(1)) WR::Upgrade_Super_Item(5, s->ID, 1, 1);
    if (const auto s = saved(2)) WR::Upgrade_Super_Item(6, s->ID, 1, countOfText(std::to_string(s->numPotion)));
    if (const auto s = saved(3)) WR::Upgrade_Super_Item(14, s->ID, 1, 1);
    const auto main = saved(0);
    if (main && (goldOrRuby == 1 || goldOrRuby == 2)) {
        WR::Upgrade_Super_Item(2, main->ID, goldOrRuby, 0);
    } else {
        stopUpgradeSuperItemAuto();
    }
    isContinueUpgradeSuperItem = false;
}

void ScreenUpgrade::stopUpgradeItemAuto() {
    isClickUpgradeItemToSucess = false;
    isContinueUpgradeItem = false;
    goldOrRuby = 0;
}

void ScreenUpgrade::stopUpgradeSuperItemAuto() {
    isContinueUpgradeSuperItem = false;
    isClickUpgradeSuperItemToSucess = false;
    goldOrRuby = 0;
    mItemUpgradeSaveTemp.assign(6, nullptr);
}

// ---- painting ----

void ScreenUpgrade::loadImg() {
    WorkshopPictures::gI().need();
    if (!fraEffUpgrade) fraEffUpgrade = LoadImageStatic::loadFraImage("/interface/effupgrade.png", kCoverW, kCoverH);
    if (!imghoavan) imghoavan = mImage::createImage("/interface/u_hoavan.png");
    if (!imgtron) imgtron = mImage::createImage("/interface/u_tron.png");
}

void ScreenUpgrade::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    loadImg();
    GameCanvas::resetTrans(g);
    paintBackGr(g);
    if (Step == 0) {
        paintInven(g);
    } else if (typeRebuild != KIND_SKIN && fraEffUpgrade && fraEffUpgrade->nFrame > 0) {
        fraEffUpgrade->drawFrame(frameEff % fraEffUpgrade->nFrame, xInven + wInven / 2 + 10, yInven + hInven / 2, 0,
                                 mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    GameCanvas::resetTrans(g);
    paintMessButton(g);
    paintEff(g, -1);
    paintTrade(g);
    paintPosItem(g);
    paintTiLe(g);
    if (!GameCanvas::isDialogOrMenuShow()) {
        for (const auto& c : vecCmd) {
            if (c) c->paint(g, c->xCmd, c->yCmd);
        }
    }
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

void ScreenUpgrade::paintMoneyStrip(mGraphics& g) {
    Interface_Game::paintEffShowMoney(g, MotherCanvas::hw - Interface_Game::wMoneyEff / 2, GameScreen::h12plus, false, 0);
}

void ScreenUpgrade::paintBackGr(mGraphics& g) {
    paintPaper(g, x, y - 17, w, h + 17, w, PAPER_NORMAL);
    paintRect(g, xInven, yInven, wInven, hInven, BOR_NO, 3);
    paintTitlePlate(g);
    if (typeRebuild == KIND_SUPER || typeRebuild == KIND_DIAL || typeRebuild == KIND_SKIN) paintCornerFlowers(g);
}

void ScreenUpgrade::paintTitlePlate(mGraphics& g) {
    g.setColor(kTitlePlate);
    g.fillRoundRect(x + w / 2 - 60, y - 5, 120, 16, 4, 4);
    Font3dColor(g, nameScreen, x + w / 2, y - 3, mFont::CENTER, COLOR_RED);
}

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
    if (imgtron) g.drawImage(imgtron, slotCentreX(0), slotCentreY(0), mGraphics::HCENTER | mGraphics::VCENTER);
}

void ScreenUpgrade::paintPosItem(mGraphics& g) {
    for (const auto& p : posUp) paintRect(g, p[0], p[1], wItem, wItem, BOR_WHITE, 3);
    const bool itemBox = typeRebuild == KIND_UPGRADE || typeRebuild == KIND_SUPER;
    if ((itemBox || typeRebuild == KIND_SKIN) && posUp.size() > 1) {
        const int bx = posUp[1][0] + (itemBox ? 40 : 10);
        const int by = posUp[1][1] - (itemBox ? 15 : 10);
        if (imgBorderCombo) g.drawImage(imgBorderCombo, bx, by, mGraphics::HCENTER | mGraphics::VCENTER);
        drawText(g, mFont::tahoma_7b_black, "Auto", bx + 10, by - 5, mFont::LEFT);
        const int tw = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth("Auto") : 20;
        const int th = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getHeight() : 10;
        bool ticked;
        if (itemBox) {
            xCheckBoxItem = bx;
            yCheckBoxItem = by;
            wCheckBoxItem = tw + 20;
            hCheckBoxItem = th;
            ticked = typeRebuild == KIND_UPGRADE ? isClickUpgradeItemToSucess : isClickUpgradeSuperItemToSucess;
        } else {
            xCheckBoxSkin = bx;
            yCheckBoxSkin = by;
            wCheckBoxSkin = tw + 20;
            hCheckBoxSkin = th;
            ticked = isClickUpgradeSkinToSucess;
        }
        if (ticked && fraCheck) fraCheck->drawFrame(2, bx, by, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    const int n = std::min(mItemUpgrade.size(), posUp.size());
    for (int i = 0; i < n; ++i) {
        const auto& it = mItemUpgrade[static_cast<size_t>(i)];
        if (!it || it->isRemove) continue;
        const int cx = slotCentreX(i), cy = slotCentreY(i);
        it->paintColor(g, cx, cy, wItem - 1);
        if (typeRebuild == KIND_MULTI_MERGE && !it->isPaint) continue;
        it->paintAllItem_Num1(g, cx, cy, wItem, 0, 0, it->numPotion);
    }
    paintRectPlus(g);
}

void ScreenUpgrade::paintIconUpgrade(mGraphics& g, int px, int py, const std::shared_ptr<MainItem>& item) {
    if (!item || !imgcheck) return;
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
    static const mVector<std::shared_ptr<MainItem>> none;
    paintItemGrid(g, vecInventory ? *vecInventory : none, yInven, list.cmx, IdSelect, maxNumItemW, kEquip, true);
}

void ScreenUpgrade::paintItemGrid(mGraphics& g, const mVector<std::shared_ptr<MainItem>>& items, int top, int scroll,
                                  int selected, int columns, int colourCategory, bool withLocks) {
    const int c = std::max(columns, 1);
    g.setClip(xInven, top, wInven, hInven);
    g.translate(xInven, top - scroll);
    for (int i = 0; i < items.size(); ++i) {
        const auto it = items.elementAt(i);
        if (!it) continue;
        const int col = i % c, row = i / c;
        const int cx = col * wItem + wItem / 2, cy = row * wItem + wItem / 2;
        if (it->typeObject == colourCategory) it->paintColor(g, cx, cy, wItem - 1);
        it->paint(g, cx, cy, wItem);
        paintIconUpgrade(g, col * wItem + 3, (row + 1) * wItem - 2, it);
        if (withLocks) {
            paintlockTrade(g, it, cx, cy);
            paintlockShow(g, it, cx, cy);
        }
        if (i == selected && indexAreaSellect == 0) {
            g.setColor(0xFFFFFF);
            g.drawRect(col * wItem + 1, row * wItem + 1, wItem - 2, wItem - 2);
            if (!GameCanvas::isSmallScreen) g.drawRect(col * wItem + 2, row * wItem + 2, wItem - 4, wItem - 4);
        }
    }
    const int capacity = std::max(Player::maxInventory, 0);
    const int rows = capacity > 0 ? (capacity - 1) / c + 1 : 0;
    for (int i = capacity; i < rows * c; ++i) {
        if (imgLock)
            g.drawImage(imgLock, (i % c) * wItem + wItem / 2, (i / c) * wItem + wItem / 2,
                        mGraphics::HCENTER | mGraphics::VCENTER);
    }
    g.setColor(kGridLine);
    for (int col = 1; col < c; ++col) g.drawLine(col * wItem, 0, col * wItem, rows * wItem);
    for (int r = 0; r <= rows; ++r) g.drawLine(0, r * wItem, wInven, r * wItem);
    GameCanvas::resetTrans(g);
}

void ScreenUpgrade::paintlockShow(mGraphics& g, const std::shared_ptr<MainItem>& item, int px, int py) {
    if (!item) return;
    const int id = item->ID;
    const int cat = item->typeObject;
    const bool potion = cat == kPotion;
    bool clear = true;
    switch (typeShowItem) {
        case SHOWITEM_ONLY_DA_KHAM:
            clear = cat == -8 || (potion && (inRange(id, 44, 79) || inRange(id, 221, 226) || inRange(id, 241, 270) ||
                                             inRange(id, 362, 373) || inRange(id, 493, 517)));
            break;
        case SHOWITEM_ONLY_DA_KHAM_ITEM:
            clear = cat == kEquip || cat == -8 ||
                    (potion && (inRange(id, 44, 79) || inRange(id, 221, 226) || inRange(id, 241, 270) ||
                                inRange(id, 324, 326) || inRange(id, 362, 373))) ||
                    item->Hp_Mp_Other == 12 || item->Hp_Mp_Other == 66 || item->Hp_Mp_Other == -18;
            break;
        case SHOWITEM_ONLY_ITEM: clear = cat == kEquip || cat == -8; break;
        case SHOWITEM_ONLY_ITEM_AND_BUA: clear = cat == kEquip || (potion && (id == 323 || id == 339)); break;
        case SHOWITEM_ONLY_ITEM_AND_HAMMER_DIAL: clear = cat == kEquip || (potion && id == 457); break;
        default: break;
    }
    if (!clear && imgLock)
        g.drawRegion(imgLock, 0, 0, wItem, wItem, 0, static_cast<float>(px), static_cast<float>(py),
                     mGraphics::HCENTER | mGraphics::VCENTER);
}

void ScreenUpgrade::paintTiLe(mGraphics& g) {
    const auto& font = mFont::tahoma_7b_black;
    const auto main = slot(0);
    bool panel = false;
    switch (typeRebuild) {
        case KIND_SUPER:
            if (main) drawText(g, font, T::tilerot + std::to_string(valueRotCap) + "%", xTiLe, yInven, mFont::LEFT);
            break;
        case KIND_DIAL:
            drawText(g, font, T::tilerot + std::to_string(valueRotCap) + "%", xTiLe, yInven, mFont::LEFT);
            panel = true;
            break;
        case KIND_MULTI_MERGE:
            drawText(g, font, T::tile + std::to_string(valueTile) + "%", xTiLe, yInven, mFont::LEFT);
            panel = true;
            break;
        default:
            if (main && main->LvUpgrade >= 0 && main->LvUpgrade < static_cast<int>(mTileUpdate.size())) {
                const int rate = mTileUpdate[static_cast<size_t>(main->LvUpgrade)];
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

void ScreenUpgrade::paintPricePanel(mGraphics& g, int px, int py) {
    paintRect(g, px + 20, py - 20, std::max(Interface_Game::wMoneyEff - 50, 0), 30, BOR_WHITE, 4);
    const int icon = fraMoney ? fraMoney->frameWidth : 0;
    // The HUD's margin and the icon: to the icon's centre, and past it for the text.
    const int m = Interface_Game::mini + icon / 2;
    const int m2 = Interface_Game::mini + icon;
    if (fraMoney) {
        fraMoney->drawFrame(0, px + m + 17, py - 11, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        fraMoney->drawFrame(1, px + m + 65, py - 11, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
        fraMoney->drawFrame(7, px + m + 17, py + 4, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    drawText(g, mFont::tahoma_7_yellow, " " + getMoneyShortText(valueMonney_1), px + m2 + 16, py - 16, mFont::LEFT);
    drawText(g, mFont::tahoma_7_red, " " + getDotNumber(valueMonney_2), px + m2 + 65, py - 16, mFont::LEFT);
    drawText(g, mFont::tahoma_7_green, " " + getMoneyShortText(valueMonney_3), px + m2 + 16, py - 1, mFont::LEFT);
}

void ScreenUpgrade::resetStatics() {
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
