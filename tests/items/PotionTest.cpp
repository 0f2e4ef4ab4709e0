/*
 * Checks how item stacks get their template and description from server messages, and how potions,
 * crew flags, quest items and materials then read and draw. Byte bodies built with Wire go in
 * through deliver() or ItemRecords, and the outgoing requests are counted in the fixture's
 * RequestCapture. A stack read before its template waits in a static list until a template reply
 * or a whole table completes it, and may then wait again for its text. Templates, waiting lists
 * and the table version are static state, so the order of messages within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemTestSupport.h"
#include "base/myReader.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "items/ItemRecords.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "../engine/DrawingTestSupport.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;
using G = GlobalService;

// One table entry as the server writes it; the description an index or, for the crew table, a text.
struct Entry {
    int id = 12, icon = 90;
    std::string name = "Brine tonic";
    int index = 3;
    std::string text = "Warms a cold crew";
    int price = 300, ruby = 2, tradable = 1, kind = 1, coolDown = 1500, value = 40, active = 0;
    std::string use = "Drink";

    // The fields are written in the order in which they are read back, with no markers between
    // them. The use text comes last, which the test with the cut table relies on.
    void write(Wire& w, bool crew) const {
        w.s(id).s(icon).t(name);
        if (crew) {
            w.t(text);
        } else {
            w.s(index);
        }
        w.i(price).s(ruby).b(tradable).b(kind).s(coolDown).s(value).s(active).t(use);
    }
};

// The body is the table kind as a byte, the entry count as a short, the entries, then the version
// as a short. With the version at the very end, a body that stops early has no version to read.
Bytes table(int8_t kind, const std::vector<Entry>& entries, bool crew, int version) {
    Wire w;
    w.b(kind).s(static_cast<int>(entries.size()));
    for (const auto& e : entries) e.write(w, crew);
    return w.s(version).bytes;
}

// Builds a stack the way an inventory message does, from an id and a count alone; name, icon and
// the rest have to come from the template. Category 4 is the ordinary potion, and the crew test
// passes 8.
std::shared_ptr<Potion> stack(int16_t id, int16_t count, int8_t cat = 4) {
    Wire w;
    w.s(id).s(count);
    myReader dis(std::make_shared<std::vector<int8_t>>(w.bytes.begin(), w.bytes.end()));
    return ItemRecords::readUpdatePotion(dis, false, cat);
}

// Command and whole body must both match, so the same command sent for another id is not counted.
// Each true comparison adds 1 to the sum.
int sentOf(const RequestCapture& cap, int8_t command, const Bytes& body) {
    int n = 0;
    for (const auto& s : cap.sent()) n += s.command == command && s.body == body;
    return n;
}

class PotionTest : public ::testing::Test {
protected:
    // The expected strings below are built from T::soluong and other texts, so the text table has
    // to be loaded before a test body runs.
    void SetUp() override { T::loadT(); }
    RequestCapture cap;
};

TEST_F(PotionTest, StacksWaitingForATemplateAskOnceAndCompleteTogether) {
    const auto a = stack(12, 3);
    const auto b = stack(12, 7);
    EXPECT_FALSE(a->isUpdateTem);
    // The body is the category byte 4 followed by id 12 as a big-endian short. The second stack of
    // the same id joins the waiting list without a second request.
    EXPECT_EQ(sentOf(cap, Cmd_Message::CMD_GET_TEMPLATE, Bytes{4, 0, 12}), 1);
    EXPECT_EQ(Potion::vecPotionDonotData.size(), 2);

    Wire t;
    // The template reply starts with the category, so that the entry after it is matched with
    // stacks of that category.
    t.b(4);
    Entry().write(t, false);
    deliver(Cmd_Message::CMD_GET_TEMPLATE, t.bytes);
    for (const auto& s : {a, b}) {
        EXPECT_TRUE(s->isUpdateTem);
        EXPECT_EQ(s->name, "Brine tonic");
        EXPECT_EQ(s->idIcon, 90);
        // The hot key index is 500 plus the entry's kind: kind 1 gives 501 here, and kinds 2 and
        // 40 give 502 and 540 in the table test.
        EXPECT_EQ(s->indexHotKey, 501);
        EXPECT_EQ(s->nameUse, "Drink");
        EXPECT_EQ(s->indexInfoPotion, 3);
        EXPECT_TRUE(s->vecInfo.size() == 0) << "the description has not arrived";
    }
    EXPECT_EQ(b->numPotion, 7);
    EXPECT_EQ(Potion::vecPotionDonotData.size(), 0);
    EXPECT_EQ(Potion::vecPotionDonotInfo.size(), 2);
    // The stacks have moved from the template list to the description list. The request holds just
    // the text index 3 as a short, so stacks sharing a text share one request.
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA_INFO_POTION, Bytes{0, 3}), 1) << "the text is asked for once";

    deliver(Cmd_Message::GET_DATA_INFO_POTION, Wire().s(3).t("Warms a cold crew").bytes);
    // The description comes first and the stack's own count is the last line, so two stacks of one
    // template differ in that line.
    EXPECT_EQ(itemtest::texts(*a), (std::vector<std::string>{"Warms a cold crew", T::soluong + ": 3"}));
    EXPECT_EQ(itemtest::texts(*b).back(), T::soluong + ": 7");
    EXPECT_EQ(Potion::vecPotionDonotInfo.size(), 0);
}

TEST_F(PotionTest, TablesFromTheServerAndCoolDownIndexes) {
    Entry tonic;
    Entry ink;
    ink.id = 30;
    ink.kind = 2;
    ink.index = 12;
    Entry trap;
    trap.id = 31;
    trap.kind = 40;
    deliver(Cmd_Message::GET_DATA, table(G::UPDATE_DATA_POTION, {tonic, ink, trap}, false, 9));
    EXPECT_EQ(G::VerPotion, 9);
    const auto inkTem = MainItem::hashPotionTem.get("30");
    ASSERT_TRUE(inkTem);
    EXPECT_TRUE(inkTem->isUpdateTem);
    EXPECT_EQ(inkTem->indexHotKey, 502);
    EXPECT_EQ(inkTem->info, "") << "the potion table names its text by index";
    EXPECT_EQ(inkTem->indexInfoPotion, 12);
    EXPECT_EQ(MainItem::hashPotionTem.get("31")->indexHotKey, 540);
    EXPECT_EQ(MainItem::hashPotionTem.get("12")->price, 300);
    EXPECT_EQ(MainItem::hashPotionTem.get("12")->timeDelayPotion, 1500);

    // A stack of a known template completes at once, asking only for its text.
    const auto s = stack(30, 2);
    EXPECT_TRUE(s->isUpdateTem);
    EXPECT_EQ(sentOf(cap, Cmd_Message::CMD_GET_TEMPLATE, Bytes{4, 0, 30}), 0);
    // The request names text index 12 from the template, not the potion's id 30.
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA_INFO_POTION, Bytes{0, 12}), 1);
}

TEST_F(PotionTest, CrewPotionsWaitForTheCrewTableAndShowItsOwnText) {
    const auto waiting = stack(40, 2, 8);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->isUpdateTem);
    Entry banner;
    banner.id = 40;
    banner.text = "Raises the crew's spirits";
    deliver(Cmd_Message::GET_DATA, table(G::UP_DATE_DATA_POTION_CLAN, {banner}, true, 4));
    EXPECT_TRUE(waiting->isUpdateTem);
    EXPECT_EQ(waiting->typeObject, 8);
    EXPECT_EQ(waiting->indexInfoPotion, -1);
    EXPECT_EQ(itemtest::texts(*waiting), (std::vector<std::string>{"Raises the crew's spirits", T::soluong + ": 2"}));
    const auto known = stack(40, 5, 8);
    EXPECT_TRUE(known->isUpdateTem);
    EXPECT_EQ(itemtest::texts(*known).front(), "Raises the crew's spirits");
    // 0xFF, 0xFF is the short -1, the index a crew potion keeps because its text came with the
    // table. Asking for that index would be a request for no text at all.
    EXPECT_EQ(sentOf(cap, Cmd_Message::GET_DATA_INFO_POTION, Bytes{0xFF, 0xFF}), 0);
}

TEST_F(PotionTest, ACutTableKeepsTheEntriesReadBeforeTheCut) {
    // The six bytes removed below are the two of the version and the last four of "Drink", so
    // reading fails inside the second entry, after the first is complete.
    Bytes body = table(G::UPDATE_DATA_POTION, {Entry{}, Entry{}}, false, 9);
    // The second entry loses its use text and the version.
    body.resize(body.size() - 6);
    // The version is static and may hold a value from an earlier test, so the check compares with
    // what was there before the message.
    const int16_t before = G::VerPotion;
    deliver(Cmd_Message::GET_DATA, body);
    EXPECT_EQ(G::VerPotion, before) << "a table whose version cannot be read is not kept";
    ASSERT_TRUE(MainItem::hashPotionTem.get("12"));
    EXPECT_TRUE(MainItem::hashPotionTem.get("12")->isUpdateTem) << "the whole first entry stays";
}

TEST_F(PotionTest, PaintingStacksCrewFlagsAndHotKeys) {
    // The pictures are made with this frame's renderer, so the frame has to exist before pic is
    // called.
    testsupport::HeadlessFrame frame{32, 32};
    testsupport::RecordingGraphics g;
    auto pic = [&](const std::string& n, int w, int h) {
        auto img = drawtest::makeImage(frame.renderer(), w, h, [](int, int) { return 0xFF336699u; });
        g.name(img, n);
        return img;
    };
    // Potion pictures are looked up by icon number written as text: 215 is the icon given to gem
    // below, and 3 is the one given to flag in the separate crew table.
    ObjectData::hashImagePotion.put("215", std::make_shared<MainImage>(pic("potion", 20, 20)));
    ObjectData::hashImageIconClan.put("3", std::make_shared<MainImage>(pic("crew", 16, 16)));
    // A sheet of 20 by 60 cut into 20 by 20 gives three frames. With the tick counter at 4 the
    // second one is drawn, hence the source y of 20 expected below.
    AvMain::fraEffDasieucap = std::make_shared<FrameImage>(pic("sparkle", 20, 60), 20, 20);
    AvMain::imgBgnum = pic("plate", 30, 12);
    CanvasDisplay::gameTickChia4 = 4;
    constexpr int c = mGraphics::HCENTER | mGraphics::VCENTER;

    auto gem = std::make_shared<Potion>(4, 1, 215, "Sea glass", 0);
    gem->paint(g, 50, 60, 24);
    ASSERT_EQ(g.calls.size(), 2u) << "a single stack has no badge";
    EXPECT_EQ(g.calls[0].image, "potion");
    EXPECT_EQ(g.calls[1], (testsupport::DrawCall{"sparkle", 0, 20, 20, 20, 50, 60, 0, c}));

    auto flag = std::make_shared<Potion>(1, 3, "Gull flag", "", 5);
    // The last constructor argument decides the caption: 5 gives the buy text, 0 the select text.
    EXPECT_EQ(flag->nameUse, T::cmdBuy);
    EXPECT_EQ(Potion(1, 3, "Gull flag", "", 0).nameUse, T::select);
    g.clear();
    flag->paint(g, 50, 60, 24);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].image, "crew");

    g.clear();
    // A count of zero still gets its plate on a hot key. It is the last call recorded, centred at
    // y 82, which is 22 below the slot's centre at 60.
    gem->numPotion = 0;
    gem->paintHotkey(g, 50, 60, 24, 4);
    EXPECT_EQ(g.calls.back(), (testsupport::DrawCall{"plate", 0, 0, 30, 12, 50, 82, 0, c}));
    EXPECT_EQ(Potion(4, 1, -1, "x", 0).getImage(), nullptr);
}

TEST_F(PotionTest, QuestItemsUseTheirOwnPictures) {
    Wire w;
    w.s(61).t("Gull feather").s(3);
    myReader dis(std::make_shared<std::vector<int8_t>>(w.bytes.begin(), w.bytes.end()));
    const auto q = ItemRecords::readUpdateQuestPotion(dis);
    // Quest items are found by their own id, 61, in a table of their own. An empty MainImage is
    // enough, since the check compares pointers and draws nothing.
    ObjectData::hashImageQuestPotion.put("61", std::make_shared<MainImage>());
    EXPECT_EQ(q->getImage(), ObjectData::hashImageQuestPotion.get("61"));
    EXPECT_EQ(itemtest::texts(*q), (std::vector<std::string>{T::infoQuestPotion, T::soluong + ": 3"}));
}

TEST_F(PotionTest, MaterialTemplatesTheirTextsAndSale) {
    T::mMaterialInfo = {"Grinds an edge", "Splits a plank", "Brings luck"};
    struct Case {
        int kind;
        std::string info;
        bool star;
    };
    // The kind indexes the three texts set above: 0 takes the first and 2 the third, while 4, 9
    // and -1 lie outside and fall back to the default. The star does not follow that range: 4 has
    // one although its text is the default.
    for (const Case& c : std::vector<Case>{{0, "Grinds an edge", false},
                                           {2, "Brings luck", true},
                                           {4, T::infoMaterialDefault, true},
                                           {9, T::infoMaterialDefault, false},
                                           {-1, T::infoMaterialDefault, false}}) {
        MainMaterial m(5, "Stone", static_cast<int8_t>(c.kind), 1, 0, 0, 0);
        EXPECT_EQ(m.info, c.info) << c.kind;
        EXPECT_EQ(m.getStar(), c.star) << c.kind;
    }
    // The same object changes its answer once id 5 is listed, so canSell() looks at the list when
    // called and not at construction.
    MainMaterial m(5, "Stone", 0, 1, 0, 0, 0);
    EXPECT_FALSE(m.canSell());
    MainItem::ID_MATERIAL_CAN_SELL = {5};
    EXPECT_TRUE(m.canSell());
}

}  // namespace
