/*
 * Turns the step messages of the three workshops into changes on the shared ScreenUpgrade
 * instance, its static slots and the dialogs. Each handler reads one step byte; the open step
 * replaces the instance, while every other step works on the current one, built hidden if absent.
 * Messages name items by id, so the helpers look them up in the bag or the material templates and
 * put copies in the slots. Price questions leave the item id in ReadMessenge for the button
 * pressed later. Fields must be read in exactly the order shown, because the reader only moves
 * forward.
 */
#include "workshop/UpgradeMessages.h"

#include <string>

#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreenState.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/MsgUpdateHeart.h"
#include "workshop/ScreenUpgrade.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

using SU = ScreenUpgrade;
using UM = UpgradeMessages;

// Returns null when there is no inventory yet, so callers test the result before copying.
std::shared_ptr<MainItem> inBag(int8_t category, int16_t id) {
    if (!Player::vecInventory) return nullptr;
    return MainItem::getItemVec(category, id, *Player::vecInventory);
}

// A slot's fresh copy of a bag item: category, id, icon, colour and level, and the count.
std::shared_ptr<MainItem> copyOf(const MainItem& item, int16_t count) {
    // The slot gets its own object, so its count can differ from the stack in the bag: a stack of
    // 30 can show as 1 without the bag item changing.
    auto c = std::make_shared<MainItem>(item.typeObject, item.ID, item.idIcon, count, item.colorName, item.LvUpgrade);
    c->typeMaterial = item.typeMaterial;
    c->name = item.name;
    return c;
}

// A material slot from a message entry: the template's icon (none without a template).
std::shared_ptr<MainItem> materialOf(int16_t id, int16_t count) {
    const auto tem = MainItem::hashMaterialTem.get(std::to_string(id));
    // An id without a template still yields an item, with icon -1 and the default typeMaterial, so
    // the count sent by the server is not lost.
    auto m =
        std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, id, tem ? tem->idIcon : static_cast<int16_t>(-1),
                                   count, static_cast<int8_t>(0), static_cast<int8_t>(0));
    if (tem) m->typeMaterial = tem->typeMaterial;
    return m;
}

// Passing null empties the slot. An index outside the current slots is ignored, which lets callers
// use fixed positions such as 4 and 5 without checking how many slots exist.
void setSlot(int i, std::shared_ptr<MainItem> item) {
    if (i >= 0 && i < static_cast<int>(SU::mItemUpgrade.size()))
        SU::mItemUpgrade[static_cast<size_t>(i)] = std::move(item);
}

// The saved list is grown to 6 entries before the write, so indexes 0 to 5 always exist; the new
// ones start null.
void setSaved(int i, std::shared_ptr<MainItem> item) {
    if (SU::mItemUpgradeSaveTemp.size() < 6) SU::mItemUpgradeSaveTemp.resize(6);
    if (i >= 0 && i < 6) SU::mItemUpgradeSaveTemp[static_cast<size_t>(i)] = std::move(item);
}

// Sets the shared luck value from the kind of material: 20 for the lucky one, 10 for the VIP one.
// Other materials leave the earlier value in place.
void luckOf(const MainItem& m) {
    if (m.typeMaterial == MainMaterial::MATERIAL_LUCKY) {
        SU::valueLucky = 20;
    } else if (m.typeMaterial == MainMaterial::MATERIAL_LUCKY_VIP) {
        SU::valueLucky = 10;
    }
}

