#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

// A chat line said over the own head is also written to the server tab, under the own name.
namespace {

class RecordingChat : public ChatTabScreen {
public:
    void addNewChat(const std::string& name, const std::string& first, const std::string& content, int8_t type,
                    bool isFocus) override {
        calls.push_back(name + "|" + first + "|" + content + "|" + std::to_string(type) + "|" + (isFocus ? "focus" : ""));
    }
    std::vector<std::string> calls;
};

TEST(OwnBubbleEchoTest, TheOwnLineGoesToTheServerTabUnfocusedAfterItIsSent) {
    auto chat = std::make_shared<RecordingChat>();
    GameCanvas::chatTabScr = chat;
    auto me = std::make_shared<MainObject>();
    me->name = "Mira";
    GameScreen::player = me;
    requests::RequestCapture capture;
    GlobalService::chatPopup(std::string("Ra khơi"), 0);
    ASSERT_EQ(capture.sent().size(), 1u);
    EXPECT_EQ(chat->calls, (std::vector<std::string>{T::tabServer + "||Mira: Ra khơi|" +
                                                     std::to_string(ChatDetail::TYPE_SERVER) + "|"}));
    // The hair-change form writes its line once too.
    chat->calls.clear();
    GlobalService::chatPopup(std::string("super"), 773);
    EXPECT_EQ(chat->calls.size(), 1u);
    GameCanvas::chatTabScr = nullptr;
}

}  // namespace
