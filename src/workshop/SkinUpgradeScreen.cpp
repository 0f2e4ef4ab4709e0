/*
 * Lets the player fill the workshop's slots from two grids and plays out each attempt. A key or
 * tap moves the selection, getMenuActionItem sets up one shared command, and commandPointer turns
 * it into a request; slots are emptied here but not filled. Step 0 allows selection, 1 and 2 fly
 * the slot items into the centre for success and failure, and 3 waits before the result is told.
 * In the automatic mode step 3 saves the slots, requests them back and starts a delay that
 * update() polls until continueUpgradeSkin sends the next attempt.
 */
#include "workshop/SkinUpgradeScreen.h"

#include <algorithm>
#include <string>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopRequests.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

using WR = WorkshopRequests;

// Base wait between the put-backs and the automatic repeat, in milliseconds.
constexpr double kRepeatDelay = 800.0;

void drawText(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int x, int y, int align) {
    if (font) font->drawString(g, s, x, y, align);
}

// The scroll limit of a grid of count cells, c per row, in a box h high.
int scrollLimit(int count, int c, int wItem, int h) { return wItem * ((count - 1) / c + 1) - h; }

}  // namespace

std::shared_ptr<SkinUpgradeScreen> SkinUpgradeScreen::instance;
SkinUpgradeScreen::ItemList SkinUpgradeScreen::vecSkin("SkinUpgradeScreen.vecSkin");
SkinUpgradeScreen::ItemList SkinUpgradeScreen::vecDa("SkinUpgradeScreen.vecDa");

SkinUpgradeScreen::SkinUpgradeScreen(int8_t kind, int size, const ItemList& skins, const ItemList& stones)
    : ScreenUpgrade(kind, size) {
    mSystem::outz("SkinUpgradeScreen type " + std::to_string(kind) + " vecSkin " + std::to_string(vecSkin.size()) +
                  " vecDa " + std::to_string(vecDa.size()));
    // Both lists are static and must be replaced before the layout below, which takes its scroll
    // limits from their sizes, and before getItemCurNew, which picks from them.
    vecSkin = skins;
    vecDa = stones;
    const int c = columns();
    xInven = x + w / 4 - wItem * c / 2 + 15;
    // The boxes end 4 above and start 4 below the middle. With h = 200 and lech = 5, half is 90:
    // the upper box runs from y + 10 to y + 96, the lower from y + 104 to y + 190.
    const int half = (h - 3 * lech - 5) / 2;
    yInven = y + h / 2 - half;
    wInven = wItem * c;
    hInven = half - 4;
    yInven2 = y + h / 2 + 4;
    // Ten cells in rows of 4 make 9 / 4 + 1 = 3 rows, so with wItem 20 and hInven 50 the limit is
    // 10. It is negative when the rows do not fill the box.
    list = ListNew(xInven, yInven, wInven, hInven, wItem, vecSkin.size(), scrollLimit(vecSkin.size(), c, wItem, hInven),
                   true);
    listDa = ListNew(xInven, yInven2, wInven, hInven, wItem, vecDa.size(), scrollLimit(vecDa.size(), c, wItem, hInven),
                     true);
    xTiLe = xInven + wInven + 4;
    IdSelect = 0;
    idSelect2 = -1;
    isShowInfo = false;
    valueTile = 0;
    // The first costume is live at once, so that its first tap puts it in.
    getItemCurNew();
}

// ---- slots and rate ----

int SkinUpgradeScreen::GetItemUpgrade(int id, int cat) const {
    for (int i = 1; i < SLOT_COUNT; ++i) {
        const auto it = slot(i);
        if (it && it->ID == id && it->typeObject == cat) return i;
    }
    return -1;
}

