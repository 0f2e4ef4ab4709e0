/*
 * Lets the player choose one of up to three characters and plays the choice as a short scene
 * before the game is entered. Show() puts the characters on their slots and resets the choice;
 * keys and taps then move selectChar and run command 0. Its first run starts a pose, and
 * updateChar() carries the character from pose to run to hop aboard, running command 0 a second
 * time at the end of the pose to send the selection. Between those two runs and until the next
 * Show(), typeSelect stays SELECT_OK, which makes updatekey() and updatePointer() ignore input.
 */
#include "account/ListChar_Screen.h"

#include <algorithm>
#include <array>

#include "account/AccountRequests.h"
#include "account/CreateChar_Screen.h"
#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "ui/GameCanvas.h"
#include "ui/KeySteps.h"
#include "ui/PopupChat.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Boat.h"
#include "world/ILoginFields.h"
#include "world/MainObject.h"
#include "world/Other_Player.h"
#include "world/SaveRms.h"

mVector<std::shared_ptr<Other_Player>> ListChar_Screen::vecListChar{"ListChar_Screen.vecListChar"};
int8_t ListChar_Screen::IndexCharSelected = -1;
int16_t ListChar_Screen::IDChar = 0;
int ListChar_Screen::frameIconfocus = 0;
bool ListChar_Screen::isNextFrame = true;

namespace {

// Without login fields there is nothing to read, and the stored account stays as it was.
void saveAccount() {
    if (auto fields = ILoginFields::get())
        SaveRms::current().saveUserPass(fields->getUserText(), fields->getPassText());
}

}  // namespace

std::shared_ptr<ListChar_Screen> ListChar_Screen::gI() {
    if (!CanvasScreens::listCharScr) CanvasScreens::listCharScr = std::make_shared<ListChar_Screen>();
    return CanvasScreens::listCharScr;
}

bool ListChar_Screen::isCurrent() {
    return CanvasScreens::listCharScr && CanvasScreens::currentScreen.get() == CanvasScreens::listCharScr.get();
}

// The division comes first and truncates: at w 240, 240 / 7 is 34 and x is 136. The run, the hop
// and the landing place are all measured from this point.
int ListChar_Screen::boatX() { return MotherCanvas::w / 7 * 4; }
int ListChar_Screen::boatY() { return MotherCanvas::h - 105; }

ListChar_Screen::ListChar_Screen() {
    cmdSelect = std::make_shared<iCommand>(T::select, 0, this);
    cmdExit = std::make_shared<iCommand>(T::exit, 1, this);
}

void ListChar_Screen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

void ListChar_Screen::Show(std::shared_ptr<MainScreen> /*last*/) { Show(); }

void ListChar_Screen::Show() {
    left = right = center = nullptr;
    typeSelect = SELECT_CHAR;
    timeSpec = 0;
    const int hw = MotherCanvas::hw, h = MotherCanvas::h;
    // Slot 0 stands in the middle and 10 pixels further up than its neighbours. With hw 120 and h
    // 320 the slots are (120, 270), (60, 280) and (180, 280).
    const int pos[3][2] = {{hw, h - 50}, {hw - 60, h - 40}, {hw + 60, h - 40}};
    std::copy(&pos[0][0], &pos[0][0] + 6, &mPosShow[0][0]);
    cmdSelect = std::make_shared<iCommand>(T::select, 0, this);
    cmdExit = std::make_shared<iCommand>(T::exit, 1, this);
    // With a keyboard the choice needs a soft key; on other devices a tap on a slot performs
    // cmdSelect directly.
    center = CanvasDisplay::isTouchNoOrPC() ? cmdSelect : nullptr;
    // Undoes what an earlier choice left behind, since a character may still be running or aboard.
    // Target and position are set together so that no old destination remains.
    for (int i = 0; i < vecListChar.size() && i < 3; ++i) {
        if (auto c = vecListChar.elementAt(i)) {
            c->x = c->toX = mPosShow[i][0];
            c->y = c->toY = mPosShow[i][1];
            c->dy = 0;
            c->Action = MainObject::AC_STAND;
            c->vx = c->vy = 0;
            c->f = 0;
            c->boatSea = nullptr;
        }
    }
    GameScreenState::player = nullptr;
    if (!CanvasScreens::mapBack) CanvasScreens::mapBack = std::make_shared<MapBackGround>();
    // Where the player comes from decides two things: the login and creation screens keep the
    // backdrop as it is, and coming from login moves the focus back to slot 0. After creation the
    // focus stays on the slot that was used.
    const auto cur = CanvasScreens::currentScreen;
    const bool fromLogin = cur && CanvasScreens::loginScr && cur.get() == CanvasScreens::loginScr.get();
    const bool fromCreate = CreateChar_Screen::isCurrent();
    if (!fromLogin && !fromCreate) CanvasScreens::mapBack->setBGLogin();
    if (fromLogin) selectChar = 0;
    boat = std::make_shared<Boat>(0, boatX(), boatY(), 0, MainObject::DIR_RIGHT);
    boat->isPaint = true;
    // The boat pictures are loaded again just when isMapSky held another value; setting it to -1
    // keeps later showings from repeating the load.
    if (LoadMapScreen::isMapSky != -1) {
        LoadMapScreen::isMapSky = -1;
        LoadImageStatic::loadImageEffBoat();
    }
    MainScreen::Show();
    GameCanvas::clearAll();
}

