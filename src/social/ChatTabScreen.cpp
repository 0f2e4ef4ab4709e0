/*
 * Runs the chat window: a strip of named tabs above the lines and input field of the selected one.
 * Incoming text goes through addNewChat, which finds the tab by name or makes it, while getCurTab
 * switches tabs and marks them read. idSelect is the selected index and tabCur the tab itself;
 * code that removes tabs has to keep both in step. CamTab scrolls the strip sideways and
 * CamDetailChat scrolls the text, both moved in update and applied in paint. The functions from
 * placeStrip on serve a second layout with four equal tabs, where the tab paints itself and takes
 * its own input.
 */
#include "social/ChatTabScreen.h"

#include <algorithm>

#include "base/ServerList.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "platform/EngineLog.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/ChatDetail.h"
#include "social/FriendList.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "social/MainTextChat.h"
#include "social/MsgSpamSetup.h"
#include "social/SocialPictures.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

constexpr int CMD_MENU = 0;
constexpr int CMD_CLOSE_CHAT = 1;
constexpr int CMD_CHAT = 3;
// Width of one strip slot. The tabs after the selected one start a slot later, leaving it two
// slots; paintTabs and updatePointer both count this way and must change together.
constexpr int kSlot = 30;
// Tab strip colours: a tab, the two phases of an unread one, the selected one, the frame.
constexpr int kTabColour = 0x7A5230;
constexpr int kTabNewA = 0xB8422E;
constexpr int kTabNewB = 0xE0A040;
constexpr int kTabSelected = 0xC8873A;
constexpr int kFrameColour = 0x866C4E;
// The text area is dark ink under the light line colours (white, green, yellow): on the cream
// paper they would not stand out.
constexpr int kTextArea = 0x3B2A1A;

bool keysAvailable() { return CanvasDisplay::isTouchNoOrPC(); }

}  // namespace

ChatTabScreen::ChatTabScreen() {
    w = std::min(225, MotherCanvas::w);
    h = std::min(194, MotherCanvas::h - CanvasDisplay::hCommand - 10);
    x = MotherCanvas::hw - w / 2;
    // Without touch the window moves up by half the command bar, which takes the bottom of the
    // screen.
    y = MotherCanvas::hh - h / 2 - (CanvasDisplay::isTouch ? 0 : CanvasDisplay::hCommand / 2);
    xBe = x + miniItem + 24;
    yBe = y + miniItem + 24;
    wCon = w - 2 * miniItem - 48;
    hCon = h - (3 * miniItem + 24);
    // Two rows more than fit, to balance the two rows above the view at which paintLines starts.
    // The test on hText avoids a division by zero.
    hChat = CanvasDisplay::hText > 0 ? hCon / CanvasDisplay::hText + 2 : 2;
    cmdMenu = std::make_shared<iCommand>(T::close, CMD_MENU, this);
    cmdCloseChat = std::make_shared<iCommand>(T::close + " " + T::TroChuyen, CMD_CLOSE_CHAT, this);
    cmdChat = std::make_shared<iCommand>(T::chat, CMD_CHAT, this);
    if (CanvasDisplay::isTouch) {
        // With touch, closing is a button in the window's corner, painted and polled by this
        // class; otherwise it is the left soft key.
        cmdMenu->setPos(x + w - 12, y + 12, MainTab::fraCloseTab, "");
    } else {
        left = cmdMenu;
    }
    menuCMD = cmdMenu;
    backCMD = cmdCloseChat;
}

std::shared_ptr<ChatDetail> ChatTabScreen::tabOf(const std::string& name) const {
    for (const auto& t : vecTabChat) {
        if (t && t->name == name) return t;
    }
    return nullptr;
}

void ChatTabScreen::addNewChat(const std::string& name, const std::string& FristContent, const std::string& content,
                               int8_t type, bool isFocus) {
    addNewChat(name, FristContent, content, type, isFocus, -1);
}

