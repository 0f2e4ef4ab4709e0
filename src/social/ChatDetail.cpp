/*
 * Keeps the lines of one chat tab, wraps and colours new ones, and gives the list, scrolling and
 * bubble painting helpers for tabs made of rows. A received or typed message is split to the
 * window's width, coloured once, appended, trimmed to the history limit and measured for
 * scrolling. The camera follows when the tab is the one on view; otherwise addString may mark it
 * as having news. The shared chat window supplies the size and the current tab, and it may be
 * null.
 */
#include "social/ChatDetail.h"

#include <algorithm>

#include "base/CRes.h"
#include "base/ServerList.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "social/ChatChannels.h"
#include "social/ChatTabScreen.h"
#include "social/MainTextChat.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "social/SocialText.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MsgDialog.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

// The two tables share an index. Entry 10, black, is beyond the types paintBorder accepts and
// serves as the flashing border of a focused box.
const int ChatDetail::colorBg[11] = {0x6397CE, 0x83AEBF, 0xE25B50, 0xE28C3D, 0xB88862, 0x85CA65,
                                     0xFADF61, 0xD5D2D1, 0xC77A5F, 0xF0F0F0, 0x000000};
const int ChatDetail::colorBorder[11] = {0x285F99, 0x3D7287, 0x9F2E26, 0xA15917, 0x8A5F39, 0x589C3F,
                                         0xDEB02C, 0x858382, 0x9B5034, 0xB1B1B1, 0x000000};

namespace {

const std::shared_ptr<ChatTabScreen>& window() { return CanvasScreens::chatTabScr; }

bool windowIsCurrent() {
    const auto& w = window();
    return w && std::static_pointer_cast<MainScreen>(w) == CanvasScreens::currentScreen;
}

}  // namespace

// Empty text gives no pieces, and other text gives at least one: without a font or a usable width,
// or if the font returns nothing, the whole text is one line.
std::vector<std::string> splitChat(const std::string& text, int width) {
    if (text.empty()) return {};
    if (!mFont::tahoma_7_white || width <= 0) return {text};
    auto pieces = mFont::tahoma_7_white->splitFontArray(text, width);
    if (pieces.empty()) pieces.push_back(text);
    return pieces;
}

ChatDetail::ChatDetail(const std::string& name_, int8_t type) : name(name_), typeChat(type) {
    shortName = TextUtil::utf8Count(name) > 4 ? firstChars(name, 5) : name;
    // Length is counted in characters, not bytes. Nine characters stay whole; twelve become the
    // first nine and three dots.
    shortNameFocus = TextUtil::utf8Count(name) > 9 ? firstChars(name, 9) + "..." : name;
    const auto& w = window();
    const int wx = w ? w->xBe : 0;
    const int wy = w ? w->yBe : 0;
    const int ww = w ? w->wCon : 0;
    const int wh = w ? w->hCon : 0;
    if (typeChat == TYPE_CHAT) {
        tfchat = std::make_shared<TField>(wx, 0, ww);
        // The field's height is known once it is built, so y is set afterwards. For a window at
        // 20, 200 high, and a field of 15, y is 20 + 200 - 15 - 2 = 203.
        tfchat->y = wy + wh - tfchat->height - 2;
    }
    lineColours = ChatChannel::of(name).alternatingColours ? LineColours::ALTERNATING : LineColours::BY_AUTHOR;
    scrChat.setInfo(ww + 10 + wx, wy, wh, 0x866C4E);
}

int8_t ChatDetail::colorServer() { return ServerList::IndexServer == 1 ? 1 : 5; }

// Called once per message, so the wrapped pieces of one message share a colour. In alternating
// mode the counter moves on with each call, and a message given an explicit colour does not
// advance it.
int8_t ChatDetail::setColorText(const std::string& nametext) {
    if (lineColours == LineColours::ALTERNATING) {
        const int8_t c = indexColor % 2 == 0 ? 0 : colorServer();
        ++indexColor;
        return c;
    }
    if (GameScreenState::player && nametext == GameScreenState::player->name) return 5;
    return ServerList::IndexServer == 1 ? 1 : 0;
}

