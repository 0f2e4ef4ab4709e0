/*
 * Reads the server's costume workshop messages and applies them to SkinUpgradeScreen and the slots
 * it shares with ScreenUpgrade. Upgrade_Skin reads the action byte first: opening builds a new
 * screen from two lists, and updating replaces the static lists. The other actions need an open
 * screen and go to setItem, result or ask, or set one value. Fields must be read in the order they
 * were sent, since each read moves the shared reader on.
 */
#include "workshop/SkinMessages.h"

#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "items/ItemFashion.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasScreens.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/SkinUpgradeScreen.h"
#include "workshop/SplitScreen.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

using SK = SkinUpgradeScreen;
using SM = SkinMessages;

// The smallest records: a costume (short, two empty texts, short, byte) and a stone (byte,
// short, short, an empty text, short).
constexpr int kCostumeBytes = 9;
// An empty text still takes two bytes for its length, so a stone is at least 1 + 2 + 2 + 2 + 2 = 9
// bytes.
constexpr int kStoneBytes = 9;
constexpr int8_t kColorWorn = 4;
constexpr int8_t kColorOwned = 1;

std::shared_ptr<MainItem> readCostume(myReader& dis) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const std::string info = dis.readUTF();
    const int16_t icon = dis.readShort();
    const int8_t level = dis.readByte();
    auto costume = std::make_shared<ItemFashion>(id, icon, name, info, std::vector<int16_t>{});
    costume->isShop = false;
    costume->LvUpgrade = level;
    costume->setInfoPotion(info);
    // Decided once, while reading: the label and colour do not follow a later change of
    // Player::idFashion until a new list arrives.
    const bool worn = id == Player::idFashion;
    costume->addInfoFrist(worn ? T::daTrangBi : T::dasuhuu, worn ? kColorWorn : kColorOwned);
    costume->colorName = worn ? kColorWorn : kColorOwned;
    return costume;
}

// A potion or a material with a template; anything else is read and dropped (null).
std::shared_ptr<MainItem> readStone(myReader& dis) {
    // All five fields are read before the category is looked at, so even a dropped record leaves
    // the reader at the start of the next one.
    const int8_t cat = dis.readByte();
    const int16_t id = dis.readShort();
    const int16_t count = dis.readShort();
    const std::string name = dis.readUTF();
    const int16_t icon = dis.readShort();
    if (cat == MainObject::CAT_POTION) {
        auto potion = std::make_shared<Potion>(cat, id, icon, name, static_cast<int8_t>(0));
        potion->numPotion = count;
        return potion;
    }
    if (cat == MainObject::CAT_POTION_MATERIAL) {
        const auto tem = MainItem::hashMaterialTem.get(std::to_string(id));
        if (!tem) return nullptr;
        // Name, type, icon and prices come from the local template; of the sent values only the
        // category, ID and count are used.
        return std::make_shared<MainMaterial>(cat, id, tem->name, tem->typeMaterial, tem->idIcon, count, tem->price,
                                              tem->priceRuby, tem->isTrade);
    }
    return nullptr;
}

// Both lists, read whole before anything is replaced.
void readLists(myReader& dis, SK::ItemList& skins, SK::ItemList& stones) {
    const int n = dis.checkCount(dis.readByte(), kCostumeBytes, "costumes");
    for (int i = 0; i < n; ++i) skins.addElement(readCostume(dis));
    const int m = dis.checkCount(dis.readByte(), kStoneBytes, "stones");
    for (int i = 0; i < m; ++i) {
        // Dropped records add nothing, so the stone list can be shorter than the count sent.
        if (auto stone = readStone(dis)) stones.addElement(std::move(stone));
    }
}

// A slot's light copy of a listed item, with the server's share of the rate.
std::shared_ptr<MainItem> copyOf(const MainItem& item, int8_t rate) {
    // The copy has a count of 1 whatever the listed stack holds, and setting its rate leaves the
    // listed item unchanged.
    auto c = std::make_shared<MainItem>(item.typeObject, item.ID, item.idIcon, static_cast<int16_t>(1), item.colorName,
                                        item.LvUpgrade);
    c->perSuc = rate;
    // Kept for the notice that names a stone that ran out.
    c->name = item.name;
    return c;
}