// Empty content just opens or selects the tab: no line is added and the event list is not touched.
// For a tab that already exists, type is ignored.
void ChatTabScreen::addNewChat(const std::string& name, const std::string& FristContent, const std::string& content,
                               int8_t type, bool isFocus, int color) {
    if (!content.empty()) {
        // This split serves the event list preview alone: its first piece, with "..." when more
        // follow. The tab receives the whole text and splits it itself.
        const auto pieces = splitChat(content, MainEvent::wShort - 50);
        const std::string preview = pieces.empty() ? "" : pieces[0] + (pieces.size() > 1 ? "..." : "");
        InfoMemList::setTypeEvent(-1, InfoMemList::ADD_CHAT, name, preview, 0, 0);
    }
    for (int i = 0; i < vecTabChat.size(); ++i) {
        const auto& tab = vecTabChat.elementAt(i);
        if (!tab || tab->name != name) continue;
        // Moves the index only; tabCur, the cameras and the soft keys follow when getCurTab runs,
        // as it does in Show.
        if (isFocus) idSelect = i;
        if (!content.empty()) tab->addString(FristContent + content, name, color);
        return;
    }
    // The strip keeps room: the oldest tab after the first, never the selected one, gives way.
    while (vecTabChat.size() >= MAX_TAB) {
        // Index 0 is never chosen, so the first tab survives. The check below ends the loop when
        // no tab stands at the chosen place.
        const int gone = idSelect == 1 ? 2 : 1;
        if (gone >= vecTabChat.size()) break;
        if (vecTabChat.elementAt(gone) == tabCur) tabCur = nullptr;
        vecTabChat.removeElementAt(gone);
        // Removal shifts later tabs down by one. With idSelect 3 and tab 1 gone, idSelect becomes
        // 2 and still means the same tab.
        if (idSelect > gone) --idSelect;
    }
    auto tab = std::make_shared<ChatDetail>(name, type);
    if (!content.empty()) tab->addString(FristContent + content, name, color);
    vecTabChat.addElement(tab);
    if (isFocus) idSelect = vecTabChat.size() - 1;
    if (!CanvasDisplay::isTouch) cmdMenu->caption = T::close;
    // The strip is measured in halves of wPaintTab, the selected tab counting as two. With
    // wPaintTab 60, wCon 167 and 7 tabs the limit is 60 * 8 / 2 - 167 = 73. updateCamTab uses the
    // same formula.
    const int limit = wPaintTab * (vecTabChat.size() + 1) / 2 - wCon;
    if (limit > 0) CamTab.cmxLim = limit;
}

// Opens a missing tab with empty content and adds the line directly, so a notice leaves no entry
// in the event list, unlike a line passed to addNewChat.
void ChatTabScreen::addNotice(const std::string& name, const std::string& content, int8_t type) {
    if (!tabOf(name)) addNewChat(name, "", "", type, false);
    if (auto t = tabOf(name)) t->addString(content, name, -1);
}

// When the check applies to this name, the line is accepted only if its tab is already open; it
// can't open a new one. Otherwise it takes the normal path.
void ChatTabScreen::addNewChatCheckSpam(const std::string& name, const std::string& FristContent,
                                        const std::string& content, int8_t type, bool isFocus) {
    if (MsgSpamSetup::isCheckSpam(MsgSpamSetup::CHECK_CHAT, name)) {
        if (tabOf(name)) {
            addNewChat(name, FristContent, content, type, isFocus);
        } else if (!FriendList::isGetListFriend) {
            // Held back until the friend list tells friends from strangers; say so once per line.
            platform::EngineLog::info(
                "Chat: a private line from a player without a tab was dropped; "
                "the friend list is not known yet");
        }
        return;
    }
    addNewChat(name, FristContent, content, type, isFocus, -1);
}

// Show ends in getCurTab, which turns the index selected here into tabCur. back is the screen that
// closing returns to.
void ChatTabScreen::openConversation(const std::string& name, std::shared_ptr<MainScreen> back) {
    addNewChat(name, "", "", ChatDetail::TYPE_CHAT, true);
    Show(std::move(back));
}

void ChatTabScreen::openChat(const std::string& name) {
    addNewChat(name, "", "", ChatDetail::TYPE_CHAT, true);
    if (MsgSpamSetup::isCheckSpam(MsgSpamSetup::CHECK_CHAT, name)) {
        if (auto tab = tabOf(name)) tab->addString(T::dangbatspamchat, name, -1);
    }
    // Entered by hand, since addNewChat above had no content and so skipped the event list.
    InfoMemList::setTypeEvent(-1, InfoMemList::ADD_CHAT, name, "", 0, 0);
    Show(GameScreenState::gameScreen());
}