// The level is taken off before the doubling: shares of 10 and 8 with a level 3 costume give 18 -
// 12 = 6, and the doubling material makes it 12. That material's own share is not added, and a
// negative rate becomes 0. Three zero costs refresh the rate and keep the last prices.
void SkinUpgradeScreen::setInfo_money(int cost1, int cost2, int cost3) {
    int share = 0;
    bool doubled = false;
    for (int i = 1; i < SLOT_COUNT; ++i) {
        const auto it = slot(i);
        if (!it) continue;
        if (it->typeObject == MainObject::CAT_POTION_MATERIAL && it->ID == ID_DOUBLE_MATERIAL) {
            doubled = true;
            continue;
        }
        share += it->perSuc;
    }
    mSystem::outz("perSucc " + std::to_string(share));
    // Without a costume the rate is that of level 0.
    const auto costume = slot(0);
    int rate = share - 4 * (costume ? costume->LvUpgrade : 0);
    mSystem::outz(" tile = " + std::to_string(rate));
    if (doubled) rate *= 2;
    valueTile = std::max(rate, 0);
    mSystem::outz("valueTile = " + std::to_string(valueTile));
    if (cost1 != 0 || cost2 != 0 || cost3 != 0) {
        valueMonney_1 = cost1;
        valueMonney_2 = cost2;
        valueMonney_3 = cost3;
    }
}

// The request goes out only with four ids and a costume; valueMayMan is left alone in that branch
// and keeps its earlier value.
void SkinUpgradeScreen::SetValueMayMan() {
    WR::IdList::value_type ids;
    for (int i = 2; i < SLOT_COUNT; ++i) {
        if (const auto it = slot(i)) ids.push_back(it->ID);
    }
    const auto costume = slot(0);
    if (ids.size() == 4 && costume) {
        WR::Upgrade_Skin(6, costume->ID, ids);
    } else {
        valueMayMan = 0;
    }
}

// Clearing isNextStepUpgradeSkin also cancels a repeat that is still waiting for its delay.
void SkinUpgradeScreen::stopUpgradeSkin() {
    mItemUpgradeSaveTemp.assign(SLOT_COUNT, nullptr);
    isClickUpgradeSkinToSucess = false;
    isContinueUpgradeSkin = false;
    isNextStepUpgradeSkin = false;
}

int SkinUpgradeScreen::getNumByIdItem(int id, int cat) {
    if (!Player::vecInventory) return -1;
    const auto held = MainItem::getItemVec(cat, id, *Player::vecInventory);
    return held ? held->numPotion : -1;
}

// The costume in slot 0 is not checked. Less than 1 covers both a stack that is gone, reported as
// -1, and a count of 0. The second bound keeps the loop inside a saved list shorter than
// SLOT_COUNT.
std::shared_ptr<MainItem> SkinUpgradeScreen::itemRunOut() const {
    for (int i = 1; i < SLOT_COUNT && i < static_cast<int>(mItemUpgradeSaveTemp.size()); ++i) {
        const auto& it = mItemUpgradeSaveTemp[static_cast<size_t>(i)];
        if (it && getNumByIdItem(it->ID, it->typeObject) < 1) return it;
    }
    return nullptr;
}

bool SkinUpgradeScreen::checkNextStepFunc() const { return !itemRunOut(); }

// A higher percent shortens the wait: 0 gives 800 ms, 60 gives 800 / 1.6 = 500 ms and 100 gives
// 400 ms.
int SkinUpgradeScreen::repeatDelay() {
    return static_cast<int>(kRepeatDelay / (1.0 + static_cast<double>(CanvasDisplay::percent) / 100.0));
}

// Polled by update(). It sends the saved slots, not the live ones, so the attempt does not depend
// on the live slots being filled again by then. Dropping the flag at the end keeps it to one
// request per round.
void SkinUpgradeScreen::continueUpgradeSkin() {
    if (clock() - timeStartAddItemUpgradeSkin < repeatDelay()) return;
    WR::ObjectList::value_type items;
    for (int i = 0; i < SLOT_COUNT && i < static_cast<int>(mItemUpgradeSaveTemp.size()); ++i) {
        if (const auto& it = mItemUpgradeSaveTemp[static_cast<size_t>(i)]) items.push_back({it->ID, it->typeObject});
    }
    WR::Upgrade_Skin(2, items);
    isNextStepUpgradeSkin = false;
}

