/*
 * Runs one workshop screen whose kind, typeRebuild, decides its slots, button, bag filter,
 * percentage line and result effects. setStart lays the form out from a table row; commandPointer
 * then turns taps into server requests, and in most cases the slots are filled from outside this
 * class. A result arrives as a change of Step: 1 plays a success, 3 a failure, 2 is the closing
 * pause and 0 is rest. setStep advances the matching sequence by one tick per call, moving items
 * between the slots as it goes. The slots live in the static ScreenUpgrade::mItemUpgrade, so they
 * are shared beyond one object.
 */
#include "workshop/SplitScreen.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/StaticState.h"
#include "base/mSystem.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/ItemMenu.h"
#include "items/MainItem.h"
#include "net/ReadMessenge.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/InputDialog.h"
#include "ui/ListNew.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopPictures.h"
#include "workshop/WorkshopRequests.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// The transfer arrow's region in its picture.
constexpr int kArrowX = 20, kArrowW = 33, kArrowH = 14;
// Frames of the closing pause before the server's text.
constexpr int kClosingPause = 20;
// Frames of the forge sequence.
constexpr int kForgeFrames = 30;
// The largest signed 16-bit value; both a typed count and a count about to be sent are held to it.
constexpr int kMaxCount = 32767;
// Width the journey stone's text is split to under its slot.
constexpr int kStoneTextWidth = 120;

using WR = WorkshopRequests;

// Compares id and category instead of pointers, because the same item may be held as separate
// objects. An empty pointer on either side gives false, so two empty slots do not match.
bool sameItem(const std::shared_ptr<MainItem>& a, const std::shared_ptr<MainItem>& b) {
    return a && b && a->ID == b->ID && a->typeObject == b->typeObject;
}

// An index outside the slots is ignored. The forge and journey kinds have one slot, so a write to
// slot 1 has no effect there.
void setSlot(int i, std::shared_ptr<MainItem> item) {
    if (i >= 0 && i < static_cast<int>(ScreenUpgrade::mItemUpgrade.size()))
        ScreenUpgrade::mItemUpgrade[static_cast<size_t>(i)] = std::move(item);
}

void drawText(mGraphics& g, const std::shared_ptr<mFont>& font, const std::string& s, int x, int y, int align) {
    if (font) font->drawString(g, s, x, y, align);
}

// Which result sequence a kind plays.
enum class Sequence { None, Split, Socket, Move, Forge };

// Kinds that share a sequence differ by tests on typeRebuild inside it. A kind left out of this
// switch gets None, for which setStep shows the server's text at once without effects.
Sequence sequenceOf(int8_t kind) {
    switch (kind) {
        case SplitScreen::RE_SPLIT: return Sequence::Split;
        case SplitScreen::RE_KHAM:
        case SplitScreen::RE_FRUIT_CHEST:
        case SplitScreen::RE_HOAN_MY:
        case SplitScreen::RE_KICH_AN:
        case SplitScreen::RE_DA_SIEU_CAP:
        case SplitScreen::RE_HANH_TRINH: return Sequence::Socket;
        case SplitScreen::RE_DUT:
        case SplitScreen::RE_LAY:
        case SplitScreen::RE_NANGCAPDA:
        case SplitScreen::RE_CHUYEN_HOA:
        case SplitScreen::RE_DO_9X:
        case SplitScreen::RE_SIEU_NANGCAPITEM:
        case SplitScreen::RE_DUC_LO_COMPASS: return Sequence::Move;
        case SplitScreen::RE_CONG_CHE_TAC: return Sequence::Forge;
        default: return Sequence::None;
    }
}

// The action button of each kind: caption, command, title and bag filter.
struct KindRow {
    int8_t kind;
    // Caption and title are pointers to the text variables, so setStart copies whatever those hold
    // at the time it runs.
    const std::string* caption;
    int command;
    const std::string* title;
    // Becomes typeShowItem, the bag filter; 0 is also the value setStart uses before it looks for
    // a row.
    int8_t filter;
};