// Starts again with the server tab alone at index 0, the place addNewChat never clears to make
// room. tabCur stays null until getCurTab runs, so painting and input have to allow for that.
void ChatTabScreen::beginCharacter() {
    vecTabChat.removeAllElements();
    tabCur = nullptr;
    idSelect = 0;
    addNewChat(T::tabServer, "", T::thongbao, ChatDetail::TYPE_SERVER, false);
    idSelect = 0;
    updateCamTab();
}

// Makes the tab at index current: clears its unread mark here and in the event list, scrolls to
// its newest line and sets the soft keys. Changing idSelect alone does none of this.
void ChatTabScreen::getCurTab(int index) {
    idSelect = index;
    if (index < 0 || index >= vecTabChat.size()) return;
    tabCur = vecTabChat.elementAt(index);
    if (!tabCur) return;
    // The event entry is matched by type and name, and the search stops at the first match.
    for (const auto& e : Player::vecEvent) {
        if (e && e->typeEvent == InfoMemList::ADD_CHAT && e->name == tabCur->name) {
            e->isNew = false;
            break;
        }
    }
    tabCur->isNew = false;
    updateCameraNew(0, NEW);
    if (keysAvailable()) {
        if (tabCur->tfchat) {
            if (!CanvasDisplay::isTouch) right = tabCur->tfchat->cmdClear;
            tabCur->tfchat->setFocus(true);
            center = cmdChat;
        } else {
            // A tab without a field clears both keys, or the previous tab's clear and send
            // commands would stay in reach.
            right = nullptr;
            center = nullptr;
        }
    }
    if (tabCur->name == T::hethong) Player::strHethong.clear();
}

void ChatTabScreen::checkRemoveTab(const std::string& name) {
    for (int i = 0; i < vecTabChat.size(); ++i) {
        const auto& tab = vecTabChat.elementAt(i);
        if (!tab || tab->name != name) continue;
        // Compared before the removal, so tabCur does not go on holding a tab that has left the
        // strip.
        if (tab == tabCur) tabCur = nullptr;
        vecTabChat.removeElementAt(i);
        // The size is read after the removal, so the limit passed is the new last index.
        idSelect = resetSelect(idSelect, vecTabChat.size() - 1, false);
        return;
    }
}

void ChatTabScreen::updateCamTab() {
    CamTab = ListNew(x, y, wCon, wItem + 2 * miniItem, 0, 0, wPaintTab * (vecTabChat.size() + 1) / 2 - wCon, true);
}

// Updates the scroll limit after size new lines and decides whether the view follows. With hCon_
// 140, hText 12, a limit growing from 600 to 624 and size 2: a target of 600 goes to 624, 500 goes
// to 524, and 400, being under 460, stays. A target of 0, as when the text did not yet fill the
// view, also goes to the end.
void ChatTabScreen::followNewLines(ListNew& cam, int limit, int size, int hCon_) {
    // Both values are taken before cmxLim changes, since the tests below compare against the old
    // end.
    const int oldLimit = cam.cmxLim;
    const int target = cam.cmtoX;
    cam.cmxLim = std::max(0, limit);
    if (target == 0 || target == oldLimit) {
        cam.cmtoX = cam.cmxLim;
    } else if (target < oldLimit - hCon_) {
        // Far up in the history: the reader stays where they are.
    } else {
        cam.cmtoX = target + size * CanvasDisplay::hText;
    }
}

// The limit is worked out from the lines already in vecDetail, so for an update the new ones must
// be appended before the call. The input field's height is taken off the visible area.
void ChatTabScreen::updateCameraNew(int size, int type) {
    const int field = tabCur && tabCur->tfchat ? tabCur->tfchat->height : 0;
    const int visible = hCon - field;
    const int lines = tabCur ? tabCur->vecDetail.size() : 0;
    const int limit = lines * CanvasDisplay::hText - visible;
    if (type == NEW) {
        CamDetailChat = ListNew(xBe, yBe, wCon, visible, 0, 0, limit, true);
        // Setting position and target together puts the newest line in view at once, with no glide
        // from the top.
        CamDetailChat.cmx = CamDetailChat.cmtoX = CamDetailChat.cmxLim;
        return;
    }
    followNewLines(CamDetailChat, limit, size, hCon);
}