void SkinUpgradeScreen::clearSlots() { std::fill(mItemUpgrade.begin(), mItemUpgrade.end(), nullptr); }

// ---- commands ----

void SkinUpgradeScreen::commandPointer(int index, int subIndex) {
    // The base closes, stopping the automatic mode when its box is ticked.
    ScreenUpgrade::commandPointer(index, subIndex);
    switch (index) {
        case CMD_CLOSE: return;
        // subIndex 1 puts the selected item in, any other value takes it out. A material goes to
        // slot 1, a potion to the first free slot from 2 to 5, other categories to slot 0. With
        // slots 2 and 3 taken a potion gets 4; with all four taken at stays -1 and nothing is
        // sent.
        case CMD_SKIN_BOVAO: {
            const auto item = itemCur;
            if (!item) return;
            const int cat = item->typeObject;
            int at = -1;
            if (subIndex == 1) {
                if (cat == MainObject::CAT_POTION_MATERIAL) {
                    at = 1;
                } else if (cat == MainObject::CAT_POTION) {
                    for (int i = 2; i < SLOT_COUNT && at < 0; ++i) {
                        if (!slot(i)) at = i;
                    }
                } else {
                    at = 0;
                }
            } else {
                at = GetItemUpgrade(item->ID, cat);
            }
            if (at < 0) return;
            // Materials and stones are refused until a costume is in; slot 0 itself passes, or no
            // costume could ever be put in.
            if (at > 0 && !slot(0)) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
                return;
            }
            WR::Upgrade_Skin(1, cat, item->ID, at, subIndex == 1 ? 1 : 0);
            return;
        }
        // Sends only the costume's id; the attempt itself goes out with CMD_SKIN_ACCEPT below,
        // using the slots as they are at that moment.
        case CMD_SKIN_UPGRADE:
            if (!slot(0)) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::nullItemUpgrade);
            } else {
                WR::Upgrade_Skin(4, slot(0)->ID);
            }
            return;
        case CMD_SKIN_ACCEPT: {
            WR::ObjectList::value_type items;
            for (int i = 0; i < SLOT_COUNT; ++i) {
                if (const auto it = slot(i)) items.push_back({it->ID, it->typeObject});
            }
            WR::Upgrade_Skin(2, items);
            CanvasScreens::end_Dialog();
            return;
        }
        default: return;
    }
}

// ---- selection ----

std::shared_ptr<ScreenUpgrade::CommandList> SkinUpgradeScreen::getMenuActionItem() {
    // Also sets itemCur, to null when neither grid has a selection, so it has to run after a
    // change of either index. cmdBovao is one object reused for all cells, and its subIndex is the
    // direction commandPointer reads.
    auto out = std::make_shared<CommandList>("SkinUpgradeScreen.actions");
    itemCur = nullptr;
    if (IdSelect >= 0) {
        itemCur = vecSkin.elementAt(IdSelect);
    } else if (idSelect2 >= 0) {
        itemCur = vecDa.elementAt(idSelect2);
    }
    if (!itemCur || !cmdBovao) return out;
    if (isGetItemUpgrade(itemCur->ID, itemCur->typeObject)) {
        cmdBovao->caption = T::layra;
        cmdBovao->subIndex = 0;
    } else {
        cmdBovao->caption = T::bovao;
        cmdBovao->subIndex = 1;
    }
    out->addElement(cmdBovao);
    return out;
}

void SkinUpgradeScreen::getItemCurNew() {
    isShowInfo = false;
    const int c = columns();
    const bool keys = CanvasDisplay::isTouchNoOrPC();
    if (IdSelect >= 0) {
        // A list that shrank moves the selection to its last cell; an empty one gives -1, which is
        // no selection.
        IdSelect = std::min(IdSelect, vecSkin.size() - 1);
        // Only key control scrolls, bringing the selected row to the bottom of the box. Cell 17 in
        // rows of 5 is in row 3, so with wItem 20 and hInven 60 the target is 80 - 60 = 20.
        if (keys && IdSelect >= 0) list.setToX(wItem * (IdSelect / c + 1) - hInven);
    } else if (idSelect2 >= 0) {
        idSelect2 = std::min(idSelect2, vecDa.size() - 1);
        if (keys && idSelect2 >= 0) listDa.setToX(wItem * (idSelect2 / c + 1) - hInven);
    }
    setPosCmd(getMenuActionItem());
}

