/*
 * Presents received rewards as a paper list, a prize grid, a chest that shakes and opens, or icons
 * rising over an object's head. readRewards builds the list and one of the two setinfo methods
 * stores it with a type, which then steers update and paint. update moves the timers timeShowEff,
 * indexShow and indexShowItemBox, and paint shows only as much as they allow. In the other
 * direction, paintRewards leaves the first row's position in yShowEff for updateReveal. A stop
 * mark for a running bulk open is drawn and tested here too.
 */
#include "events/MsgShowGift.h"

#include <algorithm>

#include "base/CRes.h"
#include "base/myReader.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/MainEffect.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/Sound_Key.h"
#include "engine/mImage.h"
#include "events/EventPictures.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "scene/GameScreen.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/ChatLines.h"
#include "ui/text/T.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"
#include "world/Player.h"

// The chest that checkRuongInInventory looks for in the bag. While it is null no open-next command
// is offered.
std::shared_ptr<MainItem> MsgShowGift::gift;
// Three colours a row, from the outer border to the inner fill; row 1 starts at index 3 with
// 0x650000.
const int MsgShowGift::colorBorder[BANNER_ROWS * 3] = {
    0x702B00, 0x8A4A0E, 0x8A4A0E, 0x650000, 0x8C0000, 0xB70000, 0x150358, 0x260E85, 0x4021BC,
    0x683702, 0x9A5811, 0xCC852E, 0x100484, 0x1200B6, 0x3919FF, 0x040741, 0x111671, 0x1823CA,
};

const int MsgShowGift::colorBorderVongQuay[4] = {0xEAC18B, 0xC9A16D, 0xF2D2A1, 0xD2B384};

// Three slow rocks of the closed chest, then a quicker shake.
const int MsgShowGift::mShowRuongVip[VIP_STEPS][3] = {
    {-1, 0, 1}, {-1, 0, 1}, {0, 0, 0},  {0, 0, 0},  {1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, 1},
    {0, 0, 0},  {0, 0, 0},  {1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, 1}, {0, 0, 0},  {0, 0, 0},
    {1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {0, 0, 0},  {1, 0, -1}, {-1, 0, 1}, {0, 0, 0},  {1, 0, -1},
    {-1, 0, 1}, {0, 0, 0},  {1, 0, -1}, {-1, 0, 1}, {0, 0, 0},  {1, 0, -1}, {0, 0, 0},  {1, 0, -1},
    {-1, 0, 1}, {0, 0, 0},  {1, 0, -1}, {-1, 0, 1}, {0, 0, 0},  {1, 0, -1},
};

// Turns a banner type into a row of colorBorder. -1 asks for the plain banner, and types past the
// last row share that row.
int MsgShowGift::bannerRow(int typeBanner) {
    if (typeBanner < 0 || MotherCanvas::lowGraphic) return -1;
    return std::min(typeBanner, BANNER_ROWS - 1);
}

namespace {

// The smallest reward entry: category, an empty name, icon, count, colour.
constexpr int kRewardBytes = 1 + 2 + 2 + 4 + 1;
constexpr int kEffectReveal = effectids::END_OPEN_BOX;
constexpr int kEffectChestGlow = effectids::END_LINE_IN_BIG;
constexpr int kChestGlowMs = 2300;
// Updates between two attempts to get a chest picture that was not there yet.
constexpr int kChestLookupEvery = 5;
constexpr int kTitleColor = 6;
constexpr int kTitleBorder = 5;
// The bulk open's stop mark, centred here on the screen.
constexpr int kStopX = 243;
constexpr int kStopY = 76;

// A font that is not loaded counts as zero width, so the layout falls back on its minimum size.
int textWidth(const std::shared_ptr<mFont>& font, const std::string& text) { return font ? font->getWidth(text) : 0; }

}  // namespace

// The count is a full int here and is kept beside the item in Reward, not in the item's own num
// field. The order of the reads is the order of the message.
std::vector<MsgShowGift::Reward> MsgShowGift::readRewards(myReader& dis) {
    const int n = dis.checkCount(dis.readByte(), kRewardBytes, "gift rewards");
    std::vector<Reward> rewards;
    rewards.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto item = std::make_shared<Item_Drop>();
        item->ID = static_cast<int16_t>(i);
        item->typeObject = dis.readByte();
        item->name = dis.readUTF();
        item->IdIcon = dis.readShort();
        const int num = dis.readInt();
        item->colorName = dis.readByte();
        rewards.push_back({item, num});
    }
    return rewards;
}