// The price question (text, gold, ruby, the item asked about): a gold button and a ruby
// button for the prices above 0, and close.
void askPrice(myReader& dis, int index) {
    const std::string question = dis.readUTF();
    const int gold = dis.readInt();
    const int ruby = dis.readShort();
    // The buttons carry only a command and a payment number, so the item id has to wait in this
    // static until one is pressed.
    ReadMessenge::idItemUpgrade = dis.readShort();
    auto cmds = std::make_shared<CanvasScreens::CommandList>("price dialog");
    // With gold 5000 and ruby 0 the dialog shows a gold button and close. The sub-index tells the
    // listener the payment: 1 gold, 2 ruby.
    if (gold > 0) {
        auto c = std::make_shared<iCommand>(std::to_string(gold), index, 1, &ReaderListener::gI());
        c->setFraCaption(AvMain::fraMoney, 1, 0, 0);
        cmds->addElement(c);
    }
    if (ruby > 0) {
        auto c = std::make_shared<iCommand>(std::to_string(ruby), index, 2, &ReaderListener::gI());
        c->setFraCaption(AvMain::fraMoney, 1, 1, 0);
        cmds->addElement(c);
    }
    // Close uses CMD_UPGRADE_PAY with sub-index 0 whatever index was passed in, so 0 must stay
    // distinct from the payments 1 and 2.
    cmds->addElement(std::make_shared<iCommand>(T::close, ReadMessenge::CMD_UPGRADE_PAY, 0, &ReaderListener::gI()));
    CanvasScreens::Start_Normal_DiaLog(question, *cmds, false);
}

}  // namespace

// The kind matters only when a workshop has to be built; an existing instance is returned as it
// is, even if it was made for another kind.
ScreenUpgrade& UpgradeMessages::workshop(int8_t kind) {
    if (!SU::instance) SU::setInstance(std::make_shared<ScreenUpgrade>(kind, -1));
    return *SU::instance;
}

// The instance is set before the screen shows, so the steps that follow find this workshop and not
// an earlier one.
void UpgradeMessages::open(int8_t kind) {
    auto screen = std::make_shared<ScreenUpgrade>(kind, -1);
    SU::setInstance(screen);
    screen->Show(GameScreenState::gameScreen());
}

void UpgradeMessages::Upgrade_Item(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t step = dis.readByte();
    // Handled before workshop() is called, so no hidden screen is built only to be replaced at
    // once.
    if (step == UPGRADE_STEP_OPEN_UPGRADE) {
        open(SU::KIND_UPGRADE);
        return;
    }
    // The reference stays valid only while this object remains the instance, so no case below may
    // replace it and then go on using screen.
    auto& screen = workshop(SU::KIND_UPGRADE);
    switch (step) {
        case UPGRADE_STEP_LOI: {
            const std::string text = dis.readUTF();
            // An error report also ends a running series of automatic attempts.
            if (SU::isClickUpgradeItemToSucess) SU::stopUpgradeItemAuto();
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
            break;
        }
        case UPGRADE_STEP_HOI: askPrice(dis, ReadMessenge::CMD_UPGRADE_PAY); break;
        case UPGRADE_STEP_THANH_CONG:
        case UPGRADE_STEP_THAT_BAI:
            screen.showServer = dis.readUTF();
            // Step becomes 1 on success and 2 on failure. The outcome flag below is written only
            // while the automatic series is on.
            screen.Step = step == UPGRADE_STEP_THANH_CONG ? 1 : 2;
            if (SU::isClickUpgradeItemToSucess) SU::isUpgradeItemSucess = step == UPGRADE_STEP_THANH_CONG;
            break;
        case UPGRADE_STEP_ITEM: {
            const int16_t id = dis.readShort();
            // An id no longer in the bag leaves slot 0 as it was; the menu is refreshed either
            // way.
            if (const auto item = inBag(MainObject::CAT_ITEM, id)) {
                setSlot(0, copyOf(*item, 1));
                screen.setDataUpgrade();
            }
            screen.getMenuActionItem();
            break;
        }
        case UPGRADE_STEP_LUCKY:
        case UPGRADE_STEP_BAOHIEM: {
            const bool on = dis.readByte() != 0;
            const int16_t id = dis.readShort();
            // Luck goes to slot 1 and protection to slot 2. Switching on with a material missing
            // from the bag changes nothing, while switching off empties the slot.
            const int at = step == UPGRADE_STEP_LUCKY ? 1 : 2;
            if (on) {
                if (const auto m = inBag(MainObject::CAT_POTION_MATERIAL, id)) {
                    if (at == 1) luckOf(*m);
                    setSlot(at, copyOf(*m, 1));
                }
            } else {
                setSlot(at, nullptr);
                // Taking the luck material out puts the value back to 1, so the 20 or 10 set by
                // luckOf does not linger.
                if (at == 1) SU::valueLucky = 1;
            }
            screen.getMenuActionItem();
            break;
        }
        case UPGRADE_STEP_OPEN_HEART: MsgUpdateHeart::open(); break;
        case UPGRADE_STEP_HEART_OK:
        case UPGRADE_STEP_HEART_FAIL: {
            const std::string text = dis.readUTF();
            // The text has already been read; without an open heart window it is simply dropped.
            if (MsgUpdateHeart::instance) MsgUpdateHeart::instance->updateStepUpgrade(step, text);
            break;
        }
        default: break;
    }
}

