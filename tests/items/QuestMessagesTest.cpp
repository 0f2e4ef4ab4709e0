/*
 * Delivers quest messages as bytes and checks the character's quest list, the quest mark on an
 * NPC, the announced quest, the dialog and the progress notice that follow. The first byte of a
 * quest message is an operation: 0 replaces the whole list, 1 brings a single record, 2 removes by
 * id and 5 opens a quest's dialog. The helpers append one record each to a Wire, and the tests put
 * the operation and the counts or record kind in front. The quest list, the objects on the map and
 * the open dialog are static, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mFont.h"
#include "items/DataQuest.h"
#include "items/MainQuest.h"
#include "items/TabQuest.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/MsgDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/NPC.h"
#include "world/Player.h"

// The quest messages through the real dispatcher: the list and its changes, read whole before
// the list changes, and the progress notices over the player.
namespace {

using requests::deliver;
using requests::Wire;
using C = Cmd_Message;

// A quest that can be taken: id, kind, name, giver, script, level.
Wire& offered(Wire& w, int id, int kind, const std::string& name, int npc, const std::string& talk, int level) {
    return w.s(id).b(kind).b(0).t(name).s(npc).t(talk).b(0).t("Bring the lantern oil").t("Gullrock quay").s(level);
}

// A quest under way with one kill objective: monster template, required, current.
Wire& running(Wire& w, int id, int kind, int npc, int monster, int required, int current) {
    w.s(id).b(kind).b(1).t("Crab cull").s(npc).t("Keep at it").t("Thin the crabs").b(1);
    return w.b(1).s(monster).s(required).s(current).t("Shellbeach").s(4);
}

// A quest that can be handed in, with its second NPC.
Wire& finished(Wire& w, int id, int npc, int second) {
    return w.s(id)
        .b(1)
        .b(0)
        .t("Oil delivered")
        .s(npc)
        .s(second)
        .t("1Thank you>0Glad to help")
        .b(0)
        .t("Done")
        .t("Gullrock quay")
        .t("Tell the keeper");
}

class QuestMessagesTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        Player::vecQuest->removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        // The keeper has id 7 and has to be on the map before a message arrives, because the quest
        // mark is set on the NPC object found there.
        keeper = std::make_shared<NPC>("Oriel", "Trade", 7, 100, 60, 0, 0, 0);
        GameScreen::addPlayer(keeper);
    }
    void TearDown() override {
        GameScreenState::vecPlayers.removeAllElements();
        CanvasScreens::currentDialog.reset();
        TabFixture::TearDown();
    }
    // Returns ids in list order, so comparing the result checks order and duplicates as well as
    // membership.
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& q : *Player::vecQuest) out.push_back(q->ID);
        return out;
    }
    // Quests first, first + 1 and first + 2: new, under way, done.
    static Wire fullList(int first = 11) {
        Wire w;
        w.b(0).b(1);
        offered(w, first, QuestView::MAIN, "Lantern oil", 7, "1Hello", 3);
        w.b(1);
        // The count is 14 of a required 10, beyond the goal on purpose.
        running(w, first + 1, QuestView::SUB, 8, 5, 10, 14);
        w.b(1);
        finished(w, first + 2, 9, 7);
        return w;
    }
    std::shared_ptr<NPC> keeper;
};

TEST_F(QuestMessagesTest, AWholeListReplacesTheQuestsInItsOrderWithTheirFields) {
    // Quest 99 is added first through a single record, so a whole list that merely appended would
    // leave it in front of 11.
    Wire old;
    offered(old.b(1).b(0), 99, 0, "Old", 7, "1x", 0);
    deliver(C::QUEST, old);
    deliver(C::QUEST, fullList());
    ASSERT_EQ(ids(), (std::vector<int>{11, 12, 13}));
    const auto add = MainQuest::getQuest(11);
    EXPECT_EQ(add->statusQuest, MainQuest::STATUSQUEST_ADD);
    EXPECT_EQ(add->strTalk, "1Hello");
    EXPECT_EQ(add->strNPC_Map, "Gullrock quay");
    EXPECT_EQ(add->lvRequest, 3);
    EXPECT_EQ(add->idNPC_Sub, MainQuest::NO_NPC_SUB);
    const auto cur = MainQuest::getQuest(12);
    EXPECT_EQ(cur->statusQuest, MainQuest::STATUSQUEST_CURRENT);
    EXPECT_EQ(cur->strNhacNho, "Keep at it");
    EXPECT_EQ(cur->idMapHelp, 4);
    ASSERT_EQ(cur->vecTypeQuest.size(), 1);
    // The server's count above the required one shows as the required one.
    EXPECT_EQ(cur->vecTypeQuest.elementAt(0)->numCur, 10);
    EXPECT_EQ(cur->vecTypeQuest.elementAt(0)->IDItem, 5);
    const auto fin = MainQuest::getQuest(13);
    EXPECT_EQ(fin->statusQuest, MainQuest::STATUSQUEST_FINISH);
    EXPECT_EQ(fin->idNPC_Sub, 7);
    EXPECT_EQ(fin->strNhacNho, "Tell the keeper");
    // The keeper is the finished quest's second NPC and the new quest's giver.
    EXPECT_EQ(keeper->typeQuest, 1);
    EXPECT_TRUE(TabQuest::isNewQuest);

    // Emptying the list also has to take back what the quests had set elsewhere: the new-quest
    // flag and the keeper's mark.
    deliver(C::QUEST, Wire().b(0).b(0).b(0).b(0));
    EXPECT_TRUE(ids().empty());
    EXPECT_FALSE(TabQuest::isNewQuest);
    EXPECT_EQ(keeper->typeQuest, 0);
}

TEST_F(QuestMessagesTest, AListCutShortLeavesTheQuestsAsTheyWere) {
    deliver(C::QUEST, fullList());
    // The replacement names other quests, so that a half-applied one would show.
    const Wire full = fullList(70);
    // The cuts fall after the operation and first count (2), inside the first quest's name (9),
    // half way, and one byte before the end. The last one shows that even a nearly complete list
    // is not applied.
    for (size_t keep : {size_t{2}, size_t{9}, full.bytes.size() / 2, full.bytes.size() - 1}) {
        SCOPED_TRACE(keep);
        Wire cut;
        cut.bytes.assign(full.bytes.begin(), full.bytes.begin() + static_cast<long>(keep));
        deliver(C::QUEST, cut);
        EXPECT_EQ(ids(), (std::vector<int>{11, 12, 13}));
    }
    // A single record cut short neither adds nor removes.
    Wire one;
    one.b(1).b(0);
    // The record reuses id 12, which is already under way. Were the old quest removed before the
    // new one is fully read, quest 12 would be missing or back to the offered state below.
    offered(one, 12, 1, "Replacement", 7, "1x", 0);
    // Removing one byte leaves half of the level, the last field of the record.
    one.bytes.pop_back();
    deliver(C::QUEST, one);
    EXPECT_EQ(MainQuest::getQuest(12)->statusQuest, MainQuest::STATUSQUEST_CURRENT);
}

TEST_F(QuestMessagesTest, OneRecordReplacesItsQuestAndOthersChangeNothingUnknown) {
    deliver(C::QUEST, fullList());
    struct Case {
        const char* name;
        Wire body;
        std::vector<int> after;
        int newQuest;  // the quest announced singly, -1 none
    };
    Wire side, repeat, badKind, remove, removeUnknown;
    // The byte after operation 1 is the record kind, 0 for an offered quest. Here id 12 is already
    // in the list as a quest under way.
    offered(side.b(1).b(0), 12, QuestView::SUB, "Net mending", 7, "1x", 0);
    offered(repeat.b(1).b(0), 14, QuestView::REPEAT, "Daily nets", 7, "1x", 0);
    offered(badKind.b(1).b(3), 15, 0, "Odd", 7, "1x", 0);
    remove.b(2).s(11);
    removeUnknown.b(2).s(400);
    // The cases share one list and run in this order, so each expected list builds on the one
    // before: 11, 12, 13 becomes 11, 13, 12, then 14 joins at the end and finally 11 goes. Moving
    // or adding a case changes the lists after it.
    const std::vector<Case> cases = {
        {"a new record for a known id moves it to the end", side, {11, 13, 12}, 12},
        {"a repeat quest is not announced", repeat, {11, 13, 12, 14}, 12},
        {"an unknown record kind is dropped", badKind, {11, 13, 12, 14}, 12},
        {"op 2 removes", remove, {13, 12, 14}, 12},
        {"op 2 of an unknown id changes nothing", removeUnknown, {13, 12, 14}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(C::QUEST, c.body);
        EXPECT_EQ(ids(), c.after);
        ASSERT_TRUE(Player::questMainNew);
        // Stays at 12 through the later cases, since neither the repeat quest, the dropped record
        // nor the removals announce anything.
        EXPECT_EQ(Player::questMainNew->ID, c.newQuest);
    }
}

TEST_F(QuestMessagesTest, OpFiveOpensTheDialogOfAKnownQuestWithoutItsCancel) {
    deliver(C::QUEST, fullList());
    // An id that is not in the list opens nothing, so the dialog checked afterwards can come only
    // from the second message.
    deliver(C::QUEST, Wire().b(5).s(500));
    EXPECT_FALSE(CanvasScreens::currentDialog);
    deliver(C::QUEST, Wire().b(5).s(12));
    auto dialog = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->quest.get(), MainQuest::getQuest(12).get());
    // Quest 12 is a side quest under way, a sort whose dialog does offer the cancel command when
    // opened from the quest page.
    for (const auto& c : dialog->cmdList) EXPECT_NE(c->caption, T::cancelQuest);
}

TEST_F(QuestMessagesTest, ProgressNoticesShowTheirCountInWhiteUntilDoneThenYellow) {
    // The fonts are loaded before the cases are built, because the table below copies the font
    // pointers at that moment.
    loadFonts();
    // A collect notice carries an index into these names: 1 gives "Tar pot", and 2 is just past
    // the end and shows nothing.
    DataQuest::setNameItemQuest({"Lamp wick", "Tar pot"});
    struct Case {
        const char* name;
        Wire body;
        std::string text;  // "" nothing shown
        std::shared_ptr<mFont> font;
    };
    const std::string monster = MainMonster::getCatalogyMonster(5)->name;
    // Each body is a target id, an objective kind, the current count and the required count. Kind
    // 1 names a monster template and kind 5 a quest item. The last case stops before the required
    // count.
    const std::vector<Case> cases = {
        {"kill under way", Wire().s(5).b(1).s(4).s(5), T::haguc + " " + monster + ": 4/5", mFont::tahoma_7_white},
        {"kill done", Wire().s(5).b(1).s(5).s(5), T::haguc + " " + monster + ": 5/5", mFont::tahoma_7_yellow},
        {"collect", Wire().s(1).b(5).s(2).s(3), T::thuthap + " Tar pot: 2/3", mFont::tahoma_7_white},
        {"collect outside the table", Wire().s(2).b(5).s(2).s(3), "", nullptr},
        {"another kind", Wire().s(1).b(2).s(2).s(3), "", nullptr},
        {"cut short", Wire().s(1).b(5).s(2), "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the notice of an earlier case would pass for a new one where
        // none is expected.
        Interface_Game::infoPlayer.reset();
        deliver(C::NUM_ITEM_QUEST, c.body);
        if (c.text.empty()) {
            EXPECT_FALSE(Interface_Game::infoPlayer);
            continue;
        }
        ASSERT_TRUE(Interface_Game::infoPlayer);
        EXPECT_EQ(Interface_Game::infoPlayer->strShow, c.text);
        EXPECT_EQ(Interface_Game::infoPlayer->fontpaint, c.font);
    }
}

}  // namespace
