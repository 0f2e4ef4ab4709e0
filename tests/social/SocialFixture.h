#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/FriendList.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "social/MainTextChat.h"
#include "social/MsgSpamSetup.h"
#include "support/MessageModules.h"
#include "ui/GameCanvas.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace socialtest {

using requests::Sent;
using requests::Wire;

// The tab fixture with the real chat window and inbox of the game, the texts loaded, the
// message routes installed and an own player called "Ysolde".
class SocialFixture : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        GlobalMessageHandler::gI().resetReportsForTests();
        remake();
        auto me = std::make_shared<MainObject>();
        me->name = "Ysolde";
        me->ID = 5;
        GameScreenState::player = me;
    }
    void TearDown() override {
        if (auto chat = CanvasScreens::chatTabScr) chat->lastScreen.reset();
        if (auto inbox = CanvasScreens::eventScr) inbox->lastScreen.reset();
        GameScreenState::player = nullptr;
        TabFixture::TearDown();
    }
    // The chat window and inbox for the current screen size.
    void remake() {
        CanvasScreens::chatTabScr = std::make_shared<ChatTabScreen>();
        CanvasScreens::eventScr = std::make_shared<MainEvent>(PaintListScreen::EVENT_LIST, Player::vecEvent);
        Player::vecEvent.removeAllElements();
    }
    static ChatTabScreen& chat() { return *CanvasScreens::chatTabScr; }
    static MainEvent& inbox() { return *CanvasScreens::eventScr; }
    static std::shared_ptr<ChatDetail> tab(const std::string& name) { return chat().tabOf(name); }
    static std::vector<std::string> linesOf(const std::string& name) {
        std::vector<std::string> out;
        if (auto t = tab(name)) {
            for (const auto& l : t->vecDetail) out.push_back(l->text);
        }
        return out;
    }
    // Every line of the tab joined by blanks: the text whatever width split it at its blanks.
    static std::string textOf(const std::string& name) {
        std::string all;
        for (const auto& l : linesOf(name)) all += (all.empty() ? "" : " ") + l;
        return all;
    }
    // The filter as the dialog leaves it: rows 0 to 5.
    static void filter(std::vector<int> rows) {
        rows.push_back(1);
        MsgSpamSetup::valueSetup = std::make_shared<std::vector<int>>(rows);
    }
    std::vector<Sent> sentOf(int8_t command) const {
        std::vector<Sent> out;
        for (const auto& s : requests.sent()) {
            if (s.command == command) out.push_back(s);
        }
        return out;
    }
    static void deliver(int8_t command, const Wire& body) { requests::deliver(command, body); }
};

}  // namespace socialtest
