/*
 * Runs a panel that slides in from the left edge and lists commands, each carrying an id that
 * comes back to commandPointer(). That method passes the id on to a command of the game screen,
 * reached through a hook, or opens a two-entry list in the shared menu. startAt() rebuilds the
 * entries at each opening, and updateMenu() then moves xEff to open or close the panel. Setting
 * isClose starts the slide out, and hide() ends it by giving the current-menu slot back to the
 * shared menu.
 */
#include "ui/QuickMenu.h"

#include <algorithm>
#include <string>

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "ui/GameCanvas.h"
#include "engine/MotherCanvas.h"
#include "ui/KeySteps.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"

namespace {

// Row height, and also the value of menuW, which updatePointer() divides by to find the tapped
// row; the two must stay equal.
constexpr int kRow = 50;
constexpr int kPanelWidth = 60;
constexpr int kTile = 60;
constexpr int kOpenOffset = -40;
constexpr int kNotchInset = 30;
constexpr int kArrowW = 13;
constexpr int kArrowH = 24;
constexpr int kPartyCommand = 6;

std::string captionOf(int id) {
    if (id >= 0 && id < static_cast<int>(T::mQuickMenu.size())) return T::mQuickMenu[static_cast<size_t>(id)];
    return T::select;
}

using Cmd = QuickMenu::GameCommand;

// The game screen's command; none without a game screen.
std::shared_ptr<iCommand> gameCommand(Cmd which) {
    // The hook is asked on each call, so a null result covers both no screen and a screen without
    // that command; performCommand() then does nothing.
    auto* screen = QuickMenu::commands.get();
    return screen ? screen->command(which) : nullptr;
}

void performCommand(const std::shared_ptr<iCommand>& cmd) {
    if (cmd) cmd->perform();
}

}  // namespace

std::shared_ptr<QuickMenu> QuickMenu::instance;
Hook<QuickMenu::Commands> QuickMenu::commands{"QuickMenu::commands"};
Hook<QuickMenu::Party> QuickMenu::party{"QuickMenu::party"};
std::vector<std::shared_ptr<FrameImage>> QuickMenu::fraQuickMenu;
std::shared_ptr<mImage> QuickMenu::imgNenMenu;
std::shared_ptr<mImage> QuickMenu::imgTamGiac;

// Each pair is a command id and an index into fraQuickMenu, in the order shown on the panel. They
// differ only for ids 9 and 8, which use each other's index. A new row also needs a case in
// commandPointer() and a caption at its id in T::mQuickMenu, or it shows T::select.
const int QuickMenu::mValueCmd[12][2] = {{0, 0}, {12, 12}, {7, 7}, {14, 14}, {15, 15}, {13, 13},
                                         {3, 3}, {5, 5},   {6, 6}, {9, 8},   {11, 11}, {8, 9}};

std::shared_ptr<QuickMenu> QuickMenu::gI() {
    if (!instance) instance = std::make_shared<QuickMenu>();
    return instance;
}

void QuickMenu::startAt() {
    beginMenu();
    isClose = false;
    cmdClose = std::make_shared<iCommand>("", -1, this);
    // On other devices -1 matches no row, so paintMenu() highlights none.
    menuSelectedItem = CanvasDisplay::isTouchNoOrPC() ? 0 : -1;
    menuItems = std::make_shared<CommandList>();
    auto* members = party.get();
    for (const auto& row : mValueCmd) {
        const int id = row[0];
        // Read at opening only: joining or leaving a party while the panel is up does not change
        // the rows.
        if (id == kPartyCommand && !(members && members->inParty())) continue;
        auto cmd = std::make_shared<iCommand>(captionOf(id), id, this);
        const int sheet = row[1];
        // An entry whose picture is missing is still added, only without the picture.
        if (sheet >= 0 && sheet < static_cast<int>(fraQuickMenu.size()) && fraQuickMenu[static_cast<size_t>(sheet)]) {
            cmd->setFraCaption(fraQuickMenu[static_cast<size_t>(sheet)]);
        }
        menuItems->addElement(cmd);
    }
    wUni = kPanelWidth;
    xEff = kOpenOffset;
    menuW = kRow;
    menuX = CanvasDisplay::isTaiTho ? kNotchInset : 0;
    menuY = 0;
    const int n = menuItems->size();
    // The length beyond the screen is what can be scrolled: 12 rows on a screen 320 high give 600
    // - 320 = 280. It is negative when all rows fit.
    list = ListNew(menuX, 0, kRow, MotherCanvas::h, kRow, n, n * kRow - MotherCanvas::h, true);
    resetBegin();
    isShowMenu = true;
    showAsCurrent();
    backCMD = cmdClose;
}

void QuickMenu::openPair(const std::string& title, const std::shared_ptr<iCommand>& a,
                         const std::shared_ptr<iCommand>& b) {
    auto entries = std::make_shared<CommandList>();
    for (const auto& cmd : {a, b}) {
        // A command the game screen does not supply is dropped, so the list may hold one entry or
        // none.
        if (cmd) entries->addElement(cmd);
    }
    if (auto shared = CanvasScreens::menu) shared->startAt(entries, 2, title);
}