void UpgradeMessages::UpgradeSuper_Item(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t step = dis.readByte();
    if (step == UPGRADE_STEP_OPEN_UPGRADE) {
        open(SU::KIND_SUPER);
        return;
    }
    auto& screen = workshop(SU::KIND_SUPER);
    switch (step) {
        case UPGRADE_STEP_LOI: {
            const std::string text = dis.readUTF();
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
            if (SU::isClickUpgradeSuperItemToSucess) SU::stopUpgradeSuperItemAuto();
            break;
        }
        case UPGRADE_STEP_HOI: askPrice(dis, ReadMessenge::CMD_UPGRADE_SUPER_PAY); break;
        case UPGRADE_STEP_THANH_CONG:
        case UPGRADE_STEP_THAT_BAI:
            screen.showServer = dis.readUTF();
            screen.Step = step == UPGRADE_STEP_THANH_CONG ? 1 : 2;
            if (SU::isClickUpgradeSuperItemToSucess) SU::isUpgradeSuperItemSucess = step == UPGRADE_STEP_THANH_CONG;
            break;
        case UPGRADE_STEP_ITEM: {
            const int16_t id = dis.readShort();
            if (const auto item = inBag(MainObject::CAT_ITEM, id)) {
                setSlot(0, copyOf(*item, 1));
                // The saved list gets a separate copy, so later changes to the object in the slot
                // do not reach it.
                setSaved(0, copyOf(*item, 1));
            }
            // Two id and count pairs follow the item and fill slots 4 and 5, whether or not the
            // item was found in the bag.
            for (int k = 0; k < 2; ++k) {
                const int16_t mid = dis.readShort();
                const int16_t count = dis.readShort();
                setSlot(4 + k, materialOf(mid, count));
            }
            break;
        }
        case UPGRADE_STEP_LUCKY:
        case UPGRADE_STEP_BAO_HIEM_2: {
            const bool on = dis.readByte() != 0;
            const int16_t id = dis.readShort();
            // The second protection goes to slot 3 here, since slot 2 belongs to the step below,
            // which also carries a count.
            const int at = step == UPGRADE_STEP_LUCKY ? 1 : 3;
            if (on) {
                if (const auto m = inBag(MainObject::CAT_POTION_MATERIAL, id)) {
                    if (at == 1) luckOf(*m);
                    setSlot(at, copyOf(*m, 1));
                    setSaved(at, copyOf(*m, 1));
                }
            } else {
                setSlot(at, nullptr);
                setSaved(at, nullptr);
                if (at == 1) SU::valueLucky = 1;
            }
            screen.getMenuActionItem();
            break;
        }
        case UPGRADE_STEP_BAOHIEM: {
            const bool on = dis.readByte() != 0;
            const int16_t id = dis.readShort();
            const int8_t count = dis.readByte();
            if (on) {
                if (const auto m = inBag(MainObject::CAT_POTION_MATERIAL, id)) {
                    setSlot(2, copyOf(*m, count));
                    setSaved(2, copyOf(*m, count));
                }
            } else {
                setSlot(2, nullptr);
                setSaved(2, nullptr);
            }
            screen.getMenuActionItem();
            break;
        }
        default: break;
    }
}

