#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "base/DeviceKind.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/Message.h"
#include "net/RequestCapture.h"
#include "scene/LoadMapScreen.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "support/HookFill.h"
#include "support/MessageModules.h"
#include "ui/ChatLines.h"
#include "ui/text/T.h"
#include "world/Other_Player.h"

// The skill effects' frame as the running client reaches it: area uses sent by the server,
// effects made while a map loads, the server's results for the own player's use, and the
// low-graphics cull.
namespace {

using playertest::PlayerFixture;
using requests::Wire;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;

class SkillFrameRoutesTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        testsupport::installMessageModules();
        LoadMap::maxWMap = LoadMap::maxHMap = 1000;
    }
    std::shared_ptr<Other_Player> gladiator(int id, int x, int y) {
        auto p = std::make_shared<Other_Player>(static_cast<int16_t>(id), MainObject::CAT_PLAYER, "Brannoc", x, y);
        p->isInfo = true;
        p->hOne = 40;
        p->Hp = p->maxHp = 500;
        GameScreenState::vecPlayers.addElement(p);
        return p;
    }
    // The live skill effect of that id, once the game screen has taken it.
    static std::shared_ptr<Effect_Skill> live(int id) {
        for (const auto& e : GameScreen::vecEffect) {
            auto s = std::dynamic_pointer_cast<Effect_Skill>(e);
            if (s && s->typeEffect == id && !s->isStop) return s;
        }
        return nullptr;
    }
    // Game-screen frames until the effect of that id runs, at most `limit`.
    std::shared_ptr<Effect_Skill> runUntilLive(int id, int limit = 80) {
        for (int i = 0; i < limit; ++i) {
            frame();
            MotherCanvas::timeNow += 20;
            if (auto e = live(id)) return e;
        }
        return nullptr;
    }
};

// The server sends the area use with its point, its positions and the way it plays; the
// gladiator walks there, plays its pose and the effect faces and aims where it was sent.
TEST_F(SkillFrameRoutesTest, AnAreaUseFacesAndAimsWhereTheServerSentIt) {
    struct Case {
        int id;
        int facingMode;
        int dir;
        bool attackerTurns;
    };
    const Case cases[] = {
        {10001, 2, 2, false}, {10001, 0, 0, false}, {10002, 2, 2, false}, {10008, 2, 2, true}, {10008, 1, 0, true},
        {10009, 2, 2, true},  {10012, 2, 2, false}, {10015, 2, 2, false}, {10019, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + ", facing mode " + std::to_string(c.facingMode));
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        const auto caster = gladiator(40, 120, 96);
        caster->Dir = c.dir == 2 ? MainObject::DIR_LEFT : MainObject::DIR_RIGHT;
        // Effect, 3 s, facing mode; the point (120, 96); two positions, the first at (170, 80).
        requests::deliver(Cmd_Message::BUFF_SPEC, Wire()
                                                      .s(40)
                                                      .b(MainObject::CAT_PLAYER)
                                                      .s(c.id)
                                                      .s(3000)
                                                      .b(c.facingMode)
                                                      .s(120)
                                                      .s(96)
                                                      .b(2)
                                                      .s(170)
                                                      .s(80)
                                                      .s(60)
                                                      .s(100)
                                                      .bytes);
        const auto e = runUntilLive(c.id);
        ASSERT_TRUE(e) << "the area use runs";
        EXPECT_EQ(e->Dir, c.dir);
        EXPECT_EQ(e->am_duong, c.dir == 2 ? 1 : -1);
        EXPECT_EQ(e->toX, 170);
        EXPECT_EQ(e->toY, 80);
        if (c.attackerTurns) {
            EXPECT_EQ(caster->Dir, c.dir) << "the gladiator turns with its effect";
        }
    }
}

// An effect made while the next map loads never runs, whoever made it.
TEST_F(SkillFrameRoutesTest, AnEffectMadeWhileTheNextMapLoadsIsRefused) {
    const auto crab = monster(8, 70, 36);
    Records recs;
    recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
    const auto skill = std::make_shared<MainSkill>(int16_t{5}, int16_t{21});
    LoadMapScreen::isNextMap = false;
    GameScreen::addEffectSkill(skill, me, recs);
    auto area = std::make_shared<MainSkill>(int16_t{-1}, int16_t{10001});
    area->setTypeBuff(MainSkill::BUFF_SPEC, 10001, 2000);
    GameScreen::addEffectSkillSpec(area, me);
    LoadMapScreen::isNextMap = true;
    frame();
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    for (const auto& e : GameScreen::vecEffect) EXPECT_FALSE(std::dynamic_pointer_cast<Effect_Skill>(e));
    // Made once the map runs, the same use is taken.
    GameScreen::addEffectSkill(skill, me, recs);
    frame();
    EXPECT_TRUE(live(21));
}

