/*
 * Shows a recipe, asks for a number of joins, sends the request and plays the result. Entry 0 of
 * mItem is the result and the others are its ingredients; posItem holds their cells under the same
 * indexes. setInfoJoin must come first, since it creates the commands and the layout. After that
 * Step drives the screen: choosing takes input, setItemJoin starts the flight, during which input
 * is ignored, and updateStep ends it with a burst and offers another round. Painted counts are the
 * item's own count times numJoin, so the two have to change together.
 */
#include "workshop/ScreenJoinItem.h"

#include <algorithm>
#include <utility>

#include "base/StaticState.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/MainEffect.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/MainItem.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/EffectView.h"
#include "ui/GameCanvas.h"
#include "ui/InputDialog.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "workshop/WorkshopPictures.h"
#include "workshop/WorkshopRequests.h"

namespace {

constexpr int kTitleBand = 0xD8BA89;
// The largest int16_t, the type in which counts are held.
constexpr int kMaxCount = 32767;
constexpr int8_t kTypeJoin = 1;
constexpr int8_t kActionJoin = 1;
constexpr int8_t kActionAgain = 4;
// The effects of the sequence: the flying token, the burst on the result.
constexpr int kEffFly = effectids::END_UPGRADE_4;
constexpr int kEffBurst = effectids::END_OPEN_BOX;

}  // namespace

std::shared_ptr<ScreenJoinItem> ScreenJoinItem::instance;

// No command or cell exists yet: setInfoJoin builds them, which is why other methods test
// hasRecipe or the command pointers.
ScreenJoinItem::ScreenJoinItem() : cmdList("ScreenJoinItem.cmdList"), vecEff("ScreenJoinItem.vecEff") {}

// Turns typed text into a count from 1 to 32767. Empty text, any character other than a digit and
// zero give 1, so "12a" becomes 1, while "40000" becomes 32767.
int16_t ScreenJoinItem::countOfText(const std::string& text) {
    if (text.empty()) return 1;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 1;
        // Held as soon as it passes the largest count: a long run of digits never wraps.
        v = std::min<int64_t>(v * 10 + (c - '0'), kMaxCount);
    }
    return static_cast<int16_t>(std::max<int64_t>(v, 1));
}

// Multiplies in 64 bits and then limits the result: 300 times 200 gives 32767, where a plain cast
// of 60000 would turn negative.
int16_t ScreenJoinItem::clampedProduct(int a, int b) {
    const int64_t p = static_cast<int64_t>(a) * b;
    return static_cast<int16_t>(std::clamp<int64_t>(p, -32768, kMaxCount));
}

int ScreenJoinItem::cellCentreX(int i) const {
    // An index without a cell falls back to the middle of the dialog, so an effect still gets a
    // usable position.
    if (i < 0 || i >= static_cast<int>(posItem.size())) return xDia + wDia / 2;
    return posItem[static_cast<size_t>(i)][0] + wItem / 2;
}

int ScreenJoinItem::cellCentreY(int i) const {
    if (i < 0 || i >= static_cast<int>(posItem.size())) return yDia + hDia / 2;
    return posItem[static_cast<size_t>(i)][1] + wItem / 2;
}