// Builds the text of a reward. A plain item shows only its name. For a count of 500 and the name
// XP, an experience row gives " 500XP" with a leading space, and any other case gives "500 XP". A
// missing item gives an empty text.
std::string MsgShowGift::label(const Reward& reward, bool inRow) {
    if (!reward.item) return "";
    if (reward.item->typeObject == MainObject::CAT_ITEM) return reward.item->name;
    if (inRow && reward.item->typeObject == MainObject::CAT_XP)
        return " " + std::to_string(reward.num) + reward.item->name;
    return std::to_string(reward.num) + " " + reward.item->name;
}

// Both id and category must match, as an id alone does not identify the item. The first match
// decides: a stack of two gives true, a stack of one false.
bool MsgShowGift::checkRuongInInventory() {
    if (!gift || !Player::vecInventory) return false;
    for (const auto& item : *Player::vecInventory) {
        if (item && item->ID == gift->ID && item->typeObject == gift->typeObject) return item->numPotion > 1;
    }
    return false;
}

// The types whose rewards appear in turn. OPEN_BOX_VIP is left out because its chest animation
// comes first and then shows them all together.
bool MsgShowGift::revealsOneByOne() const {
    return type == OPEN_BOX || type == OPEN_BOX_WANTED || (type >= 10 && type <= 19) || type == OPEN_BOX_QUAY_SO;
}

// Sets up every form except the one over a head. The order matters: the kind decides the row
// height, the width decides how the text wraps, the wrapped lines decide the height, and only then
// can the dialog be centred and its commands placed.
void MsgShowGift::setinfoShow_Gift(int8_t kind, const std::string& name, const std::string& info,
                                   const std::vector<Reward>& mitem, int16_t IdChest) {
    // Drops the previous chest's picture. updateVip looks a picture up only while this is null, so
    // a leftover would be shown for the new chest.
    fraRuongVip.reset();
    indexShow = SHOW_RUONG;
    type = kind;
    mItemgift = mitem;
    nameDialog = name;
    idChest = IdChest;
    wItem = 22;
    vecEffUni.removeAllElements();
    fontDia = mFont::tahoma_7_black;
    timeShowEff = 0;
    beginDia();
    cmdList.removeAllElements();
    const int n = static_cast<int>(mItemgift.size());
    if (kind == GIFT_QUEST || kind == GIFT_CHEST_WANTED) {
        strphanthuong = T::phanthuong;
        // These kinds show all rewards from the start, without the one-by-one reveal.
        indexShowItemBox = n;
    } else if (kind < 0 || (kind >= 4 && kind <= 9)) {
        // The title and the text over an empty reward frame.
    } else {
        wItem = 26;
        strphanthuong = T::nhanduoc;
        // Zero makes updateReveal count the rewards in; the VIP chest has them all ready for the
        // moment it has opened.
        indexShowItemBox = kind == OPEN_BOX_VIP ? n : 0;
        if (kind >= 10 && kind <= 19) typeBanner = kind - 10;
        if (kind == OPEN_BOX_VIP) {
            // Needs idChest, which is already set above. If the picture is not there yet,
            // updateVip tries again.
            lookUpChest();
            vecEffUni.addElement(GameScreen::createEffectEndTime(kEffectChestGlow, 1, MotherCanvas::hw,
                                                                 MotherCanvas::hh, kChestGlowMs, 0, nullptr));
        }
        if (kind == OPEN_BOX && checkRuongInInventory()) {
            cmdList.addElement(std::make_shared<iCommand>(T::openNext, CMD_OPEN_NEXT, this));
        }
    }
    auto close = std::make_shared<iCommand>(T::close, CMD_CLOSE_GIFT, this);
    cmdClose = close;
    backCMD = close;
    cmdList.addElement(close);

    if (kind == OPEN_BOX_QUAY_SO) {
        wDia = 190;
        wItem = 44;
    } else {
        wDia = 160;
        for (const auto& reward : mItemgift)
            wDia = std::max(wDia, textWidth(mFont::tahoma_7b_black, label(reward)) + 60);
        wDia = std::min(wDia, MotherCanvas::w);
    }
    strinfo.clear();
    // Wrapping needs the final width, so it must stay below the width calculation.
    if (!info.empty()) strinfo = wrap(info, wDia - 20);
    const int lines = static_cast<int>(strinfo.size());
    // Height without the reward rows: the text lines, the button, one wItem for the heading and
    // the title area.
    const int base = hPlus + lines * CanvasDisplay::hText + iCommand::hButtonCmdNor + wItem + CanvasDisplay::hCommand;
    if (n == 0) {
        hDia = base;
    } else if (kind == GIFT_CHEST_WANTED) {
        // The 50 pixels a reward match the step that paintRewards uses for this type.
        hDia = base + 50 * n;
        const auto& last = mItemgift.back().item;
        // A signed byte on the wire's side: 255 and up from 128 are the plain banner.
        typeBanner = static_cast<int8_t>(((last ? last->IdIcon : 0) + 12) & 0xFF);
    } else if (kind == OPEN_BOX_QUAY_SO) {
        // Every row the prizes fill, and one for the banner above them: a last row that is not
        // full would otherwise sit under the close button.
        hDia = iCommand::hButtonCmdNor + 44 * ((n + 2) / 3 + 1);
    } else {
        hDia = base + wItem * n;
    }
    wShowPaper = 5;
    maxWShow = wDia;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2 - 5;
    setPosCmdNew(-2, false);
}

