/*
 * Decodes the market message and turns it into screen changes. Market reads an op byte, then opens
 * the tabbed market screen, hands a decoded list of rows to the open one, or makes a page chooser
 * the current dialog. Equipment rows come from ItemRecords and stacks from readUpdatePotionMarket;
 * readRows then adds the market fields both share. CanvasScreens::tabMarketScr links the steps:
 * openMarket sets it, and row lists are dropped while it is null. The reads follow the order of
 * the bytes in the message, so moving one shifts the meaning of what comes after it.
 */
#include "items/MarketMessages.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/myReader.h"
#include "engine/MotherCanvas.h"
#include "items/Item.h"
#include "items/ItemRecords.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/ScreenMarket.h"
#include "items/TabInventory.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreenState.h"
#include "scene/MsgArea.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using Items = MainTab::Items;

// The price, the seconds left and the state that follow every row's record.
void readMarketFields(myReader& dis, MainItem& row) {
    row.priceVND = dis.readInt();
    row.setTimeMarket(dis.readInt());
    row.typeMarket = dis.readByte();
}

// The rows of ops 3 and 9 after the market index; throws on a body cut short.
Items readRows(myReader& dis, bool anyKind) {
    Items rows;
    // The 9 passed below is 4 bytes of price, 4 of time and 1 of state, as readMarketFields takes
    // them; it is a lower bound, since the record itself comes on top. A count of 0 or less gives
    // an empty list.
    const int16_t raw = dis.readShort();
    // Every row carries at least its price, time and state.
    const int n = raw < 1 ? 0 : dis.checkCount(raw, 9, "market rows");
    for (int i = 0; i < n; ++i) {
        // Op 9 puts a kind byte before each row; op 3 sends none and its rows are all equipment.
        const int8_t kind = anyKind ? dis.readByte() : MainObject::CAT_ITEM;
        std::shared_ptr<MainItem> row;
        if (kind == MainObject::CAT_ITEM) {
            row = ItemRecords::readUpdateItem(dis, false);
        } else {
            row = MarketMessages::readUpdatePotionMarket(dis, kind);
        }
        // Without a decoded row the place where the next one starts is unknown, so the list is
        // given up instead of being read out of step.
        if (!row) throw std::runtime_error("market row of kind " + std::to_string(kind));
        readMarketFields(dis, *row);
        rows.addElement(row);
    }
    return rows;
}

}  // namespace

void MarketMessages::registerRoutes(GlobalMessageHandler& d) {
    d.route(Cmd_Message::MARKET, "Market", &MarketMessages::Market);
}

// Takes three shorts whatever the kind: market id, template id, count. Another kind then gives
// null, which readRows turns into an exception.
std::shared_ptr<MainItem> MarketMessages::readUpdatePotionMarket(myReader& dis, int8_t kind) {
    const int16_t idMarket = dis.readShort();
    const int16_t id = dis.readShort();
    const int16_t count = dis.readShort();
    std::shared_ptr<MainItem> row;
    if (kind == MainObject::CAT_POTION) {
        // A plain row of the potion's kind: its icon and name come from the template, its count
        // is written beside it, not on the icon.
        const auto tem = Potion::getTemplatePotion(id);
        // With no template the row is still made, with icon -1 and no name from here; a material
        // without a template throws instead, further down.
        auto stack = std::make_shared<MainItem>(MainObject::CAT_POTION, tem ? tem->idIcon : int16_t{-1}, id);
        stack->numPotion = count;
        if (tem) {
            stack->name = tem->name;
            stack->namepaint = tem->namepaint;
        }
        // A template not filled in yet lends whatever text it has. A filled one names its text by
        // index, and when that text is not held the row joins the list that
        // Potion::checkVecNonInfo goes through as texts arrive.
        if (tem && !tem->isUpdateTem) {
            stack->setInfoPotion(tem->info);
        } else if (tem && !stack->getInfoPotion(tem->indexInfoPotion)) {
            Potion::vecPotionDonotInfo.addElement(stack);
        }
        row = stack;
    } else if (kind == MainObject::CAT_POTION_MATERIAL) {
        const auto tem = MainItem::hashMaterialTem.get(std::to_string(id));
        if (!tem) throw std::runtime_error("market material without template: " + std::to_string(id));
        auto stack = std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, tem->idIcon, id);
        stack->numPotion = count;
        stack->name = tem->name;
        stack->namepaint = tem->namepaint;
        stack->setInfoPotion(tem->info);
        row = stack;
    } else {
        return nullptr;
    }
    // The market id is kept apart from ID, which holds the template id for a stack.
    row->IDMarket = idMarket;
    row->numPotion = count;
    return row;
}

