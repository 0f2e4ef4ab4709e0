/*
 * Asks for text as a one-field prompt (tfInput) or as a form (mtfInput), with isMore telling the
 * input, update, paint and answer code which one is live. Either setinfo drops the other mode's
 * fields, sizes the box from the screen and places fields and commands, so it has to run before
 * the dialog is used. Each update reads keys and pointer before it advances the camera and the
 * fields. Command 0 gathers the texts, sends them with the form id and puts a waiting dialog in
 * this one's place.
 */
#include "ui/InputDialog.h"

#include <algorithm>

#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

int InputDialog::hTouch = 0;
int InputDialog::istouchMore = 15;
std::shared_ptr<iCommand> InputDialog::cmdInputServer;

InputDialog::InputDialog() {
    fontInput = mFont::tahoma_7_white;
    isBack = true;
    cmdClose = std::make_shared<iCommand>(T::close, -1);
    hTouch = CanvasDisplay::isTouch ? iCommand::hButtonCmdNor + 5 : 0;
    istouchMore = 15;
    cmdInputServer = std::make_shared<iCommand>(T::xong, 0);
}

InputDialog::~InputDialog() = default;

// Layout, painting and focus scrolling all take the row pitch from here, so captions, fields and
// camera stay in line.
int InputDialog::step() { return TField::getHeight() + 18; }

void InputDialog::setinfo(const std::string& info, const std::shared_ptr<iCommand>& cmd, bool isNum,
                          const std::string& nameInput) {
    listnew.reset();
    isMore = false;
    isNew = false;
    left.reset();
    right.reset();
    center.reset();
    mtfInput.clear();
    wDia = std::min(MotherCanvas::w - 30, 200);
    strinfo = fontInput ? fontInput->splitFontArray(info, wDia - 20) : std::vector<std::string>{info};
    name = nameInput;
    // Text lines count 15 pixels, the pitch paint uses. With a field height of 20, hCommand 25,
    // two lines and no touch: 20 + 25 + 30 + 0 + 15 + 10 = 100.
    hDia = TField::getHeight() + CanvasDisplay::hCommand + 15 * static_cast<int>(strinfo.size()) + hTouch +
           istouchMore + 10;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::h - hDia - 2 * CanvasDisplay::hCommand + 15;
    // Measured from the screen's bottom, not from yDia: the field ends hTouch + 8 pixels above the
    // box's lower edge however many text lines stand over it.
    tfInput = std::make_shared<TField>(
        xDia + 10, MotherCanvas::h - 2 * CanvasDisplay::hCommand - hTouch - TField::getHeight() + 7, wDia - 20);
    tfInput->maxTextLenght = 100;
    if (isNum) tfInput->inputType = TField::INPUT_TYPE_NUMERIC;
    tfInput->setText("");
    if (CanvasDisplay::isTouch) {
        if (cmd) cmd->setPos(xDia + wDia / 2, yDia + hDia - iCommand::hButtonCmdNor / 2 - 5, nullptr, cmd->caption);
        cmdClose->setPos(xDia + wDia - 13, yDia + 13, MainTab::fraCloseTab, "");
        right = cmdClose;
        left = cmd;
        tfInput->title = info;
        if (CanvasDisplay::isTouchNoOrPC()) tfInput->setFocus(true);
        backCMD = cmdClose;
        okCMD = cmd;
    } else {
        center = cmd;
        left = cmdClose;
        tfInput->setFocus(true);
        right = tfInput->cmdClear;
    }
}

