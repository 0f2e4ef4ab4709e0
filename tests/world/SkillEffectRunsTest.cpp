#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../engine/DrawingTestSupport.h"
#include "PlayerTestSupport.h"
#include "base/Point.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "support/HeadlessFrame.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "world/Other_Player.h"

// Skill effects as the running client meets them: the server's messages go through the
// dispatcher, the game screen's frames set the effects up and step them, and its effect
// layers paint them into a recording context.
namespace {

using playertest::PlayerFixture;
using requests::Wire;

class SkillEffectRunsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        testsupport::installMessageModules();
        ObjectData::HashImageEffClient.clear();
    }
    void TearDown() override {
        ObjectData::HashImageEffClient.clear();
        PlayerFixture::TearDown();
    }

    std::shared_ptr<Other_Player> fighter(int id, int x, int y) {
        auto p = std::make_shared<Other_Player>(static_cast<int16_t>(id), MainObject::CAT_PLAYER, "Tavik Orn", x, y);
        p->isInfo = true;
        p->hOne = 40;
        p->Hp = p->maxHp = 500;
        GameScreenState::vecPlayers.addElement(p);
        return p;
    }
    // Effect picture `id` (w x h, `frames` frames one above the other) in the image cache,
    // named "e<id>" in the recording context.
    void picture(int id, int w, int h, int frames) { sheet(id, w, h * frames); }
    // Effect picture `id` of w x h pixels, however its frames are laid out.
    void sheet(int id, int w, int h) {
        auto img = drawtest::makeImage(pixels.renderer(), w, h, [](int, int) { return 0xFFC08040u; });
        ObjectData::HashImageEffClient.put(std::to_string(id), std::make_shared<MainImage>(img));
        g.name(img, "e" + std::to_string(id));
    }
    // The server's area use of `caster`: effect, lifetime, facing mode, the point and the
    // positions.
    static void sendArea(const MainObject& caster, int id, int ms, int facingMode, std::pair<int, int> at,
                         const std::vector<std::pair<int, int>>& positions) {
        Wire w;
        w.s(caster.ID).b(caster.typeObject).s(id).s(ms).b(facingMode).s(at.first).s(at.second);
        w.b(static_cast<int>(positions.size()));
        for (const auto& [px, py] : positions) w.s(px).s(py);
        requests::deliver(Cmd_Message::BUFF_SPEC, w.bytes);
    }
    // The server's report of `attacker`'s use of effect `id` on the targets (old form).
    static void sendFire(const MainObject& attacker, int id, const std::vector<std::shared_ptr<MainObject>>& targets) {
        Wire w;
        w.s(attacker.ID).b(attacker.typeObject).i(attacker.Hp).i(attacker.Mp).s(id);
        w.b(static_cast<int>(targets.size()));
        for (const auto& t : targets) w.s(t->ID).b(t->typeObject).i(3).i(t->Hp).b(0);
        requests::deliver(Cmd_Message::PLAYER_FIRE, w.bytes);
    }
    static std::shared_ptr<Effect_Skill> live(int id) {
        for (const auto& e : GameScreen::vecEffect) {
            auto s = std::dynamic_pointer_cast<Effect_Skill>(e);
            if (s && s->typeEffect == id && !s->isStop) return s;
        }
        return nullptr;
    }
    // One frame of the running client: the game screen's update, then its effect layers.
    void step() {
        frame();
        MotherCanvas::timeNow += 20;
        g.clear();
        for (const int layer : {-1, 0, 1}) GameScreen::paintEffects(g, layer);
    }
    std::shared_ptr<Effect_Skill> runUntilLive(int id, int limit = 80) {
        for (int i = 0; i < limit; ++i) {
            step();
            if (auto e = live(id)) return e;
        }
        return nullptr;
    }

    testsupport::HeadlessFrame pixels{200, 120};
    testsupport::RecordingGraphics g;
};

