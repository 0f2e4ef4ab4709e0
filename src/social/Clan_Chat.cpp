/*
 * Shows the crew chat as a flat list of equally high rows and answers join requests found in it.
 * Each message is a run of rows sharing one id: a head row with a positive lenghtText, the other
 * wrapped rows, then a row for the time. addOneChat picks the look for a kind of message and
 * addStringClan cuts it into rows. Selection, scrolling, tapping and painting all work by row
 * index times row height, and step back to a head row to find the message. setPos has to run
 * before use, since it makes the input field and the commands.
 */
#include "social/Clan_Chat.h"

#include <algorithm>

#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "social/ChatTabScreen.h"
#include "social/Clan_Screen.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/MainTextChat.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

// Never below 1, because tapping and painting divide by it.
int lineHeight() { return std::max(1, CanvasDisplay::hText); }

// The text wrapped in the bold small font; line breaks always start a new line.
std::vector<std::string> wrapBold(const std::string& text, int width) {
    std::vector<std::string> out;
    size_t start = 0;
    // The bound includes text.size(), so an empty text or one that ends in a line break still
    // yields a last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (mFont::tahoma_7b_white && width > 0 && !part.empty()) {
            auto pieces = mFont::tahoma_7b_white->splitFontArray(part, width);
            // A part that is not empty always gives at least one line, even when the font returns
            // no pieces for it.
            if (pieces.empty()) pieces.push_back(part);
            out.insert(out.end(), pieces.begin(), pieces.end());
        } else {
            out.push_back(part);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Empty for a name with no row in the member list, in which case paint draws no caption at the
// right.
std::string captionOf(const std::string& member) {
    const auto row = Clan_Screen::getMemInCLan(member);
    return row ? InfoMemList::getCaptionClan(row->chucInClan) : std::string();
}

}  // namespace

// Hands out the crew's own list by reference, so edits here change the crew's history. Without a
// crew it is the tab's spare list, and callers need no null test.
mVector<std::shared_ptr<MainTextChat>>& Clan_Chat::lines() { return clan ? clan->vecChatCLan : noLines; }

void Clan_Chat::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    placeContent(xBe_, yBe_, wCon_, hCon_, miniItem_, hchat);
    tfchat = std::make_shared<TField>(xBe + 60, 0, wCon - 60);
    // Set after construction because the field's height is needed to rest it on the bottom edge of
    // the content box.
    tfchat->y = yBe + hCon - tfchat->height;
    tfchat->strnull = T::TroChuyen;
    tfchat->name = T::TroChuyen;
    tfchat->setFocus(true);
    // Has to follow the creation of the field, whose height is taken off the visible area. It also
    // rebuilds the camera, so the jump to the newest row comes after it.
    recomputeLimit();
    CamDetailChat.cmx = CamDetailChat.cmtoX = CamDetailChat.cmxLim;
    cmdView = std::make_shared<iCommand>(T::view, CMD_VIEW, this);
    cmdChoVaoClan = std::make_shared<iCommand>(T::chapnhan, CMD_ACCEPT, this);
    cmdTuChoiVaoClan = std::make_shared<iCommand>(T::tuchoi, CMD_REFUSE, this);
    cmdChat = std::make_shared<iCommand>(T::chat, CMD_CHAT, this);
    if (CanvasDisplay::isTouch) center = cmdChat;
}

void Clan_Chat::recomputeLimit() {
    const int field = tfchat ? tfchat->height : 0;
    const int visible = std::max(0, hCon - field);
    // Can be negative when the rows do not fill the view; only the camera's copy is held at 0.
    // With rows of 12, a box of 200 and a field of 20, 20 rows give 240 - 180 = 60, while 10 rows
    // give -60.
    limY = lines().size() * lineHeight() - visible;
    CamDetailChat = ListNew(xBe, yBe, wCon, visible, 0, 0, std::max(0, limY), true);
}