void SkinUpgradeScreen::setPosInfo() {
    const int c = columns();
    if (idSelect2 >= 0 && IdSelect < 0) {
        setPosInfo(itemCur, xInven, yInven2 + wItem * (idSelect2 / c + 1) - listDa.cmx + 4);
    } else {
        setPosInfo(itemCur, xInven, yInven + wItem * (std::max(IdSelect, 0) / c + 1) - list.cmx + 4);
    }
}

void SkinUpgradeScreen::updatekey() {
    if (Step == 0) {
        const int n = vecSkin.size(), m = vecDa.size(), c = columns();
        bool moved = true;
        if (const int step = takeHorizontalStep(); step < 0) {
            if (IdSelect > 0) IdSelect--;
            if (idSelect2 > 0) idSelect2--;
        } else if (step > 0) {
            if (IdSelect != -1 && IdSelect < n - 1) IdSelect++;
            if (idSelect2 != -1 && idSelect2 < m - 1) idSelect2++;
        } else if (GameCanvas::keyMove(1)) {
            GameCanvas::ClearkeyMove(1);
            // From the first row of the lower grid, up goes to the last costume; from the first
            // row of the upper grid it changes nothing.
            if (IdSelect < c) {
                if (idSelect2 >= c) {
                    idSelect2 -= c;
                } else if (idSelect2 >= 0) {
                    IdSelect = n - 1;
                    idSelect2 = -1;
                }
            } else {
                IdSelect -= c;
            }
        } else if (GameCanvas::keyMove(3)) {
            GameCanvas::ClearkeyMove(3);
            // The last c costumes lead down into the lower grid. With 10 costumes in rows of 4,
            // down from cell 5 goes to 9, while cells 6 to 9 go to lower cell 0.
            if (IdSelect == -1 || IdSelect >= n - c) {
                if ((idSelect2 == -1 || idSelect2 >= m - c) && IdSelect >= n - c) {
                    idSelect2 = 0;
                    IdSelect = -1;
                } else if (idSelect2 >= 0 && idSelect2 < m - c) {
                    idSelect2 += c;
                }
            } else {
                IdSelect += c;
            }
        } else {
            moved = false;
        }
        if (moved) {
            if (IdSelect >= 0 && IdSelect < n) {
                idSelect2 = -1;
            } else if (idSelect2 >= 0 && idSelect2 < m) {
                IdSelect = -1;
            }
            getItemCurNew();
        }
    }
    updatekeySuper();
    updatekeyPC();
}

bool SkinUpgradeScreen::updatePointerCheckBoxUpgradeSkin() {
    if (!GameCanvas::isPointSelect(xCheckBoxSkin - 10, yCheckBoxSkin - 15, wCheckBoxSkin, hCheckBoxSkin + 10))
        return false;
    // Unticking also drops the saved slots and a waiting repeat; ticking only sets the flag.
    isClickUpgradeSkinToSucess = !isClickUpgradeSkinToSucess;
    if (!isClickUpgradeSkinToSucess) stopUpgradeSkin();
    GameCanvas::isPointerSelect = false;
    return true;
}

void SkinUpgradeScreen::tapGrid(bool upper, int cell) {
    const int count = upper ? vecSkin.size() : vecDa.size();
    if (cell < 0 || cell >= count) {
        isShowInfo = false;
        IdSelect = -1;
        idSelect2 = -1;
        itemCur = nullptr;
        setPosCmd(nullptr);
        return;
    }
    GameCanvas::isPointerSelect = false;
    // The first tap selects; a second on the same cell runs the command.
    if (cell == (upper ? IdSelect : idSelect2)) {
        if (cmdBovao && itemCur) cmdBovao->perform();
        return;
    }
    if (upper) {
        IdSelect = cell;
        idSelect2 = -1;
    } else {
        idSelect2 = cell;
        IdSelect = -1;
    }
    isShowInfo = false;
    setPosCmd(getMenuActionItem());
    mSystem::outz("select " + std::to_string(IdSelect) + " select2 " + std::to_string(idSelect2));
}