void ScreenJoinItem::setInfoJoin(const std::string& text, const Items& entries) {
    // An empty recipe changes nothing: an earlier one keeps its cells, buttons and state.
    if (entries.empty()) return;
    mItem = entries;
    const int n = static_cast<int>(mItem.size());
    const int hw = MotherCanvas::hw, hh = MotherCanvas::hh;
    const int hText = CanvasDisplay::hText;
    const int hButton = iCommand::hButtonCmdNor;
    const int wButton = iCommand::wButtonCmd;
    const bool keys = CanvasDisplay::isTouchNoOrPC();

    hItem = 40;
    // The width follows the screen between 190 and 210: a screen 200 wide gives 200, one 320 wide
    // gives 210.
    wDia = std::max(std::min(MotherCanvas::w, 210), 190);
    wItem = MotherCanvas::w < 210 ? 20 : 28;
    // The text is split before the height is computed, because the number of lines enters into
    // hDia.
    strinfo =
        mFont::tahoma_7_black ? mFont::tahoma_7_black->splitFontArray(text, wDia - 20) : std::vector<std::string>{text};
    const int lines = static_cast<int>(strinfo.size());
    // One row of hItem per ingredient; the result stands beside them and needs no row of its own.
    hDia = hButton + hText * (lines + 1) + hItem * (n - 1) + 40;
    // The key layout puts close on a second button row, which needs this extra height.
    if (keys) hDia += hButton;
    xDia = hw - wDia / 2;
    const int c = hh - hDia / 2;
    yDia = c - 5;
    const int c2 = c + hText * (lines + 1) + 10;

    posItem.assign(static_cast<size_t>(n), {0, 0});
    // The result stands in the right half, level with the middle of the ingredient column. With
    // four entries it lies at c2 + 60, and the three ingredients at c2 + 20, c2 + 60 and c2 + 100.
    posItem[0] = {hw + wDia / 4 - wItem / 2, c2 + hItem * (n - 1) / 2};
    for (int i = 1; i < n; ++i)
        posItem[static_cast<size_t>(i)] = {hw - wDia / 4 - wItem / 2, c2 + hItem * (i - 1) + hItem / 2};

    cmdInputNum = std::make_shared<iCommand>(T::soluong, CMD_INPUT_COUNT, this);
    cmdOk = std::make_shared<iCommand>(T::join, CMD_JOIN, this);
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE, this);
    // Created here with the others but left out of cmdList and without a position until updateStep
    // reaches the end of the flight.
    cmdAgain = std::make_shared<iCommand>(T::gheptiep, CMD_AGAIN, this);
    const int xLeft = xDia + wDia / 2 - wButton / 2 - 10;
    const int xRight = xDia + wDia / 2 + wButton / 2 + 10;
    if (keys) {
        const int yRow = yDia + hDia - hButton - hButton / 2 - 10;
        cmdInputNum->setPos(xLeft, yRow, nullptr, cmdInputNum->caption);
        // Matches idCommand 0 below, since markSelected runs only when the choice moves.
        cmdInputNum->isSelect = true;
        cmdOk->setPos(xRight, yRow, nullptr, cmdOk->caption);
        cmdClose->setPos(xDia + wDia / 2, yDia + hDia - (hButton - hButton / 2) - 10, nullptr, cmdClose->caption);
        backCMD = cmdClose;
    } else {
        const int yRow = yDia + hDia - hButton / 2 - 5;
        cmdInputNum->setPos(xLeft, yRow, nullptr, cmdInputNum->caption);
        cmdOk->setPos(xRight, yRow, nullptr, cmdOk->caption);
        cmdClose->setPos(xDia + wDia - 10, yDia + 20, MainTab::fraCloseTab, "");
    }
    // The order matters: idCommand is an index into this list, and left and right step through it.
    cmdList.removeAllElements();
    cmdList.addElement(cmdInputNum);
    cmdList.addElement(cmdOk);
    cmdList.addElement(cmdClose);
    idCommand = 0;
    // A new recipe also ends a flight in progress and gives input back.
    Step = STEP_CHOOSE;
    tickStep = 0;
    tickStop = 0;
    numJoin = 1;
}

// Puts the made item into the result cell and starts the flight. Ingredient counts are multiplied
// here, by numJoin or by the result's own count: an ingredient of 5 with a result of 3 becomes 15.
void ScreenJoinItem::setItemJoin(const std::shared_ptr<MainItem>& item, bool ishardcode) {
    if (!hasRecipe() || !item) return;
    mItem[0] = item;
    // Hides the result, leaving an empty cell until the flight ends.
    item->isRemove = true;
    // numJoin has to be read now, because updateStep sets it back to 1 on the first tick of the
    // flight; from then on the multiplied counts are painted as they are.
    const int by = ishardcode ? numJoin : item->numPotion;
    for (size_t i = 1; i < mItem.size(); ++i) {
        if (mItem[i]) mItem[i]->numPotion = clampedProduct(mItem[i]->numPotion, by);
    }
    Step = STEP_FLY;
    tickStep = 0;
    tickStop = 0;
}

// ---- commands ----

void ScreenJoinItem::closeScreen() {
    if (lastScreen) {
        // The local copy keeps the earlier screen alive while Show runs, even if lastScreen
        // changes.
        const auto back = lastScreen;
        back->Show(nullptr);
    } else if (CanvasScreens::gameScr) {
        CanvasScreens::gameScr->Show();
    }
}