// Returns null for a kind without a row; setStart then keeps the split bench's caption, command
// and title. The rows are static, so the pointer stays valid.
const KindRow* rowOf(int8_t kind) {
    using S = SplitScreen;
    static const KindRow rows[] = {
        {S::RE_SPLIT, &T::split, S::CMD_TACH, &T::SplitItem, 0},
        {S::RE_KHAM, &T::kham, S::CMD_KHAM_DA, &T::tabkhamda, S::SHOWITEM_ONLY_DA_KHAM_ITEM},
        {S::RE_DUT, &T::duclo, S::CMD_DUC_LO, &T::tabdutlo, S::SHOWITEM_ONLY_ITEM_AND_BUA},
        {S::RE_LAY, &T::laydara, S::CMD_LAY_DA, &T::tablayda, S::SHOWITEM_ONLY_DA_KHAM_ITEM},
        {S::RE_NANGCAPDA, &T::cmdghepda, S::CMD_GHEP_DA, &T::tabupgradeDa, S::SHOWITEM_ONLY_DA_KHAM},
        {S::RE_CHUYEN_HOA, &T::cmdChuyenHoa, S::CMD_CHUYEN, &T::tabChuyenHoa, S::SHOWITEM_ONLY_ITEM},
        {S::RE_FRUIT_CHEST, &T::Upgrade, S::CMD_FRUIT_UP, &T::tabFruitUpgrade, 0},
        {S::RE_HOAN_MY, &T::hoanmy, S::CMD_HOAN_MY, &T::tabHoanMy, S::SHOWITEM_ONLY_DA_KHAM_ITEM},
        {S::RE_KICH_AN, &T::kichAn, S::CMD_KICH_AN, &T::taKichAn, S::SHOWITEM_ONLY_DA_KHAM_ITEM},
        {S::RE_CONG_CHE_TAC, &T::dapCheTac, S::CMD_CHE_TAC, &T::tabCongCheTac, S::SHOWITEM_ONLY_ITEM},
        {S::RE_DA_SIEU_CAP, &T::dapCheTac, S::CMD_SIEU_CAP, &T::taDaSieuCap, S::SHOWITEM_ONLY_DA_KHAM},
        {S::RE_DO_9X, &T::ghepDo, S::CMD_GHEP_DO, &T::tabGhepDo, 0},
        {S::RE_SIEU_NANGCAPITEM, &T::duclo, S::CMD_DUC_LO_BUA, &T::tabdutlo, S::SHOWITEM_ONLY_ITEM_AND_HAMMER_COMPASS},
        {S::RE_DUC_LO_COMPASS, &T::duclo, S::CMD_DUC_LO, &T::tabdutlo, S::SHOWITEM_ONLY_ITEM_AND_HAMMER_COMPASS},
        {S::RE_HANH_TRINH, &T::kham, S::CMD_HT_KHAM, &T::tabkhamda, S::SHOWITEM_ONLY_DA_KHAM},
    };
    for (const auto& r : rows) {
        if (r.kind == kind) return &r;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<SplitScreen> SplitScreen::instance;

SplitScreen::SplitScreen(int8_t kind, int size)
    : ScreenUpgrade(kind, size), vecDaKhamHanhTrinh("SplitScreen.vecDaKhamHanhTrinh") {
    // The base lays out its own form while it is being built; this screen lays itself out again.
    setStart(kind, size);
}

// Resets the form for a kind. The order matters: posUp must be set before the slots are sized from
// it, and the buttons must exist before the table row renames them and before they are placed.
void SplitScreen::setStart(int8_t kind, int size) {
    (void)size;
    typeRebuild = kind;
    potionBua = nullptr;
    isPaintrectPlus = false;
    typeShowItem = 0;
    IdSelect = 0;

    // The division comes first and drops the remainder: a free width of 250 gives d = 41 * 4 =
    // 164, not 166. updateSplit uses the same expression for its flight time, so change both
    // together.
    const int free = freeWidth();
    const int e = y + h / 2 - wItem / 2;
    const int b = x + wInven + free / 6 + 4;
    const int d = free / 6 * 4;
    if (kind == RE_HANH_TRINH) {
        posUp = {{b + 3 * wItem / 2, e + 2 * wItem / 3}};
    } else if (kind == RE_CONG_CHE_TAC) {
        posUp = {{x + wInven + free / 2, e}};
    } else {
        posUp = {{b, kind == RE_DUC_LO_COMPASS ? e + wItem - 5 : e}, {b + d, e}};
    }

    // At least one column, since the next step divides by it. Rows are rounded up: 42 places in 5
    // columns give 41 / 5 + 1 = 9 rows.
    maxNumItemW = std::max(1, wInven / wItem);
    const int rows = (std::max(Player::maxInventory, 1) - 1) / maxNumItemW + 1;
    list = ListNew(xInven, yInven, wInven, hInven, wItem, rows, std::max(0, wItem * rows - hInven), true);

    cmdBovao = std::make_shared<iCommand>(T::bovao, CMD_BOVAO, 1, this);
    cmdUpgrade = std::make_shared<iCommand>(T::split, CMD_TACH, this);
    cmdMenu = std::make_shared<iCommand>(T::menu, CMD_MENU_RE, this);
    nameScreen = T::SplitItem;
    // The row overrides the split defaults set just above, so a new kind with a button of its own
    // needs a row in the table.
    if (const KindRow* row = rowOf(kind)) {
        cmdUpgrade->caption = *row->caption;
        cmdUpgrade->indexMenu = row->command;
        nameScreen = *row->title;
        typeShowItem = row->filter;
    }
    if (kind == RE_NANGCAPDA) cmdBoVaoAll = std::make_shared<iCommand>(T::allMaterial, CMD_BOVAO_ALL, this);
    if (kind == RE_DUC_LO_COMPASS) isPaintrectPlus = true;
    // The journey inlay lists the server's stones, never the bag.
    if (kind == RE_HANH_TRINH)
        vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>("SplitScreen.stones");

    // The base's shop and menu buttons carry commands 2 and 3, which are socketing and drilling
    // here: only this screen's buttons stay.
    const bool menuShown = kind != RE_DUC_LO_COMPASS && kind != RE_HANH_TRINH;
    vecCmd.removeAllElements();
    left.reset();
    right.reset();
    center.reset();
    setPosCMD(cmdMenu, POS_RIGHT);
    // With touch, the buttons are listed in vecCmd with places on the screen; without it they go
    // to the left and right command slots, which were cleared above so that none of the base's
    // stay.
    if (CanvasDisplay::isTouch) {
        if (cmdClose) vecCmd.addElement(cmdClose);
        if (menuShown) vecCmd.addElement(cmdMenu);
        cmdUpgrade->setPos(x + wInven + free / 2 + 3 * wItem / 4, y + h - iCommand::hButtonCmdNor / 2 - 10, nullptr,
                           cmdUpgrade->caption);
        vecCmd.addElement(cmdUpgrade);
    } else {
        setPosCMD(cmdUpgrade, POS_LEFT);
        if (cmdClose) cmdClose->caption = T::close + " " + T::hientai;
        if (menuShown) right = cmdMenu;
        left = cmdUpgrade;
    }
    if (CanvasDisplay::isTouchNoOrPC()) {
        backCMD = cmdClose;
        okCMD = cmdUpgrade;
    }

    // One empty slot for each position. This also drops whatever an earlier screen left, because
    // the slots are static.
    mItemUpgrade.assign(posUp.size(), nullptr);
    // The journey list was created empty above, so it has no item to pick yet.
    if (kind != RE_HANH_TRINH && IdSelect >= 0) getItemCurNew();
}

// ---- selection ----

std::shared_ptr<ScreenUpgrade::CommandList> SplitScreen::getMenuActionItem() {
    // Takes the item from the selected place again. When the index is outside the list, itemCur
    // keeps its earlier value and the actions are built for that.
    if (vecInventory && IdSelect >= 0 && IdSelect < vecInventory->size()) itemCur = vecInventory->elementAt(IdSelect);
    if (cmdBovao) {
        cmdBovao->caption = T::bovao;
        cmdBovao->subIndex = 1;
    }
    if (!itemCur) return nullptr;
    // The item's split actions name this screen's put-in command and kind while they are built.
    const int kindBefore = ItemMenu::splitRebuildKind;
    const auto offeredBefore = ItemMenu::command(ItemMenu::SPLIT_BOVAO);
    ItemMenu::splitRebuildKind = typeRebuild;
    ItemMenu::offer(ItemMenu::SPLIT_BOVAO, cmdBovao);
    auto actions = itemCur->getActionSplit();
    // Puts back the kind and command saved above. Both are shared by every user of ItemMenu, so
    // leaving them would make other item menus offer this screen's put-in command.
    ItemMenu::offer(ItemMenu::SPLIT_BOVAO, offeredBefore);
    ItemMenu::splitRebuildKind = kindBefore;
    return actions;
}

bool SplitScreen::isGetItemUpgrade(int, int) { return false; }

void SplitScreen::updateNewUpgrade() {
    isShowInfo = false;
    getItemCurNew();
}

// Leaves out the same two kinds for which setStart shows no menu button; keep the two tests in
// step.
std::shared_ptr<iCommand> SplitScreen::getCmdShopMore() {
    if (typeRebuild == RE_DUC_LO_COMPASS || typeRebuild == RE_HANH_TRINH) return nullptr;
    return cmdMenu;
}

// Works out from the main slot whether the charm cell shows, so it has to run again after that
// slot changes.
void SplitScreen::setSetItem() {
    const auto main = slot(0);
    switch (typeRebuild) {
        case RE_DUT:
            isPaintrectPlus = false;
            // Drilling shows the charm cell from the fourth hole on: an item with 4 holes shows
            // it, while one with 3 hides it and drops a chosen charm. An empty slot hides the cell
            // but keeps the charm.
            if (main && main->numLoKham > 3) {
                isPaintrectPlus = true;
            } else if (main) {
                potionBua = nullptr;
            }
            break;
        case RE_SIEU_NANGCAPITEM:
        case RE_DUC_LO_COMPASS: isPaintrectPlus = main != nullptr; break;
        default: break;
    }
}

// Switches the journey button between inlay and removal by whether slot 0 holds a stone. Putting a
// stone in through CMD_BOVAO does not call this, so the button still inlays at that point.
void SplitScreen::ChangeCmd() {
    if (!cmdUpgrade) return;
    if (slot(0)) {
        cmdUpgrade->caption = T::laydara;
        cmdUpgrade->indexMenu = CMD_HT_LAY;
    } else {
        cmdUpgrade->caption = T::kham;
        cmdUpgrade->indexMenu = CMD_HT_KHAM;
    }
}

// Removes the first stone with this id and stops, since the removal shifts the later elements. The
// category is not compared.
void SplitScreen::XoaDa(int16_t id) {
    if (!vecInventory) return;
    for (int i = 0; i < vecInventory->size(); ++i) {
        const auto it = vecInventory->elementAt(i);
        if (it && it->ID == id) {
            vecInventory->removeElementAt(i);
            return;
        }
    }
}

// ---- commands ----

int SplitScreen::countOfSplitText(const std::string& text) {
    // Anything that is not a plain unsigned number counts as 1: empty text, "-", "12a" and also
    // "-5". The digits are checked by hand, so a text with a number at its start is not half
    // accepted.
    if (text.empty()) return 1;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return 1;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return 1;
    }
    // Reached with a minus sign followed by digits alone, which is a well-formed negative number
    // and still counts as 1.
    if (i == 1) return 1;
    // A long run of digits is more than any stack, not a number that wraps.
    const std::string digits =
        text.substr(text.find_first_not_of('0') == std::string::npos ? text.size() - 1 : text.find_first_not_of('0'));
    // Leading zeros are already gone, so "007" gives 7 and "000" gives 0. Six digits or more go
    // straight to the cap; five always fit the int that atoi returns, and 40000 is then cut to
    // 32767.
    if (digits.size() > 5) return kMaxCount;
    return std::min(std::atoi(digits.c_str()), kMaxCount);
}

// Sends op 1 with a count limited by the stack found in the bag, not by the one selected earlier:
// asking for 40 of 12 sends 12. A negative count becomes 0, and an item no longer in the bag sends
// nothing.
void SplitScreen::sendUpgradeDa(int t) {
    if (!itemCur || !vecInventory) return;
    const auto held = MainItem::getItemVec(itemCur->typeObject, itemCur->ID, *vecInventory);
    if (!held) return;
    const int count = std::clamp(std::min<int>(held->numPotion, t), 0, kMaxCount);
    WR::rebuild_Item(typeRebuild, 1, held->ID, held->typeObject, count);
}

// Lists the other benches and leaves out the current one. The number of each entry travels as
// subIndex to CMD_MENU_ENTRY, which passes it on unchanged as the request's first argument.
std::shared_ptr<ScreenUpgrade::CommandList> SplitScreen::getMenu() {
    auto items = std::make_shared<CommandList>("SplitScreen.menu");
    auto entry = [&](const std::string& caption, int sub) {
        items->addElement(std::make_shared<iCommand>(caption, CMD_MENU_ENTRY, sub, this));
    };
    // Without touch, the close command has no button of its own on the screen, so it is offered
    // here.
    if (!CanvasDisplay::isTouch && cmdClose) items->addElement(cmdClose);
    if (typeRebuild != RE_KHAM) entry(T::tabkhamda, 9);
    if (typeRebuild != RE_NANGCAPDA) entry(T::tabupgradeDa, 12);
    if (typeRebuild != RE_DUT) entry(T::tabdutlo, 10);
    if (typeRebuild != RE_LAY) entry(T::tablayda, 13);
    if (typeRebuild != RE_TRADE) entry(T::shopDa, 11);
    return items;
}

// The selected item and both slots are read once at the start, so a case may clear slot 1 and
// still use the values it began with. Most cases just send a request; the screen changes when the
// answer comes in.
void SplitScreen::commandPointer(int index, int subIndex) {
    const auto item = itemCur;
    const auto main = slot(0);
    const auto second = slot(1);
    const int8_t kind = typeRebuild;
    auto refuse = [](const std::string& text) { CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text); };
    switch (index) {
        case CMD_CLOSE: closeScreen(); return;
        case CMD_BOVAO: {
            if (!item) return;
            const int16_t id = item->ID;
            const int8_t cat = item->typeObject;
            switch (kind) {
                case RE_SPLIT: WR::Split_Item(0, 0, id, cat, 1); return;
                case RE_DUT:
                    // A charm is kept on this side and goes out later with the drilling request.
                    // Choosing the same charm again takes it out, and another charm replaces it.
                    if (cat == MainObject::CAT_POTION && (id == ID_BUA_VIP || id == ID_BUA_THUONG)) {
                        potionBua = sameItem(potionBua, item) ? nullptr : item;
                    } else if (cat == MainObject::CAT_ITEM) {
                        WR::rebuild_Item(kind, 1, id, cat, 1);
                    }
                    return;
                case RE_NANGCAPDA: {
                    if (!cmdBoVaoAll) cmdBoVaoAll = std::make_shared<iCommand>(T::allMaterial, CMD_BOVAO_ALL, this);
                    CanvasScreens::CommandList cmds("SplitScreen.count");
                    cmds.addElement(cmdBoVaoAll);
                    cmds.addElement(std::make_shared<iCommand>(T::soluong, CMD_SO_LUONG, this));
                    CanvasScreens::Start_Normal_DiaLog(T::nhapsoluong, cmds, true);
                    return;
                }
                case RE_CHUYEN_HOA: WR::ChuyenHoa(1, id, 0); return;
                case RE_FRUIT_CHEST: WR::Fruit_Upgrade(14, id, cat, 1); return;
                // The two stones have different roles, so the player chooses one first. The 28 or
                // 29 carried as subIndex becomes the op that CMD_SIEU_CAP_BOVAO sends.
                case RE_DA_SIEU_CAP: {
                    auto cmds = std::make_shared<Menu::CommandList>("SplitScreen.superStone");
                    cmds->addElement(std::make_shared<iCommand>(T::daSieuCap, CMD_SIEU_CAP_BOVAO, 28, this));
                    cmds->addElement(std::make_shared<iCommand>(T::daNguyenLieu, CMD_SIEU_CAP_BOVAO, 29, this));
                    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(cmds, 2, T::taDaSieuCap);
                    return;
                }
                case RE_SIEU_NANGCAPITEM:
                    // Here the category alone makes the item a charm, while the compass kind below
                    // asks for one particular potion id.
                    if (cat == MainObject::CAT_HAMMER_COMPASS) {
                        potionBua = sameItem(potionBua, item) ? nullptr : item;
                    } else if (cat == MainObject::CAT_ITEM) {
                        WR::rebuild_Item(kind, 1, id, cat, 1);
                    }
                    return;
                case RE_DUC_LO_COMPASS:
                    if (cat == MainObject::CAT_POTION && id == ID_BUA_COMPASS) {
                        potionBua = sameItem(potionBua, item) ? nullptr : item;
                    } else if (cat == MainObject::CAT_ITEM) {
                        WR::rebuild_Item(kind, 1, id, cat, 1);
                    }
                    return;
                case RE_HANH_TRINH:
                    // Only the inlay button sends; the button stays the inlay one.
                    setSlot(0, item);
                    return;
                default:
                    WR::rebuild_Item(kind, 1, id, cat, 1);
                    // Slot 1 may still hold the item of the last removal, which updateLAY moved
                    // there; it is emptied for the new one.
                    if (kind == RE_LAY) setSlot(1, nullptr);
                    return;
            }
        }
        case CMD_TACH:
            // The split bench's own word: the enhancing benches' text would mislead here.
            if (!main) return refuse(T::nullItemSplit);
            WR::Split_Item(0, 1, main->ID, main->typeObject, 1);
            return;
        case CMD_KHAM_DA:
            if (!main) return refuse(T::nullItem);
            if (!second) return refuse(T::nulldakham);
            // The zeros stand in the places of item, category and count: this request names no
            // item, so what was put in before has to be known on the other side already.
            WR::rebuild_Item(kind, 4, 0, 0, 0);
            return;
        case CMD_DUC_LO: {
            if (!main) return refuse(T::nullItem);
            setSlot(1, nullptr);
            // The charm picks the op: ID_BUA_VIP sends 34, ID_BUA_THUONG 33 and no charm, held as
            // -1, sends 7. Another charm is sent with op 7 on the compass kind, and on the plain
            // drilling kind nothing goes out.
            const int charm = potionBua ? potionBua->ID : -1;
            if (charm == ID_BUA_VIP) {
                WR::rebuild_Item(kind, 34, main->ID, main->typeObject, 1);
            } else if (charm == ID_BUA_THUONG) {
                WR::rebuild_Item(kind, 33, main->ID, main->typeObject, 1);
            } else if (charm < 0) {
                WR::rebuild_Item(kind, 7, main->ID, main->typeObject, 1);
            } else if (kind == RE_DUC_LO_COMPASS) {
                mSystem::outz(" potionBua id = " + std::to_string(charm));
                WR::rebuild_Item(RE_DUC_LO_COMPASS, 7, main->ID, main->typeObject, 1, charm);
            }
            return;
        }
        case CMD_LAY_DA:
            if (!main) return refuse(T::nullItem);
            // Frees the place where updateLAY puts the item once the removal succeeds.
            setSlot(1, nullptr);
            WR::rebuild_Item(kind, 6, main->ID, main->typeObject, 1);
            return;
        case CMD_GHEP_DA:
            if (!main) return refuse(T::nullItem);
            setSlot(1, nullptr);
            // Sends the whole stack in the slot as the count, with a negative count raised to 0.
            WR::rebuild_Item(kind, 5, main->ID, main->typeObject, std::max<int>(main->numPotion, 0));
            return;
        case CMD_NHAP_SO: {
            // A missing dialog or field reads as empty text, which countOfSplitText takes as 1.
            const std::string text = input && input->tfInput ? input->tfInput->text : std::string();
            sendUpgradeDa(countOfSplitText(text));
            CanvasScreens::end_Dialog();
            return;
        }
        case CMD_CHUYEN:
            if (main && second) WR::ChuyenHoa(2, main->ID, second->ID);
            return;
        case CMD_BOVAO_ALL:
            // Asks for the count of the selected stack; sendUpgradeDa limits it again to what the
            // bag holds now.
            if (item) sendUpgradeDa(item->numPotion);
            CanvasScreens::end_Dialog();
            return;
        case CMD_SO_LUONG: {
            CanvasScreens::end_Dialog();
            // The choice dialog is ended before this, so that end_Dialog does not act on the input
            // dialog opened next.
            auto confirm = std::make_shared<iCommand>(T::strconfirm, CMD_NHAP_SO, this);
            input = CanvasScreens::Start_Input_Dialog(T::nhapsoluong, confirm, true, T::tabupgradeDa);
            CanvasScreens::subDialog = input;
            return;
        }
        case CMD_MENU_RE:
            if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(getMenu(), 2, T::menu);
            return;
        case CMD_MENU_ENTRY: WR::Upgrade_Item(subIndex, 0, 0); return;
        case CMD_FRUIT_UP:
            if (main && second) WR::Fruit_Upgrade(17, main->ID, main->typeObject, main->numPotion);
            return;
        case CMD_HOAN_MY:
        case CMD_KICH_AN:
            if (!main) return refuse(T::nullItem);
            if (!second) return refuse(T::nullHaiThach);
            // Both kinds need the same two slots filled and differ in the op alone: 20 for
            // CMD_HOAN_MY, 22 for CMD_KICH_AN.
            WR::rebuild_Item(kind, index == CMD_HOAN_MY ? 20 : 22, 0, 0, 0);
            return;
        case CMD_CHE_TAC:
            if (!main) return refuse(T::nullItem);
            WR::rebuild_Item(kind, 24, 0, 0, 0);
            return;
        case CMD_SIEU_CAP_BOVAO:
            if (item) WR::rebuild_Item(kind, subIndex, item->ID, item->typeObject, 0);
            return;
        case CMD_SIEU_CAP:
            if (!main || !second) return refuse(T::nullDaSieuCap);
            WR::rebuild_Item(kind, 26, 0, 0, 0);
            return;
        case CMD_GHEP_DO:
            if (!main) return refuse(T::nullDaSieuCap);
            // Marked before the answer is known. On failure startFailure takes the mark back; on
            // success updateLAY puts another item in slot 1.
            if (second) second->isRemove = true;
            WR::rebuild_Item(kind, 31, 0, 0, 0);
            return;
        case CMD_DUC_LO_BUA:
            if (!main) return refuse(T::nullItem);
            setSlot(1, nullptr);
            // The charm's id goes along with op 7, and -1 tells that none was chosen.
            WR::rebuild_Item_COMPASS(kind, 7, main->ID, main->typeObject, 1, potionBua ? potionBua->ID : -1);
            return;
        case CMD_HT_KHAM:
            if (kind != RE_HANH_TRINH) return;
            if (!main) return refuse(T::nullItem);
            WR::Hanh_Trinh(2, main->ID);
            // Sound and effect start with the request and do not wait for the answer.
            mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
            createEff(53, 0, slotCentreX(0), slotCentreY(0), 0);
            return;
        case CMD_HT_LAY:
            if (kind == RE_HANH_TRINH && main) WR::Hanh_Trinh(3, main->ID);
            return;
        default: return;
    }
}