void SkinUpgradeScreen::updatePointer() {
    // The tick box is tested before the guard, so the automatic mode can be switched off during an
    // animation or a waiting repeat, when the grids take no input.
    if (GameCanvas::isPointerSelect) updatePointerCheckBoxUpgradeSkin();
    if (Step != 0 || isContinueUpgradeSkin || isNextStepUpgradeSkin) return;
    list.update_Pos_UP_DOWN();
    listDa.update_Pos_UP_DOWN();
    const int c = columns();
    if (GameCanvas::isPointSelect(xInven, yInven, wInven, hInven)) {
        // Column plus row times c, with the scroll added back first. With wItem 20 and c 5, a tap
        // 45 right and 40 down in a grid scrolled by 25 gives 2 + (65 / 20) * 5 = 17.
        tapGrid(true, (GameCanvas::px - xInven) / wItem + ((GameCanvas::py + list.cmx - yInven) / wItem) * c);
    } else if (GameCanvas::isPointSelect(xInven, yInven2, wInven, hInven)) {
        tapGrid(false, (GameCanvas::px - xInven) / wItem + ((GameCanvas::py + listDa.cmx - yInven2) / wItem) * c);
    }
    iCommand::updatePointers(vecCmd);
    updatePointerSuper();
}

// ---- per frame ----

void SkinUpgradeScreen::update() {
    if (inBehind) return;
    const int before = listDa.cmx;
    ScreenUpgrade::update();
    listDa.moveCamera();
    // The grids leave no room for the information box.
    if (listDa.cmx != before || listDa.pointerIsDowning || itemCur) isShowInfo = false;
    // Stands after the inBehind test, so a waiting repeat is not sent while that flag is set.
    if (isNextStepUpgradeSkin) continueUpgradeSkin();
}

void SkinUpgradeScreen::setStep() {
    const int n = static_cast<int>(mItemUpgrade.size());
    if (Step == 1 || Step == 2) {
        if (!flightTick()) return;
        if (indexStep < n) {
            if (tickStep > 50) {
                indexStep = n;
            } else {
                // One item is launched per pass, and empty slots and items already launched are
                // skipped. With slots 1, 3 and 5 filled, indexStep becomes 2, 4 and then 6, which
                // ends the launching.
                int next = std::max(indexStep, 1);
                while (next < n &&
                       (!mItemUpgrade[static_cast<size_t>(next)] || mItemUpgrade[static_cast<size_t>(next)]->isRemove))
                    ++next;
                if (next < n) {
                    createEff(75, 0, slotCentreX(next), slotCentreY(next), slotCentreX(0), slotCentreY(0));
                    mItemUpgrade[static_cast<size_t>(next)]->isRemove = true;
                    // The result waits for the last launch: with freeWidth 200 and a launch at
                    // tick 10 it comes no sooner than tick 10 + 85 / 5 + 11 = 38.
                    tickStop = tickStep + (freeWidth() / 2 - 15) / 5 + 11;
                }
                indexStep = next + 1;
            }
        }
        if (indexStep >= n && tickStep >= tickStop) {
            const int cx = slotCentreX(0), cy = slotCentreY(0);
            markResult(Step != 2, cx, cy);
            holdResult();
        }
        return;
    }
    if (Step != 3 || !restAfterHold()) return;
    if (!isContinueUpgradeSkin) CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
    // The costume is requested back in both modes, and before clearSlots, after which slot 0 would
    // be empty.
    if (const auto costume = slot(0)) WR::Upgrade_Skin(1, costume->typeObject, costume->ID, 0, 1);
    if (!isContinueUpgradeSkin) {
        clearSlots();
        return;
    }
    // Saved before itemRunOut, which looks only at the saved slots. The entries are shared
    // pointers, so they outlast a clearing of the live slots.
    mItemUpgradeSaveTemp.assign(SLOT_COUNT, nullptr);
    for (int i = 0; i < SLOT_COUNT; ++i) mItemUpgradeSaveTemp[static_cast<size_t>(i)] = slot(i);
    if (const auto gone = itemRunOut()) {
        // The notice names the stone that ran out; a stone without a name falls back to the word.
        nameItemUpgradeSkinNotEnough = gone->name.empty() ? T::materialSkin : gone->name;
        stopUpgradeSkin();
        clearSlots();
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(nameItemUpgradeSkinNotEnough + T::notEnoughItemUpgradeSkin);
        return;
    }
    // Each stone is requested back into its own slot number; the costume was requested above. The
    // delay counts from the last of these requests.
    for (int i = 1; i < SLOT_COUNT; ++i) {
        if (const auto& it = mItemUpgradeSaveTemp[static_cast<size_t>(i)])
            WR::Upgrade_Skin(1, it->typeObject, it->ID, i, 1);
    }
    isNextStepUpgradeSkin = true;
    timeStartAddItemUpgradeSkin = clock();
}

