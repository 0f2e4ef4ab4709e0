/*
 * Drives the character list, the creation screen and the title show the way server messages and a
 * player would, then compares screen state and outgoing request bytes. A Wire body built by listOf
 * goes through requests::deliver, which fills the static ListChar_Screen::vecListChar and switches
 * screens; RequestCapture collects what the client sends back. Because those lists and screens are
 * static, a test that reads the list delivers its own LIST_CHAR first, and steps that depend on
 * time advance with ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/CharListMessages.h"
#include "account/CreateChar_Screen.h"
#include "effects/Effect_End.h"
#include "social/MainClan.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "world/Other_Player.h"
#include "LoginTestSupport.h"

namespace logintest {
namespace {

// One character of a -4 list: a class-2 fighter with its worn item ids per slot (-1 empty).
struct Char {
    // Tests fill this type by position (id, name, class, level, crew icon, slots, state, minutes),
    // so a field inserted in the middle would shift their values.
    int16_t id = 0;
    std::string name;
    int8_t clazz = 2;
    int16_t level = 7;
    int16_t crewIcon = -1;
    // The vector's length is itself sent as the slot count, which lets a test send fewer or more
    // slots than the look uses.
    std::vector<int16_t> slots;
    int8_t state = 0;
    // Sent only when state is not 0, and read back as timeDie.
    int minutes = 0;
};

Char plain(int16_t id, const std::string& name) {
    Char c;
    c.id = id;
    c.name = name;
    return c;
}

// The order of writes is the message layout, so it has to match the client's reader field by
// field. Of the two fixed shorts after the level, the 24 comes back as the character's hair.
Wire& writeChar(Wire& w, const Char& c) {
    w.s(c.id).t(c.name).b(c.clazz).s(c.level).s(0).s(24).s(c.crewIcon).b(static_cast<int>(c.slots.size()));
    for (const int16_t item : c.slots) {
        // An empty slot is a lone 0 and a worn one is 1 followed by the item id, so slots {5, -1}
        // go out as count 2, then 1, 5, then 0.
        if (item < 0) {
            w.b(0);
        } else {
            w.b(1).s(item);
        }
    }
    w.b(c.state);
    // Minutes written for state 0 would be taken as the start of the next character.
    if (c.state != 0) w.i(c.minutes);
    return w;
}

// The count goes first, as one byte; an empty vector therefore gives a body of a single 0.
Bytes listOf(const std::vector<Char>& chars) {
    Wire w;
    w.b(static_cast<int>(chars.size()));
    for (const auto& c : chars) writeChar(w, c);
    return w.bytes;
}

class CharacterListTest : public LoginFlowTest {
protected:
    void SetUp() override {
        LoginFlowTest::SetUp();
        start();
    }
    static std::shared_ptr<Other_Player> listed(int i) { return ListChar_Screen::vecListChar.elementAt(i); }
    static bool listShown() { return ListChar_Screen::isCurrent(); }
    static bool creationShown() { return CreateChar_Screen::isCurrent(); }
    // Ticks until the choice pose has ended and the confirm went out (or a limit).
    void tickUntilSent(RequestCapture& capture, int8_t command, int limit = 200) {
        // Reaching the limit is not a failure here, so the caller has to check the capture
        // afterwards.
        for (int i = 0; i < limit && countOf(capture.sent(), command) == 0; ++i) ticks(1);
    }
    // Keeps the order of sending, so back() on the result is the latest request of that command.
    static std::vector<Sent> only(const std::vector<Sent>& sent, int8_t command) {
        std::vector<Sent> out;
        for (const auto& s : sent) {
            if (s.command == command) out.push_back(s);
        }
        return out;
    }
};

TEST_F(CharacterListTest, ListsOfZeroToThreeCharactersAndBadCounts) {
    struct Case {
        const char* what;
        Bytes body;
        int listed;
        bool list, creation, login;
    };
    const Char mira{11, "Mira", 2, 7, -1, {5, -1, -1, 12, -1, 14}};
    const Char tomas{12, "Tomas", 5, 30, 3, {6}};
    const Char ben{13, "Bến Sỏi", 1, 2, -1, {}};
    Wire four;
    four.b(4);
    Wire huge;
    huge.b(200);
    // The rows run in order on the same static list: "four" follows a list of three and still
    // expects 0 entries, so a refused list must not leave the earlier characters behind.
    const std::vector<Case> cases = {
        {"none: the creation screen", listOf({}), 0, false, true, false},
        {"one", listOf({mira}), 1, true, false, false},
        {"three", listOf({mira, tomas, ben}), 3, true, false, false},
        {"four", four.bytes, 0, false, false, true},
        {"200, read as -56", huge.bytes, 0, false, false, true},
        {"cut in the second character",
         [&] {
             Bytes b = listOf({mira, tomas});
             // Tomas ends with his one item's id and the state byte, so dropping three bytes
             // leaves a worn-slot mark with no id after it. Mira was complete by then, yet the
             // whole list is expected to be dropped.
             b.resize(b.size() - 3);
             return b;
         }(),
         0, false, false, true},
    };
    for (const Case& c : cases) {
        // With no current screen, the one found afterwards was chosen by this message and not left
        // over from the row before.
        CanvasScreens::currentScreen = nullptr;
        clock += 20000;  // past the report throttle of one context
        testsupport::LogCapture log(dir.path());
        requests::deliver(Cmd_Message::LIST_CHAR, c.body);
        EXPECT_EQ(ListChar_Screen::vecListChar.size(), c.listed) << c.what;
        EXPECT_EQ(listShown(), c.list) << c.what;
        EXPECT_EQ(creationShown(), c.creation) << c.what;
        EXPECT_EQ(CanvasScreens::currentScreen == login(), c.login) << c.what;
        if (c.login) {
            EXPECT_TRUE(log.contains("Read character list")) << c.what;
        }
    }
    // These bodies hold nothing after the count, so reading on would fail as well; the logged text
    // shows that the count itself was refused. The byte is signed, hence 200 - 256 = -56.
    for (const auto& [body, text] :
         {std::pair{four.bytes, "Invalid character count: 4"}, std::pair{huge.bytes, "Invalid character count: -56"}}) {
        clock += 20000;
        testsupport::LogCapture log(dir.path());
        requests::deliver(Cmd_Message::LIST_CHAR, body);
        EXPECT_TRUE(log.contains(text)) << text;
    }
}

TEST_F(CharacterListTest, WearingHasRoomForEightSlotsWhateverTheCount) {
    // Two slots (fewer than the look uses) and ten (two more than it uses).
    const Char few{21, "Mira", 2, 7, -1, {5, -1}};
    // Slot 0 is the weapon, slot 3 the body and slot 5 the leg, giving 8, 15 and 16. Items 90 and
    // 91 lie in slots 8 and 9, and must be read off the message without being worn.
    const Char many{22, "Tomas", 3, 9, 4, {8, -1, -1, 15, -1, 16, -1, -1, 90, 91}, ListChar_Screen::CHAR_LOCK, 2000};
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({few, many}));
    ASSERT_EQ(ListChar_Screen::vecListChar.size(), 2);
    EXPECT_EQ(listed(0)->weapon, 5);
    // Only slots 0 and 1 were sent, so the body slot has to fall back to -1.
    EXPECT_EQ(listed(0)->body, -1);
    EXPECT_EQ(listed(1)->weapon, 8);
    EXPECT_EQ(listed(1)->body, 15);
    EXPECT_EQ(listed(1)->leg, 16);
    // The fields after the extra slots read in place.
    EXPECT_EQ(listed(1)->state, ListChar_Screen::CHAR_LOCK);
    EXPECT_EQ(listed(1)->timeDie, 2000);
    ASSERT_TRUE(listed(1)->clan);
    EXPECT_EQ(listed(1)->clan->idIcon, 4);
    EXPECT_EQ(listed(1)->hair, 24);
    EXPECT_EQ(listed(1)->Lv, 9);
}

TEST_F(CharacterListTest, ChoosingPlaysThePoseThenSelectsAndAsksForSkills) {
    RequestCapture capture;
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({plain(31, "Mira"), plain(32, "Tomas")}));
    auto screen = ListChar_Screen::gI();
    screen->selectChar = 1;
    // Command 0 confirms the highlighted slot. The choice is recorded at once, while the request
    // waits for the pose to finish.
    screen->commandPointer(0, 0);
    EXPECT_EQ(ListChar_Screen::IndexCharSelected, 1);
    EXPECT_EQ(ListChar_Screen::IDChar, 32);
    EXPECT_EQ(screen->typeSelect, ListChar_Screen::SELECT_OK);
    EXPECT_EQ(listed(1)->Action, MainObject::AC_FIRE);
    // Input is ignored from the choice on.
    press(kLeft);
    EXPECT_EQ(screen->selectChar, 1);
    tickUntilSent(capture, Cmd_Message::SELECT_CHAR);
    const auto selects = only(capture.sent(), Cmd_Message::SELECT_CHAR);
    ASSERT_EQ(selects.size(), 1u);
    // The id is sent twice with the selection type, here 1, between the two.
    EXPECT_EQ(selects[0].body, (Wire().s(32).b(1).s(32).bytes));
    const auto data = only(capture.sent(), Cmd_Message::GET_DATA);
    ASSERT_FALSE(data.empty());
    // Only the last GET_DATA is compared, so others may come before it.
    EXPECT_EQ(data.back().body, Wire().b(3).bytes);
}

TEST_F(CharacterListTest, TheOnlyCharacterJumpsAboardAndItsLandingSelectsAgainPastTheGuard) {
    RequestCapture capture;
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({plain(41, "Mira")}));
    auto screen = ListChar_Screen::gI();
    screen->commandPointer(0, 0);
    auto c = listed(0);
    int landed = -1;
    // Stops at the first tick with boatSea set; landed stays -1 if that does not happen within 600
    // ticks.
    for (int i = 0; i < 600 && landed < 0; ++i) {
        ticks(1);
        if (c->boatSea) landed = i;
    }
    ASSERT_GE(landed, 0) << "the character never reached the boat";
    EXPECT_EQ(c->Action, MainObject::AC_STAND);
    EXPECT_EQ(c->x, screen->boat->x - 30);
    // The landing's own selection (type 0) goes out only once the first one's guard has run.
    const auto selects = only(capture.sent(), Cmd_Message::SELECT_CHAR);
    ASSERT_GE(selects.size(), 1u);
    EXPECT_EQ(selects[0].body, (Wire().s(41).b(1).s(41).bytes));
    // Ticking ended at the landing, so this covers requests up to that tick, and none of them may
    // carry type 0 yet.
    for (const auto& s : selects) EXPECT_NE(s.body, (Wire().s(41).b(0).s(41).bytes)) << "guard let it through";
}

TEST_F(CharacterListTest, PendingDeletionIsOnlyRestoredAndMinusThirtySevenUpdatesIt) {
    RequestCapture capture;
    requests::deliver(Cmd_Message::LIST_CHAR,
                      listOf({{51, "Mira", 2, 7, -1, {}, ListChar_Screen::CHAR_DEL, 3000}, plain(52, "Tomas")}));
    auto screen = ListChar_Screen::gI();
    screen->selectChar = 0;
    screen->commandPointer(0, 0);
    auto sent = loginRequests(capture);
    // Exactly one request shows that confirming a character marked for deletion does not also
    // select it. The leading 1 in the body asks for the restore.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, Cmd_Message::DEL_CHAR);
    EXPECT_EQ(sent[0].body, (Wire().b(1).s(51).bytes));
    // The list stays in its choosing state, so another character can still be picked.
    EXPECT_EQ(screen->typeSelect, ListChar_Screen::SELECT_CHAR);
    // The reply is the id and the new state, with minutes following only for a state other than 0.
    // State 0 therefore has to clear the old 3000 by itself.
    requests::deliver(Cmd_Message::DEL_CHAR, Wire().s(51).b(0).bytes);
    EXPECT_EQ(listed(0)->state, 0);
    EXPECT_EQ(listed(0)->timeDie, 0);
    requests::deliver(Cmd_Message::DEL_CHAR, Wire().s(52).b(2).i(90).bytes);
    EXPECT_EQ(listed(1)->state, ListChar_Screen::CHAR_LOCK);
    EXPECT_EQ(listed(1)->timeDie, 90);
    // An id not in the list changes nothing.
    requests::deliver(Cmd_Message::DEL_CHAR, Wire().s(99).b(1).i(5).bytes);
    EXPECT_EQ(listed(0)->state, 0);
}

TEST_F(CharacterListTest, EmptySlotsOpenTheCreationScreenAndKeysWalkTheSlots) {
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({plain(61, "Mira")}));
    auto screen = ListChar_Screen::gI();
    // With one character the right slot cannot be reached by keys.
    struct Step {
        int key, want;
    };
    screen->selectChar = 0;
    // Left raises the index and right lowers it. Both directions are pressed twice to show that
    // the walk stops at 1 and at 0 instead of wrapping.
    for (const Step s : {Step{kLeft, 1}, Step{kLeft, 1}, Step{kRight, 0}, Step{kRight, 0}}) {
        press(s.key);
        EXPECT_EQ(screen->selectChar, s.want);
    }
    screen->selectChar = 1;
    screen->commandPointer(0, 0);
    EXPECT_TRUE(creationShown());
    EXPECT_EQ(CreateChar_Screen::gI()->lastScreen, CanvasScreens::listCharScr);
    // Back returns to the list.
    CreateChar_Screen::gI()->commandPointer(1, 0);
    EXPECT_TRUE(listShown());
}

TEST_F(CharacterListTest, TheCreationNameStartsEmptyEveryTimeTheScreenIsShown) {
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({plain(61, "Mira")}));
    auto screen = ListChar_Screen::gI();
    // The second round is the one that matters, since only then is there a name from an earlier
    // visit that could show up again.
    for (int round = 0; round < 2; ++round) {
        screen->selectChar = 1;
        screen->commandPointer(0, 0);
        ASSERT_TRUE(creationShown());
        auto create = CreateChar_Screen::gI();
        EXPECT_EQ(create->tfNameChar.text, "") << "round " << round;
        create->tfNameChar.setText("Tomas");
        create->commandPointer(1, 0);
        ASSERT_TRUE(listShown());
    }
}

TEST_F(CharacterListTest, CreationSendsTheExactRequestAndRefusesAnEmptyName) {
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({}));
    auto create = CreateChar_Screen::gI();
    ASSERT_TRUE(creationShown());
    RequestCapture capture;
    create->tfNameChar.setText("");
    create->commandPointer(0, 0);
    EXPECT_TRUE(loginRequests(capture).empty());
    EXPECT_NE(dialog(), nullptr);
    // Clears the refusal's dialog so that the check at the end speaks only for the two names that
    // were sent.
    CanvasScreens::currentDialog = nullptr;
    create->setClass(4);
    create->tfNameChar.setText("Tomas");
    create->commandPointer(0, 0);
    // A name of blanks is the server's to judge.
    create->tfNameChar.setText("  ");
    create->commandPointer(0, 0);
    auto sent = loginRequests(capture);
    // The empty name sent nothing, so the first entry is already "Tomas".
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, Cmd_Message::CREATE_CHAR);
    EXPECT_EQ(sent[0].body, (Wire().t("Tomas").b(4).s(0).s(32).bytes));
    EXPECT_EQ(sent[1].body, (Wire().t("  ").b(4).s(0).s(32).bytes));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(CharacterListTest, ClassColumnAndLooks) {
    auto create = CreateChar_Screen::gI();
    create->Show(CanvasScreens::loginScr);
    create->setClass(1);
    press(kUp);
    // The column wraps, so up from class 1 gives 5 and down from 5 gives 1 again.
    EXPECT_EQ(create->classShown(), 5);
    press(kDown);
    EXPECT_EQ(create->classShown(), 1);
    // A tap in the third cell of the class column.
    tap(10, GameScreenState::h12plus + 2 * create->wItem + 5);
    // The tap lands 5 pixels into the cell at index 2; classes count from 1, so that is class 3.
    EXPECT_EQ(create->classShown(), 3);
    EXPECT_EQ(create->otherPl->hair, 28);
    EXPECT_EQ(create->otherPl->weapon, 180);
    // Random looks: class 1's hat is one of its three choices; class 5 keeps its fixed look.
    std::set<int> hats;
    // The hat is random, so many rolls are collected into a set. With three roughly even choices,
    // 200 rolls all but rule out missing one.
    for (int i = 0; i < 200; ++i) {
        auto c = std::make_shared<MainObject>();
        c->clazz = 1;
        hats.insert(CreateChar_Screen::setCharClass(c, true)->hat);
        auto five = std::make_shared<MainObject>();
        five->clazz = 5;
        CreateChar_Screen::setCharClass(five, true);
        ASSERT_EQ(five->hair, 36);
        ASSERT_EQ(five->body, 38);
    }
    EXPECT_EQ(hats, (std::set<int>{-1, 2, 42}));
}

TEST_F(CharacterListTest, TitleShowDropsFlaggedObjectsAndPaintsByDepth) {
    LoginScreen::beginShowChar();
    auto a = std::make_shared<MainObject>();
    auto b = std::make_shared<MainObject>();
    auto gone = std::make_shared<MainObject>();
    // Both fields are set because the paint orders by ySort, while y is the position it takes over
    // for later paints.
    a->y = a->ySort = 90;
    b->y = b->ySort = 40;
    gone->isRemove = true;
    LoginScreen::vecOBJ.addElement(a);
    LoginScreen::vecOBJ.addElement(gone);
    LoginScreen::vecOBJ.addElement(b);
    LoginScreen::updateCharShow();
    ASSERT_EQ(LoginScreen::vecOBJ.size(), 2);
    LoginScreen::paintShowchar(*canvas->g);
    // Painting sorts vecOBJ itself, so the order shows in the vector: 40 comes before 90, and the
    // object lower on the screen is drawn last, over the others.
    EXPECT_EQ(LoginScreen::vecOBJ.elementAt(0), b);
    EXPECT_EQ(LoginScreen::vecOBJ.elementAt(1), a);
    // The y of this paint orders the next one.
    b->y = 120;
    // Two paints are needed: the first still sorts b by 40 and picks up 120, and the second puts
    // 120 after a's 90.
    LoginScreen::paintShowchar(*canvas->g);
    LoginScreen::paintShowchar(*canvas->g);
    EXPECT_EQ(LoginScreen::vecOBJ.elementAt(1), b);
    LoginScreen::addEffectEnd(32, 0, 50, 60, 0, a);
    ASSERT_EQ(LoginScreen::vecEff.size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Effect_End>(LoginScreen::vecEff.elementAt(0))->typeEffect, 32);
}

TEST_F(CharacterListTest, ListPaintsOnTheHeadlessRenderer) {
    requests::deliver(Cmd_Message::LIST_CHAR, listOf({plain(71, "Mira"), plain(72, "Tomas")}));
    ticks(3);
    const auto& pixels = paintFrame();
    // Checks the size of the frame, not its colours; the paint has to get through both taken slots
    // and the free one.
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kW * kH));
    // Two slots are taken; the third shows the create box.
    EXPECT_TRUE(listShown());
}

}  // namespace
}  // namespace logintest
