/*
 * Feeds key codes and pointer events to a GameCanvas and reads the outcome from the statics of
 * GameCanvas and MotherCanvas. A key press marks numbered slots as held and as pressed: movement
 * follows the held marks, while actions and UseKey follow the pressed ones, which may outlast the
 * release until something consumes them. A pointer gesture runs from press through drags to a
 * release, and the release decides whether it was a tap. Because these marks are static, the
 * fixture resets them around every case, and the table loops clear them between rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/GameCanvas.h"
#include "support/CanvasFakes.h"
#include "ui/ChatTextField.h"
#include "ui/TField.h"

namespace {

using Slots = std::set<int>;

class CanvasInputTest : public ::testing::Test {
protected:
    // The canvas object is new for each case but the marks are statics, so they are reset on both
    // sides: nothing is inherited from an earlier case and nothing is left for a later one.
    void SetUp() override { canvasfake::resetCanvas(); }
    void TearDown() override { canvasfake::resetCanvas(); }

    static Slots held() { return marked(MotherCanvas::keyMyHold); }
    static Slots pressed() { return marked(MotherCanvas::keyMyPressed); }
    // Collects all marked slots, so that comparing with an expected set also catches a slot that
    // was marked in addition to the right one.
    static Slots marked(const bool* slots) {
        Slots out;
        for (int i = 0; i < MotherCanvas::KEY_SLOTS; ++i) {
            if (slots[i]) out.insert(i);
        }
        return out;
    }

    GameCanvas canvas;
};

TEST_F(CanvasInputTest, EachKeyMarksItsSlotHeldAndPressed) {
    struct Case {
        int code;
        Slots slots;
    };
    // Codes -1 to -4 are the arrows up, down, left and right, and -5 and 10 share slot 5. A keypad
    // digit goes to 20 plus its value: 54 is '6', so slot 26. '2' has only a desktop slot here,
    // while '5' marks both its desktop slot 39 and keypad slot 25. The rows with an empty set are
    // keys that mark nothing, 'r' among them because the text keyboard mode is off.
    const std::vector<Case> cases = {
        {-1, {2}},   {-2, {8}},   {-3, {4}},   {-4, {6}},   {-5, {5}},       {10, {5}},   {-6, {12}},  {-7, {13}},
        {42, {10}},  {35, {11}},  {48, {20}},  {54, {26}},  {57, {29}},      {'2', {33}}, {'g', {31}}, {'w', {32}},
        {'a', {34}}, {'d', {36}}, {'s', {38}}, {'l', {39}}, {'5', {39, 25}}, {-21, {40}}, {-22, {41}}, {-27, {41}},
        {'m', {42}}, {'e', {43}}, {'o', {44}}, {'y', {45}}, {'i', {46}},     {'q', {47}}, {'c', {48}}, {'x', {49}},
        {'p', {50}}, {'b', {51}}, {'r', {}},   {'z', {}},   {-8, {}},        {13, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GameCanvas::clearAll();
        canvas.keyPressed(c.code);
        EXPECT_EQ(held(), c.slots);
        EXPECT_EQ(pressed(), c.slots);
    }
}

TEST_F(CanvasInputTest, ReleasesClearHeldAndOnlySomeClearPressed) {
    struct Case {
        int code;
        int slot;
        bool pressedAfter;
    };
    // Where pressedAfter is true, the pressed mark survives the release and stays until a consumer
    // clears it. That holds for the keypad digits and for slots 10 to 13; the arrows, slot 5 and
    // the desktop keys lose both marks at once.
    const std::vector<Case> cases = {
        {-5, 5, false}, {10, 5, false}, {-4, 6, false},   {-1, 2, false},   {-3, 4, false},
        {-2, 8, false}, {42, 10, true}, {35, 11, true},   {-7, 13, true},   {-6, 12, true},
        {48, 20, true}, {56, 28, true}, {'5', 39, false}, {'p', 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GameCanvas::clearAll();
        canvas.keyPressed(c.code);
        canvas.keyReleased(c.code);
        EXPECT_FALSE(MotherCanvas::keyMyHold[c.slot]);
        EXPECT_EQ(MotherCanvas::keyMyPressed[c.slot], c.pressedAfter);
    }
}

TEST_F(CanvasInputTest, DirectionsFromArrowsKeypadAndDesktopKeys) {
    struct Case {
        int code;
        int dir;
    };
    // Directions are numbered 0 left, 1 up, 2 right and 3 down.
    const Case cases[] = {{-3, 0}, {-1, 1}, {-4, 2}, {-2, 3}, {'w', 1}, {'a', 0}, {'d', 2}, {'s', 3}, {54, 2}, {56, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GameCanvas::clearAll();
        canvas.keyPressed(c.code);
        // Asks for all four directions, so a key that also counted as a second one would fail.
        for (int dir = 0; dir < 4; ++dir) EXPECT_EQ(GameCanvas::keyMove(dir), dir == c.dir);
        GameCanvas::ClearkeyMove(c.dir);
        EXPECT_FALSE(GameCanvas::keyMove(c.dir));
    }
    // Keypad 8 moves down until released; its pressed mark waits for a consumer.
    GameCanvas::clearAll();
    canvas.keyPressed(56);
    EXPECT_TRUE(GameCanvas::keyMove(3));
    canvas.keyReleased(56);
    EXPECT_FALSE(GameCanvas::keyMove(3));
    EXPECT_TRUE(MotherCanvas::keyMyPressed[28]);
    // Numbers outside 0 to 3 are no direction and answer false.
    EXPECT_FALSE(GameCanvas::keyMove(4));
    EXPECT_FALSE(GameCanvas::keyMove(-1));
}

TEST_F(CanvasInputTest, DesktopKeysPressAndReleaseTheirOwnSlots) {
    canvas.keyPressed('5');
    // Digit 5 is a keypad key and a desktop key at once: 53 - 48 + 20 = 25, plus its own slot 39.
    EXPECT_EQ(held(), (Slots{25, 39}));
    canvas.keyReleased('5');
    EXPECT_FALSE(MotherCanvas::keyMyHold[39]);
    EXPECT_FALSE(MotherCanvas::keyMyPressed[39]);

    GameCanvas::clearAll();
    canvas.keyPressed('p');
    canvas.keyPressed('e');
    // Two keys may be held together, 'e' in slot 43 and 'p' in slot 50, and releasing one must
    // leave the other held.
    EXPECT_EQ(held(), (Slots{43, 50}));
    canvas.keyReleased('p');
    EXPECT_EQ(held(), (Slots{43}));
}

TEST_F(CanvasInputTest, ShortcutActionsByTheirSlots) {
    struct Case {
        int action;
        std::vector<int> slots;
    };
    // No slot appears under two actions. Many actions pair a keypad or phone key with a desktop
    // one, such as 21 with 31 or 12 with 40.
    const std::vector<Case> cases = {
        {GameCanvas::ACTION_UNI_TAB_SCREEN, {12, 40}},
        {GameCanvas::ACTION_UNI_1, {21, 31}},
        {GameCanvas::ACTION_UNI_NEXT_FOCUS, {13, 41}},
        {GameCanvas::ACTION_UNI_3, {23, 33}},
        {GameCanvas::ACTION_UNI_QUICK_MENU, {42}},
        {GameCanvas::ACTION_UNI_5, {5, 25, 35}},
        {GameCanvas::ACTION_UNI_CHANGE_SKILL, {20, 43}},
        {GameCanvas::ACTION_UNI_7, {27, 37}},
        {GameCanvas::ACTION_UNI_EVENT, {11, 44}},
        {GameCanvas::ACTION_UNI_9, {29, 39}},
        {GameCanvas::ACTION_UNI_CHAT, {10, 45}},
        {GameCanvas::ACTION_UNI_INVENTORY, {46}},
        {GameCanvas::ACTION_UNI_QUEST, {47}},
        {GameCanvas::ACTION_UNI_INFO, {48}},
        {GameCanvas::ACTION_UNI_SKILL, {49}},
        {GameCanvas::ACTION_UNI_FRIEND_LIST, {50}},
        {GameCanvas::ACTION_UNI_EQUIP, {51}},
    };
    for (const Case& c : cases) {
        for (int slot : c.slots) {
            SCOPED_TRACE(std::to_string(c.action) + " slot " + std::to_string(slot));
            GameCanvas::clearAll();
            // The mark is written directly, which tests the lookup apart from the key mapping. The
            // held mark is still off when the actions are asked, so the press alone has to be
            // enough.
            MotherCanvas::keyMyPressed[slot] = true;
            for (const Case& other : cases) EXPECT_EQ(GameCanvas::keyActionUni(other.action), other.action == c.action);
            // Set just before the clear, so that there is a held mark for it to remove.
            MotherCanvas::keyMyHold[slot] = true;
            GameCanvas::ClearActionUni(c.action);
            EXPECT_FALSE(MotherCanvas::keyMyHold[slot]);
            // Only the chat action also consumes its presses.
            EXPECT_EQ(MotherCanvas::keyMyPressed[slot], c.action != GameCanvas::ACTION_UNI_CHAT);
        }
    }
    // 17 and -1 stand for no action: the query answers false for them, and clearing 17 has to be
    // harmless.
    MotherCanvas::keyMyHold[5] = true;
    EXPECT_FALSE(GameCanvas::keyActionUni(17));
    EXPECT_FALSE(GameCanvas::keyActionUni(-1));
    GameCanvas::ClearActionUni(17);
}

TEST_F(CanvasInputTest, TextKeyboardLettersReachTheKeypadSlots) {
    struct Case {
        int code;
        int slot;
    };
    const Case cases[] = {{'r', 21}, {'R', 21}, {'t', 23}, {'T', 23}, {'Y', 25}, {'u', 27}, {'U', 27}, {'I', 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TField::isQwerty = true;
        GameCanvas::clearAll();
        // Each letter comes some ticks after the last: the chat line of the case before has
        // stopped taking what is typed.
        MotherCanvas::gameTick += 2;
        canvas.keyPressed(c.code);
        EXPECT_EQ(GameCanvas::keyAsciiPress, c.code);
        EXPECT_EQ(held(), Slots{c.slot});
        // Its consumer clears it, not the release.
        canvas.keyReleased(c.code);
        // The release forgets the typed character but leaves the pressed mark of the slot in
        // place.
        EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
        EXPECT_EQ(pressed(), Slots{c.slot});

        // Without the mode, or with the chat line open, the letter marks nothing.
        GameCanvas::clearAll();
        TField::isQwerty = false;
        canvas.keyPressed(c.code);
        EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
        EXPECT_TRUE(held().empty());
        TField::isQwerty = true;
        // The mode is on again here, so the open chat line is the one thing that keeps the letter
        // from marking its slot.
        ChatTextField::isShow = true;
        canvas.keyPressed(c.code);
        EXPECT_TRUE(held().empty());
        // Closed again before the next row, whose letter could not mark its slot otherwise.
        ChatTextField::isShow = false;
    }
    // Lower-case y and i are desktop shortcuts even in that mode.
    GameCanvas::clearAll();
    canvas.keyPressed('y');
    canvas.keyPressed('i');
    EXPECT_EQ(held(), (Slots{45, 46}));
}

TEST_F(CanvasInputTest, TextKeyboardRecordsOnlyTypedCharacters) {
    TField::isQwerty = true;
    // The samples sit at the edges of what counts as typed: 48 and 57 for the digits, 65 and 122
    // for the letters, with 91 and 96 showing that the signs between 'Z' and 'a' count too.
    // Backspace, both line ends and space are accepted as well.
    for (int code : {48, 57, 65, 90, 91, 96, 122, 8, 10, 13, 32}) {
        GameCanvas::keyAsciiPress = 0;
        canvas.keyPressed(code);
        EXPECT_EQ(GameCanvas::keyAsciiPress, code) << code;
    }
    // 47, 64 and 123 lie just outside those edges; negative codes and tab are not recorded either.
    for (int code : {47, 64, 123, -1, -5, 9}) {
        // Cleared each time, or the character recorded last would still be there and hide the
        // result.
        GameCanvas::keyAsciiPress = 0;
        canvas.keyPressed(code);
        EXPECT_EQ(GameCanvas::keyAsciiPress, 0) << code;
    }
}

TEST_F(CanvasInputTest, KeyRightAfterTheChatClosesMarksNothing) {
    // The flag swallows exactly one key: the first press clears it and marks nothing, and the same
    // key works on the second press.
    GameCanvas::isSendChatpopup = true;
    canvas.keyPressed(-5);
    EXPECT_TRUE(held().empty());
    EXPECT_FALSE(GameCanvas::isSendChatpopup);
    canvas.keyPressed(-5);
    EXPECT_EQ(held(), Slots{5});
}

TEST_F(CanvasInputTest, TapDragAndUsedUpGestures) {
    struct Case {
        const char* name;
        int dx, dy;
        bool usedUp;
        bool tap;
    };
    // A drag begins at 15 pixels on either axis, each taken by itself. 14 both ways is therefore
    // still a tap, although the straight distance is nearly 20.
    const Case cases[] = {
        {"still", 0, 0, false, true},
        {"14 both ways", 14, 14, false, true},
        {"-14 both ways", -14, -14, false, true},
        {"15 across", 15, 0, false, false},
        {"15 up", 0, -15, false, false},
        {"taken by a menu", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvasfake::resetCanvas();
        canvas.onPointerPressed(100, 80);
        EXPECT_TRUE(GameCanvas::isPointerDown);
        EXPECT_EQ(GameCanvas::pxLast, 100);
        canvas.onPointerDragged(100 + c.dx, 80 + c.dy);
        EXPECT_EQ(GameCanvas::px, 100 + c.dx);
        EXPECT_EQ(GameCanvas::isPointerMove, c.dx <= -15 || c.dx >= 15 || c.dy <= -15 || c.dy >= 15);
        // Plays the part of a menu that uses up the gesture before the release: the pointer has
        // not moved, yet no tap may result.
        if (c.usedUp) GameCanvas::isPointerEnd = true;
        canvas.onPointerReleased(100 + c.dx, 80 + c.dy);
        EXPECT_EQ(GameCanvas::isPointerSelect, c.tap);
        EXPECT_FALSE(GameCanvas::isPointerDown);
        // Release and click are reported for every gesture, tap or not, while the move and used-up
        // flags are cleared for the next one.
        EXPECT_TRUE(GameCanvas::isPointerRelease);
        EXPECT_TRUE(GameCanvas::isPointerClick);
        EXPECT_FALSE(GameCanvas::isPointerMove);
        EXPECT_FALSE(GameCanvas::isPointerEnd);
    }
}

TEST_F(CanvasInputTest, DragBackIntoPlaceIsStillADrag) {
    canvas.onPointerPressed(10, 10);
    canvas.onPointerDragged(30, 10);
    // Ends where it began, so comparing press and release points alone would call it a tap. The
    // drag has to be remembered from the 20 pixels reached on the way.
    canvas.onPointerDragged(10, 10);
    canvas.onPointerReleased(10, 10);
    EXPECT_FALSE(GameCanvas::isPointerSelect);
}

TEST_F(CanvasInputTest, PressStartsAFreshGestureAndReleaseClearsEveryKey) {
    canvas.onPointerPressed(1, 1);
    canvas.onPointerDragged(40, 1);
    canvas.keyPressed(-1);
    canvas.keyPressed(42);
    // A second press without a release in between: the drag of the first gesture must be forgotten
    // and the start point taken anew.
    canvas.onPointerPressed(5, 6);
    EXPECT_FALSE(GameCanvas::isPointerMove);
    EXPECT_EQ(GameCanvas::px, 5);
    EXPECT_EQ(GameCanvas::pyLast, 6);
    // Lifting the pointer drops the key marks too, even the pressed mark of 42, which that key's
    // own release would leave standing.
    canvas.onPointerReleased(7, 8);
    EXPECT_TRUE(held().empty());
    EXPECT_TRUE(pressed().empty());
    EXPECT_EQ(GameCanvas::px, 7);
    EXPECT_EQ(GameCanvas::py, 8);
}

TEST_F(CanvasInputTest, PositionTestsCountEdgesAsInside) {
    struct Case {
        int px, py;
        bool inside;
    };
    // The arguments are x, y, width and height, and both far edges belong to the area: x runs from
    // 10 to 40 and y from 20 to 60. 41 and 61 are the first positions outside.
    const Case cases[] = {{10, 20, true},  {40, 60, true},  {25, 40, true}, {9, 20, false},
                          {41, 20, false}, {10, 19, false}, {10, 61, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        canvasfake::resetCanvas();
        GameCanvas::px = c.px;
        GameCanvas::py = c.py;
        EXPECT_EQ(GameCanvas::isPoint(10, 20, 30, 40), c.inside);
        // Position alone is not enough for these two: isPointer also needs the pointer down or
        // just released, and isPointSelect needs a tap.
        EXPECT_FALSE(GameCanvas::isPointer(10, 20, 30, 40));
        EXPECT_FALSE(GameCanvas::isPointSelect(10, 20, 30, 40));
        GameCanvas::isPointerDown = true;
        EXPECT_EQ(GameCanvas::isPointer(10, 20, 30, 40), c.inside);
        GameCanvas::isPointerDown = false;
        GameCanvas::isPointerRelease = true;
        EXPECT_EQ(GameCanvas::isPointer(10, 20, 30, 40), c.inside);
        GameCanvas::isPointerSelect = true;
        EXPECT_EQ(GameCanvas::isPointSelect(10, 20, 30, 40), c.inside);
        GameCanvas::pxLast = c.px;
        GameCanvas::pyLast = c.py;
        // Moves the current position far away, so that isPointLast can succeed only through the
        // point where the press began.
        GameCanvas::px = GameCanvas::py = 1000;
        EXPECT_EQ(GameCanvas::isPointLast(10, 20, 30, 40), c.inside);
    }
}

TEST_F(CanvasInputTest, ClearsAndWhatTheyAlsoEnd) {
    // Sets every kind of mark for slot 7 along with the pointer flags. It runs again before each
    // clear, so that a flag found off was switched off by that clear.
    auto arm = [] {
        MotherCanvas::keyMyHold[7] = MotherCanvas::keyMyPressed[7] = MotherCanvas::keyMyReleased[7] = true;
        GameCanvas::isPointerDown = GameCanvas::isPointerRelease = true;
        GameCanvas::isPointerSelect = GameCanvas::isPointerMove = GameCanvas::isPointerClick = true;
    };
    arm();
    EXPECT_TRUE(GameCanvas::UseKey(7));
    EXPECT_TRUE(GameCanvas::AnyKey());
    // Clearing a held key also ends the pointer's down and release states, but it leaves the tap
    // and the key's pressed mark, which is why UseKey still answers true afterwards.
    GameCanvas::clearKeyHold(7);
    EXPECT_FALSE(MotherCanvas::keyMyHold[7]);
    EXPECT_TRUE(MotherCanvas::keyMyPressed[7]);
    EXPECT_FALSE(GameCanvas::isPointerDown);
    EXPECT_FALSE(GameCanvas::isPointerRelease);
    EXPECT_TRUE(GameCanvas::isPointerSelect);
    EXPECT_TRUE(GameCanvas::UseKey(7));
    GameCanvas::clearKeyPressed(7);
    EXPECT_FALSE(GameCanvas::UseKey(7));

    arm();
    // Takes no slot number and touches the released marks, leaving the held one as it was.
    GameCanvas::clearKeyReleased();
    EXPECT_FALSE(MotherCanvas::keyMyReleased[7]);
    EXPECT_TRUE(MotherCanvas::keyMyHold[7]);

    arm();
    GameCanvas::clearAll();
    EXPECT_FALSE(GameCanvas::AnyKey());
    EXPECT_FALSE(MotherCanvas::keyMyReleased[7]);
    EXPECT_FALSE(GameCanvas::isPointerSelect || GameCanvas::isPointerMove || GameCanvas::isPointerClick ||
                 GameCanvas::isPointerDown || GameCanvas::isPointerRelease);

    // Slots outside the arrays are never marked and clear nothing.
    EXPECT_FALSE(GameCanvas::UseKey(55));
    EXPECT_FALSE(GameCanvas::UseKey(-1));
    GameCanvas::clearKeyHold(55);
    GameCanvas::clearKeyPressed(-1);
    // A code without a slot has to pass through press and release without marking anything.
    canvas.keyPressed(1000);
    canvas.keyReleased(1000);
    EXPECT_FALSE(GameCanvas::AnyKey());
}

}  // namespace