// Swaps the buttons on screen, leaving out null entries, and places them anew. It must follow
// setinfoShow_Gift, which builds its own list and would discard these. cmdClose and backCMD are
// not touched.
void MsgShowGift::setCmdList(const CommandList& vecCmd) {
    cmdList.removeAllElements();
    for (const auto& cmd : vecCmd) {
        if (cmd) cmdList.addElement(cmd);
    }
    setPosCmdNew(-2, false);
}

// Prepares the rising icons only: no paper size and no commands are set. The rewards are also
// written to the chat tab, where they can be read after the icons have gone.
void MsgShowGift::setinfoShow_Gift_OnHead(int8_t kind, const std::string& name, const std::string& info,
                                          const std::vector<Reward>& mitem, int16_t IdChest,
                                          const std::shared_ptr<MainObject>& obj) {
    type = kind;
    mItemgift = mitem;
    nameDialog = name;
    idChest = IdChest;
    objPaint = obj;
    // More than four rewards rise faster, to shorten the wait for the last one.
    speed = mitem.size() > 4 ? 4 : 3;
    timeClose = 0;
    countClose = 0;
    ChatLines::addLine(T::tabSieuBoss, "-- " + info + " --", ChatLines::Kind::Notice, 0);
    for (const auto& r : mitem) ChatLines::addLine(T::tabSieuBoss, label(r), ChatLines::Kind::Notice, 5);
    // Each reward starts a row lower, so they rise one after another.
    yRise.clear();
    for (size_t i = 0; i < mitem.size(); ++i) yRise.push_back(-24 * static_cast<int>(i));
}

// Moves the icons and ends the display 40 updates after the last one has started. With five
// rewards at speed 4 the last begins at -96 and reaches 0 on update 24, so the end comes on update
// 63. The limit on timeClose ends longer lists, and a vanished object ends the display at once.
void MsgShowGift::updateOnHead() {
    ++timeClose;
    bool allUp = true;
    for (int& y : yRise) {
        y += speed;
        if (y < 0) allUp = false;
    }
    if (allUp) ++countClose;
    if (countClose >= 40 || timeClose > 199 || objPaint.expired()) {
        // Clears the slot only while it still holds this dialog, so one opened in the meantime
        // stays. The reset can release the last owner, so no member may be used after it; update
        // returns right after this call.
        if (CanvasScreens::showDialog.get() == this) CanvasScreens::showDialog.reset();
    }
}

void MsgShowGift::paintOnHead(mGraphics& g) {
    // The object is held weakly, so it may be gone by now; the lock keeps it alive while its
    // position is read.
    const auto obj = objPaint.lock();
    if (!obj) return;
    for (size_t i = 0; i < mItemgift.size() && i < yRise.size(); ++i) {
        const int y = yRise[i];
        const auto& reward = mItemgift[i];
        // Below 0 a reward is still waiting its turn, above 119 it has risen out of view.
        if (!reward.item || y < 0 || y > 119) continue;
        paintIcon(g, reward, obj->x, obj->y - y - 52);
        if (reward.item->typeObject == MainObject::CAT_XP) {
            const auto font = setTextColor(reward.item->colorName);
            if (font) font->drawString(g, label(reward, true), obj->x + 14, obj->y - y - 56, mFont::LEFT);
        } else {
            Font3dColor(g, label(reward, true), obj->x + 15, obj->y - y - 56, mFont::LEFT, reward.item->colorName);
        }
    }
}