// ---- painting ----

void SplitScreen::paintBackGr(mGraphics& g) {
    ScreenUpgrade::paintBackGr(g);
    if (typeRebuild != RE_HANH_TRINH || posUp.empty()) return;
    const int sx = posUp[0][0], sy = posUp[0][1];
    if (idMinimap >= 0) {
        // The picture may not be there yet, so both the entry and its image are tested and the
        // badge is left out for that frame.
        const auto badge =
            ObjectData::getImageAll(idMinimap, ObjectData::HashImageOtherNew, ObjectData::IMAGE_OTHER_NEW);
        if (badge && badge->img)
            g.drawImage(badge->img, sx + wItem / 2, sy - wItem / 6, mGraphics::HCENTER | mGraphics::BOTTOM);
    }
    // The name is black while the list of inlaid stones is empty and red once it holds one.
    const auto& font = vecDaKhamHanhTrinh.size() == 0 ? mFont::tahoma_7b_black : mFont::tahoma_7b_red;
    drawText(g, font, nameMinimap, sx + wItem / 2, yInven, mFont::CENTER);
    if (const auto stone = slot(0)) {
        // The stone's text, split to 120 pixels: one line under the slot, or its first two.
        const auto& font = mFont::tahoma_7_black;
        const auto lines = font ? font->splitFontArray(stone->info, kStoneTextWidth) : std::vector<std::string>{};
        // The text sits a quarter cell below the slot: with 24-pixel cells, cy is sy + 30. Two
        // lines are spread 5 pixels above and below that, and a third line or more is not drawn.
        const int cx = sx + wItem / 2, cy = sy + wItem * 5 / 4;
        if (lines.size() == 1) {
            drawText(g, font, lines[0], cx, cy, mFont::CENTER);
        } else if (lines.size() >= 2) {
            drawText(g, font, lines[0], cx, cy - 5, mFont::CENTER);
            drawText(g, font, lines[1], cx, cy + 5, mFont::CENTER);
        }
    }
}