// ---- painting ----

void SkinUpgradeScreen::paintBackGr(mGraphics& g) {
    paintPaper(g, x, y - 17, w, h + 17, w, PAPER_NORMAL);
    paintTitlePlate(g);
    if (imghoavan) {
        paintCornerFlowers(g);
    } else if (imgtron) {
        g.drawImage(imgtron, slotCentreX(0), slotCentreY(0), mGraphics::HCENTER | mGraphics::VCENTER);
    }
    if (Step == 0) {
        paintRect(g, xInven, yInven, wInven, hInven, BOR_NO, 3);
        return;
    }
    // Outside step 0 one box covers both grids and the 8 between them.
    paintRect(g, xInven, yInven, wInven, 2 * hInven + 8, BOR_NO, 3);
    // The frame count is tested because it is the divisor of the modulo.
    if (fraEffUpgrade && fraEffUpgrade->nFrame > 0)
        fraEffUpgrade->drawFrame(frameEff % fraEffUpgrade->nFrame, xInven + wInven / 2 + 10, yInven + hInven, 0,
                                 mGraphics::HCENTER | mGraphics::VCENTER, g);
}

void SkinUpgradeScreen::paintInven(mGraphics& g) {
    paintRect(g, xInven, yInven2, wInven, hInven, BOR_NO, 3);
    paintItemGrid(g, vecSkin, yInven, list.cmx, IdSelect, columns(), MainObject::CAT_ITEM_FASHION, false);
    paintItemGrid(g, vecDa, yInven2, listDa.cmx, idSelect2, columns(), MainObject::CAT_ITEM_FASHION, false);
}

void SkinUpgradeScreen::paintIconUpgrade(mGraphics& g, int px, int py, const std::shared_ptr<MainItem>& item) {
    if (!item || !imgcheck) return;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const auto it = slot(i);
        if (it && it->ID == item->ID && it->typeObject == item->typeObject) {
            g.drawImage(imgcheck, px, py, mGraphics::LEFT | mGraphics::BOTTOM);
            return;
        }
    }
}

void SkinUpgradeScreen::paintTiLe(mGraphics& g) {
    std::string line = T::tile + std::to_string(valueTile) + "%";
    // Slot 5 is tested too, so a bonus still stored after that slot was emptied is not shown. A
    // rate of 20 with a bonus of 5 reads 20% + 5%.
    if (valueMayMan > 0 && slot(5)) line += " + " + std::to_string(valueMayMan) + "%";
    drawText(g, mFont::tahoma_7b_black, line, xTiLe, yInven, mFont::LEFT);
    // The price panel under the second box.
    paintPricePanel(g, xInven + wInven, yInven + 2 * hInven + 8);
}

void SkinUpgradeScreen::resetStatics() {
    instance = nullptr;
    vecSkin.removeAllElements();
    vecDa.removeAllElements();
}

CORVESSA_STATIC_RESET(SkinUpgradeScreen);
