/*
 * Decodes item records from server messages into shared objects and turns money changes into
 * rising texts. Each reader takes its fields strictly in wire order, even those it drops, so that
 * the next record starts at the right byte. Potion and material stacks whose template is missing
 * go both to the caller and to a waiting list, which therefore share one object. Potion stacks are
 * also passed to the hot keys, and wheel tickets are announced through the wheel hook. updateMoney
 * stands apart from the readers and only compares and displays.
 */
#include "items/ItemRecords.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/OnDemand.h"
#include "base/myReader.h"
#include "items/Item.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/MainInfoItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// {attribute byte, value short} pairs.
constexpr int kLineBytes = 3;

// Reads a count byte and then that many lines. checkCount gets the size of one line, so an
// impossible count is refused before anything is reserved for it.
std::vector<std::shared_ptr<MainInfoItem>> readLines(myReader& dis, const char* what) {
    const int n = dis.checkCount(dis.readByte(), kLineBytes, what);
    std::vector<std::shared_ptr<MainInfoItem>> lines;
    lines.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int8_t id = dis.readByte();
        const int16_t v = dis.readShort();
        lines.push_back(std::make_shared<MainInfoItem>(id, v));
    }
    return lines;
}

}  // namespace

// Reads the whole record into locals first and builds the item afterwards, so a record that throws
// halfway leaves no half-filled item behind. The order of the reads is the record's layout and
// must not be changed.
std::shared_ptr<Item> ItemRecords::readUpdateItem(myReader& dis, bool /*isShop*/) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const int8_t klass = dis.readByte();
    const int8_t slot = dis.readByte();
    const int16_t icon = dis.readShort();
    const int16_t level = dis.readShort();
    const int8_t upgrade = dis.readByte();
    const int8_t colour = dis.readByte();
    const int8_t trade = dis.readByte();
    const int8_t lock = dis.readByte();
    const int8_t secondHoles = dis.readByte();
    const int time = dis.readInt();
    const int16_t forging = dis.readShort();
    const int8_t perfect = dis.readByte();
    const int8_t kichAn = dis.readByte();
    auto main = readLines(dis, "main attribute lines");
    auto sockets = readLines(dis, "socket attribute lines");
    const int8_t holes = dis.readByte();
    const int k = dis.checkCount(dis.readByte(), 2, "socket gems");
    auto gems = std::make_shared<std::vector<int16_t>>();
    for (int i = 0; i < k; ++i) gems->push_back(dis.readShort());

    std::vector<std::shared_ptr<MainInfoItem>> lines;
    // The marker 100 lies outside the 0 to 8 that MainItem::addInfo accepts as a colour, while the
    // socket lines below get a real colour as their marker.
    for (auto& l : main) {
        l->colorMain = 100;
        lines.push_back(l);
    }
    for (auto& l : sockets) {
        // A socket line takes its attribute's colour, blue for a colourless one (or an id the
        // table does not hold).
        const MainInfoItem* attr = MainItem::attribute(l->id);
        l->colorMain = attr && attr->color != 0 ? attr->color : 4;
        lines.push_back(l);
    }
    auto item = std::make_shared<Item>(Item::CATEGORY, id, icon, name, trade);
    item->setDataItem(level, klass, colour, time, slot, upgrade, holes, gems, forging, perfect, kichAn);
    item->IDMarket = id;
    item->typelock = lock;
    // A lock byte of 1 overrides the trade byte given to the constructor, so isTrade ends as 1
    // whatever was sent.
    if (lock == 1) item->isTrade = 1;
    item->numHoleDaDuc = secondHoles;
    // Main lines come first in the merged list. With 3 main and 2 socket lines it holds 5 entries
    // and the count passed is 3, the index of the first socket line.
    item->setInfoItem(lines, static_cast<int>(main.size()));
    return item;
}