// Trims long histories when the window is shown. It starts above TRIM_FROM but cuts down to
// TRIM_TO, counting lines rather than messages. Crew chat and crew info tabs are left alone.
void ChatTabScreen::checkRemove() {
    for (const auto& tab : vecTabChat) {
        if (!tab || tab->typeChat == ChatDetail::TYPE_CLAN_CHAT || tab->typeChat == ChatDetail::TYPE_CLAN_INFO)
            continue;
        if (tab->vecDetail.size() <= TRIM_FROM) continue;
        while (tab->vecDetail.size() > TRIM_TO) tab->vecDetail.removeElementAt(0);
        tab->setLim();
    }
}

void ChatTabScreen::Show(std::shared_ptr<MainScreen> last) {
    // With itself as the previous screen, closeChat would only show this window again.
    if (last.get() == this) last.reset();
    // Trimming comes before getCurTab below, which sets the text camera from the number of lines
    // left.
    checkRemove();
    MainScreen::Show(std::move(last));
    getCurTab(idSelect);
}

void ChatTabScreen::setxyPlus12() { MainScreen::setxyPlus12(); }

void ChatTabScreen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    paintPaper(g, x, y, w, h, w, PAPER_NORMAL);
    g.setColor(kTextArea);
    g.fillRect(xBe - 5, yBe - 5, wCon + 10, hCon + 10);
    g.setColor(kFrameColour);
    g.drawRect(xBe - 5, yBe - 5, wCon + 10, hCon + 10);
    paintTabs(g);
    // paintTabs leaves its clip and sideways shift set; they are undone here so that the field is
    // not drawn with them.
    CanvasDisplay::resetTrans(g);
    if (tabCur && tabCur->tfchat) tabCur->tfchat->paint(g);
    paintLines(g);
    CanvasDisplay::resetTrans(g);
    paintCmd(g);
    if (CanvasDisplay::isTouch && cmdMenu) cmdMenu->paint(g, cmdMenu->xCmd, cmdMenu->yCmd);
    // The scroll bar appears only when the text is taller than its area.
    if (tabCur && CamDetailChat.cmxLim > 0) tabCur->scrChat.paint(g);
}

// Draws the other tabs first and the selected one last, over its neighbours. With idSelect 1, tab
// 0 stands in slot 0, the selected tab starts at slot 1 and tab 2 moves to slot 3.
void ChatTabScreen::paintTabs(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    g.setClip(x + 12, y, w - 24, wItem + 10);
    g.translate(-CamTab.cmx, 0);
    const int top = y + 4;
    const int tall = wItem / 5 * 4;
    auto small = mFont::tahoma_7_white;
    for (int i = 0; i < vecTabChat.size(); ++i) {
        const auto& tab = vecTabChat.elementAt(i);
        if (!tab || i == idSelect) continue;
        const bool after = i > idSelect;
        const int tx = xBe + kSlot * (after ? i + 1 : i);
        int colour = kTabColour;
        // The colour changes every 4 ticks: with timeNew 0, ticks 0 to 3 show the first and 4 to 7
        // the second. timeNew shifts the phase for its tab.
        if (tab->isNew) colour = (MotherCanvas::gameTick + tab->timeNew) / 4 % 2 == 0 ? kTabNewA : kTabNewB;
        g.setColor(colour);
        g.fillRect(tx, top, after ? 31 : 30, tall);
        g.setColor(kFrameColour);
        g.drawRect(tx, top, after ? 31 : 30, tall);
        if (small) small->drawString(g, tab->shortName, tx + (after ? 4 : 2), top + 3, mFont::LEFT);
    }
    if (idSelect >= 0 && idSelect < vecTabChat.size()) {
        const auto& tab = vecTabChat.elementAt(idSelect);
        const int tx = xBe + kSlot * idSelect;
        g.setColor(kTabSelected);
        g.fillRect(tx, top, wPaintTab, tall);
        int shift = 0;
        if (idSelect == 0 && !CanvasDisplay::isDeviceStore() && Interface_Game::fraBorderNoti4) {
            const int s = ServerList::IndexServer;
            // Frame 3 is kept for language 1, so server indexes above 2 skip it: 2 gives frame 2,
            // 3 gives frame 4.
            const int frame = MotherCanvas::language == 1 ? 3 : (s > 2 ? s + 1 : s);
            Interface_Game::fraBorderNoti4->drawFrame(frame, tx + 8, top + tall / 2, mGraphics::TRANS_NONE,
                                                      mGraphics::HCENTER | mGraphics::VCENTER, g);
            // Moves the name right to make room for the icon.
            shift = 9;
        }
        if (tab && mFont::tahoma_7b_white) {
            mFont::tahoma_7b_white->drawString(g, tab->shortNameFocus, tx + wPaintTab / 2 + shift, top + 3,
                                               mFont::CENTER);
        }
    }
}

