/*
 * Lets the player choose one of five classes on a preview character and sends the create request
 * with the typed name. The keys, a tap on the class column and the next command meet in setClass,
 * which wraps the class number and dresses the preview through setCharClass. Show makes a new
 * preview with a random class; until then otherPl is null, which is why the other methods test it.
 * The looks are static functions, so other screens can dress characters with them.
 */
#include "account/CreateChar_Screen.h"

#include "account/AccountRequests.h"
#include "account/LoginScreen.h"
#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/LoadImageStatic.h"
#include "scene/MapBackGround.h"
#include "ui/GameCanvas.h"
#include "ui/PopupChat.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Other_Player.h"

std::shared_ptr<CreateChar_Screen> CreateChar_Screen::instance;

// clang-format off
const std::vector<std::vector<int16_t>> CreateChar_Screen::hardcodePart = {
    {1, 41}, {-1, 2, 42}, {3, 43}, {44, 4},
    {45, 24}, {-1, 46, 25}, {47, 26}, {48, 27},
    {49, 28}, {-1, 29, 50}, {30, 51}, {31, 52},
    {32, 53}, {-1, 33, 58}, {34, 55}, {35, 56},
    {36, 57}, {-1, 37}, {38, 59}, {39, 60},
};
// clang-format on

namespace {

// Per class 1 to 5: hair, hat, body, leg, weapon, shown effect (the head is 0 for all).
constexpr int16_t kClassLook[5][6] = {
    {1, -1, 3, 4, -1, 33},   {24, -1, 26, 27, 5, 15}, {28, -1, 30, 31, 180, 44},
    {32, -1, 34, 35, 6, 51}, {36, -1, 38, 39, 7, 7},
};

std::shared_ptr<Other_Player> newCharacter(int clazz) {
    auto c = std::make_shared<Other_Player>(int16_t{0}, MainObject::CAT_PLAYER, "", 0, 0);
    c->isInfo = true;
    c->clazz = static_cast<int8_t>(clazz);
    return c;
}

}  // namespace

std::shared_ptr<CreateChar_Screen> CreateChar_Screen::gI() {
    if (!instance) instance = std::make_shared<CreateChar_Screen>();
    return instance;
}

// Asks without creating the screen: a null instance gives false, where gI() would build one.
bool CreateChar_Screen::isCurrent() { return instance && CanvasScreens::currentScreen.get() == instance.get(); }

// The four lists of a class lie side by side: class index 2 with part AO (2) reads list 2 + 4 × 2
// = 10, {30, 51}, and returns 30 or 51. A class index or part out of range gives -1 before the
// table is touched. The NON lists also hold -1 as a normal choice, so the result alone does not
// tell the two apart.
int16_t CreateChar_Screen::RanPart(int classIndex, int part) {
    const int list = part + 4 * classIndex;
    if (classIndex < 0 || classIndex > 4 || part < 0 || part > 3) return -1;
    const auto& choices = hardcodePart[static_cast<size_t>(list)];
    return choices[static_cast<size_t>(CRes::random(static_cast<int>(choices.size())))];
}

std::shared_ptr<MainObject> CreateChar_Screen::setCharClass(const std::shared_ptr<MainObject>& c, bool isRandom) {
    if (!c) return c;
    const int clazz = c->clazz;
    if (clazz >= 1 && clazz <= 5) {
        const int16_t* look = kClassLook[clazz - 1];
        int16_t hair = look[0], hat = look[1], body = look[2], leg = look[3];
        // Classes 1 to 4 can get random parts; class 5 keeps its fixed row even with isRandom. The
        // weapon and the shown effect come from the fixed row in both cases.
        if (isRandom && clazz <= 4) {
            hair = RanPart(clazz - 1, TOC);
            hat = RanPart(clazz - 1, NON);
            body = RanPart(clazz - 1, AO);
            leg = RanPart(clazz - 1, QUAN);
        }
        c->sethead(0);
        c->sethair(hair);
        c->hat = hat;
        c->body = body;
        c->leg = leg;
        c->weapon = look[4];
        c->IdEffShow = look[5];
        c->bodyMain = body;
        c->legMain = leg;
        c->headMain = 0;
        c->hairMain = hair;
        // These three calls take no arguments and can work only from what c already holds, so they
        // stay after the assignments above.
        c->setbody();
        c->setLeg();
        c->setHeadBigBody();
    }
    // Indexed by the class number itself, not by class − 1. A class the table does not reach keeps
    // its present bubble text.
    if (clazz >= 0 && clazz < static_cast<int>(T::mTalkChar.size()))
        c->strChatPopup = T::mTalkChar[static_cast<size_t>(clazz)];
    return c;
}

