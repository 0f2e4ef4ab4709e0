/*
 * Exercises typing on a phone keypad, where repeated presses of one key step through that key's
 * characters. The first press inserts a pending character at the caret, and further presses
 * replace it in place. The tests then check what ends the pending state: running out of time,
 * another key, deletion, setting the text or setting the focus; after that the same key inserts
 * anew. The keypad mode, the platform flag and the speed are static, so they have to be set before
 * a field is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/GameMidlet.h"
#include "ui/TField.h"
#include "ui/TextFieldTestSupport.h"

namespace {

// Keypad mode on a phone (confirm after 11 updates) unless a test says otherwise.
class MultiTapTest : public fieldtest::FieldTest {
protected:
    // The base class goes first, so that the keypad settings below have the last word.
    void SetUp() override {
        FieldTest::SetUp();
        TField::isQwerty = false;
        GameMidlet::isPC = false;
        TField::typeXpeed = 2;
    }
    void TearDown() override {
        FieldTest::TearDown();
        TField::isQwerty = true;
    }
    // The field is focused when it is returned, so key presses reach it at once.
    std::shared_ptr<TField> field(int inputType = TField::INPUT_TYPE_ANY) {
        auto f = focusedField();
        f->inputType = inputType;
        return f;
    }
    // No update runs between the presses, so the pending character cannot time out however many
    // there are.
    void presses(int key, int n) {
        for (int i = 0; i < n; ++i) press(key);
    }
};

TEST_F(MultiTapTest, RepeatedPressesCycleThroughTheKeysString) {
    struct Case {
        int presses;
        std::string expected;
    };
    // The string of key 2 has 22 characters, with the digit at places 4 and 22; press 23 wraps
    // round to "a".
    const std::vector<Case> cases = {
        {1, "a"}, {3, "c"}, {4, "2"}, {5, "á"}, {10, "â"}, {21, "ặ"}, {22, "2"}, {23, "a"},
    };
    for (const auto& c : cases) {
        auto f = field();
        presses('2', c.presses);
        EXPECT_EQ(f->text, c.expected) << c.presses << " presses";
        // The caret counts characters, not bytes: "ặ" takes several bytes in UTF-8 and still
        // leaves the caret at 1.
        EXPECT_EQ(f->caretPos, 1);
        // Removes the field so that the next case starts with a single one on the screen.
        screen->fields.clear();
    }
}

TEST_F(MultiTapTest, KeyStringsOfTheTable) {
    // Pairs of key and string length; 10 stands for * and 11 for #.
    const std::vector<std::pair<int, int>> lengths = {{0, 2},  {1, 36}, {2, 22}, {3, 17}, {4, 10}, {5, 4},
                                                      {6, 22}, {7, 5},  {8, 16}, {9, 11}, {10, 1}, {11, 1}};
    for (const auto& [key, n] : lengths) {
        auto f = field();
        // A full cycle returns to the first character.
        presses(key == 10 ? '*' : key == 11 ? '#' : '0' + key, n + 1);
        const std::string first = f->text;
        presses(key == 10 ? '*' : key == 11 ? '#' : '0' + key, n);
        EXPECT_EQ(f->text, first) << "key " << key << " has " << n << " characters";
        EXPECT_EQ(f->caretPos, 1);
        screen->fields.clear();
    }
}

TEST_F(MultiTapTest, APendingCharacterIsConfirmedWhenItsTimeRunsOut) {
    struct Case {
        const char* name;
        bool desktop;
        int updates;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"phone, 10 updates", false, 10, "b"},
        {"phone, 11 updates", false, 11, "aa"},
        {"desktop, 29 updates", true, 29, "b"},
        {"desktop, 30 updates", true, 30, "aa"},
    };
    for (const auto& c : cases) {
        GameMidlet::isPC = c.desktop;
        // The speed is static and a field made on the desktop changes it, so each case sets it
        // again before making its field.
        TField::typeXpeed = 2;
        auto f = field();  // made on the desktop, a field sets the desktop speed
        press('2');
        tick(c.updates);
        press('2');
        // "b" means the second press still replaced the pending "a"; "aa" means that it had been
        // confirmed and a new one was inserted.
        EXPECT_EQ(f->text, c.expected) << c.name;
        screen->fields.clear();
    }
}

TEST_F(MultiTapTest, AnotherKeyConfirmsAtOnce) {
    auto f = field();
    press('2');
    press('3');
    EXPECT_EQ(f->text, "ad");
    press('3');
    press('3');
    // Only the pending "d" moves on to "f"; the confirmed "a" stays.
    EXPECT_EQ(f->text, "af");
    press(-4);  // an arrow confirms too
    press('3');
    EXPECT_EQ(f->text, "afd");
}

TEST_F(MultiTapTest, KeyZeroTypesASpaceFirst) {
    auto f = field();
    press('0');
    EXPECT_EQ(f->text, " ");
    press('0');
    EXPECT_EQ(f->text, "0");
}

// Key 2 has just four characters here, so the fifth press is back at "a", where an ordinary field
// would give "á".
TEST_F(MultiTapTest, PasswordKeysCycleLettersAndDigitOnlyAndStayMasked) {
    auto f = field(TField::INPUT_TYPE_PASSWORD);
    presses('2', 4);
    EXPECT_EQ(f->text, "2");
    press('2');
    EXPECT_EQ(f->text, "a") << "a, b, c, 2, then a again";
    EXPECT_EQ(f->passwordText, "*");
    repaint();
    EXPECT_EQ(f->paintedText, "*") << "a pending character is not shown in clear";
    tick(11);
    EXPECT_EQ(f->passwordText, "*");

    // The first field gives up the focus before a second one is made, so the keys go to the new
    // field.
    f->setFocus(false);
    auto letters = field(TField::INPUT_ALPHA_NUMBER_ONLY);
    presses('*', 2);
    EXPECT_EQ(letters->text, "0") << "* gives 0 in letters-and-digits fields";
}

TEST_F(MultiTapTest, AtTheLimitAKeyInsertsNothingAndLeavesTheLastCharacterAlone) {
    auto f = field();
    f->maxTextLenght = 3;
    f->setText("xy");
    // The first press fills the last free place with "a" and the second turns it into "b", which
    // adds no length.
    press('2');
    press('2');
    EXPECT_EQ(f->text, "xyb") << "the last character may still cycle";
    press('3');
    press('3');
    press('3');
    EXPECT_EQ(f->text, "xyb") << "a key that typed nothing does not replace the character before the caret";
    // Key 3 typed nothing but still ended the pending "b", so key 2 would now have to insert, and
    // there is no room.
    press('2');
    EXPECT_EQ(f->text, "xyb");
}

TEST_F(MultiTapTest, DeletingThePendingCharacterEndsIt) {
    auto f = field();
    f->setText("x");
    press('2');
    EXPECT_EQ(f->text, "xa");
    // Had the pending state survived the deletion, the next press would have replaced the "x".
    press(-8);
    EXPECT_EQ(f->text, "x");
    press('2');
    EXPECT_EQ(f->text, "xa") << "the next press types anew instead of replacing the x";
}

TEST_F(MultiTapTest, SetTextAndFocusChangesEndAPendingCharacter) {
    auto f = field();
    press('2');
    f->setText("q");
    press('2');
    EXPECT_EQ(f->text, "qa");
    // The field already has the focus; setting it again must still confirm the "a", otherwise the
    // next press would give "qb".
    f->setFocus(true);
    press('2');
    EXPECT_EQ(f->text, "qaa");
}

TEST_F(MultiTapTest, NumericFieldsTakeDigitsDirectly) {
    auto f = field(TField::INPUT_TYPE_NUMERIC);
    // The repeated 2 gives two digits instead of cycling, and * and # are ignored.
    for (int key : {'1', '2', '2', '*', '#', '0'}) press(key);
    EXPECT_EQ(f->text, "1220");
    // The state is raised by a key press and falls back at the next update.
    EXPECT_EQ(f->keyInActiveState, 1);
    tick();
    EXPECT_EQ(f->keyInActiveState, 0);
}

TEST_F(MultiTapTest, TypedTextIsNotTypedAgainInKeypadMode) {
    auto f = field();
    // The same stroke arrives both as typed text and as a key. In keypad mode only the key counts,
    // otherwise a "2" would appear next to the "a".
    type("2");
    press('2');
    tick();
    EXPECT_EQ(f->text, "a");
}

}  // namespace