void InputDialog::setinfo(const std::vector<std::string>& info, const std::string& nameForm, int Id,
                          const std::shared_ptr<iCommand>& cmdGiven, const std::string& strNote) {
    // From here on the local cmd is used, so a caller's own command and the shared one are placed
    // alike.
    const std::shared_ptr<iCommand> cmd = cmdGiven ? cmdGiven : cmdInputServer;
    listnew.reset();
    mStrNote.clear();
    IDInputserver = static_cast<int16_t>(Id);
    isMore = true;
    isNew = false;
    left.reset();
    right.reset();
    center.reset();
    tfInput.reset();
    wDia = std::min(MotherCanvas::w - 30, 160);
    const int n = static_cast<int>(info.size());
    strinfo = info;
    name = nameForm;
    hDia = CanvasDisplay::hCommand + n * step() + hTouch + istouchMore + 6;
    if (!strNote.empty()) {
        mStrNote = mFont::tahoma_7b_red ? mFont::tahoma_7b_red->splitFontArray(strNote, wDia - 10)
                                        : std::vector<std::string>{strNote};
        hDia += CanvasDisplay::hText * static_cast<int>(mStrNote.size());
    }
    // Space kept free below the box; a form higher than what remains is cut to that limit and
    // scrolls.
    const int below = CanvasDisplay::isTouch ? CanvasDisplay::hCommand : 2 * CanvasDisplay::hCommand;
    const int limit = MotherCanvas::h - below;
    xDia = MotherCanvas::hw - wDia / 2;
    fullHeight_ = 0;
    if (hDia > limit) {
        fullHeight_ = hDia;
        hDia = limit;
        // Since hDia is now h - below, this always comes to 15, the top margin of a scrolling
        // form.
        yDia = MotherCanvas::h - hDia - below + 15;
        // The camera's range is the part that does not fit: a form of 400 in a limit of 300
        // scrolls from 0 to 100.
        listnew = std::make_shared<ListNew>(xDia, yDia, wDia, hDia, 0, 0, std::max(0, fullHeight_ - hDia), true);
    } else {
        yDia = MotherCanvas::h - 2 * CanvasDisplay::hCommand - hDia + 15;
    }
    mtfInput.clear();
    for (int j = 0; j < n; ++j) {
        // Each field starts 13 pixels under its caption, which paint draws from the same base with
        // -5 instead of +8. The positions are unscrolled; the camera offset is applied when
        // painting and when testing taps.
        mtfInput.push_back(std::make_shared<TField>(
            xDia + 10, yDia + j * step() + istouchMore + CanvasDisplay::hCommand + 8, wDia - 20));
    }
    // A form without fields still answers: its confirm sends the id and no texts.
    const bool hasFields = !mtfInput.empty();
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(xDia + wDia - 13, yDia + 13, MainTab::fraCloseTab, "");
        right = cmdClose;
        cmd->setPos(xDia + wDia / 2, yDia + hDia - iCommand::hButtonCmdNor / 2 - 3, nullptr, cmd->caption);
        left = cmd;
        if (CanvasDisplay::isTouchNoOrPC()) {
            if (hasFields) mtfInput[0]->setFocus(true);
            backCMD = right;
            okCMD = left;
        }
    } else {
        center = cmd;
        left = cmdClose;
        if (hasFields) {
            mtfInput[0]->setFocus(true);
            right = mtfInput[0]->cmdClear;
        }
    }
}

void InputDialog::setNameDefaul(const std::vector<std::string>& texts) {
    // Surplus texts are ignored, and fields without a text keep what they hold.
    const size_t n = std::min(texts.size(), mtfInput.size());
    for (size_t i = 0; i < n; ++i) mtfInput[i]->setText(texts[i]);
}

void InputDialog::setPasswordFields() {
    // Reaches only the form's fields, and setinfo builds those anew, so this must follow the
    // form's setinfo.
    for (auto& f : mtfInput) {
        f->inputType = TField::INPUT_TYPE_PASSWORD;
        f->setPasswordTest();
    }
}

void InputDialog::commandTab(int index, int subIndex) {
    if (index == 0) {
        std::vector<std::string> texts;
        if (isMore) {
            for (auto& f : mtfInput) texts.push_back(f->text);
        } else if (tfInput) {
            texts.push_back(tfInput->text);
        } else {
            // Neither kind of field exists before a setinfo: nothing is sent and the dialog stays
            // open.
            return;
        }
        GlobalService::InputServer(IDInputserver, texts);
        // What was typed (maybe a password) does not outlive the request.
        for (auto& t : texts) std::fill(t.begin(), t.end(), '\0');
        for (auto& f : mtfInput) f->setText("");
        if (tfInput) tfInput->setText("");
        // The open dialogs end first, so that the waiting dialog started next is not ended with
        // them.
        CanvasScreens::end_Dialog();
        CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
    } else if (index == -1) {
        closeDialog();
    }
    MainDialog::commandTab(index, subIndex);
}

void InputDialog::closeDialog() {
    // Only this dialog: the layer it is not on is left alone.
    if (CanvasScreens::currentDialog.get() == this) {
        CanvasScreens::currentDialog.reset();
    } else if (CanvasScreens::subDialog.get() == this) {
        CanvasScreens::subDialog.reset();
    }
}

void InputDialog::keypress(int keyCode) {
    if (!isMore) {
        if (tfInput) tfInput->keyPressed(keyCode);
        return;
    }
    // Only the first focused field gets the key; without a focused field the key is dropped.
    for (auto& f : mtfInput) {
        if (f->isFocused()) {
            f->keyPressed(keyCode);
            return;
        }
    }
}

void InputDialog::update() {
    updatekey();
    updatePointer();
    if (isMore) {
        if (listnew) listnew->moveCamera();
        for (auto& f : mtfInput) f->update();
    } else if (tfInput) {
        tfInput->update();
        // The right soft key is set again on each update, so it stays the prompt field's clear
        // command on key devices.
        if (!CanvasDisplay::isTouch) right = tfInput->cmdClear;
    }
    MainDialog::update();
}