void Clan_Chat::addOneChat(int16_t id, int16_t idMem, const std::string& nameMem, const std::string& text,
                           int8_t action, int64_t time) {
    const auto& me = GameScreenState::player;
    switch (action) {
        case EVENT_CHAT: {
            // Own messages are told by member id rather than name, and the background chosen here
            // also decides the side the bubble takes.
            const bool own = me && idMem == me->ID;
            addStringClan(id, text, nameMem, captionOf(nameMem), own ? BG_BLUE : BG_BLUE_DARK, -1, idMem, time);
            break;
        }
        // The 1 ends up in the head's typeEvent, the field that paint and takeJoinRequest test;
        // the other kinds pass -1.
        case EVENT_XIN_VAO_CLAN: addStringClan(id, text, nameMem, "", BG_ORANGE, 1, idMem, time); break;
        case EVENT_MAU_DO: addStringClan(id, text, nameMem, "", BG_RED, -1, idMem, time); break;
        // A notice is headed by the fixed title, and the member's name moves to the right-hand
        // caption.
        case EVENT_THONG_BAO: addStringClan(id, text, T::thongbaobang, nameMem, BG_ORANGE, -1, idMem, time); break;
        case EVENT_DONATE: addStringClan(id, text, nameMem, captionOf(nameMem), BG_GREEN, -1, idMem, time); break;
        // A kind not listed adds no rows.
        default: break;
    }
}

void Clan_Chat::addStringClan(int ID, const std::string& str, const std::string& nametext, const std::string& textRight,
                              int typeBg, int IDEvent, int IdMem, int64_t time) {
    if (str.empty()) return;
    const auto& window = CanvasScreens::chatTabScr;
    const int width = (window ? window->wCon : wCon) - 12;
    // The line break gives the name a head row of its own. A red message has name and text running
    // on in the same row instead.
    const auto pieces = wrapBold(nametext + (typeBg == BG_RED ? " " : "\n") + str, width);
    auto& list = lines();
    const auto& me = GameScreenState::player;
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto line = std::make_shared<MainTextChat>(pieces[i], int8_t{0});
        // Every row of the message carries the id, as RemoveChat finds the run by it.
        line->IdText = static_cast<int16_t>(ID);
        if (i == 0) {
            if (typeBg != BG_RED) line->textRight = textRight;
            if (typeBg == BG_BLUE_DARK) line->typeLeftRight = 2;
            if (typeBg == BG_BLUE) line->typeLeftRight = 1;
            line->nameText = nametext;
            // The head counts all rows of its message including the time row: a name and two rows
            // of text are 3 pieces, so it stores 4. Capped at 127 to fit the signed byte.
            line->lenghtText = static_cast<int8_t>(std::min<size_t>(pieces.size() + 1, 127));
            line->typeBg = static_cast<int8_t>(typeBg);
            line->typeEvent = static_cast<int8_t>(IDEvent);
            line->IDMem = static_cast<int16_t>(IdMem);
            // Matches only when the head row holds the name alone, which then reads as "you" in
            // its own colour.
            if (me && line->text == me->name) {
                line->text = T::ban;
                line->color = 4;
            }
        }
        list.addElement(line);
    }
    auto stamp = std::make_shared<MainTextChat>("", int8_t{0});
    stamp->IdText = static_cast<int16_t>(ID);
    stamp->timeBegin = time;
    stamp->setTimePaint();
    list.addElement(stamp);
    // Trimming comes before the limit is worked out, so the limit fits the rows that remain.
    trimHistory(list);
    const int field = tfchat ? tfchat->height : 0;
    limY = list.size() * lineHeight() - (hCon - field);
    // The time row is the extra one in the count. While everything still fits in the view, the
    // camera is left alone.
    if (limY > 0) ChatTabScreen::followNewLines(CamDetailChat, limY, static_cast<int>(pieces.size()) + 1, hCon);
}

void Clan_Chat::RemoveChat(int16_t id) {
    auto& list = lines();
    // Finds the first row with the id, then the loop below removes rows while the id stays the
    // same. With an unknown id the index reaches the end and nothing is removed.
    int i = 0;
    while (i < list.size() && !(list.elementAt(i) && list.elementAt(i)->IdText == id)) ++i;
    while (i < list.size() && list.elementAt(i) && list.elementAt(i)->IdText == id) list.removeElementAt(i);
    const int field = tfchat ? tfchat->height : 0;
    const int limit = list.size() * lineHeight() - (hCon - field);
    if (limit > 0) CamDetailChat.cmxLim = limit;
}

// Counts heads from the newest row back and cuts just before the oldest one kept, so a message is
// never split. With a limit of 3 and heads at rows 0, 4, 7 and 11, the scan stops at 4, rows 0 to
// 3 go and the head at 4 becomes row 0.
void Clan_Chat::checkRemoveChat() {
    auto& list = lines();
    int heads = 0;
    int keepFrom = 0;
    for (int i = list.size() - 1; i >= 0; --i) {
        const auto& l = list.elementAt(i);
        if (l && l->lenghtText > 0 && ++heads == MAX_MESSAGES) {
            keepFrom = i;
            break;
        }
    }
    for (int i = 0; i < keepFrom; ++i) list.removeElementAt(0);
    if (heads > MAX_MESSAGES - 1) {
        // Rebuilding the camera loses its position, so it is put at the newest row again before
        // setXCam aims it at the selection.
        recomputeLimit();
        if (limY > 0) CamDetailChat.cmx = CamDetailChat.cmtoX = CamDetailChat.cmxLim;
        setXCam();
    }
}

