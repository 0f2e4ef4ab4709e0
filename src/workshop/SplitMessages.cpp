/*
 * Turns four server messages into changes of the one workshop held in SS::instance. Each handler
 * reads an action byte first: an open action builds and shows a new screen, while later ones fill
 * its slots with copies of bag entries or store the result text and set Step, which starts the
 * closing sequence. The player's bag is only read. Fields must be taken in wire order, even those
 * left unused. Without an open workshop RebuildItem ignores the action, Split_Item and ChuyenHoa
 * make one, and the journey's stone actions also demand the journey kind.
 */
#include "workshop/SplitMessages.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreenState.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/HanhTrinhScreen.h"
#include "workshop/JoinMessages.h"
#include "workshop/SplitScreen.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

// Colour of a slot copy of anything but equipment.
constexpr int8_t kPlainColour = 5;
// Smallest wire sizes of the repeated records: a journey stone (two empty texts), an inlaid
// stone, a village.
constexpr int kStoneBytes = 2 + 1 + 2 + 1 + 2 + 2;
constexpr int kInlaidBytes = 2 + 1 + 2 + 2 + 2;
constexpr int kVillageBytes = 2 + 2;

using SS = SplitScreen;
using SM = SplitMessages;

// Null both when there is no bag and when it lacks the item; the callers then leave the slot as it
// is.
std::shared_ptr<MainItem> inBag(int8_t category, int16_t id) {
    if (!Player::vecInventory) return nullptr;
    return MainItem::getItemVec(category, id, *Player::vecInventory);
}

// The slot copy of a bag entry: its category, id, icon and level with the message's count.
std::shared_ptr<MainItem> lightCopy(const MainItem& bag, int16_t count, int8_t colour) {
    // A count below 0 is no count.
    return std::make_shared<MainItem>(bag.typeObject, bag.ID, bag.idIcon, count < 0 ? static_cast<int16_t>(0) : count,
                                      colour, bag.LvUpgrade);
}

int8_t colourOf(const MainItem& bag) { return bag.typeObject == MainObject::CAT_ITEM ? bag.colorName : kPlainColour; }

// Slot i of the workshop; an index the layout does not have ends the message.
void setSlot(int i, std::shared_ptr<MainItem> item) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (i < 0 || i >= static_cast<int>(SS::mItemUpgrade.size()))
        throw std::out_of_range("workshop slot " + std::to_string(i) + " of " +
                                std::to_string(SS::mItemUpgrade.size()));
    SS::mItemUpgrade[static_cast<size_t>(i)] = std::move(item);
}

// A result: the text waits for the end of the sequence that Step starts.
void result(SS& screen, const std::string& text, int step) {
    screen.updateNewUpgrade();
    screen.showServer = text;
    screen.Step = step;
}

// Made from the message's fields alone, with no look in the bag. The constructor gets an empty
// text, and the name goes into namepaint.
std::shared_ptr<MainItem> stone(const std::string& name, int8_t category, int16_t id, int16_t icon,
                                const std::string& info) {
    auto s = std::make_shared<Potion>(category, id, icon, std::string(), static_cast<int8_t>(0));
    s->namepaint = name;
    s->info = info;
    s->setInfoPotion(info);
    return s;
}

// A journey stone record: name, category, id, a byte nobody reads, icon and information.
std::shared_ptr<MainItem> readStone(myReader& dis) {
    // Each field is read into its own local: C++ leaves open the order in which call arguments are
    // evaluated, so reads placed inside the call could take the fields out of order.
    const std::string name = dis.readUTF();
    const int8_t category = dis.readByte();
    const int16_t id = dis.readShort();
    // Must be read although unused, or the icon would start one byte early.
    dis.readByte();
    const int16_t icon = dis.readShort();
    const std::string info = dis.readUTF();
    return stone(name, category, id, icon, info);
}

// The journey workshop, when the open one is it: the other kinds list the player's bag, which
// a stone must never join or leave.
SS* journeyWorkshop() {
    if (!SS::instance || SS::instance->typeRebuild != SS::RE_HANH_TRINH) return nullptr;
    return SS::instance.get();
}

}  // namespace