void ScreenJoinItem::commandPointer(int index, int subIndex) {
    (void)subIndex;
    switch (index) {
        case CMD_CLOSE: closeScreen(); return;
        case CMD_JOIN: {
            if (numJoin <= 0) {
                CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::chuanhapsoluong);
                return;
            }
            if (!hasRecipe() || !mItem[0]) return;
            // Any open dialog is closed first, so that the waiting dialog opened next is not the
            // one removed.
            CanvasScreens::end_Dialog();
            CanvasScreens::Start_Waiting_DiaLog(T::pleaseWaiting, true);
            WorkshopRequests::Split_Item(kTypeJoin, kActionJoin, mItem[0]->ID, mItem[0]->typeObject, numJoin);
            return;
        }
        case CMD_CONFIRM_COUNT:
            if (hasRecipe() && mItem[0]) {
                // The field is read before the dialog is closed. With no field to read, the count
                // falls back to 1.
                numJoin = input && input->tfInput ? countOfText(input->tfInput->text) : static_cast<int16_t>(1);
            }
            CanvasScreens::end_Dialog();
            return;
        case CMD_INPUT_COUNT: {
            auto confirm = std::make_shared<iCommand>(T::strconfirm, CMD_CONFIRM_COUNT, 0, this);
            // Kept in a member because the typed text is read later, when the confirm command
            // arrives as a separate call.
            input = CanvasScreens::Start_Input_Dialog(T::nhapsoluongmuonghep, confirm, true, T::joinItem);
            CanvasScreens::currentDialog = input;
            return;
        }
        case CMD_AGAIN:
            CanvasScreens::end_Dialog();
            // Sends zeros for the id, category and count; the action code alone tells this request
            // from a join.
            WorkshopRequests::Split_Item(kTypeJoin, kActionAgain, 0, 0, 0);
            return;
        default: MainScreen::commandPointer(index, subIndex); return;
    }
}

bool ScreenJoinItem::keyBack() {
    // When the base class reports false, close is performed instead, provided a recipe has created
    // it.
    if (!MainScreen::keyBack() && cmdClose) cmdClose->perform();
    return false;
}

// ---- input ----

void ScreenJoinItem::markSelected() {
    for (int i = 0; i < cmdList.size(); ++i) {
        if (const auto& c = cmdList.elementAt(i)) c->isSelect = i == idCommand;
    }
}

void ScreenJoinItem::updatekey() {
    if (Step == STEP_FLY) return;
    const int n = cmdList.size();
    if (n > 0 && CanvasDisplay::isTouchNoOrPC()) {
        const int before = idCommand;
        // Clamp stops at both ends of the list instead of wrapping round.
        idCommand = stepWithin(idCommand, takeHorizontalStep(), n, StepEnds::Clamp);
        // The close icon has no caption: the keys never rest on it.
        const auto chosen = cmdList.elementAt(idCommand);
        if (chosen && chosen->caption.empty()) idCommand = 0;
        if (idCommand != before) markSelected();
        if (MotherCanvas::keyMyHold[5]) {
            // Cleared before the button is performed, so that one press does not act again on the
            // next frame.
            GameCanvas::clearKeyHold(5);
            if (const auto c = cmdList.elementAt(idCommand)) c->perform();
        }
    }
    MainScreen::updatekey();
    updatekeyPC();
}

void ScreenJoinItem::updatePointer() {
    if (Step == STEP_FLY) return;
    // A copy: a performed button may lay the list out again.
    const auto buttons = cmdList;
    for (const auto& c : buttons) {
        if (c) c->updatePointer();
    }
}

// ---- per frame ----

void ScreenJoinItem::update() {
    if (inBehind) return;
    updateLastScreen();
    // The canvas already gives this screen the keys and the pointer while no dialog is open;
    // running them here as well would perform a button twice for one tap.
    updateStep();
    // Runs after updateStep, so an effect added in this frame is updated once before it is
    // painted. The copy allows removal from vecEff inside the loop.
    const auto effects = vecEff;
    for (const auto& e : effects) {
        if (!e) continue;
        e->update();
        if (e->isStop || e->isRemove) vecEff.removeElement(e);
    }
}

void ScreenJoinItem::updateStep() {
    if (Step != STEP_FLY) return;
    tickStep++;
    const int n = static_cast<int>(mItem.size());
    // tickStop marks the phase as well as the time: 0 means the tokens have not left yet, any
    // other value is the tick at which they arrive.
    if (tickStop == 0) {
        // Takes the buttons away for the flight, so that none is painted while input is ignored.
        cmdList.removeAllElements();
        numJoin = 1;
        // The tokens leave on the tenth tick, since tickStep starts from 0.
        if (tickStep % 10 != 0) return;
        mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
        mSound::playSound(Sound_Key::SOUND_EFF_CUONG_HOA, mSound::volumeSound);
        for (int i = 1; i < n; ++i) {
            vecEff.addElement(
                GameScreen::createEffEnd(kEffFly, 0, cellCentreX(i), cellCentreY(i), cellCentreX(0), cellCentreY(0)));
            // The ingredient disappears from its cell as its token sets out.
            if (const auto& it = mItem[static_cast<size_t>(i)]) it->isRemove = true;
        }
        // A wider dialog means a longer flight: with wDia at 210 this is 10 + 13 + 11, so the
        // burst comes on tick 34.
        tickStop = tickStep + wDia / 16 + 11;
        return;
    }
    if (tickStep < tickStop) return;
    mSound::playSound(Sound_Key::SOUND_EFF_MO_QUA, mSound::volumeSound);
    auto burst = std::make_shared<Effect_End>(kEffBurst, 0, cellCentreX(0), cellCentreY(0), 0, nullptr);
    vecEff.addElement(burst);
    tickStop = 0;
    Step = STEP_DONE;
    tickStep = 0;
    numJoin = 1;
    // The made item becomes visible together with the burst.
    if (n > 0 && mItem[0]) mItem[0]->isRemove = false;
    cmdList.removeAllElements();
    if (!cmdAgain || !cmdClose) return;
    cmdList.addElement(cmdAgain);
    cmdList.addElement(cmdClose);
    // Again is now at index 0, so the selection has to point there, and the isSelect flags below
    // must agree with it.
    idCommand = 0;
    const int hButton = iCommand::hButtonCmdNor;
    const int wButton = iCommand::wButtonCmd;
    if (CanvasDisplay::isTouchNoOrPC()) {
        // On the upper button row, centred: the lower row holds close, which keeps its place,
        // and a button there as well would cover it.
        cmdAgain->setPos(xDia + wDia / 2, yDia + hDia - hButton - hButton / 2 - 10, nullptr, cmdAgain->caption);
        cmdAgain->isSelect = true;
        cmdClose->isSelect = false;
    } else {
        const int yRow = yDia + hDia - hButton - 10;
        cmdAgain->setPos(xDia + wDia / 2 - wButton / 2 - 10, yRow, nullptr, cmdAgain->caption);
        cmdAgain->isSelect = true;
        // The close icon keeps its picture, beside the button.
        cmdClose->setPosXY(xDia + wDia / 2 + wButton / 2 + 10, yRow);
    }
}