void QuickMenu::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case -1: isClose = true; break;
        case 0: openPair(T::danhsach, gameCommand(Cmd::FriendList), gameCommand(Cmd::BlackList)); break;
        case 3: openPair(T::chonco, gameCommand(Cmd::SetPk), gameCommand(Cmd::SetDosat)); break;
        case 5: performCommand(gameCommand(Cmd::ChangeTouch)); break;
        case 6: performCommand(gameCommand(Cmd::Party)); break;
        case 7: performCommand(gameCommand(Cmd::QuickChat)); break;
        case 8: performCommand(gameCommand(Cmd::LogOut)); break;
        case 9: performCommand(gameCommand(Cmd::ShowWC)); break;
        case 11:
            // No top-up from inside the client on iOS.
            if (!CanvasDisplay::isIos()) performCommand(gameCommand(Cmd::BuyGem));
            break;
        case 12: performCommand(gameCommand(Cmd::Uniform)); break;
        case 13: performCommand(gameCommand(Cmd::DauGia)); break;
        case 14: performCommand(gameCommand(Cmd::Sudo)); break;
        case 15: performCommand(gameCommand(Cmd::Pet)); break;
        default: break;
    }
}

void QuickMenu::hide() {
    isShowMenu = false;
    // Only when this menu is still the current one, so a menu that has taken its place is not
    // pushed aside.
    if (CanvasScreens::menuCur.get() == this && CanvasScreens::menu) CanvasScreens::menuCur = CanvasScreens::menu;
}

void QuickMenu::choose(const std::shared_ptr<iCommand>& cmd) {
    // Hidden before the command runs: in the other order, a command that opened this menu again
    // would see it shut at once.
    hide();
    cmd->perform();
}

void QuickMenu::updatePointer() {
    if (GameCanvas::isPointerSelect) {
        if (GameCanvas::isPoint(menuX, menuY, menuW, MotherCanvas::h)) {
            // Adds the scroll offset to the touch position: cmx 30 and py 130 give 160 / 50, row
            // 3.
            if (auto cmd = entryAt((list.cmx + GameCanvas::py) / menuW)) choose(cmd);
        } else {
            isClose = true;
        }
    }
    list.update_Pos_UP_DOWN();
    AvMain::updatePointer();
}

void QuickMenu::updateMenuKey() {
    // Keys are ignored during the slide out, so no row can be chosen from a closing panel.
    if (!isShowMenu || isClose) return;
    const int n = entryCount();
    const int old = menuSelectedItem;
    stepByKeys(menuSelectedItem, n, StepEnds::Clamp, StepKeys::AnyArrow);
    if (MotherCanvas::keyMyHold[5]) {
        if (auto cmd = entryAt(menuSelectedItem)) choose(cmd);
    }
    if (menuSelectedItem != old && CanvasDisplay::isTouchNoOrPC()) {
        // Scrolls only when the selection moved, aiming the row's lower edge at mid-screen: row 5
        // with h 320 gives 300 - 160 = 140.
        list.setToX(kRow * (menuSelectedItem + 1) - MotherCanvas::h / 2);
    }
    updatekeyPC();
}

void QuickMenu::updateMenu() {
    if (!isClose) {
        // The cap at 0 stops a last step from overshooting: with a speed of 15, xEff goes -40,
        // -25, -10, 0.
        if (xEff < 0) xEff = std::min(0, xEff + speed);
        list.moveCamera();
        updatePointer();
    } else {
        xEff -= speed;
        // Waits until the panel, wUni wide, has wholly left its place. Taps and scrolling are not
        // handled meanwhile; choose() skips this slide and hides at once.
        if (xEff < -wUni) hide();
    }
}

void QuickMenu::paintMenu(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    const int a = menuX + xEff;
    const int h = MotherCanvas::h;
    constexpr int topLeft = mGraphics::TOP | mGraphics::LEFT;
    if (imgNenMenu) {
        // The extra tile covers the remainder: h 320 needs i from 0 to 5, six tiles of 60.
        for (int i = 0; i <= h / kTile; ++i) {
            g.drawImage(imgNenMenu, a, i * kTile, topLeft);
            // menuX is 30 here, so a second column fills the strip between the panel and the
            // screen edge.
            if (CanvasDisplay::isTaiTho) g.drawImage(imgNenMenu, a - kTile, i * kTile, topLeft);
        }
    }
    const bool sliding = isClose || xEff < 0;
    if (imgTamGiac) {
        g.drawRegion(imgTamGiac, 0, sliding ? kArrowH : 0, kArrowW, kArrowH, mGraphics::TRANS_NONE,
                     static_cast<float>(a + kPanelWidth), static_cast<float>(h / 2 - 12), topLeft);
    }
    // Edge lines with a gap around the arrow.
    g.setColor(color[sliding ? 2 : 0]);
    g.fillRect(a + 61, 0, 1, h / 2 - 12);
    g.fillRect(a + 61, h / 2 + 12, 1, h / 2 - 12);
    g.setColor(color[sliding ? 3 : 1]);
    g.fillRect(a + 60, 0, 1, h / 2 - 11);
    g.fillRect(a + 60, h / 2 + 11, 1, h / 2 - 11);

    // Moved only now, so the rows scroll while the background, arrow and edge lines stay still.
    // The reset at the end keeps the offset from reaching later drawing.
    g.translate(0, -list.cmx);
    const int n = entryCount();
    for (int i = 0; i < n; ++i) {
        auto cmd = entryAt(i);
        if (!cmd) continue;
        cmd->paintOnlyImage(g, a + 30, i * kRow + 20, i == menuSelectedItem ? 1 : 0);
        if (const auto& font = mFont::tahoma_7_white) {
            font->drawString(g, cmd->caption, a + 30, i * kRow + 32, mFont::CENTER);
        }
    }
    CanvasDisplay::resetTrans(g);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// With instance empty, the next gI() builds a new menu; a holder of the old pointer keeps the old
// object.
void QuickMenu::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    instance = {};
    fraQuickMenu = {};
    imgNenMenu = {};
    imgTamGiac = {};
}

CORVESSA_STATIC_RESET(QuickMenu);
