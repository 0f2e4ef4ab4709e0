#include "ui/TField.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

#include "base/TextUtil.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "platform/TextInput.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

TField* TField::currentTField = nullptr;
Hook<TField::ChatWindows> TField::chatWindows{"TField::chatWindows"};
bool TField::isQwerty = true;
int TField::lastKey = TField::NO_KEY;
int TField::xDu = 0;
int TField::typeXpeed = 2;
const int TField::MAX_TIME_TO_CONFIRM_KEY[7] = {30, 14, 11, 9, 6, 4, 2};
std::string TField::print[12] = {
    " 0",
    ".,@?!_1\"/$-():*+<=>;%&~#%^&*{}[];'/1",
    "abc2áàảãạâấầẩẫậăắằẳẵặ2",
    "def3đéèẻẽẹêếềểễệ3",
    "ghi4íìỉĩị4",
    "jkl5",
    "mno6óòỏõọôốồổỗộơớờởỡợ6",
    "pqrs7",
    "tuv8úùủũụưứừửữự8",
    "wxyz9ýỳỷỹỵ9",
    "*",
    "#",
};
const std::string TField::printA[12] = {"0",    "1",     "abc2", "def3",  "ghi4", "jkl5",
                                        "mno6", "pqrs7", "tuv8", "wxyz9", "0",    "0"};

namespace {

// The frame of a field that did not take a typed character.
constexpr int kRefusedColor = 0xD83020;

int length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); i += TextUtil::utf8CharLength(s, i)) ++n;
    return n;
}

// Byte offset of character n (the end when the text is shorter).
size_t offsetOf(const std::string& s, int n) {
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) i += TextUtil::utf8CharLength(s, i);
    return i;
}