void ListChar_Screen::commandPointer(int index, int /*subIndex*/) {
    if (index == 1) {
        if (CanvasScreens::loginScr) CanvasScreens::loginScr->Show();
        return;
    }
    if (index != 0) return;
    // A slot past the end of the list is an empty one. With two characters, slots 0 and 1 choose
    // them and slot 2 opens the creation screen.
    if (selectChar >= vecListChar.size()) {
        CreateChar_Screen::gI()->Show(CanvasScreens::listCharScr);
        return;
    }
    auto c = vecListChar.elementAt(selectChar);
    if (!c) return;
    // Choosing a character whose deletion is pending sends a deletion request for it and starts no
    // pose, so the list stays open to input.
    if (c->state == CHAR_DEL) {
        AccountRequests::Del_Char(1, c->ID);
        return;
    }
    // The same command runs twice for one choice. The first run stores index and id and starts the
    // pose, the second comes from updateChar() when the pose is over and sends the request.
    if (typeSelect == SELECT_CHAR) {
        IndexCharSelected = static_cast<int8_t>(selectChar);
        IDChar = c->ID;
        c->Action = MainObject::AC_FIRE;
        c->f = 0;
        c->frame = mActionFire[0];
        typeSelect = SELECT_OK;
        left = right = center = nullptr;
    } else if (typeSelect == SELECT_OK) {
        confirmSelection(c);
        saveAccount();
    }
}

// Sent at the end of the pose, while the character still has to run to the boat; the waiting
// dialog covers the rest of the scene.
void ListChar_Screen::confirmSelection(const std::shared_ptr<MainObject>& c) {
    AccountRequests::Select_Char(IDChar, 1, c->ID);
    AccountRequests::get_DATA(AccountRequests::DATA_SKILL);
    CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, false);
}

// Visits the three slots in turn. A slot with a note holds the turn for 100 ticks; for others the
// counter jumps from 0 to 91, so the next slot is reached after 10 ticks instead.
void ListChar_Screen::updateStateNotes() {
    if (timeSpec % 100 == 0) {
        const int i = (timeSpec / 100) % 3;
        auto c = i < vecListChar.size() ? vecListChar.elementAt(i) : nullptr;
        if (c && c->state == CHAR_LOCK) {
            c->addChat(T::chatKhoaChar + " " + CRes::getDay(static_cast<int>(c->timeDie)), true);
        } else if (c && c->state == CHAR_DEL) {
            c->addChat(T::chatXoaChar + " " + CRes::getDay(static_cast<int>(c->timeDie)), true);
        } else {
            timeSpec += 90;
        }
    }
    ++timeSpec;
}