void SplitScreen::paintIconUpgrade(mGraphics& g, int px, int py, const std::shared_ptr<MainItem>& item) {
    // Ticks the bag item that matches the main slot by id and category, so every stack of that
    // kind of item gets the tick.
    if (imgcheck && sameItem(slot(0), item))
        g.drawImage(imgcheck, px, py - wItem / 2 + 2, mGraphics::LEFT | mGraphics::BOTTOM);
}

void SplitScreen::paintRectPlus(mGraphics& g) {
    if (posUp.empty()) return;
    int px = posUp[0][0], py;
    // The compass kind draws its charm cell whatever isPaintrectPlus says, and higher up because
    // its first slot is lower. With 24-pixel cells the top is 43 pixels above the slot; for the
    // other kinds it is 27.
    if (typeRebuild == RE_DUC_LO_COMPASS) {
        py = posUp[0][1] - 2 * wItem + 5;
    } else if (isPaintrectPlus) {
        py = posUp[0][1] - wItem - 3;
    } else {
        return;
    }
    paintRect(g, px, py, wItem, wItem, BOR_WHITE, 3);
    if (potionBua) potionBua->paintAllItem_Num1(g, px + wItem / 2, py + wItem / 2, wItem, 0, potionBua->colorName, 1);
}

void SplitScreen::paintTiLe(mGraphics& g) {
    const auto& font = mFont::tahoma_7b_black;
    const auto main = slot(0);
    const auto second = slot(1);
    switch (typeRebuild) {
        case RE_NANGCAPDA: {
            if (!main) return;
            const int n = main->ID;
            // Ids below the first stone give a level outside the table and no line.
            const int level = (n > 220 ? n - 221 : n - 44) % 6 + 1;
            // Levels run from 1 to 6 in both id ranges: 44 and 221 give 1, 49 and 226 give 6, and
            // 50 starts at 1 again. The remainder keeps the sign of the difference, so id 40 gives
            // -3, which this test drops before the table is read.
            if (level >= 0 && level < static_cast<int>(mTileGhepDa.size()))
                drawText(g, font, T::tile + std::to_string(mTileGhepDa[static_cast<size_t>(level)]) + "%", xTiLe,
                         yInven, mFont::LEFT);
            return;
        }
        case RE_CHUYEN_HOA:
            // The arrow is drawn at rest only, so it does not lie under the flying effect. Its
            // picture is loaded at the first painting and kept.
            if (Step != 0) return;
            if (!imgJoin) imgJoin = mImage::createImage("/interface/muiten.png");
            if (imgJoin && !posUp.empty())
                g.drawRegion(imgJoin, kArrowX, 0, kArrowW, kArrowH, mGraphics::TRANS_NONE,
                             static_cast<float>(x + wInven + (w - wInven) / 2 - 2),
                             static_cast<float>(posUp[0][1] + wItem), mGraphics::HCENTER | mGraphics::BOTTOM);
            return;
        case RE_FRUIT_CHEST:
            if (main) drawText(g, font, T::tile + std::to_string(tile) + "%", xTiLe, yInven, mFont::LEFT);
            return;
        case RE_HOAN_MY:
        case RE_KICH_AN: {
            if (!second) return;
            const int id = second->ID;
            // Id 226 shows 25%; every other second item shows "< 5%".
            drawText(g, font, T::tile + (id == 226 ? "25" : "< 5") + "%", xTiLe, yInven, mFont::LEFT);
            // An id below 221 wraps to a huge index here, so the range test in the next condition
            // must stay in front of the table access. Ids 221 to 226 read entries 0 to 5.
            const auto index = static_cast<size_t>(id - 221);
            if (id >= 221 && id <= 226 && index < T::mTiLeKichAn.size()) {
                const int lineH = font ? font->getHeight() : 10;
                drawText(g, font, T::truCheTac + T::mTiLeKichAn[index], xTiLe, yInven + lineH, mFont::LEFT);
            }
            return;
        }
        case RE_DA_SIEU_CAP:
            if (main && second) drawText(g, font, T::tile + std::to_string(tile) + "%", xTiLe, yInven, mFont::LEFT);
            return;
        default: return;
    }
}