void MarketMessages::openMarket() {
    // Centres a block of wTab + 130 pixels on hw. With wTab 200 and hw 240 that gives 240 - 165 =
    // 75; with hw 120 it would be -45, so 0 is used.
    const int x = std::max(0, MotherCanvas::hw - (MainTab::wTab + 130) / 2);
    auto screen = std::make_shared<TabScreen>(x, 0);
    CanvasScreens::tabMarketScr = screen;
    struct Page {
        // A reference, not a copy: the names belong to T, and a Page serves only within this call.
        const std::string& name;
        int8_t market;
    };
    using SM = ScreenMarket;
    const Page pages[] = {
        {T::tabHat_Wea, SM::INDEX_MARKET_WEA},    {T::tabAo_Quan, SM::INDEX_MARKET_AO},
        {T::tabTranhsuc, SM::INDEX_MARKET_SUC},   {T::tabNguyenLieu, SM::INDEX_MARKET_NGUYEN_LIEU},
        {T::tabVatPham, SM::INDEX_MARKET_POTION}, {T::tabChest, SM::INDEX_MARKET_CHEST},
    };
    mVector<std::shared_ptr<MainTab>> tabs;
    for (const Page& p : pages) {
        tabs.addElement(std::make_shared<ScreenMarket>(p.name, nullptr, screen, p.market));
        // The first page becomes current as soon as it is there.
        if (tabs.size() == 1) screen->addVecTab(tabs);
    }
    auto bag = std::make_shared<TabInventory>(T::tabInven, Player::vecInventory, MainTabShop::INVENTORY_MARKET, x);
    CanvasScreens::tabInvenMarket = bag;
    bag->initCmd();
    tabs.addElement(bag);
    // The second hand-over replaces the one-page list with the full set, the six market pages and
    // the bag in last place.
    screen->addVecTab(tabs);
    screen->idSelect = 0;
    screen->Show(GameScreenState::gameScreen());
    screen->setTabSelect();
}

void MarketMessages::Market(const std::shared_ptr<Message>& msg) {
    auto& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case OP_OPEN: openMarket(); break;
        case OP_ROWS_EQUIP:
        case OP_ROWS_ANY: {
            // Lists for a market that is not open are not read.
            const auto screen = CanvasScreens::tabMarketScr;
            if (!screen) return;
            const int8_t market = dis.readByte();
            // A throw in here leaves before updateVecDataMarket, so the page keeps the rows it
            // had.
            const Items rows = readRows(dis, op == OP_ROWS_ANY);
            screen->updateVecDataMarket(market, rows);
            break;
        }
        case OP_PAGES: {
            // The byte is signed, so 0xFF reads as -1 and becomes 0 pages; cast to size_t
            // unclamped, it would ask for an enormous vector.
            const int n = std::max<int>(0, dis.readByte());
            auto chooser = std::make_shared<MsgArea>();
            chooser->setinfoChangeArea(std::vector<int8_t>(static_cast<size_t>(n), 0), MsgArea::TYPE_PAGE_MARKET);
            CanvasScreens::currentDialog = chooser;
            break;
        }
        default: break;
    }
}
