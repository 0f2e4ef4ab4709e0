#include "social/Sudo_Screen.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"
#include "social/MainSudo.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "social/Sudo_Info.h"
#include "social/Sudo_Mem.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

std::shared_ptr<iCommand> Sudo_Screen::cmdClose;

namespace {

// One half of a strip tab in the crew tab picture; the two rows are plain and selected.
constexpr int kTabPieceW = 25;
constexpr int kTabPieceH = 19;

}  // namespace

Sudo_Screen::Sudo_Screen(std::shared_ptr<MainSudo> sudo_) : sudo(std::move(sudo_)) {
    idSelect = 0;
    w = std::min(W_MAX, MotherCanvas::w);
    h = H_MAX;
    const int room = MotherCanvas::h - GameCanvas::hCommand - 10;
    if (room < H_MAX) h = room;
    x = MotherCanvas::hw - w / 2;
    y = MotherCanvas::hh - h / 2 - (GameCanvas::isTouch ? 0 : GameCanvas::hCommand / 2);
    wItem = 24;
    xBe = x + miniItem + 24;
    yBe = y + miniItem + 24;
    wPaintTab = (w - 48) / 4;
    wCon = 4 * wPaintTab - 2 * miniItem;
    hCon = h - (3 * miniItem + 24);
    hChat = GameCanvas::hText > 0 ? hCon / GameCanvas::hText + 2 : 2;

    vecTabChat.removeAllElements();
    member = std::make_shared<Sudo_Mem>(T::anhem, ChatDetail::TYPE_CLAN_MEM);
    member->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    info = std::make_shared<Sudo_Info>(T::info, ChatDetail::TYPE_CLAN_INFO, sudo);
    info->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    Sudo_Info::instance = info;
    vecTabChat.addElement(member);
    vecTabChat.addElement(info);

    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    if (GameCanvas::isTouch) {
        cmdClose->setPos(x + w - 13, y + 13, MainTab::fraCloseTab, "");
    } else {
        right = cmdClose;
    }
    resetCmd();
    backCMD = cmdClose;
    SocialRequests::Send_Sudo(SUBCMD_SUDO_LIST);
    SocialRequests::Send_Sudo(SUBCMD_SUDO_INFO);
}

Sudo_Screen::~Sudo_Screen() {
    // The shared close command must not call a window that is gone.
    if (cmdClose && cmdClose->Pointer == this) cmdClose->Pointer = nullptr;
}

void Sudo_Screen::resetCmd() {
    vecCmd.removeAllElements();
    if (cmdClose) vecCmd.addElement(cmdClose);
}

void Sudo_Screen::getCurTab(int idSe) {
    idSelect = idSe;
    if (idSe < 0 || idSe >= vecTabChat.size()) return;
    tabCur = vecTabChat.elementAt(idSe);
    resetCmd();
    if (tabCur) tabCur->beginFocus();
}

void Sudo_Screen::commandPointer(int index, int subIndex) {
    (void)subIndex;
    if (index == CMD_CLOSE && GameCanvas::gameScr) GameCanvas::gameScr->Show();
}

void Sudo_Screen::open() {
    const auto& me = GameScreen::player;
    GameCanvas::SudoScr = std::make_shared<Sudo_Screen>(me ? me->sudo : nullptr);
}

bool Sudo_Screen::shown() {
    return GameCanvas::SudoScr &&
           GameCanvas::currentScreen == std::static_pointer_cast<MainScreen>(GameCanvas::SudoScr);
}

void Sudo_Screen::update() {
    if (inBehind) return;
    updateLastScreen();
    if (tabCur) tabCur->update();
    MainTab::CDDonateClan.CheckUpdate();
}

void Sudo_Screen::updatekey() {
    int sel = idSelect;
    if (GameCanvas::keyMove(0)) {
        GameCanvas::ClearkeyMove(0);
        if (sel > 0) --sel;
    } else if (GameCanvas::keyMove(2)) {
        GameCanvas::ClearkeyMove(2);
        if (sel < vecTabChat.size() - 1) ++sel;
    }
    if (sel != idSelect) getCurTab(sel);
    if (tabCur) tabCur->updatekey();
    AvMain::updatekey();
    updatekeyPC();
}

void Sudo_Screen::updatePointer() {
    for (const auto& c : vecCmd) {
        if (c) c->updatePointer();
    }
    if (tabCur) tabCur->updatePointer();
    if (GameCanvas::isPointerSelect && wPaintTab > 0 &&
        GameCanvas::isPoint(xBe - miniItem, y + wItem - 24, wCon + 2 * miniItem, 28)) {
        const int tab = (GameCanvas::px + miniItem - xBe) / wPaintTab;
        if (tab >= 0 && tab < vecTabChat.size()) {
            GameCanvas::isPointerSelect = false;
            getCurTab(tab);
        }
    }
    AvMain::updatePointer();
}

void Sudo_Screen::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    GameCanvas::resetTrans(g);
    SocialPictures::gI().need();
    MainTab::paintPaperTab(g, x, y, w, h);
    paintRect(g, xBe - miniItem, yBe - miniItem, wCon + 2 * miniItem - 1, hCon + 2 * miniItem, 0, 4);
    g.setClip(x + wItem / 2, y, w - wItem, wItem + 2 * miniItem);
    const int anchor = mGraphics::TOP | mGraphics::LEFT;
    const int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    const int tabs = std::min(vecTabChat.size(), 2);
    for (int i = 0; i < tabs; ++i) {
        const int s = i == idSelect ? 1 : 0;
        const int left = xBe + i * wPaintTab - miniItem;
        if (imgTabClan) {
            g.drawRegion(imgTabClan, 0, s * kTabPieceH, kTabPieceW, kTabPieceH, mGraphics::TRANS_NONE,
                         static_cast<float>(left), static_cast<float>(y + wItem - 18), anchor);
            g.drawRegion(imgTabClan, 0, s * kTabPieceH, kTabPieceW, kTabPieceH, mGraphics::TRANS_MIRROR,
                         static_cast<float>(left + wPaintTab - kTabPieceW), static_cast<float>(y + wItem - 18),
                         anchor);
        }
        if (fraIconClan) {
            fraIconClan->drawFrame(ICON_FRAMES[i][s], left + wPaintTab / 2, y + wItem / 2 + 3, mGraphics::TRANS_NONE,
                                   centre, g);
        }
    }
    GameCanvas::resetTrans(g);
    if (tabCur) tabCur->paint(g);
    GameCanvas::resetTrans(g);
    const bool covered = GameCanvas::currentDialog || (GameCanvas::menuCur && GameCanvas::menuCur->isShowMenu);
    if (!covered) {
        for (const auto& c : vecCmd) {
            if (c) c->paint(g, c->xCmd, c->yCmd);
        }
    }
    paintCmd(g);
}

void Sudo_Screen::resetStatics() { cmdClose = nullptr; }

CORVESSA_STATIC_RESET(Sudo_Screen);
