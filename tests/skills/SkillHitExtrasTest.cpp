/*
 * Builds hit records by hand and feeds them to Effect_Skill, then looks at what the hit left on
 * the objects and in the shared lists. The push on nearby monsters is checked right after
 * CreateEffectSkill(), the damage text after a following update(), and the aim as soon as the
 * constructor returns. The test tab and the absorption lookup are reached through static
 * functions, with no effect object. Screen switches, number texts and the chat tab are static
 * state, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../world/PlayerTestSupport.h"
#include "base/Point.h"
#include "effects/EffectNum.h"
#include "items/MainSkill.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "social/ChatTabScreen.h"
#include "ui/text/T.h"

// What a hit does beyond its number: the push on the monsters next to the own player, the
// true-damage text, the test tab's line, and the lists an effect empties at its end.
namespace {

using playertest::PlayerFixture;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

// An id no skill family has taken.
constexpr int16_t kBareId = 10013;

// One hit on `o`. The three plus lists run in parallel, so each code pushes one entry to all of
// them and an index means the same code in each.
std::shared_ptr<Object_Effect_Skill> hit(const MainObject& o, int hpShow, int hpLast, std::vector<int> codes = {}) {
    auto r = std::make_shared<Object_Effect_Skill>(o.ID, o.typeObject);
    r->setHP(hpShow, hpLast, 0);
    for (int c : codes) {
        r->mEffTypePlus.push_back(c);
        r->mEff_HP_Plus.push_back(0);
        r->mEff_Time_Plus.push_back(30);
    }
    return r;
}

// The chat lines written, as "tab|text".
class RecordingChat : public ChatTabScreen {
public:
    void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                    bool isFocus) override {
        // The name, text and type are joined with bars, and "|focus" is added when the line asks
        // for focus, so a comparison also fails on an unwanted focus.
        lines.push_back(name + "|" + first + content + "|" + std::to_string(type) + (isFocus ? "|focus" : ""));
    }
    std::vector<std::string> lines;
};

class SkillHitExtrasTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The expected strings use T::chuan and T::tabTestAdmin, so the texts are loaded before a
        // test reads them.
        T::loadT();
        GameScreen::VecNum.removeAllElements();
    }
    void TearDown() override {
        GameScreen::VecNum.removeAllElements();
        // Tests switch these on and don't restore them; left set, they would change how the next
        // test's hits behave.
        GameScreen::typePaintGameScreen = 0;
        GameScreen::isShowTextTab = false;
        CanvasScreens::chatTabScr = nullptr;
        PlayerFixture::TearDown();
    }
    std::shared_ptr<Effect_Skill> effect(const std::shared_ptr<MainObject>& attacker, Records recs) {
        return std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, kBareId), attacker,
                                              std::move(recs));
    }
};

TEST_F(SkillHitExtrasTest, TheOwnPlayersHitPushesTheMonstersBesideItAndSendsThemRecoiling) {
    struct Case {
        const char* name;
        int dx;      // the monster's place from the own player (at x 36)
        int action;  // the monster's action when hit
        int x;       // where it stands after the set-up
        int recoil;
        bool hurt;  // it takes the hit pose
    };
    // The shifts fit the distance beyond 22 px: at 22 the monster stays, at 25 it moves 3 (61 to
    // 64), at 31 it moves 9 (67 to 76). At 32 it is out of reach and stays at 68.
    const Case cases[] = {
        {"at 22 px it stays and recoils fast", 22, MainObject::AC_STAND, 58, 16, true},
        {"at 31 px it moves 9 px on", 31, MainObject::AC_STAND, 76, 11, true},
        {"at 32 px it is out of reach", 32, MainObject::AC_STAND, 68, 0, false},
        {"on the left the push turns round", -22, MainObject::AC_STAND, 14, -16, true},
        {"an attacking monster is placed but does not recoil", 25, MainObject::AC_FIRE, 64, 0, false},
    };
    int id = 50;
    for (const auto& c : cases) {
        // Each case adds a monster with a new id, so its record can't find one left by an earlier
        // case.
        SCOPED_TRACE(c.name);
        auto m = monster(id++, me->x + c.dx, me->y);
        m->Action = c.action;
        m->dy = 5;
        Records recs;
        recs.addElement(hit(*m, 10, 90));
        auto e = effect(me, recs);
        ASSERT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(m->x, c.x);
        EXPECT_EQ(m->vXEffAva, c.recoil);
        EXPECT_EQ(m->Action == MainObject::AC_AVA, c.hurt);
        if (c.action == MainObject::AC_FIRE) {
            EXPECT_EQ(m->dy, 0) << "its hop is cleared too";
        }
    }
}

TEST_F(SkillHitExtrasTest, OnlyTheOwnPlayersHitPushesAndTheSpecialViewOnlyMarks) {
    auto rival = add(30, MainObject::CAT_PLAYER, 36, 36);
    // The crab is 22 px from both the rival and the own player, well within reach. No recoil here
    // therefore comes down to who attacks, not to distance.
    auto crab = monster(40, 58, 36);
    auto friendNear = add(41, MainObject::CAT_PLAYER, 60, 36);
    Records theirs;
    theirs.addElement(hit(*crab, 10, 90));
    ASSERT_TRUE(effect(rival, theirs)->CreateEffectSkill());
    EXPECT_EQ(crab->vXEffAva, 0) << "another attacker pushes nobody";

    Records onPlayer;
    onPlayer.addElement(hit(*friendNear, 10, 90));
    ASSERT_TRUE(effect(me, onPlayer)->CreateEffectSkill());
    EXPECT_EQ(friendNear->x, 60) << "players are not pushed";

    // Must be set before the effect is created, since that is when the push happens. The same hit
    // in the normal view would give a recoil of 16.
    GameScreen::typePaintGameScreen = 1;
    Records mine;
    mine.addElement(hit(*crab, 10, 90));
    ASSERT_TRUE(effect(me, mine)->CreateEffectSkill());
    EXPECT_TRUE(crab->isPaintSpec);
    EXPECT_EQ(crab->vXEffAva, 0) << "the special view only marks its targets";
}

TEST_F(SkillHitExtrasTest, TrueDamageIsNamedOverTheTarget) {
    LoadMap::specMap = LoadMap::MAP_TRAIN;
    auto crab = monster(40, 200, 36);
    crab->hOne = 30;
    Records recs;
    // 77 is the damage shown and 20 the health left; the text must carry the first.
    recs.addElement(hit(*crab, 77, 20, {Effect_Skill::TRUE_DAMAGE}));
    auto e = effect(me, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    e->update();
    std::vector<std::string> texts;
    for (const auto& n : GameScreen::VecNum) {
        const auto num = std::dynamic_pointer_cast<EffectNum>(n);
        // Plain numbers have no text and are skipped, while the list comparison below still
        // demands exactly one named text.
        if (num && !num->strContent.empty()) {
            texts.push_back(num->strContent);
            EXPECT_EQ(num->typeNum, EffectNum::COLOR_FIRE_RED);
        }
    }
    EXPECT_EQ(texts, std::vector<std::string>{"77" + T::chuan});
}

TEST_F(SkillHitExtrasTest, TheTestTabGetsTheOwnPlayersHitsWhileItsSwitchIsOn) {
    auto chat = std::make_shared<RecordingChat>();
    CanvasScreens::chatTabScr = chat;
    auto crab = monster(40, 200, 36);
    auto rival = add(30, MainObject::CAT_PLAYER, 100, 36);
    auto shown = [&](const std::shared_ptr<MainObject>& attacker, const std::shared_ptr<MainObject>& target, int dmg) {
        Records recs;
        recs.addElement(hit(*target, dmg, 50));
        Effect_Skill::setHP_New(recs, attacker, true);
    };
    shown(me, crab, 31);
    EXPECT_TRUE(chat->lines.empty()) << "the switch is off";
    GameScreen::isShowTextTab = true;
    shown(me, crab, 42);
    shown(rival, crab, 5);
    // A hit of 0 is still written to the tab, so the filter looks at the attacker and not at the
    // amount.
    shown(me, rival, 0);
    // The first hit came with the switch off and the third from the rival, which leaves 42 and 0,
    // in the order they were made.
    EXPECT_EQ(chat->lines, (std::vector<std::string>{T::tabTestAdmin + "|+DAM: 42|1", T::tabTestAdmin + "|+DAM: 0|1"}));
}

TEST_F(SkillHitExtrasTest, AnEffectAimsFromItsAttackersMiddleAndTurnsItToTheTarget) {
    me->hOne = 40;
    auto crab = monster(40, 10, 80);
    crab->hOne = 20;
    Records recs;
    recs.addElement(hit(*crab, 1, 99));
    // Everything below is set by the constructor alone. Heights are measured up from the feet by
    // half of hOne: 36 - 40/2 = 16 for the start and 80 - 20/2 = 70 for the aim. The target's x of
    // 10 is less than 36, so both turn left.
    auto e = effect(me, recs);
    EXPECT_EQ(e->x, 36);
    EXPECT_EQ(e->y, 16);
    EXPECT_EQ(e->toX, 10);
    EXPECT_EQ(e->toY, 70);
    EXPECT_EQ(e->Dir, MainObject::DIR_LEFT);
    EXPECT_EQ(me->Dir, MainObject::DIR_LEFT);
    EXPECT_EQ(me->type_left_right, MainObject::DIR_LEFT);
}

TEST_F(SkillHitExtrasTest, TheAbsorptionCodeIsFoundOnlyWithBothEndsOfTheHit) {
    auto crab = monster(40, 200, 36);
    // The absorption code is second in the list, at index 1, and the lookup gives 1; -1 means that
    // it was not found.
    const auto r = hit(*crab, 9, 50, {Effect_Skill::EFF_SPEC_GIAP, Effect_Skill::EFF_SPEC_HAP_THU});
    EXPECT_EQ(Effect_Skill::HasHapThuEffPlus(*r, crab, me, nullptr), 1);
    EXPECT_EQ(Effect_Skill::HasHapThuEffPlus(*r, crab, nullptr, nullptr), -1) << "the attacker has gone";
    EXPECT_EQ(Effect_Skill::HasHapThuEffPlus(*r, nullptr, me, nullptr), -1) << "the target has gone";
    EXPECT_EQ(Effect_Skill::HasHapThuEffPlus(*hit(*crab, 9, 50, {Effect_Skill::EFF_SPEC_CRI}), crab, me, nullptr), -1);
}

TEST_F(SkillHitExtrasTest, TheEndEmptiesTheParticleLists) {
    auto crab = monster(40, 200, 36);
    Records recs;
    recs.addElement(hit(*crab, 1, 99));
    auto e = effect(me, recs);
    ASSERT_TRUE(e->CreateEffectSkill());
    // Points are added by hand so that both lists hold something whatever the effect itself made;
    // otherwise the emptiness checks could pass without any clearing.
    e->VecEff.addElement(std::make_shared<Point>(1, 2));
    e->VecSubEff.addElement(std::make_shared<Point>(3, 4));
    e->removeEff();
    EXPECT_EQ(e->VecEff.size(), 0);
    EXPECT_EQ(e->VecSubEff.size(), 0);
}

}  // namespace
