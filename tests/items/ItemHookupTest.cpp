/*
 * Follows items into the rest of the game: a delivered message recolours lines in the bag, potions
 * send requests or get refused, and emblems, hot keys, money changes and chest slots are drawn.
 * The fixture places one level 12 character in the static game state, and the helper methods put
 * their items into Player::vecInventory, where the code under test finds them. Requests are read
 * back through RequestCapture and drawing through RecordingGraphics, so results are compared as
 * data. Much of the state touched is static, so several tests reset a field before the step that
 * reads it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "events/MsgShowGift.h"
#include "effects/EffectNum.h"
#include "items/Effect_UpLv_Item.h"
#include "items/ItemRecords.h"
#include "scene/Interface_Game.h"
#include "items/Item.h"
#include "items/Potion.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "skills/DelaySkill.h"
#include "social/MainClan.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/Hotkey.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "../engine/DrawingTestSupport.h"

namespace {

using requests::Bytes;
using requests::deliver;
using requests::RequestCapture;
using requests::Wire;

// The own character on the map, level 12 with room in its bars.
class ItemHookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts are loaded first because bagItem builds its level line from T::Lv.
        T::loadT();
        me = std::make_shared<MainObject>();
        me->ID = 1;
        me->typeObject = MainObject::CAT_PLAYER;
        me->Lv = 12;
        // Neither bar is full, so a potion is not turned down for that reason until a test fills
        // one.
        me->Hp = 50;
        me->maxHp = 100;
        me->Mp = 10;
        me->maxMp = 100;
        // One object serves as both the own player and an entry in the player list, so a change
        // made through either is seen in both.
        GameScreenState::player = me;
        GameScreenState::vecPlayers.addElement(me);
    }
    // Gives the item two lines, both in colour 3: index 0 carries the HARDCODE_CHECK_LVRQ mark and
    // index 1 does not. The bag and the caller share the item, so the test sees a recolouring made
    // in the bag.
    std::shared_ptr<Item> bagItem(int level) {
        auto item = std::make_shared<Item>(3, static_cast<int16_t>(level), 1, "Boathook", 0);
        item->Lv_RQ = static_cast<int16_t>(level);
        item->addInfo(T::Lv + ": " + std::to_string(level), 3, infoShow::HARDCODE_CHECK_LVRQ);
        item->addInfo("plain", 3);
        Player::vecInventory->addElement(item);
        return item;
    }
    // The kind decides what using the potion does and which cool-down it shares. The category is 4
    // unless a test needs the crew route, which takes 8.
    std::shared_ptr<Potion> potion(int8_t kind, int8_t cat = 4) {
        auto p = std::make_shared<Potion>(cat, 70, 1, "Brine", 0);
        p->setdata(0, 0, 0, 0, 2000, kind, "Drink");
        Player::vecInventory->addElement(p);
        return p;
    }
    std::shared_ptr<MainObject> me;
    RequestCapture cap;
};

TEST_F(ItemHookupTest, TheOwnLevelUpMeetsTheLevelLinesOfThatLevel) {
    const auto now = bagItem(12);
    const auto later = bagItem(13);
    // The short 1 and the category byte are the ID and typeObject given to the character in SetUp.
    // At level 12 the line asking for 12 goes from colour 3 to 4, while the one asking for 13
    // stays as it was.
    deliver(Cmd_Message::EFF_OBJ, Wire().b(0).s(1).b(MainObject::CAT_PLAYER).s(0).bytes);
    EXPECT_EQ(now->vecInfo.elementAt(0)->color, 4);
    EXPECT_EQ(now->vecInfo.elementAt(1)->color, 3) << "only the level line";
    EXPECT_EQ(later->vecInfo.elementAt(0)->color, 3);
}

TEST_F(ItemHookupTest, RemainingTimeTexts) {
    struct Case {
        int value;
        const char* text;
    };
    // Milliseconds are cut, not rounded: 1999 gives "1" and 950 gives "0.9". Tenths appear only
    // for the values from 0 up to a second. A negative value takes the whole-second form, so -1500
    // gives "-1".
    for (const Case c : {Case{1999, "1"}, Case{12000, "12"}, Case{950, "0.9"}, Case{99, "0.0"}, Case{-1500, "-1"}}) {
        EXPECT_EQ(DelaySkill::timeText(c.value), c.text) << c.value;
    }
    mFont::loadmFont();
    testsupport::RecordingGraphics g;
    DelaySkill d;
    d.value = 4200;
    d.paintOnlytime(g, 30, 40, 22, 6);
    ASSERT_EQ(g.texts.size(), 1u);
    EXPECT_EQ(g.texts[0].text, "4");
}

TEST_F(ItemHookupTest, CrewLeadersEmblemsGlow) {
    testsupport::HeadlessFrame frame{16, 16};
    auto emblem = drawtest::makeImage(frame.renderer(), 12, 12, [](int, int) { return 0xFF204060u; });
    // The key is the crew's idIcon written as text, so idIcon 4 below finds this picture.
    ObjectData::hashImageIconClan.put("4", std::make_shared<MainImage>(emblem));
    testsupport::RecordingGraphics g;
    struct Case {
        int rank, tier;
    };
    for (const Case c : {Case{0, 4}, Case{1, 0}, Case{3, -1}}) {
        // The effect is one static object that keeps the tier it was last given. Without this
        // reset the 0 left by rank 1 would still be there for rank 3, which is expected to set no
        // tier at all.
        MainItem::eff_UpLv_Clan->lv = -1;
        me->clan = std::make_shared<MainClan>();
        me->clan->idIcon = 4;
        me->clan->chucvu = c.rank;
        me->paintIconClan(g, 40, 40);
        EXPECT_EQ(MainItem::eff_UpLv_Clan->lv, c.tier) << "rank " << c.rank;
    }
}

TEST_F(ItemHookupTest, HotKeysDrawTheirItemsHotKeyCell) {
    testsupport::HeadlessFrame frame{16, 16};
    testsupport::RecordingGraphics g;
    auto plate = drawtest::makeImage(frame.renderer(), 30, 12, [](int, int) { return 0xFF000000u; });
    // Naming the picture lets the recorded call be recognised as the plate.
    g.name(plate, "plate");
    AvMain::imgBgnum = plate;
    Hotkey slot;
    slot.itemcur = potion(1);
    slot.paint(g, 50, 50, 24);
    ASSERT_FALSE(g.calls.empty());
    EXPECT_EQ(g.calls.back().image, "plate");
    // The cell is 24 wide around y 50, so its lower edge is at 62 and the plate sits 6 below that.
    // The check reads the last call, so the plate must also be drawn after everything else in the
    // cell.
    EXPECT_EQ(g.calls.back().y, 68) << "the hot-key count plate under the cell";
}

TEST_F(ItemHookupTest, UsingPotionsByKind) {
    // Fetches the requests anew at each use. The list is never emptied, so the sizes below are
    // running totals.
    auto sent = [&] { return cap.sent(); };
    potion(1)->Use_Item();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].command, Cmd_Message::USE_POTION);
    // This is a new potion object, yet it is refused: the wait belongs to the kind and not to the
    // single item.
    potion(1)->Use_Item();
    EXPECT_EQ(sent().size(), 1u) << "the kind's cool-down runs";

    me->Mp = me->maxMp;
    potion(2)->Use_Item();
    EXPECT_EQ(sent().size(), 1u) << "MP full";
    // isCoolDown() is true when no wait is running, the reverse of how it reads. Kind 2 is looked
    // up under 502.
    EXPECT_TRUE(DelaySkill::getDelay(502)->isCoolDown()) << "a refusal starts no cool-down";

    const auto chest = potion(Potion::POTION_RUONG);
    chest->Use_Item();
    // Compares pointers: the gift shown must be this very potion.
    EXPECT_EQ(MsgShowGift::gift, chest);

    potion(5, 8)->Use_Item();
    ASSERT_EQ(sent().back().command, Cmd_Message::CLAN);
    // The 70 is the potion's id as a two-byte number, high byte first, and the closing 8 equals
    // its category.
    EXPECT_EQ(sent().back().body, (Bytes{14, 0, 70, 8}));

    // The creature catcher with no creature near shows why and still cools down.
    CanvasScreens::end_Dialog();
    // Also the baseline for the dead character further down, since nothing in between may send.
    const size_t before = sent().size();
    potion(Potion::POTION_CRITTER)->Use_Item();
    EXPECT_EQ(sent().size(), before);
    // False here means that the wait has begun, although no request went out.
    EXPECT_FALSE(DelaySkill::getDelay(540)->isCoolDown());

    // A dead character drinks no HP potion but may still open a chest.
    me->Hp = 0;
    me->Action = MainObject::AC_DIE;
    // Kind 1 is still waiting from its first use. Unless the waits are cleared, that alone would
    // refuse the potion and the check for a dead character would prove nothing.
    Player::delaySkill.clear();
    potion(1)->Use_Item();
    EXPECT_EQ(sent().size(), before);
    potion(Potion::POTION_RUONG_THAN_BI)->Use_Item();
    // The last request before this was the crew one, so finding USE_POTION at the end shows that
    // the chest sent a new request.
    EXPECT_EQ(sent().back().command, Cmd_Message::USE_POTION);
}

}  // namespace

namespace {

// Keeps list order, so back() is the newest number. Entries of other effect types are skipped by
// the cast.
std::vector<std::string> numbersShown() {
    std::vector<std::string> out;
    for (const auto& e : GameScreen::VecNum) {
        if (auto n = std::dynamic_pointer_cast<EffectNum>(e)) out.push_back(n->strContent);
    }
    return out;
}

TEST_F(ItemHookupTest, MoneyChangesRiseFromTheOwnCharacterOnTheGameScreen) {
    me->coin = 5000;
    me->gem = 20;
    Player::ticket = 4;
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    // The numbers appear only while the game screen is the current one, so both pointers are set
    // to the same screen.
    CanvasScreens::currentScreen = CanvasScreens::gameScr;
    ItemRecords::updateMoney(5000, 20, 4);
    EXPECT_TRUE(numbersShown().empty()) << "nothing changed";
    ItemRecords::updateMoney(3500, 25, 6);
    // Coins go from 5000 to 3500 and gems from 20 to 25, with coins listed first. Tickets go from
    // 4 to 6 and add no entry.
    EXPECT_EQ(numbersShown(), (std::vector<std::string>{"-1500", "+5"})) << "a rise in tickets shows nothing";
    EXPECT_EQ(Interface_Game::typeShowMoney, 0);
    ItemRecords::updateMoney(5000, 20, 1);
    // The -3 matches a fall from the 4 tickets set at the start to 1, not from the 6 of the call
    // before.
    EXPECT_EQ(numbersShown().back(), "-3");
    EXPECT_EQ(Interface_Game::tickeffShowMoney, 40);
    EXPECT_EQ(Interface_Game::typeShowMoney, 1);
    // The list is static and still holds the earlier numbers, so it is emptied to let the last
    // check speak for the final call alone.
    GameScreen::VecNum.removeAllElements();
    CanvasScreens::currentScreen = nullptr;
    ItemRecords::updateMoney(1, 1, 0);
    EXPECT_TRUE(numbersShown().empty()) << "no screen that shows money";
}

TEST_F(ItemHookupTest, BountyChestSlots) {
    mFont::loadmFont();
    testsupport::RecordingGraphics g;
    EXPECT_EQ(Item::durationText(90), "1h30'");
    EXPECT_EQ(Item::durationText(120), "2h");
    // The fifth argument picks the state of the chest: -1 is waiting and shows the full duration,
    // 0 shows the open text, and a positive number is the time left.
    Item waiting(3, 1, 5, "Sea chest", -1, 90, 0);
    waiting.paintRuong(g, 50, 50, 30);
    EXPECT_EQ(g.textList(), std::vector<std::string>{"1h30'"});
    g.clear();
    Item open(3, 1, 5, "Sea chest", 0, 90, 0);
    open.paintRuong(g, 50, 50, 30);
    EXPECT_EQ(g.textList(), std::vector<std::string>{T::open});
    Item running(3, 1, 5, "Sea chest", 2, 90, 3);
    // The 120 comes from the 2 minutes left, 2 * 60, and not from the full duration of 90.
    EXPECT_EQ(running.timeUse, 120) << "minutes become seconds once it counts down";
    EXPECT_EQ(running.priceRuby, 3);
    EXPECT_EQ(running.indexSort, 0);
}

}  // namespace
