/*
 * Feeds hand-built byte records to the ItemRecords readers and checks the items that come out:
 * fields, information lines and the markers behind their colours. Record describes one equipment
 * item and serialises itself in wire order; read runs it through readUpdateItem and checks that no
 * byte is left. Items whose texts or templates have not arrived come back incomplete, wait on a
 * static list and are completed in place when the matching answer is delivered. Those tests create
 * a RequestCapture before the first read, so that requests can be counted. The last tests deliver
 * whole messages through the dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "base/myReader.h"
#include "items/Item.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/ItemRecords.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "workshop/ScreenUpgrade.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

using itemtest::FakeOwner;
using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

// One equipment record, field by field; the defaults make a plain item.
struct Record {
    int id = 501;
    std::string name = "Driftwood Cutlass";
    int klass = 0, slot = 0, icon = 33, level = 12, upgrade = 0, colour = 1, trade = 0, lock = 0, second = 0;
    // A kichAn of -1 adds no special attack text, so such a record's lines begin with the basic
    // heading.
    int time = 0, forging = 7, perfect = 0, kichAn = -1;
    std::vector<std::pair<int, int>> main = {{0, 30}};
    std::vector<std::pair<int, int>> sockets;
    int holes = 0;
    std::vector<int> gems;

    // The write order is the wire format, so a field moved here shifts everything the reader takes
    // after it. The three lists (main lines, sockets, gems) carry a one-byte count before their
    // entries, and the number of holes is sent apart from the number of gems.
    Wire wire() const {
        Wire w;
        w.s(id).t(name).b(klass).b(slot).s(icon).s(level).b(upgrade).b(colour).b(trade).b(lock).b(second);
        w.i(time).s(forging).b(perfect).b(kichAn);
        w.b(static_cast<int>(main.size()));
        for (auto [a, v] : main) w.b(a).s(v);
        w.b(static_cast<int>(sockets.size()));
        for (auto [a, v] : sockets) w.b(a).s(v);
        w.b(holes).b(static_cast<int>(gems.size()));
        for (int g : gems) w.s(g);
        return w;
    }
};

myReader readerOf(const Bytes& bytes) {
    // The bytes are copied into a vector the reader shares, so the wire they came from may be
    // destroyed first.
    return myReader(std::make_shared<std::vector<int8_t>>(bytes.begin(), bytes.end()));
}

// Leftover bytes matter because records follow one another inside a message, and one unread byte
// would misplace the next record. The result is not checked for null here.
std::shared_ptr<Item> read(const Record& r) {
    myReader dis = readerOf(r.wire().bytes);
    auto item = ItemRecords::readUpdateItem(dis, false);
    EXPECT_EQ(dis.available(), 0) << "the whole record is read";
    return item;
}

// The markers of the lines, in order.
std::vector<int> markers(const MainItem& item) {
    std::vector<int> out;
    for (const auto& l : item.vecInfo) out.push_back(l->colorMain);
    return out;
}

class ItemRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        itemtest::defaultAttributes();
        T::loadT();
        T::mFullSet = {"set one", "set two", "set three", "set four", "set five", "set six"};
    }
    std::shared_ptr<FakeOwner> own = std::make_shared<FakeOwner>();
    testsupport::HookFill<MainItem::Owner> fill{MainItem::owner, own};
};

TEST_F(ItemRecordTest, PlainEquipmentFieldsAndLines) {
    Record r;
    r.klass = 2;
    r.slot = 4;
    r.upgrade = 3;
    r.time = 900;
    r.main = {{0, 30}, {1, 125}};
    r.sockets = {{2, 40}};
    r.holes = 3;
    r.gems = {250, 50};
    r.second = 1;
    const auto item = read(r);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->typeObject, 3);
    EXPECT_EQ(item->ID, 501);
    EXPECT_EQ(item->IDMarket, 501);
    EXPECT_EQ(item->charClass, 2);
    EXPECT_EQ(item->typeEquip, 4);
    EXPECT_EQ(item->idIcon, 33);
    EXPECT_EQ(item->Lv_RQ, 12);
    EXPECT_EQ(item->timeUse, 900);
    EXPECT_EQ(item->numLoKham, 3);
    EXPECT_EQ(item->numHoleDaDuc, 1);
    EXPECT_EQ(*item->mDaKham, (std::vector<int16_t>{250, 50}));
    EXPECT_EQ(item->namepaint, "Driftwood Cutlass +3");
    EXPECT_EQ(item->indexSort, 3);
    // Lines of known attributes keep their value but leave the text empty at this stage, hence the
    // blanks; an attribute outside the table would read "null" instead.
    const std::vector<std::string> want = {
        T::thongtincoban, T::Lv + ": 12", T::chetac + "7", T::thongtinchiso, "", "", T::thongtindakham, ""};
    EXPECT_EQ(itemtest::texts(*item), want);
    EXPECT_EQ(markers(*item), (std::vector<int>{-99, -100, -1, -98, 100, 100, -99, 4}))
        << "a colourless socket attribute shows blue";
    EXPECT_EQ(item->vecInfo.elementAt(1)->color, 4) << "level reached";
    EXPECT_EQ(item->vecInfo.elementAt(5)->color, 6) << "a main line takes its table colour";
    EXPECT_EQ(item->vecInfo.elementAt(5)->value, 125);
}

TEST_F(ItemRecordTest, LevelLineLockAndTradeLock) {
    struct Case {
        const char* what;
        int slot, trade, lock, ownLevel;
        int8_t wantTrade;
        bool tradeLine, levelLine;
        int levelColour;
    };
    // The record asks for level 12: an owner at 5 gets that line in colour 3, one at 20 in colour
    // 4. A lock alone turns isTrade to 1 without a trade line; trade 2 is kept and adds the line;
    // slot 10 drops the level line.
    const std::vector<Case> cases = {
        {"below the level", 0, 0, 0, 5, 0, false, true, 3},
        {"locked", 0, 0, 1, 20, 1, false, true, 4},
        {"trade-locked", 0, 2, 0, 20, 2, true, true, 4},
        {"slot kind 10", 10, 0, 0, 20, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        own->lv = c.ownLevel;
        Record r;
        r.slot = c.slot;
        r.trade = c.trade;
        r.lock = c.lock;
        const auto item = read(r);
        ASSERT_TRUE(item) << c.what;
        EXPECT_EQ(item->isTrade, c.wantTrade) << c.what;
        EXPECT_EQ(item->typelock, c.lock) << c.what;
        const auto lines = itemtest::texts(*item);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), T::khoagiaodich) == 1, c.tradeLine) << c.what;
        const auto level = std::find(lines.begin(), lines.end(), T::Lv + ": 12");
        // Fatal on a mismatch, because the index below is computed from this iterator and would
        // point past the last line if the level line were missing.
        ASSERT_EQ(level != lines.end(), c.levelLine) << c.what;
        if (c.levelLine) {
            EXPECT_EQ(item->vecInfo.elementAt(static_cast<int>(level - lines.begin()))->color, c.levelColour);
        }
    }
}

TEST_F(ItemRecordTest, FullSetSectionsByUpgradeLevel) {
    struct Case {
        int upgrade;
        std::vector<int> between;  // markers between the forging line and the attribute heading
    };
    // After the heading -99 comes 100 plus the steps above +10, then one marker for each level
    // from +11 up: +13 gives 103, then 101, 102, 103. At +15 a further 105 closes the section. +10
    // and +16 have no section.
    const std::vector<Case> cases = {
        {10, {}},
        {11, {-99, 101, 101}},
        {13, {-99, 103, 101, 102, 103}},
        {15, {-99, 105, 101, 102, 103, 104, 105, 105}},
        {16, {}},
    };
    for (const Case& c : cases) {
        Record r;
        r.upgrade = c.upgrade;
        const auto item = read(r);
        auto m = markers(*item);
        // Heading, level, forging come first; the attribute heading and one line last.
        const std::vector<int> between(m.begin() + 3, m.end() - 2);
        EXPECT_EQ(between, c.between) << "upgrade " << c.upgrade;
    }
    Record r;
    r.upgrade = 15;
    const auto lines = itemtest::texts(*read(r));
    EXPECT_EQ(lines[4], T::fullset + "15");
    EXPECT_EQ(lines[10], "set six");
}

TEST_F(ItemRecordTest, SpecialItemsCarryTheirColourInTheLevel) {
    struct Case {
        int colour, upgrade;
        int8_t wantColour, wantSpec;
        int border;
    };
    // With the heart icon and colour 0, the upgrade carries two values: 37 gives colour 3 and
    // border 7. The colour stops at 9, so 100 and 120 both give 9, with borders 0 and 10. Colour 2
    // leaves the item ordinary, and its border is the upgrade itself.
    const std::vector<Case> cases = {
        {0, 37, 3, 1, 7},
        {0, 100, 9, 1, 0},
        {0, 120, 9, 1, 10},
        {2, 37, 2, 0, 37},
    };
    for (const Case& c : cases) {
        Record r;
        r.icon = Item::ICON_HEART;
        r.colour = c.colour;
        r.upgrade = c.upgrade;
        const auto item = read(r);
        EXPECT_EQ(item->colorName, c.wantColour) << c.upgrade;
        EXPECT_EQ(item->typeSpec, c.wantSpec) << c.upgrade;
        EXPECT_EQ(item->borderLevel(), c.border) << c.upgrade;
        const auto lines = itemtest::texts(*item);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), T::Lv + ": 12") == 0, c.wantSpec == 1) << c.upgrade;
    }
}

TEST_F(ItemRecordTest, SocketHeadingOnlyBetweenMainAndSocketLines) {
    Record noMain;
    noMain.main = {};
    noMain.sockets = {{1, 4}, {3, 2}};
    const auto a = read(noMain);
    const auto aLines = itemtest::texts(*a);
    // With no main lines before them there is nothing to separate, so the socket lines stand
    // without a heading.
    EXPECT_EQ(std::count(aLines.begin(), aLines.end(), T::thongtindakham), 0);
    EXPECT_EQ(markers(*a).back(), 1) << "a socket line takes its attribute's colour";
    EXPECT_EQ(*(markers(*a).end() - 2), 6);
    Record noSockets;
    noSockets.main = {{0, 1}, {0, 2}};
    const auto b = read(noSockets);
    const auto bLines = itemtest::texts(*b);
    EXPECT_EQ(std::count(bLines.begin(), bLines.end(), T::thongtindakham), 0);
}

TEST_F(ItemRecordTest, UnknownAttributesKeepTheItem) {
    Record r;
    // Ids 70 and -4 miss the four-row table, one above and one below. Their lines are kept as
    // "null", so an unknown id does not cost the whole item.
    r.main = {{0, 5}, {70, 9}};
    r.sockets = {{-4, 3}};
    const auto item = read(r);
    ASSERT_TRUE(item);
    const auto lines = itemtest::texts(*item);
    EXPECT_EQ(lines.back(), "null");
    // Counted from the end: the socket line, the socket heading, then the main line with id 70.
    EXPECT_EQ(*(lines.end() - 3), "null");
}

// A cut record fails the message: the reader throws wherever the body ends.
TEST_F(ItemRecordTest, ACutRecordThrowsAtEveryCut) {
    Record r;
    r.main = {{0, 5}};
    r.sockets = {{1, 3}};
    r.gems = {60};
    const Bytes whole = r.wire().bytes;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        myReader dis = readerOf(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        EXPECT_ANY_THROW(ItemRecords::readUpdateItem(dis, false)) << "cut at " << cut;
    }
    Record huge;
    Wire w = huge.wire();
    // A count of lines the body cannot hold is refused before anything is made of it.
    w.bytes[w.bytes.size() - 7] = 100;
    myReader dis = readerOf(w.bytes);
    EXPECT_THROW(ItemRecords::readUpdateItem(dis, false), std::length_error);
}

TEST_F(ItemRecordTest, SpecialAttackTextsAreAskedOnceAndCompleteTheWaitingItems) {
    RequestCapture cap;
    Record r;
    r.kichAn = 5;
    const auto first = read(r);
    const auto second = read(r);
    EXPECT_EQ(itemtest::texts(*first).front(), T::thongtincoban) << "no violet lines yet";
    int asked = 0;
    // Command and body are matched together, so other requests do not count. Two items need text
    // 5, but the second read finds it already asked for.
    for (const auto& s : cap.sent()) asked += s.command == Cmd_Message::CMD_GET_TEMPLATE && s.body == Bytes{96, 0, 5};
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Item::vecItemKichAnCheckInfo.size(), 2);

    deliver(Cmd_Message::CMD_GET_TEMPLATE, Wire().b(96).b(5).t("Rips the mainsail"));
    EXPECT_EQ(Item::vecItemKichAnCheckInfo.size(), 0);
    EXPECT_EQ(itemtest::texts(*first).front(), "Rips the mainsail");
    EXPECT_EQ(first->vecInfo.elementAt(0)->color, 2);
    // The completed lines are what a build with the text known begins with.
    const auto known = read(r);
    // An item that waited must end up the same as one read with the text known; otherwise what the
    // player sees would depend on the order of arrival.
    EXPECT_EQ(itemtest::texts(*known), itemtest::texts(*second));

    // The whole list (data kind 26) completes the waiting items too.
    r.kichAn = 1;
    // The answer above brought text 5 alone, so this item waits for text 1. In the whole list the
    // position is the id: 0 is "Boards", 1 is "Sinks".
    const auto third = read(r);
    ASSERT_EQ(Item::vecItemKichAnCheckInfo.size(), 1);
    deliver(Cmd_Message::GET_DATA, Wire().b(GlobalService::DATA_ATTRI_KICH_AN).b(2).t("Boards").t("Sinks"));
    EXPECT_EQ(Item::vecItemKichAnCheckInfo.size(), 0);
    EXPECT_EQ(itemtest::texts(*third).front(), "Sinks");
}

TEST_F(ItemRecordTest, StackAndPartRecords) {
    {
        Wire w;
        w.s(77).t("Gull feather").s(4);
        myReader dis = readerOf(w.bytes);
        const auto q = ItemRecords::readUpdateQuestPotion(dis);
        EXPECT_EQ(q->typeObject, 5);
        EXPECT_EQ(q->idIcon, 77);
        EXPECT_EQ(q->numPotion, 4);
        EXPECT_EQ(q->isTrade, 1);
        EXPECT_EQ(q->indexSort, 2);
    }
    {
        Wire w;
        w.b(3).t("Jib sail").b(1).s(812).s(7);
        myReader dis = readerOf(w.bytes);
        const auto b = ItemRecords::readUpdateItemBoat(dis);
        EXPECT_EQ(b->typeObject, 102);
        // The record's last short is 7 and the icon reads 507, so the reader adds 500 to it.
        EXPECT_EQ(b->idIcon, 507);
        EXPECT_EQ(b->idPart, 812);
        EXPECT_EQ(b->typeBoat, 1);
        EXPECT_EQ(b->namepaint, "Jib sail");
    }
    // Both kinds share one layout; the kind passed in picks typePart, 5 for 103 and 0 for 108. The
    // icon -1 must stay negative.
    for (int kind : {103, 108}) {
        Wire w;
        w.s(14).t("Sea braid").b(9).s(-1).s(3);
        myReader dis = readerOf(w.bytes);
        const auto h = ItemRecords::readUpdateItemHair(dis, static_cast<int8_t>(kind));
        EXPECT_EQ(dis.available(), 0);
        EXPECT_EQ(h->typeObject, kind);
        EXPECT_EQ(h->typePart, kind == 103 ? 5 : 0);
        EXPECT_EQ(h->idIcon, -1);
    }
    {
        Wire w;
        w.s(6).t("Storm coat").t("Keeps the spray out").s(45).b(2).s(300).s(301);
        myReader dis = readerOf(w.bytes);
        const auto f = ItemRecords::readUpdateItemFashion(dis);
        EXPECT_EQ(f->typeObject, 105);
        EXPECT_EQ(f->mWearing, (std::vector<int16_t>{300, 301}));
        EXPECT_TRUE(f->isShop);
        EXPECT_EQ(itemtest::texts(*f), std::vector<std::string>{"Keeps the spray out"});
    }
}

TEST_F(ItemRecordTest, PotionRecordsByCategoryAndTemplate) {
    RequestCapture cap;
    MainItem::hashPotionTem.put(
        "12", Potion::Update_Potion_Tem(4, 12, 90, "Brine tonic", "", 0, 300, 0, 1, 1500, 40, 0, "Drink"));
    // The template points to its description by number, under the key "3" in a separate table.
    // Both are in place before the read, since the lines are built then.
    MainItem::hashPotionTem.get("12")->indexInfoPotion = 3;
    Potion::hashInfoPotion.put("3", "Tastes of the harbour");
    {
        Wire w;
        w.s(12).s(6);
        myReader dis = readerOf(w.bytes);
        const auto p = ItemRecords::readUpdatePotion(dis, false, 4);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isUpdateTem);
        EXPECT_EQ(p->numPotion, 6);
        EXPECT_EQ(p->idIcon, 90);
        EXPECT_EQ(p->indexHotKey, 501);
        EXPECT_EQ(p->timeDelayPotion, 1500);
        EXPECT_EQ(itemtest::texts(*p), (std::vector<std::string>{"Tastes of the harbour", T::soluong + ": 6"}));
    }
    {
        // No such category: read whole, no item, the next record still reads.
        Wire w;
        w.s(12).s(6).s(12).s(1);
        myReader dis = readerOf(w.bytes);
        // The four bytes of the first record must be consumed even though no item results, or the
        // next read would start inside it.
        EXPECT_FALSE(ItemRecords::readUpdatePotion(dis, false, 9));
        EXPECT_TRUE(ItemRecords::readUpdatePotion(dis, false, 4));
    }
    {
        // A crew potion without its table waits as a placeholder; the table is asked for once.
        Wire w;
        w.s(40).s(2).s(41).s(3);
        myReader dis = readerOf(w.bytes);
        // Ids 40 and 41 both lack data. Each placeholder keeps its own count, while one table
        // serves both and is requested a single time.
        const auto a = ItemRecords::readUpdatePotion(dis, false, 8);
        const auto b = ItemRecords::readUpdatePotion(dis, false, 8);
        ASSERT_TRUE(a && b);
        EXPECT_FALSE(a->isUpdateTem);
        EXPECT_EQ(b->numPotion, 3);
        int asked = 0;
        for (const auto& s : cap.sent()) {
            asked += s.command == Cmd_Message::GET_DATA && s.body == Bytes{GlobalService::UP_DATE_DATA_POTION_CLAN};
        }
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Potion::vecPotionDonotData.size(), 2);
    }
}

TEST_F(ItemRecordTest, MaterialRecordsWaitForTheirTemplates) {
    RequestCapture cap;
    GlobalService::isGetMaterial = true;
    Wire w;
    w.b(9).s(14);
    myReader dis = readerOf(w.bytes);
    // Without a template the item still comes back, with its count filled in. The caller holds
    // this same object when the template completes it later.
    const auto waiting = ItemRecords::readUpdateMaterial(dis, false);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->isUpdateTem);
    EXPECT_EQ(waiting->numPotion, 14);
    EXPECT_EQ(cap.sent().size(), 1u);
    EXPECT_EQ(cap.sent()[0].body, Bytes{GlobalService::DATA_MATERIAL});

    // The info texts are filled before the answer arrives, because its delivery builds the lines
    // of the waiting item.
    T::mMaterialInfo = {"Grinds an edge", "Splits a plank"};
    deliver(Cmd_Message::GET_DATA,
            Wire().b(GlobalService::DATA_MATERIAL).b(1).b(9).t("Whetstone").b(0).b(21).i(60).s(2).b(1));
    EXPECT_TRUE(waiting->isUpdateTem);
    EXPECT_EQ(waiting->name, "Whetstone");
    EXPECT_EQ(waiting->idIcon, 21);
    EXPECT_EQ(waiting->price, 60);
    EXPECT_EQ(itemtest::texts(*waiting), (std::vector<std::string>{"Grinds an edge", T::soluong + ": 14"}));
    EXPECT_EQ(MainMaterial::vecMaterialDonotData.size(), 0);

    Wire again;
    again.b(9).s(2);
    myReader dis2 = readerOf(again.bytes);
    const auto known = ItemRecords::readUpdateMaterial(dis2, true);
    EXPECT_TRUE(known->isUpdateTem);
    EXPECT_TRUE(known->isShop);
    EXPECT_EQ(known->indexSort, 1);
}

// The own character's worn items arrive in CHAR_WEARING, through the real dispatcher.
TEST_F(ItemRecordTest, OwnWornItemsAreReadIntoTheWornTable) {
    auto me = std::make_shared<MainObject>();
    me->ID = 1;
    me->typeObject = MainObject::CAT_PLAYER;
    GameScreenState::player = me;
    GameScreenState::vecPlayers.addElement(me);
    Record weapon;
    weapon.id = 601;
    Record heart;
    heart.id = 602;
    heart.icon = Item::ICON_HEART;
    heart.colour = 0;
    heart.upgrade = 44;
    Wire w;
    // The header ends with the slot count 3. A slot is a presence byte, the record if present, and
    // a short that follows even an empty slot; a reader that skipped it there would misread the
    // next slot.
    w.s(1).b(MainObject::CAT_PLAYER).s(3).s(4).b(3);
    w.b(1);
    const Bytes cutlass = weapon.wire().bytes;
    w.bytes.insert(w.bytes.end(), cutlass.begin(), cutlass.end());
    w.s(21);
    w.b(0).s(22);
    w.b(1);
    const Bytes h = heart.wire().bytes;
    w.bytes.insert(w.bytes.end(), h.begin(), h.end());
    w.s(23);
    TabScreen::isRefresh = false;
    deliver(Cmd_Message::CHAR_WEARING, w.bytes);
    ASSERT_TRUE(me->hashEquip.get("0"));
    EXPECT_EQ(me->hashEquip.get("0")->ID, 601);
    // Keys are positions in the message: both records carry slot 0, yet they land under "0" and
    // "2", and the empty position leaves no entry.
    EXPECT_FALSE(me->hashEquip.get("1"));
    EXPECT_EQ(me->hashEquip.get("2")->ID, 602);
    EXPECT_EQ(me->lvHeart, 44);
    EXPECT_TRUE(TabScreen::isRefresh);
}

}  // namespace

namespace {

// The bag's sell prices (data kind 8) and the workshop's rate tables (kind 19).
TEST(ItemDataKindsTest, SellPricesAndUpgradeRates) {
    deliver(Cmd_Message::GET_DATA, Wire().b(GlobalService::DATA_SELL_SHOP).s(25).s(900).s(4).bytes);
    EXPECT_EQ(TabInventory::priceItemSell, 25);
    EXPECT_EQ(TabInventory::maxPriceItemSell, 900);
    EXPECT_EQ(TabInventory::pricePotionSell, 4);

    // Two tables in one body, each with a one-byte count before its shorts. They are stored one at
    // a time, so in the cut message below the second table, which announces four entries and
    // brings one, leaves the old 70 in place.
    deliver(Cmd_Message::GET_DATA,
            Wire().b(GlobalService::DATA_TILE_CUONGHOA).b(3).s(1000).s(800).s(450).b(1).s(70).bytes);
    EXPECT_EQ(ScreenUpgrade::mTileUpdate, (std::vector<int16_t>{1000, 800, 450}));
    EXPECT_EQ(ScreenUpgrade::mTileGhepDa, std::vector<int16_t>{70});
    // A body cut in the second table keeps the first table it brought; a bad first count
    // changes neither.
    deliver(Cmd_Message::GET_DATA, Wire().b(GlobalService::DATA_TILE_CUONGHOA).b(2).s(5).s(6).b(4).s(1).bytes);
    EXPECT_EQ(ScreenUpgrade::mTileUpdate, (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(ScreenUpgrade::mTileGhepDa, std::vector<int16_t>{70});
    deliver(Cmd_Message::GET_DATA, Wire().b(GlobalService::DATA_TILE_CUONGHOA).b(-1).bytes);
    EXPECT_EQ(ScreenUpgrade::mTileUpdate, (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(ScreenUpgrade::mTileGhepDa, std::vector<int16_t>{70});
}

}  // namespace
