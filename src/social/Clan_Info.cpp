/*
 * Shows the crew record as one scrolling column of four sections and sends the officers' actions
 * to the server. setPos has to run first: it sets the row height, wraps the notice and creates the
 * commands the other methods use. A key step changes idSelect, from which setXCam picks the scroll
 * target and setCmd the centre command; a performed command arrives in commandPointer. A tap is
 * matched to a section by row number, so the row counts in setPos, updatePointer and paint must
 * change together.
 */
#include "social/Clan_Info.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/mFont.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/MainImage.h"
#include "items/Potion.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/KeySteps.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

std::shared_ptr<mFont> Clan_Info::fontpaint, Clan_Info::fontInfo;

namespace {

// Crew text labels, rows of the identity, figures and attribute sections.
constexpr int kLabels = 8;
constexpr int kAttributeRows = 5;
constexpr int kBannerH = ChatDetail::BANNER_H;
constexpr int kPlusSize = 12;
// Frames of the plus button: lit, and spent.
constexpr int kPlusLit = 0;
constexpr int kPlusOff = 3;

// With the 4 pixels setPos adds, a row is at least 5 high, so updatePointer can divide by it.
int lineHeight() { return std::max(1, CanvasDisplay::hText); }

}  // namespace

// Reads the player's own rank, whichever crew the tab is bound to.
bool Clan_Info::captain() { return Player::ChucInCLan == InfoMemList::CAPTION_TRUONG; }

bool Clan_Info::pointsLeft() const { return clan && clan->pointAttri > 0; }

void Clan_Info::setPos(int xBe_, int yBe_, int wCon_, int hCon_, int miniItem_, int hchat) {
    placeContent(xBe_, yBe_, wCon_, hCon_, miniItem_, hchat);
    wItem = lineHeight() + 4;
    fontpaint = mFont::tahoma_7_white;
    fontInfo = mFont::tahoma_7b_white;
    posValueName.clear();
    // Label widths are kept so that paint can start a value right where its label ends. The font
    // must be set before this.
    for (const auto& label : T::mNameClan) posValueName.push_back(fontpaint ? fontpaint->getWidth(label) : 0);
    getmStrInfo(clan ? clan->strVoice : std::string(), wCon - 6);
    // The notice takes 2 rows even when empty or one line long; from 3 lines on it takes as many
    // as it has.
    hplus = strInfo.size() >= 3 ? static_cast<int>(strInfo.size()) : 2;
    // The rows add up to 16 + hplus: 4 for identity, 5 for figures, 6 for attributes and hplus + 1
    // for the notice, titles included. With hplus 2 and 15-pixel rows that is 270 pixels, so a
    // 200-pixel box gets a limit of 75.
    CamDetailChat =
        ListNew(xBe, yBe, wCon, hCon, wItem, 0, wItem * (kLabels + kAttributeRows + hplus + 3) - hCon + 5, true);
    idSelect = 0;
    cmdAttri = std::make_shared<iCommand>(T::congDiem, CMD_ATTRI, this);
    cmdStatus = std::make_shared<iCommand>(T::thongbao, CMD_STATUS, this);
    cmdLevelUp = std::make_shared<iCommand>(T::levelUp, CMD_LEVEL_UP, this);
}

// An empty notice gives no lines. Without a font or a usable width, or when the split yields
// nothing, the whole text stays as one line.
void Clan_Info::getmStrInfo(const std::string& text, int width) {
    strInfo.clear();
    if (text.empty()) return;
    if (fontInfo && width > 0) strInfo = fontInfo->splitFontArray(text, width);
    if (strInfo.empty()) strInfo.push_back(text);
}

void Clan_Info::setXCam() {
    const int ht = wItem;
    int target = 0;
    // Leaves a quarter of the box above the row from hCam: with 15-pixel rows and a 200-pixel box,
    // section 2 scrolls to 8 * 15 - 50 = 70.
    if (idSelect == 1 || idSelect == 2) target = hCam[idSelect] * ht - hCon / 4;
    if (idSelect == 3) target = CamDetailChat.cmxLim;
    CamDetailChat.setToX(target);
}

