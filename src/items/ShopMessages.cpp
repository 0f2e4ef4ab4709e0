/*
 * Decodes the server's shop messages and turns them into item lists and tab pages. Each handler
 * takes the fields off the message in their fixed order and then builds or updates the screen.
 * Shop_NPC gets its list from readGoods, while the badge lists are read inside Shop_IconClanVip
 * with readAttributes. Panels end up in CanvasScreens::tabShopScr, which shopCurrent() compares
 * with the current screen, so later answers about purchases and cargo can find the open shop. The
 * badge store and the wheel are likewise kept in shared fields, because their follow-up messages
 * arrive separately.
 */
#include "items/ShopMessages.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "base/mSystem.h"
#include "base/myReader.h"
#include "effects/EffectNum.h"
#include "engine/Sound_Key.h"
#include "engine/mSound.h"
#include "events/HuyHieuClanScreen.h"
#include "items/Item.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/ItemHuyHieu.h"
#include "items/ItemRecords.h"
#include "items/ItemRequests.h"
#include "items/MainMaterial.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/TabChest.h"
#include "items/TabInventory.h"
#include "items/TabShop.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreenState.h"
#include "social/Clan_Screen.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/DataHairServer.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using Items = ShopMessages::Items;

// Colour numbers for the info lines; the owned, worn and not-sold ones are also given to
// colorName, so the name matches its line.
constexpr int8_t kPriceColour = 5;
constexpr int8_t kOwnedColour = 1;
constexpr int8_t kWornColour = 4;
constexpr int8_t kNotSoldColour = 6;

std::string goldLine(int price) { return T::price + " " + std::to_string(price) + " " + T::goldcoin; }
std::string rubyLine(int ruby) { return T::price + " " + std::to_string(ruby) + " " + T::ruby; }

// Called for goods that came without a price, where the line tells the player's state instead:
// colour 4 when worn, colour 1 when only owned.
void mark(MainItem& item, bool worn) {
    const int8_t colour = worn ? kWornColour : kOwnedColour;
    item.addInfoFrist(worn ? T::daTrangBi : T::dasuhuu, colour);
    item.colorName = colour;
}

// The null test matters: with no shop screen and no current screen the two pointers would compare
// equal, and callers go on to dereference tabShopScr.
bool shopCurrent() { return CanvasScreens::tabShopScr && CanvasScreens::currentScreen == CanvasScreens::tabShopScr; }

// Must stay in step with the switch in readGoods: a category handled there but absent here comes
// back as an empty list, with its records left unread.
bool carriesRecords(int8_t category) {
    switch (category) {
        case 3:
        case 4:
        case 7:
        case 8:
        case 11:
        case 102:
        case 103:
        case 105:
        case 107:
        case 108: return true;
        default: return false;
    }
}

}  // namespace

// Binds each command to the static handler that decodes its body; a new handler needs its own
// route here to be reached through this dispatcher.
void ShopMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, SHOP_NPC, ShopMessages, Shop_NPC);
    CORVESSA_ROUTE(d, HUY_HIEU_CLAN_VIP, ShopMessages, Shop_IconClanVip);
    CORVESSA_ROUTE(d, BUY_ITEM_SHOP, ShopMessages, Buy_Item_Shop);
    CORVESSA_ROUTE(d, BUY_POTION_OK, ShopMessages, Buy_Potion_Ok);
    CORVESSA_ROUTE(d, SHIP, ShopMessages, Ship);
}