std::vector<std::shared_ptr<MainTextChat>> ChatDetail::addChatNew(const std::vector<std::string>& lines, int8_t color) {
    std::vector<std::shared_ptr<MainTextChat>> out;
    for (const auto& l : lines) out.push_back(std::make_shared<MainTextChat>(l, color));
    return out;
}

void ChatDetail::appendPieces(const std::vector<std::string>& pieces, int8_t color) {
    for (const auto& line : addChatNew(pieces, color)) vecDetail.addElement(line);
    // Trimming comes before setLim, because the scroll limit is computed from the number of lines
    // left.
    trimHistory();
    setLim();
    const auto& w = window();
    // The camera moves if the text overflows and this tab is on screen; a hidden tab just collects
    // its lines.
    if (limY > 0 && w && w->tabCur.get() == this && windowIsCurrent()) {
        w->updateCameraNew(static_cast<int>(pieces.size()), ChatTabScreen::UPDATE);
    }
}

void ChatDetail::addString(const std::string& str, const std::string& nametext, int color) {
    if (str.empty()) return;
    const auto& w = window();
    const auto pieces = splitChat(str, w ? w->wCon : 0);
    const int8_t c = color >= 0 ? static_cast<int8_t>(color) : setColorText(nametext);
    appendPieces(pieces, c);
    // windowIsCurrent is false when there is no window, so it must stay ahead of the access to w.
    const bool shownHere = windowIsCurrent() && w->tabCur.get() == this;
    if (!shownHere && !ChatChannel::of(name).quiet) {
        isNew = true;
        timeNew = static_cast<int8_t>(CRes::random(1, 11));
    }
}

void ChatDetail::addStartChat(const std::string& nametext) {
    if (!tfchat) return;
    const std::string text = tfchat->text;
    if (!text.empty()) {
        const auto& w = window();
        // The typed line is shown at once under the player's own name, while the request carries
        // the bare text without that prefix.
        const std::string own = GameScreenState::player ? GameScreenState::player->name : nametext;
        appendPieces(splitChat(own + ": " + text, w ? w->wCon : 0), setColorText(nametext));
        SocialRequests::chatTab(name, text);
    }
    tfchat->setText("");
}

void ChatDetail::sendChat() {
    // The constructor makes a field just for TYPE_CHAT, so a clan chat sends nothing until it has
    // been given one. The line is not added to the list here.
    if (typeChat != TYPE_CLAN_CHAT || !tfchat || tfchat->text.empty()) return;
    SocialRequests::Clan_CMD(0, tfchat->text, 0, 0);
    tfchat->setText("");
}

void ChatDetail::trimHistory() { trimHistory(vecDetail); }

void ChatDetail::trimHistory(mVector<std::shared_ptr<MainTextChat>>& lines) {
    while (lines.size() > MAX_CHAT_LINES) {
        const auto& first = lines.elementAt(0);
        // The oldest message is dropped whole: a lenghtText of 3 removes three lines. The clamp
        // removes at least one line, so the loop ends, and no more than the list holds.
        const int n = std::clamp<int>(first ? first->lenghtText : 1, 1, lines.size());
        for (int i = 0; i < n; ++i) lines.removeElementAt(0);
    }
}

void ChatDetail::setLim() {
    const auto& w = window();
    const int field = typeChat == TYPE_CHAT && tfchat ? tfchat->height + 2 : 0;
    // With 20 lines of 12 pixels, 17 for the field and a window 200 high, the limit is 240 + 17 -
    // 200 = 57. Text that fits gives 0, which also stops appendPieces from moving the camera.
    limY = std::max(0, vecDetail.size() * CanvasDisplay::hText + field - (w ? w->hCon : 0));
}