void Clan_Info::setCmd() {
    // Cleared first, so that a section without an action, or a rank that may not use it, is left
    // with no command.
    center = nullptr;
    if (idSelect == 2 && pointsLeft() && captain()) center = cmdAttri;
    if (idSelect == 1 && clan && clan->isLevelUp > 0 && captain()) center = cmdLevelUp;
    if (idSelect == 3 && (captain() || Player::ChucInCLan == InfoMemList::CAPTION_PHO)) center = cmdStatus;
}

void Clan_Info::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        // Sends the request for the focused attribute; the points shown are not changed here.
        case CMD_ATTRI: SocialRequests::Clan_CMD(6, std::string(), 1, indexFocusAtt); break;
        case CMD_STATUS: {
            // Held in a member because CMD_SEND_STATUS reads the typed text from it in a later
            // call.
            input = std::make_shared<InputDialog>();
            input->setinfo(T::nhapcauthongbao, std::make_shared<iCommand>(T::thongbao, CMD_SEND_STATUS, this), false,
                           T::thongbaobang);
            CanvasScreens::currentDialog = input;
            break;
        }
        case CMD_LEVEL_UP: SocialRequests::Clan_CMD(13, std::string(), 0, 0); break;
        case CMD_SEND_STATUS: {
            const std::string text = input && input->tfInput ? input->tfInput->text : std::string();
            // An empty text sends nothing, but the dialog closes either way.
            if (!text.empty()) SocialRequests::Clan_CMD(5, text, 0, 0);
            CanvasScreens::end_Dialog();
            break;
        }
        default: break;
    }
}

void Clan_Info::update() { CamDetailChat.moveCamera(); }

void Clan_Info::updatekey() {
    const int step = takeVerticalStep();
    if (step != 0) {
        const int before = idSelect;
        // While the captain has points to spend, steps walk through the five attributes and leave
        // the section at either end. From attribute 4 a step of +1 gives 5, which is out of range,
        // so idSelect becomes 3. In other cases a step changes the section and stops at the first
        // and last.
        if (idSelect == 2 && captain() && pointsLeft()) {
            const int next = indexFocusAtt + step;
            if (next >= 0 && next < kAttributeRows) {
                indexFocusAtt = next;
            } else {
                idSelect += step;
            }
        } else {
            idSelect = std::clamp(idSelect + step, 0, SECTIONS - 1);
        }
        // Moving between attributes keeps the centre command, which reads indexFocusAtt when it is
        // performed.
        if (idSelect != before) {
            center = nullptr;
            setXCam();
            setCmd();
        }
    }
    // Comes after the step, so that the centre command already belongs to the new section.
    AvMain::updatekey();
}

void Clan_Info::updatePointer() {
    CamDetailChat.update_Pos_UP_DOWN();
    if (!GameCanvas::isPointerSelect || !GameCanvas::isPoint(xBe, yBe, wCon, hCon)) return;
    // The scroll offset turns the screen position into a row of the whole column: 50 pixels below
    // the top with 70 scrolled is 120, row 8 at 15 pixels a row.
    const int row = (GameCanvas::py - yBe + CamDetailChat.cmx) / wItem;
    const bool officer = captain() || Player::ChucInCLan == InfoMemList::CAPTION_PHO;
    // The notice starts at row 15, after 4 + 5 + 6 rows, and its title row counts too: with hplus
    // 2, rows 15 to 17 open the input.
    if (officer && row >= 15 && row < 15 + hplus + 1) {
        GameCanvas::isPointerSelect = false;
        cmdStatus->perform();
    } else if (captain() && clan && clan->isLevelUp > 0 && row >= 4 && row < 9) {
        GameCanvas::isPointerSelect = false;
        cmdLevelUp->perform();
    } else if (captain() && pointsLeft() && row >= 10 && row < 15) {
        GameCanvas::isPointerSelect = false;
        // Row 9 is the section's title, so row 10 is attribute 0 and row 12 is attribute 2. A tap
        // sends its request directly and leaves indexFocusAtt alone.
        const int attribute = row - 10;
        if (attribute >= 0 && attribute < kAttributeRows) SocialRequests::Clan_CMD(6, std::string(), 1, attribute);
    }
}

