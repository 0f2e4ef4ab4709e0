#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Hook.h"

class iCommand;
class mGraphics;

// The one-line text input. A field is a plain object owned by its screen or dialog, which
// places it and calls its update, paint, keyPressed and updatePointer from its own.
//
// Text reaches the current field three ways: typed text from the platform's text input
// (desktop typing and input scripts), key codes typed as characters on a device with a
// hardware keyboard, and keypad multi-tap while isQwerty is cleared. The caret always sits at
// the end of the text. Texts are UTF-8; lengths and the caret count characters.
class TField {
public:
    // The chat and crew windows (social/), whose text input closeInput ends too.
    struct ChatWindows {
        virtual ~ChatWindows() = default;
        // Ends the input of the chat or crew window when one is current: none when neither
        // is, else whether the input was taken.
        virtual std::optional<bool> closeChatInput() = 0;
    };
    static Hook<ChatWindows> chatWindows;

    static constexpr int INPUT_TYPE_ANY = 0;
    static constexpr int INPUT_TYPE_NUMERIC = 1;
    // Letters and digits only, painted as one "*" per character.
    static constexpr int INPUT_TYPE_PASSWORD = 2;
    static constexpr int INPUT_ALPHA_NUMBER_ONLY = 3;

    // Keypad family of setVendorTypeMode.
    static constexpr int NOKIA = 0;
    // lastKey when no multi-tap key is pending.
    static constexpr int NO_KEY = -1984;
    // Index of the delete command.
    static constexpr int CMD_CLEAR = 1000;

    // The field the typed text goes to; null when none. Not owned: a field clears it when it goes.
    static TField* currentTField;
    // Key codes are typed as characters (false: keypad multi-tap); record "Main_isQty".
    static bool isQwerty;
    // A field has the focus, is being updated and takes typed characters: a character key is
    // text for it, not a move or a shortcut.
    static bool takesTyping();
    // The key of the pending multi-tap character, shared by all fields.
    static int lastKey;
    // Horizontal margin of the chat line's layout.
    static int xDu;
    // Index into MAX_TIME_TO_CONFIRM_KEY: 2 on phones, 0 on the desktop.
    static int typeXpeed;
    // Updates until a multi-tap character is confirmed, by speed.
    static const int MAX_TIME_TO_CONFIRM_KEY[7];
    // Multi-tap strings of keys 0 to 9, * and #: for any-text fields, and for password and
    // letters-and-digits fields.
    static std::string print[12];
    static const std::string printA[12];

    std::string text;
    // One "*" per character of text (password fields).
    std::string passwordText;
    // What the last paint drew: the mask, the text, or the placeholder when empty.
    std::string paintedText;
    // Characters before the caret.
    int caretPos = 0;
    // Most characters typing may produce.
    int maxTextLenght = 500;
    int inputType = INPUT_TYPE_ANY;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isFocus = false;
    // Painted while the field is empty.
    std::string strnull;
    // Placeholder of an on-screen keyboard.
    std::string name;
    // A caption an owner may fill; the field does not paint it.
    std::string title;
    // The delete command an owner may show as its right soft key; it has no listener.
    std::shared_ptr<iCommand> cmdClear;
    // Horizontal scroll of the text in pixels.
    int xCamText = 0;
    // Paint counter driving the caret blink.
    int timeFocus = 0;
    // Extra caret shift for spaces typed in a row.
    int xSpace = 0;
    // Desktop guard of the delete key: one deletion per fixed step.
    int timeDelayKyCode = 0;
    // An on-screen keyboard shows its own input line.
    bool showSubTextField = true;
    // Multi-tap: updates left until the pending character is confirmed, and its place in
    // its key's string.
    int keyInActiveState = 0;
    int indexOfActiveChar = 0;
    // Updates left of the red frame that shows a typed character was not taken (refused by
    // the field's filter, or past its length limit): nothing typed is dropped without a sign.
    int refusedSign = 0;
    static constexpr int REFUSED_SIGN_UPDATES = 25;

    // A field at 0, 0 with no width; the owner places it afterwards.
    TField();
    TField(int x, int y, int width);
    ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    void init();
    void setheightText();
    // 28 on touch devices, 20 otherwise.
    static int getHeight();
    // Adapts keys 0, * and # to a keypad family.
    static void setVendorTypeMode(int mode);

    void setFocus(bool isFocus);
    // As setFocus; true makes the field current, false releases it when it was current.
    void setFocusWithKb(bool isFocus);
    bool isFocused() const { return isFocus; }
    // Focus for the chat line when it opens; uses up the tap.
    void setPoiter();

    // Replaces the text and puts the caret at its end; ends a pending multi-tap character.
    void setText(const std::string& t);
    // Once per owner update: scroll, delete guard, typed text, multi-tap countdown.
    void update();
    // One key code from the canvas; true when the field took it.
    bool keyPressed(int keyCode);
    // One typed character (a Unicode code point), filtered and kept within maxTextLenght.
    void keyPressedAscii(int keyCode);
    // Multi-tap of a keypad key (codes 48 to 59).
    void keyPressedAny(int keyCode);
    // Deletes the character before the caret.
    void clear();
    // Enter: sends the open chat line or the chat window's tab; true when that used the key.
    bool closeInput();
    // Rebuilds the password mask.
    void setPasswordTest();

    void paint(mGraphics& g);
    // The login screen's form: isSetClip false paints without the clip.
    void paint(mGraphics& g, bool isSetClip);
    // The input dialog's form: no clip.
    void paintNew(mGraphics& g);

    // A tap above the command bar focuses the field when on it, else unfocuses it; camY is
    // the vertical scroll of the owner's content.
    void updatePointer();
    void updatePointer(int camY);

private:
    // Typed text pending on the platform's text input, taken by the current focused field.
    void readTypedText();
    // Focus gained: text typed while no field took it is not this field's.
    void takeInput();
    // The field read typed text in this tick or the one before.
    bool tookInputLately() const;
    void paintBody(mGraphics& g, bool clip, bool keepShift);

    // Canvas tick of the last read of typed text (or of the focus), -1 never.
    int inputTick_ = -1;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