std::shared_ptr<Potion> ItemRecords::readUpdatePotion(myReader& dis, bool isShop, int8_t cat) {
    const int16_t id = dis.readShort();
    const int16_t count = dis.readShort();
    // Tested only after both shorts are read, so the record's 4 bytes are consumed even for an
    // unknown category.
    if (cat != MainObject::CAT_POTION && cat != MainObject::CAT_POTION_CLAN) return nullptr;
    const auto tem = cat == MainObject::CAT_POTION ? Potion::getTemplatePotion(id) : Potion::templateOf(cat, id);
    std::shared_ptr<Potion> potion;
    // A template entry counts only once isUpdateTem is set. One without it is treated like a
    // missing one, and the stack is parked.
    if (tem && tem->isUpdateTem) {
        potion = std::make_shared<Potion>(cat, id, tem->idIcon, tem->name, tem->isTrade);
        potion->takeTemplate(*tem);
        potion->numPotion = count;
        potion->isShop = isShop;
        // The count and the shop flag are set before this call because MainItem::setInfoPotion
        // reads both when it decides on the quantity line. A false result means the description
        // text is not there yet, so the stack waits for it in a list of its own.
        if (!potion->getInfoPotion(tem->indexInfoPotion)) {
            OnDemand::park(Potion::vecPotionDonotInfo, std::static_pointer_cast<MainItem>(potion));
        }
    } else {
        potion = std::make_shared<Potion>(cat, id, count, isShop);
        OnDemand::park(Potion::vecPotionDonotData, potion);
        // The crew table is only sent whole: asked for once for the stacks that wait on it.
        if (cat == MainObject::CAT_POTION_CLAN) {
            OnDemand::whole(false, Potion::isAskClanTable,
                            [] { GlobalService::get_DATA(GlobalService::UP_DATE_DATA_POTION_CLAN); });
        }
    }
    // Reached by placeholders as well, since both branches above have made a stack by now.
    if (id == ID_TICKET_WHEEL || id == ID_TICKET_WHEEL_2) {
        if (auto* w = wheel.get()) w->ticketsRead();
    }
    // Hot keys holding this potion hold the new stack from now on.
    Hotkey::checkUpdatePotion(potion);
    return potion;
}

std::shared_ptr<Quest_Potion> ItemRecords::readUpdateQuestPotion(myReader& dis) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const int16_t count = dis.readShort();
    auto quest = std::make_shared<Quest_Potion>(id, name);
    quest->numPotion = count;
    quest->setInfoPotion(T::infoQuestPotion);
    return quest;
}

std::shared_ptr<MainMaterial> ItemRecords::readUpdateMaterial(myReader& dis, bool isShop) {
    const int8_t id = dis.readByte();
    const int16_t count = dis.readShort();
    // The table is keyed by the id's decimal text, so id 7 is looked up as "7".
    const auto tem = MainItem::hashMaterialTem.get(std::to_string(id));
    if (!tem) {
        auto waiting = std::make_shared<MainMaterial>(id, count);
        waiting->isShop = isShop;
        OnDemand::park(MainMaterial::vecMaterialDonotData, waiting);
        // The templates come as one table; the login asks for it while it is missing.
        if (GlobalService::isGetMaterial) {
            // Cleared before the request goes out, so a bag with ten unknown materials asks for
            // the table once and not ten times.
            GlobalService::isGetMaterial = false;
            GlobalService::get_DATA(GlobalService::DATA_MATERIAL);
        }
        return waiting;
    }
    auto m = std::make_shared<MainMaterial>(MainMaterial::CATEGORY, id, tem->name, tem->typeMaterial, tem->idIcon,
                                            count, tem->price, tem->priceRuby, tem->isTrade);
    m->isShop = isShop;
    m->info = tem->info;
    m->setInfoPotion(tem->info);
    return m;
}

std::shared_ptr<ItemBoat> ItemRecords::readUpdateItemBoat(myReader& dis) {
    const int8_t id = dis.readByte();
    const std::string name = dis.readUTF();
    const int8_t kind = dis.readByte();
    const int16_t image = dis.readShort();
    const int16_t icon = dis.readShort();
    return std::make_shared<ItemBoat>(id, icon, image, name, kind);
}