// The records carry no field marks, so the reads of each category must match the body exactly in
// order and width; one read too many or too few shifts every record after it.
Items ShopMessages::readGoods(myReader& dis, int8_t kind, int8_t category) {
    Items out;
    const int16_t raw = dis.readShort();
    // Below 1 means none; a category without records reads nothing more.
    if (raw < 1 || !carriesRecords(category)) return out;
    // Every record takes three bytes at least: a count past the body is refused before the loop.
    const int n = dis.checkCount(raw, 3, "shop goods");
    // May be null while there is no own character; the boat and hair cases test it before
    // comparing parts.
    const auto& own = GameScreenState::player;
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<MainItem> item;
        switch (category) {
            case Item::CATEGORY: {
                item = ItemRecords::readUpdateItem(dis, false);
                // Currency and price follow the record and are read even when it gave no item, so
                // that the next record starts at the right byte. Currency 0 is gold and any other
                // value ruby; the amount goes into price either way.
                const int8_t currency = dis.readByte();
                const int price = dis.readInt();
                if (item) {
                    item->price = price;
                    item->addInfoFrist(
                        T::price + " " + std::to_string(price) + " " + (currency == 0 ? T::goldcoin : T::ruby),
                        kPriceColour);
                }
                break;
            }
            case MainObject::CAT_POTION:
            case MainObject::CAT_POTION_CLAN:
                item = ItemRecords::readUpdatePotion(dis, true, category);
                if (item) {
                    // The price came with the record itself. Gold wins when both prices are set,
                    // and a potion with neither gets no price line.
                    if (item->price > 0) {
                        item->addInfoFrist(goldLine(item->price), kPriceColour);
                    } else if (item->priceRuby > 0) {
                        item->addInfoFrist(rubyLine(item->priceRuby), kPriceColour);
                    }
                }
                break;
            case 7:
                item = ItemRecords::readUpdateMaterial(dis, true);
                // Unlike a potion, a material that was read gets a price line in every case: gold
                // from 1 upwards, otherwise ruby.
                if (item)
                    item->addInfoFrist(item->price >= 1 ? goldLine(item->price) : rubyLine(item->priceRuby),
                                       kPriceColour);
                break;
            case 11: {
                // This category has no reader in ItemRecords, so the item is filled field by field
                // here, and it gets no price line.
                auto plain = std::make_shared<MainItem>();
                plain->ID = dis.readShort();
                plain->typeObject = dis.readByte();
                plain->namepaint = dis.readUTF();
                plain->idIcon = dis.readShort();
                const std::string info = dis.readUTF();
                plain->isShop = true;
                plain->setInfoPotion(info);
                item = plain;
                break;
            }
            case 102: {
                auto boat = ItemRecords::readUpdateItemBoat(dis);
                // A part that cannot be read leaves the rest of the list unreadable.
                if (!boat) throw std::runtime_error("boat part record");
                // Both prices follow the part record. Gold is tested first, then ruby; a part with
                // neither is one the player already has. For example, price 0 and priceRuby 0 lead
                // to mark(), while price 0 and priceRuby 30 show a ruby line.
                boat->price = dis.readInt();
                boat->priceRuby = dis.readShort();
                if (boat->price >= 1) {
                    boat->addInfoFrist(goldLine(boat->price), kPriceColour);
                } else if (boat->priceRuby < 1) {
                    // The slot number comes from the message, so it is checked against myBoat
                    // before it is used as an index. A slot out of range, or no own character,
                    // counts as owned but not fitted.
                    const int k = boat->typeBoat;
                    const bool fitted = own && k >= 0 && k < static_cast<int>(own->myBoat.size()) &&
                                        own->myBoat[static_cast<size_t>(k)] == boat->idPart;
                    mark(*boat, fitted);
                } else {
                    boat->addInfoFrist(rubyLine(boat->priceRuby), kPriceColour);
                }
                item = boat;
                break;
            }
            case 103:
            case 108: {
                auto hair = ItemRecords::readUpdateItemHair(dis, category);
                if (!hair) throw std::runtime_error("hair part record");
                hair->price = dis.readInt();
                hair->priceRuby = dis.readShort();
                // The description is looked up by ID in dataInfoHair; the first match wins, and
                // without a match info stays as the record reader left it.
                for (const auto& d : MainObject::dataInfoHair) {
                    if (d && d->id == hair->ID) {
                        hair->info = d->info;
                        break;
                    }
                }
                if (hair->price >= 1) {
                    hair->addInfoFrist(goldLine(hair->price), kPriceColour);
                } else if (hair->priceRuby < 1) {
                    // Category 103 is compared with the hair the character wears and 108 with its
                    // head. The -1 is only a filler for a missing character, and the test of own
                    // in the next line keeps a part with icon -1 from matching it.
                    const int16_t ownPart = own ? (category == 103 ? own->hair : own->head) : int16_t{-1};
                    mark(*hair, own && hair->idIcon == ownPart);
                } else {
                    hair->addInfoFrist(rubyLine(hair->priceRuby), kPriceColour);
                }
                item = hair;
                break;
            }
            case 105: {
                auto set = ItemRecords::readUpdateItemFashion(dis);
                if (!set) throw std::runtime_error("costume record");
                set->price = dis.readInt();
                set->priceRuby = dis.readShort();
                set->LvUpgrade = dis.readByte();
                // The order of the tests decides the line: a gold price, a ruby price, then the
                // special prices -1 (not sold yet) and -2 (a gift), and last owned or worn. A
                // price of -1 with priceRuby 50 therefore shows the ruby price.
                if (set->price >= 1) {
                    set->addInfoFrist(goldLine(set->price), kPriceColour);
                } else if (set->priceRuby >= 1) {
                    set->addInfoFrist(rubyLine(set->priceRuby), kPriceColour);
                } else if (set->price == -1) {
                    set->addInfoFrist(T::chuaban, kNotSoldColour);
                    set->colorName = kNotSoldColour;
                } else if (set->price == -2) {
                    set->addInfoFrist(T::gift, kPriceColour);
                } else {
                    // In a shop of kind 114 a costume is marked as owned at most, even when its ID
                    // is the one being worn.
                    mark(*set, kind != 114 && set->ID == Player::idFashion);
                }
                item = set;
                break;
            }
            case CATEGORY_CREW_FLAG: {
                const int16_t id = dis.readShort();
                const int16_t icon = dis.readShort();
                const std::string name = dis.readUTF();
                const std::string info = dis.readUTF();
                const int16_t ruby = dis.readShort();
                auto flag = std::make_shared<Potion>(id, icon, name, info, ruby);
                // A flag with ruby 0 or below gets no price line.
                if (ruby > 0) flag->addInfoFrist(rubyLine(ruby), kPriceColour);
                item = flag;
                break;
            }
            default:
                // A category without records: nothing more is read.
                return out;
        }
        // A record whose reader returned null is left out, so the list can be shorter than n.
        if (item) out.addElement(item);
    }
    return out;
}

