/*
 * Puts a recording chat window and a player named Mira into the global game state, then sends
 * lines through the chat field and the quick chat command. The recorder turns each addNewChat call
 * into one string. The tests compare the whole list, so a doubled line fails as well as a wrong
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "ui/ChatTextField.h"
#include "ui/GameCanvas.h"
#include "ui/TField.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

// A chat line said over the own head is also written to the server tab, under the own name,
// whether it is typed in the chat line or picked from the quick chat.
namespace {

class RecordingChat : public ChatTabScreen {
public:
    void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                    bool isFocus) override {
        // to_string promotes the int8_t to int, so the type is written as a number and not as a
        // character.
        calls.push_back(name + "|" + first + "|" + content + "|" + std::to_string(type) + "|" +
                        (isFocus ? "focus" : ""));
    }
    std::vector<std::string> calls;
};

// The tab goes in as the name, the second argument is empty, the speaker is part of the content,
// and nothing after the last bar means no focus.
std::string serverLine(const std::string& text) {
    return T::tabServer + "||Mira: " + text + "|" + std::to_string(ChatDetail::TYPE_SERVER) + "|";
}

class OwnBubbleEchoTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::loadT();
        chat = std::make_shared<RecordingChat>();
        CanvasScreens::chatTabScr = chat;
        me = std::make_shared<MainObject>();
        me->name = "Mira";
        GameScreenState::player = me;
    }
    void TearDown() override {
        // Globals outlive the test, so the next one would otherwise find this chat and player.
        CanvasScreens::chatTabScr = nullptr;
        GameScreenState::player = nullptr;
        ChatTextField::resetStatics();
    }
    std::shared_ptr<RecordingChat> chat;
    std::shared_ptr<MainObject> me;
};

TEST_F(OwnBubbleEchoTest, TheTypedLineGoesToTheServerTabUnfocusedAfterItIsSent) {
    requests::RequestCapture capture;
    auto line = ChatTextField::gI();
    line->tfChat->setText("Ra khơi");
    line->sendChat();
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(chat->calls, std::vector<std::string>{serverLine("Ra khơi")});
    // The hair-change form writes its line once too.
    chat->calls.clear();
    line->tfChat->setText("super");
    line->sendChat();
    EXPECT_EQ(chat->calls, std::vector<std::string>{serverLine("super")});
}

TEST_F(OwnBubbleEchoTest, AQuickChatLineGoesToTheServerTabToo) {
    ASSERT_FALSE(T::mChatInGame.empty());
    requests::RequestCapture capture;
    // The second argument picks the line, so 0 must send mChatInGame[0].
    GameScreen::runCommand(51, 0);
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(chat->calls, std::vector<std::string>{serverLine(T::mChatInGame[0])});
}

}  // namespace