void MsgShowGift::update() {
    // Effects advance first in every state, also during the chest animation and while closing.
    updateEffects(vecEffUni);
    if (type == GIFT_ON_HEAD) {
        updateOnHead();
        return;
    }
    if (isClose) {
        updateClose();
        return;
    }
    updateOpen();
    if (type == OPEN_BOX_VIP && indexShow != SHOW_GIFT) {
        // The chest animation takes no input but the stop mark.
        tapStopsBulkOpen();
        updateVip();
        return;
    }
    updatekey();
    updatePointer();
    if (type == OPEN_BOX_VIP) {
        updateVip();
    } else if (revealsOneByOne()) {
        updateReveal();
    }
}

// Reveals one reward per pace and lets the effect run ahead of it. At the normal pace of 10 the
// sound and the burst come on update 2 and the reward itself on update 10.
void MsgShowGift::updateReveal() {
    const int n = static_cast<int>(mItemgift.size());
    if (indexShowItemBox >= n) return;
    // Ten updates a reward at the normal speed; a speed-up shortens the pace.
    const int pace = std::max(1, static_cast<int>(10.0 / (CanvasDisplay::percent / 100.0 + 1)));
    ++timeShowEff;
    if (timeShowEff % pace == 2) {
        const int i = indexShowItemBox;
        int x = xDia + 30;
        // yShowEff comes from the last paintRewards, so the burst follows the rows as they were
        // painted.
        int y = yShowEff + i * wItem;
        if (type == OPEN_BOX_QUAY_SO) {
            // Gives the same columns as paintItemQuaySo: with wItem at 44 they lie 44 left of the
            // middle, on it and 44 right of it.
            x = xDia + wDia / 2 - wItem + wItem * (i % 3);
            y = yDia + CanvasDisplay::hCommand + wItem / 2 + wItem * (i / 3) + 6;
        }
        mSound::playSound(type == OPEN_BOX_QUAY_SO ? Sound_Key::SOUND_EFF_ITEM_XUAT_HIEN : Sound_Key::SOUND_EFF_MO_QUA,
                          mSound::volumeSound);
        vecEffUni.addElement(GameScreen::CreateEffectEnd(kEffectReveal, 0, x, y, 0, nullptr));
    }
    if (timeShowEff % pace == 0) ++indexShowItemBox;
}

// Runs the chest through its three phases: shaking, open, rewards. The open chest stands for three
// updates before the rewards take over.
void MsgShowGift::updateVip() {
    ++timeShowEff;
    if (indexShow == SHOW_RUONG) {
        if (timeShowEff == 10 || timeShowEff == 20 || timeShowEff == 30) {
            mSound::playSound(Sound_Key::SOUND_EFF_CUONG_HOA, mSound::volumeSound);
        }
        // A speed-up cuts the shaking short; a percent of 100 halves it, and the later knocks
        // above may then never sound.
        const int shakeLength = static_cast<int>(VIP_STEPS / (CanvasDisplay::percent / 100.0 + 1));
        if (timeShowEff >= shakeLength) {
            indexShow = SHOW_OPEN_RUONG;
            timeShowEff = 0;
            mSound::playSound(Sound_Key::SOUND_EFF_OPEN_CHEST, mSound::volumeSound);
        }
        // Retries every fifth update until the picture is there. The counter just reset to 0
        // passes this test as well, so there is one more attempt as the chest opens. The phases do
        // not wait for the picture.
        if (timeShowEff % kChestLookupEvery == 0 && !fraRuongVip) lookUpChest();
    } else if (indexShow == SHOW_OPEN_RUONG && timeShowEff > 2) {
        indexShow = SHOW_GIFT;
    }
}