// A workshop already open is replaced. The returned reference is good as long as SS::instance
// holds the new screen.
SplitScreen& SplitMessages::open(int8_t kind) {
    auto screen = std::make_shared<SplitScreen>(kind, -1);
    SS::instance = screen;
    screen->Show(GameScreenState::gameScreen());
    return *screen;
}

// kind counts only when no workshop exists; an existing one is returned whatever its kind. A
// workshop made here is not shown.
SplitScreen& SplitMessages::workshop(int8_t kind) {
    if (!SS::instance) SS::instance = std::make_shared<SplitScreen>(kind, -1);
    return *SS::instance;
}

// RE_ITEM_OPEN is handled before the null test because it is the one action that needs no open
// workshop. Any other action arriving without one is dropped, an error text included.
void SplitMessages::RebuildItem(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == RE_ITEM_OPEN) {
        open(dis.readByte());
        return;
    }
    if (!SS::instance) return;
    SS& screen = *SS::instance;
    switch (op) {
        case RE_ITEM_SET: {
            const int16_t id = dis.readShort();
            const int8_t category = dis.readByte();
            const int16_t count = dis.readShort();
            const int8_t kind = screen.typeRebuild;
            // Only these three kinds put anything but equipment into slot 1; elsewhere the item
            // goes to slot 0, over what was there.
            const bool second = category != MainObject::CAT_ITEM &&
                                (kind == SS::RE_KHAM || kind == SS::RE_HOAN_MY || kind == SS::RE_KICH_AN);
            // An item the bag lacks leaves the slots alone, but setSetItem still runs.
            if (const auto bag = inBag(category, id)) {
                auto copy = lightCopy(*bag, count, colourOf(*bag));
                copy->numLoKham = bag->numLoKham;
                setSlot(second ? 1 : 0, copy);
            }
            screen.setSetItem();
            break;
        }
        case RE_ITEM_REMOVE: {
            const int16_t id = dis.readShort();
            const int8_t category = dis.readByte();
            // Every slot with that id and category is emptied, so an item lying in two slots
            // leaves both.
            for (auto& s : SS::mItemUpgrade) {
                if (s && s->ID == id && s->typeObject == category) s = nullptr;
            }
            break;
        }
        case RE_ITEM_ERROR: CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(dis.readUTF()); break;
        case RE_ITEM_OK_KHAM:
        case RE_ITEM_OK_TACH_DA:
        case RE_ITEM_OK_DUC_LO:
        case RE_ITEM_OK_HOAN_MY:
        case RE_ITEM_OK_KICH_AN:
        case RE_CHE_TAC_CONG_OK:
        // The OK codes above carry nothing but a text and set Step to 1; the failure codes below
        // differ only in setting 3.
        case RE_DA_SIEU_CAP_OK: result(screen, dis.readUTF(), 1); break;
        case RE_ITEM_FAIL_HOAN_MY:
        case RE_ITEM_FAIL_KICH_AN:
        case RE_DA_SIEU_CAP_FAIL:
        case RE_GHEP_DO_FAIL: result(screen, dis.readUTF(), 3); break;
        case RE_ITEM_OK_UPGRADE_DA: {
            const std::string text = dis.readUTF();
            dis.readShort();
            const int16_t id = dis.readShort();
            const int16_t count = dis.readShort();
            const int8_t category = dis.readByte();
            // Does the work of result() by hand, so that the made stone enters slot 1 after
            // updateNewUpgrade and before Step starts the sequence. With a count of 0 or less no
            // stone is placed, yet the sequence runs.
            screen.updateNewUpgrade();
            if (count > 0) {
                if (const auto bag = inBag(category, id)) {
                    auto copy = lightCopy(*bag, count, bag->colorName);
                    copy->isRemove = true;
                    setSlot(1, copy);
                }
            }
            screen.showServer = text;
            screen.Step = 1;
            break;
        }
        // The two actions share their fields and differ in the slot, 0 for the first and 1 for the
        // second. The rate is taken even when the bag lacks the stone.
        case RE_DA_SIEU_SET_DA_SC:
        case RE_DA_SIEU_SET_DA_NL: {
            const int16_t id = dis.readShort();
            const int8_t category = dis.readByte();
            const int16_t count = dis.readShort();
            const int8_t rate = dis.readByte();
            if (const auto bag = inBag(category, id))
                setSlot(op == RE_DA_SIEU_SET_DA_SC ? 0 : 1, lightCopy(*bag, count, colourOf(*bag)));
            screen.tile = rate;
            break;
        }
        case RE_GHEP_DO_OK: {
            const std::string text = dis.readUTF();
            // Stored before result() changes Step, so the id is in place when the sequence starts.
            screen.idItem9x = dis.readShort();
            result(screen, text, 1);
            break;
        }
        default: break;
    }
}