// Puts a listed item into a slot or empties the slot, then refreshes the costs, the menu and the
// rate. It uses SK::instance without a check, as Upgrade_Skin calls it only with a screen open.
void setItem(myReader& dis) {
    const int8_t cat = dis.readByte();
    const int16_t id = dis.readShort();
    const int8_t rate = dis.readByte();
    const int8_t at = dis.readByte();
    const int8_t placed = dis.readByte();
    const int cost1 = dis.readInt();
    const int cost2 = dis.readShort();
    const int cost3 = dis.readInt();
    auto& screen = *SK::instance;
    // The slot number is a signed byte from the server, so both ends are checked before it is used
    // as an index. A bad one drops the whole message, costs included.
    if (at < 0 || at >= SK::SLOT_COUNT || at >= static_cast<int>(ScreenUpgrade::mItemUpgrade.size())) {
        ClientDiagnostics::LogDropped("Upgrade_Skin: slot " + std::to_string(at) +
                                      " is outside the costume ring; dropped");
        return;
    }
    auto& target = ScreenUpgrade::mItemUpgrade[static_cast<size_t>(at)];
    if (placed != 0) {
        // The category picks the list to search: costumes in vecSkin, everything else in vecDa. If
        // the item is not listed the slot keeps what it had, but the costs below are still
        // updated.
        const auto listed =
            MainItem::getItemVec(cat, id, cat == MainObject::CAT_ITEM_FASHION ? SK::vecSkin : SK::vecDa);
        if (listed) target = copyOf(*listed, rate);
    } else {
        target = nullptr;
    }
    screen.setInfo_money(cost1, cost2, cost3);
    screen.getMenuActionItem();
    screen.SetValueMayMan();
}

void result(myReader& dis) {
    const int8_t code = dis.readByte();
    // This short and the byte after it are not used, but they must be read to reach the text.
    dis.readShort();
    dis.readByte();
    const std::string text = dis.readUTF();
    auto& screen = *SK::instance;
    screen.showServer = text;
    // Code 0 sets Step to 1 and ends an automatic run. Any other code sets Step to 2 and leaves
    // the run switched on.
    if (code == 0) {
        screen.Step = 1;
        if (ScreenUpgrade::isClickUpgradeSkinToSucess) SK::stopUpgradeSkin();
        return;
    }
    screen.Step = 2;
    // The next automatic attempt depends on the wording: the server's text must contain
    // T::upgradeFail. Another refusal does not ask for a further try.
    if (text.find(T::upgradeFail) != std::string::npos && ScreenUpgrade::isClickUpgradeSkinToSucess)
        ScreenUpgrade::isContinueUpgradeSkin = true;
}

void ask(myReader& dis) {
    const std::string question = dis.readUTF();
    // Stored outside the dialog, so the ID is still there when the player answers. A later
    // question overwrites it.
    ReadMessenge::idItemUpgrade = dis.readShort();
    auto cmds = std::make_shared<CanvasScreens::CommandList>("costume question");
    // The two answers have different listeners: accepting goes to the open costume screen, closing
    // to ReaderListener.
    cmds->addElement(std::make_shared<iCommand>(T::chapnhan, SK::CMD_SKIN_ACCEPT, SK::instance.get()));
    cmds->addElement(std::make_shared<iCommand>(T::close, ReadMessenge::CMD_UPGRADE_PAY, 0, &ReaderListener::gI()));
    CanvasScreens::Start_Normal_DiaLog(question, *cmds, false);
}

}  // namespace

void SkinMessages::Upgrade_Skin(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == ACTION_OPEN_MENU || op == ACTION_UPDATE_LIST) {
        dis.readByte();
        // Filled locally, so the lists in use stay whole until both new ones have been read.
        SK::ItemList skins("costumes"), stones("stones");
        readLists(dis, skins, stones);
        // An update replaces only the static lists and needs no open screen; filled slots keep
        // their copies.
        if (op == ACTION_UPDATE_LIST) {
            SK::vecSkin = skins;
            SK::vecDa = stones;
            return;
        }
        // The old screen goes only once the new one is current.
        auto screen = std::make_shared<SK>(SplitScreen::RE_CUONG_HOA_SKIN, -1, skins, stones);
        SK::instance = screen;
        screen->Show(GameScreenState::gameScreen());
        return;
    }
    // Unknown actions end here without a log entry, so the message below is written only for known
    // actions that arrive with no screen open.
    if (op != ACTION_SET_ITEM && op != ACTION_SUCC && op != ACTION_HOI_NANG_CAP && op != ACTION_HE_SO_AN) return;
    // The workshop's other actions drive an open workshop only.
    if (!SK::instance) {
        ClientDiagnostics::LogDropped("Upgrade_Skin: action " + std::to_string(op) +
                                      " without a costume workshop; dropped");
        return;
    }
    switch (op) {
        case ACTION_SET_ITEM: setItem(dis); break;
        case ACTION_SUCC: result(dis); break;
        case ACTION_HOI_NANG_CAP: ask(dis); break;
        case ACTION_HE_SO_AN: SK::instance->valueMayMan = dis.readByte(); break;
        default: break;
    }
}

void SkinMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, UPGRADE_SKIN, SkinMessages, Upgrade_Skin);
}
