/*
 * Drives the tutorial, one object per step. The constructor picks the text, the box position and
 * the pointing hand from the type and page, and many steps save their progress index at that
 * moment. While no dialog or menu is shown, a key or tap reaches setActionHelp, which first lets
 * the text advance, then queues the following step or saves a new index and flags this one for
 * removal. The chain pauses where no follower is queued; setNextHelp picks it up again from the
 * saved index. The two opening questions are dialogs instead, answered through commandPointer.
 */
#include "scene/MainHelp.h"

#include <algorithm>

#include "account/AccountRequests.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/TabEquip.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/ChatLines.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/Point_Focus.h"
#include "ui/RunWord.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/SaveRms.h"

// Keeps the step behind an open dialog alive. Its commands hold a plain pointer to the step, and
// both dialog types are flagged for removal as soon as they are set up, so without this reference
// the pointer could dangle.
std::shared_ptr<MainHelp> MainHelp::dialogStep;

namespace {

// A number outside the list gives an empty string, which the constructor and paint treat as a step
// without a box. The string is static, so the returned reference stays valid.
const std::string& helpText(int n) {
    static const std::string none;
    return n >= 0 && n < static_cast<int>(T::mHelp.size()) ? T::mHelp[static_cast<size_t>(n)] : none;
}

// Entry i of a HUD position list, (0, 0) while the HUD has not laid it out.
std::pair<int, int> posOf(const int (&list)[6][2], size_t i) {
    if (i < 6) return {list[i][0], list[i][1]};
    return {0, 0};
}

std::pair<int, int> posOf(const std::vector<std::vector<int>>& list, size_t i) {
    if (i < list.size() && list[i].size() >= 2) return {list[i][0], list[i][1]};
    return {0, 0};
}

void queue(int type, int sub) { GameScreen::addHelp(type, sub); }

// The character window, while it is the current screen.
std::shared_ptr<TabScreen> shownCharacterWindow() {
    const auto& window = CanvasScreens::tabAllScr;
    return window && CanvasScreens::currentScreen == window ? window : nullptr;
}

// A step that explains a tab of the character window brings that tab up when the window shows,
// so that the hand points at what is on the screen.
void focusCharacterTab(int index) {
    const auto window = shownCharacterWindow();
    if (!window || index < 0 || index >= window->vecTabs.size()) return;
    // The index is set first, since setTabSelect takes no argument and works on the window's own
    // selection. When the window is not the current screen the whole call does nothing.
    window->idSelect = index;
    window->setTabSelect();
    if (window->tabCurrent) window->tabCurrent->beginFocus();
}

}  // namespace

// The order matters: setUp chooses the text and the width, the wrapped lines give the height, and
// only then can setPosBox place the box and the running text start 3 pixels inside it.
MainHelp::MainHelp(int type_, int typeSub_) : type(type_), typeSub(typeSub_) {
    runText = std::make_shared<RunWord>();
    setUp();
    const auto& font = mFont::tahoma_7_white;
    strShow = font ? font->splitFontArray(str, w) : std::vector<std::string>{str};
    // An empty text could still count as one line; clearing the list makes the height 0.
    if (str.empty()) strShow.clear();
    h = static_cast<int>(strShow.size()) * CanvasDisplay::hText;
    const bool handUnderBox = (type == HOT_KEY && Interface_Game::typeTouch != 1) ||
                              (type == MOVE && CanvasDisplay::isTouch && Interface_Game::typeTouch != 1);
    // With anchor 0 or 1 the box starts at y, so y + h is its lower edge: y = 100 and three lines
    // of 12 put the hand at 136. toY must change too, because update returns the hand to it on
    // every cycle.
    if (handUnderBox && p) p->y = p->toY = y + h;
    setPosBox();
    if (!str.empty()) runText->startDialogChain(str, 0, xbegin + 3, ybegin + 3, w, font);
    GameCanvas::clearAll();
}

MainHelp::~MainHelp() = default;

