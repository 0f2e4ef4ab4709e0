/*
 * Plays a quest's talk at its NPC and checks the talk box, the requests sent and the speech
 * bubble. beginQuest() takes its path from the quest's state: offered and finished quests run
 * through their script in a menu with one command per step, and a quest under way shows a reminder
 * over the NPC. A step's command leads to the next step, and the last one accepts the quest or
 * hands it in. The quest list, the map's objects, the player and the menu are static, so the
 * fixture sets up the first three and clears them all afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/MainQuest.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/TabTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/NPC.h"
#include "world/Player.h"

// A quest's talk script at its NPC: who speaks each step, the command each step offers, and
// what accepting and handing in send.
namespace {

using requests::hexOf;
using requests::RequestCapture;
using requests::Sent;
using requests::Wire;

constexpr int kNpc = 7;
// Differs from the NPC's id, so the speaker of a step can be told from the id shown in the box.
constexpr int kOwn = 40;

class QuestTalkTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        Player::vecQuest->removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        npc = std::make_shared<NPC>("Oriel", "Trade", kNpc, 100, 60, 0, 0, 0);
        GameScreen::addPlayer(npc);
        me = std::make_shared<Player>();
        me->ID = kOwn;
        // Level 9 is one below the 10 that two tests require, which puts the player just under the
        // limit.
        me->Lv = 9;
        GameScreenState::player = me;
    }
    void TearDown() override {
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::player.reset();
        // Both menu pointers are dropped, or a talk box left by one test would be seen by shown()
        // in the next.
        CanvasScreens::menu.reset();
        CanvasScreens::menuCur.reset();
        CanvasScreens::currentDialog.reset();
        TabFixture::TearDown();
    }
    // The id is fixed at 31, the number expected in the request bodies, and the quest goes into
    // the character's list as well as to the caller. The level defaults to 0, so no limit applies
    // unless a test asks for one.
    std::shared_ptr<MainQuest> quest(int8_t status, int8_t kind, const std::string& talk, int level = 0) {
        auto q = std::make_shared<MainQuest>(static_cast<int16_t>(31));
        q->statusQuest = status;
        q->typeMainSub = kind;
        q->idNPC = kNpc;
        q->strTalk = talk;
        q->lvRequest = static_cast<int16_t>(level);
        q->strNhacNho = "The oil is in the shed";
        Player::vecQuest->addElement(q);
        return q;
    }
    // The shown step: its words, its speaker and the one command's index.
    struct Step {
        std::string words;
        int speaker;
        int8_t kind;
        int index;
        bool operator==(const Step& o) const {
            return words == o.words && speaker == o.speaker && kind == o.kind && index == o.index;
        }
    };
    static Step shown() {
        const auto& m = CanvasScreens::menu;
        // Anything but exactly one command gives a step that equals no real one, so a missing box
        // fails the comparison and is not read through a null pointer.
        if (!m || !m->menuItems || m->menuItems->size() != 1) return {"(no talk)", 0, 0, -1};
        return {m->nameMenu, m->IdNpc, m->typeO, m->menuItems->elementAt(0)->indexMenu};
    }
    // The talk box's one command, pressed twice: once to finish the typing, once to go on.
    static void next() {
        // The command is held in a local pointer, because going on may replace the menu's items
        // while it is still running.
        auto cmd = CanvasScreens::menu->menuItems->elementAt(0);
        cmd->perform();
        cmd->perform();
    }
    // Keeps the quest requests in sending order and skips other commands, so unrelated traffic
    // does not change the counts.
    static std::vector<Sent> questRequests(const RequestCapture& cap) {
        std::vector<Sent> out;
        for (const auto& s : cap.sent()) {
            if (s.command == Cmd_Message::QUEST) out.push_back(s);
        }
        return out;
    }
    std::shared_ptr<NPC> npc;
    std::shared_ptr<Player> me;
};

TEST_F(QuestTalkTest, EachStepNamesItsSpeakerAndTheLastOneAcceptsOrHandsIn) {
    struct Case {
        const char* name;
        int8_t status;
        int lastIndex;
    };
    for (const auto& c : {Case{"new", MainQuest::STATUSQUEST_ADD, MainQuest::CMD_ACCEPT},
                          Case{"finished", MainQuest::STATUSQUEST_FINISH, MainQuest::CMD_RETURN}}) {
        SCOPED_TRACE(c.name);
        Player::vecQuest->removeAllElements();
        // Steps are separated by ">" and start with a digit for the speaker, 1 for the NPC and 0
        // for the player. "1Ahoy there" is thus shown as "Ahoy there" with id 7, and "0Ahoy" as
        // "Ahoy" with id 40.
        auto q = quest(c.status, QuestView::SUB, "1Ahoy there>0Ahoy>1Fetch the oil");
        q->beginQuest(kNpc);
        EXPECT_EQ(shown(), (Step{"Ahoy there", kNpc, MainObject::CAT_NPC, MainQuest::CMD_NEXT}));
        next();
        EXPECT_EQ(shown(), (Step{"Ahoy", kOwn, MainObject::CAT_PLAYER, MainQuest::CMD_NEXT}));
        next();
        EXPECT_EQ(shown(), (Step{"Fetch the oil", kNpc, MainObject::CAT_NPC, c.lastIndex}));
        // Talking again starts over from the first step.
        q->beginQuest(kNpc);
        EXPECT_EQ(shown().words, "Ahoy there");
    }
}

TEST_F(QuestTalkTest, AcceptingAndHandingInSendTheirRequestAndWait) {
    RequestCapture cap;
    // The quest asks for level 10 and the player has 9, yet it can be accepted: the level holds
    // back main quests, not side quests.
    auto side = quest(MainQuest::STATUSQUEST_ADD, QuestView::SUB, "1Take it", 10);
    side->beginQuest(kNpc);
    EXPECT_EQ(shown().words, "Take it");
    // A single press sends the request here, while next() presses twice to move between steps.
    CanvasScreens::menu->menuItems->elementAt(0)->perform();
    auto sent = questRequests(cap);
    ASSERT_EQ(sent.size(), 1u);
    // Accepting is operation 1 followed by the quest id as a short; handing in, further down, is
    // operation 4 with the same id.
    EXPECT_EQ(hexOf(sent[0].body), hexOf(Wire().b(1).s(31)));
    EXPECT_TRUE(CanvasScreens::currentDialog);

    Player::vecQuest->removeAllElements();
    CanvasScreens::currentDialog.reset();
    auto done = quest(MainQuest::STATUSQUEST_FINISH, QuestView::MAIN, "1Well done");
    done->beginQuest(kNpc);
    CanvasScreens::menu->menuItems->elementAt(0)->perform();
    sent = questRequests(cap);
    // The capture still holds the accept request, so the hand-in is the second entry.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(hexOf(sent[1].body), hexOf(Wire().b(4).s(31)));
    EXPECT_EQ(Player::idNPCQuestCur, kNpc);
}

TEST_F(QuestTalkTest, ANewMainQuestAboveThePlayersLevelOnlyRefuses) {
    RequestCapture cap;
    auto q = quest(MainQuest::STATUSQUEST_ADD, QuestView::MAIN, "1Take it>0Yes", 10);
    q->beginQuest(kNpc);
    // The refusal is a script line too: its first character names the speaker and is not shown,
    // hence substr(1) below. It replaces both steps of the quest's own talk.
    const std::string refusal = T::strQuestDe + "10.";
    EXPECT_EQ(shown(), (Step{refusal.substr(1), kNpc, MainObject::CAT_NPC, MainQuest::CMD_ACCEPT}));
    // The box carries the accept index as usual, but pressing it sends nothing and opens no
    // waiting dialog.
    CanvasScreens::menu->menuItems->elementAt(0)->perform();
    EXPECT_TRUE(questRequests(cap).empty());
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(QuestTalkTest, AQuestUnderWayOnlyRemindsInTheBubbleOfItsNpc) {
    auto q = quest(MainQuest::STATUSQUEST_CURRENT, QuestView::SUB, "1unused");
    q->beginQuest(kNpc);
    // The reminder comes from strNhacNho and goes to the NPC object itself; the script, here
    // "1unused", is not shown and no menu is opened.
    EXPECT_EQ(npc->strChatPopup, "The oil is in the shed");
    EXPECT_FALSE(CanvasScreens::menu && CanvasScreens::menu->menuItems && CanvasScreens::menu->menuItems->size() > 0);
    // Without its NPC on the map the talk ends silently.
    GameScreenState::vecPlayers.removeAllElements();
    auto other = quest(MainQuest::STATUSQUEST_ADD, QuestView::SUB, "1Hello");
    other->beginQuest(kNpc);
    EXPECT_FALSE(CanvasScreens::menu && CanvasScreens::menu->menuItems && CanvasScreens::menu->menuItems->size() > 0);
}

TEST_F(QuestTalkTest, ATalkCommandOfAQuestReplacedMeanwhileDoesNothing) {
    RequestCapture cap;
    auto q = quest(MainQuest::STATUSQUEST_ADD, QuestView::SUB, "1Take it");
    q->beginQuest(kNpc);
    // The command is kept on its own, as a box still on screen would keep it after the quest is
    // gone.
    auto cmd = CanvasScreens::menu->menuItems->elementAt(0);
    // A quest message takes the quest out while its box is open.
    Player::vecQuest->removeAllElements();
    // The test's own pointer is released too, so the command cannot count on the quest still
    // existing when it runs.
    q.reset();
    cmd->perform();
    EXPECT_TRUE(questRequests(cap).empty());
}

}  // namespace