// A negative id means there is no chest picture. A failed look-up leaves fraRuongVip null, which
// is the sign to try again. The picture holds two frames, the closed chest and the open one.
void MsgShowGift::lookUpChest() {
    if (idChest < 0) return;
    const auto picture = ObjectData::getImageAll(idChest, ObjectData::HashImageOtherNew, ObjectData::IMAGE_OTHER_NEW);
    if (picture && picture->img) fraRuongVip = std::make_shared<FrameImage>(picture->img, 2);
}

void MsgShowGift::updatekey() {
    if (isClose) return;
    const int n = cmdList.size();
    const bool keys = CanvasDisplay::isTouchNoOrPC();
    if (n > 0 && keys) {
        const int before = idCommand;
        idCommand = stepWithin(idCommand, takeHorizontalStep(), n, StepEnds::Clamp);
        if (idCommand != before) {
            // A command without a caption cannot be selected by keys; the selection returns to the
            // first one.
            if (cmdList.elementAt(idCommand)->caption.empty()) idCommand = 0;
            for (int i = 0; i < n; ++i) cmdList.elementAt(i)->isSelect = i == idCommand;
        }
    }
    // The command list can be replaced by a shorter one, so the index is checked again before use.
    if (keys && MotherCanvas::keyMyHold[5] && idCommand < n) {
        // The key is cleared before the command runs, so that whatever the command opens does not
        // take the same press. The return then avoids further work on a dialog the command may
        // have closed.
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
        return;
    }
    // The back key closes through the dialog's own close, also when the server's commands
    // replaced it on screen, and on touch screens too.
    updatekeyPC();
}

void MsgShowGift::paint(mGraphics& g) {
    // Over a head: drawn in the world pass, in world coordinates.
    if (type == GIFT_ON_HEAD) {
        paintOnHead(g);
        return;
    }
    EventPictures::gI().need();
    CanvasDisplay::resetTrans(g);
    if (type == OPEN_BOX_VIP && indexShow != SHOW_GIFT) {
        // Until the rewards show, only the chest's own effects are painted, and before the chest,
        // so they lie behind it.
        paintEffects(g, true);
        paintVipChest(g);
        paintStopMark(g);
        return;
    }
    const bool bounty = type == OPEN_BOX_WANTED || type == GIFT_CHEST_WANTED || (type >= 10 && type <= 19);
    if (bounty) {
        paintThongThao(g, MotherCanvas::hw - maxWShow / 2, yDia, maxWShow, hDia);
    } else if (type == OPEN_BOX_VIP) {
        paintRuongVip(g, MotherCanvas::hw - maxWShow / 2 - 4, yDia - 4, maxWShow + 8, hDia + 8);
    } else {
        paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
        // Keeps titles and rows inside the paper while it is not yet at its full width.
        clipPaper(g);
    }
    paintBanner(g);
    FontBorderColor(g, nameDialog, xDia + wDia / 2, yDia + 15, mFont::CENTER, kTitleColor, kTitleBorder);
    // The text starts here and the rewards follow below its last line, matching the line count
    // used for hDia.
    const int top = yDia + CanvasDisplay::hCommand + 10;
    const int lines = static_cast<int>(strinfo.size());
    for (int i = 0; i < lines; ++i) {
        const std::string& line = strinfo[static_cast<size_t>(i)];
        // A quest shows its first line bold and centred, as a heading for the lines below.
        if (i == 0 && type == GIFT_QUEST) {
            if (mFont::tahoma_7b_black)
                mFont::tahoma_7b_black->drawString(g, line, xDia + wDia / 2, top, mFont::CENTER);
        } else if (fontDia) {
            fontDia->drawString(g, line, xDia + 15, top + i * CanvasDisplay::hText, mFont::LEFT);
        }
    }
    if (type == OPEN_BOX_QUAY_SO) {
        paintItemQuaySo(g, top + lines * CanvasDisplay::hText);
    } else {
        paintRewards(g, top + lines * CanvasDisplay::hText);
    }
    paintEffects(g, false);
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
    paintStopMark(g);
}

// Splits the effects between two passes by levelPaint: -1 belongs to the chest phase, anything
// else to the reward phase. An effect that is not a MainEffect has no level and counts as the
// second kind.
void MsgShowGift::paintEffects(mGraphics& g, bool chestLevel) {
    for (const auto& eff : vecEffUni) {
        if (!eff) continue;
        auto* effect = dynamic_cast<MainEffect*>(eff.get());
        const bool ofChest = effect && effect->levelPaint == -1;
        if (ofChest != chestLevel) continue;
        // Each kind draws in one of the two: its layer pass or at the dialog's origin.
        eff->paint(g);
        if (effect) effect->paint(g, 0, 0);
    }
}

