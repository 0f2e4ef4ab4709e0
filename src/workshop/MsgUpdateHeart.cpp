/*
 * Runs the heart upgrade window as a small state machine over stepUpgrade. In the normal state the
 * heart beats and input is taken; the upgrade command sends a request and enters the waiting
 * state, which ends with an answer or a timeout. An answer of type 16 or 17 starts the animation,
 * in which playHeart is the single clock: update derives from it the sizes of the growing pieces,
 * the sounds and the moment of the result, and paint only reads those values. At the end the worn
 * heart is read again and the stored text is shown in a dialog.
 */
#include "workshop/MsgUpdateHeart.h"

#include <algorithm>
#include <string>

#include "base/StaticState.h"
#include "effects/MainEffect.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopRequests.h"

namespace {

void runOf(std::vector<int>& out, int frame, int times) { out.insert(out.end(), static_cast<size_t>(times), frame); }

// One calm beat: frames 0, 1 and 2 for 7 ticks each, 21 entries in all.
void normalRun(std::vector<int>& out) {
    for (int f = 0; f < 3; ++f) runOf(out, f, 7);
}

// A piece of the build-up: a size of 0 or less is not drawn.
void piece(mGraphics& g, const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, int x, int y) {
    // The sizes come from countdown formulas that are negative until a piece's turn comes, so this
    // test also keeps later pieces hidden.
    if (!img || w <= 0 || h <= 0) return;
    g.drawRegion(img, x0, y0, w, h, mGraphics::TRANS_NONE, static_cast<float>(x), static_cast<float>(y), 0);
}

std::shared_ptr<mImage> cardinal(size_t i) {
    return i < AvMain::imgEff_Cardinal.size() ? AvMain::imgEff_Cardinal[i] : nullptr;
}

}  // namespace

std::shared_ptr<MsgUpdateHeart> MsgUpdateHeart::instance;

MsgUpdateHeart::MsgUpdateHeart() {
    normalRun(mplayFrameNormal);
    // The entries must add up to FRAMES_UPGRADE: 63 for three calm beats, 25 for the quickening
    // run, 69 for the fastest part and 21 for a last calm beat make 178.
    for (int k = 0; k < 3; ++k) normalRun(mplayFrameUpgrade);
    // Pairs of heart frame and hold time; the holds shrink from 5 ticks to 2, so the beat speeds
    // up.
    const int slow[][2] = {{1, 5}, {2, 4}, {0, 4}, {1, 3}, {2, 3}, {0, 2}, {1, 2}, {2, 2}};
    for (const auto& r : slow) runOf(mplayFrameUpgrade, r[0], r[1]);
    for (int k = 0; k < 23; ++k) {
        for (int f = 0; f < 3; ++f) mplayFrameUpgrade.push_back(f);
    }
    normalRun(mplayFrameUpgrade);

    w = 150;
    h = CanvasDisplay::hCommand + 190;
    x = MotherCanvas::hw - 75;
    ylech = 10;
    // Worked out from the taller touch height, before h is reduced below, so the top edge is the
    // same in both layouts.
    y = MotherCanvas::hh - h / 2 - 5;
    if (!CanvasDisplay::isTouch) {
        h = CanvasDisplay::hCommand + 160;
        ylech = 22;
    }
    cmdClose = std::make_shared<iCommand>(T::close, CMD_HEART_CLOSE, this);
    cmdUpgrade = std::make_shared<iCommand>(T::mo, CMD_HEART_UPGRADE, this);
    vecCmd.addElement(cmdClose);
    vecCmd.addElement(cmdUpgrade);
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(x + w / 2 + 60, y + 20, MainTab::fraCloseTab3, "");
        cmdUpgrade->setPos(x + w / 2, y + h - CanvasDisplay::hCommand + 5, MainTab::fraCmdMo, T::mo);
        backCMD = cmdClose;
        okCMD = cmdUpgrade;
    } else {
        right = setPosCMD(cmdClose, POS_RIGHT);
        center = setPosCMD(cmdUpgrade, POS_CENTER);
    }
    itemHeart = wornHeart();
}

std::shared_ptr<MainItem> MsgUpdateHeart::wornHeart() {
    auto* owner = MainItem::owner.get();
    const auto worn = owner ? owner->worn(HEART_SLOT) : nullptr;
    // An empty slot, a missing owner or an item of another kind gives null, and paint then leaves
    // out the level and crafting lines.
    return worn && worn->typeSpec == MainItem::SPEC_HEART ? worn : nullptr;
}

