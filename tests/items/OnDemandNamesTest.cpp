/*
 * Checks names that are fetched from the server when something first needs them. Items and quest
 * objectives built before their name table has come show a placeholder, wait in a static list and
 * cause one GET_DATA request between them. When the table is delivered, the waiting objects are
 * named in place and the list is emptied; objects built later read the table directly. Both tests
 * follow this order, counting requests with RequestCapture along the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "base/myReader.h"
#include "items/DataQuest.h"
#include "items/Item.h"
#include "items/ItemRecords.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using G = GlobalService;

// An equipment record with one main line and one socket line.
std::shared_ptr<Item> equipment(int mainId, int socketId) {
    Wire w;
    w.s(77).t("Tarred Gaff").b(0).b(1).s(40).s(3).b(0).b(1).b(0).b(0).b(0);
    w.i(0).s(2).b(0).b(-1);
    w.b(1).b(mainId).s(15);
    w.b(1).b(socketId).s(6);
    w.b(0).b(0);
    // The reader takes signed bytes in shared ownership, so the unsigned body is copied into a new
    // vector.
    myReader dis(std::make_shared<std::vector<int8_t>>(w.bytes.begin(), w.bytes.end()));
    return ItemRecords::readUpdateItem(dis, false);
}

// Compares the whole body, so a GET_DATA request for another table does not count.
int sentOf(const RequestCapture& cap, int8_t command, const Bytes& body) {
    int n = 0;
    for (const auto& s : cap.sent()) n += s.command == command && s.body == body;
    return n;
}

// The attribute lines of an item: text as painted, colour.
std::vector<std::pair<std::string, int>> attributeLines(const MainItem& item) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& l : item.vecInfo) {
        // Lines with a negative id are not attributes and are left out. The rest keep their order,
        // main line before socket line.
        if (l->id >= 0) out.emplace_back(l->getInfoFormID(), l->color);
    }
    return out;
}

class OnDemandNamesTest : public ::testing::Test {
protected:
    void SetUp() override { T::loadT(); }
    // A new fixture object is made for each test, so the count of requests starts at zero each
    // time.
    RequestCapture cap;
};

TEST_F(OnDemandNamesTest, ItemsBuiltBeforeTheAttributeNamesAskOnceAndTakeThemOnArrival) {
    const auto a = equipment(1, 2);
    const auto b = equipment(0, 1);
    ASSERT_TRUE(a && b) << "a table not yet come keeps the items";
    // Two items needed the table, yet one request goes out.
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA, Bytes{G::DATA_NAME_ATTRIBUTES}), 1);
    EXPECT_EQ(attributeLines(*a), (std::vector<std::pair<std::string, int>>{{"null", 0}, {"null", 4}}));
    EXPECT_EQ(MainItem::vecItemDonotAttri.size(), 2);

    // Names: 0 colourless, 1 red tenths of a percent, 2 green; the version follows.
    Wire t;
    // Each entry is a name, a colour byte and a byte that is 1 for values in tenths of a percent.
    t.b(G::DATA_NAME_ATTRIBUTES).s(3).t("Reach").b(0).b(0).t("Bite").b(6).b(1).t("Ballast").b(1).b(0).s(5);
    deliver(Cmd_Message::GET_DATA, t.bytes);
    EXPECT_EQ(MainItem::vecItemDonotAttri.size(), 0);
    // The items from above are read again, not rebuilt. Item a has main id 1, so 15 becomes "Bite
    // 1,5%", and socket id 2, so 6 stays "Ballast 6". A socket takes the colour of its name unless
    // that is 0.
    EXPECT_EQ(attributeLines(*a), (std::vector<std::pair<std::string, int>>{{"Bite 1,5%", 6}, {"Ballast 6", 1}}));
    EXPECT_EQ(attributeLines(*b), (std::vector<std::pair<std::string, int>>{{"Reach 15", 0}, {"Bite 0,6%", 6}}));

    // Id 9 lies past the three entries. As the table is already here, the item keeps "null" and
    // does not join the waiting list.
    const auto c = equipment(9, 0);
    ASSERT_TRUE(c);
    EXPECT_EQ(attributeLines(*c).front().first, "null") << "an id outside the table keeps its item";
    EXPECT_EQ(attributeLines(*c).back(), (std::pair<std::string, int>{"Reach 6", 4})) << "colourless sockets are blue";
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA, Bytes{G::DATA_NAME_ATTRIBUTES}), 1) << "the table came: no new ask";
    EXPECT_EQ(MainItem::vecItemDonotAttri.size(), 0);
}

TEST_F(OnDemandNamesTest, QuestItemNamesAskOnceAndNameTheWaitingObjectives) {
    auto first = std::make_shared<DataQuest>(DataQuest::COLLECT);
    auto second = std::make_shared<DataQuest>(DataQuest::COLLECT);
    auto kill = std::make_shared<DataQuest>(DataQuest::KILL);
    // The arguments are item id, required count and current count, so the 9 here is cut down to 5.
    first->SetDataQuest(1, 5, 9);
    second->SetDataQuest(40, 2, 1);
    // Uses the same id as the first quest, but a kill objective takes no item name, neither now
    // nor when the table arrives.
    kill->SetDataQuest(1, 3, 0);
    EXPECT_EQ(first->numCur, 5) << "never above the required count";
    EXPECT_EQ(first->nameItem, "bb") << "a stand-in until the table comes";
    EXPECT_EQ(second->nameItem, "") << "outside the stand-ins";
    EXPECT_EQ(kill->nameItem, "");
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA, Bytes{G::DATA_NAME_POTION_QUEST}), 1);

    // A table cut short is dropped whole and names nobody.
    Wire cut;
    // Announces three names and holds one. The loaded flag must stay false, so that the complete
    // table is still taken afterwards.
    cut.b(G::DATA_NAME_POTION_QUEST).s(3).t("Gull feather");
    deliver(Cmd_Message::GET_DATA, cut.bytes);
    EXPECT_EQ(first->nameItem, "bb");
    EXPECT_FALSE(DataQuest::isLoadNameItemQuest);

    Wire t;
    // Two names and then version 8. Id 1 picks the second name, while id 40 lies outside.
    t.b(G::DATA_NAME_POTION_QUEST).s(2).t("Gull feather").t("Kelp knot").s(8);
    deliver(Cmd_Message::GET_DATA, t.bytes);
    EXPECT_EQ(first->nameItem, "Kelp knot");
    EXPECT_EQ(second->nameItem, "") << "an id outside the table names nothing";
    EXPECT_EQ(kill->nameItem, "");
    EXPECT_EQ(G::VerNamePotionQuest, 8);
    // The quest with id 40 leaves the list as well, although it got no name.
    EXPECT_EQ(DataQuest::vecDataQuestDonotName.size(), 0);

    auto later = std::make_shared<DataQuest>(DataQuest::COLLECT);
    // With the table loaded, the name is set at once and no second request is sent.
    later->SetDataQuest(0, 1, 0);
    EXPECT_EQ(later->nameItem, "Gull feather");
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA, Bytes{G::DATA_NAME_POTION_QUEST}), 1);
}

}  // namespace