// Advances one character through stand, pose, run and hop. The frame counter f is raised before
// the switch, so a state entered with f = 0 sees 1 on its first tick.
bool ListChar_Screen::updateChar(const std::shared_ptr<MainObject>& c) {
    c->ySort = c->y;
    c->updateChatPopup(14);
    c->updateDirPaint();
    ++c->f;
    switch (c->Action) {
        case MainObject::AC_STAND:
            // The counter wraps around the frame list. An empty list keeps the last frame, as the
            // remainder by zero would be undefined.
            if (!c->feStand.empty()) c->frame = c->feStand[static_cast<size_t>(c->f) % c->feStand.size()];
            break;
        case MainObject::AC_FIRE:
            // The choice itself showed frame 0, so f runs from 1 to 14 here and 15 ends the pose;
            // the bound also keeps the index inside the 15 entries.
            if (c->f < 15) {
                c->frame = mActionFire[c->f];
                break;
            }
            c->f = 0;
            c->Action = MainObject::AC_MOVE;
            c->toX = boat->x - 10;
            c->toY = boat->y + 24;
            c->setSpeed(4, 4);
            // Input is locked since the choice, so selectChar still points at this character when
            // the command runs again.
            if (typeSelect == SELECT_OK) commandPointer(0, 0);
            break;
        case MainObject::AC_MOVE:
            if (!c->feRun.empty()) c->frame = c->feRun[static_cast<size_t>(c->f) % c->feRun.size()];
            c->x += c->vx;
            c->y += c->vy;
            // Being within 12 pixels on both axes counts as arrival, because steps of several
            // pixels could miss the exact point.
            if (CRes::abs(c->x - c->toX) <= 12 && CRes::abs(c->y - c->toY) <= 12) {
                c->Action = MainObject::AC_UP_BOAT;
                // Spreads the remaining way over the hop. From 22 pixels left of and 24 below the
                // boat point, vx is (22 - 10) / 6 = 2 and vy is (-24 - 2) / 6 = -4.
                c->vx = (boat->x - c->x - 10) / 6;
                c->vy = (boat->y - c->y - 2) / 6;
                c->f = 0;
                c->Dir = MainObject::DIR_RIGHT;
                c->type_left_right = 2;
            } else {
                c->move_to_XY_Normal();
            }
            break;
        case MainObject::AC_UP_BOAT: {
            c->frame = 60;
            c->x += c->vx;
            c->y += c->vy;
            // Height above the ground for ticks 1 to 4; paint() subtracts dy from y, so larger
            // values lift the character. Tick 5 lands.
            static constexpr int hop[4] = {10, 12, 12, 7};
            if (c->f <= 4) {
                c->dy = hop[c->f - 1];
                break;
            }
            c->dy = 0;
            c->Action = MainObject::AC_STAND;
            c->vx = c->vy = 0;
            // The truncated steps do not end exactly on the deck, so the landing sets the position
            // outright. From here boatSea tells paint() to drop the shadow and follow the boat's
            // bobbing.
            c->x = boat->x - 30;
            c->y = boat->y - 2;
            c->boatSea = boat;
            // An account with one character sends a second selection on landing, with 0 where
            // confirmSelection() passes 1.
            if (vecListChar.size() == 1) {
                AccountRequests::Select_Char(IDChar, 0, c->ID);
                AccountRequests::get_DATA(AccountRequests::DATA_SKILL);
                CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, false);
            }
            return true;
        }
        default: break;
    }
    return false;
}

void ListChar_Screen::update() {
    LoginScreen::updateYPaintLogo(LoginScreen::hLogo);
    if (!boat) boat = std::make_shared<Boat>(0, boatX(), boatY(), 0, MainObject::DIR_RIGHT);
    if (CRes::random(40) == 0) vySea = CRes::random(2) == 0 ? 4 : -4;
    // Turns the water around at both ends. Starting from 0 in steps of 4, dySea stays between -52
    // and 4, which is -5 to 0 pixels after the division by 10.
    if (dySea > 0 && vySea > 0) vySea = -4;
    if (dySea < -50 && vySea < 0) vySea = 4;
    dySea += vySea;
    // The boat stands where the list puts it: its x is the owner point plus its offset.
    boat->updateXY(boatX(), boatY(), dySea / 10, boat->Dir);
    boat->updateBoat();
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->updateCloudLogin();
    updateStateNotes();
    for (int i = 0; i < vecListChar.size(); ++i) {
        auto c = vecListChar.elementAt(i);
        // A landing ends the loop, so characters later in the list skip their step for this one
        // tick.
        if (c && updateChar(c)) break;
    }
}

// From left to right the slots are 1, 0, 2, hence the unusual order of the steps. Slot 2 can be
// entered only with two or more characters, the same condition under which paint() labels it.
void ListChar_Screen::updatekey() {
    if (typeSelect == SELECT_OK) return;
    const bool many = vecListChar.size() > 1;
    const int step = takeHorizontalStep();
    if (step < 0) {
        if (selectChar == 0)
            selectChar = 1;
        else if (selectChar == 2)
            selectChar = 0;
        else if (selectChar == 1 && many)
            selectChar = 2;
    } else if (step > 0) {
        if (selectChar == 1)
            selectChar = 0;
        else if (selectChar == 0 && many)
            selectChar = 2;
        else if (selectChar == 2 && many)
            selectChar = 1;
    }
    if (selectChar < 0) selectChar = 2;
    if (selectChar > 2) selectChar = 0;
    MainScreen::updatekey();
}

void ListChar_Screen::updatePointer() {
    if (typeSelect == SELECT_OK) return;
    if (GameCanvas::isPointerSelect) {
        for (int i = 0; i < 3; ++i) {
            // One empty slot past the list can be tapped: with one character, slots 0 and 1 react
            // and slot 2 does not.
            if (i > vecListChar.size()) continue;
            // The box is centred on the slot's x and runs from 70 pixels above its y to 10 below,
            // covering the standing figure.
            if (!GameCanvas::isPointSelect(mPosShow[i][0] - wpl / 2, mPosShow[i][1] - 70, wpl, hpl)) continue;
            // The tap is used up before the command runs, so nothing handled later reacts to it as
            // well.
            GameCanvas::isPointerSelect = false;
            selectChar = i;
            cmdSelect->perform();
            return;
        }
    }
    MainScreen::updatePointer();
}