// The type byte is used up here, so Split_Item starts at its own action byte. Types other than
// these two are ignored.
void SplitMessages::Split_Join_Item(const std::shared_ptr<Message>& msg) {
    const int8_t type = msg->dis->readByte();
    if (type == SPLIT_TYPE_SPLIT) {
        Split_Item(msg);
    } else if (type == SPLIT_TYPE_JOIN) {
        JoinMessages::Join_Item(msg);
    }
}

void SplitMessages::Split_Item(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == SPLIT_ACTION_OPEN_SPLIT) {
        open(SS::RE_SPLIT);
        return;
    }
    SS& screen = workshop(SS::RE_SPLIT);
    switch (op) {
        case SPLIT_ACTION_BO_VAO: {
            const int16_t id = dis.readShort();
            const int8_t category = dis.readByte();
            const int16_t count = dis.readShort();
            if (const auto bag = inBag(category, id)) {
                setSlot(0, lightCopy(*bag, count, colourOf(*bag)));
                // A new item in slot 0 removes the product of an earlier split from slot 1.
                setSlot(1, nullptr);
            }
            break;
        }
        case SPLIT_ACTION_XONG: {
            const std::string text = dis.readUTF();
            const int16_t id = dis.readShort();
            const int8_t category = dis.readByte();
            const int16_t count = dis.readShort();
            screen.showServer = text;
            // Without the bag entry there is no product to show: the text is stored, but Step is
            // not touched.
            if (const auto bag = inBag(category, id)) {
                auto copy = lightCopy(*bag, count, colourOf(*bag));
                copy->isRemove = true;
                setSlot(1, copy);
                screen.Step = 1;
            }
            break;
        }
        case SPLIT_ACTION_LOI: CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(dis.readUTF()); break;
        default: break;
    }
}

void SplitMessages::ChuyenHoa(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == CHUYENHOA_OPEN) {
        // A confirm must never send the items of an earlier transfer.
        ReadMessenge::idLvthap = -1;
        ReadMessenge::idLvCao = -1;
        open(SS::RE_CHUYEN_HOA);
        return;
    }
    SS& screen = workshop(SS::RE_CHUYEN_HOA);
    switch (op) {
        case CHUYENHOA_IMPORT_ITEM: {
            // side is both the slot number and the choice of id: 0 fills slot 0 and idLvthap, 1
            // fills slot 1 and idLvCao. Another side, or an item not in the bag, changes neither,
            // so slot and id stay matched.
            const int8_t side = dis.readByte();
            const int16_t id = dis.readShort();
            const auto bag = inBag(MainObject::CAT_ITEM, id);
            if (!bag || (side != 0 && side != 1)) break;
            setSlot(side, lightCopy(*bag, 1, bag->colorName));
            (side == 1 ? ReadMessenge::idLvCao : ReadMessenge::idLvthap) = id;
            break;
        }
        case CHUYENHOA_UPDATE_PRICE: {
            // The price only opens a question: 50 gives a pay button captioned 50 beside a close
            // button, and nothing is paid at this point.
            const int16_t price = dis.readShort();
            screen.PriceChuyenHoa = price;
            const std::string amount = std::to_string(price);
            CanvasScreens::CommandList cmds("transfer confirm");
            auto pay = std::make_shared<iCommand>(amount, ReadMessenge::CMD_CHUYEN_HOA, &ReaderListener::gI());
            pay->setFraCaption(AvMain::fraMoney, 1, 1, 0);
            cmds.addElement(pay);
            cmds.addElement(
                std::make_shared<iCommand>(T::close, ReadMessenge::CMD_UPGRADE_PAY, 0, &ReaderListener::gI()));
            CanvasScreens::Start_Normal_DiaLog(T::textchuyenhoa + amount + " " + T::ruby + "?", cmds, false);
            break;
        }
        case CHUYENHOA_END:
            screen.showServer = dis.readUTF();
            ReadMessenge::numCuonghoa = dis.readByte();
            screen.Step = 1;
            break;
        default: break;
    }
}