void Clan_Chat::setXCam() {
    const int extra = chatCur ? chatCur->lenghtText : 0;
    // Aims past the end of the selected message, less a quarter of the box. Row 10 with a length
    // of 3, rows of 12 and a box of 200 give 13 * 12 - 50 = 106. With no message chosen the length
    // counts as 0.
    CamDetailChat.setToX((idSelect + extra) * lineHeight() - hCon / 4);
}

void Clan_Chat::updateTime() {
    for (const auto& l : lines()) {
        if (l && l->timeBegin >= 1) l->setTimePaint();
    }
}

void Clan_Chat::beginFocus() {
    const auto& list = lines();
    idSelect = 0;
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.elementAt(i) && list.elementAt(i)->lenghtText > 0) {
            idSelect = i;
            break;
        }
    }
    // Trimming uses the selection through setXCam, so a head is chosen before it. Row numbers may
    // shift when old rows go, hence the second search after it.
    checkRemoveChat();
    idSelect = headAtOrAbove(lines().size() - 1);
    if (idSelect < 0) idSelect = 0;
    setXCam();
    updateTime();
}

// Maps any row to the head of its message. A row past the end is pulled back to the last one; -1
// means no head was found, as with an empty list.
int Clan_Chat::headAtOrAbove(int r) {
    const auto& list = lines();
    for (int i = std::min(r, list.size() - 1); i >= 0; --i) {
        if (list.elementAt(i) && list.elementAt(i)->lenghtText > 0) return i;
    }
    return -1;
}

// True only for a crew officer and the head row of a join request. It then also fills memCur,
// which the view, accept and refuse commands work on; otherwise memCur stays as it was.
bool Clan_Chat::takeJoinRequest(int r) {
    const auto& list = lines();
    if (r < 0 || r >= list.size() || !MainClan::isPhongChuc()) return false;
    const auto& head = list.elementAt(r);
    if (!head || head->typeEvent != EVENT_XIN_VAO_CLAN) return false;
    memCur = std::make_shared<InfoMemList>(head->IDMem);
    memCur->name = head->nameText;
    // The chat row's id goes back to the server with the answer, tying it to this request.
    memCur->idEvent = head->IdText;
    return true;
}

void Clan_Chat::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case CMD_VIEW:
            if (!memCur) return;
            {
                mVector<std::shared_ptr<iCommand>> buttons;
                buttons.addElement(cmdChoVaoClan);
                buttons.addElement(cmdTuChoiVaoClan);
                CanvasScreens::Start_Normal_DiaLog(memCur->name + T::muonvaoClan, buttons, true);
            }
            return;
        case CMD_ACCEPT:
        case CMD_REFUSE:
            CanvasScreens::end_Dialog();
            if (memCur) SocialRequests::Clan_CMD(index == CMD_ACCEPT ? 7 : 16, memCur->name, memCur->idEvent, 0);
            return;
        case CMD_CHAT: sendChat(); return;
        default: return;
    }
}

void Clan_Chat::update() {
    CamDetailChat.moveCamera();
    if (tfchat) tfchat->update();
    // Trimming and new time labels wait until the camera rests at its limit, so rows do not shift
    // under a player reading older messages.
    if (MotherCanvas::gameTick % REFRESH_TICKS == 0 && CamDetailChat.cmx == CamDetailChat.cmxLim) {
        checkRemoveChat();
        updateTime();
    }
}

void Clan_Chat::updatekey() {
    const auto& list = lines();
    const int step = takeVerticalStep();
    if (step != 0 && list.size() > 0) {
        int r = std::clamp(idSelect + step, 0, list.size() - 1);
        while (r > 0 && r < list.size() - 1 && !(list.elementAt(r) && list.elementAt(r)->lenghtText > 0)) r += step;
        // Stepping down from the last message ends on its time row, which is no head. With heads
        // at 0 and 4 in 8 rows, going down from 4 runs to 7 and comes back to 4.
        if (!(list.elementAt(r) && list.elementAt(r)->lenghtText > 0)) r = headAtOrAbove(r);
        if (r >= 0) idSelect = r;
        // Set before setXCam, which adds this message's length. The left key is cleared first, so
        // it offers the view command only while a request is selected.
        chatCur = idSelect < list.size() ? list.elementAt(idSelect) : nullptr;
        left = nullptr;
        if (takeJoinRequest(idSelect)) left = cmdView;
        setXCam();
    }
    AvMain::updatekey();
}

