/*
 * Tests of how server messages about fights change the game world. A test places objects in shared
 * static lists, builds a message body field by field with Body, hands it to the message handlers
 * through deliver, then checks the objects, the floating numbers, the queued effects or the
 * captured outgoing requests. Nothing moves by itself: drops advance only through ticks(), effects
 * through GameScreen::update(), and time-based rules when a test moves MotherCanvas::timeNow.
 * Because the state is static, the order of resetting, placing, delivering and ticking decides
 * what each check sees.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "WorldFixture.h"
#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "effects/DataSkillEff.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "engine/mFont.h"
#include "items/DataQuest.h"
#include "items/MainItem.h"
#include "items/MainQuest.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MainHelp.h"
#include "skills/DelaySkill.h"
#include "skills/Start_Skill.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "support/LogCapture.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/CombatMessages.h"
#include "world/Item_Drop.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

using worldtest::WorldFixture;

using actortest::Body;
using actortest::deliver;

// Fixture for all combat tests. The world lives in static members that outlast a test, so SetUp
// and TearDown put back the ones these tests touch. The helpers read those statics again on every
// call, so their result is a snapshot and must be fetched anew after another message.
class CombatTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        // A process-wide static like the ones below it: a value left by an earlier test would
        // carry over, and the number heights expected in these tests assume a fresh start.
        ReadMessenge::gI().lechYNum = 0;
        LoadMapScreen::isNextMap = true;
        // Tests count the entries of this list exactly and index them from 0, so one leftover
        // number would shift every check.
        GameScreen::VecNum.removeAllElements();
        // Back to having no list, which is a different state from an empty list; the LIST_PK
        // checks rely on telling the two apart.
        Player::msattam.reset();
        CRes::loadSinCos();
    }
    void TearDown() override {
        GameScreen::VecNum.removeAllElements();
        LoadMapScreen::isNextMap = false;
        // The gift chest test leaves a dialog open in this static, which would otherwise still be
        // current for the next test.
        CanvasScreens::currentDialog = nullptr;
        WorldFixture::TearDown();
    }
    // The own player, placed.
    std::shared_ptr<MainObject> own(int id = 1, int x = 100, int y = 80) {
        // Assigning GameScreenState::player is what makes this object the own player to the
        // handlers; being in the object list is not enough. The height of 40 is fixed because the
        // expected heights of floating numbers are worked out from it.
        auto p = placed(id, MainObject::CAT_PLAYER, x, y);
        p->hOne = 40;
        GameScreenState::player = p;
        return p;
    }
    static std::vector<std::shared_ptr<EffectNum>> numbers() {
        std::vector<std::shared_ptr<EffectNum>> out;
        // An entry that is not an EffectNum comes out as a null pointer instead of being skipped,
        // so the size still equals the whole list and the positions match.
        for (const auto& e : GameScreen::VecNum) out.push_back(std::dynamic_pointer_cast<EffectNum>(e));
        return out;
    }
    static std::vector<std::shared_ptr<Item_Drop>> drops() {
        std::vector<std::shared_ptr<Item_Drop>> out;
        for (const auto& o : GameScreenState::vecPlayers) {
            // Drops share the list with players and monsters. The cast picks them out and keeps
            // their order, so index k is the k-th drop of a message when no earlier drops remain.
            if (auto d = std::dynamic_pointer_cast<Item_Drop>(o)) out.push_back(d);
        }
        return out;
    }
    // Runs n frames for the drops only: other objects and effects are not updated, and timeNow
    // stands still. drops() builds a fresh copy for each frame, so an update that changes the
    // object list cannot upset the loop.
    static void ticks(int n) {
        for (int t = 0; t < n; ++t) {
            ++MotherCanvas::gameTick;
            for (const auto& d : drops()) d->update();
        }
    }
};

// ---------------------------------------------------------------- deaths and HP

TEST_F(CombatTest, DeathKillsALivingVictimOnceAndStoresTheKillersPoints) {
    auto killer = placed(3, MainObject::CAT_PLAYER, 40, 60);
    auto monster = placed(8, MainObject::CAT_MONSTER, 80, 60);
    monster->Hp = 50;
    // Fields in order: killer id 3 and kind 0 (player), victim id 8 and kind 1 (monster), then the
    // killer's new points, 12. Ids are paired with a kind because a player and a monster may have
    // the same id.
    deliver(Cmd_Message::PLAYER_DIE, Body().s(3).b(0).s(8).b(1).s(12));
    EXPECT_EQ(monster->Hp, 0);
    EXPECT_EQ(monster->Action, MainObject::AC_DIE);
    EXPECT_EQ(killer->pointPk, 12);
    // Already at 0: only the points change.
    const size_t effects = static_cast<size_t>(GameScreen::vecEffect.size());
    deliver(Cmd_Message::PLAYER_DIE, Body().s(3).b(0).s(8).b(1).s(13));
    EXPECT_EQ(killer->pointPk, 13);
    // The count was taken after the first death, so an unchanged size shows that the repeated
    // message did not play the death effects again.
    EXPECT_EQ(static_cast<size_t>(GameScreen::vecEffect.size()), effects);

    // A revival restores full HP and MP from the new maxima.
    deliver(Cmd_Message::PLAYER_REVICE, Body().s(8).b(1).i(300).i(90));
    EXPECT_EQ(monster->Action, MainObject::AC_STAND);
    EXPECT_EQ(monster->Hp, 300);
    EXPECT_EQ(monster->Mp, 90);
}

// DIE_MONSTER is ignored for a monster on screen, which keeps its 10 HP at x 80, and is applied to
// the one at x 230, beyond the view. A visible monster therefore dies by another message, such as
// PLAYER_DIE.
TEST_F(CombatTest, MonsterDeathOutOfViewOnly) {
    auto inView = placed(8, MainObject::CAT_MONSTER, 80, 60);
    auto outside = placed(9, MainObject::CAT_MONSTER, 230, 60);
    inView->Hp = outside->Hp = 10;
    deliver(Cmd_Message::DIE_MONSTER, Body().s(8));
    deliver(Cmd_Message::DIE_MONSTER, Body().s(9));
    EXPECT_EQ(inView->Hp, 10);
    EXPECT_EQ(outside->Hp, 0);
    EXPECT_EQ(outside->Action, MainObject::AC_DIE);
}

TEST_F(CombatTest, HpAndMpNumbersStaggerAndMonstersReadNoMp) {
    auto me = own();
    for (int k = 0; k < 4; ++k) {
        // For a player the body holds maximum HP, HP, HP change, maximum MP, MP and MP change.
        // Each message adds two numbers, HP first, so four messages give eight entries with HP at
        // the even places and MP at the odd ones.
        deliver(Cmd_Message::UPDATE_MP_HP_NEW, Body().s(1).b(0).i(500).i(400 - k).i(-5).i(200).i(150).i(7));
    }
    const auto nums = numbers();
    ASSERT_EQ(nums.size(), 8u);
    // Three quarters of the height above the feet, in whole numbers: 80 - (40 / 4) * 3 = 50. With
    // the stagger the four HP numbers stand at y 50, 40, 30 and again 50.
    const int base = me->y - (me->hOne / 4) * 3;
    const int stagger[4] = {0, 10, 20, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(nums[static_cast<size_t>(2 * k)]->strContent, "-5");
        EXPECT_EQ(nums[static_cast<size_t>(2 * k)]->y, base - stagger[k]) << k;
        EXPECT_EQ(nums[static_cast<size_t>(2 * k)]->typeNum, CombatMessages::COLOR_PLUS_HP);
        EXPECT_EQ(nums[static_cast<size_t>(2 * k + 1)]->strContent, "+7");
        EXPECT_EQ(nums[static_cast<size_t>(2 * k + 1)]->x, me->x + 12);
    }
    // The last of the four messages sent 400 - 3 = 397. HP is taken from the sent value and is not
    // summed from the changes of -5.
    EXPECT_EQ(me->Hp, 397);
    EXPECT_EQ(me->Mp, 150);

    auto monster = placed(8, MainObject::CAT_MONSTER);
    monster->Action = MainObject::AC_DIE;
    // A monster's body ends after the HP change. Reading MP fields here would run past the end of
    // the message.
    deliver(Cmd_Message::UPDATE_MP_HP_NEW, Body().s(8).b(1).i(90).i(60).i(0));
    EXPECT_EQ(monster->maxHp, 90);
    // A dead object given HP again stands up, filled to its maximum.
    EXPECT_EQ(monster->Hp, 90);
    EXPECT_EQ(monster->Action, MainObject::AC_STAND);
}

TEST_F(CombatTest, HpWithEffectKeepsHpOnAZeroChange) {
    auto other = placed(4, MainObject::CAT_PLAYER);
    other->Hp = 100;
    other->Mp = 30;
    // The sent HP of 80 and MP of 10 are ignored because both changes are 0, while the maximum of
    // 200 is still taken. The second message repeats the same values with changes of -20, and then
    // they are stored and two numbers appear.
    deliver(Cmd_Message::UPDATE_MP_HP_EFF, Body().s(4).b(0).b(0).i(200).i(80).i(0).i(50).i(10).i(0));
    EXPECT_EQ(other->Hp, 100);
    EXPECT_EQ(other->Mp, 30);
    EXPECT_EQ(other->maxHp, 200);
    EXPECT_TRUE(numbers().empty());
    deliver(Cmd_Message::UPDATE_MP_HP_EFF, Body().s(4).b(0).b(1).i(200).i(80).i(-20).i(50).i(10).i(-20));
    EXPECT_EQ(other->Hp, 80);
    EXPECT_EQ(other->Mp, 10);
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers()[0]->typeNum, CombatMessages::COLOR_BIG_NUMBER_SMALL_G);
    // This form fills the numeric valueNum, where UPDATE_MP_HP_NEW is checked by its text in
    // strContent.
    EXPECT_EQ(numbers()[0]->valueNum, -20);
}

TEST_F(CombatTest, HpWithMarkFloatsTheDifferenceAndReportsTheOwnPosition) {
    requests::RequestCapture capture;
    auto me = own();
    me->Hp = 100;
    // HP comes before the maximum here, the reverse of UPDATE_MP_HP_NEW. The message carries no
    // change value, so the "+30" has to come from 130 minus the 100 held before; storing the new
    // HP first would lose it.
    deliver(Cmd_Message::ADD_HP_EFF, Body().s(1).b(0).i(130).i(400).s(Effect_Spec::CHOANG).s(20));
    EXPECT_EQ(me->Hp, 130);
    EXPECT_EQ(me->maxHp, 400);
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0]->strContent, "+30");
    ASSERT_EQ(me->vecEffspec.size(), 1);
    EXPECT_EQ(me->vecEffspec.elementAt(0)->typeEffect, Effect_Spec::CHOANG);
    // The mark's picture is asked for too; the position report goes once.
    int moves = 0;
    // Counts only the position reports, since other requests may be captured in the same list.
    for (const auto& r : capture.sent()) moves += r.command == Cmd_Message::OBJ_MOVE ? 1 : 0;
    EXPECT_EQ(moves, 1);
}

// The chat lines the handlers write, as "tab|text".
class RecordingChat : public ChatTabScreen {
public:
    // Records the call and does not pass it on to the base class. The numeric type, and "|focus"
    // when focus is asked for, are part of the line, so a handler that changes either one fails
    // the exact comparison.
    void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                    bool isFocus) override {
        lines.push_back(name + "|" + first + content + "|" + std::to_string(type) + (isFocus ? "|focus" : ""));
    }
    std::vector<std::string> lines;
};

TEST_F(CombatTest, TheTextTabSwitchWritesTheOwnExperienceToTheTestTab) {
    T::loadT();
    own();
    placed(4, MainObject::CAT_PLAYER, 60, 60);
    auto chat = std::make_shared<RecordingChat>();
    CanvasScreens::chatTabScr = chat;
    // Sent once before the switch is turned on, to show that the switch gates the chat line and
    // that nothing is held back and written later.
    deliver(Cmd_Message::UPDATE_XP, Body().s(1).s(12).i(250));
    EXPECT_TRUE(chat->lines.empty()) << "the switch is off";
    GameScreen::isShowTextTab = true;
    deliver(Cmd_Message::UPDATE_XP, Body().s(1).s(12).i(250));
    deliver(Cmd_Message::UPDATE_XP_SKILL, Body().s(1).i(40));
    // Player 4 is on the map but is not the own player, so the 99 points must not show up among
    // the expected lines.
    deliver(Cmd_Message::UPDATE_XP, Body().s(4).s(12).i(99));
    EXPECT_EQ(chat->lines, (std::vector<std::string>{"Admin Test|+Xp: 250|1", "Admin Test|+XpSkill: 40|1"}));
    // The static holds a shared pointer; clearing it lets the recorder go and keeps later messages
    // from writing into it.
    CanvasScreens::chatTabScr = nullptr;
}

TEST_F(CombatTest, ExperienceAndArenaRanks) {
    auto me = own();
    // The same percent field lands in different places depending on level: at level 100 the 37
    // goes to percentThongThao and percentLv stays 0, at level 40 the 12 goes to percentLv. Both
    // messages float a number, hence two entries.
    me->Lv = 100;
    deliver(Cmd_Message::UPDATE_XP, Body().s(1).s(37).i(250));
    EXPECT_EQ(me->percentThongThao, 37);
    EXPECT_EQ(me->percentLv, 0);
    me->Lv = 40;
    deliver(Cmd_Message::UPDATE_XP, Body().s(1).s(12).i(250));
    EXPECT_EQ(me->percentLv, 12);
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(numbers()[0]->strContent, "250xp");
    EXPECT_EQ(numbers()[0]->typeNum, CombatMessages::COLOR_XP);

    struct Rank {
        int rank;
        int colour;
    };
    // Probes the edges of the colour table: 1 gives 6, 2 and 3 give 1, 4 and 10 give 4, 11 gives
    // 0, and zero or negative ranks also give 4. The -3 also shows that the byte is read as
    // signed: as unsigned it would be 253 and get colour 0.
    for (const Rank r :
         {Rank{1, 6}, Rank{2, 1}, Rank{3, 1}, Rank{4, 4}, Rank{10, 4}, Rank{0, 4}, Rank{-3, 4}, Rank{11, 0}}) {
        deliver(Cmd_Message::UPDATE_XP_ARENA, Body().s(1).i(900).b(r.rank));
        EXPECT_EQ(me->colorXPArena, r.colour) << r.rank;
        EXPECT_EQ(me->xpArena, 900);
    }
}

TEST_F(CombatTest, PkStateListsAndScores) {
    auto other = placed(4, MainObject::CAT_PLAYER);
    // Sets the display state of a single object named by id alone, with no kind byte after the id.
    deliver(Cmd_Message::PK, Body().s(4).b(1).b(2).b(1).s(0).b(1).b(1));
    EXPECT_EQ(other->typePK, 1);
    EXPECT_EQ(other->typePirate, 2);
    EXPECT_EQ(other->isDonotShowHat, 1);
    EXPECT_EQ(other->isDonotShowWeaponF, 1);
    EXPECT_EQ(other->typeColor7, 1);

    // A count byte followed by that many ids. The -2 checks that ids are read as signed 16-bit
    // values.
    deliver(Cmd_Message::LIST_PK, Body().b(3).s(4).s(9).s(-2));
    EXPECT_EQ(Player::msattam, (std::vector<int16_t>{4, 9, -2}));
    // An empty list is still a list for the player's next frame.
    deliver(Cmd_Message::LIST_PK, Body().b(0));
    ASSERT_TRUE(Player::msattam);
    EXPECT_TRUE(Player::msattam->empty());

    deliver(Cmd_Message::SKILL_PLAYER_MAP_TRAIN, Body().s(4).b(2).s(21).s(34));
    EXPECT_EQ(other->mSkillMapTrain, (std::vector<int16_t>{21, 34}));
    // Id 77 is not on the map. The message must change nothing, least of all the list that player
    // 4 already holds.
    deliver(Cmd_Message::SKILL_PLAYER_MAP_TRAIN, Body().s(77).b(1).s(5));
    EXPECT_EQ(other->mSkillMapTrain, (std::vector<int16_t>{21, 34}));

    deliver(Cmd_Message::UPDATE_POINT_WW, Body().s(4).b(1).s(7).s(2));
    EXPECT_EQ(other->checkWW, 1);
    EXPECT_EQ(other->killWW, 7);
    EXPECT_EQ(other->deadWW, 2);
    deliver(Cmd_Message::GET_TOP_PLAYER, Body().s(4).b(0).b(3).b(4).b(5));
    EXPECT_EQ(other->thanhtichPvP, 3);
    EXPECT_EQ(other->thanhtichLv, 4);
    EXPECT_EQ(other->indexFullSet, 5);
}

TEST_F(CombatTest, TriggerSkillsMarkAndNumberTheirObjects) {
    auto a = placed(4, MainObject::CAT_PLAYER, 60, 60);
    auto b = placed(5, MainObject::CAT_MONSTER, 90, 60);
    const auto fire = [](int kind, int mark, int valueA, int valueB) {
        // Body of a trigger skill: kind, seconds, then two blocks of object id, object kind, mark
        // and value. The first block is player 4 with mark 0, the second is monster 5 with the
        // mark under test.
        deliver(Cmd_Message::EFF_KICH_AN, Body().b(kind).s(3).s(4).b(0).b(0).i(valueA).s(5).b(1).b(mark).i(valueB));
    };
    // Kind 0 posts effect 143 and puts mark 11 on the first object although the mark byte is 0.
    // Its value of 30 floats no number, which is why the next call expects exactly one.
    fire(0, 0, 30, 0);
    EXPECT_EQ(postedKinds(), (std::vector<int>{143}));
    EXPECT_EQ(lastPosted()->typeSub, 0);
    EXPECT_EQ(lastPosted()->y, 10);
    ASSERT_EQ(a->vecEffspec.size(), 1);
    EXPECT_EQ(a->vecEffspec.elementAt(0)->typeEffect, 11);
    fire(4, 0, 0, 250);
    ASSERT_EQ(numbers().size(), 1u);
    // Kind 4 floats the second object's 250 as a loss, with its sign turned. Kind 11 further down
    // shows its 99 unchanged, so the sign depends on the kind.
    EXPECT_EQ(numbers()[0]->valueNum, -250);
    EXPECT_EQ(numbers()[0]->typeNum, CombatMessages::COLOR_BIG_NUMBER_SMALL_EFF_R);
    fire(2, 8, 0, 40);
    ASSERT_EQ(b->vecEffspec.size(), 1);
    EXPECT_EQ(b->vecEffspec.elementAt(0)->typeEffect, 8);
    // Kind 11 plays no trigger effect.
    const size_t before = postedKinds().size();
    fire(11, 0, 99, 0);
    EXPECT_EQ(postedKinds().size(), before);
    EXPECT_EQ(numbers().back()->valueNum, 99);
}

TEST_F(CombatTest, AnOwnTriggerSkillShowsItsHudIconWithItsCooldown) {
    auto me = own(1, 100, 80);
    auto other = placed(4, MainObject::CAT_PLAYER, 60, 60);
    GameScreenState::interfaceGame = std::make_shared<Interface_Game>();
    const auto fire = [](int kind, int seconds, int firstId) {
        // The first block names whose trigger it is. The second names monster 77, which is not on
        // the map, so only the first block can have an effect.
        deliver(Cmd_Message::EFF_KICH_AN, Body().b(kind).s(seconds).s(firstId).b(0).b(0).i(10).s(77).b(1).b(0).i(0));
    };
    fire(3, 7, 1);
    ASSERT_EQ(Interface_Game::vecEffCurrent.size(), 1);
    const auto icon = Interface_Game::vecEffCurrent.elementAt(0);
    EXPECT_EQ(icon->typeObject, 9);
    EXPECT_EQ(icon->ID, 3);
    // Icon and hot key are offsets from the kind: 400 + 3 = 403 and 1500 + 3 = 1503. The delay
    // records are looked up by the same hot key, so kinds 5, 6 and 11 use 1505, 1506 and 1511.
    EXPECT_EQ(icon->idIcon, 403);
    EXPECT_EQ(icon->indexHotKey, 1503);
    EXPECT_EQ(icon->colorName, 6);
    // Not shortened by the player's cool-down reduction.
    Player::GiamCountDownCur = 500;
    fire(5, 7, 1);
    // Seven seconds become 7 * 1000 + 200 = 7200 ms. The reduction was set before kind 5 fired,
    // and its timer still starts at the full 7200.
    EXPECT_EQ(DelaySkill::getDelay(1505)->value, 7200);
    EXPECT_EQ(DelaySkill::getDelay(1503)->limit, 7200);
    // Another player's trigger and kind 11 give no icon.
    fire(6, 4, 4);
    fire(11, 4, 1);
    EXPECT_EQ(Interface_Game::vecEffCurrent.size(), 2);
    // isCoolDown() reads true for a timer that was never started, so here it means that no
    // cooldown is running for these two kinds.
    EXPECT_TRUE(DelaySkill::getDelay(1506)->isCoolDown());
    EXPECT_TRUE(DelaySkill::getDelay(1511)->isCoolDown());
    (void)me;
    (void)other;
}

TEST_F(CombatTest, ResetTriggersClearTheOwnSkillCooldownsOnly) {
    own(1, 100, 80);
    placed(4, MainObject::CAT_PLAYER, 60, 60);
    const auto running = [](int index, int8_t type) {
        // getDelay hands out the shared record, so writing through it changes what the handler
        // sees, and the returned pointer can be read again after the message. Index 0 with type 1
        // stands for a skill, 501 with type 0 for a potion.
        auto d = DelaySkill::getDelay(static_cast<int16_t>(index));
        d->value = 900;
        d->typeSkill = type;
        return d;
    };
    auto skill = running(0, 1);
    auto potion = running(501, 0);
    // On another player nothing is cleared.
    deliver(Cmd_Message::EFF_KICH_AN, Body().b(8).s(0).s(4).b(0).b(0).i(0).s(4).b(0).b(0).i(0));
    EXPECT_EQ(skill->value, 900);
    for (int kind : {8, 9}) {
        // Filled again on each pass because kind 8 has already set it to 0, and kind 9 would
        // otherwise pass without doing anything.
        skill->value = 900;
        deliver(Cmd_Message::EFF_KICH_AN, Body().b(kind).s(0).s(1).b(0).b(0).i(0).s(1).b(0).b(0).i(0));
        EXPECT_EQ(skill->value, 0) << kind;
        EXPECT_EQ(potion->value, 900) << kind;
    }
}

TEST_F(CombatTest, TriggerCountersFillTwentySlotsInOrder) {
    const auto count = [](int id, int n) { deliver(Cmd_Message::COUNT_KICK_AVA, Body().b(id).b(n)); };
    count(4, 2);
    count(9, 1);
    // Id 4 comes a second time: its count is overwritten in slot 0 with 5, not added to the 2 and
    // not given a new slot. Id 9 therefore stays in slot 1 and slot 2 is still empty.
    count(4, 5);
    // A reference, so the later count() calls show through it without fetching the slots again.
    auto& slots = Interface_Game::mCountKichAn;
    ASSERT_EQ(slots.size(), 20u);
    ASSERT_TRUE(slots[0] && slots[1]);
    EXPECT_FALSE(slots[2]);
    EXPECT_EQ(slots[0]->ID, 4);
    EXPECT_EQ(slots[0]->numPotion, 5);
    EXPECT_EQ(slots[0]->idIcon, 404);
    EXPECT_EQ(slots[0]->indexHotKey, 1504);
    EXPECT_EQ(slots[0]->colorName, 6);
    EXPECT_EQ(slots[1]->ID, 9);
    EXPECT_EQ(slots[1]->colorName, 1);
    count(10, 1);
    EXPECT_EQ(slots[2]->colorName, 1);
    // Twenty other ids hold every slot: a new one changes nothing.
    for (int id = 20; id < 37; ++id) count(id, 1);
    ASSERT_TRUE(slots[19]);
    count(60, 3);
    // Each slot is dereferenced here, which relies on the table being full; the check on the last
    // slot comes first for that reason.
    for (const auto& slot : slots) EXPECT_NE(slot->ID, 60);
    EXPECT_EQ(slots.size(), 20u);
}

TEST_F(CombatTest, PartyRowsFollowTheirPlayersHp) {
    auto mate = placed(4, MainObject::CAT_PLAYER, 60, 60);
    mate->Lv = 12;
    auto monster = placed(5, MainObject::CAT_MONSTER, 90, 60);
    std::vector<std::shared_ptr<InfoMemList>> rows;
    // The party holds id 4 twice and id 5 once. The double row separates an update of all matching
    // rows from one that stops at the first, and row 5 shares its id with a monster on the map.
    for (int id : {4, 5, 4}) {
        auto row = std::make_shared<InfoMemList>();
        row->id = id;
        Player::vecParty.addElement(row);
        rows.push_back(row);
    }
    deliver(Cmd_Message::UPDATE_MP_HP_NEW, Body().s(4).b(0).i(500).i(320).i(-10).i(90).i(80).i(0));
    for (size_t k : {0u, 2u}) {
        EXPECT_EQ(rows[k]->hp, 320) << k;
        EXPECT_EQ(rows[k]->maxhp, 500) << k;
        // The message carries no level. The 12 can only come from the player object, so the row is
        // refreshed from the object after the message has been applied to it.
        EXPECT_EQ(rows[k]->Lv, 12) << k;
    }
    EXPECT_EQ(rows[1]->hp, 0) << "another id";
    // The effect form updates the first row of the id only.
    deliver(Cmd_Message::UPDATE_MP_HP_EFF, Body().s(4).b(0).b(0).i(500).i(300).i(-20).i(90).i(80).i(0));
    // The first row follows to 300 while the third keeps 320 from the message before. The two HP
    // messages thus treat double rows differently.
    EXPECT_EQ(rows[0]->hp, 300);
    EXPECT_EQ(rows[2]->hp, 320);
    // A monster of the same id as a row is no party member.
    deliver(Cmd_Message::UPDATE_MP_HP_NEW, Body().s(5).b(1).i(60).i(40).i(-20));
    EXPECT_EQ(monster->Hp, 40);
    EXPECT_EQ(rows[1]->hp, 0);
}

// ---------------------------------------------------------------- drops

Body dropBody(int n, int sourceId, int sourceKind, int ownerId) {
    // Builds an ITEM_DROP body: a count byte, then for each drop its id (200, 201 and so on),
    // category, item number, colour and name. The source and the owner come after the list, so the
    // start point is not known until all the drops have been read.
    Body b;
    b.b(n);
    for (int k = 0; k < n; ++k) b.s(200 + k).b(MainObject::CAT_ITEM).s(11).b(2).t("Vỏ ốc " + std::to_string(k));
    b.s(sourceId).b(sourceKind).s(ownerId);
    return b;
}

TEST_F(CombatTest, FewDropsFallFromTheSourceAndManyFlyToRings) {
    // A map far larger than the positions used, so that keeping drops inside the map does not move
    // them and the checks see pure start points and ring distances.
    LoadMap::maxWMap = LoadMap::maxHMap = 1000;
    placed(8, MainObject::CAT_MONSTER, 300, 300);
    deliver(Cmd_Message::ITEM_DROP, dropBody(3, 8, 1, 1));
    auto three = drops();
    ASSERT_EQ(three.size(), 3u);
    for (const auto& d : three) {
        EXPECT_EQ(d->typeDrop, 0);
        EXPECT_EQ(d->x, 300);
        EXPECT_EQ(d->y, 300);
        // The fall time varies within 5 to 11 ticks, so only its range is checked. A negative vy
        // is upwards, as y grows downwards.
        EXPECT_GE(d->timeDrop, 5);
        EXPECT_LE(d->timeDrop, 11);
        EXPECT_LE(d->vy, -3);
    }
    GameScreenState::vecPlayers.removeAllElements();
    // Emptying the object list took the monster away too. It must stand there again, or the drops
    // would start from a fallback point.
    placed(8, MainObject::CAT_MONSTER, 300, 300);
    deliver(Cmd_Message::ITEM_DROP, dropBody(9, 8, 1, 1));
    auto ring = drops();
    ASSERT_EQ(ring.size(), 9u);
    int longest = 0;
    for (const auto& d : ring) longest = std::max(longest, d->timeDrop);
    // Drops may land at different times, so the longest flight is run and all nine have come to
    // rest before they are measured.
    ticks(longest);
    for (size_t k = 0; k < ring.size(); ++k) {
        const int dist = MainObject::getDistance(300, 300, ring[k]->x, ring[k]->y);
        // Rings of 40 and 60 px given in table units of 1024 over 1000; whole-number speeds
        // fall short by at most a pixel per tick.
        const int radius = k < 8 ? 40 : 60;
        // For the first eight drops the allowed distance is 28 to 41 px (40 * 1024 / 1000 is 40 in
        // whole numbers, plus 1); for the ninth it is 48 to 62.
        EXPECT_LE(dist, radius * 1024 / 1000 + 1) << k;
        EXPECT_GE(dist, radius - 12) << k;
        EXPECT_EQ(ring[k]->timeDrop, 0);
    }
    // Drops 0 to 7 stand 45 degrees apart.
    EXPECT_EQ(CombatMessages::ringOf(7).radius, 40);
    EXPECT_EQ(CombatMessages::ringOf(8).radius, 60);
    EXPECT_EQ(CombatMessages::ringOf(35).radius, 80);
    EXPECT_EQ(CombatMessages::ringOf(36).radius, 100);
}

TEST_F(CombatTest, DropStartFallsBackAndStaysInsideTheMap) {
    LoadMap::maxWMap = LoadMap::maxHMap = 1000;
    // Neither monster 8 nor owner 5 is on the map, so the drop starts at the fallback point (456,
    // 240).
    deliver(Cmd_Message::ITEM_DROP, dropBody(1, 8, 1, 5));
    ASSERT_EQ(drops().size(), 1u);
    EXPECT_EQ(drops()[0]->x, 456);
    EXPECT_EQ(drops()[0]->y, 240);
    GameScreenState::vecPlayers.removeAllElements();
    placed(5, MainObject::CAT_PLAYER, 10, 990);
    // Now the owner is there and serves as the start while the source is still missing. Its place
    // (10, 990) lies too near the edges, so both values are held 48 px inside: x becomes 48 and y
    // becomes 1000 - 48 = 952.
    deliver(Cmd_Message::ITEM_DROP, dropBody(1, 8, 1, 5));
    EXPECT_EQ(drops()[0]->x, 48);
    EXPECT_EQ(drops()[0]->y, 1000 - 48);
}

TEST_F(CombatTest, PickUpSendsOnceReleasesAfter41TicksAndFliesIntoThePicker) {
    requests::RequestCapture capture;
    auto me = own(1, 100, 80);
    auto drop = std::make_shared<Item_Drop>(200, MainObject::CAT_ITEM, "Vỏ ốc", 140, 80, 11, 2);
    GameScreenState::vecPlayers.addElement(drop);
    ticks(12);
    // The rest of the test presumes a drop that lies still, so the test stops here if it has not
    // landed after 12 ticks.
    ASSERT_EQ(drop->timeDrop, 0);
    drop->setTouchPoint();
    // A second touch in the same frame sends nothing: isSend stays set after the first request and
    // blocks others until it is released.
    drop->setTouchPoint();
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(capture.sent()[0].command, Cmd_Message::GET_ITEM_MAP);
    // The id 200 travels as two bytes, high byte first, giving 0 and 200, followed by the category
    // byte.
    EXPECT_EQ(capture.sent()[0].body, (requests::Bytes{0, 200, MainObject::CAT_ITEM}));
    // After 40 ticks the lock still holds and a touch is swallowed. The tick after that, the 41st,
    // releases it, so an unanswered request can be sent again.
    ticks(40);
    EXPECT_TRUE(drop->isSend);
    drop->setTouchPoint();
    EXPECT_EQ(capture.sent().size(), 1u);
    ticks(1);
    EXPECT_FALSE(drop->isSend);
    drop->setTouchPoint();
    EXPECT_EQ(capture.sent().size(), 2u);

    deliver(Cmd_Message::GET_ITEM_MAP, Body().s(200).b(MainObject::CAT_ITEM).s(1));
    EXPECT_EQ(drop->objMainFocus, me);
    ASSERT_FALSE(numbers().empty());
    EXPECT_EQ(numbers().back()->strContent, "Vỏ ốc");
    // The answer only names the picker. The flight is set up by the drop's next update, which also
    // fixes its length in timeStopDrop.
    ticks(1);
    ASSERT_TRUE(drop->isUpdateDrop);
    const int flight = drop->timeStopDrop;
    EXPECT_GT(flight, 1);
    // Checks the exact end: one tick before the flight is over the drop is still there, and on the
    // last tick it is marked for removal.
    ticks(flight - 1);
    EXPECT_FALSE(drop->isRemove);
    ticks(1);
    EXPECT_TRUE(drop->isRemove);
    // The drop aims at a point half its height above the picker's feet. Two pixels per tick are
    // allowed because whole-number speeds do not meet the target exactly.
    EXPECT_LE(MainObject::getDistance(drop->x, drop->y, me->x, me->y - drop->hOne / 2), 2 * flight);
}

TEST_F(CombatTest, PickedMoneyFloatsItsNameInTheFirstFinishedNumbersPlace) {
    own(1, 100, 80);
    auto finished = std::make_shared<EffectNum>("12xp", 100, 40, 1);
    // A stopped number stays in the list and its place counts as free. The new number is put
    // there, so the list keeps its size of 1 and does not grow.
    finished->isStop = true;
    GameScreen::VecNum.addElement(finished);
    auto gold = std::make_shared<Item_Drop>(203, MainObject::CAT_POTION, "Ba đồng bạc", 140, 80, 3, 5);
    GameScreenState::vecPlayers.addElement(gold);
    deliver(Cmd_Message::GET_ITEM_MAP, Body().s(203).b(MainObject::CAT_POTION).s(1));
    ASSERT_EQ(numbers().size(), 1u) << "the finished number's place is taken again";
    // numbers() yields null for an entry of another type, so the pointer is checked before it is
    // read.
    ASSERT_TRUE(numbers()[0]);
    EXPECT_EQ(numbers()[0]->strContent, "Ba đồng bạc");
    EXPECT_EQ(gold->objMainFocus, GameScreenState::player);
}

TEST_F(CombatTest, PickedByAPlayerNotInTheListRemovesTheDrop) {
    auto drop = std::make_shared<Item_Drop>(200, MainObject::CAT_ITEM, "Vỏ ốc", 140, 80, 11, 2);
    GameScreenState::vecPlayers.addElement(drop);
    // Player 44 is not on the map, so there is nobody to fly to. The drop is marked for removal
    // inside the handler, without waiting for a tick.
    deliver(Cmd_Message::GET_ITEM_MAP, Body().s(200).b(MainObject::CAT_ITEM).s(44));
    EXPECT_TRUE(drop->isRemove);
}

TEST_F(CombatTest, LifetimeAndEventCountdown) {
    auto drop = std::make_shared<Item_Drop>(200, MainObject::CAT_POTION, "Bình nước", 140, 80, 3, 0);
    GameScreenState::vecPlayers.addElement(drop);
    // A time of -1 means none was given and becomes 60. The next message sends 30 and replaces
    // both the lifetime and the owner's name.
    deliver(Cmd_Message::TIME_ITEM_DROP, Body().s(200).b(MainObject::CAT_POTION).s(-1).t("Mira"));
    EXPECT_EQ(drop->timeRemove, 60);
    EXPECT_EQ(drop->namePlayer, "Mira");
    deliver(Cmd_Message::TIME_ITEM_DROP, Body().s(200).b(MainObject::CAT_POTION).s(30).t("Tomas"));
    EXPECT_EQ(drop->timeRemove, 30);
    EXPECT_EQ(drop->timeItemDropEvent, 30);
    // After 1.5 seconds one whole second has passed and the countdown shows 29. The tick is needed
    // because the drop compares the clock only in its update. Another 28.5 seconds make 30 in all,
    // and the drop goes.
    MotherCanvas::timeNow += 1500;
    ticks(1);
    EXPECT_EQ(drop->timeItemDropEvent, 29);
    EXPECT_FALSE(drop->isRemove);
    MotherCanvas::timeNow += 28'500;
    ticks(1);
    EXPECT_TRUE(drop->isRemove);
}

TEST_F(CombatTest, MoneyDropHasNoIconAndPaintsNothing) {
    auto money = std::make_shared<Item_Drop>(202, MainObject::CAT_MONEY, "Bạc", 140, 80, 4, 0);
    // Marked as landed, so the empty painting comes from the missing picture and not from the
    // fall.
    money->timeDrop = 0;
    EXPECT_EQ(money->getImg(), nullptr);
    testsupport::RecordingGraphics g;
    money->paint(g);
    EXPECT_TRUE(g.calls.empty());
    EXPECT_EQ(money->wOne, -1);
}

// An event drop's countdown (and, with names shown, its owner) is outlined: countdown colour 6
// and owner colour 5, both on border 7.
TEST_F(CombatTest, EventDropCountdownIsOutlinedInItsColours) {
    mFont::loadmFont();
    // Besides checking that the fonts loaded, this guards the dereference of the same font in the
    // loop below.
    ASSERT_TRUE(AvMain::setTextColor(0));
    // A static setting shared with other tests; it is put back after the loop.
    const int keepTouch = Interface_Game::typeTouch;
    auto drop = std::make_shared<Item_Drop>(203, MainObject::CAT_MONEY, "Bạc", 140, 80, 4, 0);
    drop->timeItemDropEvent = 12;
    drop->namePlayer = "Tomas";
    const int top = drop->y - drop->dy - drop->hOne;
    for (int touch : {0, 1}) {
        Interface_Game::typeTouch = touch;
        testsupport::RecordingGraphics painted;
        drop->paint(painted);
        // The expected strings are drawn with the same text helpers into a second recorder, so the
        // colours need not be written out as numbers here. Texts and colours are then compared in
        // drawing order.
        testsupport::RecordingGraphics expected;
        if (touch == 1) {
            // With names shown the drop's own name takes the lowest line, 18 px above the top, and
            // moves the countdown up to 28 and the owner to 38. Without names the countdown itself
            // stands at 18 and the owner is left out.
            AvMain::setTextColor(0)->drawString(expected, "Bạc", drop->x, top - 18, 2);
            AvMain::FontBorderColor(expected, "( 12 )", drop->x, top - 28, 2, 6, 7);
            AvMain::FontBorderColor(expected, "Tomas", drop->x, top - 38, 2, 5, 7);
        } else {
            AvMain::FontBorderColor(expected, "( 12 )", drop->x, top - 18, 2, 6, 7);
        }
        ASSERT_EQ(painted.texts.size(), expected.texts.size()) << touch;
        for (size_t k = 0; k < expected.texts.size(); ++k) {
            EXPECT_EQ(painted.texts[k].text, expected.texts[k].text) << touch << " " << k;
            EXPECT_EQ(painted.texts[k].rgb, expected.texts[k].rgb) << touch << " " << k;
        }
    }
    Interface_Game::typeTouch = keepTouch;
}

TEST_F(CombatTest, GiftChestOpensTheRewardsAndSendsNothing) {
    requests::RequestCapture capture;
    auto chest = std::make_shared<Item_Drop>(201, MainObject::CAT_ITEM, "Rương Bến Sỏi", 140, 80, 11, 2);
    auto reward = std::make_shared<Item_Drop>();
    reward->name = "Ngọc trai";
    // A filled mItemDrop is what turns a drop into a chest. Touching it is handled on the client
    // alone: the rewards open in a dialog and no pick request goes out.
    chest->mItemDrop.push_back(reward);
    GameScreenState::vecPlayers.addElement(chest);
    chest->setTouchPoint();
    EXPECT_TRUE(capture.sent().empty());
    EXPECT_TRUE(chest->isRemove);
    EXPECT_NE(CanvasScreens::currentDialog, nullptr);
}

// ---------------------------------------------------------------- object effects and buffs

TEST_F(CombatTest, ObjectEffectKinds) {
    auto a = placed(4, MainObject::CAT_PLAYER, 60, 60);
    auto b = placed(5, MainObject::CAT_MONSTER, 90, 60);
    struct Critter {
        int kind, tem, sub;
    };
    // The template number picks the sub-effect. 611 gives 24 for both kinds, 181 gives 1 for kind
    // 12 and 577 gives 17 for kind 13. The unlisted 999 falls back to 0 for kind 12 but to 10 for
    // kind 13.
    for (const Critter c : {Critter{12, 611, 24}, Critter{13, 611, 24}, Critter{12, 999, 0}, Critter{13, 999, 10},
                            Critter{12, 181, 1}, Critter{13, 577, 17}}) {
        deliver(Cmd_Message::EFF_OBJ, Body().b(c.kind).s(4).b(0).s(0).s(5).b(1).s(c.tem));
        const auto e = lastPosted();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->typeEffect, 127);
        EXPECT_EQ(e->typeSub, c.sub) << c.kind << " " << c.tem;
        EXPECT_EQ(e->idObjTo, 5);
        EXPECT_EQ(e->objEff.lock(), a) << "thrown by the object the message names";
        // The thrower stands at x 60 and the monster at 90, to its right, so the throw starts 10
        // px to the right of the thrower.
        EXPECT_EQ(e->x, 70) << "from the thrower's side that faces the monster";
    }
    deliver(Cmd_Message::EFF_OBJ, Body().b(30).s(4).b(0).s(0));
    deliver(Cmd_Message::EFF_OBJ, Body().b(31).s(5).b(1).s(0));
    std::vector<int> ofA, ofB;
    for (const auto& d : a->vecDataEff) ofA.push_back(d->idEff);
    for (const auto& d : b->vecDataEff) ofB.push_back(d->idEff);
    // Kinds 30 and 31 each add a whole set of data effects in a fixed order: 13 to 16 for the
    // first, 17 and 18 for the second. The lists are compared whole, so the throws above must not
    // have added any.
    EXPECT_EQ(ofA, (std::vector<int>{13, 14, 15, 16}));
    EXPECT_EQ(ofB, (std::vector<int>{17, 18}));

    // A towering time is clamped into 16 bits, never wrapped negative.
    deliver(Cmd_Message::EFF_OBJ, Body().b(26).s(4).b(0).s(400));
    ASSERT_EQ(a->vecBuffCurNew.size(), 1);
    EXPECT_EQ(a->vecBuffCurNew.elementAt(0)->IdBuff, 2060);
    EXPECT_EQ(a->vecBuffCurNew.elementAt(0)->timeBuff, 32767);

    // Kinds that need the object do nothing without it.
    const int before = GameScreen::vecEffect.size();
    deliver(Cmd_Message::EFF_OBJ, Body().b(3).s(77).b(0).s(0));
    deliver(Cmd_Message::EFF_OBJ, Body().b(26).s(77).b(0).s(5));
    EXPECT_EQ(GameScreen::vecEffect.size(), before);
    // Kind 14 passes the short after the object on as the effect's time, 90.
    deliver(Cmd_Message::EFF_OBJ, Body().b(14).s(5).b(1).s(90));
    EXPECT_EQ(lastPosted()->typeEffect, 130);
    EXPECT_EQ(lastPosted()->time, 90);
}

// Object effects wait in the game screen's queue under its budget and take a stopped place
// of the live list on the next frame.
TEST_F(CombatTest, ObjectEffectsGoThroughTheEffectQueueAndItsBudget) {
    auto me = own(1);
    auto tomas = placed(4, MainObject::CAT_PLAYER, 60, 60);
    // A running effect that goes on for good, then a spent place.
    struct Running : MainEffect {
        // An update that does nothing never sets isStop, so this entry keeps index 0 and the only
        // place that can be reused is the spent one at index 1.
        void update() override {}
    };
    auto spent = std::make_shared<Effect_End>(1, 0, 0, 0, 0, nullptr);
    spent->isStop = true;
    GameScreen::vecEffect.addElement(std::make_shared<Running>());
    GameScreen::vecEffect.addElement(spent);
    const int live = GameScreen::vecEffect.size();

    // The limit is exceeded at 101 and not yet at 100, as the second half shows. Only effects of
    // other players are held to it; the own player's message passes with the same count.
    GameScreen::numEff = 101;
    deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(4).b(0).s(0));
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0) << "over budget for another player";
    deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(1).b(0).s(0));
    EXPECT_EQ(GameScreen::vecEffTam.size(), 1) << "the own player's always go";
    GameScreen::vecEffTam.removeAllElements();

    GameScreen::numEff = 100;
    deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(4).b(0).s(0));
    ASSERT_EQ(GameScreen::vecEffTam.size(), 1);
    EXPECT_EQ(GameScreen::vecEffect.size(), live) << "nothing is started inside the handler";
    const auto queued = GameScreen::vecEffTam.elementAt(0);
    EXPECT_EQ(queued->typeEffect, 156);
    GameScreen gs;
    // The queue is emptied by the frame, not by the handler. The new effect takes the stopped
    // entry, so the live list keeps its size.
    gs.update();
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    EXPECT_EQ(GameScreen::vecEffect.size(), live);
    EXPECT_EQ(GameScreen::vecEffect.elementAt(1), queued) << "the stopped place is reused";

    // The event throw carries the bag item's picture, not a time.
    GameScreen::numEff = 0;
    // Kind 27 adds fields after the usual ones: target id 1 with kind 0, then the item number 345,
    // which must end up in idPotion and leave the time at the sent 0.
    deliver(Cmd_Message::EFF_OBJ, Body().b(27).s(4).b(0).s(0).s(1).b(0).s(345));
    // The throw, then the red lightning on the thrower with the rock it throws up.
    ASSERT_EQ(GameScreen::vecEffTam.size(), 3);
    const auto thrown = std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffTam.elementAt(0));
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->typeEffect, 179);
    EXPECT_EQ(thrown->typeSub, 10);
    EXPECT_EQ(thrown->idObjTo, 1);
    EXPECT_EQ(thrown->idPotion, 345);
    EXPECT_EQ(thrown->time, 0);
    (void)me;
    (void)tomas;
}

// A storm of object effects within one frame stops at the queue's ceiling, the own player's
// too; the refused ones are told in one line, the started ones keep the next burst of
// others out, and the budget lets effects in again once they end.
TEST_F(CombatTest, AStormOfObjectEffectsStopsAtTheCeilingWithALogLine) {
    auto me = own(1);
    placed(4, MainObject::CAT_PLAYER, 60, 60);
    testsupport::TempDir data;
    // The diagnostics log is read back from this folder, so the redirection has to be in place
    // before the storm gives it something to write.
    platform::DataFolder::setOverride(data.path());
    ClientDiagnostics::ResetForTests();
    testsupport::LogCapture log;
    for (int i = 0; i < 10000; ++i) deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(4).b(0).s(0));
    EXPECT_EQ(GameScreen::vecEffTam.size(), GameScreen::MAX_EFFECTS);
    for (int i = 0; i < 10000; ++i) deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(1).b(0).s(0));
    EXPECT_EQ(GameScreen::vecEffTam.size(), GameScreen::MAX_EFFECTS);
    GameScreen gs;
    gs.update();
    // 20000 messages less the 19600 dropped means that 400 were let in. The total covers both
    // loops and is told in a single line, so it can only be written once the frame after them
    // runs.
    EXPECT_EQ(log.count(testsupport::LogCapture::Level::Warning, "19600 effects over the budget dropped"), 1)
        << log.text();
    // In the diagnostics log too.
    EXPECT_NE(testsupport::readFile(data.file(ClientDiagnostics::LogFileName))
                  .find("INFO 19600 effects over the budget dropped ("),
              std::string::npos);
    ClientDiagnostics::ResetForTests();
    platform::DataFolder::clearOverride();
    EXPECT_LE(GameScreen::vecEffect.size(), GameScreen::MAX_EFFECTS);
    // Running effects keep the next burst out until they end.
    for (int i = 0; i < 100; ++i) deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(4).b(0).s(0));
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    // Each round is a frame of 20 ms. The cap of 2000 frames, 40 seconds of game time, makes an
    // effect that never ends fail the check below instead of hanging the test.
    for (int f = 0; f < 2000 && GameScreen::numEff > 0; ++f) {
        MotherCanvas::timeNow += 20;
        ++MotherCanvas::gameTick;
        gs.update();
    }
    EXPECT_EQ(GameScreen::numEff, 0);
    deliver(Cmd_Message::EFF_OBJ, Body().b(21).s(4).b(0).s(0));
    EXPECT_EQ(GameScreen::vecEffTam.size(), 1);
    (void)me;
}

TEST_F(CombatTest, StunHitsEveryPlayerOutsideTheCrew) {
    auto crewless = placed(4, MainObject::CAT_PLAYER);
    auto ofFive = placed(5, MainObject::CAT_PLAYER);
    auto ofSix = placed(6, MainObject::CAT_PLAYER);
    ofFive->clan = std::make_shared<MainClan>();
    ofFive->clan->ID = 5;
    ofSix->clan = std::make_shared<MainClan>();
    ofSix->clan->ID = 6;
    // The last field is the crew to spare, 5. Player 6 of another crew and player 4 without any
    // crew are both hit, although 4 is also the object the message names. Two hits give two
    // effects of kind 149.
    deliver(Cmd_Message::EFF_OBJ, Body().b(16).s(4).b(0).s(30).s(5));
    EXPECT_EQ(crewless->vecEffspec.size(), 1);
    EXPECT_EQ(ofSix->vecEffspec.size(), 1);
    EXPECT_EQ(ofFive->vecEffspec.size(), 0);
    EXPECT_EQ(postedKinds(), (std::vector<int>{149, 149}));
}

TEST_F(CombatTest, OneBuffRecordSharedByItsTargets) {
    auto me = own(1);
    auto t2 = placed(2, MainObject::CAT_PLAYER);
    auto t3 = placed(3, MainObject::CAT_PLAYER);
    Body b;
    // The header ends with the number of targets, 4: ids 1, 2, 3 and 66. Only the own player's id
    // is followed by attribute lines, so reading them for the others would put the rest of the
    // body out of step.
    b.b(0).s(2072).s(9).b(0).s(55).s(12).i(8000).b(0).b(4);
    b.s(1).b(2).b(3).s(40).b(4).s(-5);  // own player with two attribute lines
    b.s(2).s(3).s(66);                  // 66 is not on the map and reads nothing more
    b.b(0);
    deliver(Cmd_Message::BUFF, b);
    ASSERT_EQ(me->vecBuffCur.size(), 1);
    const auto buff = me->vecBuffCur.elementAt(0);
    // Pointers are compared, not contents: the targets hold the very same record, and a change
    // made through one of them is seen by all.
    EXPECT_EQ(t2->vecBuffCur.elementAt(0), buff);
    EXPECT_EQ(t3->vecBuffCur.elementAt(0), buff);
    EXPECT_EQ(buff->IdBuff, 2072);
    EXPECT_EQ(buff->idIcon, 55);
    EXPECT_EQ(buff->vecInfoAtt.size(), 2);
    // Buff 2072 carries data effect 23 for its time.
    ASSERT_EQ(t3->vecDataEff.size(), 1);
    EXPECT_EQ(t3->vecDataEff.elementAt(0)->idEff, 23);
}

TEST_F(CombatTest, SpecialSkillPointsArePlayedAndNoPointsPlayNothing) {
    placed(4, MainObject::CAT_PLAYER);
    // The body ends with a count of points, here 0. With two points, (30, 40) and (50, 60), the
    // same skill posts one effect per point, and the last one keeps the second point.
    deliver(Cmd_Message::BUFF_SPEC, Body().s(4).b(0).s(10016).s(10).b(0).s(0).s(0).b(0));
    EXPECT_TRUE(postedKinds().empty());
    deliver(Cmd_Message::BUFF_SPEC, Body().s(4).b(0).s(10016).s(10).b(0).s(0).s(0).b(2).s(30).s(40).s(50).s(60));
    EXPECT_EQ(postedKinds(), (std::vector<int>{70, 70}));
    // The rings stand on their target and keep the sent point as the place they pull it to.
    EXPECT_EQ(lastPosted()->toX, 50);
    EXPECT_EQ(lastPosted()->toY, 60);
    // Skill 10014 sends no position and no points, so its body stops after the facing byte and the
    // handler must not read further.
    deliver(Cmd_Message::BUFF_SPEC, Body().s(4).b(0).s(10014).s(10).b(0));
    EXPECT_EQ(postedKinds().back(), 69);
}

// Any other special effect runs as a skill echo placed at the sent point with its focus points;
// facing mode 2 plays it in direction 2, any other mode in 0.
TEST_F(CombatTest, PositionedSpecialSkillCarriesItsPointAndFocusPoints) {
    const struct {
        int facingMode;
        int dir;
    } cases[] = {{2, 2}, {1, 0}, {0, 0}};
    for (const auto& c : cases) {
        auto p = std::make_shared<MainPlayer>();
        p->ID = 4;
        p->typeObject = MainObject::CAT_PLAYER;
        p->isInfo = true;
        GameScreenState::vecPlayers.addElement(p);
        deliver(Cmd_Message::BUFF_SPEC,
                Body().s(4).b(0).s(321).s(15).b(c.facingMode).s(130).s(150).b(2).s(30).s(40).s(-50).s(60));
        ASSERT_EQ(p->vecSkillFires.size(), 1) << c.facingMode;
        const auto skill = p->vecSkillFires.elementAt(0)->skill;
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->typeBuff, MainSkill::BUFF_SPEC);
        EXPECT_EQ(skill->typeEffSkill, 321);
        EXPECT_EQ(skill->timebuff, 15);
        EXPECT_EQ(skill->x, 130);
        EXPECT_EQ(skill->y, 150);
        EXPECT_EQ(skill->dirPos, c.dir);
        ASSERT_EQ(skill->vecPos.size(), 2);
        EXPECT_EQ(skill->vecPos.elementAt(1)->x, -50);
        EXPECT_EQ(skill->vecPos.elementAt(1)->y, 60);
        // The next case adds a new player with the same id 4; the old one must be gone, or the
        // message could find it instead.
        GameScreenState::vecPlayers.removeAllElements();
    }
}

// An object whose queued skill names itself as the target is still freed once it leaves.
TEST_F(CombatTest, AnObjectWithASkillQueuedOnItselfIsFreedWhenItLeaves) {
    auto p = std::make_shared<MainPlayer>();
    p->ID = 4;
    p->typeObject = MainObject::CAT_PLAYER;
    p->isInfo = true;
    GameScreenState::vecPlayers.addElement(p);
    deliver(Cmd_Message::BUFF_SPEC, Body().s(4).b(0).s(321).s(15).b(0).s(130).s(150).b(0));
    ASSERT_EQ(p->vecSkillFires.size(), 1);
    GameScreenState::vecPlayers.removeAllElements();
    // The player owns its skill list, so a strong pointer from the queued skill back to the player
    // would form a cycle. With the object list and the local pointer both released, the weak
    // pointer expires only if no such pointer exists.
    const std::weak_ptr<MainPlayer> left = p;
    p.reset();
    EXPECT_TRUE(left.expired());
}

// The whole fight at fixture level: the attack request goes out, the server answers with
// hits, the kill and a drop, the drop lands, is touched, the pick request goes out, the
// server names the picker and the drop flies into it.
TEST_F(CombatTest, AttackKillDropAndPickUpFlow) {
    requests::RequestCapture capture;
    LoadMap::maxWMap = LoadMap::maxHMap = 1000;
    auto me = own(1, 100, 100);
    auto monster = placed(8, MainObject::CAT_MONSTER, 160, 100);
    monster->Hp = monster->maxHp = 120;
    // Puts the attack request first in the capture. Nothing here answers it; the deliver calls
    // below play the server's part.
    WorldRequests::Player_Fire(3, MainObject::CAT_MONSTER, std::vector<int>{8});
    // Two hits on a maximum of 120: HP 80 with change -40, then HP 30 with change -90.
    for (int hp : {80, 30}) deliver(Cmd_Message::UPDATE_MP_HP_NEW, Body().s(8).b(1).i(120).i(hp).i(hp - 120));
    EXPECT_EQ(monster->Hp, 30);
    deliver(Cmd_Message::PLAYER_DIE, Body().s(1).b(0).s(8).b(1).s(0));
    EXPECT_EQ(monster->Action, MainObject::AC_DIE);
    deliver(Cmd_Message::ITEM_DROP, dropBody(1, 8, 1, 1));
    ASSERT_EQ(drops().size(), 1u);
    auto drop = drops()[0];
    EXPECT_EQ(drop->x, 160);
    ticks(12);
    EXPECT_EQ(drop->timeDrop, 0);
    drop->setTouchPoint();
    deliver(Cmd_Message::GET_ITEM_MAP, Body().s(200).b(MainObject::CAT_ITEM).s(1));
    // One tick sets the flight up, and 60 more are ample for the 60 px between drop and player.
    ticks(1 + 60);
    EXPECT_TRUE(drop->isRemove);
    // The hit and death effects ask for their pictures on the way; those are not the fight's.
    std::vector<int8_t> commands;
    std::vector<requests::Bytes> bodies;
    for (const auto& sent : capture.sent()) {
        if (sent.command == Cmd_Message::LOAD_IMAGE) continue;
        commands.push_back(sent.command);
        bodies.push_back(sent.body);
    }
    EXPECT_EQ(commands, (std::vector<int8_t>{Cmd_Message::PLAYER_FIRE, Cmd_Message::GET_ITEM_MAP}));
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], (requests::Bytes{0, 200, MainObject::CAT_ITEM}));
}

TEST_F(CombatTest, AnOwnPickUpAtTutorialStepNineMovesOnAndDropsTheQueuedDropHelp) {
    own(1, 100, 80);
    placed(4, MainObject::CAT_PLAYER, 60, 60);
    // The first help in the queue is of type 8, the second of type 3, and 8 comes again at the
    // end, so the test can tell removing every 8 from removing only the first.
    GameScreenState::vecHelp = std::make_shared<mVector<std::shared_ptr<MainHelp>>>();
    for (int type : {8, 3, 8}) GameScreenState::vecHelp->addElement(std::make_shared<MainHelp>(type, 0));
    GameScreenState::indexHelp = 9;
    const auto pick = [](int dropId, int picker) {
        GameScreenState::vecPlayers.addElement(
            std::make_shared<Item_Drop>(dropId, MainObject::CAT_ITEM, "Vỏ ốc", 140, 80, 11, 2));
        deliver(Cmd_Message::GET_ITEM_MAP, Body().s(dropId).b(MainObject::CAT_ITEM).s(picker));
    };
    const auto types = [] {
        std::vector<int> out;
        for (const auto& h : *GameScreenState::vecHelp) out.push_back(h->type);
        return out;
    };
    pick(201, 4);
    EXPECT_EQ(types(), (std::vector<int>{8, 3, 8})) << "another player's pick-up";
    pick(202, 1);
    // The own pick-up removes both entries of type 8, keeps the 3 and adds the next step, 9, at
    // the end.
    EXPECT_EQ(types(), (std::vector<int>{3, 9}));
}

// A running quest of a kind that collects some of an item.
std::shared_ptr<MainQuest> collecting(int8_t kind, int item, int have, int need, int8_t status = MainQuest::RUNNING) {
    // The quest gets exactly one goal, so tests can read its progress from element 0. have is the
    // starting count and need the count at which the goal is full.
    auto q = std::make_shared<MainQuest>();
    q->typeMainSub = kind;
    q->statusQuest = status;
    auto goal = std::make_shared<DataQuest>();
    goal->typeQuest = DataQuest::COLLECT;
    goal->IDItem = static_cast<int16_t>(item);
    goal->numCur = static_cast<int16_t>(have);
    goal->numMax = static_cast<int16_t>(need);
    q->vecTypeQuest.addElement(goal);
    return q;
}

TEST_F(CombatTest, AQuestItemPickedByTheOwnPlayerCountsForOneQuest) {
    own(1, 100, 80);
    placed(4, MainObject::CAT_PLAYER, 60, 60);
    // counts[k] is the progress expected of quests[k] after one pick-up, so each row shows which
    // quest the single item went to. At most one quest gains from it.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<MainQuest>> quests;
        int picker;
        int8_t category;
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        // clang-format off
        {"a side quest ends the walk", {collecting(MainQuest::SUB, 33, 0, 2), collecting(MainQuest::MAIN, 33, 0, 2)}, 1,
         MainObject::CAT_POTION_QUEST, {1, 0}},
        {"a lower kind replaces a higher one", {collecting(MainQuest::REPEAT, 33, 0, 2), collecting(MainQuest::MAIN, 33, 0, 2)},
         1, MainObject::CAT_POTION_QUEST, {0, 1}},
        {"a higher kind after a lower one is skipped", {collecting(MainQuest::MAIN, 33, 0, 2), collecting(MainQuest::REPEAT, 33, 0, 2)},
         1, MainObject::CAT_POTION_QUEST, {1, 0}},
        // clang-format on
        {"full, finished and other items do not count",
         {collecting(MainQuest::MAIN, 33, 2, 2), collecting(MainQuest::MAIN, 33, 0, 2, MainQuest::FINISHED),
          collecting(MainQuest::MAIN, 34, 0, 2)},
         1,
         MainObject::CAT_POTION_QUEST,
         {2, 0, 0}},
        {"another picker", {collecting(MainQuest::MAIN, 33, 0, 2)}, 4, MainObject::CAT_POTION_QUEST, {0}},
        {"not a quest item", {collecting(MainQuest::MAIN, 33, 0, 2)}, 1, MainObject::CAT_ITEM, {0}},
    };
    int dropId = 300;
    for (const auto& c : cases) {
        Player::vecQuest = std::make_shared<mVector<std::shared_ptr<MainQuest>>>();
        for (const auto& q : c.quests) Player::vecQuest->addElement(q);
        // Earlier drops may still be in the object list, so each case uses a new id to make sure
        // its message finds its own drop.
        ++dropId;
        GameScreenState::vecPlayers.addElement(
            std::make_shared<Item_Drop>(dropId, c.category, "Ngọc trai", 140, 80, 33, 0));
        deliver(Cmd_Message::GET_ITEM_MAP, Body().s(dropId).b(c.category).s(c.picker));
        for (size_t k = 0; k < c.quests.size(); ++k) {
            EXPECT_EQ(c.quests[k]->vecTypeQuest.elementAt(0)->numCur, c.counts[k]) << c.what << " quest " << k;
        }
    }
}

// The picked drop's name floats over the picker: money-coloured potions with the coin strip,
// coloured potions and items in their name colour (a negative kind), the rest as a put item.
TEST_F(CombatTest, PickedDropNameFloatsInTheColourOfItsKind) {
    own(1, 100, 80);
    const struct {
        int8_t category;
        int8_t colour;
        int kind;
    } cases[] = {
        {MainObject::CAT_POTION, 5, 10}, {MainObject::CAT_POTION, 3, -3},         {MainObject::CAT_ITEM, 2, -2},
        {MainObject::CAT_ITEM, 0, 5},    {MainObject::CAT_POTION_MATERIAL, 4, 5},
    };
    int dropId = 400;
    for (const auto& c : cases) {
        // Without this the name of the previous case would still be in the list and both the count
        // of 1 and the index 0 would be wrong.
        GameScreen::VecNum.removeAllElements();
        ++dropId;
        GameScreenState::vecPlayers.addElement(
            std::make_shared<Item_Drop>(dropId, c.category, "Vỏ sò", 140, 80, 7, c.colour));
        deliver(Cmd_Message::GET_ITEM_MAP, Body().s(dropId).b(c.category).s(1));
        ASSERT_EQ(numbers().size(), 1u) << int(c.category) << "/" << int(c.colour);
        // The kind is the negated colour where the name colour is used, so potion colour 3 gives
        // -3. An item of colour 0 has no such negative and takes 5, as does the material even with
        // its colour 4.
        EXPECT_EQ(numbers()[0]->typeNum, c.kind) << int(c.category) << "/" << int(c.colour);
        EXPECT_EQ(numbers()[0]->strContent, "Vỏ sò");
    }
}

TEST_F(CombatTest, ShortBodiesEndSilentlyKeepingWhatChanged) {
    auto other = placed(4, MainObject::CAT_PLAYER);
    other->Hp = 10;
    // The body breaks off after the HP, before the change. The maximum of 90 has been stored by
    // then, but the sent 70 has not: HP is written only once the change has been read too.
    deliver(Cmd_Message::UPDATE_MP_HP_NEW, Body().s(4).b(0).i(90).i(70));
    EXPECT_EQ(other->maxHp, 90);
    EXPECT_EQ(other->Hp, 10);
    // Five drops are announced but the body ends inside the first, so none may be added, not even
    // a half-filled one.
    deliver(Cmd_Message::ITEM_DROP, Body().b(5).s(1));
    EXPECT_TRUE(drops().empty());
    deliver(Cmd_Message::EFF_OBJ, Body().b(28).s(4).b(0).s(0).s(3).s(13));
    EXPECT_EQ(other->vecDataEff.size(), 0);
}

}  // namespace