// Needs at least one field, since it indexes the list and divides by its size; updatekey checks
// this before calling. Without a focused field the step counts from field 0.
void InputDialog::moveFocus(int delta) {
    const int n = static_cast<int>(mtfInput.size());
    int k = 0;
    for (int i = 0; i < n; ++i) {
        if (mtfInput[i]->isFocused()) {
            k = i;
            break;
        }
    }
    mtfInput[k]->setFocus(false);
    // Adding n before the second remainder keeps the index from going negative: with 3 fields, -1
    // from field 0 gives (-1 + 3) % 3 = 2, the last one.
    const int next = ((k + delta) % n + n) % n;
    mtfInput[next]->setFocus(true);
    if (!CanvasDisplay::isTouch) right = mtfInput[next]->cmdClear;
    if (!listnew) return;
    // Coming round the end sends the camera straight to the start or the limit, so the title side
    // or the notes under the last field come fully into view.
    const bool wrapped = delta > 0 ? next == 0 : next == n - 1;
    if (wrapped) {
        listnew->cmtoX = delta > 0 ? 0 : listnew->cmxLim;
    } else {
        // Aims to leave a quarter of the box above the focused row: row 3 at a pitch of 38 in a
        // box of 200 gives 114 - 50 = 64. The inner max keeps the upper bound from falling below
        // 0, which std::clamp requires.
        listnew->cmtoX = std::clamp(next * step() - hDia / 4, 0, std::max(0, listnew->cmxLim));
    }
}

void InputDialog::updatekey() {
    if (isMore && !mtfInput.empty()) {
        if (MotherCanvas::keyMyHold[8]) {
            moveFocus(1);
            // Without clearing the hold, the same flag would move the focus again on the next
            // update.
            GameCanvas::clearKeyHold(8);
        } else if (MotherCanvas::keyMyHold[2]) {
            moveFocus(-1);
            GameCanvas::clearKeyHold(2);
        }
    }
    AvMain::updatekey();
    updatekeyPC();
}

void InputDialog::updatePointer() {
    if (isMore) {
        if (listnew) {
            // The camera takes the pointer before the fields, so they test taps against the offset
            // of this update.
            listnew->update_Pos_UP_DOWN();
            // The band starts at the same height as paint's clip, so a field scrolled up behind
            // the title gets no pointer.
            if (GameCanvas::isPoint(xDia, yDia + istouchMore + CanvasDisplay::hCommand / 2, wDia,
                                    hDia - 2 * CanvasDisplay::hCommand)) {
                for (auto& f : mtfInput) f->updatePointer(listnew->cmx);
            }
        } else {
            for (auto& f : mtfInput) f->updatePointer();
        }
    } else if (tfInput) {
        tfInput->updatePointer();
    }
    AvMain::updatePointer();
}

void InputDialog::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    AvMain::paintRect(g, xDia, yDia, wDia, hDia, 2, 4);
    g.setColor(0xF3B74E);
    g.fillRoundRect(xDia + 15, yDia + 5, wDia - 25, 16, 4, 4);
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, name, xDia + wDia / 2, yDia + 7, mFont::CENTER);
    const int y0 = yDia + istouchMore + CanvasDisplay::hCommand;
    if (listnew) {
        const int bottom = CanvasDisplay::isTouch ? 2 * CanvasDisplay::hCommand : CanvasDisplay::hCommand;
        // The box and title are already painted, so they stay put; only captions, fields and notes
        // are clipped and moved by the camera.
        g.setClip(xDia, y0 - CanvasDisplay::hCommand / 2, wDia, hDia - CanvasDisplay::hCommand / 2 - bottom);
        g.translate(0, -listnew->cmx);
    }
    const int y = y0 - 5;
    if (isMore) {
        for (size_t j = 0; j < mtfInput.size(); ++j) {
            const int yj = y + static_cast<int>(j) * step();
            // The caption list may be shorter than the field list; such a field is painted without
            // a caption.
            if (fontInput && j < strinfo.size())
                fontInput->drawString(g, strinfo[j], MotherCanvas::w / 2, yj, mFont::CENTER);
            mtfInput[j]->paintNew(g);
        }
        // Notes begin where the next row would, directly after the last field.
        const int yNote = y + static_cast<int>(mtfInput.size()) * step();
        for (size_t i = 0; i < mStrNote.size(); ++i) {
            if (mFont::tahoma_7b_white) {
                mFont::tahoma_7b_white->drawString(g, mStrNote[i], xDia + 5,
                                                   yNote + CanvasDisplay::hText * static_cast<int>(i), mFont::LEFT);
            }
        }
    } else {
        for (size_t i = 0; i < strinfo.size(); ++i) {
            if (fontInput)
                fontInput->drawString(g, strinfo[i], MotherCanvas::w / 2, y + 15 * static_cast<int>(i), mFont::CENTER);
        }
        if (tfInput) tfInput->paint(g);
    }
    // Undoes the scroll before the commands are painted, as their positions are fixed to the box.
    if (listnew) CanvasDisplay::resetTrans(g);
    paintCmd(g);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startIstouchMore = InputDialog::istouchMore;

}  // namespace

void InputDialog::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    hTouch = {};
    // The kept value is 15, read before any construction could write the field.
    istouchMore = startIstouchMore;
    cmdInputServer = {};
}

CORVESSA_STATIC_RESET(InputDialog);