// The index is set before the save, which takes no argument. A negative index switches the
// tutorial off, as setNextHelp then returns at once.
void MainHelp::storeIndex(int index) {
    GameScreenState::indexHelp = index;
    SaveRms::current().SaveIndexHelp();
}

void MainHelp::placeBottomCentre() {
    archor = 33;
    x = MotherCanvas::hw;
    y = MotherCanvas::h - 2 * CanvasDisplay::hCommand;
}

// The anchor tells which point of the box x and y name: 0 top left, 1 top right, 2 bottom left, 3
// centre, 33 bottom centre, -1 bottom right. A box of 140 by 36 at (200, 300) with anchor 33
// starts at (130, 264). It needs the final w and h.
void MainHelp::setPosBox() {
    switch (archor) {
        // clang-format off
        case 0: xbegin = x; ybegin = y; break;
        case 1: xbegin = x - w; ybegin = y; break;
        case 2: xbegin = x; ybegin = y - h; break;
        case 3: xbegin = x - w / 2; ybegin = y - h / 2; break;
        case 33: xbegin = x - w / 2; ybegin = y - h; break;
        case -1: xbegin = x - w; ybegin = y - h; break;
        default: xbegin = x; ybegin = y; break;
            // clang-format on
    }
}

// Sets the hand's resting point, its starting speed and the turn of its picture. Directions 0 and
// 10 swing left, 1 right, 2 up, 3 and 5 down; 10 is the gentler one. toX and toY keep the resting
// point that update goes back to.
void MainHelp::createPoint(int px, int py, int dir) {
    p = std::make_shared<Point_Focus>(px, py);
    p->toX = px;
    p->toY = py;
    p->Dir = static_cast<int8_t>(dir);
    switch (dir) {
        // clang-format off
        case 0: p->vxMax = -5; p->vyMax = 0; p->dis = mGraphics::TRANS_NONE; break;
        case 1: p->vxMax = 5; p->vyMax = 0; p->dis = mGraphics::TRANS_MIRROR; break;
        case 2: p->vxMax = 0; p->vyMax = -5; p->dis = mGraphics::TRANS_ROT90; break;
        case 3: p->vxMax = 0; p->vyMax = 5; p->dis = mGraphics::TRANS_ROT270; break;
        case 5: p->vxMax = 0; p->vyMax = 5; p->dis = mGraphics::TRANS_MIRROR_ROT90; break;
        case 10: p->vxMax = -3; p->vyMax = 0; p->dis = mGraphics::TRANS_NONE; break;
        // clang-format on
        default: break;
    }
    p->vx = p->vxMax;
    p->vy = p->vyMax;
    p->f = 0;
}

// Must be called on a step already owned by a shared pointer, because shared_from_this fails
// otherwise; the constructor therefore cannot do it. Types other than these two open nothing.
void MainHelp::openDialog() {
    if (type == HELLO_1) {
        dialogStep = std::static_pointer_cast<MainHelp>(shared_from_this());
        cmd = std::make_shared<iCommand>(T::close_, 2, this);
        CanvasScreens::Start_Normal_DiaLog(helpText(0), cmd, false);
    } else if (type == BEGINNEW) {
        showStartQuestion();
    }
}

void MainHelp::showStartQuestion() {
    dialogStep = std::static_pointer_cast<MainHelp>(shared_from_this());
    GameCanvas::CommandList cmds;
    cmds.addElement(std::make_shared<iCommand>(T::textHelp, 1, 1, this));
    cmds.addElement(std::make_shared<iCommand>(T::boqua, 1, 0, this));
    CanvasScreens::Start_Normal_DiaLog(helpText(1), cmds, false);
}

