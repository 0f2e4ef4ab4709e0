/*
 * Types into the chat line through the canvas and checks the requests sent, the bubble over the
 * player, the focus and the painted pixels. Text given to type() gets a tick() before a test reads
 * the field, while press() and keyPressed() deliver key codes, with -5 as enter. The fixture
 * supplies a player and a fixed placeholder text, and requests() keeps what was sent earlier in
 * the test, so later checks count totals. The last two tests send from a tab's own field in a
 * window instead of the chat line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "net/Cmd_Message.h"
#include "platform/TextInput.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "support/CanvasFakes.h"
#include "ui/ChatTextField.h"
#include "ui/TField.h"
#include "ui/TextFieldTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

using fieldtest::Box;
using fieldtest::FieldTest;

// Matches the field's orange fill with a tolerance of 3 on each channel: red may run from 0xF5 to
// 0xFB, for instance.
bool fieldFill(uint32_t p) {
    return std::abs(fieldtest::HeadlessFrame::red(p) - 0xF8) <= 3 &&
           std::abs(fieldtest::HeadlessFrame::green(p) - 0xB0) <= 3 &&
           std::abs(fieldtest::HeadlessFrame::blue(p) - 0x60) <= 3;
}

class ChatLineTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // T::chat is shared by the whole program, so the old text is kept for TearDown. The fixed
        // value lets tests compare the placeholder with a literal.
        savedChat = T::chat;
        T::chat = "Chat";
        player = std::make_shared<MainObject>();
        player->name = "Ann";
        GameScreenState::player = player;
    }
    void TearDown() override {
        GameScreenState::player.reset();
        FieldTest::TearDown();
        T::chat = savedChat;
    }
    // setChat() toggles: on a line that is already shown it closes it. Call this just when the
    // line is closed, as it is at the start of a test or after a send.
    std::shared_ptr<ChatTextField> open() {
        auto chat = ChatTextField::gI();
        chat->setChat();
        return chat;
    }
    std::vector<std::string> chatPopups() {
        std::vector<std::string> out;
        for (const auto& r : requests()) {
            // at(0) throws if a popup request carries no text, which fails the test instead of
            // reading past the end.
            if (r.command == Cmd_Message::CHAT_POPUP) out.push_back(r.texts().at(0));
        }
        return out;
    }

    std::shared_ptr<MainObject> player;
    std::string savedChat;
};

TEST_F(ChatLineTest, TheLineSitsAboveTheCommandBar) {
    auto desktop = ChatTextField::gI();
    ASSERT_TRUE(desktop->tfChat);
    const TField& f = *desktop->tfChat;
    EXPECT_EQ(f.x, 10);
    EXPECT_EQ(f.width, 240 / 2 - 10);
    // On the 240 by 160 canvas this gives y 122, and the width above is 110, half the canvas less
    // the margin.
    EXPECT_EQ(f.y, 160 - 28 - 10);
    EXPECT_EQ(f.maxTextLenght, 70);
    EXPECT_EQ(f.strnull, "Chat");
    EXPECT_TRUE(f.isFocused());
    EXPECT_FALSE(desktop->right) << "the desktop sends with enter";

    GameMidlet::DEVICE = GameMidlet::ANDROID;
    // Constructed directly once the device has changed, so that its layout is the phone's: 220
    // wide at y 97.
    ChatTextField other;
    EXPECT_EQ(other.tfChat->width, 240 - 20);
    EXPECT_EQ(other.tfChat->x, 10);
    EXPECT_EQ(other.tfChat->y, 160 - 30 - 28 - 5);
}

TEST_F(ChatLineTest, EnterSendsTheTypedLineShowsTheBubbleAndClosesTheLine) {
    auto chat = open();
    ASSERT_TRUE(ChatTextField::isShow);
    EXPECT_EQ(TField::currentTField, chat->tfChat.get());
    type("Xin chào");
    // Two pieces with multi-byte letters must join without loss or reordering.
    type(" mọi người");
    tick();
    EXPECT_EQ(chat->tfChat->text, "Xin chào mọi người");

    // keyPressed is used without its release so that the checks below see the state while enter is
    // still down; the release follows at the end.
    canvas.keyPressed(-5);
    EXPECT_EQ(chatPopups(), (std::vector<std::string>{"Xin chào mọi người"}));
    EXPECT_EQ(player->strChatPopup, "Xin chào mọi người");
    EXPECT_EQ(chat->tfChat->text, "");
    EXPECT_FALSE(ChatTextField::isShow);
    EXPECT_FALSE(chat->tfChat->isFocused());
    EXPECT_FALSE(MotherCanvas::keyMyPressed[5]) << "the enter key is not also a game key";
    EXPECT_FALSE(GameCanvas::isSendChatpopup);
    canvas.keyReleased(-5);
}

TEST_F(ChatLineTest, EnterOnAnEmptyLineOnlyClosesIt) {
    auto chat = open();
    press(-5);
    EXPECT_FALSE(ChatTextField::isShow);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(player->strChatPopup, "");
}

TEST_F(ChatLineTest, TheSeventyFirstCharacterIsRefused) {
    auto chat = open();
    const std::string seventy(70, 'w');
    type(seventy.substr(0, 39));
    // The first piece leaves room for 31 characters and this one brings 34, so the piece is cut at
    // the limit and not refused whole: the 31 letters go in and XYZ is dropped.
    type(seventy.substr(39) + "XYZ");
    tick();
    EXPECT_EQ(chat->tfChat->text, seventy);
    type("q");
    tick();
    EXPECT_EQ(chat->tfChat->text, seventy);
    press(-5);
    EXPECT_EQ(chatPopups(), (std::vector<std::string>{seventy}));

    // A phone's hardware keyboard types key codes.
    GameMidlet::isPC = false;
    chat = open();
    // The line is empty again after the send, so 70 of these presses fit and the last is ignored.
    for (int i = 0; i < 71; ++i) press('k');
    EXPECT_EQ(chat->tfChat->text, std::string(70, 'k'));
}

TEST_F(ChatLineTest, TextTypedBeforeTheLineOpensIsNotInIt) {
    auto chat = ChatTextField::gI();
    type("rtyu");  // hotkeys in the game
    // The ticks run with the line closed, so the hotkey text is gone before the line opens.
    tick(2);
    chat->setChat();
    tick();
    EXPECT_EQ(chat->tfChat->text, "");
    type("hi");
    tick();
    EXPECT_EQ(chat->tfChat->text, "hi");
    // The second call finds the line shown and therefore closes it, without sending or emptying
    // it.
    chat->setChat();
    EXPECT_FALSE(ChatTextField::isShow);
    EXPECT_EQ(chat->tfChat->text, "hi") << "the text survives closing";
}

TEST_F(ChatLineTest, WhileADialogIsShownTheLineTakesNothingAndIsNotPainted) {
    canvasfake::CallLog log;
    auto chat = open();
    type("ab");
    tick();
    repaint();
    // Box corners are inclusive: 11 to 120 is 110 pixels wide and 123 to 151 is 29 high, one pixel
    // right of and below the field's origin.
    const Box box = frame.box(fieldFill);
    EXPECT_EQ(box, (Box{11, 123, 120, 151})) << "the field's box at (10, 122), 110 wide";

    CanvasScreens::currentDialog = std::make_shared<canvasfake::Dialog>(log, "dialog");
    // Text and keys that arrive under the dialog must be lost, not held back: after the dialog
    // closes, typing e gives abe and not abcde.
    type("cd");
    press('x');
    tick(3);
    repaint();
    EXPECT_TRUE(frame.box(fieldFill).empty());
    // 120 is the character code of x, so the key press went to the dialog.
    EXPECT_TRUE(log.has("dialog.keypress 120"));

    CanvasScreens::currentDialog.reset();
    tick();
    EXPECT_TRUE(ChatTextField::isShow) << "it stays open underneath";
    EXPECT_EQ(chat->tfChat->text, "ab");
    type("e");
    tick();
    EXPECT_EQ(chat->tfChat->text, "abe");
}

TEST_F(ChatLineTest, ThePaintedLineShowsThePlaceholderThenTheText) {
    auto chat = open();
    repaint();
    EXPECT_EQ(chat->tfChat->paintedText, "Chat");
    const TField& f = *chat->tfChat;
    // The placeholder is drawn in white ink and typed text in dark ink, so the two counts tell
    // which of them is on screen.
    EXPECT_FALSE(inkIn(f, FieldTest::whiteInk).empty());
    EXPECT_EQ(inkCount(f, FieldTest::dark), 0);

    type("hello");
    tick();
    // A visible caret would add its own pixels to the ink measured below.
    chat->tfChat->timeFocus = 0;  // caret hidden
    repaint();
    EXPECT_EQ(chat->tfChat->paintedText, "hello");
    EXPECT_TRUE(inkIn(f, FieldTest::whiteInk).empty());
    EXPECT_GT(inkCount(f, FieldTest::dark), 0);
}

TEST_F(ChatLineTest, TheSendCommandSendsAndTheCloseCommandEmptiesTheLine) {
    auto chat = open();
    type("gg");
    tick();
    // The command is built from a caption and the number 1, with no pointer to the line, yet
    // performing it sends what the open line holds.
    iCommand send(T::chat, 1);
    send.perform();
    EXPECT_EQ(chatPopups(), (std::vector<std::string>{"gg"}));
    EXPECT_FALSE(ChatTextField::isShow) << "touch devices close the line after sending";

    chat = open();
    send.perform();
    EXPECT_EQ(chatPopups().size(), 1u) << "an empty line sends nothing";

    chat = open();
    type("draft");
    tick();
    // Set by hand so that the check below can show that closing releases held keys.
    MotherCanvas::keyMyHold[3] = true;
    // Unlike a second setChat(), this way of closing throws the draft away.
    chat->commandTab(0, -1);
    EXPECT_EQ(chat->tfChat->text, "");
    EXPECT_FALSE(ChatTextField::isShow);
    EXPECT_FALSE(MotherCanvas::keyMyHold[3]);
}

TEST_F(ChatLineTest, SuperWithAChangedHairAsksForTheHairFirst) {
    player->hair = 773;
    auto chat = open();
    type("super");
    tick();
    press(-5);
    const auto sent = requests();
    // ASSERT stops here on a wrong count, which keeps the two index reads below within range. The
    // order matters: the hair request precedes the chat request.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, Cmd_Message::CHANGE_HAIR);
    EXPECT_EQ(sent[1].command, Cmd_Message::CHAT_POPUP);
}

TEST_F(ChatLineTest, WithoutAPlayerTheLineStillSends) {
    // There is nobody to carry the bubble, so sending must not depend on the player being set.
    GameScreenState::player.reset();
    auto chat = open();
    type("hello");
    tick();
    press(-5);
    EXPECT_EQ(chatPopups(), (std::vector<std::string>{"hello"}));
}

// The chat window and the crew window: enter sends the current tab's field.

class ChatWindow : public Clan_Screen {
public:
    ChatWindow() : Clan_Screen(nullptr) {}
    void update() override {
        if (tabCur && tabCur->tfchat) tabCur->tfchat->update();
    }
    void keyPress(int keyCode) override {
        if (tabCur && tabCur->tfchat) tabCur->tfchat->keyPressed(keyCode);
    }
};

TEST_F(ChatLineTest, EnterInAChatTabSendsToItsReceiver) {
    auto window = std::make_shared<ChatWindow>();
    CanvasScreens::chatTabScr = window;
    // The tab's name doubles as the receiver: it comes back as the first text of the request,
    // ahead of the message.
    window->tabCur = std::make_shared<ChatDetail>("Bob", ChatDetail::TYPE_CHAT);
    window->tabCur->tfchat = std::make_shared<TField>(10, 100, 150);
    window->tabCur->tfchat->setFocus(true);
    window->Show();
    type("see you");
    tick();
    press(-5);
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::CHAT_TAB);
    EXPECT_EQ(sent[0].texts(), (std::vector<std::string>{"Bob", "see you"}));
    EXPECT_EQ(window->tabCur->tfchat->text, "");
    EXPECT_NE(TField::lastKey, -5) << "the key was used";

    press(-5);
    // The total is still 1 because the first request stays in the list.
    EXPECT_EQ(requests().size(), 1u) << "an empty field sends nothing";
}

TEST_F(ChatLineTest, EnterInACrewChatTabSendsCrewChat) {
    auto window = std::make_shared<ChatWindow>();
    CanvasScreens::ClanScr = window;
    window->tabCur = std::make_shared<ChatDetail>("Crew", ChatDetail::TYPE_CLAN_CHAT);
    window->tabCur->tfchat = std::make_shared<TField>(10, 100, 150);
    window->tabCur->tfchat->setFocus(true);
    window->Show();
    type("rally");
    tick();
    // Enter goes straight to the field here so that its return value can be checked: it is false
    // even though the message is sent.
    EXPECT_FALSE(window->tabCur->tfchat->keyPressed(-5));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::CLAN);
    EXPECT_EQ(sent[0].body.at(0), 0) << "crew chat";
    // The texts are read from offset 1, behind the leading byte checked above.
    EXPECT_EQ(sent[0].texts(1).at(0), "rally");
    EXPECT_EQ(window->tabCur->tfchat->text, "");
}

}  // namespace
