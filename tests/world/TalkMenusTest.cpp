/*
 * Opens the menus shown when talking to an NPC or to another player and checks their entries.
 * Input and result both travel through static state: quests go into Player::vecQuest, people into
 * the game screen's players, and Giaotiep or commandPointer leaves its result in
 * CanvasScreens::menu, which the helpers read back. Because that state outlives a test, the
 * fixture empties the quest list on both sides of a test and drops the menu pointers at the end.
 * Requests are caught with a RequestCapture where a command should send something.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "engine/FrameImage.h"
#include "items/MainQuest.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "social/MainClan.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Player.h"

namespace {

using actortest::ActorFixture;
using requests::RequestCapture;

class TalkMenusTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // The expected captions are read from T's static strings, so these are loaded before a
        // test body runs.
        T::loadT();
        Player::vecQuest->removeAllElements();
    }
    // The quests and menus hang on static pointers and would still be there for the next test, so
    // they go before the base fixture is taken down.
    void TearDown() override {
        Player::vecQuest->removeAllElements();
        CanvasScreens::menu = nullptr;
        CanvasScreens::menuCur = nullptr;
        ActorFixture::TearDown();
    }
    // The id is what quest() refers to as giver or second NPC. The second name, "Nói chuyện", is
    // the caption the tests expect as the first entry of the talk box.
    static std::shared_ptr<NPC> npc(int id) {
        auto n = std::make_shared<NPC>("Bà Lựu", "Nói chuyện", static_cast<int16_t>(id), 100, 60, 0, 0, 0);
        n->isPerson = NPC::NPC_PERSON;
        n->isInfo = true;
        GameScreen::addPlayer(n);
        return n;
    }
    // Appends to the shared list, so the order of the calls is the order in which the quests are
    // met and listed. A second of -1 means that no other NPC takes part. The kind defaults to SUB,
    // so a quest gets the main-quest suffix just where a test asks for MAIN.
    static std::shared_ptr<MainQuest> quest(int16_t id, const std::string& name, int giver, int second, int8_t status,
                                            int8_t kind = QuestView::SUB) {
        auto q = std::make_shared<MainQuest>();
        q->ID = id;
        q->name = name;
        q->idNPC = giver;
        q->idNPC_Sub = second;
        q->statusQuest = status;
        q->typeMainSub = kind;
        Player::vecQuest->addElement(q);
        return q;
    }
    // Returns a copy, so a test can keep the captions of one menu and compare them after another
    // has replaced it. No menu, or a menu without a list, gives an empty vector.
    static std::vector<std::string> captions() {
        std::vector<std::string> out;
        if (CanvasScreens::menu && CanvasScreens::menu->menuItems) {
            for (const auto& c : *CanvasScreens::menu->menuItems) out.push_back(c->caption);
        }
        return out;
    }
    // Reads the current menu without checks: the menu must exist and hold more than i entries, so
    // the tests look at the captions first.
    static std::shared_ptr<iCommand> entry(int i) { return CanvasScreens::menu->menuItems->elementAt(i); }
};

// NPC 40 gives quest 7 and is the second NPC of quest 8; quest 9 belongs to NPC 42 and must not
// show up.
TEST_F(TalkMenusTest, AnNpcWithQuestsOffersThemAndListsThemWithTheirMarks) {
    AvMain::fraQuest = std::make_shared<FrameImage>(std::shared_ptr<mImage>(), 12, 12);
    auto luu = npc(40);
    quest(7, "Lưới Rách", 40, -1, QuestView::RUNNING, QuestView::MAIN);
    quest(8, "Thư Gửi Mẹ", 41, 40, QuestView::OFFERED);
    quest(9, "Hòn Đá Xanh", 42, -1, QuestView::OFFERED);
    luu->Giaotiep();
    ASSERT_GE(captions().size(), 2u);
    EXPECT_EQ(captions()[0], "Nói chuyện");
    EXPECT_EQ(captions()[1], T::quest);
    EXPECT_EQ(entry(1)->indexMenu, 0);

    // Performing the entry replaces the static menu, so from here captions() and entry() read the
    // quest list and no longer the talk box.
    entry(1)->perform();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Lưới Rách" + T::main, "Thư Gửi Mẹ"}))
        << "a main quest carries its kind; the quest of another NPC is left out";
    EXPECT_EQ(entry(0)->indexMenu, 1);
    // The entry carries the quest's ID, 7, and not its place in the list, 0.
    EXPECT_EQ(entry(0)->subIndex, 7);
    EXPECT_EQ(entry(0)->fraImgCaption, AvMain::fraQuest);
    // The icon's first frame is the quest's status plus one, and it is one frame long.
    EXPECT_EQ(entry(0)->beginframe, QuestView::RUNNING + 1);
    EXPECT_EQ(entry(0)->nframe, 1);
    EXPECT_FALSE(entry(1)->fraImgCaption) << "the second NPC of a quest shows no state icon";
}

TEST_F(TalkMenusTest, WithoutQuestsTheTalkBoxHasOnlyItsCaptionAndAFinishedQuestIsHandedInAtOnce) {
    auto luu = npc(40);
    luu->Giaotiep();
    // The box may hold more than its caption, so the test checks the first entry and then that
    // T::quest is absent, not the exact list.
    const auto alone = captions();
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone[0], "Nói chuyện");
    EXPECT_EQ(std::count(alone.begin(), alone.end(), T::quest), 0);

    quest(7, "Lưới Rách", 40, -1, QuestView::RUNNING);
    quest(8, "Thư Gửi Mẹ", 40, -1, QuestView::FINISHED);
    quest(9, "Hòn Đá Xanh", 40, -1, QuestView::OFFERED);
    luu->Giaotiep();
    const auto talk = captions();
    // Puts the talk box by hand into the state of an open, current menu, because the quest command
    // is called directly here and not by choosing its entry.
    CanvasScreens::menuCur = CanvasScreens::menu;
    CanvasScreens::menu->isShowMenu = true;
    luu->commandPointer(0, -1);
    // No list: the finished quest's talk starts, and its one step hands it in.
    EXPECT_NE(captions(), talk);
    EXPECT_EQ(captions(), std::vector<std::string>{T::next + " >>"});
    ASSERT_EQ(CanvasScreens::menu->menuItems->size(), 1);
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0)->indexMenu, MainQuest::CMD_RETURN);
}

// The mark numbers are not in order of rank: offered is 1 and yet replaces running, which is 2, so
// taking the highest number would fail. Quests are walked in list order. With offered, finished,
// running the mark becomes 1, then 3, and the running quest after it is not considered.
TEST_F(TalkMenusTest, QuestMarksRankFinishedOverOfferedOverRunning) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> quests;  // giver, second NPC, status
        int mark;
    };
    // Status 0 is offered, 1 running and 2 finished. For the second NPC of a quest the status does
    // not count: {41, 40, 2} is finished, yet NPC 40 shows the running mark 2 and not 3.
    const std::vector<Case> cases = {
        {"none", {{41, -1, 0}}, 0},
        {"running here", {{40, -1, 1}}, 2},
        {"offered replaces running", {{40, -1, 1}, {40, -1, 0}}, 1},
        {"running does not replace offered", {{40, -1, 0}, {40, -1, 1}}, 1},
        {"finished stops the walk", {{40, -1, 0}, {40, -1, 2}, {40, -1, 1}}, 3},
        {"a finished quest it only helps with", {{41, 40, 2}}, 2},
        {"helping does not replace offered", {{40, -1, 0}, {41, 40, 0}}, 1},
    };
    auto luu = npc(40);
    for (const auto& c : cases) {
        Player::vecQuest->removeAllElements();
        int16_t id = 1;
        for (const auto& q : c.quests) quest(id++, "Lưới", q[0], q[1], static_cast<int8_t>(q[2]));
        luu->setTypeQuest();
        EXPECT_EQ(luu->typeQuest, c.mark) << c.what;
    }
}

TEST_F(TalkMenusTest, TheOtherPlayerMenuFocusesItsTargetAndTheShopEntriesAsk) {
    auto tomas = std::make_shared<Other_Player>(23, MainObject::CAT_PLAYER, "Tomas", 90, 60);
    tomas->isInfo = true;
    GameScreen::addPlayer(tomas);
    GameScreen::objGiaotiep = tomas;
    // Focus starts empty, so finding Tomas there afterwards proves that the talk set it.
    GameScreenState::objFocus = nullptr;
    tomas->Giaotiep();
    EXPECT_EQ(GameScreenState::objFocus, tomas);
    EXPECT_EQ(captions().front(), T::info);

    // Created after the talk above, so the count of two covers just the three commands that
    // follow.
    RequestCapture capture;
    auto luu = npc(40);
    luu->commandPointer(3, 0);
    luu->commandPointer(5, 0);
    luu->commandPointer(6, 0);
    EXPECT_EQ(sentOf(capture, Cmd_Message::SHOP_NPC).size(), 1u);
    EXPECT_EQ(capture.sent().size(), 2u) << "the shop and the moon-event request, nothing for 6";
}

// The entries of the other-player menu by language, the server's own entry and the crews.
TEST_F(TalkMenusTest, TheOtherPlayerMenuListsItsEntriesByLanguageServerEntryAndCrews) {
    auto tomas = std::make_shared<Other_Player>(23, MainObject::CAT_PLAYER, "Tomas", 90, 60);
    tomas->isInfo = true;
    GameScreen::addPlayer(tomas);
    auto me = std::make_shared<Player>();
    GameScreenState::player = me;
    struct Case {
        const char* name;
        int8_t language, serverId;
        bool ownCrew, targetCrew;
        // The indexMenu values in the order shown. Compared with the plain row, language 1 drops
        // 58, a server id of 3 puts 52 in front, and 41 or 42 comes just before the closing 64
        // when exactly one of the two players has a crew.
        std::vector<int> indexes;
    } const cases[] = {
        {"plain", 0, -1, false, false, {28, 58, 11, 15, 20, 26, 35, 64}},
        {"english", 1, -1, false, false, {28, 11, 15, 20, 26, 35, 64}},
        {"server entry", 0, 3, false, false, {52, 28, 58, 11, 15, 20, 26, 35, 64}},
        {"invite to my crew", 0, -1, true, false, {28, 58, 11, 15, 20, 26, 35, 41, 64}},
        {"ask to join", 0, -1, false, true, {28, 58, 11, 15, 20, 26, 35, 42, 64}},
        {"both in crews", 0, -1, true, true, {28, 58, 11, 15, 20, 26, 35, 64}},
    };
    const int8_t language = MotherCanvas::language;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MotherCanvas::language = c.language;
        ReadMessenge::ID_GiaoTiep_Server = c.serverId;
        ReadMessenge::Str_GiaoTiep_Server = "Thách đấu rượu";
        // An empty MainClan is enough, since the rows differ just in whether each side has a crew
        // at all.
        me->clan = c.ownCrew ? std::make_shared<MainClan>() : nullptr;
        tomas->clan = c.targetCrew ? std::make_shared<MainClan>() : nullptr;
        GameScreen::objGiaotiep = tomas;
        tomas->Giaotiep();
        ASSERT_TRUE(CanvasScreens::menu && CanvasScreens::menu->menuItems);
        std::vector<int> indexes;
        for (const auto& cmd : *CanvasScreens::menu->menuItems) indexes.push_back(cmd->indexMenu);
        EXPECT_EQ(indexes, c.indexes);
        if (c.serverId >= 0) {
            EXPECT_EQ(captions().front(), "Thách đấu rượu");
        }
        EXPECT_EQ(captions().back(), T::baisu);
    }
    // Language and server entry are static, so both are put back; -1 is the id used by the rows
    // without a server entry.
    MotherCanvas::language = language;
    ReadMessenge::ID_GiaoTiep_Server = -1;
}

}  // namespace