// The waves ahead leave their puffs along their four lines; the positions the server sent
// with the use show none.
TEST_F(SkillEffectRunsTest, TheWavesAheadPuffOnlyWhereTheWavesRun) {
    picture(175, 13, 11, 3);
    const auto caster = fighter(40, 60, 96);
    sendArea(*caster, 10008, 3000, 2, {60, 76}, {{170, 40}, {120, 110}, {30, 20}});
    const auto e = runUntilLive(10008);
    ASSERT_TRUE(e);
    int puffsBefore = 0, puffsAfter = 0;
    std::set<int> lines;
    while (!e->isStop && e->f < 40) {
        step();
        for (const auto& c : g.callsOf("e175")) {
            if (e->f < 20) {
                ++puffsBefore;
            } else {
                ++puffsAfter;
                lines.insert(c.y);
            }
        }
    }
    EXPECT_EQ(puffsBefore, 0) << "no puff before the first waves";
    EXPECT_GT(puffsAfter, 0);
    EXPECT_EQ(lines.size(), 4u) << "the four lines of the waves";
}

// The bomber faces its aim, whichever way the server sent the use; the idle guard leaves its
// caster facing as it stood.
TEST_F(SkillEffectRunsTest, TheBomberFacesItsAimAndTheIdleGuardLeavesItsCasterAsItStood) {
    struct Case {
        int id;
        int facingMode;
        int aimX;
        int effectDir;
        int casterDir;
    };
    const Case cases[] = {
        {10024, 2, 40, MainObject::DIR_LEFT, MainObject::DIR_LEFT},
        {10024, 0, 200, MainObject::DIR_RIGHT, MainObject::DIR_RIGHT},
        {10026, 2, 200, MainObject::DIR_RIGHT, MainObject::DIR_LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + ", aim " + std::to_string(c.aimX));
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        const auto caster = fighter(40, 120, 96);
        caster->Dir = MainObject::DIR_LEFT;
        sendArea(*caster, c.id, 3000, c.facingMode, {120, 96}, {{c.aimX, 80}});
        const auto e = runUntilLive(c.id);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Dir, c.effectDir);
        EXPECT_EQ(caster->Dir, c.casterDir);
    }
}

// The lobbed bolt's sparks play the frames their pictures have and are not seen after.
TEST_F(SkillEffectRunsTest, TheLobbedBoltsSparksShowOnlyTheFramesTheirPicturesHave) {
    picture(83, 14, 14, 2);
    picture(51, 9, 9, 2);
    picture(52, 5, 5, 2);
    const auto caster = fighter(40, 40, 60);
    sendArea(*caster, 10012, 3000, 2, {40, 40}, {{180, 130}});
    const auto e = runUntilLive(10012);
    ASSERT_TRUE(e);
    int old = 0;
    while (!e->isStop) {
        step();
        int young = 0;
        for (const auto& p : e->VecEff) {
            if (!p) continue;
            if (p->f / 2 < 2) {
                ++young;
            } else {
                ++old;
            }
        }
        const int drawn = static_cast<int>(g.callsOf("e51").size() + g.callsOf("e52").size());
        EXPECT_EQ(drawn, young) << "at tick " << e->f;
    }
    EXPECT_GT(old, 0) << "some sparks outlive their pictures";
}

// The maelstrom's bullets start high above their target and face it from there, and their
// caster turns with each of them.
TEST_F(SkillEffectRunsTest, TheMaelstromsBulletsStartAboveTheirTargetAndFaceItFromThere) {
    const auto caster = fighter(40, 10, 60);
    sendFire(*caster, Effect_Skill::EFF_TRAI_SUC_MANH_XOAY_NUOC, {me});
    std::set<const MainEffect*> seen;
    int bullets = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        for (const auto& q : GameScreen::vecEffTam) {
            auto b = std::dynamic_pointer_cast<Effect_Skill>(q);
            if (!b || b->typeEffect != Effect_Skill::EFF_DAN_FOCUS || !seen.insert(b.get()).second) continue;
            ++bullets;
            EXPECT_GE(b->x, me->x);
            EXPECT_LE(b->x, me->x + 110);
            EXPECT_GE(b->y, me->y - 210);
            EXPECT_LE(b->y, me->y - 190);
            EXPECT_EQ(b->Dir, MainObject::DIR_LEFT) << "from above its target, right of it or over it";
            EXPECT_EQ(caster->Dir, MainObject::DIR_LEFT);
        }
    }
    EXPECT_GE(bullets, 3);
}