// Builds a screen of up to two pages, the bag first and then the shop or chest, and opens it on
// the second. Kind chooses the pages, and category chooses how the goods are read.
void ShopMessages::Shop_NPC(const std::shared_ptr<Message>& msg) {
    auto& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const std::string title = dis.readUTF();
    const int8_t category = dis.readByte();
    auto goods = std::make_shared<Items>(readGoods(dis, kind, category));
    // Read whole: the screen changes from here on.
    auto screen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    CanvasScreens::tabShopScr = screen;
    mVector<std::shared_ptr<MainTab>> pages;
    if (kind == KIND_CREW) {
        screen->isShopClan = true;
        // The crew bag is the character sheet's list, held without owning it.
        std::shared_ptr<Items> crewItems(std::shared_ptr<void>{}, &Player::vecInvenClan);
        auto crewBag =
            std::make_shared<TabInventory>(T::tabInven, crewItems, MainTabShop::INVENTORY_CLAN, MainTab::xTab);
        CanvasScreens::tabInvenClan = crewBag;
        crewBag->initCmd();
        pages.addElement(crewBag);
    } else if (category == CATEGORY_CREW_FLAG) {
        // Outside the crew kind, crew flags are shown without a bag page, which makes the shop
        // page 0.
        screen->isShopClan = true;
    } else if (CanvasScreens::tabInven) {
        pages.addElement(CanvasScreens::tabInven);
    }
    std::shared_ptr<TabShop> shop;
    if (kind == KIND_CHEST) {
        // The inventory page is one shared object that outlives this screen, so its mode is set at
        // every opening; otherwise it would keep the mode of the shop or chest opened before.
        if (CanvasScreens::tabInven) CanvasScreens::tabInven->typeInventory = MainTabShop::INVENTORY_CHEST;
        // The chest's rows come from TabChest::chestList(), not from the goods of this message,
        // and shop stays null.
        auto chest = std::make_shared<TabChest>(title, TabChest::chestList(), MainTab::xTab);
        chest->initCmd();
        pages.addElement(chest);
    } else {
        if (CanvasScreens::tabInven) CanvasScreens::tabInven->typeInventory = MainTabShop::INVENTORY_SHOP;
        shop = std::make_shared<TabShop>(title, goods, kind, MainTab::xTab);
        pages.addElement(shop);
    }
    screen->addVecTab(pages);
    // Page 1 is the shop or chest when a bag stands before it. If there is no inventory page yet,
    // the screen holds one page, and the next line brings the index from 1 down to 0.
    screen->idSelect = category == CATEGORY_CREW_FLAG ? 0 : 1;
    if (screen->idSelect >= pages.size()) screen->idSelect = pages.size() - 1;
    screen->Show(GameScreenState::gameScreen());
    // The chest starts on the tab row, every other kind on the page's contents.
    screen->typeCurrent = kind == KIND_CHEST ? TabScreen::TAB : TabScreen::INFO;
    screen->setTabSelect();
    // The null test covers a message of the chest kind, which makes no TabShop.
    if (kind == MainTabShop::SHOP_BOAT && shop) shop->beginFocus();
    if (category == 102) ItemRequests::Update_Part_Boat();
}