// Runs inside the constructor, before the text is wrapped, so a case that wants another width must
// set w here. Cases that call no createPoint leave the step without a hand. The texts and
// positions depend on touch input and on the control layout.
void MainHelp::setUp() {
    const bool touch = CanvasDisplay::isTouch;
    const int layout = Interface_Game::typeTouch;
    switch (type) {
        case HELLO_1:
            str.clear();
            isRemove = true;
            break;
        case MP_HP:
            str = helpText(2);
            x = 100, y = 5, archor = 0;
            createPoint(100, 25, 0);
            storeIndex(1);
            break;
        case HOT_KEY: {
            str = helpText(typeSub == 1 ? (touch ? 5 : 4) : 3);
            const bool notOne = touch && layout != 1;
            const auto [px, py] = posOf(Interface_Game::mPosKillCur, notOne ? 1 : 2);
            x = px, y = py - 30, archor = notOne ? 1 : 33;
            // With a layout other than 1 the hand hangs under the box: its y is moved once the
            // box height is known.
            createPoint(x, y, 5);
            storeIndex(2);
            break;
        }
        case MOVE:
            if (touch && layout != 1) {
                str = helpText(7);
                x = Interface_Game::xPointMove + 15, y = Interface_Game::yPointMove - 45, archor = 0;
                createPoint(x, y, 3);
            } else {
                str = helpText(touch ? 8 : 6);
                placeBottomCentre();
            }
            storeIndex(3);
            break;
        case NEXT_FOCUS:
            if (!touch || layout == 1) {
                str = helpText(touch ? 8 : 9);
                placeBottomCentre();
            } else {
                str = helpText(10);
                const auto [px, py] = posOf(Interface_Game::mPosOther, 3);
                x = px - 15, y = py, archor = 1;
                createPoint(x, y + 20, 1);
            }
            storeIndex(4);
            break;
        case CHANGE_HOT_KEY:
            str = helpText(touch ? 18 : 17);
            if (touch) {
                const auto [px, py] = posOf(Interface_Game::mPosOther, 2);
                x = px - 15, y = py + 20, archor = -1;
                createPoint(x, py + 15, 1);
            } else {
                placeBottomCentre();
            }
            storeIndex(5);
            break;
        case CHAT:
            str = helpText(touch ? 13 : 12);
            if (touch) {
                const auto [px, py] = posOf(Interface_Game::mPosOther, 1);
                x = px + 35, y = py, archor = 0;
                createPoint(x, y + 15, 0);
            } else {
                placeBottomCentre();
            }
            storeIndex(6);
            break;
        case EVENT_M:
            str = helpText(touch ? 15 : 14);
            x = Interface_Game::xNumMess + 35, y = Interface_Game::yNumMess, archor = 0;
            createPoint(x, y + 15, 0);
            storeIndex(7);
            break;
        case GET_ITEM:
            str = helpText(touch ? 20 : 19);
            // Points at the first object of type 3, 4 or 7. The position is taken from the object,
            // so isInMap marks it as a map position rather than a screen one. With no such object
            // the text remains but there is no hand.
            for (const auto& o : GameScreenState::vecPlayers) {
                if (!o || (o->typeObject != 3 && o->typeObject != 4 && o->typeObject != 7)) continue;
                x = o->x, y = o->y - 40, archor = 33;
                isInMap = true;
                createPoint(x, y, 3);
                break;
            }
            storeIndex(9);
            break;
        case INVENTORY:
            str = helpText(touch ? 22 : 21);
            if (touch) {
                x = 100, y = 5, archor = 0;
                createPoint(100, 25, 0);
            } else {
                x = 20, y = MotherCanvas::h - 30, archor = 2;
                createPoint(20, MotherCanvas::h - 30, 3);
            }
            storeIndex(10);
            break;
        case NEXT_INVENTORY:
            placeBottomCentre();
            if (typeSub == 1) {
                str = helpText(24);
                const auto& bag = Player::vecInventory;
                for (int i = 0; bag && i < bag->size(); ++i) {
                    auto item = bag->elementAt(i);
                    if (!item || item->typeObject != 4) continue;
                    const int c = MainTabShop::maxNumItemW;
                    int col = 0, row = 0;
                    // Turns the bag index into a grid cell: with 6 columns, index 13 is column 1,
                    // row 2. The test on c avoids a division by zero.
                    if (c > 0) {
                        col = i % c, row = i / c;
                    } else if (c == 0) {
                        col = i;
                    } else {
                        row = -i;
                    }
                    const int wi = MainTab::wItem;
                    // The grid is centred in the tab, so half its width is taken off the tab's
                    // middle. The hand rests 24 pixels right of the cell's centre and swings left
                    // towards it.
                    createPoint(MainTab::xTab + MainTab::wTab / 2 - wi * c / 2 + wi / 2 + wi * col + 24,
                                wi * row + MainTab::yTab + wi / 2 + 32, 10);
                    break;
                }
            } else {
                str = helpText(23);
                w = 140;
                createPoint(MainTab::xTab + 42, MainTab::yTab + 36, 0);
                storeIndex(10);
            }
            break;
        case EQUIP:
            placeBottomCentre();
            w = 140;
            if (typeSub == 2) {
                str = helpText(27);
            } else if (typeSub == 1) {
                str = helpText(26);
                const auto [px, py] = posOf(TabEquip::mposEquip, 1);
                createPoint(px + 32, py + 12, 10);
            } else {
                str = helpText(25);
                // The tabs stand in a column hItemTab apart, so the number of heights added
                // matches the index given to focusCharacterTab: 1 here, 2 for INFO, 3 for SKILL, 5
                // for SETTING.
                createPoint(MainTab::xTab + 42, MainTab::yTab + MainTab::hItemTab + 36, 0);
                focusCharacterTab(1);
            }
            break;
        case INFO: {
            placeBottomCentre();
            w = 140;
            const int wTab = MainTab::wTab, xTab = MainTab::xTab, yTab = MainTab::yTab;
            // Pages 0 to 3 use texts 36 to 39; the clamp keeps a page outside that range on the
            // nearest one.
            str = helpText(36 + std::clamp(typeSub, 0, 3));
            if (typeSub == 0) {
                createPoint(xTab + 42, yTab + 2 * MainTab::hItemTab + 36, 0);
                focusCharacterTab(2);
            }
            if (typeSub == 1) createPoint(xTab + wTab / 2 + (wTab - 22) / 4 - (wTab - 70) / 2 + 10, yTab + 20, 0);
            if (typeSub == 2) {
                createPoint(xTab + wTab / 2 + ((wTab - 22) / 4) * 3 - (wTab - 70) / 2 + 10, yTab + 20, 0);
                if (const auto window = shownCharacterWindow(); window && window->tabCurrent) {
                    window->tabCurrent->updateChangeTabInfo();
                }
            }
            break;
        }
        case LV_UP:
            str = helpText(32);
            placeBottomCentre();
            w = 140;
            break;
        case QUEST:
            if (typeSub == 1) {
                str = helpText(29);
                x = 100, y = 5, archor = 0;
                createPoint(100, 25, 0);
            } else {
                placeBottomCentre();
                // Page 1 is handled above, so this gives text 28 for page 0, 30 for page 2 and 31
                // for page 3.
                str = helpText(28 + std::clamp(typeSub, 0, 3));
                if (typeSub == 0) {
                    w = 140;
                    storeIndex(14);
                }
                if (typeSub == 2) createPoint(MainTab::xTab + 42, MainTab::yTab + 4 * MainTab::hItemTab + 36, 0);
            }
            break;
        case SKILL:
            placeBottomCentre();
            w = 140;
            if (typeSub == 1) {
                str = helpText(34);
                createPoint(MainTab::xTab + MainTab::wTab / 2 - (MainTab::wTab - 70) / 2 + 70, MainTab::yTab + 56, 0);
            } else {
                str = helpText(33);
                createPoint(MainTab::xTab + 42, MainTab::yTab + 3 * MainTab::hItemTab + 36, 0);
                focusCharacterTab(3);
            }
            break;
        case SETTING:
            w = 140;
            // Saved before the input checks, so progress moves on even when the page does not
            // apply. Page 1 is for touch and page 0 for keys; the other combination removes
            // itself.
            storeIndex(17);
            if (typeSub == 1) {
                if (!touch) {
                    isRemove = true;
                    break;
                }
                str = helpText(41);
                const auto [px, py] = posOf(Interface_Game::mPosOther, 4);
                x = px + 35, y = py + 35, archor = 0;
                createPoint(x, y, 0);
            } else {
                if (touch) {
                    isRemove = true;
                    break;
                }
                str = helpText(40);
                placeBottomCentre();
                createPoint(MainTab::xTab + 42, MainTab::yTab + 5 * MainTab::hItemTab + 36, 0);
                focusCharacterTab(5);
            }
            break;
        case END: isRemove = true; break;
        case BEGINNEW: isRemove = true; break;
        case BUY_SELL:
        case UPGRADE:
        case BOSS:
            // The text follows the type's distance from BUY_SELL, starting at 42, so reordering
            // these types would change the texts they show.
            str = helpText(42 + type - BUY_SELL);
            placeBottomCentre();
            w = 140;
            break;
        default: isRemove = true; break;
    }
}