// ---- result sequences ----

void SplitScreen::setStep() {
    // Has to be called steadily while Step is not 0, because the lengths of all sequences are
    // counted in calls. Showing the server's text is left to the sequences, so a result reaches
    // the player after its effect.
    switch (sequenceOf(typeRebuild)) {
        case Sequence::Split: updateSplit(); break;
        case Sequence::Socket: updateKHAM(); break;
        case Sequence::Move: updateLAY(); break;
        case Sequence::Forge: updateCONG_CHE_TAC(); break;
        case Sequence::None:
            // A kind without a sequence still ends a result, so that the screen takes taps again.
            if (Step != 0) {
                Step = 0;
                tickStep = 0;
                tickStop = 0;
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
            }
            break;
    }
}

void SplitScreen::updateSplit() {
    // The split knows success only; a failure set on this screen ends as the others' do.
    if (Step == 3) {
        startFailure(1);
        return;
    }
    if (Step == 2) {
        // startFailure set tickStep to 0, so the text appears on the twentieth call.
        if (++tickStep < kClosingPause) return;
        Step = 0;
        tickStep = 0;
        tickStop = 0;
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
        return;
    }
    if (Step != 1) return;
    tickStep++;
    // Works on every fifth tick, so the flight starts at tick 5. With a free width of 240, d is
    // 160 and tickStop is 5 + 32 + 11 = 48; the landing then comes at tick 50, the next multiple
    // of five.
    if (tickStep % 5 != 0) return;
    const int d = freeWidth() / 6 * 4;
    // A tickStop of 0 means the effect has not started, which is why every ending must set it back
    // to 0.
    if (tickStop == 0) {
        mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
        mSound::playSound(Sound_Key::SOUND_EFF_CUONG_HOA, mSound::volumeSound);
        createEff(75, 0, slotCentreX(0), slotCentreY(0), slotCentreX(1), slotCentreY(1));
        if (const auto main = slot(0)) main->isRemove = true;
        tickStop = tickStep + d / 5 + 11;
        return;
    }
    if (tickStep < tickStop) return;
    mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
    createEff(53, 0, slotCentreX(1), slotCentreY(1), 0);
    // A successful split returns to rest at once, with no pause and no dialog. The source leaves
    // slot 0, and the product, expected in slot 1 by now, loses its removed mark.
    Step = 0;
    tickStep = 0;
    tickStop = 0;
    setSlot(0, nullptr);
    if (const auto made = slot(1)) made->isRemove = false;
}