// A use against records starts its clock when it is made.
TEST_F(SkillEffectRunsTest, AUseAgainstRecordsStartsItsClockWhenItIsMade) {
    const auto caster = fighter(40, 10, 60);
    MotherCanvas::timeNow = 5'000'000;
    sendFire(*caster, 21, {me});
    std::shared_ptr<Effect_Skill> made;
    for (int i = 0; i < 80 && !made; ++i) {
        const auto before = MotherCanvas::timeNow;
        frame();
        for (const auto* list : {&GameScreen::vecEffTam, &GameScreen::vecEffect}) {
            for (const auto& q : *list) {
                if (auto s = std::dynamic_pointer_cast<Effect_Skill>(q); s && s->typeEffect == 21) {
                    made = s;
                    EXPECT_EQ(s->timeBegin, before);
                }
            }
        }
        MotherCanvas::timeNow += 20;
    }
    ASSERT_TRUE(made);
}

// The chef's sea kicks flash on her feet at the ticks of their table: the puff turned her
// way, the streak untransformed, both from the bottom centre.
TEST_F(SkillEffectRunsTest, TheSeaKicksFlashOnTheChefsFeetAtTheirTicks) {
    picture(8, 40, 47, 1);
    picture(183, 20, 54, 1);
    struct Case {
        int id;
        std::vector<int> puff, streak;
    };
    const Case cases[] = {
        {136, {4, 10, 14}, {1, 3, 11, 13}}, {137, {2, 14, 18}, {3, 12, 19}}, {138, {2, 14, 18}, {3, 12, 19}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GameScreen::vecEffect.removeAllElements();
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        const auto chef = fighter(40, 60, 96);
        const auto target = fighter(41, 120, 96);
        sendFire(*chef, c.id, {target});
        const auto e = runUntilLive(c.id);
        ASSERT_TRUE(e);
        std::vector<int> puff, streak;
        const auto look = [&] {
            for (const auto& call : g.calls) {
                if (call.image != "e8" && call.image != "e183") continue;
                const bool isPuff = call.image == "e8";
                (isPuff ? puff : streak).push_back(e->f);
                EXPECT_EQ(call.x, chef->x) << "tick " << e->f;
                EXPECT_EQ(call.y, chef->y) << "tick " << e->f;
                EXPECT_EQ(call.sy, 0);
                EXPECT_EQ(call.anchor, mGraphics::HCENTER | mGraphics::BOTTOM);
                EXPECT_EQ(call.transform, isPuff ? e->Dir : mGraphics::TRANS_NONE);
            }
        };
        look();
        while (!e->isStop) {
            step();
            if (!e->isStop) look();
        }
        EXPECT_EQ(puff, c.puff);
        EXPECT_EQ(streak, c.streak);
    }
}

// The navigator's storm counts its glitter on the staff's sheet: where the glitter strip is
// shorter, the frames past its end show no glitter over the staff; the bolts keep theirs.
TEST_F(SkillEffectRunsTest, TheStormsGlitterOverTheStaffSkipsTheFramesPastItsStrip) {
    sheet(81, 24, 24 * 2);
    sheet(299, 26 * 4, 26 * 2);
    sheet(27, 24, 24 * 3);
    const auto navigator = fighter(40, 60, 96);
    const auto target = fighter(41, 140, 96);
    sendFire(*navigator, 55, {target});
    const auto e = runUntilLive(55);
    ASSERT_TRUE(e);
    int withGlitter = 0, without = 0;
    while (!e->isStop) {
        step();
        if (e->isStop) break;
        const int bolts = e->VecEff.size();
        const int drawn = static_cast<int>(g.callsOf("e27").size());
        const bool overStaff = e->f < e->fRemove && e->f % 8 < 3;
        EXPECT_EQ(drawn, bolts + (overStaff ? 1 : 0)) << "tick " << e->f;
        (overStaff ? withGlitter : without) += 1;
    }
    EXPECT_GT(withGlitter, 0);
    EXPECT_GT(without, 0);
}

// The maelstrom's focus bullets are seen as their trails alone, mark by mark.
TEST_F(SkillEffectRunsTest, TheFocusBulletsAreDrawnAsTheirTrailsAlone) {
    const auto caster = fighter(40, 10, 60);
    sendFire(*caster, Effect_Skill::EFF_TRAI_SUC_MANH_XOAY_NUOC, {me});
    int checked = 0;
    for (int i = 0; i < 120; ++i) {
        step();
        std::vector<std::pair<int, int>> marks;
        for (const auto& q : GameScreen::vecEffect) {
            auto b = std::dynamic_pointer_cast<Effect_Skill>(q);
            if (!b || b->isStop || b->typeEffect != Effect_Skill::EFF_DAN_FOCUS) continue;
            ASSERT_TRUE(b->fraImgSubEff && b->fraImgSubEff->imgFrame);
            g.name(b->fraImgSubEff->imgFrame, "bullet");
            if (b->fraImgEff && b->fraImgEff->imgFrame) g.name(b->fraImgEff->imgFrame, "bullet");
            for (const auto& m : b->VecEff) {
                if (m) marks.emplace_back(m->x, m->y);
            }
        }
        g.clear();
        for (const int layer : {-1, 0, 1}) GameScreen::paintEffects(g, layer);
        std::vector<std::pair<int, int>> drawn;
        for (const auto& c : g.callsOf("bullet")) drawn.emplace_back(c.x, c.y);
        EXPECT_EQ(drawn, marks) << "frame " << i;
        checked += marks.empty() ? 0 : 1;
    }
    EXPECT_GT(checked, 10);
}

// The rift and the pellet barrage place the own player where they take it; neither sends a
// position of its own, so the server hears only the player's standing reports, from where
// it stood or where it was placed, and no way between.
TEST_F(SkillEffectRunsTest, TheRiftAndTheBarragePlaceTheOwnPlayerWithoutReportingIt) {
    struct Case {
        int id;
        int placedX;
    };
    // The crab stands at 140; the rift steps out 40 px beyond it, the barrage 48 px short of it.
    for (const Case c : {Case{268, 180}, Case{164, 92}}) {
        SCOPED_TRACE(c.id);
        GameScreen::vecEffect.removeAllElements();
        me->x = me->toX = 36;
        me->y = me->toY = 36;
        me->Dir = MainObject::DIR_RIGHT;
        const auto crab = monster(50 + c.id % 7, 140, 36);
        requests::RequestCapture capture;
        mVector<std::shared_ptr<Object_Effect_Skill>> recs;
        recs.addElement(std::make_shared<Object_Effect_Skill>(crab->ID, crab->typeObject));
        GameScreen::addEffectSkill(std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(c.id)), me, recs);
        const auto e = runUntilLive(c.id);
        ASSERT_TRUE(e);
        while (!e->isStop) step();
        EXPECT_EQ(me->x, c.placedX);
        for (const auto& m : capture.sent()) {
            if (m.command != Cmd_Message::OBJ_MOVE || m.body.size() != 4) continue;
            const int x = static_cast<int16_t>(m.body[0] << 8 | m.body[1]);
            EXPECT_TRUE(x == 36 || x == c.placedX) << "reported " << x;
        }
        GameScreenState::vecPlayers.removeElement(crab);
    }
}