// Resumes from the saved index, which in most cases is used directly as the type of the step to
// queue. Indexes 10, 14, 15 and 16 wait for a call with opened equal to 1, and 14 also for a quest
// in the list. The map change passes false, so these steps stay pending there.
void MainHelp::setNextHelp(int opened) {
    const int i = GameScreenState::indexHelp;
    if (i < 0) return;
    switch (i) {
        case 2:
            // Index 2 is saved by the hot-key step, whose second page queues no follower. Resuming
            // therefore drops hot-key steps still listed and goes on to the focus step.
            checkRemoveIndexHelp(HOT_KEY);
            queue(NEXT_FOCUS, 0);
            break;
        case 8:
        case 9: queue(i, 0); break;
        case 10:
        case 15:
            if (opened == 1) queue(i, 0);
            break;
        case 14:
            if (opened == 1 && Player::vecQuest && Player::vecQuest->size() > 0) {
                queue(QUEST, 2);
                focusCharacterTab(4);
            }
            break;
        case 16:
            if (opened == 1 && !CanvasDisplay::isTouch) queue(SETTING, 0);
            break;
        default: queue(i, 0); break;
    }
}

void MainHelp::checkRemoveIndexHelp(int type) {
    if (!GameScreenState::vecHelp) return;
    auto& list = *GameScreenState::vecHelp;
    // Backwards, so that a removal does not shift entries still to be checked.
    for (int i = list.size() - 1; i >= 0; --i) {
        auto step = list.elementAt(i);
        if (step && step->type == type) list.removeElementAt(i);
    }
}