// ---- painting ----

void ScreenJoinItem::paint(mGraphics& g) {
    if (inBehind) return;
    paintLastScreen(g);
    WorkshopPictures::gI().need();
    // The picture is a static shared through AvMain, so it is loaded only while it is still null.
    if (!AvMain::imgJoin) AvMain::imgJoin = mImage::createImage("/interface/muiten.png");
    CanvasDisplay::resetTrans(g);
    // Without a recipe there is no layout to paint, so only the base screen is drawn.
    if (!hasRecipe()) {
        MainScreen::paint(g);
        return;
    }
    const int hw = MotherCanvas::hw;
    const int hText = CanvasDisplay::hText;
    paintPaper(g, hw - wDia / 2, yDia, wDia, hDia, wDia, PAPER_NORMAL);
    Interface_Game::paintNumMess(g, 8 - Interface_Game::xNumMess, 3 - Interface_Game::yNumMess);
    g.setClip(xDia, yDia, wDia, hDia);
    g.setColor(kTitleBand);
    g.fillRoundRect(xDia + 10, yDia + 12, wDia - 20, 16, 4, 4);
    if (mFont::tahoma_7b_red)
        mFont::tahoma_7b_red->drawString(g, T::joinItem, xDia + wDia / 2, yDia + 15, mFont::CENTER);
    const int yText = yDia + 15 + hText + 10;
    for (size_t i = 0; i < strinfo.size(); ++i) {
        if (mFont::tahoma_7_black)
            mFont::tahoma_7_black->drawString(g, strinfo[i], hw, yText + static_cast<int>(i) * hText, mFont::CENTER);
    }
    // The arrow belongs to the choosing state and is gone once the flight starts.
    if (Step == STEP_CHOOSE && AvMain::imgJoin)
        g.drawImage(AvMain::imgJoin, xDia + wDia / 2, cellCentreY(0), mGraphics::HCENTER | mGraphics::VCENTER);
    const int n = std::min(mItem.size(), posItem.size());
    for (int i = 0; i < n; ++i) {
        const auto& p = posItem[static_cast<size_t>(i)];
        paintRect(g, p[0], p[1], wItem, wItem, BOR_WHITE, 3);
        const auto& it = mItem[static_cast<size_t>(i)];
        // The cell's frame is already drawn, so a hidden or missing item shows as an empty box.
        if (!it || it->isRemove) continue;
        const int cx = cellCentreX(i), cy = cellCentreY(i);
        it->paintColor(g, cx, cy, wItem - 1);
        // While choosing, this shows the totals for the chosen number: an ingredient of 5 with
        // numJoin at 3 reads 15.
        it->paintAllItem_Num1(g, cx, cy, wItem, 0, 0, clampedProduct(it->numPotion, numJoin));
    }
    CanvasDisplay::resetTrans(g);
    for (const auto& c : cmdList) {
        if (c) c->paint(g, c->xCmd, c->yCmd);
    }
    MainScreen::paint(g);
    // Painted last, so that the tokens and the burst pass over the cells and the buttons.
    for (const auto& v : vecEff) {
        const auto e = std::dynamic_pointer_cast<MainEffect>(v);
        if (e && e->levelPaint >= 0) e->paint(g);
    }
}

void ScreenJoinItem::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(ScreenJoinItem);
