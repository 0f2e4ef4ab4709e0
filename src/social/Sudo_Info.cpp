/*
 * Lays out, scrolls and draws the tab with the own figure, role, level, experience bar and the
 * server's further lines. The text and percentage are static and filled by SudoMessages, so they
 * outlast a window, while the camera and selected section belong to the tab. setPos must run
 * before painting, since it sets the row height that the drawing and the camera share. A change in
 * the number of lines needs setHplus again, or the scroll range stays that of the old list.
 */
#include "social/Sudo_Info.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "social/MainSudo.h"
#include "ui/CanvasDisplay.h"
#include "ui/KeySteps.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

std::vector<Sudo_Info::Entry> Sudo_Info::vecInfoCanhan;
std::shared_ptr<Sudo_Info> Sudo_Info::instance;
int16_t Sudo_Info::exp = 0;

namespace {

// The crew field names and attribute names the crew information tab counts as rows.
constexpr int kCrewLabels = 8;
constexpr int kAttributeRows = 5;

// At least 1, so the row height made from it stays positive even when hText is 0.
int lineHeight() { return std::max(1, CanvasDisplay::hText); }

}  // namespace

Sudo_Info::Sudo_Info(const std::string& name_, int8_t type, std::shared_ptr<MainSudo> record)
    : ChatDetail(name_, type), sudo(std::move(record)) {
    hplus = 2;
}

void Sudo_Info::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    placeContent(xBe_, yBe_, wCon_, hCon_, miniItem_, hchat);
    // Set before setHplus, which multiplies by it to size the camera.
    wItem = lineHeight() + 4;
    setHplus();
    idSelect = 0;
}

void Sudo_Info::setHplus() {
    // One row more than the server's lines, and never below 2: four fixed entries plus three lines
    // give 7 - 3 = 4, while the fixed entries alone give 1, raised to 2.
    const int extra = static_cast<int>(vecInfoCanhan.size()) - 3;
    hplus = extra > 2 ? extra : 2;
    // The scroll range is the content height less the visible height, plus 5. With 16-pixel rows,
    // hplus 2 and a 200-pixel box it is 16 * 17 - 200 + 5 = 77.
    CamDetailChat =
        ListNew(xBe, yBe, wCon, hCon, wItem, 0, wItem * (kCrewLabels + kAttributeRows + hplus + 2) - hCon + 5, true);
}

void Sudo_Info::setXCam() {
    int target = 0;
    // Puts the section's first row a quarter of the box below its top. With the same sizes,
    // section 1 gives 4 * 16 - 50 = 14. Section 0 goes to the top and section 3 to the end of the
    // range.
    if (idSelect == 1 || idSelect == 2) target = hCam[idSelect] * wItem - hCon / 4;
    if (idSelect == 3) target = CamDetailChat.cmxLim;
    CamDetailChat.setToX(target);
}

void Sudo_Info::update() { CamDetailChat.moveCamera(); }

void Sudo_Info::updatekey() {
    const int step = takeVerticalStep();
    if (step != 0) {
        const int before = idSelect;
        idSelect = std::clamp(idSelect + step, 0, SECTIONS - 1);
        // A step beyond either end is clamped to the same section and leaves the camera target
        // alone.
        if (idSelect != before) setXCam();
    }
    AvMain::updatekey();
}

void Sudo_Info::updatePointer() { CamDetailChat.update_Pos_UP_DOWN(); }

void Sudo_Info::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    g.setClip(xBe, yBe, wCon, hCon);
    g.translate(0, -CamDetailChat.cmx);
    const int ht = wItem;
    const int x0 = xBe + 2;
    auto title = [&](int top, int rowsHigh, int bg, int section, int bannerRow, const std::string& text) {
        paintSectionTitle(g, top, rowsHigh, bg, section, bannerRow, text);
    };
    // An index past the end gives an empty entry, so the tab can be painted before any information
    // has arrived.
    auto entry = [](size_t i) { return i < vecInfoCanhan.size() ? vecInfoCanhan[i] : Entry{}; };
    // The own player.
    int top = yBe;
    title(top, 6, BG_ORANGE, 0, 0, T::player);
    const int frameTop = top + ht + 2;
    paintRect(g, xBe + wCon / 2 - 28, frameTop, 60, 66, 0, 4);
    if (const auto& me = GameScreenState::player) {
        me->paintCharShow(g, x0 + wCon / 2, frameTop + me->hOne / 4 + 45, 0, false);
        if (auto f = mFont::tahoma_7b_black) f->drawString(g, me->name, x0 + wCon / 2, top + ht + 74, mFont::CENTER);
    }
    // Role, level and points.
    top = frameTop + 5 * ht;
    title(top, 5, BG_BLUE_DARK, 1, BANNER_H, T::tabInfo);
    const int lx = xBe + 7;
    if (auto f = mFont::tahoma_7b_yellow) f->drawString(g, entry(0).label + entry(0).value, lx, top + ht, mFont::LEFT);
    if (auto f = mFont::tahoma_7_white) f->drawString(g, entry(1).label, lx, top + 2 * ht, mFont::LEFT);
    if (auto f = mFont::tahoma_7b_white) f->drawString(g, entry(1).value, xBe + 82, top + 2 * ht, mFont::LEFT);
    if (auto f = mFont::tahoma_7_white)
        f->drawString(g, entry(2).label + entry(2).value, lx, top + 3 * ht, mFont::LEFT);
    if (auto f = mFont::tahoma_7b_white)
        f->drawString(g, entry(3).label + entry(3).value, lx, top + 4 * ht, mFont::LEFT);
    // The percentage comes from the server unchecked by the reader, so it is held to 0..100 here:
    // 130 draws as a full bar.
    Interface_Game::PaintHPMP(g, 2, std::clamp<int>(exp, 0, 100), 100, xBe + wCon / 3, top + 4 * ht, 0,
                              2 * miniItem + 2, (wCon / 5) * 3, 0, false, 0, false, 0);
    // Further lines from the server.
    top += 5 * ht;
    title(top, 2 * hplus + 1, BG_BLUE, 3, 2 * BANNER_H, T::chiso);
    for (size_t i = 4; i < vecInfoCanhan.size(); ++i) {
        if (auto f = mFont::tahoma_7b_yellow) {
            // Index 4 falls on the first row under the heading, index 5 on the second.
            f->drawString(g, "- " + vecInfoCanhan[i].label + vecInfoCanhan[i].value, lx,
                          top + static_cast<int>(i - 3) * ht, mFont::LEFT);
        }
    }
    // The scroll offset has to be undone before the commands are drawn, or they would move with
    // the content.
    CanvasDisplay::resetTrans(g);
    paintCmd(g);
}

void Sudo_Info::resetStatics() {
    vecInfoCanhan.clear();
    instance = nullptr;
    exp = 0;
}

CORVESSA_STATIC_RESET(Sudo_Info);