// The chef's top barrage shoots in pairs: the first shot leaves a few pixels above or below
// the effect's point, its mirror image from the point itself, on the same vertical travel.
TEST_F(SkillEffectRunsTest, TheTopBarragesFirstShotOfEachPairLeavesOffsetAndItsMirrorFromThePoint) {
    const auto chef = fighter(40, 60, 96);
    const auto target = fighter(41, 140, 96);
    sendFire(*chef, 493, {target, me});
    const auto e = runUntilLive(493);
    ASSERT_TRUE(e);
    int pairs = 0;
    while (!e->isStop) {
        // The shots made this tick have taken their first step.
        std::vector<std::shared_ptr<Point>> fresh;
        for (const auto& p : e->VecEff) {
            if (p && p->f == 1) fresh.push_back(p);
        }
        ASSERT_EQ(fresh.size() % 2, 0u) << "tick " << e->f;
        for (size_t i = 0; i + 1 < fresh.size(); i += 2) {
            const auto& first = fresh[i];
            const auto& mirror = fresh[i + 1];
            const int r = first->y - mirror->y;
            EXPECT_NE(r, 0) << "tick " << e->f;
            EXPECT_LE(std::abs(r), 14);
            EXPECT_EQ(first->vy, mirror->vy);
            EXPECT_EQ(first->vx, -mirror->vx);
            EXPECT_EQ(mirror->y - mirror->vy, e->y) << "the mirror leaves from the point";
            ++pairs;
        }
        step();
    }
    EXPECT_GE(pairs, 4);
}

}  // namespace
