/*
 * Wraps one text field and turns its content into a bubble over the player, a server message and a
 * line in the chat window. Typed keys go straight to the field, while the phone soft key carries
 * index 1, which commandTab hands to sendChat. Painting and input here never check isShow, so the
 * caller has to.
 */
#include "ui/ChatTextField.h"

#include "base/Platform.h"
#include "net/GlobalService.h"
#include "ui/ChatLines.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

bool ChatTextField::isShow = false;
std::shared_ptr<ChatTextField> ChatTextField::instance;
Hook<ChatTextField::OwnBubble> ChatTextField::ownBubble{"ChatTextField::ownBubble"};

std::shared_ptr<ChatTextField> ChatTextField::gI() {
    if (!instance) instance = std::make_shared<ChatTextField>();
    return instance;
}

ChatTextField::ChatTextField() : tfChat(std::make_shared<TField>()) {
    tfChat->setFocus(true);
    // Must run before x is set, as centring uses the width from init: a canvas 800 wide on PC
    // gives width 390 at x 10.
    init();
    tfChat->x = GameMidlet::DEVICE == GameMidlet::PC ? 10 : (MotherCanvas::w - tfChat->width) / 2;
    tfChat->maxTextLenght = 70;
    tfChat->strnull = T::chat;
    // Phones send with a soft key; the desktop sends with enter.
    if (Platform::APK || Platform::IOS) right = std::make_shared<iCommand>(T::chat, 1);
}

void ChatTextField::init() {
    if (GameMidlet::DEVICE == GameMidlet::PC) {
        tfChat->y = MotherCanvas::h - tfChat->height - 10;
        tfChat->width = MotherCanvas::w / 2 - 10;
    } else {
        tfChat->y = MotherCanvas::h - iCommand::hButtonCmdNor - tfChat->height - 5;
        tfChat->width = MotherCanvas::w - 2 * TField::xDu - 20;
    }
}

// A toggle that leaves the text alone, so a half-typed line is still there on reopening.
void ChatTextField::setChat() {
    isShow = !isShow;
    if (isShow) tfChat->setPoiter();
}

void ChatTextField::sendChat() {
    const std::string text = tfChat->text;
    if (!text.empty()) {
        // The bubble comes first because the server message carries the hair part it returns; an
        // empty slot gives -1.
        const int hair = ownBubble.get() ? ownBubble->show(text) : -1;
        GlobalService::chatPopup(text, hair);
        ChatLines::addLine(T::tabServer, text, ChatLines::Kind::OwnSaid);
        tfChat->setText("");
    }
    // Outside the text check, so sending an empty line on touch still closes it.
    if (CanvasDisplay::isTouch) isShow = false;
}

void ChatTextField::keyPressed(int keyCode) { tfChat->keyPressed(keyCode); }

void ChatTextField::paint(mGraphics& g) {
    AvMain::paint(g);
    tfChat->paint(g);
}

void ChatTextField::commandTab(int index, int subIndex) {
    (void)subIndex;
    if (index == 1) {
        sendChat();
    } else if (index == 0) {
        GameCanvas::clearAll();
        tfChat->setText("");
        isShow = false;
        if (!CanvasDisplay::isTouch) tfChat->setFocus(true);
    }
}

void ChatTextField::updatekey() {
    tfChat->update();
    AvMain::updatekey();
}

void ChatTextField::updatePointer() {
    tfChat->updatePointer();
    AvMain::updatePointer();
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ChatTextField::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    isShow = {};
    // Dropping the instance makes the next gI build a fresh field, laid out for the current canvas
    // size.
    instance = {};
}

CORVESSA_STATIC_RESET(ChatTextField);