namespace {

// k attribute pairs, each one line of the base colour in percent kind 1.
void readAttributes(myReader& dis, MainItem& item) {
    // A pair takes exactly 3 bytes, one for the id and two for the value, so a count of 4 needs 12
    // bytes.
    const int k = dis.checkCount(dis.readByte(), 3, "badge attributes");
    for (int i = 0; i < k; ++i) {
        const int8_t id = dis.readByte();
        const int16_t value = dis.readShort();
        item.addInfo(id, value, infoShow::HARDCODE_INFO_CO_BAN, 1);
    }
}

// Only creates the screen for the two badge lists; it becomes the shop screen when showOnly stores
// it.
std::shared_ptr<TabScreen> crewPanelScreen() {
    auto screen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    screen->isShopClan = true;
    return screen;
}

// Opens a screen with a single page, so the selected index is 0. The pages and the index are set
// before Show, and setTabSelect comes last, as in Shop_NPC.
void showOnly(const std::shared_ptr<TabScreen>& screen, const std::shared_ptr<MainTab>& page,
              const std::shared_ptr<MainScreen>& behind) {
    mVector<std::shared_ptr<MainTab>> pages;
    pages.addElement(page);
    screen->addVecTab(pages);
    screen->idSelect = 0;
    // From here shopCurrent() measures against this panel, so a badge panel counts as the open
    // shop while it is the current screen.
    CanvasScreens::tabShopScr = screen;
    screen->Show(behind);
    screen->typeCurrent = TabScreen::INFO;
    screen->setTabSelect();
}

// The journey-badge wheel: opened by step 0, given each spin's result by step 1.
void badgeWheel(myReader& dis) {
    const int8_t step = dis.readByte();
    if (step == 0) {
        const int16_t id = dis.readShort();
        const int16_t count = dis.readShort();
        const int8_t kind = dis.readByte();
        const int16_t icon = dis.readShort();
        auto coins = std::make_shared<Potion>(kind, id, count, false);
        coins->idIcon = icon;
        auto wheel = std::make_shared<HuyHieuClanScreen>();
        wheel->potionQuay = coins;
        // A spin's result comes in a later message, and step 1 finds the open wheel through this
        // static field.
        HuyHieuClanScreen::instance = wheel;
        wheel->Show(GameScreenState::gameScreen());
    } else if (step == 1) {
        const int16_t left = dis.readShort();
        const int16_t icon = dis.readShort();
        std::shared_ptr<Potion> badge;
        // The kind byte is in the body only when an icon was sent. Reading it for icon -1 would
        // run past the end of the result.
        if (icon != -1) badge = std::make_shared<Potion>(dis.readByte(), int16_t{-1}, icon, "", int8_t{0});
        const auto wheel = HuyHieuClanScreen::instance;
        if (!wheel) {
            mSystem::outz("Shop_IconClanVip: a spin result with no wheel open, dropped");
            return;
        }
        // A null badge tells the wheel that the result carried no badge; left goes along in both
        // cases.
        wheel->takeResult(left, std::move(badge));
        mSound::playSound(Sound_Key::SOUND_EFF_COIN, mSound::volumeSound);
    }
}

}  // namespace

