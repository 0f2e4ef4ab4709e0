/*
 * Checks input dialogs from opening to answer: forms sent by the server, prompts made by the
 * client, focus and scrolling, soft keys and the request that a submit produces. Typed text goes
 * through the platform's text input and reaches the focused field on a tick, so tests alternate
 * typing, ticks and key presses. Answers are observed in two ways: the loopback tests read what a
 * real session delivered to a local server, the others record messages through a request sink.
 * Dialogs live on two static layers, currentDialog and subDialog, and several checks depend on
 * which of them is used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/mFont.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/GlobalService.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/TextInput.h"
#include "support/DialogTestSupport.h"
#include "support/LogCapture.h"
#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"
#include "ui/InputDialog.h"
#include "ui/ListNew.h"
#include "ui/TField.h"

namespace {

using dialogtest::DialogTest;
using Server = testsupport::LoopbackGameServer;
using Bytes = Server::Bytes;

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The body of a server form: short id, title, count byte, captions.
Bytes formBody(int16_t id, const std::string& title, const std::vector<std::string>& captions) {
    // The id goes out high byte first: 0x1234 becomes 12 34, and -2 becomes FF FE.
    Bytes b{static_cast<uint8_t>(id >> 8 & 0xFF), static_cast<uint8_t>(id & 0xFF)};
    b = concat({b, Server::utf(title), Bytes{static_cast<uint8_t>(captions.size())}});
    for (const auto& c : captions) b = concat({b, Server::utf(c)});
    return b;
}

// Joins wrapped lines with spaces, so a text can be compared without depending on where the dialog
// broke it.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

// A desktop canvas (typing through the platform's text input, touch as the desktop reports
// it) with the real fonts.
class InputDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        platform::DataFolder::setOverride(dir.path());
        mFont::loadmFont();
        TField::isQwerty = true;
        TField::lastKey = TField::NO_KEY;
        platform::TextInput::clear();
    }
    void TearDown() override {
        // The sink set by recordRequests captures this fixture, so it must be gone before the
        // fixture is destroyed.
        GlobalService::setRequestSink(nullptr);
        TField::currentTField = nullptr;
        platform::TextInput::clear();
        DialogTest::TearDown();
        platform::DataFolder::clearOverride();
    }

    void recordRequests() {
        GlobalService::setRequestSink([this](const std::shared_ptr<Message>& m) {
            std::vector<uint8_t> body;
            // A message without data is recorded with an empty body. Bytes are made unsigned so
            // they compare directly with Server::Bytes.
            if (auto data = m->getData()) {
                for (int8_t b : *data) body.push_back(static_cast<uint8_t>(b));
            }
            std::lock_guard<std::mutex> g(lock);
            sent.push_back({m->command, body});
        });
    }
    // Returns a copy made under the mutex that the sink also takes, so a caller can inspect it
    // while further messages are recorded.
    std::vector<std::pair<int8_t, Bytes>> requests() {
        std::lock_guard<std::mutex> g(lock);
        return sent;
    }
    // Only queues the text; a tick must run before the field holds it.
    static void type(const std::string& text) { platform::TextInput::push(text); }
    // Gives null for a null dialog or one of another kind, which the tests check before using it.
    static std::shared_ptr<InputDialog> inputOf(const std::shared_ptr<MainDialog>& d) {
        return std::dynamic_pointer_cast<InputDialog>(d);
    }

    testsupport::TempDir dir;
    // Built from dir.path(), so dir must stay declared above it: members are initialised in order
    // of declaration.
    testsupport::LogCapture capture{dir.path()};
    std::mutex lock;
    std::vector<std::pair<int8_t, Bytes>> sent;
};

// A real session to a loopback game server, its messages pumped on this thread.
class InputFormLoopbackTest : public InputDialogTest {
protected:
    void SetUp() override {
        InputDialogTest::SetUp();
        Session_ME::connectTimeoutMs = 1000;
        // Closes a session that an earlier test may have left on the singleton before the new
        // connection starts.
        Session_ME::gI().close();
        Session_ME::gI().setHandler(&GlobalMessageHandler::gI());
        Session_ME::gI().connect("127.0.0.1", server.port());
        // Connected alone isn't enough: the key exchange must be complete too before forms are
        // sent. Session_ME::update() is called inside the wait because it handles the messages on
        // this thread.
        ASSERT_TRUE(Server::waitFor([] {
            Session_ME::update();
            return Session_ME::connected && Session_ME::getKeyComplete.load();
        }));
    }
    void TearDown() override {
        Session_ME::gI().close();
        // Waits for the session's threads to end before the base class dismantles the state and
        // the server member is destroyed.
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        EXPECT_TRUE(server.failures().empty());
        InputDialogTest::TearDown();
    }

    // The server opens a form and the main thread takes it in.
    void serverSends(int8_t command, const Bytes& body, const std::function<bool()>& shown) {
        ASSERT_TRUE(server.send(command, body));
        ASSERT_TRUE(Server::waitFor([&] {
            Session_ME::update();
            return shown();
        }));
    }
    // The body of the client's answer, once it has arrived.
    Bytes answer() {
        Bytes body;
        const bool got = Server::waitFor([&] {
            for (const auto& f : server.received(0)) {
                // Both kinds of form are answered with INPUT_SERVER, so this finds the answer to a
                // password form as well. If none arrives in time, the test is marked failed and an
                // empty body is returned.
                if (f.command == Cmd_Message::INPUT_SERVER) {
                    body = f.body;
                    return true;
                }
            }
            return false;
        });
        EXPECT_TRUE(got) << "no form answer reached the server";
        return body;
    }

    Server server;
};

// A form opened by INPUT_SERVER appears on subDialog and leaves currentDialog empty. Submitting
// takes it off and puts a closable waiting dialog in its place.
TEST_F(InputFormLoopbackTest, AServerFormIsTypedAndAnsweredWithTheFieldsInOrder) {
    serverSends(Cmd_Message::INPUT_SERVER, formBody(0x1234, "Đổi tên", {"Tên mới", "Tuổi"}),
                [] { return CanvasScreens::subDialog != nullptr; });
    auto form = inputOf(CanvasScreens::subDialog);
    ASSERT_TRUE(form);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_EQ(form->name, "Đổi tên");
    EXPECT_EQ(form->IDInputserver, 0x1234);
    ASSERT_EQ(form->mtfInput.size(), 2u);
    EXPECT_TRUE(form->mtfInput[0]->isFocused());
    EXPECT_EQ(form->mtfInput[0]->inputType, TField::INPUT_TYPE_ANY);

    ticks(1);
    type("Hải");
    ticks(1);
    press(dialogtest::kDown);
    ticks(1);
    EXPECT_TRUE(form->mtfInput[1]->isFocused());
    type("42");
    ticks(1);
    EXPECT_EQ(form->mtfInput[0]->text, "Hải");
    EXPECT_EQ(form->mtfInput[1]->text, "42");
    press(dialogtest::kFire);

    // The answer mirrors the form: the id as 12 34, the field count 02, then the texts in field
    // order.
    EXPECT_EQ(answer(), concat({Bytes{0x12, 0x34, 0x02}, Server::utf("Hải"), Server::utf("42")}));
    EXPECT_FALSE(CanvasScreens::subDialog);
    auto waiting = current();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->type, MsgDialog::WAITING);
    EXPECT_EQ(joined(waiting->strinfo), "Vui lòng chờ.");
    EXPECT_TRUE(waiting->cmdClose);
}

// A form opened by INPUT_PASSWORD goes to currentDialog, unlike the plain one. The test covers the
// typed text on screen, on the wire, in the field after sending and in the log.
TEST_F(InputFormLoopbackTest, APasswordFormIsMaskedSentOnceClearedAndNeverLogged) {
    const std::string secret = "s3cretPw";
    serverSends(Cmd_Message::INPUT_PASSWORD, formBody(-2, "Mật khẩu cấp 2", {"Mật khẩu"}),
                [] { return CanvasScreens::currentDialog != nullptr; });
    auto form = inputOf(CanvasScreens::currentDialog);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->mtfInput.size(), 1u);
    // This pointer keeps the field alive after the form is dismissed, so its cleared text can
    // still be read.
    const auto field = form->mtfInput[0];
    EXPECT_EQ(field->inputType, TField::INPUT_TYPE_PASSWORD);

    ticks(1);
    type(secret);
    ticks(1);
    EXPECT_EQ(field->text, secret);
    // paintedText is looked at only after a paint; it must show one asterisk per character while
    // the field itself keeps the real text.
    paintFrame();
    EXPECT_EQ(field->paintedText, std::string(secret.size(), '*'));
    press(dialogtest::kFire);

    EXPECT_EQ(answer(), concat({Bytes{0xFF, 0xFE, 0x01}, Server::utf(secret)}));
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(field->passwordText, "");
    EXPECT_EQ(joined(current()->strinfo), "Vui lòng chờ.");
    EXPECT_FALSE(capture.contains(secret));
}

TEST_F(InputFormLoopbackTest, AFormWithANegativeCountIsDroppedWithALogLine) {
    Bytes body = formBody(7, "x", {});
    // Without captions the count is the last byte of the body; 0xFF read as a signed byte is -1.
    body.back() = 0xFF;
    ASSERT_TRUE(server.send(Cmd_Message::INPUT_SERVER, body));
    // No dialog will appear to wait for, so the log line is the sign that the message has been
    // handled.
    ASSERT_TRUE(Server::waitFor([&] {
        Session_ME::update();
        return capture.contains("negative caption count");
    }));
    EXPECT_FALSE(CanvasScreens::subDialog);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

TEST_F(InputDialogTest, ATallFormScrollsSoTheFocusedFieldStaysInView) {
    std::vector<std::string> captions;
    for (int i = 0; i < 8; ++i) captions.push_back("Dòng " + std::to_string(i));
    auto form = CanvasScreens::Start_Input_Dialog_Server(captions, "Form", 3);
    CanvasScreens::currentDialog = form;
    ASSERT_TRUE(form->listnew);
    // Each field takes its own height plus 18 for the caption row, and full is the height the form
    // would need without a limit.
    const int step = TField::getHeight() + 18;
    const int full = CanvasDisplay::hCommand + 8 * step + InputDialog::hTouch + InputDialog::istouchMore + 6;
    // Touch screen: limited to the screen height less one command bar.
    EXPECT_EQ(form->hDia, MotherCanvas::h - CanvasDisplay::hCommand);
    // The scroll range is the part that doesn't fit. Despite their names, cmxLim and cmtoX hold a
    // vertical distance here.
    const int lim = full - form->hDia;
    EXPECT_EQ(form->listnew->cmxLim, lim);

    for (int k = 1; k < 8; ++k) {
        press(dialogtest::kDown);
        ASSERT_TRUE(form->mtfInput[k]->isFocused()) << k;
        EXPECT_FALSE(form->mtfInput[k - 1]->isFocused()) << k;
        // The target puts the focused field a quarter of the dialog below the top, held within 0
        // and lim. With a step of 40 and a height of 200, field 1 gives 40 - 50 = -10, so 0, and
        // field 3 gives 120 - 50 = 70.
        EXPECT_EQ(form->listnew->cmtoX, std::clamp(k * step - form->hDia / 4, 0, lim)) << k;
    }
    // Focus wraps: down from the last field returns to the first with the scroll at 0, and up from
    // the first goes to the last with the scroll at its limit.
    press(dialogtest::kDown);
    EXPECT_TRUE(form->mtfInput[0]->isFocused());
    EXPECT_EQ(form->listnew->cmtoX, 0);
    press(dialogtest::kUp);
    EXPECT_TRUE(form->mtfInput[7]->isFocused());
    EXPECT_EQ(form->listnew->cmtoX, lim);
    press(dialogtest::kUp);
    EXPECT_TRUE(form->mtfInput[6]->isFocused());
    EXPECT_EQ(form->listnew->cmtoX, std::clamp(6 * step - form->hDia / 4, 0, lim));
}

// The two forms differ only in the note, so the difference in height is exactly its one line. Such
// a short form gets no scroll list.
TEST_F(InputDialogTest, ANoteAddsOneTextLinePerLineUnderTheFields) {
    CanvasDisplay::isTouch = false;
    auto plain = std::make_shared<InputDialog>();
    plain->setinfo(std::vector<std::string>{"A"}, "T", 0, nullptr, "");
    auto noted = std::make_shared<InputDialog>();
    noted->setinfo(std::vector<std::string>{"A"}, "T", 0, nullptr, "Ghi chú");
    ASSERT_EQ(noted->mStrNote.size(), 1u);
    EXPECT_EQ(noted->hDia, plain->hDia + CanvasDisplay::hText);
    EXPECT_FALSE(noted->listnew);

    // The note is painted in white bold below the last field.
    CanvasScreens::currentDialog = noted;
    paintFrame();
    // Follows the layout down from the top of the dialog, past the title and the single field with
    // its caption, to the row where the note starts.
    const int yNote = noted->yDia + InputDialog::istouchMore + CanvasDisplay::hCommand - 5 + TField::getHeight() + 18;
    bool inkBelow = false;
    for (int y = yNote; y < yNote + CanvasDisplay::hText && !inkBelow; ++y) {
        for (int x = noted->xDia + 5; x < noted->xDia + noted->wDia; ++x) {
            if (dialogtest::near(frame.at(x, y), 0xFFFFFF, 20)) {
                inkBelow = true;
                break;
            }
        }
    }
    EXPECT_TRUE(inkBelow);
}

// The right soft key must follow the focus, since each field has its own clear command. From field
// 1, two steps up pass field 0 and wrap to field 2.
TEST_F(InputDialogTest, WithoutTouchTheRightSoftKeyClearsTheFocusedField) {
    CanvasDisplay::isTouch = false;
    auto form = std::make_shared<InputDialog>();
    form->setinfo(std::vector<std::string>{"A", "B", "C"}, "T", 1, nullptr, "");
    CanvasScreens::currentDialog = form;
    EXPECT_EQ(form->center, InputDialog::cmdInputServer);
    EXPECT_EQ(form->left, form->cmdClose);
    EXPECT_EQ(form->right, form->mtfInput[0]->cmdClear);
    press(dialogtest::kDown);
    EXPECT_EQ(form->right, form->mtfInput[1]->cmdClear);
    press(dialogtest::kUp);
    press(dialogtest::kUp);
    EXPECT_EQ(form->right, form->mtfInput[2]->cmdClear);

    auto prompt = CanvasScreens::Start_Input_Dialog("Số lượng", command("OK", 5), true, "Rương");
    EXPECT_EQ(prompt->tfInput->inputType, TField::INPUT_TYPE_NUMERIC);
    // Emptied on purpose: the tick has to assign the clear command again.
    prompt->right.reset();
    CanvasScreens::currentDialog = prompt;
    ticks(1);
    EXPECT_EQ(prompt->right, prompt->tfInput->cmdClear);
}

// A prompt with its own command doesn't submit by itself: fire reports command 6 to the listener,
// the text stays in the field, nothing is sent and the prompt remains open until it is closed.
TEST_F(InputDialogTest, APromptsOwnCommandGoesToItsListenerWhichReadsTheField) {
    recordRequests();
    auto prompt = CanvasScreens::Start_Input_Dialog("Nhập số lượng", command("Lấy", 6), true, "Vàng");
    EXPECT_FALSE(CanvasScreens::currentDialog) << "made, not shown";
    CanvasScreens::subDialog = prompt;
    EXPECT_EQ(prompt->tfInput->maxTextLenght, 100);
    EXPECT_EQ(prompt->name, "Vàng");
    ticks(1);
    type("12");
    ticks(1);
    press(dialogtest::kFire);
    EXPECT_EQ(recorder.lines, (dialogtest::Lines{"6 -1"}));
    EXPECT_EQ(prompt->tfInput->text, "12");
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(CanvasScreens::subDialog, prompt);

    // Its close command takes it off the layer it is on, and only that.
    auto other = std::make_shared<MsgDialog>();
    CanvasScreens::currentDialog = other;
    // Index -1 is the close command. The other dialog on currentDialog shows that only the
    // prompt's own layer is emptied.
    prompt->commandTab(-1, 0);
    EXPECT_FALSE(CanvasScreens::subDialog);
    EXPECT_EQ(CanvasScreens::currentDialog, other);
}

// commandTab(0, 0) submits directly, bypassing the commands 9 and 0 given to the dialogs. A dialog
// with neither form nor field sends nothing and stays open.
TEST_F(InputDialogTest, SubmittingSendsTheFormOrTheFieldAndNothingWithNeither) {
    recordRequests();
    auto empty = std::make_shared<InputDialog>();
    CanvasScreens::currentDialog = empty;
    empty->commandTab(0, 0);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(CanvasScreens::currentDialog, empty);

    auto form = CanvasScreens::Start_Input_Dialog_Server({"Số Serial", "Mã Thẻ"}, "Nạp thẻ", command("Gửi", 9));
    EXPECT_EQ(form->IDInputserver, 0);
    // More defaults than fields: the first two are filled in and the third is dropped.
    form->setNameDefaul({"111", "222", "ignored"});
    EXPECT_EQ(form->mtfInput[1]->text, "222");
    CanvasScreens::currentDialog = form;
    form->commandTab(0, 0);
    auto sentNow = requests();
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].first, Cmd_Message::INPUT_SERVER);
    EXPECT_EQ(sentNow[0].second, concat({Bytes{0x00, 0x00, 0x02}, Server::utf("111"), Server::utf("222")}));

    auto prompt = CanvasScreens::Start_Input_Dialog("Tên", command("OK", 0), false, "Tên");
    prompt->tfInput->setText("Bảo");
    CanvasScreens::subDialog = prompt;
    prompt->commandTab(0, 0);
    sentNow = requests();
    // The list still holds the form's request, so the prompt's is the second. A single field
    // travels in the same layout, with id 0 and count 1.
    ASSERT_EQ(sentNow.size(), 2u);
    EXPECT_EQ(sentNow[1].second, concat({Bytes{0x00, 0x00, 0x01}, Server::utf("Bảo")}));
    EXPECT_FALSE(CanvasScreens::subDialog);
    EXPECT_EQ(current()->type, MsgDialog::WAITING);
}

}  // namespace