void ChatDetail::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    (void)xBe_;
    (void)yBe_;
    (void)wCon_;
    (void)hCon_;
    (void)miniItem_;
    (void)hchat;
}

// Stores the box that the camera, tap and painting helpers measure from; setPos leaves these
// fields as they were. setLim takes its height from the window instead.
void ChatDetail::placeContent(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    xBe = xBe_;
    yBe = yBe_;
    wCon = wCon_;
    hCon = hCon_;
    miniItem = miniItem_;
    hChat = hchat;
}

void ChatDetail::addStringClan(int ID, const std::string& str, const std::string& nametext,
                               const std::string& textRight, int typeBg, int IDEvent, int IdMem, int64_t time) {
    (void)ID;
    (void)str;
    (void)nametext;
    (void)textRight;
    (void)typeBg;
    (void)IDEvent;
    (void)IdMem;
    (void)time;
}

void ChatDetail::updateCameraNew(int size, int type) {
    const int visible = hCon - (tfchat ? tfchat->height : 0);
    const int limit = std::max(0, vecDetail.size() * CanvasDisplay::hText - visible);
    if (type == ChatTabScreen::NEW) {
        CamDetailChat = ListNew(xBe, yBe, wCon, visible, 0, 0, limit, true);
        // Position and target are both set to the end, so a newly opened tab starts at its latest
        // lines without gliding there. An empty list leaves idSelect at -1.
        CamDetailChat.cmx = CamDetailChat.cmtoX = CamDetailChat.cmxLim;
        idSelect = vecDetail.size() - 1;
        return;
    }
    ChatTabScreen::followNewLines(CamDetailChat, limit, size, hCon);
}

void ChatDetail::stepRowKeys(int rows) {
    // The step is taken once and kept, since both directions are tested on it. The selection stops
    // at the first and last row.
    if (const int step = takeVerticalStep()) {
        if (step < 0 && idSelect > 0) --idSelect;
        if (step > 0 && idSelect < rows - 1) ++idSelect;
        setXCam();
    }
    AvMain::updatekey();
}

void ChatDetail::tapRows(int rows, int rowH, bool waiting, iCommand* refresh, iCommand* view) {
    CamDetailChat.update_Pos_UP_DOWN();
    // Pulling the list down past its top by more than one row and letting go asks for a refresh,
    // unless one is pending. With rows of 20, a cmx of -25 triggers it and -20 does not.
    if (GameCanvas::isPointerRelease && CamDetailChat.cmx < -rowH && !waiting) {
        if (refresh) refresh->perform();
        return;
    }
    if (!GameCanvas::isPointerSelect || !GameCanvas::isPoint(xBe, yBe, wCon, hCon)) return;
    // cmx is a vertical offset here. With yBe 40, a tap at 95, cmx 30 and rows of 20, the row is
    // 85 / 20 = 4. The lower bound of 1 avoids dividing by zero.
    const int r = (GameCanvas::py - yBe + CamDetailChat.cmx) / std::max(1, rowH);
    if (r < 0 || r >= rows) return;
    // The tap is consumed once it hits a row; one below the last row stays set for other handlers.
    GameCanvas::isPointerSelect = false;
    idSelect = r;
    if (view) view->perform();
}