// Index 2 closes the greeting, index 1 answers the start question with subIndex 1 for help and 0
// for skipping, and index 0 asks that question.
void MainHelp::commandPointer(int index, int subIndex) {
    switch (index) {
        case 2:
            CanvasScreens::end_Dialog();
            storeIndex(BEGINNEW);
            AccountRequests::BeginGame();
            // Kept last, as this may release the final reference to the object; no member may be
            // used after it.
            dialogStep = nullptr;
            break;
        case 1:
            CanvasScreens::end_Dialog();
            if (subIndex == 1) {
                storeIndex(2);
                queue(MP_HP, 0);
            } else {
                storeIndex(-1);
            }
            dialogStep = nullptr;
            break;
        case 0: showStartQuestion(); break;
        default: break;
    }
}

bool MainHelp::reacts() const {
    return (type >= 1 && type <= 7) || (type >= 9 && type <= 16) || (type >= 19 && type <= 21);
}

void MainHelp::setActionHelp() {
    // While the text is showing, a press goes to nextDlgStep, and the step itself ends only when
    // that returns true.
    if (runText && runText->showDlg && !runText->nextDlgStep()) {
        GameCanvas::clearAll();
        return;
    }
    GameCanvas::clearAll();
    // Only raises the flag. The object must survive until this method returns, so it does not take
    // itself out of the list.
    auto done = [this] { isRemove = true; };
    switch (type) {
        case MP_HP:
            queue(MOVE, 0);
            done();
            break;
        case HOT_KEY:
            if (typeSub == 0) queue(HOT_KEY, 1);
            done();
            break;
        // clang-format off
        case MOVE: queue(HOT_KEY, 0); done(); break;
        case NEXT_FOCUS: queue(CHANGE_HOT_KEY, 0); done(); break;
        case CHANGE_HOT_KEY: queue(CHAT, 0); done(); break;
        // clang-format on
        case CHAT:
            queue(EVENT_M, 0);
            // The chat step ends with a greeting in the pirates' tab.
            ChatLines::addLine(T::haitac, T::chucban, ChatLines::Kind::Chat);
            done();
            break;
        case EVENT_M:
            done();
            storeIndex(8);
            break;
        case INVENTORY:
        case BUY_SELL:
        case UPGRADE:
        case BOSS: done(); break;
        case NEXT_INVENTORY:
            queue(typeSub == 0 ? NEXT_INVENTORY : EQUIP, typeSub == 0 ? 1 : 0);
            done();
            break;
        case EQUIP:
            if (typeSub < 2) {
                queue(EQUIP, typeSub + 1);
            } else {
                // The last page queues nothing and saves index 14, where setNextHelp continues
                // with the quest pages when called with 1 and a quest exists.
                storeIndex(14);
            }
            done();
            break;
        case INFO:
            if (typeSub < 3) {
                queue(INFO, typeSub + 1);
            } else {
                storeIndex(16);
            }
            done();
            break;
        case LV_UP:
            // Only the first level-up page has an answer; another stays up.
            if (typeSub == 0) {
                storeIndex(15);
                done();
            }
            break;
        case QUEST:
            if (typeSub == 2) queue(QUEST, 3);
            // Index 13 has no case of its own in setNextHelp, so the next call queues type 13,
            // page 0.
            if (typeSub == 3) storeIndex(13);
            done();
            break;
        case SKILL:
            if (typeSub == 0) {
                queue(SKILL, 1);
            } else {
                queue(INFO, 0);
            }
            done();
            break;
        case SETTING: done(); break;
        default: break;
    }
}