// Shows the failure mark over the given slot and gives both items back by clearing their removed
// marks. Setting Step to 2 with a zero counter makes the caller's sequence run the closing pause
// and then show the server's text.
void SplitScreen::startFailure(int slotIndex) {
    const int cx = slotCentreX(slotIndex), cy = slotCentreY(slotIndex);
    markResult(false, cx, cy);
    if (const auto main = slot(0)) main->isRemove = false;
    if (const auto second = slot(1)) second->isRemove = false;
    Step = 2;
    tickStep = 0;
    tickStop = 0;
}

void SplitScreen::updateLAY() {
    // The transfer shifts its effects by a quarter cell; all other kinds use the slot centres as
    // they are.
    const int o = typeRebuild == RE_CHUYEN_HOA ? wItem / 4 : 0;
    if (Step == 3) {
        startFailure(posUp.size() > 1 ? 1 : 0);
        return;
    }
    if (Step == 1) {
        tickStep++;
        // Starts on the first tick, unlike the split. With 240 pixels right of the bag and no
        // shift, tickStop is 1 + 160 / 5 + 11 = 44.
        if (tickStop == 0) {
            mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
            mSound::playSound(Sound_Key::SOUND_EFF_CUONG_HOA, mSound::volumeSound);
            if (const auto main = slot(0)) {
                // The transfer's source stays visible and loses its level as the effect leaves it;
                // items of the other kinds are marked removed until they land.
                if (typeRebuild == RE_CHUYEN_HOA) {
                    main->LvUpgrade = 0;
                    main->namepaint.clear();
                } else {
                    main->isRemove = true;
                }
            }
            const int tx = slotCentreX(1) + o, ty = slotCentreY(1) + o;
            createEff(75, 0, slotCentreX(0) + o, slotCentreY(0) + o, tx, ty);
            // The charm flies from its cell above slot 0 to the same target and is cleared, so the
            // next drilling starts without one.
            if (potionBua && !posUp.empty()) {
                createEff(75, 0, posUp[0][0] + o + wItem / 2, posUp[0][1] + o + wItem / 2 - wItem - 2, tx, ty);
                potionBua = nullptr;
            }
            tickStop = tickStep + ((w - 3 * o - wInven) / 6 * 4) / 5 + 11;
            return;
        }
        if (tickStep < tickStop) return;
        mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
        createEff(53, 0, slotCentreX(1) + o, slotCentreY(1) + o, 0);
        // Success goes through the closing pause as well, so the moved item can be seen before the
        // dialog covers it.
        Step = 2;
        tickStep = 0;
        tickStop = 0;
        if (const auto main = slot(0)) {
            // The upgraded stone is a different item already waiting in slot 1, so it is shown and
            // the source stones are dropped.
            if (typeRebuild == RE_NANGCAPDA) {
                if (const auto made = slot(1)) made->isRemove = false;
                setSlot(0, nullptr);
                potionBua = nullptr;
            } else if (typeRebuild == RE_CHUYEN_HOA) {
                if (const auto high = slot(1)) {
                    // The new level comes from the static ReadMessenge::numCuonghoa, so that must
                    // be set before the effect lands. Level 5 gives the suffix " +5"; 0 gives an
                    // empty one.
                    high->LvUpgrade = ReadMessenge::numCuonghoa;
                    high->namepaint = high->LvUpgrade > 0 ? " +" + std::to_string(high->LvUpgrade) : std::string();
                }
            } else {
                // The same object moves from slot 0 to slot 1. The local main holds it meanwhile,
                // so emptying slot 0 does not lose it.
                main->isRemove = false;
                setSlot(1, main);
                setSlot(0, nullptr);
                potionBua = nullptr;
            }
        }
        // Runs after the move above and overrides it: slot 1 gets the finished item with id
        // idItem9x from the player's bag. With several matches the last one counts; with none, the
        // item moved before stays in the slot.
        if (typeRebuild == RE_DO_9X && Player::vecInventory) {
            std::shared_ptr<MainItem> made;
            for (const auto& it : *Player::vecInventory) {
                if (it && it->typeObject == MainObject::CAT_ITEM && it->ID == idItem9x) made = it;
            }
            // The slot gets a new object built from the bag item's fields, so marks set on the
            // slot's item do not touch the one in the bag.
            if (made)
                setSlot(1, std::make_shared<MainItem>(MainObject::CAT_ITEM, made->ID, made->idIcon,
                                                      static_cast<int16_t>(0), made->colorName, made->LvUpgrade));
        }
        return;
    }
    if (Step != 2) return;
    if (++tickStep < kClosingPause) return;
    Step = 0;
    tickStep = 0;
    tickStop = 0;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
}

void SplitScreen::updateCONG_CHE_TAC() {
    if (Step == 3) {
        startFailure(0);
        return;
    }
    if (Step == 2) {
        // The closing pause of a failure.
        if (++tickStep < kClosingPause) return;
        Step = 0;
        tickStep = 0;
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
        return;
    }
    if (Step != 1) return;
    tickStep++;
    // Tested for equality so that sound and effects start once; the ticks up to 30 let them play
    // out.
    if (tickStep == 2) {
        mSound::playSound(Sound_Key::SOUND_EFF_THANH_CONG, mSound::volumeSound);
        createEff(76, 0, slotCentreX(0), slotCentreY(0), 0);
        createEff(53, 0, slotCentreX(0), slotCentreY(0), 0);
    }
    // Success shows the text directly after the 30 ticks. The item stays in slot 0, as this kind
    // has no second slot to move it to.
    if (tickStep < kForgeFrames) return;
    Step = 0;
    tickStep = 0;
    CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(showServer);
}

// Gives up this class's share of the screen; it is destroyed here if no one else still holds it.
void SplitScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(SplitScreen);