bool ListChar_Screen::keyBack() {
    // Returns to the login screen when the base class did not use the key.
    if (!MainScreen::keyBack()) commandPointer(1, 0);
    return false;
}

void ListChar_Screen::paintFocusIcon(mGraphics& g, int xp, int yp) {
    const auto& icon = AvMain::fraIconfocus;
    if (!icon) return;
    if (icon->nFrame <= 1) {
        // An icon with a single picture is moved instead of animated, 0 to 4 pixels upwards.
        icon->drawFrame(0, xp, yp - MotherCanvas::gameTick % 5, 0, 3, g);
        return;
    }
    // Forward then backward, one step every third tick.
    if (MotherCanvas::gameTick % 3 == 0) {
        frameIconfocus += isNextFrame ? 1 : -1;
        // With four frames the order is 0, 1, 2, 3, 2, 1, 0; the end frames are not shown twice.
        if (frameIconfocus >= icon->nFrame - 1) {
            frameIconfocus = icon->nFrame - 1;
            isNextFrame = false;
        } else if (frameIconfocus <= 0) {
            frameIconfocus = 0;
            isNextFrame = true;
        }
    }
    icon->drawFrame(frameIconfocus, xp, yp, 0, 3, g);
}

void ListChar_Screen::paint(mGraphics& g) {
    const auto& back = CanvasScreens::mapBack;
    try {
        if (back) {
            back->paintBgLogin(g);
            back->paintObjFristLogin(g);
        }
    } catch (...) {
        // A backdrop that cannot be drawn leaves the list on a plain background.
    }
    LoginScreen::paintLogo(g, MotherCanvas::hw);
    if (boat && boat->isPaint) {
        boat->paintFrist(g);
        boat->paintBuom(g);
        boat->paintLastInMap(g);
    }
    // Slots are painted by increasing y; the slot index stays what the focus, the taps and the
    // choice address.
    std::array<int, 3> order{0, 1, 2};
    // A character counts with its present y and an empty slot with its resting y, so a runner
    // passes behind or in front of the others correctly.
    auto slotY = [this](int i) {
        auto c = i < vecListChar.size() ? vecListChar.elementAt(i) : nullptr;
        return c ? c->y : mPosShow[i][1];
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return slotY(a) < slotY(b); });
    for (const int i : order) {
        auto c = i < vecListChar.size() ? vecListChar.elementAt(i) : nullptr;
        if (c) {
            const bool onBoat = c->boatSea && c->boatSea == boat;
            if (!onBoat) c->paintShadow(g, c->x);
            // Aboard, the character is shifted by the same dySea / 10 that update() hands the
            // boat; ashore, by the hop height.
            c->paintCharSelect(g, c->x, c->y - (onBoat ? dySea / 10 : c->dy), c->type_left_right, c->frame);
        } else {
            if (MainObject::imgShadow) g.drawImage(MainObject::imgShadow, mPosShow[i][0] + 1, mPosShow[i][1], 3);
            if (i < 2 || vecListChar.size() > 1) {
                AvMain::paintRect(g, mPosShow[i][0] - 18, mPosShow[i][1] - 32, 36, 16, 1, 4);
                if (mFont::tahoma_7b_white) {
                    mFont::tahoma_7b_white->drawString(g, T::create, mPosShow[i][0], mPosShow[i][1] - 30,
                                                       mFont::CENTER);
                }
            }
        }
        if (CanvasDisplay::isTouchNoOrPC() && i == selectChar) paintFocusIcon(g, mPosShow[i][0], mPosShow[i][1] - 52);
    }
    if (back) back->paintObjLastLogin(g);
    // Names, levels and chat bubbles get a pass of their own, so neither another character nor the
    // foreground scenery covers them.
    for (int i = 0; i < vecListChar.size() && i < 3; ++i) {
        auto c = vecListChar.elementAt(i);
        if (!c) continue;
        const int colour = c->state == CHAR_DEL ? 6 : c->state == CHAR_LOCK ? 3 : 0;
        c->paintName(g, colour, 0);
        c->paintLV(g, colour);
        if (c->chat) c->chat->paint(g);
    }
    paintCmd(g);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void ListChar_Screen::resetStatics() {
    vecListChar.removeAllElements();
    IndexCharSelected = -1;
    IDChar = 0;
    frameIconfocus = 0;
    isNextFrame = true;
}

CORVESSA_STATIC_RESET(ListChar_Screen);