// With the test tab shown, the server's results for the own player's waiting effect are
// written there, with what the effect showed before.
TEST_F(SkillFrameRoutesTest, TheResultsForTheWaitingEffectAreWrittenToTheTestTab) {
    struct Lines : ChatLines::Window {
        bool canOpen() override { return true; }
        void addLine(const std::string& tabName, const std::string& text, ChatLines::Kind kind, int) override {
            const bool testTab = tabName == T::tabTestAdmin && kind == ChatLines::Kind::Notice;
            lines.push_back(testTab ? text : "elsewhere: " + text);
        }
        std::vector<std::string> lines;
    };
    auto tab = std::make_shared<Lines>();
    testsupport::HookFill<ChatLines::Window> fill(ChatLines::window, tab);
    const auto crab = monster(30, 70, 36);
    crab->Hp = crab->maxHp = 300;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "tab shown" : "tab hidden");
        tab->lines.clear();
        GameScreen::isShowTextTab = shown;
        GameScreen::vecEffect.removeAllElements();
        Records mine;
        mine.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
        mine.elementAt(0)->hpShow = 3;
        auto waiting = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, int16_t{21}), me, mine);
        GameScreen::vecEffect.addElement(waiting);
        Wire fire;
        // Own player 1: HP, MP, effect 21, one target: monster 30, shown 45, magic 5, last 250.
        fire.s(1).b(0).i(380).i(150).s(21).b(1).s(30).b(1).i(45).i(5).i(250).b(0);
        requests::deliver(Cmd_Message::FIRE_NEW, fire.bytes);
        GameScreen::readVecFire();
        EXPECT_EQ(waiting->vecObjBeFire.elementAt(0)->hpShow, 45);
        EXPECT_EQ(tab->lines, shown ? std::vector<std::string>{"+DAM: 3"} : std::vector<std::string>{});
    }
}

// In low graphics another attacker's effect is not run far from the own player, nor on the
// first device kind while more than 30 fire messages wait; it still shows its numbers.
TEST_F(SkillFrameRoutesTest, TheLowGraphicsCullOfOtherAttackersEffects) {
    struct Case {
        const char* name;
        int8_t device;
        int distance;
        bool culled;
    };
    const Case cases[] = {
        {"near", DeviceKind::JAVA, 60, false},
        {"120 px away", DeviceKind::PC, 120, false},
        {"121 px away", DeviceKind::PC, 121, true},
        {"121 px away on the first device kind", DeviceKind::JAVA, 121, true},
    };
    MotherCanvas::lowGraphic = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceKind::DEVICE = c.device;
        const auto rival = gladiator(50, me->x + c.distance, me->y);
        Records recs;
        auto r = std::make_shared<Object_Effect_Skill>(me->ID, me->typeObject);
        r->setHP(12, 88, 0);
        recs.addElement(r);
        auto e = std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{-1}, int16_t{21}), rival, recs);
        GameScreen::VecNum.removeAllElements();
        EXPECT_TRUE(e->CreateEffectSkill());
        EXPECT_EQ(e->isStop, c.culled);
        EXPECT_EQ(GameScreen::VecNum.size(), c.culled ? 1 : 0) << "a culled hit on the own player shows at once";
        GameScreenState::vecPlayers.removeElement(rival);
    }
    GameScreen::VecNum.removeAllElements();
}

// However many fire messages one frame brings, low graphics keeps at most 21 waiting and reads
// them before any effect is set up: a near attacker's effect is never culled for the queue.
TEST_F(SkillFrameRoutesTest, ABurstOfFireMessagesInLowGraphicsNeverCullsANearAttackersEffect) {
    MotherCanvas::lowGraphic = true;
    DeviceKind::DEVICE = DeviceKind::JAVA;
    const auto rival = gladiator(50, me->x + 60, me->y);
    for (int i = 0; i < 40; ++i) {
        requests::deliver(Cmd_Message::PLAYER_FIRE, Wire()
                                                        .s(50)
                                                        .b(MainObject::CAT_PLAYER)
                                                        .i(500)
                                                        .i(100)
                                                        .s(21)
                                                        .b(1)
                                                        .s(me->ID)
                                                        .b(me->typeObject)
                                                        .i(1)
                                                        .i(me->Hp)
                                                        .b(0)
                                                        .bytes);
    }
    EXPECT_EQ(GameScreen::vecObjFire.size(), GameScreen::MAX_FIRE_QUEUE_LOW);
    const auto e = runUntilLive(21);
    ASSERT_TRUE(e) << "the rival's effect runs";
    EXPECT_EQ(GameScreen::vecObjFire.size(), 0);
}

}  // namespace