void MsgShowGift::paintStopMark(mGraphics& g) {
    // While the bag opens chests in a row, a mark that stops it.
    if (!TabInventory::quickOpenRunning() || !MainTab::fraCloseTab) return;
    CanvasDisplay::resetTrans(g);
    MainTab::fraCloseTab->drawFrame(0, kStopX, kStopY, mGraphics::TRANS_NONE, mGraphics::VCENTER | mGraphics::HCENTER,
                                    g);
}

void MsgShowGift::paintVipChest(mGraphics& g) {
    const auto& chest = fraRuongVip;
    // The picture may still be on its way, and then nothing is drawn for this phase.
    if (!chest || !chest->imgFrame || chest->frameWidth <= 0) return;
    const int fw = chest->frameWidth;
    const int fh = chest->frameHeight;
    const int hw = MotherCanvas::hw;
    const int hh = MotherCanvas::hh;
    if (indexShow == SHOW_OPEN_RUONG) {
        chest->drawFrame(1, hw, hh, mGraphics::TRANS_NONE, mGraphics::VCENTER | mGraphics::HCENTER, g);
        return;
    }
    // timeShowEff indexes the shake table below, so it has to lie inside it.
    if (timeShowEff < 0 || timeShowEff >= VIP_STEPS) return;
    int dx = 0;
    int dy = 0;
    // From update 10 a random jitter joins the rocking, and after update 23 it gets a wider
    // sideways range.
    if (timeShowEff >= 10) {
        dx = CRes::random_Am_0(timeShowEff > 23 ? 3 : 2);
        dy = CRes::random_Am_0(2);
    }
    // The closed chest is cut into three upright strips, each with its own height from the table.
    // The entry {-1, 0, 1} lifts the left strip by one pixel and lowers the right one, which tilts
    // the chest.
    const int third = fw / 3;
    for (int j = 0; j < 3; ++j) {
        const int x = dx + j * third + hw - fw / 2;
        const int y = dy + hh + mShowRuongVip[timeShowEff][j] - fh / 2;
        g.drawRegion(chest->imgFrame, fw * j / 3, 0, third, fh, mGraphics::TRANS_NONE, static_cast<float>(x),
                     static_cast<float>(y), mGraphics::TOP | mGraphics::LEFT);
        // Drawn between the second and the third strip, so the effect covers the left and middle
        // parts while the right part covers the effect.
        if (j == 1 && fraEffOpen && fraEffOpen->nFrame > 0) {
            fraEffOpen->drawFrame(timeShowEff % fraEffOpen->nFrame, hw + dx, hh + dy, mGraphics::TRANS_NONE,
                                  mGraphics::VCENTER | mGraphics::HCENTER, g);
        }
    }
}