bool ChatDetail::paintWaiting(mGraphics& g, bool waiting) {
    if (!waiting) return false;
    if (auto wait = MsgDialog::fraImgWaiting) {
        const int frames = std::max(1, wait->nFrame);
        // Each frame lasts six ticks: at tick 13 with four frames, frame 2 is drawn. The true
        // returned below tells the caller the waiting state was painted.
        wait->drawFrame(MotherCanvas::gameTick / 6 % frames, xBe + wCon / 2, yBe + hCon / 2, mGraphics::TRANS_NONE,
                        mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    paintCmd(g);
    return true;
}

void ChatDetail::paintSectionTitle(mGraphics& g, int top, int rowsHigh, int bg, int section, int bannerRow,
                                   const std::string& text) {
    paintBorder(g, bg, -1, 0, rowsHigh * wItem, top, idSelect == section);
    SocialPictures::gI().need();
    if (imgBannerClan) {
        const int mid = xBe + wCon / 2;
        const int anchor = mGraphics::TOP | mGraphics::LEFT;
        // The picture holds half a banner; the second draw mirrors it so that the halves meet at
        // the middle. Without the picture the title is still written.
        g.drawRegion(imgBannerClan, 0, bannerRow, BANNER_HALF_W, BANNER_H, mGraphics::TRANS_NONE,
                     static_cast<float>(mid - BANNER_HALF_W), static_cast<float>(top + 1), anchor);
        g.drawRegion(imgBannerClan, 0, bannerRow, BANNER_HALF_W, BANNER_H, mGraphics::TRANS_MIRROR,
                     static_cast<float>(mid), static_cast<float>(top + 1), anchor);
    }
    if (auto f = mFont::tahoma_7b_black) f->drawString(g, text, xBe + wCon / 2, top + 3, mFont::CENTER);
}

void ChatDetail::paintBorder(mGraphics& g, int typeColorBg, int typeChatLeftRight, int wLech, int hpaint, int ypaint,
                             bool isfocus) {
    // The type is cut to a byte, so -1 becomes 255 and, like other values from 10 up, falls back
    // to colour 4.
    int c = static_cast<uint8_t>(typeColorBg) < 10 ? static_cast<uint8_t>(typeColorBg) : 4;
    const int L = xBe + wLech - 2;
    // Both sides are inset equally: with xBe 10, wCon 100 and wLech 5, the box runs from 13 to
    // 106, three pixels inside the content on each side.
    const int W = wCon - 2 * wLech + 4;
    const int T = ypaint - 1;
    g.setColor(colorBg[c]);
    g.fillRect(L, T, W, hpaint);
    const bool keys = !CanvasDisplay::isTouch || TField::isQwerty;
    // The colour changes after the background is filled, so just the border blinks, six ticks of
    // every twelve, and only where keys are in use.
    if (isfocus && keys && MotherCanvas::gameTick % 12 < 6) c = 10;
    g.setColor(colorBorder[c]);
    if (fraBorderClan) {
        const int right = L + W + 1 - miniItem;
        const int bottom = ypaint + hpaint - 5;
        // Each colour has four corner frames in a row, top left, top right, bottom left and bottom
        // right: colour 3 uses 12 to 15.
        fraBorderClan->drawFrame(4 * c, L, T, mGraphics::TRANS_NONE, 0, g);
        fraBorderClan->drawFrame(4 * c + 1, right, T, mGraphics::TRANS_NONE, 0, g);
        fraBorderClan->drawFrame(4 * c + 2, L, bottom, mGraphics::TRANS_NONE, 0, g);
        fraBorderClan->drawFrame(4 * c + 3, right, bottom, mGraphics::TRANS_NONE, 0, g);
    }
    // The edge lines stop short of the ends to leave room for the corner pictures.
    g.fillRect(L, ypaint + 3, 1, hpaint - 8);
    g.fillRect(L + W - 1, ypaint + 3, 1, hpaint - 8);
    g.fillRect(L + 4, T, W - 8, 1);
    g.fillRect(L + 4, ypaint + hpaint - 2, W - 8, 1);
    SocialPictures::gI().need();
    if (imgChatClan) {
        // 2 puts the small bubble picture on the right edge and 1 on the left; other values, such
        // as the -1 from paintSectionTitle, draw none.
        if (typeChatLeftRight == 2) {
            g.drawRegion(imgChatClan, 0, 0, 7, 7, 0, static_cast<float>(L + W - 1), static_cast<float>(ypaint + 11), 0);
        } else if (typeChatLeftRight == 1) {
            g.drawRegion(imgChatClan, 0, 7, 7, 7, 0, static_cast<float>(L - 6), static_cast<float>(ypaint + 11), 0);
        }
    }
}