void MsgUpdateHeart::open() {
    if (!instance) instance = std::make_shared<MsgUpdateHeart>();
    instance->Show(GameScreenState::gameScreen());
}

void MsgUpdateHeart::updateStepUpgrade(int type, const std::string& t) {
    if (type == 16 || type == 17) {
        // The clock must restart at 0, because the waiting state has been advancing it for the
        // normal beat.
        play2 = playHeart = play1_0 = play1_1 = 0;
        stepUpgrade = STEP_UPGRADE;
        // Kept until FRAME_RESULT, where update turns it into success (16) or failure (17).
        Step = type;
    }
    text = t;
    if (cmdUpgrade) {
        cmdUpgrade->isSelect = false;
        cmdUpgrade->frameCmd = 0;
    }
}

void MsgUpdateHeart::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_HEART_CLOSE) {
        closeScreen();
    } else if (index == CMD_HEART_UPGRADE) {
        WorkshopRequests::Upgrade_Item(15, -1, 0);
        // Leaving the normal state hides the buttons and blocks keys and pointer, so the request
        // cannot be sent twice while waiting.
        stepUpgrade = STEP_WAIT_UPGRADE;
        tickStep = 0;
    }
}

void MsgUpdateHeart::update() {
    if (inBehind) return;
    updateLastScreen();
    // The copy is walked because finished effects are removed from vecEff inside the loop.
    const auto effects = vecEff;
    for (const auto& e : effects) {
        if (!e) continue;
        e->update();
        if (e->isStop || e->isRemove) vecEff.removeElement(e);
    }
    if (stepUpgrade == STEP_WAIT_UPGRADE) {
        // Without this limit a lost answer would leave the window without input for good.
        if (++tickStep >= WAIT_FRAMES) stepUpgrade = STEP_NORMAL;
        playHeart++;
    } else if (stepUpgrade == STEP_NORMAL) {
        playHeart++;
    }
    if (stepUpgrade != STEP_UPGRADE) {
        if (playHeart >= static_cast<int>(mplayFrameNormal.size())) playHeart = 0;
        return;
    }
    // Each tick adds 5 pixels, and each offset delays a piece until the one before it is nearly or
    // fully grown. For instance play1_1 is 0 on the tick where hh is 50 and play1_0 reaches 55,
    // then 5 on the next; the last piece is full when hh reaches 545.
    const int hh = 5 * playHeart;
    playHeart++;
    play1_0 = std::min(hh + 5, 55);
    play1_1 = std::min(hh - 50, 55);
    play1_2 = std::min(hh - 105, 55);
    play1_3 = std::min(hh - 160, 55);
    play2 = std::min(hh - 215, 90);
    play3_0 = std::min(hh - 290, 63);
    play3_1 = std::min(hh - 355, 64);
    play4_0 = std::min(hh - 420, 32);
    play4_1 = std::min(hh - 450, 32);
    play4_2 = std::min(hh - 480, 32);
    play4_3 = std::min(hh - 510, 32);
    const int cx = x + w / 2, cy = y + h / 2 + ylech;
    if (playHeart >= FRAMES_UPGRADE) {
        // Zero is also STEP_NORMAL, so this line hands input back as well as resetting the clock.
        play2 = stepUpgrade = playHeart = play1_0 = play1_1 = 0;
        itemHeart = wornHeart();
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(text);
        return;
    }
    // Fires at 130, 135, 140, 145, 150 and 155, six strikes leading up to the result.
    if (playHeart >= 128 && playHeart <= FRAME_RESULT && playHeart % 5 == 0) {
        mSound::playSound(Sound_Key::SOUND_EFF_CHEM, mSound::volumeSound);
        createEff(10, 0, x + w / 2, y + h / 2 + 5, 0);
    }
    if (playHeart == FRAME_RESULT) {
        if (Step == 16 || Step == 17) markResult(Step == 16, cx, cy);
    }
}