CreateChar_Screen::CreateChar_Screen() {
    // Half the field's width of 80 is taken off, so the field is centred on hw, where setClass
    // also places the preview.
    xBegin = MotherCanvas::hw - 40;
    yBegin = MotherCanvas::h - 55;
    tfNameChar.x = xBegin;
    tfNameChar.y = yBegin;
    tfNameChar.width = 80;
    tfNameChar.strnull = T::tfNameCharNull;
    tfNameChar.name = T::tfNameCharNull;
    // The numbers 0, 1 and 2 come back as index in commandPointer and must match its cases.
    cmdCreate = std::make_shared<iCommand>(T::create, 0, this);
    cmdexit = std::make_shared<iCommand>(T::back, 1, this);
    cmdNextClass = std::make_shared<iCommand>(T::next, 2, this);
    if (vecHeadShow.size() == 0) {
        // Filled in class order, because paint and the tap test take entry i to be class i + 1.
        for (int clazz = 1; clazz <= 5; ++clazz) {
            auto c = newCharacter(clazz);
            setCharClass(c, false);
            vecHeadShow.addElement(c);
        }
    }
}

void CreateChar_Screen::setxyPlus12() {
    CanvasDisplay::xPlus12 = 2;
    CanvasDisplay::yPlus12 = 2;
}

// Falls back to class 1 while there is no preview, so stepping and painting work before the first
// Show.
int8_t CreateChar_Screen::classShown() const { return otherPl ? otherPl->clazz : int8_t{1}; }

// Wraps at both ends: next from 5 asks for 6 and gets 1, back from 1 asks for 0 and gets 5. An
// existing preview is dressed again, not replaced.
void CreateChar_Screen::setClass(int clazz) {
    if (clazz < 1) clazz = 5;
    if (clazz > 5) clazz = 1;
    if (!otherPl) otherPl = newCharacter(clazz);
    otherPl->clazz = static_cast<int8_t>(clazz);
    otherPl->x = MotherCanvas::hw;
    otherPl->y = yBegin - 10;
    setCharClass(otherPl, false);
}

void CreateChar_Screen::Show(std::shared_ptr<MainScreen> last) {
    if (last) lastScreen = last;
    MainScreen::Show(last);
    // random(5) yields 0 to 4, so the class is 1 to 5. The setClass call that follows adds the
    // position and the look.
    otherPl = newCharacter(1 + CRes::random(5));
    setClass(otherPl->clazz);
    // A new name each time: the last one typed in this session is not kept.
    tfNameChar.setText("");
    if (CanvasDisplay::isTouch) {
        left = cmdCreate;
        right = cmdexit;
        center = nullptr;
    } else {
        center = cmdCreate;
        left = cmdexit;
        right = tfNameChar.cmdClear;
    }
    if (CanvasDisplay::isTouchNoOrPC()) tfNameChar.setFocusWithKb(true);
}

