// The local test world's character record and skill list, read by the client: both sides
// agree on every field, and the record asks for the kept settings.
#include <gtest/gtest.h>

#include <memory>

#include "world/SaveRms.h"
#include "base/Main_Attribute.h"
#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/CharMessages.h"
#include "world/Player.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldModel.h"

namespace {

// Builds two messages with the test world's own writers and hands them to the client's handlers.
// Current and highest values differ, 850 of 900 and 120 of 300, so fields read in the wrong order
// would show.
TEST(WorldCharDataTest, TheTestWorldsRecordAndSkillsFillTheSheet) {
    testsupport::TempDir dir;
    platform::DataFolder::setOverride(dir.path());
    // In place before the record is delivered, since reading the record leads to requests for
    // settings.
    CanvasScreens::saveRms = std::make_shared<SaveRms>();
    worldserver::Character c;
    c.id = 7;
    c.name = "Tomas";
    c.clazz = 2;
    c.level = 12;
    c.maxHp = 900;
    c.hp = 850;
    c.maxMp = 300;
    c.mp = 120;
    // Opened before the first delivery, so it catches the requests which that record sets off.
    requests::RequestCapture capture;
    requests::deliver(Cmd_Message::MAIN_CHAR_INFO,
                      worldserver::msg::mainCharInfo(c, worldserver::Language::Vietnamese));
    const auto me = CharMessages::ownPlayer();
    ASSERT_TRUE(me);
    EXPECT_EQ(me->ID, 7);
    EXPECT_EQ(me->name, "Tomas");
    EXPECT_EQ(me->clazz, 2);
    EXPECT_EQ(me->Lv, 12);
    EXPECT_EQ(me->maxHp, 900);
    EXPECT_EQ(me->Hp, 850);
    EXPECT_EQ(me->maxMp, 300);
    EXPECT_EQ(me->Mp, 120);
    // Four attributes, each with the line it grants, and the information lines (ids 5 to 9 stay
    // out of the list).
    ASSERT_EQ(Player::mAttribute.size(), 4u);
    EXPECT_EQ(Player::mAttribute[0]->name, "Sức mạnh");
    EXPECT_EQ(Player::mAttribute[0]->value, 17);
    EXPECT_EQ(me->vecAllInfo.size(), 12);
    int asked = 0;
    // Adds one for a settings request and nothing for another command, so further requests would
    // not change the total of ten.
    for (const auto& s : capture.sent()) asked += s.command == Cmd_Message::SAVE_RMS ? 1 : 0;
    EXPECT_EQ(asked, 10);

    requests::deliver(Cmd_Message::GET_DATA,
                      worldserver::msg::getData(
                          GlobalService::DATA_SKILL,
                          worldserver::msg::skillList({{21, 210, "Chém Gió", 1, 60, 12, 2, 1000, "Một nhát gió"}})));
    ASSERT_EQ(Player::vecListSkill.size(), 1);
    const auto s = Player::vecListSkill.elementAt(0);
    EXPECT_EQ(s->ID, 21);
    EXPECT_EQ(s->idIcon, 210);
    EXPECT_EQ(s->name, "Chém Gió");
    EXPECT_EQ(s->typeEffSkill, 1);
    EXPECT_EQ(s->range, 60);
    EXPECT_EQ(s->damage, 12);
    EXPECT_EQ(s->manaLost, 2);
    EXPECT_EQ(s->timeDelay, 1000);
    EXPECT_EQ(s->info, "Một nhát gió");
    // Neither this level nor the skill type below is among the nine values given in the list
    // above; they have to come out right without being passed in.
    EXPECT_EQ(s->Lv_RQ, 1);
    EXPECT_EQ(s->typeSkill, 1) << "an active skill, which the skill book lists";
    // There is no fixture here, so the static settings object and the folder override are undone
    // by hand.
    CanvasScreens::saveRms.reset();
    platform::DataFolder::clearOverride();
}

}  // namespace
