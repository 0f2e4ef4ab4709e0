#include <gtest/gtest.h>

#include "base/StaticState.h"
#include "world/Player.h"

// Start values of the character sheet that the quest talk and the NPC focus read.
namespace {

TEST(CharacterSheetTest, QuestTalkAndNpcFocusStartFromTheirStartValues) {
    Player::idNPCQuestCur = -1;
    Player::isFocusNPC = true;
    Player::timeFocusNPC = 12;
    StaticState::resetAll();
    EXPECT_EQ(Player::idNPCQuestCur, 0);
    EXPECT_FALSE(Player::isFocusNPC);
    EXPECT_EQ(Player::timeFocusNPC, 0);
}

}  // namespace
