/*
 * Turns feed records into text lines in the crew's own list and draws that list as a scrolling
 * column of bubbles. A record becomes a head line, further wrapped lines and a closing time line;
 * paint tells the three apart by lenghtText and timeBegin. The scroll limit depends on the line
 * count, so it is measured again after an addition and when the tab gets the focus.
 */
#include "social/Clan_Cup.h"

#include <algorithm>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "social/ChatTabScreen.h"
#include "social/MainClan.h"
#include "social/MainTextChat.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"

namespace {

// At least 1, because setXCam and paint divide by it.
int lineHeight() { return std::max(1, CanvasDisplay::hText); }

}  // namespace

mVector<std::shared_ptr<MainTextChat>>& Clan_Cup::lines() { return clan ? clan->vecAchi : noLines; }

void Clan_Cup::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    placeContent(xBe_, yBe_, wCon_, hCon_, miniItem_, hchat);
    recomputeLimit();
}

void Clan_Cup::recomputeLimit() {
    // Negative while the lines fit the box: 10 lines of 12 pixels in 150 give -30, and the
    // camera's limit is then held at 0.
    limY = lines().size() * lineHeight() - hCon;
    CamDetailChat = ListNew(xBe, yBe, wCon, hCon, 0, 0, std::max(0, limY), true);
}

void Clan_Cup::addOneChat(int16_t id, int16_t idMem, const std::string& nameMem, const std::string& text, int8_t action,
                          int64_t time) {
    (void)action;
    addStringClan(id, text, nameMem, "", BG_WHITE, -1, idMem, time);
}

void Clan_Cup::addStringClan(int ID, const std::string& str, const std::string& nametext, const std::string& textRight,
                             int typeBg, int IDEvent, int IdMem, int64_t time) {
    (void)ID;
    (void)textRight;
    (void)IDEvent;
    (void)IdMem;
    if (str.empty()) return;
    const auto& window = CanvasScreens::chatTabScr;
    const int width = (window ? window->wCon : wCon) - 12;
    std::vector<std::string> pieces;
    // Name and text are wrapped separately, so the text starts on a line of its own. An empty name
    // still takes one line.
    for (const std::string& part : {nametext, str}) {
        if (mFont::tahoma_7b_white && width > 0 && !part.empty()) {
            auto p = mFont::tahoma_7b_white->splitFontArray(part, width);
            if (p.empty()) p.push_back(part);
            pieces.insert(pieces.end(), p.begin(), p.end());
        } else {
            pieces.push_back(part);
        }
    }
    auto& list = lines();
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto line = std::make_shared<MainTextChat>(pieces[i], int8_t{0});
        if (i == 0) {
            // The head counts its bubble's lines, time line included, and paint sizes the bubble
            // from it: 4 pieces give 5. The cap of 127 is the top of int8_t.
            line->lenghtText = static_cast<int8_t>(std::min<size_t>(pieces.size() + 1, 127));
            line->typeBg = static_cast<int8_t>(typeBg);
        }
        list.addElement(line);
    }
    auto stamp = std::make_shared<MainTextChat>("", int8_t{0});
    stamp->timeBegin = time;
    stamp->setTimePaint();
    list.addElement(stamp);
    trimHistory(list);
    // Measured after the trim, so that the limit fits the lines that remain.
    limY = list.size() * lineHeight() - hCon;
    if (limY > 0) ChatTabScreen::followNewLines(CamDetailChat, limY, static_cast<int>(pieces.size()) + 1, hCon);
}

void Clan_Cup::setXCam() {
    const int ht = lineHeight();
    int target = idSelect * ht;
    if (target > CamDetailChat.cmxLim) {
        // Keeps the selected row near the limit, so that a step back moves the view at once. With
        // 12-pixel lines and a limit of 100, row 20 becomes row 9, and the next step up scrolls to
        // 96.
        idSelect = CamDetailChat.cmxLim / ht + 1;
        target = CamDetailChat.cmxLim;
    }
    CamDetailChat.setToX(target);
}

void Clan_Cup::updateTime() {
    for (const auto& l : lines()) {
        if (l && l->timeBegin >= 1) l->setTimePaint();
    }
}

void Clan_Cup::beginFocus() {
    recomputeLimit();
    CamDetailChat.cmx = CamDetailChat.cmtoX = 0;
    idSelect = 0;
    updateTime();
}

void Clan_Cup::update() {
    CamDetailChat.moveCamera();
    if (MotherCanvas::gameTick % 500 == 0) updateTime();
}

void Clan_Cup::updatekey() { stepRowKeys(static_cast<int>(lines().size())); }

void Clan_Cup::updatePointer() { CamDetailChat.update_Pos_UP_DOWN(); }

void Clan_Cup::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    const int ht = lineHeight();
    g.setClip(xBe, yBe, wCon, hCon);
    g.translate(0, -CamDetailChat.cmx);
    const auto& list = lines();
    // Starts 8 rows above the view, since a bubble is drawn from its head line, which may have
    // scrolled out while its text is still visible.
    minChat = std::max(0, CamDetailChat.cmx / ht - 8);
    maxChat = minChat + hChat + 10;
    for (int i = minChat; i <= maxChat && i < list.size(); ++i) {
        const auto& l = list.elementAt(i);
        if (!l) continue;
        const int ry = yBe + i * ht;
        if (l->lenghtText > 0) {
            paintBorder(g, l->typeBg, -1, 0, l->lenghtText * ht - 3, ry, false);
            if (auto f = mFont::tahoma_7b_black) f->drawString(g, l->text, xBe + miniItem + 2, ry + 1, mFont::LEFT);
        } else if (l->timeBegin >= 0) {
            if (auto f = mFont::tahoma_7_black)
                f->drawString(g, l->textTime, xBe + wCon - miniItem, ry - 2, mFont::RIGHT);
        } else if (auto f = mFont::tahoma_7b_black) {
            f->drawString(g, l->text, xBe + miniItem + 2, ry + 1, mFont::LEFT);
        }
    }
    CanvasDisplay::resetTrans(g);
    paintCmd(g);
}