void Clan_Chat::updatePointer() {
    CamDetailChat.update_Pos_UP_DOWN();
    if (tfchat) tfchat->updatePointer();
    const int field = tfchat ? tfchat->height : 0;
    if (!GameCanvas::isPointerSelect || !GameCanvas::isPoint(xBe, yBe, wCon, hCon - field)) return;
    // Adding the scroll turns the screen position into a row: a tap at 76 with the box at 40, a
    // scroll of 100 and rows of 12 gives 136 / 12 = 11.
    const int r = (GameCanvas::py - yBe + CamDetailChat.cmx) / lineHeight();
    if (r < 0 || r >= lines().size()) return;
    // The tap is used up only when it falls on a row; on empty space it stays available to others.
    GameCanvas::isPointerSelect = false;
    idSelect = std::max(0, headAtOrAbove(r));
    if (takeJoinRequest(idSelect)) cmdView->perform();
}

void Clan_Chat::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    SocialPictures::gI().need();
    const int ht = lineHeight();
    const int field = tfchat ? tfchat->height : 0;
    if (tfchat) tfchat->paint(g);
    // The donation state left of the field.
    const int boxY = yBe + hCon - field;
    paintRect(g, xBe, boxY, 60 - miniItem, field + 1, 0, 1);
    const bool over = MainTab::CDDonateClan.timeCountDown <= 0;
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    if (imgDonateClan) g.drawImage(imgDonateClan, xBe - miniItem / 2 + 30, boxY + 9, centre);
    if (auto f = mFont::tahoma_7_white) {
        if (over) {
            f->drawString(g, T::tangqua, xBe + 30, boxY + 17, mFont::CENTER);
        } else {
            f->drawString(g, CountDownTicket::hourText(MainTab::CDDonateClan.timeCountDown), xBe + 18, boxY + 17,
                          mFont::LEFT);
        }
    }
    // The lines above the field.
    g.setClip(xBe, yBe, wCon, hCon - field);
    g.translate(0, -CamDetailChat.cmx);
    const auto& list = lines();
    // Starts 4 rows above the first one in view, because a bubble is drawn from its head and one
    // scrolled just off the top still has to be painted. At scroll 120 with rows of 12, row 10 is
    // first in view and painting begins at 6.
    minChat = std::max(0, CamDetailChat.cmx / ht - 4);
    maxChat = minChat + hChat;
    const bool officer = MainClan::isPhongChuc();
    for (int i = minChat; i <= maxChat && i < list.size(); ++i) {
        const auto& l = list.elementAt(i);
        if (!l) continue;
        const int ry = yBe + i * ht;
        if (l->lenghtText > 0) {
            paintBorder(g, l->typeBg, l->typeLeftRight, miniItem, l->lenghtText * ht - 2, ry, i == idSelect);
            if (auto f = setTextColor(l->color)) f->drawString(g, l->text, xBe + miniItem + 2, ry + 1, mFont::LEFT);
            if (l->typeEvent == EVENT_XIN_VAO_CLAN && officer) {
                // The button sits at the message's last row, the one with the time: for a length
                // of 4 and rows of 12 it is 34 below the head. Tapping any row of the request does
                // the same as the button.
                const int by = ry + (l->lenghtText - 1) * ht - 2;
                paintRectButton(g, xBe + miniItem + 15 - 15, by, 30, ht - 5, 3);
                if (auto f = mFont::tahoma_7_white) f->drawString(g, T::view, xBe + miniItem + 15, by, mFont::CENTER);
            }
        } else if (l->timeBegin >= 0) {
            if (auto f = mFont::tahoma_7_black) {
                f->drawString(g, l->textTime, xBe + wCon - miniItem, ry - 2, mFont::RIGHT);
            }
        } else if (auto f = setTextColor(l->color)) {
            f->drawString(g, l->text, xBe + miniItem + 2, ry + 1, mFont::LEFT);
        }
        if (!l->textRight.empty() && mFont::tahoma_7_white) {
            mFont::tahoma_7_white->drawString(g, l->textRight, xBe + wCon - miniItem, ry + 1, mFont::RIGHT);
        }
    }
    // Clears the scroll offset and the clip, so the commands are drawn in screen coordinates.
    CanvasDisplay::resetTrans(g);
    paintCmd(g);
}