void CreateChar_Screen::commandPointer(int index, int /*subIndex*/) {
    switch (index) {
        case 0:
            // Only an empty name is refused here; every other check of a name is the server's.
            if (tfNameChar.text.empty()) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::checkCreate);
                return;
            }
            // Class, head and hair are taken from the preview, so the request matches what the
            // player sees.
            if (otherPl) AccountRequests::Create_Char(tfNameChar.text, otherPl->clazz, otherPl->head, otherPl->hair);
            break;
        case 1:
            if (lastScreen) {
                // The earlier screen is shown with its own lastScreen, so its way back leads where
                // it did before and not to this screen.
                lastScreen->Show(lastScreen->lastScreen);
            } else if (CanvasScreens::loginScr) {
                CanvasScreens::loginScr->Show();
            }
            break;
        case 2: setClass(classShown() + 1); break;
        default: break;
    }
}

void CreateChar_Screen::updatekey() {
    MainScreen::updatekey();
    if (MotherCanvas::keyMyHold[8]) {
        // The held key is cleared so that one press moves one class and not one per update.
        GameCanvas::clearKeyHold(8);
        setClass(classShown() + 1);
    } else if (MotherCanvas::keyMyHold[2]) {
        GameCanvas::clearKeyHold(2);
        setClass(classShown() - 1);
    }
}

void CreateChar_Screen::updatePointer() {
    tfNameChar.updatePointer();
    if (GameCanvas::isPointerSelect && GameCanvas::isPointSelect(0, GameScreenState::h12plus, wItem, 5 * wItem)) {
        // A tap 95 pixels below the top of the column gives 95 / 30 = 3, so class 4. The cap of 4
        // covers a tap exactly on the lower edge, where 150 / 30 would give 5.
        const int cell = std::min(4, (GameCanvas::py - GameScreenState::h12plus) / wItem);
        // The tap is used up here, and the return keeps it from the base class's pointer handling.
        GameCanvas::isPointerSelect = false;
        setClass(cell + 1);
        return;
    }
    MainScreen::updatePointer();
}

void CreateChar_Screen::keyPress(int keyCode) { tfNameChar.keyPressed(keyCode); }

bool CreateChar_Screen::keyBack() {
    // Runs the back command only when the base class has not handled the key.
    if (!MainScreen::keyBack()) commandPointer(1, 0);
    return false;
}

void CreateChar_Screen::update() {
    tfNameChar.update();
    if (otherPl) otherPl->updateChatPopup(10);
    if (CanvasScreens::mapBack) CanvasScreens::mapBack->updateCloudLogin();
}

void CreateChar_Screen::paint(mGraphics& g) {
    if (const auto& back = CanvasScreens::mapBack) {
        back->paintBgLogin(g);
        back->paintObjFristLogin(g);
        back->paintObjLastLogin(g);
    }
    // Taken before the load, so a border loaded in this call is first drawn at the next paint. The
    // image is kept in the shared AvMain::fraBorder and loaded only while that is null.
    bool borderReady = AvMain::fraBorder != nullptr;
    if (!borderReady) AvMain::fraBorder = LoadImageStatic::loadFraImage("/interface/border.png", 26, 26);
    const int h12 = GameScreenState::h12plus;
    for (int i = 0; i < 5; ++i) {
        // The centre of row i: row 2 lies at 2 × 30 + 15 = 75 below h12plus.
        const int cy = i * wItem + wItem / 2 + h12;
        if (borderReady) AvMain::fraBorder->drawFrame(classShown() == i + 1 ? 1 : 0, wItem / 2, cy, 0, 3, g);
        if (i < vecHeadShow.size()) {
            if (auto c = vecHeadShow.elementAt(i)) {
                MainObject::paintHeadEveryWhere(g, c->head, c->hair, c->hat, wItem / 2 + 2, cy + 37, 0);
            }
        }
    }
    // Cancels the offset left by earlier painting, since the name field and the preview use screen
    // coordinates.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    tfNameChar.paint(g);
    if (otherPl) {
        // Painted from back to front: shadow, character, speech bubble, and the commands on top.
        otherPl->paintShadow(g, otherPl->x);
        otherPl->paintCharShow(g, otherPl->x, otherPl->y, 0, true);
        if (otherPl->chat) otherPl->chat->paint(g);
    }
    paintCmd(g);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void CreateChar_Screen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(CreateChar_Screen);