void MsgShowGift::paintBanner(mGraphics& g) {
    const int cx = xDia + wDia / 2;
    if (type == OPEN_BOX_QUAY_SO) {
        g.setColor(0x9F794F);
        g.fillRect(cx - 60, yDia + 13, 120, 16);
        g.setColor(0xBC9365);
        g.fillRect(cx - 60, yDia + 14, 120, 14);
        if (!mImgDialogVongQuay.empty() && mImgDialogVongQuay[0]) {
            const auto& corner = mImgDialogVongQuay[0];
            g.drawRegion(corner, 0, 0, 16, 16, mGraphics::TRANS_NONE, static_cast<float>(cx - 75),
                         static_cast<float>(yDia + 13), mGraphics::TOP | mGraphics::LEFT);
            // The same corner picture serves the right end, mirrored.
            g.drawRegion(corner, 0, 0, 16, 16, mGraphics::TRANS_MIRROR, static_cast<float>(cx + 59),
                         static_cast<float>(yDia + 13), mGraphics::TOP | mGraphics::LEFT);
        }
        return;
    }
    if (type == OPEN_BOX_VIP) {
        g.setColor(0xECA84A);
        g.fillRect(cx - 45, yDia + 13, 90, 16);
        g.setColor(0xFFE7B3);
        g.fillRect(cx - 45, yDia + 14, 90, 14);
        g.setColor(0xFFF8DE);
        g.fillRect(cx - 45, yDia + 17, 90, 8);
        if (imgBannerRuong) {
            g.drawRegion(imgBannerRuong, 0, 0, 16, 16, mGraphics::TRANS_NONE, static_cast<float>(cx - 60),
                         static_cast<float>(yDia + 13), mGraphics::TOP | mGraphics::LEFT);
            g.drawRegion(imgBannerRuong, 0, 0, 16, 16, mGraphics::TRANS_MIRROR, static_cast<float>(cx + 44),
                         static_cast<float>(yDia + 13), mGraphics::TOP | mGraphics::LEFT);
        }
        return;
    }
    const int row = bannerRow(typeBanner);
    if (row < 0) {
        g.setColor(LOR_NEN_TIEU_DE);
        g.fillRoundRect(xDia + 10, yDia + 12, wDia - 20, 16, 4, 4);
        return;
    }
    // Three nested rectangles, each one pixel smaller on every side, make a two-step border around
    // the fill.
    const int* c = &colorBorder[row * 3];
    g.setColor(c[0]);
    g.fillRect(xDia + 16, yDia + 11, wDia - 30, 20);
    g.setColor(c[1]);
    g.fillRect(xDia + 17, yDia + 12, wDia - 32, 18);
    g.setColor(c[2]);
    g.fillRect(xDia + 18, yDia + 13, wDia - 34, 16);
    if (fraBorderWanted && fraBorderWanted->nFrame > 0) {
        // The end pieces are limited by their own number of frames, not by the colour rows, so
        // types that share a colour row can still have different ends. typeBanner is not negative
        // here, as bannerRow has returned a row.
        const int frame = std::min(typeBanner, fraBorderWanted->nFrame - 1);
        fraBorderWanted->drawFrame(frame, xDia + 15, yDia + 21, mGraphics::TRANS_NONE,
                                   mGraphics::VCENTER | mGraphics::HCENTER, g);
        fraBorderWanted->drawFrame(frame, xDia + wDia - 13, yDia + 21, mGraphics::TRANS_MIRROR,
                                   mGraphics::VCENTER | mGraphics::HCENTER, g);
    }
}

// Returns true when the tap hit the stop mark and was used up. The hit area starts 10 pixels left
// of and above the mark's centre and reaches 25 further, so x from 233 to 258 and y from 66 to 91.
bool MsgShowGift::tapStopsBulkOpen() {
    if (type == GIFT_ON_HEAD || !TabInventory::quickOpenRunning() || !GameCanvas::isPointerSelect) return false;
    const int dx = GameCanvas::px - (kStopX - 10);
    const int dy = GameCanvas::py - (kStopY - 10);
    if (dx < 0 || dx > 25 || dy < 0 || dy > 25) return false;
    TabInventory::endQuickOpen();
    GameCanvas::isPointerSelect = false;
    return true;
}

void MsgShowGift::updatePointer() {
    // The mark lies on top of the dialog, so it gets the tap before any button beneath it.
    if (tapStopsBulkOpen()) return;
    MsgDialog::updatePointer();
}

// A reward's icon centred on (x, y), from the icon family of its category as a drop finds it;
// experience has its fixed icon. Nothing while the picture is missing or the id is negative.
void MsgShowGift::paintIcon(mGraphics& g, const Reward& reward, int x, int y) {
    if (!reward.item) return;
    if (reward.item->typeObject == MainObject::CAT_XP) {
        if (AvMain::imgXp) g.drawImage(AvMain::imgXp, x, y, mGraphics::VCENTER | mGraphics::HCENTER);
        return;
    }
    reward.item->paintXY(g, x, y);
}

