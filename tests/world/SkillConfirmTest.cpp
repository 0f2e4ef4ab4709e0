/*
 * Hands records of struck targets to the own player's addSkillFire and checks what follows: the HP
 * left on each target, the kills counted for quests, and the numbers, which go to a waiting effect
 * or show at once. The tests talk to the game through static lists: targets stand in
 * GameScreenState::vecPlayers, effects in GameScreen::vecEffect, shown numbers in
 * GameScreen::VecNum and quests in Player::vecQuest. These outlast a test, so the fixture and the
 * case loops empty them before filling them again. Other tests call setHP_New directly, send the
 * result as a wire message, or follow a buff's icon and its timer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "scene/MainHelp.h"
#include "effects/EffectNum.h"
#include "engine/DrawingTestSupport.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "items/DataQuest.h"
#include "items/Item_Skill_Eff.h"
#include "items/MainQuest.h"
#include "net/Cmd_Message.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMapScreen.h"
#include "skills/DelaySkill.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "support/HeadlessFrame.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "world/MainBuff.h"
#include "world/MainMonster.h"

namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

// Shared by the waiting effect and the confirming skill, because results are handed over only when
// both carry the same effect id; the wire message sends it too.
constexpr int16_t kEffect = 21;

// One target's result: hpShow is the number to show and hpLast the HP the target is left with,
// which may be zero or negative. For example, 40 and 60 on a monster with 100 HP show "40" and
// leave it at 60.
std::shared_ptr<Object_Effect_Skill> hit(int id, int8_t kind, int hpShow, int hpLast) {
    auto r = std::make_shared<Object_Effect_Skill>(static_cast<int16_t>(id), kind);
    r->setHP(hpShow, hpLast, 0);
    return r;
}

// The goal names a monster's template, not its object id: killGoal(70, 0, 5) is advanced by mob(8,
// 70), whose idCatMonster is 70.
std::shared_ptr<DataQuest> killGoal(int templateId, int cur, int max) {
    auto g = std::make_shared<DataQuest>();
    g->typeQuest = DataQuest::KILL;
    g->IDItem = static_cast<int16_t>(templateId);
    g->numCur = static_cast<int16_t>(cur);
    g->numMax = static_cast<int16_t>(max);
    return g;
}

// Appends to the player's static quest list, so the order of the calls is the order in which a
// kill walks the quests. The returned pointer is the listed quest itself, which lets a test read
// its counts afterwards.
std::shared_ptr<MainQuest> runningQuest(int8_t kind, std::vector<std::shared_ptr<DataQuest>> goals) {
    auto q = std::make_shared<MainQuest>();
    q->statusQuest = MainQuest::RUNNING;
    q->typeMainSub = kind;
    for (auto& g : goals) q->vecTypeQuest.addElement(g);
    Player::vecQuest->addElement(q);
    return q;
}

// Adds monsters, effects and quests to the base fixture's own player and clears the static state
// they live in before and after each test.
class SkillConfirmTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Interface_Game::resetStatics();
        GameScreen::VecNum.removeAllElements();
        GameScreenState::indexHelp = 0;
    }
    // Clears its own lists first and leaves the base for last, the reverse of SetUp.
    void TearDown() override {
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        ObjectData::hashImageSkillSmall.clear();
        Interface_Game::resetStatics();
        PlayerFixture::TearDown();
    }
    // Puts a living monster on the map, where a record finds it by id. With y at 40 and hOne at
    // 30, a number shown over it sits at 40 - 30 = 10.
    std::shared_ptr<MainMonster> mob(int id, int templateId, int hp = 100) {
        auto m = std::make_shared<MainMonster>(static_cast<int16_t>(id), 120, 40);
        m->x = 120;
        m->y = 40;
        m->hOne = 30;
        m->idCatMonster = templateId;
        m->Hp = m->maxHp = hp;
        GameScreenState::vecPlayers.addElement(m);
        return m;
    }
    // The own player's effect as its cast pose starts it, still without the server's results.
    std::shared_ptr<Effect_Skill> waitingEffect(int targetId) {
        // The target's record gets no setHP, so its hpShow stays 0 until results arrive, which is
        // how a test tells whether they were handed over. The skill is built with 5 while the
        // confirming one has -1, so the match must not depend on that value.
        Records mine;
        mine.addElement(std::make_shared<Object_Effect_Skill>(static_cast<int16_t>(targetId), MainObject::CAT_MONSTER));
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, kEffect), me, mine);
        GameScreen::vecEffect.addElement(e);
        return e;
    }
    // Gives the shown numbers in list order as text: the value for number kinds, the stored string
    // for the others. Entries that are not an EffectNum are left out.
    static std::vector<std::string> numberTexts() {
        std::vector<std::string> out;
        for (const auto& e : GameScreen::VecNum) {
            if (const auto n = std::dynamic_pointer_cast<EffectNum>(e))
                out.push_back(EffectNum::isNumberKind(n->typeNum) ? std::to_string(n->valueNum) : n->strContent);
        }
        return out;
    }
};

TEST_F(SkillConfirmTest, KillsCountForQuestsUpToTheFirstRecordThatIsNotAMonster) {
    struct Case {
        const char* name;
        // A function rather than a list, so each case builds fresh records; setHP_New can drop
        // entries from the list it is given.
        std::function<Records()> records;
        std::vector<int> counts;  // templates 70, 71, 72
    };
    const std::vector<Case> cases = {
        {"each monster left at 0 or below counts",
         [] {
             Records r;
             r.addElement(hit(8, MainObject::CAT_MONSTER, 50, 0));
             r.addElement(hit(9, MainObject::CAT_MONSTER, 50, -20));
             r.addElement(hit(10, MainObject::CAT_MONSTER, 50, 0));
             return r;
         },
         {1, 1, 1}},
        {"a monster still standing does not count, the walk goes on",
         [] {
             Records r;
             r.addElement(hit(8, MainObject::CAT_MONSTER, 50, 30));
             r.addElement(hit(9, MainObject::CAT_MONSTER, 50, 0));
             return r;
         },
         {0, 1, 0}},
        {"a player record stops the walk even with monsters after it",
         [] {
             Records r;
             r.addElement(hit(8, MainObject::CAT_MONSTER, 50, 0));
             r.addElement(hit(3, MainObject::CAT_PLAYER, 50, 0));
             r.addElement(hit(9, MainObject::CAT_MONSTER, 50, 0));
             r.addElement(hit(10, MainObject::CAT_MONSTER, 50, 0));
             return r;
         },
         {1, 0, 0}},
        {"a first record that is not a monster counts nothing",
         [] {
             Records r;
             r.addElement(hit(4, MainObject::CAT_NPC, 50, 0));
             r.addElement(hit(8, MainObject::CAT_MONSTER, 50, 0));
             return r;
         },
         {0, 0, 0}},
        {"a monster no longer on the map counts nothing",
         [] {
             Records r;
             // No object has id 99. Its record is skipped without ending the walk, so monster 10
             // behind it still counts.
             r.addElement(hit(99, MainObject::CAT_MONSTER, 50, 0));
             r.addElement(hit(10, MainObject::CAT_MONSTER, 50, 0));
             return r;
         },
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts over, or counts and fallen monsters would carry into the next case.
        // Emptying the map list also removes the own player, who is put back first.
        Player::vecQuest->removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        // The player and the NPC really stand on the map, so in their cases it is the kind of the
        // record that stops the walk, not a missing object.
        add(3, MainObject::CAT_PLAYER, 60, 40);
        add(4, MainObject::CAT_NPC, 60, 60);
        mob(8, 70);
        mob(9, 71);
        mob(10, 72);
        const auto quest = runningQuest(MainQuest::MAIN, {killGoal(70, 0, 5), killGoal(71, 0, 5), killGoal(72, 0, 5)});
        me->addSkillFire(std::make_shared<MainSkill>(int16_t{-1}, kEffect), c.records());
        std::vector<int> counts;
        for (const auto& g : quest->vecTypeQuest) counts.push_back(g->numCur);
        EXPECT_EQ(counts, c.counts);
        // Expected after every call, even where no kill counted.
        EXPECT_EQ(me->tickAfterSkill, 70);
    }
}

// One kill is credited to a single quest. A matching main quest is passed over when a later one
// matches too, while a matching side quest ends the search: with main, side, main in the list, the
// side quest gets the kill.
TEST_F(SkillConfirmTest, TheKillGoesToTheLastMatchingQuestOrTheFirstSideQuest) {
    mob(8, 70);
    Records dead;
    dead.addElement(hit(8, MainObject::CAT_MONSTER, 50, 0));
    // Both rounds use the same record and the same monster. It has already fallen by the second
    // call, yet it still counts because it is still on the map list.
    const auto fire = [&] { me->addSkillFire(std::make_shared<MainSkill>(int16_t{-1}, kEffect), dead); };

    const auto main1 = runningQuest(MainQuest::MAIN, {killGoal(70, 0, 5)});
    const auto side = runningQuest(MainQuest::SUB, {killGoal(70, 0, 5)});
    const auto main2 = runningQuest(MainQuest::MAIN, {killGoal(70, 0, 5)});
    fire();
    EXPECT_EQ(main1->vecTypeQuest.elementAt(0)->numCur, 0);
    EXPECT_EQ(side->vecTypeQuest.elementAt(0)->numCur, 1) << "the walk stops at a side quest";
    EXPECT_EQ(main2->vecTypeQuest.elementAt(0)->numCur, 0);

    Player::vecQuest->removeAllElements();
    const auto first = runningQuest(MainQuest::MAIN, {killGoal(70, 0, 5)});
    // The two goals for template 70 go from 2 to 3 and from 4 to 5 on one kill, while the goal for
    // 71 stays at 0. The quest behind it is already at 10 of 10 and does not match, so this one
    // remains the last match.
    const auto later = runningQuest(MainQuest::MAIN, {killGoal(70, 2, 5), killGoal(71, 0, 5), killGoal(70, 4, 5)});
    const auto full = runningQuest(MainQuest::MAIN, {killGoal(70, 10, 10)});
    auto offered = runningQuest(MainQuest::MAIN, {killGoal(70, 0, 5)});
    // It stands last with an open goal for the monster, so only its status keeps it from taking
    // the kill.
    offered->statusQuest = MainQuest::OFFERED;
    fire();
    EXPECT_EQ(first->vecTypeQuest.elementAt(0)->numCur, 0);
    EXPECT_EQ(later->vecTypeQuest.elementAt(0)->numCur, 3) << "every open goal for the monster counts";
    EXPECT_EQ(later->vecTypeQuest.elementAt(1)->numCur, 0);
    EXPECT_EQ(later->vecTypeQuest.elementAt(2)->numCur, 5);
    EXPECT_EQ(full->vecTypeQuest.elementAt(0)->numCur, 10) << "a finished goal neither counts nor matches";
    EXPECT_EQ(offered->vecTypeQuest.elementAt(0)->numCur, 0);
}

// Every case starts from an effect that would take the results, and all but the first break
// exactly one condition. A new condition for the handover needs its own row here.
TEST_F(SkillConfirmTest, TheResultsGoToTheWaitingEffectOrShowAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Effect_Skill&)> change;
        bool handedOver;
    };
    const std::vector<Case> cases = {
        {"the waiting own effect", [](Effect_Skill&) {}, true},
        {"another effect id", [](Effect_Skill& e) { e.typeEffect = kEffect + 1; }, false},
        {"already given results", [](Effect_Skill& e) { e.isAddHP = true; }, false},
        {"stopped", [](Effect_Skill& e) { e.isStop = true; }, false},
        {"a numbered effect", [](Effect_Skill& e) { e.timeAddNum = 0; }, false},
        {"a value effect", [](Effect_Skill& e) { e.valueEffect = 1; }, false},
        {"another attacker", [](Effect_Skill& e) { e.objFireMain = GameScreenState::vecPlayers.elementAt(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        // Must be added right after the own player: the "another attacker" case takes the object
        // at index 1.
        add(3, MainObject::CAT_PLAYER, 60, 40);
        GameScreen::vecEffect.removeAllElements();
        GameScreen::VecNum.removeAllElements();
        const auto target = mob(8, 70, 100);
        const auto effect = waitingEffect(8);
        ASSERT_TRUE(effect->isEff) << "the own player's use waits for its results";
        // Applied after the effect is known to be waiting and before the results arrive, so the
        // changed field alone decides the outcome.
        c.change(*effect);
        Records results;
        auto r = hit(8, MainObject::CAT_MONSTER, 40, 60);
        // Three parallel lists: the code, its value and its time share an index, so they must keep
        // the same length.
        r->mEffTypePlus = {1013};
        r->mEff_HP_Plus = {7};
        r->mEff_Time_Plus = {0};
        results.addElement(r);
        me->addSkillFire(std::make_shared<MainSkill>(int16_t{-1}, kEffect), results);

        EXPECT_EQ(target->Hp, 60) << "the HP is applied either way";
        // Read after the call, so it is the effect's current record whether the handover fills the
        // old one or puts another in its place.
        const auto& mine = *effect->vecObjBeFire.elementAt(0);
        if (c.handedOver) {
            EXPECT_TRUE(effect->isAddHP);
            EXPECT_FALSE(effect->isEff);
            EXPECT_EQ(mine.hpShow, 40);
            EXPECT_EQ(mine.mEffTypePlus, std::vector<int>{1013});
            EXPECT_EQ(mine.mEff_HP_Plus, std::vector<int>{7});
            EXPECT_TRUE(numberTexts().empty()) << "the effect shows them at its end";
        } else {
            EXPECT_EQ(mine.hpShow, 0);
            // Only the hit itself shows a number; code 1013 with its value 7 adds none.
            EXPECT_EQ(numberTexts(), std::vector<std::string>{"40"});
        }
    }
}

// No effect is waiting here, so the numbers show during the call. A shown 0 is a miss even with
// the crit code, a 1 with that code keeps the plain colour, and 500 with it takes the critical
// one.
TEST_F(SkillConfirmTest, ShownAtOnceTheNumbersTakeTheirColoursAndAKilledTargetDies) {
    struct Case {
        const char* name;
        int hpShow, hpLast;
        std::vector<int> codes;
        int colour;
    };
    const std::vector<Case> cases = {
        {"an own hit", 40, 60, {}, Effect_Skill::COLOR_BIG_NUMBER_SMALL_Y},
        {"a miss", 0, 100, {Effect_Skill::EFF_SPEC_CRI}, Effect_Skill::COLOR_BIG_MISS},
        {"a critical hit", 500, 10, {1013, Effect_Skill::EFF_SPEC_CRI}, Effect_Skill::COLOR_BIG_CRI},
        {"a crit code on a hit of 1 is no crit",
         1,
         99,
         {Effect_Skill::EFF_SPEC_CRI},
         Effect_Skill::COLOR_BIG_NUMBER_SMALL_Y},
        {"the killing hit", 100, 0, {}, Effect_Skill::COLOR_BIG_NUMBER_SMALL_Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        GameScreen::VecNum.removeAllElements();
        const auto target = mob(8, 70, 100);
        Records results;
        auto r = hit(8, MainObject::CAT_MONSTER, c.hpShow, c.hpLast);
        for (int code : c.codes) {
            r->mEffTypePlus.push_back(code);
            r->mEff_HP_Plus.push_back(0);
            r->mEff_Time_Plus.push_back(0);
        }
        results.addElement(r);
        results.addElement(hit(77, MainObject::CAT_MONSTER, 5, 0));  // gone from the map
        me->addSkillFire(std::make_shared<MainSkill>(int16_t{-1}, kEffect), results);
        // Two records went in, but the one for id 77 has no object to show a number over.
        ASSERT_EQ(GameScreen::VecNum.size(), 1);
        const auto n = std::dynamic_pointer_cast<EffectNum>(GameScreen::VecNum.elementAt(0));
        ASSERT_TRUE(n);
        EXPECT_EQ(n->valueNum, c.hpShow);
        EXPECT_EQ(n->typeNum, c.colour);
        EXPECT_EQ(n->y, target->y - target->hOne);
        EXPECT_EQ(target->Hp, c.hpLast);
        // Compares two conditions, so it checks both ways: the killing hit must set the dying
        // state and the other cases must not.
        EXPECT_EQ(target->Action == MainObject::AC_DIE, c.hpLast <= 0);
    }
}

// A result may lower HP but not raise it: 50 for a monster at 20 leaves 20, though its hit of 40
// still shows. The passed list itself is changed, from three records to two, so a caller must not
// expect every record to be there afterwards.
TEST_F(SkillConfirmTest, ResultsChangeNoDyingTargetAndNeverRaiseHp) {
    const auto dying = mob(8, 70, 30);
    dying->Action = MainObject::AC_DIE;
    const auto hurt = mob(9, 71, 20);
    Records results;
    results.addElement(hit(8, MainObject::CAT_MONSTER, 40, 0));
    results.addElement(hit(9, MainObject::CAT_MONSTER, 40, 50));
    results.addElement(hit(66, MainObject::CAT_MONSTER, 40, 0));
    Effect_Skill::setHP_New(results, me, true);
    EXPECT_EQ(dying->Hp, 30);
    EXPECT_EQ(hurt->Hp, 20) << "a stale result above the HP leaves it";
    EXPECT_EQ(numberTexts(), std::vector<std::string>{"40"}) << "only the living target shows its number";
    EXPECT_EQ(results.size(), 2) << "the record of the object that left is dropped";
}

TEST_F(SkillConfirmTest, TheOwnFireMessageReachesTheConfirmation) {
    // Needed before the delivery below, which goes through the message handling rather than
    // straight to addSkillFire.
    testsupport::installMessageModules();
    LoadMapScreen::isNextMap = true;
    const auto target = mob(30, 70, 300);
    runningQuest(MainQuest::SUB, {killGoal(70, 0, 2)});
    // The id must be the monster's 30, the same as in the message, for the result to find both the
    // monster and the effect's record.
    const auto effect = waitingEffect(30);
    me->Hp = me->maxHp = 500;
    requests::Wire fire;
    // Own player 1: HP 380, MP 150, effect 21, one target: monster 30, shown 45, magic 5,
    // last 0, no extra codes.
    fire.s(1).b(0).i(380).i(150).s(kEffect).b(1).s(30).b(1).i(45).i(5).i(0).b(0);
    requests::deliver(Cmd_Message::FIRE_NEW, fire.bytes);
    // The checks follow both the delivery and this call, so they hold for the two steps together
    // and not for the delivery alone.
    GameScreen::readVecFire();
    // A static flag, put back so that later tests do not run with it set.
    LoadMapScreen::isNextMap = false;
    EXPECT_EQ(target->Hp, 0);
    EXPECT_TRUE(effect->isAddHP);
    EXPECT_EQ(effect->vecObjBeFire.elementAt(0)->hpShow, 45);
    EXPECT_EQ(effect->vecObjBeFire.elementAt(0)->hpMagic, 5);
    EXPECT_EQ(Player::vecQuest->elementAt(0)->vecTypeQuest.elementAt(0)->numCur, 1);
    EXPECT_TRUE(numberTexts().empty());
}

// A buff's icon lives as long as its sweep, a DelaySkill entry that runs down with the game's
// clock. Adding a buff with the same id renews the sweep and swaps the icon instead of adding a
// third.
TEST_F(SkillConfirmTest, ATimedBuffShowsItsIconWhileItsSweepRunsAndASecondOneReplacesIt) {
    testsupport::HeadlessFrame screenFrame(kScreenW, kScreenH);
    // Stores a picture in the small icon cache under the id as text, the key by which the painted
    // strip finds it, and returns it so that the recorder can name it.
    const auto icon = [&](int id) {
        auto img = drawtest::makeImage(screenFrame.renderer(), 8, 8, [](int, int) { return 0xFFFFFFFFu; });
        ObjectData::hashImageSkillSmall.put(std::to_string(id), std::make_shared<MainImage>(img));
        return img;
    };
    const auto first = icon(55), second = icon(56), other = icon(57);
    // The time is set before the buff reaches AddBuff, which starts the sweep from it.
    const auto buff = [](int id, int iconId, int ms) {
        auto b = std::make_shared<MainBuff>(static_cast<int16_t>(id));
        b->idIcon = static_cast<int16_t>(iconId);
        b->setTimeBuff(ms);
        return b;
    };
    // Paints the strip into a recorder and keeps the named pictures in the order they were drawn;
    // "?" marks a picture that was given no name.
    const auto strip = [&] {
        testsupport::RecordingGraphics g;
        g.name(first, "first");
        g.name(second, "second");
        g.name(other, "other");
        GameScreenState::interfaceGame->paintVecBuffCurrent(g);
        std::vector<std::string> seen;
        for (const auto& call : g.calls) {
            if (call.image != "?") seen.push_back(call.image);
        }
        return seen;
    };
    // The sweep is never shortened by the cool-down reduction.
    Player::GiamCountDownCur = 100;
    me->AddBuff(buff(2037, 55, 5000));
    me->AddBuff(buff(1004, 57, 20000));
    ASSERT_EQ(Interface_Game::vecEffCurrent.size(), 2);
    const auto item = std::dynamic_pointer_cast<Item_Skill_Eff>(Interface_Game::vecEffCurrent.elementAt(0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->typeObject, MainObject::CAT_EFF_ITEM);
    EXPECT_EQ(item->ID, 2037);
    EXPECT_EQ(item->idIcon, 55);
    // The buff's id plus 1000, 2037 + 1000 = 3037, which is also the key of its sweep in
    // DelaySkill.
    EXPECT_EQ(item->indexHotKey, 3037);
    EXPECT_EQ(item->colorName, 0);
    // Fetched once and read again after the buff is renewed, so a renewal must refill this same
    // object. Value and limit start at the buff's time plus 200: 5000 + 200 = 5200.
    const auto sweep = DelaySkill::getDelay(3037);
    EXPECT_EQ(sweep->value, 5200);
    EXPECT_EQ(sweep->limit, 5200);
    EXPECT_EQ(sweep->typeSkill, 0);
    EXPECT_EQ(strip(), (std::vector<std::string>{"first", "other"}));

    // The clock is moved by hand and updateDelay takes the passed time off the sweep: 5200 - 3000
    // = 2200.
    MotherCanvas::timeNow += 3000;
    me->updateDelay();
    EXPECT_EQ(sweep->value, 2200);
    // The same id with another icon and time: the buff count stays at 2, the sweep restarts at
    // 8000 + 200 = 8200, and the new icon goes to the end of the strip, behind "other".
    me->AddBuff(buff(2037, 56, 8000));
    EXPECT_EQ(me->vecBuffCur.size(), 2);
    EXPECT_EQ(sweep->value, 8200) << "the sweep starts again";
    EXPECT_EQ(strip(), (std::vector<std::string>{"other", "second"})) << "the old icon of the buff is gone";

    // Exactly the time left, so the sweep reaches 0 and its icon goes. The other buff was given
    // 20000 and has seen only 3000 + 8200 = 11200 pass, so it stays.
    MotherCanvas::timeNow += 8200;
    me->updateDelay();
    EXPECT_EQ(strip(), std::vector<std::string>{"other"}) << "the icon goes when its sweep has run out";
}

// The records are empty, so firing alone moves the tutorial on, with no target hit. Only step 2
// queues a help entry.
TEST_F(SkillConfirmTest, TheTutorialMovesOnFromItsHotkeyStepOnly) {
    for (const int step : {1, 2, 3}) {
        SCOPED_TRACE(step);
        // Cleared each round so that an entry queued in one step is not counted in the next; a
        // list that is still null afterwards counts as nothing queued.
        GameScreenState::vecHelp = nullptr;
        GameScreenState::indexHelp = step;
        me->addSkillFire(std::make_shared<MainSkill>(int16_t{-1}, kEffect), Records());
        const int queued = GameScreenState::vecHelp ? GameScreenState::vecHelp->size() : 0;
        // Stops the test when the count is wrong, since element 0 is read next.
        ASSERT_EQ(queued, step == 2 ? 1 : 0);
        if (step == 2) {
            EXPECT_EQ(GameScreenState::vecHelp->elementAt(0)->type, MainHelp::NEXT_FOCUS);
        }
    }
    // TearDown does not reset these two statics, so the test leaves them empty itself.
    GameScreenState::vecHelp = nullptr;
    GameScreenState::indexHelp = 0;
}

}  // namespace