void MainHelp::updatekey() {
    if (reacts() && GameCanvas::AnyKey()) setActionHelp();
}

void MainHelp::updatePointer() {
    if (reacts() && GameCanvas::isPointerSelect) {
        // Cleared before acting, so the same tap is not taken a second time.
        GameCanvas::isPointerSelect = false;
        setActionHelp();
    }
}

void MainHelp::update() {
    // The canvas always holds a menu; only a shown one keeps the input.
    if (!CanvasScreens::isDialogOrMenuShow()) {
        updatekey();
        updatePointer();
    }
    if (runText) runText->updateDlg();
    if (!p) return;
    ++p->f;
    // The speed drops by 1 a frame, so a hand starting at 5 moves 5, 4, 3, 2 and 1, 15 pixels in
    // all, and one starting at 3 moves 6. It then rests until frame 15, when it jumps back and the
    // cycle restarts.
    if (p->f <= 9) {
        p->x += p->vx;
        p->y += p->vy;
        if (p->vx != 0) p->vx += p->vx > 0 ? -1 : 1;
        if (p->vy != 0) p->vy += p->vy > 0 ? -1 : 1;
    }
    if (p->f == 15) {
        p->x = p->toX;
        p->y = p->toY;
        p->vx = p->vxMax;
        p->vy = p->vyMax;
        p->f = 0;
    }
}

void MainHelp::paint(mGraphics& g) {
    if (!str.empty()) {
        AvMain::paintRect(g, xbegin, ybegin, w + 3, h, 4, 4);
        if (runText) runText->paintText(g, 0);
    }
    if (!p) return;
    if (!AvMain::imgHand) {
        // The picture is loaded on first need and shared through AvMain; the hand is drawn from
        // the next paint on.
        AvMain::imgHand = mImage::createImage("/interface/hand.png");
        return;
    }
    g.drawRegion(AvMain::imgHand, 0, 0, 14, 16, p->dis, static_cast<float>(p->x), static_cast<float>(p->y), 3);
}

#include "base/StaticState.h"

void MainHelp::resetStatics() { dialogStep = nullptr; }

CORVESSA_STATIC_RESET(MainHelp);