// Draws only the rows near the view, so the cost does not grow with the history. Rows are placed
// by their index and the camera shift brings them into the clip.
void ChatTabScreen::paintLines(mGraphics& g) {
    if (!tabCur) return;
    const int field = tabCur->tfchat ? tabCur->tfchat->height + 2 : 0;
    CanvasDisplay::resetTrans(g);
    // The clip reaches up to the frame: a line's glyphs rise above its y.
    g.setClip(xBe, yBe - 4, wCon, hCon - field + 4);
    g.translate(0, -CamDetailChat.cmx);
    const int ht = std::max(1, CanvasDisplay::hText);
    // Starts two rows above the view. With ht 12, cmx 240 and hChat 13 the rows run from 18 to 31,
    // the last included.
    minChat = std::max(0, CamDetailChat.cmx / ht - 2);
    maxChat = minChat + hChat;
    const int n = tabCur->vecDetail.size();
    for (int i = minChat; i <= maxChat && i < n; ++i) {
        const auto& line = tabCur->vecDetail.elementAt(i);
        if (!line) continue;
        if (auto font = setTextColor(line->color)) font->drawString(g, line->text, xBe, yBe + i * ht, mFont::LEFT);
    }
}

void ChatTabScreen::update() {
    if (inBehind) return;
    updateLastScreen();
    CamDetailChat.moveCamera();
    CamTab.moveCamera();
    if (tabCur) {
        // Set after moveCamera, so the scroll bar shows this tick's position.
        tabCur->scrChat.setYScrool(CamDetailChat.cmx, CamDetailChat.cmxLim);
        if (tabCur->tfchat) tabCur->tfchat->update();
    }
    MainScreen::update();
}

void ChatTabScreen::updatekey() {
    const int before = idSelect;
    int sel = idSelect;
    // A sideways press takes the whole tick, even when it is clamped at the end of the strip; up
    // and down are looked at only without one.
    if (!stepTabKeys(sel)) {
        // Up and down move the text camera a line.
        if (GameCanvas::keyMove(1)) {
            GameCanvas::ClearkeyMove(1);
            // Only the target moves, held between 0 and cmxLim; moveCamera in update brings the
            // text there.
            CamDetailChat.cmtoX = std::max(0, CamDetailChat.cmtoX - CanvasDisplay::hText);
        } else if (GameCanvas::keyMove(3)) {
            GameCanvas::ClearkeyMove(3);
            CamDetailChat.cmtoX = std::min(CamDetailChat.cmxLim, CamDetailChat.cmtoX + CanvasDisplay::hText);
        }
    }
    if (sel != before) {
        getCurTab(sel);
        // getCurTab has already set idSelect to the new tab. Each step moves the strip's target by
        // half of wPaintTab, the same measure as its scroll limit.
        CamTab.setToX(wPaintTab / 2 + xBe + wPaintTab * idSelect / 2 - w / 2);
    }
    MainScreen::updatekey();
    updatekeyPC();
}

void ChatTabScreen::keyPress(int keyCode) {
    if (tabCur && tabCur->tfchat) tabCur->tfchat->keyPressed(keyCode);
}

