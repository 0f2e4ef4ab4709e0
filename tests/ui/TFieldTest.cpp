/*
 * Exercises a text field from outside, through typed text, key codes, taps and ticks, then reads
 * its members and its painted pixels. Typed text waits in platform::TextInput until a tick lets
 * the focused field take it, while a key code reaches the field at once; this is why type is
 * followed by tick and press often is not. The field that receives text is the static
 * TField::currentTField, and GameMidlet::isPC and CanvasDisplay::isTouch switch between desktop,
 * phone and touch behaviour. The painting cases draw one field by itself and compare the ink found
 * in the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mFont.h"
#include "platform/TextInput.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/TField.h"
#include "ui/TextFieldTestSupport.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

using fieldtest::FieldTest;
using fieldtest::HeadlessFrame;

std::string repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// The phrase is 12 characters but 15 bytes, as à takes two bytes in UTF-8 and ạ takes three, so a
// caret that counted bytes would fail here.
TEST_F(FieldTest, TypedTextIsTakenWholeWithItsCaseAndAccentsAndTheCaretFollows) {
    auto f = focusedField();
    type("Xin ");
    type("chào Bạn");
    tick();
    EXPECT_EQ(f->text, "Xin chào Bạn");
    EXPECT_EQ(f->caretPos, 12) << "the caret counts characters, not bytes";

    // The desktop delivers each keystroke twice: as its key code and as typed text.
    press('a');
    // The capital must come from the typed text. Were the key code taken as well, the text would
    // end in "aA".
    type("A");
    tick();
    EXPECT_EQ(f->text, "Xin chào BạnA");

    // Ill-formed bytes and control characters are no characters.
    type(std::string("x\xC3\x28y\tz\x7F\xE2\x82", 9));
    // C3 opens a two-byte character, but 28 is no continuation byte, so C3 alone is dropped and 28
    // stays as "(". The tab and 7F are control characters, and E2 82 lacks its third byte. What
    // remains is x ( y z. The explicit length 9 hands over exactly these bytes.
    tick();
    EXPECT_EQ(f->text, "Xin chào BạnAx(yz");
}

TEST_F(FieldTest, TypedTextLongerThanAPhoneKeyboardReadIsClippedToTheFieldsLimit) {
    // The pieces are typed one after another before a single tick, so one update has to take them
    // together. room tells whether one more character still fits afterwards. With limit 45, 40 + 7
    // characters are cut to 45, which keeps KLMNO and leaves no room. The accented row shows that
    // the limit counts characters: three are kept although they fill nine bytes.
    struct Case {
        int limit;
        std::vector<std::string> pieces;
        std::string expected;
        bool room;
    };
    const std::string forty = repeat("abcdefghij", 4);
    const std::string sixty = repeat("0123456789", 6);
    const std::vector<Case> cases = {
        {500, {forty}, forty, true},
        {500, {sixty, "!"}, sixty + "!", true},
        {45, {forty, "KLMNOPQ"}, forty + "KLMNO", false},
        {10, {sixty}, "0123456789", false},
        {3, {"ấầẩẫ"}, "ấầẩ", false},
    };
    for (const auto& c : cases) {
        auto f = focusedField();
        f->maxTextLenght = c.limit;
        for (const auto& p : c.pieces) type(p);
        tick();
        EXPECT_EQ(f->text, c.expected) << "limit " << c.limit;
        EXPECT_EQ(platform::TextInput::pending(), 0u) << "the rest is dropped, not left for later";
        // A second round after the clipping shows two things: nothing cut off earlier turns up
        // late, and a full field stays as it is.
        type("z");
        tick();
        EXPECT_EQ(f->text, c.room ? c.expected + "z" : c.expected);
        screen->fields.clear();
    }
}

TEST_F(FieldTest, FiltersOfTheInputTypes) {
    struct Case {
        int inputType;
        std::string expected;
    };
    // The last two types drop the dash, the space, the exclamation mark and also é, so an accented
    // letter does not count as a letter for them.
    const std::vector<Case> cases = {
        {TField::INPUT_TYPE_ANY, "Ab1-c d!é"},
        {TField::INPUT_TYPE_NUMERIC, "Ab1-c d!é"},
        {TField::INPUT_TYPE_PASSWORD, "Ab1cd"},
        {TField::INPUT_ALPHA_NUMBER_ONLY, "Ab1cd"},
    };
    for (const auto& c : cases) {
        auto f = focusedField();
        f->inputType = c.inputType;
        type("Ab1-c d!é");
        tick();
        EXPECT_EQ(f->text, c.expected) << "input type " << c.inputType;
        screen->fields.clear();
    }
}

TEST_F(FieldTest, ACharacterTheFieldDoesNotTakeIsShownByARedFrame) {
    // The margins around pure red allow for blended edges, while white, grey and dark ink fall
    // outside them.
    const auto redInk = [](uint32_t p) {
        return HeadlessFrame::red(p) > 180 && HeadlessFrame::green(p) < 90 && HeadlessFrame::blue(p) < 90;
    };
    struct Case {
        const char* name;
        int inputType;
        int limit;
        std::string typed;
        std::string kept;
        bool sign;
    };
    const std::vector<Case> cases = {
        {"a password takes letters and digits only", TField::INPUT_TYPE_PASSWORD, 500, "Sx!9-unique-PW-7718",
         "Sx9uniquePW7718", true},
        {"a password of letters and digits", TField::INPUT_TYPE_PASSWORD, 500, "Sx9uniquePW7718", "Sx9uniquePW7718",
         false},
        {"letters and digits only", TField::INPUT_ALPHA_NUMBER_ONLY, 500, "ab-c", "abc", true},
        {"any text", TField::INPUT_TYPE_ANY, 500, "Sx!9-unique", "Sx!9-unique", false},
        {"past the length limit", TField::INPUT_TYPE_ANY, 4, "abcdef", "abcd", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = focusedField();
        f->inputType = c.inputType;
        f->maxTextLenght = c.limit;
        repaint();
        // The count before typing has to be 0, or red from another source would pass for the sign.
        EXPECT_EQ(inkCount(*f, redInk), 0);
        type(c.typed);
        tick();
        EXPECT_EQ(f->text, c.kept);
        repaint();
        // One refused character is enough, even when accepted ones follow it in the same tick: in
        // "ab-c" the c comes after the dash and the sign still shows.
        EXPECT_EQ(inkCount(*f, redInk) > 0, c.sign);
        // The sign goes after a while; the text stays as taken.
        tick(TField::REFUSED_SIGN_UPDATES);
        repaint();
        EXPECT_EQ(inkCount(*f, redInk), 0);
        EXPECT_EQ(f->text, c.kept);
        screen->fields.clear();
    }
}

TEST_F(FieldTest, KeyCodesAreTypedOnlyWhereNoTextInputBringsThem) {
    GameMidlet::isPC = false;
    auto f = focusedField();
    f->maxTextLenght = 4;
    // The limit of 4 is reached with '5', so '@' and 'x' find no room.
    for (int code : {'h', 'i', ' ', '5', '@', 'x'}) press(code);
    EXPECT_EQ(f->text, "hi 5") << "a phone keyboard types its key codes, up to the limit";

    GameMidlet::isPC = true;
    // The field is full at this point. Without emptying it, 'q' would be refused for its length
    // and the check would say nothing about the desktop.
    f->setText("");
    press('q');
    EXPECT_EQ(f->text, "") << "on the desktop the text comes through the text input";
}

TEST_F(FieldTest, DeleteRemovesOneCharacterPerFixedStepOnTheDesktop) {
    auto f = focusedField();
    f->setText("abcdé");
    tick();
    // No tick runs between these presses, so they fall into one step and only é goes, both of its
    // bytes together.
    press(-8);
    press(-8);
    press(-8);
    EXPECT_EQ(f->text, "abcd") << "key repeat within one step deletes once";
    tick();
    press(-8);
    EXPECT_EQ(f->text, "abc");
    EXPECT_EQ(f->caretPos, 3);

    // From "abc", two presses without a tick now leave "a". The next two empty the field and then
    // press once more on nothing, which must keep the caret at 0.
    GameMidlet::isPC = false;
    press(-8);
    press(-8);
    EXPECT_EQ(f->text, "a") << "phones delete at every press";
    press(-8);
    press(-8);
    EXPECT_EQ(f->text, "");
    EXPECT_EQ(f->caretPos, 0) << "deleting from an empty field does nothing";
}

TEST_F(FieldTest, ArrowsDoNotMoveTheCaretAndEnterOutsideAChatIsNotTaken) {
    auto f = focusedField();
    type("abc");
    tick();
    // Had the two presses of -3 moved the caret left, it would stand at 1 and the "d" typed next
    // would give "adbc".
    for (int code : {-3, -3, -1, -2}) press(code);
    EXPECT_EQ(TField::lastKey, -2);
    type("d");
    tick();
    EXPECT_EQ(f->text, "abcd");
    EXPECT_EQ(f->caretPos, 4);
    // The key is handed to the field directly because the result matters here: false means that
    // the field did not use it. The empty request list shows that nothing was sent either.
    EXPECT_FALSE(f->keyPressed(-5));
    EXPECT_EQ(f->text, "abcd");
    EXPECT_TRUE(requests().empty());
}

TEST_F(FieldTest, SetTextPutsTheCaretAtTheEnd) {
    auto f = focusedField();
    f->setText("héllo");
    EXPECT_EQ(f->caretPos, 5);
    type("!");
    tick();
    EXPECT_EQ(f->text, "héllo!");
    f->setText("");
    EXPECT_EQ(f->caretPos, 0);
}

TEST_F(FieldTest, TextTypedWhileNoFieldTookItIsNotTypedLater) {
    auto a = screen->add(20, 30, 150);
    type("rty");  // hotkeys pressed in the game
    tick(3);
    // Gaining the focus must not bring in text that was queued before. Otherwise hotkeys would end
    // up in a field opened afterwards.
    a->setFocus(true);
    tick();
    EXPECT_EQ(a->text, "") << "typed before the field had the focus";

    type("ok");
    tick();
    EXPECT_EQ(a->text, "ok");

    // The field keeps its focus during the pause, so having the focus is not enough: text that
    // arrives while the field is not updated has to be dropped too.
    screen->paused = true;  // the field is not being updated
    type("lost");
    tick(4);
    screen->paused = false;
    tick();
    EXPECT_EQ(a->text, "ok");

    // Focus already held: asking for it again keeps what is being typed.
    type("!");
    a->setFocus(true);
    tick();
    EXPECT_EQ(a->text, "ok!");

    // Only the current field takes the text.
    auto b = screen->add(20, 80, 150);
    b->setFocus(true);
    type("b");
    tick();
    EXPECT_EQ(b->text, "b");
    EXPECT_EQ(a->text, "ok!");
}

TEST_F(FieldTest, TheFieldTakesTextAcrossTheWrapOfTheGameTick) {
    auto f = focusedField();
    MotherCanvas::gameTick = 11999;
    // The focus is given up and taken again after the counter is set, so it is gained right before
    // the wrap. From then on the current tick is smaller than the tick of the focus, and a plain
    // "later than" comparison would refuse the text.
    f->setFocus(false);
    f->setFocus(true);
    tick();
    type("a");
    tick();  // 12000 -> 0
    type("b");
    tick();
    EXPECT_EQ(f->text, "ab");
}

TEST_F(FieldTest, TapsFocusTheFieldTheyHitAndNotTheCommandBar) {
    // hCommand is 25: taps below y = 160 - 12 belong to the soft keys.
    struct Case {
        const char* name;
        int fieldY;
        bool focusedBefore;
        int tapX, tapY;
        bool focusedAfter;
    };
    // A field on a touch screen is 28 high, so at y = 40 it ends at 68. With 6 pixels of slack it
    // takes taps from 34 to 74, and 33 misses. A tap at 150 lies in the bar: it neither focuses
    // the field beneath it nor takes the focus from a field elsewhere.
    const std::vector<Case> cases = {
        {"on the field", 40, false, 30, 50, true},
        {"6 pixels above", 40, false, 30, 34, true},
        {"6 pixels below", 40, false, 30, 74, true},
        {"7 pixels above", 40, false, 30, 33, false},
        {"elsewhere", 40, true, 30, 100, false},
        {"bottom of the bar, over the field", 130, false, 30, 150, false},
        {"bottom of the bar, elsewhere", 40, true, 30, 150, true},
    };
    for (const auto& c : cases) {
        auto f = screen->add(20, c.fieldY, 150);
        if (c.focusedBefore) f->setFocus(true);
        tap(c.tapX, c.tapY);
        tick();
        EXPECT_EQ(f->isFocused(), c.focusedAfter) << c.name;
        if (c.focusedAfter && !c.focusedBefore) {
            EXPECT_EQ(TField::currentTField, f.get()) << c.name;
        }
        screen->fields.clear();
        // f still holds the field here, so clearing the screen's list does not end it, and the
        // next case must not start with this one as the current field.
        TField::currentTField = nullptr;
    }
}

TEST_F(FieldTest, AFieldThatGoesNoLongerReceivesText) {
    auto f = focusedField();
    EXPECT_EQ(TField::currentTField, f.get());
    screen->fields.clear();
    // The screen's list and f both own the field. Only when the second of them lets go is it
    // destroyed, and the static pointer must then be cleared or it would dangle.
    f.reset();
    EXPECT_EQ(TField::currentTField, nullptr);
    type("abc");
    tick();
    // The count is of typed pieces and not of characters: "abc" arrived in one call and counts as
    // 1. With no current field, the tick leaves it in the queue.
    EXPECT_EQ(platform::TextInput::pending(), 1u);
}

TEST_F(FieldTest, FocusWithKeyboardReleasesTheCurrentField) {
    auto f = screen->add(20, 30, 150);
    f->setFocusWithKb(true);
    EXPECT_EQ(TField::currentTField, f.get());
    f->setFocus(false);
    EXPECT_EQ(TField::currentTField, f.get()) << "setFocus (false) keeps it current";
    f->setFocusWithKb(false);
    EXPECT_EQ(TField::currentTField, nullptr);
}

TEST_F(FieldTest, DeleteCommandAndHeight) {
    auto f = screen->add(0, 0, 80);
    ASSERT_TRUE(f->cmdClear);
    EXPECT_EQ(f->cmdClear->caption, T::del);
    EXPECT_EQ(f->cmdClear->indexMenu, 1000);
    EXPECT_EQ(f->cmdClear->Pointer, nullptr);
    EXPECT_EQ(f->height, 28);
    CanvasDisplay::isTouch = false;
    // The height follows isTouch at the time of the call or the construction: 28 with touch, 20
    // without.
    EXPECT_EQ(TField::getHeight(), 20);
    EXPECT_EQ(TField(0, 0, 10).height, 20);
    EXPECT_EQ(TField::typeXpeed, 0) << "the desktop confirms multi-tap keys slowest";
}

TEST_F(FieldTest, FocusedTextScrollsFivePixelsPerCharacterUntilItsEndIsInside) {
    ASSERT_TRUE(mFont::tahoma_7_black);
    auto f = focusedField(20, 30, 60);
    for (const std::string piece : {"am", "il"}) {
        const std::string text = repeat(piece, 20);
        for (int n : {2, 10, 20, 40}) {
            // Cutting by bytes is fine here because both pieces are plain ASCII.
            f->setText(text.substr(0, static_cast<size_t>(n)));
            f->update();
            const int w = mFont::tahoma_7_black->getWidth(f->text);
            // The first bound follows the character count, the second stops the text 4 pixels
            // before the right edge. For n = 2 the first gives 10 - 30 + 4 = -16, so the scroll
            // stays at 0; for n = 10 it gives 24, unless the text is so narrow that w - 52 is
            // less.
            EXPECT_EQ(f->xCamText, std::max(0, std::min(5 * n - 60 / 2 + 4, w - 60 + 8))) << piece << " " << n;
        }
        EXPECT_GT(f->xCamText, 0);
    }
    // Narrow letters reach the end first: it stops 4 pixels inside the right edge.
    const int w = mFont::tahoma_7_black->getWidth(f->text);
    // f still holds the last text of the loop, 40 narrow letters. A width below 170 puts w - 52
    // below 118, well under the 174 of the other bound, so the end of the text decides the scroll.
    ASSERT_LT(w, 5 * 40 - 30);
    EXPECT_EQ(4 + w - f->xCamText, 60 - 4);
    f->setFocus(false);
    f->update();
    EXPECT_EQ(f->xCamText, 0) << "an unfocused field shows its start";
}

// Painting.

TEST_F(FieldTest, APasswordIsPaintedAsAsterisksThreePixelsLowerAndNeverInClear) {
    TField pass(20, 30, 150);
    pass.inputType = TField::INPUT_TYPE_PASSWORD;
    pass.setText("abc");
    EXPECT_EQ(pass.passwordText, "***");
    EXPECT_EQ(pass.paintedText, "***");
    paintAlone(pass);
    EXPECT_EQ(pass.paintedText, "***");
    const auto passInk = inkIn(pass, dark);
    const int passCount = inkCount(pass, dark);
    ASSERT_FALSE(passInk.empty());

    TField stars(20, 30, 150);
    stars.setText("***");
    paintAlone(stars);
    const auto starInk = inkIn(stars, dark);
    EXPECT_EQ(passCount, inkCount(stars, dark));
    // Equal ink counts and a box moved down by exactly 3 show the same glyphs at another height.
    EXPECT_EQ(passInk, (fieldtest::Box{starInk.x0, starInk.y0 + 3, starInk.x1, starInk.y1 + 3}));

    TField clear(20, 30, 150);
    clear.setText("abc");
    paintAlone(clear);
    EXPECT_NE(inkIn(clear, dark), starInk) << "the clear text looks different";

    // Made a password field after it got its text.
    clear.inputType = TField::INPUT_TYPE_PASSWORD;
    // setText ran while the type was still plain. A mask made only there would leave the clear
    // text to be painted.
    paintAlone(clear);
    EXPECT_EQ(clear.paintedText, "***");
    EXPECT_EQ(inkIn(clear, dark), passInk);
}

TEST_F(FieldTest, TypedPasswordsStayMaskedAndOutOfTheLog) {
    const std::string secret = "Hunter42Secret";
    auto f = focusedField();
    f->inputType = TField::INPUT_TYPE_PASSWORD;
    type(secret);
    tick();
    EXPECT_EQ(f->text, secret);
    EXPECT_EQ(f->passwordText, std::string(secret.size(), '*'));
    repaint();
    EXPECT_EQ(f->paintedText, std::string(secret.size(), '*'));
    press(-8);
    EXPECT_EQ(f->passwordText, std::string(secret.size() - 1, '*'));
    EXPECT_FALSE(capture.contains(secret));
    // The shorter search also finds a log line that holds just the beginning of the text.
    EXPECT_FALSE(capture.contains("Hunter"));
}

TEST_F(FieldTest, AnEmptyFieldPaintsItsPlaceholderInWhiteWithoutTheShift) {
    TField pass(20, 30, 150);
    pass.inputType = TField::INPUT_TYPE_PASSWORD;
    pass.strnull = "Password";
    paintAlone(pass);
    EXPECT_EQ(pass.paintedText, "Password");
    const auto passInk = inkIn(pass, fieldtest::FieldTest::whiteInk);
    EXPECT_FALSE(passInk.empty());
    // No dark ink means that the placeholder is not drawn in the colour of entered text, although
    // the field is of the password type.
    EXPECT_EQ(inkCount(pass, dark), 0);

    TField plain(20, 30, 150);
    plain.strnull = "Password";
    paintAlone(plain);
    EXPECT_EQ(inkIn(plain, fieldtest::FieldTest::whiteInk), passInk);
}

TEST_F(FieldTest, TheCaretBlinksBehindTheTextThreePaintsInSixteen) {
    auto f = focusedField(20, 30, 150);
    f->setText("ab");
    int cx = 20 + 3 + mFont::tahoma_7_black->getWidth("ab");
    const int top = 30 + 28 / 2 - 7;
    // The caret counts as shown only if all 14 pixels of its column are nearly black. cx is
    // captured by reference, so changing it later moves the column that is tested.
    auto caretShown = [&] {
        for (int y = top; y < top + 14; ++y) {
            const uint32_t p = frame.at(cx, y);
            if (HeadlessFrame::red(p) > 20 || HeadlessFrame::green(p) > 20 || HeadlessFrame::blue(p) > 20) return false;
        }
        return true;
    };
    std::vector<int> when;
    for (int i = 0; i < 16; ++i) {
        paintAlone(*f);
        // Each paint advances timeFocus by one, and it is read after the paint, so the values
        // belong to the picture just drawn.
        if (caretShown()) when.push_back(f->timeFocus % 16);
    }
    EXPECT_EQ(when, (std::vector<int>{13, 14, 15}));

    // Spaces typed in a row: the caret stays at the end of the measured text.
    type("  ");
    tick();
    ASSERT_EQ(f->text, "ab  ");
    EXPECT_EQ(f->xSpace, 6);
    const int ab = cx;
    cx = 20 + 3 + mFont::tahoma_7_black->getWidth("ab  ");
    // If the spaces had no width, the new place would equal the old one and the next check would
    // prove nothing.
    ASSERT_GT(cx, ab);
    // The next paint raises the counter to 13, the first value at which the caret shows.
    f->timeFocus = 12;
    paintAlone(*f);
    EXPECT_TRUE(caretShown());

    f->setFocus(false);
    f->timeFocus = 12;
    paintAlone(*f);
    EXPECT_FALSE(caretShown()) << "no caret without the focus";
}

TEST_F(FieldTest, PaintingLeavesTheOwnersTranslationAndClipsTheText) {
    auto f = focusedField(20, 30, 40);
    f->setText(repeat("W", 30));
    mGraphics g;
    g.translate(5, 7);
    frame.clear();
    f->paint(g);
    EXPECT_EQ(g.getTranslateX(), 5);
    EXPECT_EQ(g.getTranslateY(), 7);
    frame.grab();
    // The text stops at the clip inside the box.
    int inkInside = 0;
    for (int y = 30 + 7 + 4; y <= 30 + 7 + 28 - 4; ++y) {
        // This is the last pixel column of the box, shifted by the owner's translation of 5. The
        // text is far wider than the box, so a missing clip would put dark pixels here.
        EXPECT_FALSE(dark(frame.at(20 + 5 + 40 - 1, y))) << y;
        for (int x = 20 + 5 + 2; x < 20 + 5 + 40 - 2; ++x) inkInside += dark(frame.at(x, y)) ? 1 : 0;
    }
    EXPECT_GT(inkInside, 0);

    mGraphics form;
    form.translate(3, 0);
    // With a scroll of 9, a shift that is not undone becomes visible in the translation.
    f->xCamText = 9;
    f->paintNew(form);
    EXPECT_EQ(form.getTranslateX(), 3) << "the form painter undoes its shift";
}

}  // namespace