// The first byte chooses the layout of the rest. Ops 0 and 1 open a panel, 2 acts on a page that
// is already there, 3 goes to the wheel, and any other value changes nothing.
void ShopMessages::Shop_IconClanVip(const std::shared_ptr<Message>& msg) {
    auto& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case 0: {
            const std::string title = dis.readUTF();
            const int16_t raw = dis.readShort();
            // A count below 1 becomes 0 and the panel still opens, with no rows. A count of 20 is
            // accepted only if the body can hold 20 records of at least 9 bytes, which is 180.
            const int n = raw < 1 ? 0 : dis.checkCount(raw, 9, "crew badges");
            auto goods = std::make_shared<Items>();
            for (int i = 0; i < n; ++i) {
                const int16_t id = dis.readShort();
                const std::string name = dis.readUTF();
                const std::string info = dis.readUTF();
                const int16_t icon = dis.readShort();
                const std::string note = dis.readUTF();
                auto flag = std::make_shared<Potion>(id, icon, name, info, int16_t{0});
                readAttributes(dis, *flag);
                // The note stands before the attributes in the body but is added after them, so it
                // has to be held in a variable until they are read.
                if (!note.empty()) flag->addInfo(note, kPriceColour);
                goods->addElement(flag);
            }
            auto screen = crewPanelScreen();
            if (CanvasScreens::tabInven) CanvasScreens::tabInven->typeInventory = MainTabShop::INVENTORY_SHOP;
            auto page = std::make_shared<TabShop>(title, goods, CATEGORY_CREW_FLAG, MainTab::xTab);
            page->isSelect = false;
            showOnly(screen, page, GameScreenState::gameScreen());
            break;
        }
        case 1: {
            const int16_t raw = dis.readShort();
            const int n = raw < 1 ? 0 : dis.checkCount(raw, 9, "badges");
            auto badges = std::make_shared<Items>();
            for (int i = 0; i < n; ++i) {
                const int16_t id = dis.readShort();
                const std::string name = dis.readUTF();
                const std::string info = dis.readUTF();
                const int16_t icon = dis.readShort();
                const int8_t worn = dis.readByte();
                auto badge = std::make_shared<ItemHuyHieu>(id, icon, name, info);
                // Only the value 1 marks the badge as worn, in its first line and in the colour of
                // its name.
                if (worn == 1) {
                    badge->addInfoFrist(T::daTrangBi, kOwnedColour);
                    badge->colorName = kOwnedColour;
                }
                readAttributes(dis, *badge);
                badges->addElement(badge);
            }
            auto screen = crewPanelScreen();
            auto page =
                std::make_shared<TabInventory>(T::khoHuyHieu, badges, MainTabShop::INVENTORY_HUYHIEU, MainTab::xTab);
            // Op 2 reaches the badge store through this field. Shop_NPC puts the crew bag into the
            // same field.
            CanvasScreens::tabInvenClan = page;
            page->initCmd();
            // The store opens from the crew screen and returns there.
            showOnly(screen, page,
                     CanvasScreens::ClanScr ? std::static_pointer_cast<MainScreen>(CanvasScreens::ClanScr)
                                            : GameScreenState::gameScreen());
            break;
        }
        case 2: {
            const int16_t icon = dis.readShort();
            // Without such a page the selection is dropped.
            if (CanvasScreens::tabInvenClan) CanvasScreens::tabInvenClan->Use(icon);
            break;
        }
        case 3: badgeWheel(dis); break;
        default: break;
    }
}

// Marks the bought item in every TabShop page of the screen; the bag and other page types fail the
// cast and are passed over. When the shop is no longer the current screen there is nothing to
// update.
void ShopMessages::Buy_Item_Shop(const std::shared_ptr<Message>& msg) {
    auto& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t typeObject = dis.readByte();
    if (!shopCurrent()) return;
    for (const auto& page : CanvasScreens::tabShopScr->vecTabs) {
        if (auto shop = std::dynamic_pointer_cast<TabShop>(page)) shop->updateBuyItem(id, typeObject);
    }
}

// Needs no open shop: the text goes to the dialog's effects as the server wrote it.
void ShopMessages::Buy_Potion_Ok(const std::shared_ptr<Message>& msg) {
    const std::string text = msg->dis->readUTF();
    MsgDialog::addEff(std::make_shared<EffectNum>(text, 0, 0, 7));
}

// Result and text lead every answer, and only result 0 has a cargo id after them. An unknown
// result shows nothing, not even its text.
void ShopMessages::Ship(const std::shared_ptr<Message>& msg) {
    auto& dis = *msg->dis;
    const int8_t result = dis.readByte();
    const std::string text = dis.readUTF();
    switch (result) {
        case 0: {
            // Read before the dialog opens, so that a body ending here throws with nothing
            // changed.
            const int16_t cargo = dis.readShort();
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
            auto mark = std::make_shared<MainItem>(MainObject::CAT_POTION, cargo, int16_t{-1}, "", int8_t{0});
            MainTabShop::itemShipCur = mark;
            // The chosen cargo is remembered even without an open shop; only the request to
            // refresh the cargo mark depends on one.
            if (shopCurrent()) MainTabShop::isUpdateItemShip = true;
            break;
        }
        case 1:
            // Transport has started, so an open shop gives way to the game screen first and the
            // dialog is opened after it.
            if (shopCurrent() && CanvasScreens::gameScr) GameScreenState::gameScreen()->Show();
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
            break;
        case 2: CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text); break;
        default: break;
    }
}