std::shared_ptr<ItemHair> ItemRecords::readUpdateItemHair(myReader& dis, int8_t typeObj) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    // This byte and the short after the icon are read only to keep the position. Without them the
    // icon, or the record that follows, would be taken from the wrong bytes.
    dis.readByte();
    const int16_t icon = dis.readShort();
    dis.readShort();
    return std::make_shared<ItemHair>(id, icon, name, typeObj);
}

std::shared_ptr<ItemFashion> ItemRecords::readUpdateItemFashion(myReader& dis) {
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const std::string desc = dis.readUTF();
    const int16_t icon = dis.readShort();
    const int n = dis.checkCount(dis.readByte(), 2, "costume parts");
    std::vector<int16_t> wear;
    for (int i = 0; i < n; ++i) wear.push_back(dis.readShort());
    auto f = std::make_shared<ItemFashion>(id, icon, name, desc, wear);
    // Set before setInfoPotion, which leaves out the quantity line for a shop item whose count is
    // at most 1.
    f->isShop = true;
    f->setInfoPotion(desc);
    return f;
}

Hook<ItemRecords::Wheel> ItemRecords::wheel{"ItemRecords::wheel"};

std::string ItemRecords::moneyChange(int64_t now, int64_t before) {
    // Taken unsigned: any two amounts differ by less than 2^64, so the size is exact.
    const uint64_t up = static_cast<uint64_t>(now) - static_cast<uint64_t>(before);
    // From 500 to 300 the unsigned difference wraps to 2^64 - 200, and 0 - up brings it back to
    // 200, giving "-200". Equal amounts give "+0".
    return now < before ? "-" + std::to_string(0 - up) : "+" + std::to_string(up);
}

// Starts one rising text for each amount that differs from the player's stored one, at a place
// chosen by the current screen. It stores nothing itself, and without a player it does nothing.
void ItemRecords::updateMoney(int64_t xu, int luong, int ticket) {
    const auto& own = GameScreenState::player;
    if (!own) return;
    const auto& current = CanvasScreens::currentScreen;
    // current is tested first, because a null current screen would otherwise equal a tab screen
    // that has not been made.
    const bool onTabs = current && (current == CanvasScreens::tabAllScr || current == CanvasScreens::tabShopScr);
    const bool onGame = current && current == CanvasScreens::gameScr;
    const auto change = &ItemRecords::moneyChange;
    const auto& coins = AvMain::fraMoney;
    if (xu != own->coin) {
        const std::string text = change(xu, own->coin);
        if (onTabs) {
            TabScreen::addEffectNumImage(text, MainTab::xMoney - 20, MainTab::yMoney + 10, 10, coins, 0);
        } else if (onGame) {
            GameScreen::addEffectNumImage(text, own->x, own->y - own->hOne, 10, coins, 0);
        }
    }
    if (luong != own->gem) {
        const std::string text = change(luong, own->gem);
        if (onTabs) {
            TabScreen::addEffectNumImage(text, MainTab::xMoney - 20, MainTab::yMoney + 23, 10, coins, 1);
        } else if (onGame) {
            GameScreen::addEffectNumImage(text, own->x, own->y - own->hOne, 10, coins, 1);
            Interface_Game::tickeffShowMoney = 40;
            Interface_Game::typeShowMoney = 0;
        } else if (auto* w = wheel.get(); w && w->isCurrent()) {
            // Only gems have a text on the wheel; a coin or ticket change goes unshown there.
            w->addEffectNumImage(text, MainTab::xMoney - 10, MainTab::yMoney + 36, 10, coins, 1);
        }
    }
    // Going from 5 tickets to 3 shows "-2". A gain is silent, and so is a loss on other screens.
    if (ticket < Player::ticket && onGame) {
        GameScreen::addEffectNumImage("-" + std::to_string(Player::ticket - ticket), own->x, own->y - own->hOne, 10,
                                      coins, 2);
        Interface_Game::tickeffShowMoney = 40;
        // When gems changed in the same call this replaces their type 0, so the ticket display
        // wins.
        Interface_Game::typeShowMoney = 1;
    }
}