void MsgUpdateHeart::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    if (imgEff_Cardinal.empty()) load_Img_Cardinal();
    CanvasDisplay::resetTrans(g);
    Interface_Game::paintInfoPlayer_Short(g, MotherCanvas::hw - 160, GameScreenState::h12plus + 3, 0,
                                          mFont::tahoma_7_black);
    paintPaper(g, MotherCanvas::hw - w / 2, y, w, h, w, PAPER_CARDINAL);
    if (itemHeart && mFont::tahoma_7b_white) {
        mFont::tahoma_7b_white->drawString(g, T::cuonghoa + ": +" + std::to_string(itemHeart->LvUpgrade), x + 10,
                                           y + 33, mFont::LEFT);
        mFont::tahoma_7b_white->drawString(g, T::chetac + std::to_string(itemHeart->valueCheTac), x + 10,
                                           y + 33 + CanvasDisplay::hText, mFont::LEFT);
    }
    const int cx = x + w / 2, cy = y + h / 2 + ylech;
    const int centred = mGraphics::HCENTER | mGraphics::VCENTER;
    if (const auto l7 = cardinal(7)) g.drawImage(l7, cx, y + 20, centred);
    if (const auto l0 = cardinal(0)) g.drawImage(l0, cx, cy, centred);
    int f = 0;
    if (stepUpgrade == STEP_UPGRADE) {
        // The pieces are complete by tick 110; from 115 they are skipped on every third game tick,
        // which makes them flicker.
        const bool blink = playHeart >= 115 && MotherCanvas::gameTick % 3 == 0;
        if (!blink) {
            const auto l1 = cardinal(1), l2 = cardinal(2), l3 = cardinal(3), l4 = cardinal(4);
            const int a = play1_0, b = play1_1, c = play1_2, d = play1_3;
            // Four 55-pixel quarters of a 110-pixel picture, revealed clockwise from the upper
            // left. Source and target move together, so the picture itself stays still: with a at
            // 20, the region at (0, 35) lands at (cx - 55, cy - 20).
            piece(g, l1, 0, 55 - a, a, a, cx - 55, cy - a);
            piece(g, l1, 55, 0, b, b, cx, cy - 55);
            piece(g, l1, 110 - c, 55, c, c, cx - c + 55, cy);
            piece(g, l1, 55 - d, 110 - d, d, d, cx - d, cy - d + 55);
            piece(g, l2, 0, 0, 90, play2, cx - 45, cy - 45);
            piece(g, l3, 0, 0, play3_0, play3_0, cx - 32, cy - 32);
            // The square above stops at 63, so these two strips, 2 pixels thick, finish the right
            // and bottom edges up to 64.
            piece(g, l3, 62, 0, 2, play3_1, cx + 30, cy - 32);
            piece(g, l3, 0, 62, play3_1, 2, cx - 32, cy + 30);
            const int f4 = play4_0, g4 = play4_1, l = play4_2, m = play4_3;
            piece(g, l4, 32 - f4, 0, f4, f4, cx - f4, cy - 32);
            piece(g, l4, 0, 32, g4, g4, cx - 32, cy);
            piece(g, l4, 32, 64 - l, l, l, cx, cy - l + 32);
            piece(g, l4, 64 - m, 32 - m, m, m, cx - m + 32, cy - m);
        }
        f = playHeart < static_cast<int>(mplayFrameUpgrade.size()) ? mplayFrameUpgrade[static_cast<size_t>(playHeart)]
                                                                   : 0;
    } else {
        f = playHeart < static_cast<int>(mplayFrameNormal.size()) ? mplayFrameNormal[static_cast<size_t>(playHeart)]
                                                                  : 0;
    }
    // The heart frames are stacked vertically, 50 pixels apart: frame 2 starts at row 100.
    if (const auto l6 = cardinal(6))
        g.drawRegion(l6, 0, f * 50, 48, 50, mGraphics::TRANS_NONE, static_cast<float>(cx), static_cast<float>(cy),
                     centred);
    if (const auto l5 = cardinal(5)) g.drawImage(l5, cx, cy, centred);
    CanvasDisplay::resetTrans(g);
    for (const auto& v : vecEff) {
        const auto e = std::dynamic_pointer_cast<MainEffect>(v);
        if (e && e->levelPaint != -1) {
            e->paint(g);
            e->paint(g, 0, 0);
        }
    }
    if (stepUpgrade == STEP_NORMAL) {
        for (const auto& c : vecCmd) {
            if (c) c->paint(g, c->xCmd, c->yCmd);
        }
    }
}

void MsgUpdateHeart::updatekey() {
    if (stepUpgrade != STEP_NORMAL) return;
    updatekeySuper();
    updatekeyPC();
}

void MsgUpdateHeart::updatePointer() {
    if (stepUpgrade != STEP_NORMAL) return;
    iCommand::updatePointers(vecCmd);
    updatePointerSuper();
}

void MsgUpdateHeart::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(MsgUpdateHeart);
