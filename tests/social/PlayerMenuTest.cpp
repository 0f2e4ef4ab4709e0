/*
 * Runs game commands by number and checks which player they act on. Command 9 copies the focused
 * player from objFocus to objGiaotiep, and commands 11, 20 and 35 then send their party, friend
 * and trade requests for him, so 9 has to come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "ui/GameCommands.h"
#include "world/Other_Player.h"

// The other-player menu opened on the focused player: its party, friend and trade entries go
// to that player.
namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

class PlayerMenuTest : public SocialFixture {
protected:
    void TearDown() override {
        // Focus, chosen player and map list are static and hold shared pointers, so all three are
        // cleared to let the player go.
        GameScreenState::objFocus = nullptr;
        GameScreen::objGiaotiep = nullptr;
        GameScreenState::vecPlayers.removeAllElements();
        SocialFixture::TearDown();
    }
    std::vector<requests::Bytes> bodiesOf(int8_t command) const {
        std::vector<requests::Bytes> out;
        for (const auto& s : sentOf(command)) out.push_back(s.body);
        return out;
    }
};

TEST_F(PlayerMenuTest, TheMenuEntriesActOnTheFocusedPlayer) {
    auto tomas = std::make_shared<Other_Player>(901, MainObject::CAT_PLAYER, "Tomas", 90, 60);
    tomas->isInfo = true;
    GameScreen::addPlayer(tomas);
    // Focus alone is set and the chosen player is cleared, which separates the two: command 11
    // must send nothing yet.
    GameScreenState::objFocus = tomas;
    GameScreen::objGiaotiep = nullptr;
    // Without a menu opened the entries have nobody to act on.
    GameCommands::gI().run(11, 0);
    EXPECT_TRUE(bodiesOf(Cmd_Message::PARTY).empty());

    GameCommands::gI().run(9, 0);
    EXPECT_EQ(GameScreen::objGiaotiep, tomas);
    EXPECT_EQ(GameScreenState::objFocus, tomas);
    GameCommands::gI().run(11, 0);
    GameCommands::gI().run(20, 0);
    GameCommands::gI().run(35, 0);
    EXPECT_EQ(bodiesOf(Cmd_Message::PARTY), (std::vector<requests::Bytes>{Wire().b(0).s(901)}));
    // The friend request writes the id with i(), while party and trade write it with s(). The
    // bodies are compared byte for byte, so the width counts.
    EXPECT_EQ(bodiesOf(Cmd_Message::FRIEND), (std::vector<requests::Bytes>{Wire().b(0).i(901)}));
    EXPECT_EQ(bodiesOf(Cmd_Message::TRADE), (std::vector<requests::Bytes>{Wire().b(6).s(901).b(0).i(0)}));
}

}  // namespace