void Clan_Info::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    // Set before the translation, so that the clip stays on the tab's box while the content
    // scrolls under it.
    g.setClip(xBe, yBe, wCon, hCon);
    g.translate(0, -CamDetailChat.cmx);
    const int ht = wItem;
    const int x0 = xBe + 2;
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    auto title = [&](int top, int rowsHigh, int bg, int section, int bannerRow, const std::string& text) {
        paintSectionTitle(g, top, rowsHigh, bg, section, bannerRow, text);
    };
    // An index past the text table gives an empty label, and one past the measured widths gives 0,
    // so a shorter table is not read beyond its end.
    auto label = [&](int i) { return i < static_cast<int>(T::mNameClan.size()) ? T::mNameClan[i] : std::string(); };
    auto width = [&](int i) { return i < static_cast<int>(posValueName.size()) ? posValueName[i] : 0; };
    auto pair = [&](int i, const std::string& value, int x, int y) {
        if (fontpaint) fontpaint->drawString(g, label(i), x, y, mFont::LEFT);
        if (fontInfo) fontInfo->drawString(g, value, x + width(i), y, mFont::LEFT);
    };
    SocialPictures::gI().need();
    // Stands in when no crew is bound, so the drawing below can read the record without null
    // checks.
    const MainClan empty;
    const MainClan& c = clan ? *clan : empty;
    // Identity.
    int top = yBe;
    title(top, 4, BG_ORANGE, 0, 0, T::tabInfo);
    pair(0, c.name, x0, top + ht);
    pair(1, c.nameCaption, x0, top + 2 * ht);
    pair(2, "", x0, top + 3 * ht);
    paintFlag(g, c.idIcon, xBe + width(2) + 13, top + 3 * ht + 4);
    // Figures.
    top += 4 * ht;
    title(top, 5, BG_BLUE_DARK, 1, kBannerH, T::chiso);
    const int right = x0 + (wCon / 5) * 2;
    if (captain() && c.isLevelUp > 0 && fraClanLevelUp) {
        // At least 1, because the tick is taken modulo this count; a frame lasts 3 ticks.
        const int frames = std::max(1, fraClanLevelUp->nFrame);
        fraClanLevelUp->drawFrame(MotherCanvas::gameTick / 3 % frames, xBe + (wCon / 5) * 2 - 6, top + ht + 7,
                                  mGraphics::TRANS_NONE, centre, g);
    }
    // At isLevelUp 2 the captain sees a word here instead of the experience figures.
    const std::string exp =
        captain() && c.isLevelUp == 2 ? T::trungsinh : std::to_string(c.xp) + "/" + std::to_string(c.maxXp);
    pair(3, std::to_string(c.level), x0, top + ht);
    if (fontpaint) fontpaint->drawString(g, T::kinhnghiem + " " + exp, right, top + ht, mFont::LEFT);
    pair(4, std::to_string(c.numMem) + "/" + std::to_string(c.maxNumMem), x0, top + 2 * ht);
    if (fontpaint)
        fontpaint->drawString(g, T::hoatdong + " " + std::to_string(c.countAction), right, top + 2 * ht, mFont::LEFT);
    pair(5, std::to_string(c.rank), x0, top + 3 * ht);
    if (fontpaint)
        fontpaint->drawString(g, T::captrungsinh + " " + std::to_string(c.trungsinh), right, top + 3 * ht, mFont::LEFT);
    pair(6, std::to_string(c.rubiClan), x0, top + 4 * ht);
    if (fontpaint)
        fontpaint->drawString(g, T::goldcoin + ": " + std::to_string(c.goldcoinClan), right, top + 4 * ht, mFont::LEFT);
    // Attributes.
    top += 5 * ht;
    title(top, 6, BG_BLUE_DARK, 2, kBannerH, T::tabAttribute);
    if (c.pointAttri > 0 && mFont::tahoma_7_yellow) {
        mFont::tahoma_7_yellow->drawString(g, "+" + std::to_string(c.pointAttri), xBe + wCon - 2, top + 3,
                                           mFont::RIGHT);
    }
    for (int i = 0; i < kAttributeRows; ++i) {
        const int ry = top + (i + 1) * ht;
        const std::string name = i < static_cast<int>(T::mAttribute.size()) ? T::mAttribute[i] : std::string();
        if (fontpaint) fontpaint->drawString(g, name, xBe + 57, ry, mFont::RIGHT);
        const int barW = std::max(0, wCon - 80);
        g.setColor(0x2A2A2A);
        g.fillRect(xBe + 61, ry + 1, barW, 10);
        if (c.maxAttri > 0) {
            g.setColor(0x3FA34D);
            // The value is held between 0 and the maximum, so the fill never leaves its track: 3
            // of 10 on a 120-pixel bar fills 36. The check above keeps the division from a zero
            // maximum.
            g.fillRect(xBe + 61, ry + 1, barW * std::clamp<int>(c.numAttribute[i], 0, c.maxAttri) / c.maxAttri, 10);
        }
        if (captain() && imgPlusClan) {
            // The focused attribute's button blinks while its section has the focus.
            const bool blinkOff = idSelect == 2 && i == indexFocusAtt && MotherCanvas::gameTick % 10 >= 7;
            // The lit frame needs unspent points; on the focused attribute it gives way to the
            // other frame for 3 ticks out of 10. Frames lie one below the other, so frame 3 starts
            // 36 pixels down the picture.
            const int frame = c.pointAttri > 0 && !blinkOff ? kPlusLit : kPlusOff;
            g.drawRegion(imgPlusClan, 0, frame * kPlusSize, kPlusSize, kPlusSize, mGraphics::TRANS_NONE,
                         static_cast<float>(xBe + wCon - 8), static_cast<float>(ry + 6), centre);
        }
    }
    // Notice.
    top += 6 * ht;
    title(top, hplus + 1, BG_BLUE, 3, 2 * kBannerH, label(7));
    for (size_t i = 0; i < strInfo.size(); ++i) {
        if (fontInfo) fontInfo->drawString(g, strInfo[i], xBe + 4, top + static_cast<int>(i + 1) * ht, mFont::LEFT);
    }
    // Undoes the scroll, so that the commands stay in place on the screen.
    CanvasDisplay::resetTrans(g);
    paintCmd(g);
}