void ChatTabScreen::updatePointer() {
    CamDetailChat.update_Pos_UP_DOWN();
    CamTab.updatePos_LEFT_RIGHT();
    if (GameCanvas::isPointerSelect && GameCanvas::isPoint(x + 12, y, w - 24, wItem + miniItem)) {
        int slot = (CamTab.cmx + GameCanvas::px - xBe) / kSlot;
        // Integer division rounds toward zero, so a tap up to 29 pixels left of the first tab
        // would otherwise count as slot 0.
        if (GameCanvas::px + CamTab.cmx < xBe) slot = -1;
        // Undoes the extra slot of the selected tab. With idSelect 1, slot 3 is tab 2, while slot
        // 2 becomes 1, the selected tab itself, and is ignored.
        if (slot > idSelect) --slot;
        if (slot >= 0 && slot < vecTabChat.size() && slot != idSelect) {
            // Uses up the tap, so the handlers called below do not see it as a new selection.
            GameCanvas::isPointerSelect = false;
            getCurTab(slot);
        }
    }
    if (tabCur && tabCur->tfchat) tabCur->tfchat->updatePointer();
    if (CanvasDisplay::isTouch && cmdMenu) cmdMenu->updatePointer();
    MainScreen::updatePointer();
}

// Closes the chat only when the base class had no use for the key. The result is true either way,
// so the caller sees the key as handled.
bool ChatTabScreen::keyBack() {
    if (!MainScreen::keyBack()) cmdCloseChat->perform();
    return true;
}

void ChatTabScreen::closeChat() {
    if (tabCur && tabCur->tfchat) tabCur->tfchat->setFocus(false);
    if (auto last = lastScreen) {
        // The previous screen is shown with its own predecessor, which keeps the chain of screens
        // behind it intact.
        last->Show(last->lastScreen);
    } else if (auto game = GameScreenState::gameScreen()) {
        game->Show();
    }
}

void ChatTabScreen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        // Goes through cmdCloseChat, so the close button and the back key end in the same
        // closeChat.
        case CMD_MENU: cmdCloseChat->perform(); break;
        case CMD_CLOSE_CHAT: closeChat(); break;
        case CMD_CHAT:
            if (tabCur && tabCur->tfchat)
                tabCur->addStartChat(GameScreenState::player ? GameScreenState::player->name : "");
            break;
        default: break;
    }
}

void ChatTabScreen::updateCmd() { AvMain::updatekey(); }

// Tab pieces of the strip: a half and its mirror, plain and selected rows.
namespace {
constexpr int kTabPieceW = 25;
constexpr int kTabPieceH = 19;
}  // namespace

// Lays out the window for four equal tabs, shrinking it to the screen and above the command bar.
// With w 225 and miniItem 5, wPaintTab is 177 / 4 = 44 and wCon is 176 - 10 = 166. Taking wCon
// from the rounded tab width keeps the content box in line with the tabs.
void ChatTabScreen::placeStrip(int wMax, int hMax) {
    w = std::min(wMax, MotherCanvas::w);
    h = hMax;
    const int room = MotherCanvas::h - CanvasDisplay::hCommand - 10;
    if (room < hMax) h = room;
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2 - (CanvasDisplay::isTouch ? 0 : CanvasDisplay::hCommand / 2);
    wItem = 24;
    xBe = x + miniItem + 24;
    yBe = y + miniItem + 24;
    wPaintTab = (w - 48) / 4;
    wCon = 4 * wPaintTab - 2 * miniItem;
    hCon = h - (3 * miniItem + 24);
    hChat = CanvasDisplay::hText > 0 ? hCon / CanvasDisplay::hText + 2 : 2;
}

// Returns whether a sideways press was taken, not whether sel changed: at either end sel stays and
// the result is still true. Callers compare sel themselves.
bool ChatTabScreen::stepTabKeys(int& sel) {
    const int step = takeHorizontalStep();
    if (step != 0 && vecTabChat.size() > 0) sel = stepWithin(sel, step, vecTabChat.size(), StepEnds::Clamp);
    return step != 0;
}