void SplitMessages::Hanh_Trinh(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case ACTION_OPEN: {
            const int16_t image = dis.readShort();
            const std::string name = dis.readUTF();
            // The count is a signed byte from the message, so it goes through checkCount with the
            // smallest record size before it drives the loop.
            const int n = dis.checkCount(dis.readByte(), kStoneBytes, "journey stones");
            auto stones = std::make_shared<mVector<std::shared_ptr<MainItem>>>("SplitScreen.stones");
            for (int i = 0; i < n; ++i) stones->addElement(readStone(dis));
            auto screen = std::make_shared<SplitScreen>(SS::RE_HANH_TRINH, -1);
            // This kind lists the message's stones in place of the player's bag. They go in before
            // getItemCurNew, so the selection is refreshed with the new list in place.
            screen->vecInventory = stones;
            screen->IdSelect = 0;
            screen->getItemCurNew();
            screen->nameMinimap = name;
            screen->idMinimap = image;
            // The shared instance is replaced only now, with all records read, so a read that
            // throws leaves the earlier workshop in place.
            SS::instance = screen;
            screen->Show(GameScreenState::gameScreen());
            break;
        }
        case ACTION_SEND_INFO_EQUI: {
            SS* screen = journeyWorkshop();
            if (!screen) return;
            const int n = dis.checkCount(dis.readByte(), kInlaidBytes, "inlaid stones");
            // Collected apart first: if a record throws, the screen keeps its old list. The first
            // stone then goes to slot 0, and an empty list clears that slot.
            std::vector<std::shared_ptr<MainItem>> inlaid;
            for (int i = 0; i < n; ++i) {
                const std::string name = dis.readUTF();
                const int8_t category = dis.readByte();
                const int16_t id = dis.readShort();
                const int16_t icon = dis.readShort();
                const std::string info = dis.readUTF();
                inlaid.push_back(stone(name, category, id, icon, info));
            }
            screen->vecDaKhamHanhTrinh.removeAllElements();
            for (const auto& s : inlaid) screen->vecDaKhamHanhTrinh.addElement(s);
            setSlot(0, inlaid.empty() ? nullptr : inlaid.front());
            screen->ChangeCmd();
            break;
        }
        case ACTION_KHAM_DA: {
            SS* screen = journeyWorkshop();
            if (!screen) return;
            screen->XoaDa(dis.readShort());
            break;
        }
        case ACTION_TACH_DA: {
            SS* screen = journeyWorkshop();
            if (!screen) return;
            const auto s = readStone(dis);
            // The detached stone needs a list to return to, so one is made when the screen has
            // none.
            if (!screen->vecInventory) screen->vecInventory = std::make_shared<mVector<std::shared_ptr<MainItem>>>();
            screen->vecInventory->addElement(s);
            setSlot(0, nullptr);
            screen->ChangeCmd();
            break;
        }
        case ACTION_HANH_TRINH: {
            // Needs no open workshop, as it fills a screen of its own. Name and icon are pushed in
            // pairs, so the same index in both lists means the same village.
            const std::string title = dis.readUTF();
            const int n = dis.checkCount(dis.readByte(), kVillageBytes, "journey villages");
            auto map = std::make_shared<HanhTrinhScreen>();
            map->nameList = title;
            for (int i = 0; i < n; ++i) {
                map->mTenLang.push_back(dis.readUTF());
                map->mIcon.push_back(dis.readShort());
            }
            HanhTrinhScreen::instance = map;
            map->Show(GameScreenState::gameScreen());
            break;
        }
        default: break;
    }
}

// Split_Item has no route of its own; it is reached through Split_Join_Item.
void SplitMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, REBUILD_ITEM, SplitMessages, RebuildItem);
    CORVESSA_ROUTE(d, SPLIT_ITEM, SplitMessages, Split_Join_Item);
    CORVESSA_ROUTE(d, CHUYEN_HOA, SplitMessages, ChuyenHoa);
    CORVESSA_ROUTE(d, HANH_TRINH, SplitMessages, Hanh_Trinh);
}