void Clan_Info::paintFlag(mGraphics& g, int16_t icon, int cx, int cy) {
    const auto flag = Potion::getIconClanBig(icon);
    if (!flag || !flag->img || flag->w <= 0) return;
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    // Frames are squares stacked downwards, with the picture's width as their side: 20 by 60
    // pixels is 3 frames. The check on w above also guards this division.
    const int frames = flag->h / flag->w;
    if (frames < 2) {
        g.drawImage(flag->img, cx, cy, centre);
        return;
    }
    // The frame shown may come from a longer strip painted earlier, so it is brought back into
    // this one's range.
    if (framepaint >= frames) framepaint = 0;
    // Each frame holds 3 ticks, the last one 15.
    if (MotherCanvas::ticksSince(lastTick) > (framepaint == frames - 1 ? 15 : 3)) {
        framepaint = (framepaint + 1) % frames;
        lastTick = MotherCanvas::gameTick;
    }
    g.drawRegion(flag->img, 0, flag->w * framepaint, flag->w, flag->w, mGraphics::TRANS_NONE, static_cast<float>(cx),
                 static_cast<float>(cy), centre);
}

// After this, text in these two fonts is skipped until setPos fetches them again.
void Clan_Info::resetStatics() {
    fontpaint = nullptr;
    fontInfo = nullptr;
}

CORVESSA_STATIC_RESET(Clan_Info);