void ChatTabScreen::updatekeyStrip() {
    int sel = idSelect;
    stepTabKeys(sel);
    if (sel != idSelect) getCurTab(sel);
    // Runs after a possible switch, so the newly selected tab handles the keys of this tick.
    if (tabCur) tabCur->updatekey();
    AvMain::updatekey();
    updatekeyPC();
}

// The buttons and the tab's content get the pointer before the strip, which acts only if the tap
// is still unused.
void ChatTabScreen::updatePointerStrip(const mVector<std::shared_ptr<iCommand>>& cmds) {
    for (const auto& c : cmds) {
        if (c) c->updatePointer();
    }
    if (tabCur) tabCur->updatePointer();
    if (GameCanvas::isPointerSelect && wPaintTab > 0 &&
        GameCanvas::isPoint(xBe - miniItem, y + wItem - 24, wCon + 2 * miniItem, 28)) {
        // The inverse of the left edge in paintStrip. With xBe 34, miniItem 5 and wPaintTab 44, a
        // tap at 120 gives 91 / 44, tab 2. The test on wPaintTab above guards this division.
        const int tab = (GameCanvas::px + miniItem - xBe) / wPaintTab;
        if (tab >= 0 && tab < vecTabChat.size()) {
            GameCanvas::isPointerSelect = false;
            getCurTab(tab);
        }
    }
    AvMain::updatePointer();
}

// Paints the frame and the tab heads; paintStripContent follows with what lies inside. tabs must
// not exceed the size of vecTabChat, which it indexes. iconFrame turns a tab index and a 0 or 1
// for selected into a picture frame.
void ChatTabScreen::paintStrip(mGraphics& g, int tabs, int (*iconFrame)(int, int), bool marks) {
    paintLastScreen(g);
    CanvasDisplay::resetTrans(g);
    SocialPictures::gI().need();
    MainTab::paintPaperTab(g, x, y, w, h);
    paintRect(g, xBe - miniItem, yBe - miniItem, wCon + 2 * miniItem - 1, hCon + 2 * miniItem, 0, 4);
    g.setClip(x + wItem / 2, y, w - wItem, wItem + 2 * miniItem);
    const int anchor = mGraphics::TOP | mGraphics::LEFT;
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    for (int i = 0; i < tabs; ++i) {
        // Also picks the row of the tab picture: 0 for a plain tab, 1 for the selected one.
        const int s = i == idSelect ? 1 : 0;
        const int left = xBe + i * wPaintTab - miniItem;
        if (imgTabClan) {
            g.drawRegion(imgTabClan, 0, s * kTabPieceH, kTabPieceW, kTabPieceH, mGraphics::TRANS_NONE,
                         static_cast<float>(left), static_cast<float>(y + wItem - 18), anchor);
            // The mirrored half is aligned to the tab's right edge, so the halves fit varying
            // widths: at wPaintTab 44 the two 25-pixel pieces overlap by 6.
            g.drawRegion(imgTabClan, 0, s * kTabPieceH, kTabPieceW, kTabPieceH, mGraphics::TRANS_MIRROR,
                         static_cast<float>(left + wPaintTab - kTabPieceW), static_cast<float>(y + wItem - 18), anchor);
        }
        if (fraIconClan) {
            fraIconClan->drawFrame(iconFrame(i, s), left + wPaintTab / 2, y + wItem / 2 + 3, mGraphics::TRANS_NONE,
                                   centre, g);
        }
        const auto& tab = vecTabChat.elementAt(i);
        if (marks && tab && tab->isNew && MainEvent::imgNew) g.drawImage(MainEvent::imgNew, left + 5, y + 7, anchor);
    }
}

void ChatTabScreen::paintStripContent(mGraphics& g, const mVector<std::shared_ptr<iCommand>>& cmds) {
    // Clears the clip paintStrip leaves around the tab heads, which would cut the content off.
    CanvasDisplay::resetTrans(g);
    if (tabCur) tabCur->paint(g);
    CanvasDisplay::resetTrans(g);
    // The tab's buttons are hidden under an open dialog or menu; the soft keys are still painted.
    const bool covered = CanvasScreens::currentDialog || (CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu);
    if (!covered) {
        for (const auto& c : cmds) {
            if (c) c->paint(g, c->xCmd, c->yCmd);
        }
    }
    paintCmd(g);
}
