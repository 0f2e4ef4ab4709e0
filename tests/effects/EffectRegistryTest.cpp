/*
 * Registers rows of small free functions, lets real Effect_End and Effect_Skill objects run them,
 * and reads the outcome from a string trace, recorded drawing calls and captured log lines. Tests
 * of the tables themselves use a registry of their own. Tests that run effects go through the
 * shared registry, where ScopedRows swaps rows in and back out. Players, effect queues and the
 * trace are global too, so each test has to start from and leave behind a known state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "engine/mImage.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainObject.h"

namespace {

using Impacts = EffectRegistry::Impacts;
using Skills = EffectRegistry::Skills;
using testsupport::LogCapture;
using testsupport::RecordingGraphics;
using Level = LogCapture::Level;

// ---- rows the tests register: what each function saw goes into a trace ----

std::vector<std::string> trace;
// Kept outside the fixture because rows hold plain function pointers, which cannot capture a
// fixture member.
std::shared_ptr<mImage> spark;

// Shortens the life to 3 frames, so the end by life comes within a few updates.
void endSetUp(Effect_End& e) {
    trace.push_back("set-up " + std::to_string(e.typeEffect) + " time " + std::to_string(e.time));
    e.fRemove = 3;
}
// Returning Frame hands control back for the usual end by life, which removes the effect once f
// reaches fRemove.
EffectThen endStep(Effect_End& e) {
    trace.push_back("step f " + std::to_string(e.f));
    return EffectThen::Frame;
}
// Returning Done keeps the end by life from running, so this step has to call removeEff itself. It
// waits until f is 5, past the fRemove of 3, to make the difference visible.
EffectThen endStepOwnEnd(Effect_End& e) {
    trace.push_back("own step f " + std::to_string(e.f));
    if (e.f >= 5) e.removeEff();
    return EffectThen::Done;
}
// Adding f to y puts the frame into the recorded position: an effect at y 60 draws at 61 on frame
// 1 and 62 on frame 2.
void endPaint(Effect_End& e, mGraphics& g) {
    g.drawRegion(spark, 0, 0, 4, 4, 0, static_cast<float>(e.x), static_cast<float>(e.y + e.f), 3);
}
// The given point is an offset to the effect's own position, not a replacement for it.
void endPaintAt(Effect_End& e, mGraphics& g, int px, int py) {
    g.drawRegion(spark, 0, 0, 4, 4, 0, static_cast<float>(px + e.x), static_cast<float>(py + e.y), 3);
}
// Throws so that a test can see the exception stopped inside Effect_End's paint and turned into a
// log line.
void endPaintFails(Effect_End&, mGraphics&) { throw std::runtime_error("no sheet"); }

// For a skill row the set-up also returns an EffectThen, unlike an impact's, and it runs while f
// is still -1.
EffectThen skillSetUp(Effect_Skill& e) {
    trace.push_back("skill set-up f " + std::to_string(e.f));
    e.fRemove = 2;
    return EffectThen::Frame;
}
// A skill step returns nothing, so it ends the effect itself: with fRemove 2, on the step that
// sees f at 2.
void skillStep(Effect_Skill& e) {
    trace.push_back("skill step f " + std::to_string(e.f));
    if (e.f >= e.fRemove) e.removeEff();
}
void skillPaint(Effect_Skill& e, mGraphics& g) {
    g.drawRegion(spark, 0, 0, 4, 4, 0, static_cast<float>(e.x), static_cast<float>(e.y), 33);
}
// Exists only to fill the field for drawing at a point, which the skill family refuses.
void skillPaintAt(Effect_Skill&, mGraphics&, int, int) {}

// Rows put into the client's registry for one test, taken out again at its end.
class ScopedRows {
public:
    // The client's own rows of those ids step aside for the test's and come back after.
    ScopedRows(std::vector<Impacts::Row> impacts, std::vector<Skills::Row> skills)
        : impacts_(std::move(impacts)), skills_(std::move(skills)) {
        // The client's rows must leave before the test's are added, since an id that already has a
        // row is refused as taken twice.
        stepAside(EffectRegistry::gI().impacts, impacts_, ownImpacts_);
        stepAside(EffectRegistry::gI().skills, skills_, ownSkills_);
        EffectRegistry::gI().impacts.add(impacts_);
        EffectRegistry::gI().skills.add(skills_);
    }
    // Runs in the reverse order of the constructor: the test's rows go first, because the client's
    // rows could not be added back while their ids are taken.
    ~ScopedRows() {
        for (const auto& r : impacts_) EffectRegistry::gI().impacts.remove(r.id);
        for (const auto& r : skills_) EffectRegistry::gI().skills.remove(r.id);
        EffectRegistry::gI().impacts.add(ownImpacts_);
        EffectRegistry::gI().skills.add(ownSkills_);
    }

private:
    // A template because the impact and skill families have different row types. An id the client
    // has no row for adds nothing to own, so nothing is put back for it later.
    template <class Family, class Row>
    static void stepAside(Family& family, const std::vector<Row>& rows, std::vector<Row>& own) {
        for (const auto& r : rows) {
            if (const auto* had = family.rowOf(r.id)) {
                // Copied before the removal, while the pointer from rowOf still refers to a row in
                // the family.
                own.push_back(*had);
                family.remove(r.id);
            }
        }
    }
    std::vector<Impacts::Row> impacts_, ownImpacts_;
    std::vector<Skills::Row> skills_, ownSkills_;
};

class EffectRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        spark = std::make_shared<mImage>();
        g.name(spark, "spark");
        // A missing row is reported once per id. Without this reset, an id reported by an earlier
        // test would stay silent in the test that counts the reports.
        EffectRegistry::gI().impacts.resetReportsForTests();
        EffectRegistry::gI().skills.resetReportsForTests();
        // The map is loaded: skill effects are taken.
        LoadMapScreen::isNextMap = true;
    }
    void TearDown() override { spark.reset(); }

    // The drawing calls as "image x,y".
    std::vector<std::string> drawn() const {
        std::vector<std::string> out;
        for (const auto& c : g.calls) out.push_back(c.image + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        return out;
    }

    RecordingGraphics g;
};

TEST_F(EffectRegistryTest, TablesTheFamilyMustRefuseChangeNothing) {
    struct Case {
        const char* what;
        std::vector<Impacts::Row> impacts;
        std::vector<Skills::Row> skills;
        const char* message;
    };
    // Each row breaks one rule, and its message must be part of the exception's text. An empty
    // impacts or skills list means that family is not tried. Kind 186 is the first past the
    // catalogue, whose ids run from 0 to 185.
    const std::vector<Case> cases = {
        {"an impact kind above the catalogue",
         {{186, "END_X", nullptr, endStep, nullptr}},
         {},
         "outside the impact ids"},
        {"a negative impact kind", {{-1, "END_X", nullptr, nullptr, endPaint}}, {}, "outside the impact ids"},
        {"a skill id between the ranges", {}, {{600, "EFF_X", nullptr, skillStep, nullptr}}, "outside the skill ids"},
        {"a skill id just past the last range",
         {},
         {{10031, "EFF_X", nullptr, skillStep, nullptr}},
         "outside the skill ids"},
        {"a hit code, which is no effect of its own",
         {},
         {{1010, "EFF_SPEC_CRI", nullptr, skillStep, nullptr}},
         "outside the skill ids"},
        {"a skill id inside a range that no effect has",
         {},
         {{8, "EFF_X", nullptr, skillStep, nullptr}},
         "no skill effect has this id"},
        {"a label of another kind",
         {{31, "END_LINE_IN", nullptr, endStep, nullptr}},
         {},
         "the id is END_CHAR_TELEPORT_REMOVE"},
        {"a skill label of another id",
         {},
         {{21, "EFF_FIGHTER_S1_L2", nullptr, skillStep, nullptr}},
         "the id is EFF_FIGHTER_S1_L1"},
        {"a kind already taken", {{30, "END_LINE_IN", nullptr, endStep, nullptr}}, {}, "taken twice"},
        {"one id twice in one table",
         {{40, "END_NAVIGATOR_6", nullptr, endStep, nullptr}, {40, "END_NAVIGATOR_6", nullptr, nullptr, endPaint}},
         {},
         "taken twice"},
        {"a set-up alone", {{41, "END_NAVIGATOR_7", endSetUp, nullptr, nullptr}}, {}, "neither a step nor a drawing"},
        {"a skill row with a set-up alone",
         {},
         {{21, "EFF_FIGHTER_S1_L1", skillSetUp, nullptr, nullptr}},
         "neither a step nor a drawing"},
        {"no label", {{42, "", nullptr, endStep, nullptr}}, {}, "no label"},
        {"a skill effect drawn at a point",
         {},
         {{22, "EFF_MON_LINNET_2", nullptr, nullptr, nullptr, skillPaintAt}},
         "never drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectRegistry registry;
        // Takes kind 30 beforehand, which the case of a kind already taken depends on. It is also
        // the one row that must remain after every refusal.
        registry.impacts.add(Impacts::Row{30, "END_LINE_IN", nullptr, nullptr, endPaint});
        const std::vector<Skills::Row>& skills = c.skills;
        // A good row first: a refused table adds none of its rows.
        std::vector<Impacts::Row> impacts = {{10, "END_SWORDMAN_3", nullptr, endStep, nullptr}};
        impacts.insert(impacts.end(), c.impacts.begin(), c.impacts.end());
        try {
            if (!c.impacts.empty()) registry.impacts.add(impacts);
            if (!skills.empty()) registry.skills.add(skills);
            // Reached only when no add threw. It records a failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Row 10 was valid and came first in its table, so a size of 1 shows that a refused table
        // is dropped whole and not added up to its bad row.
        ASSERT_EQ(registry.impacts.rows().size(), 1u);
        EXPECT_EQ(registry.impacts.rows()[0].id, 30);
        EXPECT_TRUE(registry.skills.rows().empty());
    }
}

TEST_F(EffectRegistryTest, EveryKnownIdTakesARowUnderItsName) {
    EffectRegistry registry;
    // The first and the last of the 186 impact ids. A refusal throws, so passing this add is
    // already part of the check.
    static const Impacts::Row edges[] = {{0, "END_FIGHTER_2", nullptr, endStep, nullptr},
                                         {185, "END_NAVIGATOR_S3_L7", nullptr, nullptr, endPaint}};
    registry.impacts.add(edges);
    // Every id the family knows takes a row under its constant's name; ids without one take
    // any label.
    std::vector<Skills::Row> skills;
    for (const EffectName& n : skillEffectNames()) {
        // Leaves out the six hit codes, such as 1010, which have names but take no row: 357 - 6 =
        // 351.
        if (registry.skills.inRange(n.id))
            skills.push_back({n.id, n.constant ? n.constant : "LEAP", nullptr, skillStep});
    }
    registry.skills.add(skills);
    EXPECT_EQ(registry.impacts.rows().size(), 2u);
    EXPECT_EQ(skills.size(), 351u) << "357 ids less the six hit codes";
    EXPECT_EQ(registry.skills.rows().size(), skills.size());
    EXPECT_EQ(registry.skills.rowOf(2107)->step, &skillStep);
    // Skill ids do not start at 0: the lookups cover -1 and 10030, the highest id, so an index
    // based on the id alone would not do.
    EXPECT_EQ(registry.skills.rowOf(-1)->label, std::string("EFF_DAN_FOCUS"));
    EXPECT_EQ(registry.skills.rowOf(10030)->label, std::string("EFF_TRAI_SUC_MANH_XOAY_NUOC_3"));
    // Id 8 lies inside a range but belongs to no effect, so the loop over the names gave it no row
    // and the lookup yields null.
    EXPECT_EQ(registry.skills.rowOf(8), nullptr);
    registry.impacts.add(Impacts::Row{43, "UNUSED", nullptr, endStep});
    EXPECT_EQ(impactEffectNames().size(), 186u);
}

TEST_F(EffectRegistryTest, AnInstallThatFailsKeepsTheRowsItHad) {
    EffectRegistry registry;
    registry.install({[](EffectRegistry& r) { r.impacts.add(Impacts::Row{30, "END_LINE_IN", nullptr, endStep}); }});
    // The first registrar is valid and the second fails, as id 21 is named EFF_FIGHTER_S1_L1 and
    // not EFF_X. The failure therefore comes when row 31 has already been handed over.
    const std::vector<EffectRegistry::Registrar> broken = {
        [](EffectRegistry& r) {
            r.impacts.add(Impacts::Row{31, "END_CHAR_TELEPORT_REMOVE", nullptr, endStep});
        },
        [](EffectRegistry& r) {
            r.skills.add(Skills::Row{21, "EFF_X", nullptr, skillStep});
        },
    };
    EXPECT_THROW(registry.install(broken), std::logic_error);
    // Row 31 must be gone again and row 30 of the earlier install still there: an install takes
    // effect as a whole or not at all.
    ASSERT_EQ(registry.impacts.rows().size(), 1u);
    EXPECT_EQ(registry.impacts.rows()[0].id, 30);
}

TEST_F(EffectRegistryTest, AnImpactRunsItsSetUpStepsDrawingAndEndsByLife) {
    ScopedRows rows({{30, "END_LINE_IN", endSetUp, endStep, endPaint, endPaintAt}}, {});
    // Aimed at a live object: an aimed effect without one is never set up.
    auto target = std::make_shared<MainObject>();
    target->ID = 7;
    target->typeObject = MainObject::CAT_MONSTER;
    target->isInfo = true;
    GameScreenState::vecPlayers.addElement(target);
    Effect_End e(30, 0, 50, 60, 7, MainObject::CAT_MONSTER, 0, nullptr, 900);
    // The target is needed only while the constructor runs. The list is global, so it is emptied
    // before a failing check could leave the object behind.
    GameScreenState::vecPlayers.removeAllElements();
    EXPECT_EQ(trace, (std::vector<std::string>{"set-up 30 time 900"})) << "set up when built";
    EXPECT_EQ(e.fRemove, 3);

    // f starts at 0 and goes up before the step runs, so the two rounds see frames 1 and 2 and
    // draw at y 61 and 62.
    for (int i = 0; i < 2; ++i) {
        e.update();
        e.paint(g);
    }
    EXPECT_FALSE(e.isStop);
    // Drawn at a point, the effect adds its own position: 100 + 50 and 10 + 60 give 150,70.
    e.paint(g, 100, 10);
    // The third update brings f to 3, which is fRemove. The step still runs before the effect is
    // removed and f becomes -1.
    e.update();
    EXPECT_TRUE(e.isStop) << "the end by life once f reaches fRemove";
    EXPECT_EQ(e.f, -1);
    EXPECT_EQ(trace, (std::vector<std::string>{"set-up 30 time 900", "step f 1", "step f 2", "step f 3"}));
    EXPECT_EQ(drawn(), (std::vector<std::string>{"spark 50,61", "spark 50,62", "spark 150,70"}));
}

TEST_F(EffectRegistryTest, AnImpactStepThatSettlesItselfSkipsTheEndByLife) {
    ScopedRows rows({{30, "END_LINE_IN", endSetUp, endStepOwnEnd, nullptr}}, {});
    Effect_End e(30, 0, 0, 0, 0, nullptr);
    // After four updates f is 4, already past the fRemove of 3; the fifth reaches the 5 at which
    // the step removes the effect.
    for (int i = 0; i < 4; ++i) e.update();
    EXPECT_FALSE(e.isStop) << "past fRemove, the step decides";
    e.update();
    EXPECT_TRUE(e.isStop);
}

TEST_F(EffectRegistryTest, AFailingImpactDrawingIsLoggedWithItsKindAndTheEffectRunsOn) {
    ScopedRows rows({{30, "END_LINE_IN", endSetUp, endStep, endPaintFails}}, {});
    LogCapture log;
    Effect_End e(30, 0, 0, 0, 0, nullptr);
    e.paint(g);
    e.update();
    e.paint(g);
    // Both paints log, so a failing drawing is reported every time, unlike a missing row. The
    // spaces after the kind are part of the expected text.
    EXPECT_EQ(log.count(Level::Info, "loi End typeeff=30   , error: no sheet"), 2);
    EXPECT_FALSE(e.isStop);
}

TEST_F(EffectRegistryTest, ASkillEffectRunsItsRowFromTheGameScreensQueue) {
    MotherCanvas::w = 200;
    MotherCanvas::h = 120;
    LoadMap::mapW = 100;
    LoadMap::mapH = 10;
    // One entry per map cell: 100 * 10 = 1000. The size has to follow mapW and mapH.
    LoadMap::mapType.assign(1000, 0);
    MainScreen::cameraMain = std::make_shared<Camera>();
    auto screen = std::make_shared<GameScreen>();
    GameScreenState::player = std::make_shared<MainObject>();
    GameScreenState::player->ID = 1;
    GameScreenState::player->isInfo = true;
    GameScreenState::vecPlayers.addElement(GameScreenState::player);
    auto attacker = std::make_shared<MainObject>();
    attacker->ID = 3;
    attacker->typeObject = MainObject::CAT_MONSTER;
    attacker->x = 40;
    attacker->y = 80;
    attacker->isInfo = true;
    GameScreenState::vecPlayers.addElement(attacker);
    ScopedRows rows({}, {{10, "EFF_VAPOR_2", skillSetUp, skillStep, skillPaint}});

    auto hit = std::make_shared<MainObject>();
    hit->ID = 9;
    hit->typeObject = MainObject::CAT_PLAYER;
    hit->isInfo = true;
    GameScreenState::vecPlayers.addElement(hit);
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    // Names its object by id and category instead of holding it, so both must match the hit object
    // in vecPlayers.
    targets.addElement(std::make_shared<Object_Effect_Skill>(int16_t{9}, MainObject::CAT_PLAYER));
    // The second number of the MainSkill, 10, is the effect id and selects the row registered
    // above.
    GameScreen::addEffectSkill(std::make_shared<MainSkill>(int16_t{-1}, int16_t{10}), attacker, targets);
    ASSERT_EQ(GameScreen::vecEffTam.size(), 1);
    // Held here because the effect moves from vecEffTam to vecEffect on the next update, and its
    // state is still read after it has ended.
    const auto effect = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffTam.elementAt(0));
    ASSERT_TRUE(effect);
    EXPECT_TRUE(trace.empty()) << "set up when the frame takes it from the queue";

    screen->update();
    ASSERT_TRUE(GameScreen::vecEffect.contains(effect));
    effect->paint(g);
    // Together with the update above this makes four, which give one set-up and three steps, with
    // f at 0, 1 and 2.
    for (int i = 0; i < 3; ++i) screen->update();
    EXPECT_TRUE(effect->isStop);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"skill set-up f -1", "skill step f 0", "skill step f 1", "skill step f 2"}));
    // Painted once, at the attacker's position of 40,80.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"spark 40,80"}));

    // These lists and the player are global and would otherwise carry over into the next test.
    GameScreen::vecEffect.removeAllElements();
    GameScreenState::vecPlayers.removeAllElements();
    GameScreenState::player = nullptr;
}

TEST_F(EffectRegistryTest, AnIdWithoutARowDrawsNothingEndsAtItsFirstStepAndIsReportedOnce) {
    // Starts before the effects are built, so a report made by a constructor would be counted as
    // well.
    LogCapture log;
    // A skill effect is set up only while its attacker and first target are on the map.
    auto attacker = std::make_shared<MainObject>();
    attacker->ID = 3;
    attacker->isInfo = true;
    attacker->Hp = attacker->maxHp = 100;
    GameScreenState::vecPlayers.addElement(attacker);
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    auto self = std::make_shared<Object_Effect_Skill>(int16_t{3}, MainObject::CAT_PLAYER);
    self->setHP(0, 100, 0);
    targets.addElement(self);
    struct Case {
        const char* what;
        std::shared_ptr<MainEffect> effect;
        const char* report;
    };
    // Kind 43 appears twice on purpose: the second effect must behave like the first but add no
    // further warning.
    const std::vector<Case> cases = {
        {"an impact kind without its own", std::make_shared<Effect_End>(43, 0, 0, 0, 0, nullptr), "Effect impact 43 "},
        {"an impact kind that plays nothing", std::make_shared<Effect_End>(94, 0, 0, 0, 0, nullptr),
         "Effect impact 94 (END_EFFECT_SKILL_UP_LV) has no row"},
        {"an impact kind past the catalogue", std::make_shared<Effect_End>(186, 0, 0, 0, 0, nullptr),
         "Effect impact 186 "},
        {"the same impact kind again", std::make_shared<Effect_End>(43, 0, 0, 0, 0, nullptr), "Effect impact 43 "},
        {"a skill id",
         std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{-1}, int16_t{399}), attacker, targets),
         "Effect skill 399 "},
    };
    // A skill id between the family's others, without a row of its own.
    ASSERT_EQ(EffectRegistry::gI().skills.rowOf(399), nullptr);
    // The world paints its effects under the camera's translation, and what follows them too.
    g.translate(-300, -120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& e = *c.effect;
        EXPECT_TRUE(e.CreateEffectSkill()) << "the frame takes it";
        e.paint(g);
        EXPECT_EQ(g.getTranslateX(), -300) << "the camera is left as it was";
        EXPECT_EQ(g.getTranslateY(), -120);
        EXPECT_FALSE(e.isStop);
        // Without a row there is no step to decide when to end, so the first update must remove
        // the effect; otherwise it would stay in the effect list for good.
        e.update();
        EXPECT_TRUE(e.isStop);
        EXPECT_EQ(e.f, -1);
        // The log is shared by all cases, so for the second effect of kind 43 a count of 1 means
        // it stayed quiet. Paint and update on one effect also add up to a single report.
        EXPECT_EQ(log.count(Level::Warning, c.report), 1);
    }
    EXPECT_TRUE(g.calls.empty());
    // Five effects but four different ids: 43, 94, 186 and 399.
    EXPECT_EQ(log.count(Level::Warning, "Effect "), 4) << "once per id";
    GameScreenState::vecPlayers.removeAllElements();
}

}  // namespace