void UpgradeMessages::Upgrade_Compass(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t step = dis.readByte();
    if (step == UPGRADE_STEP_OPEN_UPGRADE) {
        open(SU::KIND_COMPASS);
        return;
    }
    auto& screen = workshop(SU::KIND_COMPASS);
    switch (step) {
        case UPGRADE_STEP_LOI: CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(dis.readUTF()); break;
        case UPGRADE_STEP_HOI: {
            const std::string question = dis.readUTF();
            // This question carries no prices, so there is one accept button with its own command
            // instead of a choice of payment.
            ReadMessenge::idItemUpgrade = dis.readShort();
            auto cmds = std::make_shared<CanvasScreens::CommandList>("compass price dialog");
            cmds->addElement(
                std::make_shared<iCommand>(T::chapnhan, ReadMessenge::CMD_UPGRADE_COMPASS, 0, &ReaderListener::gI()));
            cmds->addElement(
                std::make_shared<iCommand>(T::close, ReadMessenge::CMD_UPGRADE_PAY, 0, &ReaderListener::gI()));
            CanvasScreens::Start_Normal_DiaLog(question, *cmds, false);
            break;
        }
        case UPGRADE_STEP_THANH_CONG:
        case UPGRADE_STEP_THAT_BAI:
            screen.showServer = dis.readUTF();
            screen.Step = step == UPGRADE_STEP_THANH_CONG ? 1 : 2;
            break;
        case UPGRADE_STEP_ITEM: {
            const int16_t id = dis.readShort();
            if (const auto item = inBag(MainObject::CAT_ITEM, id)) setSlot(0, copyOf(*item, 1));
            const int n = dis.checkCount(dis.readByte(), 4, "compass materials");
            // Entry i goes to the slot counted i + 1 from the end; entries past the first slot
            // have none and are read and dropped.
            const int slots = static_cast<int>(SU::mItemUpgrade.size());
            // With 6 slots, entries 0, 1 and 2 land in slots 5, 4 and 3. Dropped entries must
            // still be read, or the prices and rate after them would be taken from the wrong
            // bytes.
            for (int i = 0; i < n; ++i) {
                const int16_t mid = dis.readShort();
                const int16_t count = dis.readShort();
                if (slots - 1 - i >= 0) setSlot(slots - 1 - i, materialOf(mid, count));
            }
            const int price1 = dis.readInt();
            const int price2 = dis.readInt();
            const int price3 = dis.readInt();
            const int8_t rate = dis.readByte();
            // A newly placed item starts without protection or luck percentages; the steps below
            // set them again.
            screen.valueBaoHiem = 0;
            screen.valueMayMan = 0;
            screen.valueTileRotCap = rate;
            screen.setInfo_money(rate, price1, price2, price3);
            screen.getMenuActionItem();
            break;
        }
        case UPGRADE_STEP_LUCKY:
        case UPGRADE_STEP_BAOHIEM: {
            const bool on = dis.readByte() != 0;
            const int16_t id = dis.readShort();
            const int8_t count = dis.readByte();
            // The percentage comes from the server and is stored whether the material goes in or
            // out.
            const int8_t percent = dis.readByte();
            const int at = step == UPGRADE_STEP_LUCKY ? 1 : 2;
            if (on) {
                if (const auto m = inBag(MainObject::CAT_POTION_MATERIAL, id)) setSlot(at, copyOf(*m, count));
            } else {
                setSlot(at, nullptr);
                if (at == 1) SU::valueLucky = 1;
            }
            (at == 1 ? screen.valueMayMan : screen.valueBaoHiem) = percent;
            screen.getMenuActionItem();
            break;
        }
        // This step has no count or percentage in its message, so the slot always shows 1.
        case UPGRADE_STEP_BAO_HIEM_2: {
            const bool on = dis.readByte() != 0;
            const int16_t id = dis.readShort();
            if (on) {
                if (const auto m = inBag(MainObject::CAT_POTION_MATERIAL, id)) setSlot(3, copyOf(*m, 1));
            } else {
                setSlot(3, nullptr);
            }
            screen.getMenuActionItem();
            break;
        }
        default: break;
    }
}

// The three commands share step numbers but not layouts: the luck step, for one, has two more
// bytes for the compass. Each command must therefore stay with its own handler.
void UpgradeMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, UPGRADE_ITEM, UpgradeMessages, Upgrade_Item);
    CORVESSA_ROUTE(d, UPGRADE_SUPER_ITEM, UpgradeMessages, UpgradeSuper_Item);
    CORVESSA_ROUTE(d, UPGRADE_COMPASS, UpgradeMessages, Upgrade_Compass);
}