void MsgShowGift::paintRewards(mGraphics& g, int y0) {
    const int n = static_cast<int>(mItemgift.size());
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, strphanthuong, xDia + 15, y0, mFont::LEFT);
    if (type != GIFT_CHEST_WANTED) paintRect(g, xDia + 10, y0 + wItem / 2 + 5, wDia - 20, wItem * n, 0, 4);
    int y = y0 + wItem;
    // Kept for updateReveal, which places its bursts by this row.
    yShowEff = y;
    // Rewards not yet revealed are left out, though the frame above already has room for all of
    // them.
    const int shown = std::min(indexShowItemBox, n);
    for (int i = 0; i < shown; ++i) {
        const auto& reward = mItemgift[static_cast<size_t>(i)];
        // A missing item takes no row, because y moves on only after a drawn reward.
        if (!reward.item) continue;
        if (type == GIFT_CHEST_WANTED) {
            paintIcon(g, reward, xDia + wDia / 2, y + 16);
            y += 50;
            continue;
        }
        if (reward.item->typeObject == MainObject::CAT_XP) {
            paintIcon(g, reward, xDia + 28, y + wItem / 4 + 1);
        } else {
            paintIcon(g, reward, xDia + 28, y + wItem / 4);
        }
        if (reward.item->typeObject == MainObject::CAT_XP) {
            const auto font = setTextColor(reward.item->colorName);
            if (font) font->drawString(g, label(reward, true), xDia + 42, y, mFont::LEFT);
        } else {
            Font3dColor(g, label(reward, true), xDia + 43, y, mFont::LEFT, reward.item->colorName);
        }
        y += wItem;
    }
}

// Paints the prize grid in layers: stripes with side pieces and markers, then the cells, then the
// prizes revealed so far. Each picture that is missing is left out by itself.
void MsgShowGift::paintItemQuaySo(mGraphics& g, int y0) {
    const int n = static_cast<int>(mItemgift.size());
    const int cx = xDia + wDia / 2;
    const auto wheelImage = [](size_t i) -> std::shared_ptr<mImage> {
        // The pictures may not all be loaded, so an index past the end gives null instead of
        // reading outside the list.
        return i < mImgDialogVongQuay.size() ? mImgDialogVongQuay[i] : nullptr;
    };
    const int anchor = mGraphics::TOP | mGraphics::LEFT;
    // Only full rows of three get a stripe: 7 prizes give two, while the cells below still fill a
    // third row.
    for (int r = 0; r < n / 3; ++r) {
        const int y = y0 + 44 * r;
        g.setColor(colorBorderVongQuay[2 + r % 2]);
        g.fillRect(cx - 50, y, 100, 36);
        if (const auto side = wheelImage(static_cast<size_t>(1 + r % 2))) {
            // One picture holds both ends of a stripe, the left one in its upper 36 pixels and the
            // right one below it.
            g.drawRegion(side, 0, 0, 36, 36, mGraphics::TRANS_NONE, static_cast<float>(cx - 80), static_cast<float>(y),
                         anchor);
            g.drawRegion(side, 0, 36, 36, 36, mGraphics::TRANS_NONE, static_cast<float>(cx + 44), static_cast<float>(y),
                         anchor);
        }
        if (const auto marker = wheelImage(4)) {
            // The strip holds a marker per row it has art for; longer grids start it over.
            const int markers = std::max(1, mImage::getImageHeight(marker->image) / 17);
            g.drawRegion(marker, 0, 17 * (r % markers), 13, 17, mGraphics::TRANS_NONE, static_cast<float>(cx - 70),
                         static_cast<float>(y + 17), mGraphics::VCENTER | mGraphics::HCENTER);
        }
    }
    const int shown = std::min(indexShowItemBox, n);
    for (int i = 0; i < n; ++i) {
        // Prize 4, for example, falls in column 1 of row 1, so x is the middle and its cell lies
        // 44 pixels below the first row.
        const int x = cx + 44 * ((i % 3) - 1);
        const int cy = y0 + 22 + 44 * (i / 3);
        if (const auto cell = wheelImage(3)) {
            g.drawRegion(cell, 0, 30 * ((i / 3) % 2), 30, 30, mGraphics::TRANS_NONE, static_cast<float>(x),
                         static_cast<float>(cy - 4), mGraphics::VCENTER | mGraphics::HCENTER);
        }
        const auto& reward = mItemgift[static_cast<size_t>(i)];
        // The empty cell is already painted at this point, so a prize still to come shows as an
        // empty place.
        if (i >= shown || !reward.item || reward.item->IdIcon < 0) continue;
        paintIcon(g, reward, x, cy - 7);
        if (const auto font = setTextColor(reward.item->colorName)) {
            font->drawString(g, std::to_string(reward.num), x - 1, cy - 1, mFont::LEFT);
        }
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// Lets go of the shared chest item, so checkRuongInInventory returns false until another one is
// set.
void MsgShowGift::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    gift = {};
}

CORVESSA_STATIC_RESET(MsgShowGift);