std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = TextUtil::utf8CharLength(s, i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The UTF-8 form of a code point; empty for a value that is no character.
std::string encode(int cp) {
    std::string out;
    if (cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// The next code point of UTF-8 text from byte i on; ill-formed bytes are skipped. False at the end.
bool nextCodePoint(const std::string& s, size_t& i, int& cp) {
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            cp = c;
            ++i;
            return true;
        }
        size_t more = 0;
        int min = 0;
        if (c >= 0xC2 && c < 0xE0) {
            more = 1;
            min = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c < 0xF0) {
            more = 2;
            min = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c < 0xF5) {
            more = 3;
            min = 0x10000;
            cp = c & 0x07;
        }
        bool ok = more > 0 && i + more < s.size();
        for (size_t k = 1; ok && k <= more; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        i += more + 1;
        return true;
    }
    return false;
}

bool isLetterOrDigit(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

int textWidth(const std::string& s) {
    const auto& font = mFont::tahoma_7_black;
    return font && !s.empty() ? font->getWidth(s) : 0;
}

int confirmTime() { return TField::MAX_TIME_TO_CONFIRM_KEY[std::clamp(TField::typeXpeed, 0, 6)]; }

}  // namespace

TField::TField() : TField(0, 0, 0) {}

TField::TField(int x, int y, int width) : x(x), y(y), width(width) {
    init();
    setFocus(false);
    setheightText();
}

TField::~TField() {
    if (currentTField == this) currentTField = nullptr;
}

void TField::init() {
    // Kept as given: the two-argument command would store the index as a signed byte.
    cmdClear = std::make_shared<iCommand>(T::del, CMD_CLEAR, -1, nullptr);
    if (GameMidlet::isPC) typeXpeed = 0;
}

void TField::setheightText() { height = getHeight(); }

int TField::getHeight() { return CanvasDisplay::isTouch ? 28 : 20; }

void TField::setVendorTypeMode(int mode) {
    if (mode == NOKIA) {
        print[0] = " 0";
        print[10] = "*";
        print[11] = "#";
    }
}

bool TField::tookInputLately() const { return inputTick_ >= 0 && MotherCanvas::ticksSince(inputTick_) <= 1; }

bool TField::takesTyping() {
    return isQwerty && currentTField && currentTField->isFocus && currentTField->tookInputLately();
}

void TField::takeInput() {
    // Text typed while no field was taking it (keys pressed in the game, say) would land in
    // this field all at once; a field that keeps its focus keeps what is being typed.
    if (!(isFocus && currentTField == this && tookInputLately())) platform::TextInput::clear();
    inputTick_ = MotherCanvas::gameTick;
}

void TField::setFocus(bool focus) {
    lastKey = NO_KEY;
    if (focus) takeInput();
    isFocus = focus;
    if (focus) currentTField = this;
}

void TField::setFocusWithKb(bool focus) {
    lastKey = NO_KEY;
    if (focus) takeInput();
    isFocus = focus;
    if (focus) {
        currentTField = this;
    } else if (currentTField == this) {
        currentTField = nullptr;
    }
    // No on-screen keyboard opens on the desktop: the current field reads the typed text.
}

void TField::setPoiter() {
    takeInput();
    isFocus = true;
    currentTField = this;
    GameCanvas::isPointerSelect = false;
    if (CanvasDisplay::isTouch) setFocusWithKb(true);
}

void TField::setText(const std::string& t) {
    lastKey = NO_KEY;
    keyInActiveState = 0;
    text = t;
    caretPos = length(t);
    setPasswordTest();
    // A password is never held in clear outside text.
    paintedText = inputType == INPUT_TYPE_PASSWORD ? passwordText : text;
}

void TField::update() {
    if (isFocus) {
        const int w = textWidth(inputType == INPUT_TYPE_PASSWORD ? passwordText : text);
        xCamText = std::max(0, std::min(5 * caretPos - width / 2 + 4, w - width + 8));
    } else {
        xCamText = 0;
    }
    if (GameMidlet::isPC) timeDelayKyCode = std::max(0, timeDelayKyCode - 1);
    if (refusedSign > 0) refusedSign--;
    readTypedText();
    if (keyInActiveState >= 1) {
        keyInActiveState--;
        if (keyInActiveState == 0) {
            indexOfActiveChar = 0;
            lastKey = NO_KEY;
            setPasswordTest();
        }
    }
}

void TField::readTypedText() {
    if (currentTField != this || !isFocus) return;
    caretPos = std::clamp(caretPos, 0, length(text));
    // What was typed while this field was not being updated (under a dialog, say) is not for it.
    if (!tookInputLately()) platform::TextInput::clear();
    inputTick_ = MotherCanvas::gameTick;
    while (auto piece = platform::TextInput::pop()) {
        // Keypad mode types by multi-tap only; the keys' text is not typed a second time.
        if (!isQwerty) continue;
        size_t i = 0;
        int cp = 0;
        // The whole piece is taken; what does not fit the field is dropped, with the sign.
        while (nextCodePoint(*piece, i, cp)) {
            if (cp >= 32 && cp != 127) keyPressedAscii(cp);
        }
    }
}

bool TField::keyPressed(int keyCode) {
    if (keyCode == -8) {
        if (GameMidlet::isPC) {
            // Key repeat on the desktop is faster than the fixed step.
            if (timeDelayKyCode > 0) return true;
            timeDelayKyCode = 1;
        }
        clear();
        return true;
    }
    if (keyCode == -5 && closeInput()) return true;
    if (keyCode >= 32 && isQwerty) {
        // On the desktop the same keystroke also arrives as typed text, with its case and its
        // accents: typing the key code too would enter every character twice.
        if (!GameMidlet::isPC) keyPressedAscii(keyCode);
        return true;
    }
    if (!isQwerty) {
        int code = keyCode;
        if (code == 42) code = 58;
        if (code == 35) code = 59;
        if (code >= 48 && code <= 59) {
            if (inputType != INPUT_TYPE_NUMERIC) {
                keyPressedAny(code);
            } else if (code <= 57) {
                // A number takes digits only; * and # would type ":" and ";".
                keyPressedAscii(code);
                keyInActiveState = 1;
            }
            return true;
        }
    }
    // Any other key confirms the pending character.
    indexOfActiveChar = 0;
    lastKey = keyCode;
    return false;
}

void TField::keyPressedAscii(int keyCode) {
    xSpace = keyCode == 32 ? xSpace + 3 : 0;
    if ((inputType == INPUT_TYPE_PASSWORD || inputType == INPUT_ALPHA_NUMBER_ONLY) && !isLetterOrDigit(keyCode)) {
        refusedSign = REFUSED_SIGN_UPDATES;
        return;
    }
    const std::string c = encode(keyCode);
    if (c.empty()) return;
    const int n = length(text);
    caretPos = std::clamp(caretPos, 0, n);
    if (n >= maxTextLenght) {
        refusedSign = REFUSED_SIGN_UPDATES;
        return;
    }
    text.insert(offsetOf(text, caretPos), c);
    caretPos++;
    setPasswordTest();
}

void TField::keyPressedAny(int keyCode) {
    const int key = keyCode - 48;
    if (key < 0 || key > 11) return;
    std::vector<std::string> s = characters(inputType == INPUT_TYPE_ANY ? print[key] : printA[key]);
    if (s.empty()) return;
    for (auto& c : s) {
        if (c.size() == 1) c[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(c[0])));
    }
    const int n = length(text);
    caretPos = std::clamp(caretPos, 0, n);
    if (lastKey == keyCode && keyInActiveState > 0 && caretPos >= 1) {
        indexOfActiveChar = (indexOfActiveChar + 1) % static_cast<int>(s.size());
        const size_t at = offsetOf(text, caretPos - 1);
        text.replace(at, TextUtil::utf8CharLength(text, at), s[static_cast<size_t>(indexOfActiveChar)]);
        keyInActiveState = confirmTime();
        setPasswordTest();
    } else if (n < maxTextLenght) {
        indexOfActiveChar = 0;
        text.insert(offsetOf(text, caretPos), s[0]);
        keyInActiveState = confirmTime();
        caretPos++;
        setPasswordTest();
    } else {
        // Full: nothing is pending, so pressing the key again cannot change the character
        // before the caret, which belongs to another key.
        indexOfActiveChar = 0;
        keyInActiveState = 0;
        refusedSign = REFUSED_SIGN_UPDATES;
    }
    lastKey = keyCode;
}

void TField::clear() {
    // The deleted character may be the pending one; the next press of its key would then
    // replace the character before it.
    keyInActiveState = 0;
    indexOfActiveChar = 0;
    lastKey = NO_KEY;
    caretPos = std::clamp(caretPos, 0, length(text));
    if (caretPos < 1 || text.empty()) return;
    const size_t at = offsetOf(text, caretPos - 1);
    text.erase(at, TextUtil::utf8CharLength(text, at));
    caretPos--;
    setPasswordTest();
}

bool TField::closeInput() {
    if (ChatTextField::isShow) {
        auto chat = ChatTextField::gI();
        if (chat->tfChat && !chat->tfChat->text.empty()) chat->sendChat();
        if (chat->tfChat) chat->tfChat->setFocus(false);
        ChatTextField::isShow = false;
        GameCanvas::isSendChatpopup = true;
        return true;
    }
    auto* windows = chatWindows.get();
    if (const auto taken = windows ? windows->closeChatInput() : std::nullopt) return *taken;
    return false;
}

void TField::setPasswordTest() {
    if (inputType != INPUT_TYPE_PASSWORD) return;
    // All asterisks, a pending multi-tap character too: a password is never painted in clear.
    passwordText.assign(static_cast<size_t>(length(text)), '*');
}

void TField::paint(mGraphics& g) { paintBody(g, true, false); }

void TField::paint(mGraphics& g, bool isSetClip) { paintBody(g, isSetClip, false); }

void TField::paintNew(mGraphics& g) { paintBody(g, false, true); }

void TField::paintBody(mGraphics& g, bool clip, bool form) {
    const bool password = inputType == INPUT_TYPE_PASSWORD;
    // Also when the owner made it a password field after giving it its text.
    setPasswordTest();
    paintedText = password ? passwordText : text;
    timeFocus = (timeFocus + 1) % 16000;
    int c = 3;
    if (isFocus && !paintedText.empty() && caretPos >= 1) {
        c += textWidth(paintedText.substr(0, offsetOf(paintedText, caretPos)));
    }
    AvMain::paintRect(g, x, y, width, height + 1, AvMain::BOR_NO, CanvasDisplay::isTouch || isFocus ? 0 : 1);
    if (refusedSign > 0) {
        // Two pixels of red inside the box's rounded corners.
        g.setColor(kRefusedColor);
        g.drawRect(x + 1, y + 1, width - 3, height - 1);
        g.drawRect(x + 2, y + 2, width - 5, height - 3);
    }

    int tx = 0, ty = 0;
    if (!form) {
        if (clip) g.setClip(x + 2, y + 2, width - 4, height - 3);
        tx = g.getTranslateX();
        ty = g.getTranslateY();
    }
    g.translate(-xCamText, 0);
    // Asterisks sit high in the line, so the mask is drawn lower than text.
    int shift = password ? 3 : 0;
    std::shared_ptr<mFont> font = mFont::tahoma_7_black;
    if (paintedText.empty()) {
        paintedText = strnull;
        shift = 0;
        font = mFont::tahoma_7_white;
    }
    if (font) font->drawString(g, paintedText, x + 4, y + shift + height / 2 - 5, mFont::LEFT);
    if (isFocus && timeFocus % 16 >= 13) {
        // The measured width already counts trailing spaces: shifting by xSpace as well would
        // put the caret past the place of the next character.
        g.setColor(0);
        g.fillRect(x + c, y + height / 2 - 7, 1, 14);
    }
    if (form) {
        g.translate(xCamText, 0);
        return;
    }
    CanvasDisplay::resetTrans(g);
    g.translate(tx, ty);
}

void TField::updatePointer() { updatePointer(0); }

void TField::updatePointer(int camY) {
    // A tap on the lower half of the command bar belongs to the soft keys.
    if (!GameCanvas::isPointerSelect ||
        !GameCanvas::isPoint(0, 0, MotherCanvas::w, MotherCanvas::h - CanvasDisplay::hCommand / 2)) {
        return;
    }
    if (GameCanvas::isPoint(x, y - camY - 6, width, height + 12)) {
        setFocusWithKb(true);
    } else {
        setFocus(false);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const std::vector<std::string> startPrint(std::begin(TField::print), std::end(TField::print));
const bool startIsQwerty = TField::isQwerty;
const int startLastKey = TField::lastKey;
const int startTypeXpeed = TField::typeXpeed;

}  // namespace

void TField::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    currentTField = {};
    isQwerty = startIsQwerty;
    lastKey = startLastKey;
    xDu = {};
    typeXpeed = startTypeXpeed;
    std::copy(startPrint.begin(), startPrint.end(), std::begin(print));
}

CORVESSA_STATIC_RESET(TField);
