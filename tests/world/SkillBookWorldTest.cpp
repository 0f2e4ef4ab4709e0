// The local world's class skills as the client reads them: the book of each class, a lesson
// and a raise answered with the skill's new level and effect, and a skill use answered with
// the effect of the skill's band and its results.
#include <gtest/gtest.h>

#include <memory>

#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "support/TempDir.h"
#include "support/WorldBodies.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldMessages.h"

namespace {

using namespace worldserver;
using worldbodies::of;

class SkillBookWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
    }
    void TearDown() override {
        CanvasScreens::saveRms.reset();
        platform::DataFolder::clearOverride();
    }
    // The skill of that id in the client's book; null when it has none.
    static std::shared_ptr<Skill_Info> inBook(int id) { return Skill_Info::getSkillFromID(static_cast<int16_t>(id)); }

    testsupport::TempDir dir;
    requests::RequestCapture capture;
};

TEST_F(SkillBookWorldTest, EachClassesBookHoldsItsFourSkillsWithTheirFirstBandsEffects) {
    struct Row {
        int8_t clazz;
        int16_t effects[4];
    };
    const Row rows[] = {{1, {21, 34, 1, 133}},
                        {2, {38, 41, 121, 42}},
                        {3, {14, 47, 49, 136}},
                        {4, {16, 9, 31, 11}},
                        {5, {57, 64, 67, 7}}};
    for (const Row& row : rows) {
        Character c;
        c.clazz = row.clazz;
        requests::deliver(
            Cmd_Message::GET_DATA,
            msg::getData(GlobalService::DATA_SKILL, skillbook::book(c, skillbook::kClassEffects, Language::English)));
        ASSERT_EQ(Player::vecListSkill.size(), 4) << int(row.clazz);
        for (int slot = 1; slot <= 4; ++slot) {
            const auto s = inBook((row.clazz - 1) * 10 + slot);
            ASSERT_TRUE(s) << int(row.clazz) << " " << slot;
            EXPECT_EQ(s->typeEffSkill, row.effects[slot - 1]) << int(row.clazz) << " " << slot;
            // A new character knows its first two skills; the third and the sea skill wait.
            EXPECT_EQ(s->Lv_RQ, slot <= 2 ? 1 : -1);
            EXPECT_EQ(s->typeSkill, slot == 4 ? Skill_Info::SKILL_ACTIVE_SEA : Skill_Info::SKILL_ACTIVE);
            EXPECT_EQ(s->learnIndex(), (row.clazz - 1) * 10 + slot);
        }
        EXPECT_TRUE(Player::isSkillready) << "skills to learn";
    }
}

TEST_F(SkillBookWorldTest, LessonsLearnTheThirdSkillThenRaiseTheFirstBandByBandUpToTheTop) {
    World world(makeContent(), 1, Pictures());
    worldbodies::enterHarbour(world);
    auto learn = [&](int16_t skill) {
        const auto out = world.handle(0, cmd::LEARN_SKILL, BodyWriter().byte(0).shortv(skill).take());
        for (const auto& o : of(out, cmd::LEARN_SKILL)) requests::deliver(Cmd_Message::LEARN_SKILL, o.body);
        return out;
    };
    learn(3);
    ASSERT_TRUE(inBook(3));
    EXPECT_EQ(inBook(3)->Lv_RQ, 1);
    EXPECT_EQ(inBook(3)->typeEffSkill, 1);
    // Each lesson raises the first skill to the next band's first level, with that band's effect.
    const int levels[] = {5, 9, 14, 18, 23, 27, 30};
    const int effects[] = {33, 83, 180, 212, 271, 471, 471};
    for (size_t i = 0; i < std::size(levels); ++i) {
        learn(1);
        ASSERT_TRUE(inBook(1));
        EXPECT_EQ(inBook(1)->Lv_RQ, levels[i]);
        EXPECT_EQ(inBook(1)->typeEffSkill, effects[i]) << levels[i];
    }
    Character c;
    ASSERT_TRUE(world.character(1, c));
    EXPECT_EQ(skillbook::levelOf(c, 1), 30);
    // At the top a lesson is refused and nothing changes.
    const auto refused = learn(1);
    EXPECT_TRUE(of(refused, cmd::LEARN_SKILL).empty());
    EXPECT_EQ(of(refused, cmd::DIALOG_SERVER).size(), 1u);
    // A skill of another class is no lesson at all.
    EXPECT_TRUE(learn(13).empty());
}

TEST_F(SkillBookWorldTest, ASkillUseIsAnsweredWithItsBandsEffectAndTheSecondValueFromTheThirdBand) {
    World world(makeContent(), 1, Pictures());
    world.setMonstersWander(false);
    worldbodies::enterHarbour(world);
    auto fire = [&](int16_t skill) {
        const auto out =
            world.handle(0, cmd::PLAYER_FIRE, BodyWriter().shortv(skill).byte(1).byte(1).shortv(101).take());
        const auto answers = of(out, cmd::FIRE_NEW);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Bytes{} : answers[0].body;
    };
    // Attacker, kind, HP, MP, effect, one target: id, kind, shown, second, HP after, no codes.
    Bytes first = fire(1);
    ASSERT_EQ(first.size(), 2u + 1 + 4 + 4 + 2 + 1 + 2 + 1 + 4 + 4 + 4 + 1);
    EXPECT_EQ((first[11] << 8) | first[12], 21);
    const int shown = (first[17] << 24) | (first[18] << 16) | (first[19] << 8) | first[20];
    EXPECT_GT(shown, 0);
    EXPECT_EQ((first[21] << 24) | (first[22] << 16) | (first[23] << 8) | first[24], 0) << "no second value yet";
    for (int i = 0; i < 2; ++i) world.handle(0, cmd::LEARN_SKILL, BodyWriter().byte(0).shortv(1).take());
    const Bytes third = fire(1);
    ASSERT_GE(third.size(), 26u);
    EXPECT_EQ((third[11] << 8) | third[12], 83);
    const int damage = (third[17] << 24) | (third[18] << 16) | (third[19] << 8) | third[20];
    EXPECT_EQ((third[21] << 24) | (third[22] << 16) | (third[23] << 8) | third[24], damage / 4);
}

}  // namespace
