/*
 * Builds, runs and paints the message dialogs of all kinds. A setinfo method resets the dialog
 * through beginDia(), sets type, fills cmdList, wraps the text, and then derives size and button
 * places from both. update() runs the timers of the kind, unfolds or folds the paper and handles
 * input; the buttons come back to commandPointer() by index, and paint() draws the body by type
 * and then the buttons. The effects, their anchor and the hooks are static, so all dialogs share
 * them.
 */
#include "ui/MsgDialog.h"

#include <algorithm>
#include <cstdlib>

#include "engine/CountDownTicket.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "net/Session_ME.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "engine/MotherCanvas.h"
#include "ui/ClanView.h"
#include "ui/EffectView.h"
#include "ui/ItemView.h"
#include "ui/KeySteps.h"
#include "ui/MainTab.h"
#include "ui/Menu.h"
#include "ui/QuestView.h"
#include "ui/SkillView.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"

mVector<std::shared_ptr<EffectView>> MsgDialog::vecEff("MsgDialog.vecEff");
std::shared_ptr<FrameImage> MsgDialog::fraImgWaiting;
std::shared_ptr<FrameImage> MsgDialog::fraAutoMpHp;
int MsgDialog::hPlus = 0;
int MsgDialog::xEFF = 0;
int MsgDialog::yEFF = 0;
bool MsgDialog::isAuroReconect = false;
// The hooks reach parts of the game this dialog does not own. Any of them may be unset, and each
// use below tests the pointer first.
Hook<MsgDialog::Account> MsgDialog::account{"MsgDialog::account"};
Hook<MsgDialog::Scene> MsgDialog::scene{"MsgDialog::scene"};
Hook<MsgDialog::OwnPlayer> MsgDialog::ownPlayer{"MsgDialog::ownPlayer"};
Hook<MsgDialog::Items> MsgDialog::items{"MsgDialog::items"};
Hook<MsgDialog::Gifts> MsgDialog::gifts{"MsgDialog::gifts"};
Hook<MsgDialog::SpamFilter> MsgDialog::spamFilter{"MsgDialog::spamFilter"};

namespace {

constexpr int kTitleColor = 6;
constexpr int kTitleBorder = 5;
constexpr int kSkillBand = 0xD8BA89;

// Width of the dialogs of most kinds: 200 at most, 15 pixels clear of each screen edge.
int dialogWidth(int most) { return std::min(MotherCanvas::w - 30, most); }

// Button rows of n commands, two per row.
int rowsOf(int n) { return (n - 1) / 2 + 1; }

// Tells timeOut() whether a lost wait should also give up the connection. With no current screen
// the answer is false.
bool onLoginOrLoading() {
    const auto screen = CanvasScreens::currentScreen;
    if (!screen) return false;
    auto* account = MsgDialog::account.get();
    auto* scene = MsgDialog::scene.get();
    return (account && account->loginShown()) || (scene && scene->mapLoadingShown());
}

void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int x, int y, int align) {
    if (font) font->drawString(g, text, x, y, align);
}

}  // namespace

// The starting font. The quest, skill and party set-ups choose their own, and wrap() measures with
// whichever is set at the time.
MsgDialog::MsgDialog() : fontDia(mFont::tahoma_7_black) {}

MsgDialog::~MsgDialog() = default;

// Clears what the previous use left behind, including the effects shared by all dialogs. isNewShop
// goes back to false here, so a set-up that wants the title band must set it after this call.
void MsgDialog::beginDia() {
    left.reset();
    right.reset();
    center.reset();
    isNewShop = false;
    cmdList.removeAllElements();
    vecEff.removeAllElements();
    if (auto* player = ownPlayer.get()) player->resetOwnAction();
}

// One command serves as both the close button and the back command. The caller still has to place
// it and put it in cmdList. The index decides how it ends: CMD_CLOSE ends the dialog at once,
// CMD_CLOSE_QUEST folds the paper first.
std::shared_ptr<iCommand> MsgDialog::makeClose(int index) {
    auto close = std::make_shared<iCommand>(T::close, index, this);
    cmdClose = close;
    backCMD = close;
    return close;
}

void MsgDialog::takeCommands(const CommandList& vecCmd, bool isCmdClose) {
    cmdList.removeAllElements();
    for (const auto& cmd : vecCmd) {
        // Null commands are dropped here, so the placing loops can use each entry of cmdList
        // without a test.
        if (cmd) cmdList.addElement(cmd);
    }
    if (isCmdClose) {
        cmdList.addElement(makeClose(CMD_CLOSE_QUEST));
    } else {
        isBack = false;
    }
}

// Needs wDia already set. While a dialog is showing, the next one appears at full width; otherwise
// it starts 5 wide and updateOpen() unfolds it.
int MsgDialog::openingWidth() const { return CanvasScreens::currentDialog ? wDia : 5; }

std::vector<std::string> MsgDialog::wrap(const std::string& text, int width) const {
    // Without a font the text is split only at its own line breaks and the width has no effect.
    if (fontDia) return fontDia->splitFontArray(text, width);
    return mFont::split(text, "\n");
}

void MsgDialog::setinfo(const std::string& info, const CommandList& vecCmd, bool isCmdClose, int kind) {
    beginDia();
    type = kind;
    auto* player = ownPlayer.get();
    // A missing player counts as not having switched reconnecting off, so the flag is set then as
    // well.
    if (kind == RE_CONNECT && !(player && player->autoReconnectOff())) isAuroReconect = true;
    takeCommands(vecCmd, isCmdClose);
    // This kind is left only through a button, so without one it is ended instead of being shown.
    if (cmdList.size() == 0) {
        CanvasScreens::end_Dialog();
        return;
    }
    wDia = maxWShow = dialogWidth(200);
    wShowPaper = openingWidth();
    strinfo = wrap(info, wDia - 20);
    // One button row holds two commands: two commands add one row, three add two. The box then
    // hangs from the bottom of the screen, so more text makes it grow upwards.
    hDia = hPlus + rowsOf(cmdList.size()) * (iCommand::hButtonCmdNor + 5) +
           CanvasDisplay::hText * static_cast<int>(strinfo.size());
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::h - hDia - 2 * CanvasDisplay::hCommand - 5;
    setPosCmdNew(0, false);
}

// Unlike setinfo() this accepts a dialog without commands, because update() ends the waiting and
// timed kinds. The paper is at full width from the start.
void MsgDialog::setWaitinginfo(const std::string& info, const CommandList& vecCmd, bool isCmdClose, int kind,
                               int time) {
    beginDia();
    type = kind;
    takeCommands(vecCmd, isCmdClose);
    wDia = wShowPaper = maxWShow = dialogWidth(200);
    strinfo = wrap(info, wDia - 20);
    const int base =
        (isCmdClose ? iCommand::hButtonCmdNor : 0) + static_cast<int>(strinfo.size()) * CanvasDisplay::hText + hPlus;
    // Leaves room below the text for the waiting picture; a countdown gets more.
    hDia = base + 28;
    if (time > 0) {
        hDia = base + 52;
        // The TIME kind depends on this ticket: update() closes the dialog when there is none or
        // when CheckUpdate() stops returning 1.
        timeDialog = std::make_shared<CountDownTicket>();
        timeDialog->setCountDown(time);
    }
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::h - hDia - 2 * CanvasDisplay::hCommand - 5;
    setPosCmdNew(0, false);
}

// Lays the buttons out in rows of two, counted upwards from the bottom edge, so hDia and yDia must
// be final. yplus shifts them all vertically.
void MsgDialog::setPosCmdNew(int yplus, bool isLast) {
    idCommand = 0;
    const int n = cmdList.size();
    // Returns before the selection below, which would read an entry of an empty list.
    if (n == 0) return;
    const int last = n - 1;
    const int hB = iCommand::hButtonCmdNor;
    const int wB = iCommand::wButtonCmd;
    if (n == 1) {
        xBegin = xDia + wDia / 2;
        w2cmd = 0;
    } else {
        // Centres the pair with a gap of 10: buttons 70 wide get their centres 40 to the left and
        // 40 to the right of the middle.
        xBegin = xDia + wDia / 2 - wB / 2 - 5;
        w2cmd = 10;
    }
    for (int i = 0; i < n; ++i) {
        const auto cmd = cmdList.elementAt(i);
        int x;
        int y;
        // A third button stands alone and is centred in the bottom row. Its formula gives the same
        // height as the bottom row of the general case, while the first two sit one row above.
        if (n == 3 && i == 2) {
            x = xDia + wDia / 2;
            y = (1 - last / 2) * (hB + 5) + yplus + yDia + hDia + hB / 2 - hB - 6;
        } else {
            x = i % 2 == 0 ? xBegin : xBegin + w2cmd + wB;
            // The row number is relative to the last row, which gives 0. With four buttons the
            // first two get -1, one row higher, and the last two get 0.
            y = (i / 2 - last / 2) * (hB + 5) + yplus + yDia + hDia - hB / 2 - 6;
        }
        cmd->setPos(x, y, cmd->fraImageCmd, cmd->caption);
        cmd->isSelect = false;
    }
    if (CanvasDisplay::isTouchNoOrPC()) {
        // isLast puts the first selection on the last button, so the fire key meets close before
        // anything else.
        idCommand = isLast ? last : 0;
        cmdList.elementAt(idCommand)->isSelect = true;
    }
}

void MsgDialog::setinfoNew(const std::string& info, const CommandList& vecCmd, bool isCmdClose,
                           const std::string& nameDia) {
    if (!CanvasDisplay::isTouch) {
        // Without touch the plain dialog is used, and nameDia is not shown.
        setinfo(info, vecCmd, isCmdClose, NORMAL);
    } else {
        beginDia();
        nameDialog = nameDia;
        isNewShop = true;
        type = NORMAL;
        // The close command is held back on purpose: here it is a corner picture, and in the list
        // it would take a place in the button row.
        takeCommands(vecCmd, false);
        isBack = true;
        const int n = cmdList.size();
        wDia = maxWShow = dialogWidth(200);
        wShowPaper = openingWidth();
        strinfo = wrap(info, wDia - 20);
        hDia = hPlus + iCommand::hButtonCmdNor + CanvasDisplay::hText * static_cast<int>(strinfo.size()) + 5;
        xDia = MotherCanvas::hw - wDia / 2;
        yDia = MotherCanvas::h - hDia - 2 * CanvasDisplay::hCommand - 5;
        const int wB = iCommand::wButtonCmd;
        for (int i = 0; i < n; ++i) {
            const auto cmd = cmdList.elementAt(i);
            // Centres one row of any length. With buttons 70 wide, two stand at -35 and 35 from
            // the middle, three at -70, 0 and 70.
            const int x = MotherCanvas::hw + wB * (i - n / 2) + (n % 2 == 0 ? wB / 2 : 0);
            cmd->setPos(x, yDia + hDia - CanvasDisplay::hCommand, cmd->fraImageCmd, cmd->caption);
            cmd->isSelect = false;
        }
        idCommand = 0;
        if (n > 0 && CanvasDisplay::isTouchNoOrPC()) cmdList.elementAt(0)->isSelect = true;
        // Without any command the close icon is the only way out, so such a dialog gets it.
        if (isCmdClose || n == 0) {
            auto close = makeClose(CMD_CLOSE_QUEST);
            close->setPos(MotherCanvas::hw + (wDia - 50) / 2, yDia - CanvasDisplay::hCommand / 2 + 7,
                          MainTab::fraCloseTab, "");
            // Appended after the row has been placed, so that the count n used for centring leaves
            // it out. Its empty caption also matters to updatekey().
            cmdList.addElement(close);
        } else {
            isBack = false;
        }
    }
    // Anchor that addEff() gives to every new effect. It is static, so the dialog set up last
    // decides it.
    xEFF = xDia + wDia / 2;
    yEFF = yDia + hDia - 3 * CanvasDisplay::hCommand;
}

void MsgDialog::setinfoDownload(const std::string& info, const std::string& link) {
    // Kept until the download button is pressed, when commandPointer() opens it.
    linkDownLoad = link;
    CommandList cmds;
    cmds.addElement(std::make_shared<iCommand>(T::download, CMD_DOWNLOAD, this));
    setinfo(info, cmds, true, NORMAL);
}

// The first item is the heading and the others are listed under the text.
void MsgDialog::setinfoItem(const std::string& info, const mVector<std::shared_ptr<ItemView>>& vecitem,
                            const CommandList& vecCmd, bool isCmdClose) {
    beginDia();
    vecItem = vecitem;
    type = NORMAL_ITEM;
    isNewShop = true;
    takeCommands(vecCmd, isCmdClose);
    if (cmdList.size() == 0) {
        CanvasScreens::end_Dialog();
        return;
    }
    wItem = 22;
    wDia = maxWShow = dialogWidth(180);
    wShowPaper = openingWidth();
    strinfo = wrap(info, wDia - 20);
    // The heading takes no list row: four items give 3 * 22 = 66 pixels. max() keeps an empty
    // vector from making the height smaller.
    const int listed = std::max(0, vecItem.size() - 1);
    hDia = rowsOf(cmdList.size()) * (iCommand::hButtonCmdNor + 5) + wItem * listed +
           CanvasDisplay::hText * static_cast<int>(strinfo.size()) + 5;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::h - hDia - 2 * CanvasDisplay::hCommand - 5;
    setPosCmdNew(0, false);
}

void MsgDialog::setinfoQuest(const std::shared_ptr<QuestView>& q, bool isNew) {
    quest = q;
    fontDia = mFont::tahoma_7_black;
    beginDia();
    type = QUEST;
    cmdList.removeAllElements();
    // Cancelling is offered only for a side quest that has been taken and is not just being
    // announced. A null quest gets the close button alone.
    if (q && q->typeMainSub != QuestView::MAIN && q->statusQuest != QuestView::OFFERED && !isNew) {
        auto cancel = std::make_shared<iCommand>(T::cancelQuest, CMD_CANCEL_QUEST, this);
        cancel->levelSmall = 1;
        cmdList.addElement(cancel);
    }
    auto close = makeClose(CMD_CLOSE_QUEST);
    close->levelSmall = 1;
    cmdList.addElement(close);
    wDia = maxWShow = dialogWidth(160);
    wShowPaper = openingWidth();
    nameDialog = T::questInfo;

    std::string text;
    if (q) {
        if (q->statusQuest == QuestView::OFFERED) {
            nameDialog = T::newquest + (q->typeMainSub == QuestView::MAIN ? q->getMainSub() : "");
            text = GameMidlet::format(T::helpQuestENG, q->strNPC_Map);
        } else {
            // The name comes first because paint() draws the first line of a taken quest in bold
            // and centred.
            text = q->name + "\n" + q->strShowDialog + q->progressText();
        }
    }
    strinfo = wrap(text, wDia - 20);
    hDia = CanvasDisplay::hCommand + hPlus + rowsOf(cmdList.size()) * (iCommand::hButtonCmdNor + 5) +
           CanvasDisplay::hText * static_cast<int>(strinfo.size());
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::h / 2 - hDia / 2;
    // Selects close rather than cancel, so an early press of the fire key does not give up the
    // quest.
    setPosCmdNew(0, true);
}

void MsgDialog::setinfoSkillInfo(const std::shared_ptr<SkillView>& s) {
    skill = s;
    fontDia = mFont::tahoma_7_black;
    beginDia();
    type = SKILL_INFO;
    cmdList.removeAllElements();
    auto learn = std::make_shared<iCommand>(T::learn, CMD_LEARN_SKILL, this);
    learn->levelSmall = 1;
    cmdList.addElement(learn);
    auto close = makeClose(CMD_CLOSE);
    close->levelSmall = 1;
    cmdList.addElement(close);
    wDia = maxWShow = dialogWidth(160);
    // The skill gets the width before its lines are counted, since the height depends on that
    // count.
    if (skill) skill->setVecInfo(wDia);
    const int lines = skill ? static_cast<int>(skill->infoLines().size()) : 0;
    const int full = CanvasDisplay::hCommand + hPlus + CanvasDisplay::hText * lines +
                     rowsOf(cmdList.size()) * (iCommand::hButtonCmdNor + 5);
    const int limit = MotherCanvas::h - 2 * CanvasDisplay::hCommand;
    // Text that needs 300 on a limit of 200 gives a box of 200 and a scroll range of 100. A text
    // that fits gives zero or less and no scrolling.
    const int overflow = full - limit;
    hDia = overflow > 0 ? limit : full;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2;
    // Text taller than the screen scrolls by the overflow. A dialog set up again for a shorter
    // text must not keep the old camera.
    list = overflow > 0 ? ListNew(xDia, yDia, wDia, hDia, 0, 0, overflow, true) : ListNew();
    // Must be full at once: for this kind update() moves the text camera and never calls
    // updateOpen(), so a narrow paper would stay narrow.
    wShowPaper = maxWShow;
    setPosCmdNew(0, false);
    okCMD = close;
}

void MsgDialog::setinfoParty(const mVector<std::shared_ptr<MainInfoItem>>& att) {
    // Leaves before beginDia(), so an empty list does not disturb what the dialog held.
    if (att.size() == 0) return;
    beginDia();
    fontDia = mFont::tahoma_7_white;
    nameDialog = T::AttriParty;
    type = NORMAL_2;
    auto close = makeClose(CMD_CLOSE_QUEST);
    cmdList.addElement(close);
    wDia = maxWShow = dialogWidth(160);
    wShowPaper = openingWidth();
    strinfo.clear();
    for (const auto& line : att) {
        // Without the items hook no line can be written, and the dialog shows its title only.
        if (line && items.get()) strinfo.push_back(items->attributeLine(*line));
    }
    const int lines = static_cast<int>(strinfo.size());
    if (CanvasDisplay::isTouch) {
        hDia = hPlus + CanvasDisplay::hText * lines + 20;
    } else {
        hDia = hPlus + rowsOf(cmdList.size()) * (iCommand::hButtonCmdNor + 15) + CanvasDisplay::hText * lines;
    }
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2;
    if (CanvasDisplay::isTouch) {
        // On touch close is a corner picture and needs no button row, which is why the height
        // above leaves that row out.
        close->setPos(xDia + wDia - 25, yDia + 12, MainTab::fraCloseTab, "");
    } else {
        setPosCmdNew(0, false);
    }
}

void MsgDialog::setinfoClan(const std::shared_ptr<ClanView>& clan) {
    clanpaint = clan;
    // Label widths, measured once here so that paint() can start each value right after its label.
    // Without the font they stay 0.
    posValueName.assign(T::mNameClan.size(), 0);
    for (size_t i = 0; i < T::mNameClan.size(); ++i) {
        if (mFont::tahoma_7_white) posValueName[i] = mFont::tahoma_7_white->getWidth(T::mNameClan[i]);
    }
    wItem = CanvasDisplay::hText + 4;
    beginDia();
    isNewShop = true;
    nameDialog = T::Clan + " " + (clan ? clan->name : "");
    type = INFO_CLAN;
    cmdList.removeAllElements();
    wDia = maxWShow = dialogWidth(180);
    wShowPaper = openingWidth();
    hDia = 120;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::h / 2 - 65;
    auto close = makeClose(CMD_CLOSE_QUEST);
    if (CanvasDisplay::isTouch) {
        close->setPos(MotherCanvas::hw + (wDia - 50) / 2, yDia + 11, MainTab::fraCloseTab, "");
    } else {
        // Without touch the same command also becomes the right key; it is in cmdList in both
        // cases.
        right = setPosCMD(close, POS_RIGHT);
    }
    cmdList.addElement(close);
    xEFF = xDia + wDia / 2;
    yEFF = yDia + hDia - 3 * CanvasDisplay::hCommand;
}

// The step grows by 15 per update up to 100. From 5 to 200, starting with a step of 15, the widths
// are 20, 50, 95 and 155, then 230 is cut to 200. On that cut the step drops to 15 and leaves the
// method as 30, ready for the closing.
void MsgDialog::updateOpen() {
    if (wShowPaper >= maxWShow) return;
    wShowPaper += vShow;
    if (wShowPaper > maxWShow) {
        wShowPaper = maxWShow;
        vShow = 15;
    } else if (vShow >= 100) {
        return;
    }
    vShow = std::min(vShow, 85) + 15;
}

void MsgDialog::updateClose() {
    if (wShowPaper < 1) return;
    // The slot is emptied one update after the paper has shrunk to 5, so the narrow paper can
    // still be painted. From 200 with a step of 30 the widths are 170, 125, 65 and 5, and the next
    // update closes.
    if (wShowPaper <= 5) closeDialog();
    wShowPaper -= vShow;
    if (wShowPaper < 5) {
        wShowPaper = 5;
        vShow = 15;
    } else if (vShow >= 100) {
        return;
    }
    vShow = std::min(vShow, 85) + 15;
}

// Empties only the slot that holds this very dialog. One that has taken its place meanwhile stays
// open.
void MsgDialog::closeDialog() {
    if (CanvasScreens::currentDialog.get() == this) {
        CanvasScreens::currentDialog.reset();
    } else if (CanvasScreens::subDialog.get() == this) {
        CanvasScreens::subDialog.reset();
    }
}

// The wait has run out. In play on a live connection only the dialog is replaced and the
// connection stays; on the login or loading screen, or with the connection gone, the attempt is
// dropped and the disconnect dialog shown.
void MsgDialog::timeOut() {
    closeDialog();
    if (Session_ME::connected.load() && !onLoginOrLoading()) {
        // Only a login waits on the connect dialog (the first screen's quick play): that
        // attempt is given up, and its connection with it, or it would stay open until the
        // client quits. Closing posts no event, so only the dialog below tells the player.
        if (type == WAITING_CONNECT) {
            if (auto* login = account.get()) login->loginAborted("wait-dialog-timeout");
            Session_ME::gI().close();
        }
        CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::getdatafail);
    } else {
        if (auto* login = account.get()) login->loginAborted("wait-dialog-timeout");
        // The attempt is given up: a connection still open would outlive it until the client
        // quits. Closing posts no event, so only the dialog below reports the loss.
        Session_ME::gI().close();
        GameCanvas::dialogDisconect();
    }
}

void MsgDialog::update() {
    // While the paper folds, no timer runs and no input is taken, so a button cannot be performed
    // twice.
    if (isClose) {
        updateClose();
        return;
    }
    switch (type) {
        case WAITING:
            if (++fWait > WAIT_LIMIT) {
                timeOut();
                return;
            }
            break;
        case WAITING_CONNECT:
            ++fWait;
            // The equality lets the fetch run once per wait, when the counter passes this value.
            // Failure is harmless to the wait itself, which goes on counting.
            if (fWait == WAIT_NOTICE_FETCH && GameMidlet::DEVICE != GameMidlet::JAVA) {
                try {
                    GameCanvas::infoDisConnect = GameMidlet::connectHTTP(GameMidlet::getThongBao());
                } catch (...) {
                    // Without the notice the dialog shows the standard texts.
                }
            } else if (fWait > WAIT_LIMIT) {
                timeOut();
                return;
            }
            break;
        case TIME:
            // Any answer other than 1 ends the dialog, and so does a missing ticket.
            if (!timeDialog || timeDialog->CheckUpdate() != 1) {
                closeDialog();
                return;
            }
            break;
        // Counts for this kind but sets no time limit here.
        case RE_CONNECT: ++fWait; break;
        default: break;
    }
    if (type == SKILL_INFO) {
        list.moveCamera();
    } else {
        updateOpen();
    }
    updatekey();
    updatePointer();
    updateEffects(vecEff);
}

void MsgDialog::updateEffects(mVector<std::shared_ptr<EffectView>>& effects) {
    for (int i = 0; i < effects.size(); ++i) {
        const auto eff = effects.elementAt(i);
        if (!eff) continue;
        eff->update();
        if (eff->isStop) {
            effects.removeElementAt(i);
            // The removal moves the next effect into this place, so the index steps back or that
            // effect would miss an update.
            --i;
        }
    }
}

// Order of claims on the keys: scrolling of a long skill text, movement between the buttons, the
// fire key, then the keys handled by the base class.
void MsgDialog::updatekey() {
    if (isClose) return;
    // A skill text that fits leaves up and down to the buttons.
    if (type == SKILL_INFO && list.cmxLim > 0) {
        // Up and down scroll the text by a line; the list's own limit keeps the target in range.
        if (GameCanvas::keyMove(1)) {
            list.setToX(list.cmtoX - CanvasDisplay::hText);
            GameCanvas::ClearkeyMove(1);
        } else if (GameCanvas::keyMove(3)) {
            list.setToX(list.cmtoX + CanvasDisplay::hText);
            GameCanvas::ClearkeyMove(3);
        }
    }
    const int n = cmdList.size();
    if (n > 0 && CanvasDisplay::isTouchNoOrPC()) {
        const int before = idCommand;
        int step = takeHorizontalStep();
        // Up and down move by a row unless the body scrolls.
        if (list.cmxLim <= 0) step += 2 * takeVerticalStep();
        // The buttons stand two per row, so one step down counts as 2: from the first of four it
        // reaches the third. At the ends the selection stops.
        idCommand = stepWithin(idCommand, step, n, StepEnds::Clamp);
        if (idCommand != before) {
            // The close pictures are placed with an empty caption. Stepping onto one sends the
            // selection back to the first command.
            if (cmdList.elementAt(idCommand)->caption.empty()) idCommand = 0;
            for (int i = 0; i < n; ++i) cmdList.elementAt(i)->isSelect = i == idCommand;
        }
    }
    // The key is cleared before the command runs, or a held key would perform it again at the next
    // update. The index test covers a dialog without commands.
    if (MotherCanvas::keyMyHold[5] && idCommand < n) {
        GameCanvas::clearKeyHold(5);
        GameCanvas::clearKeyPressed(5);
        if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
    }
    // A dialog left without any command would hold the input for good: the back key ends it.
    // The waiting and timed kinds end by themselves.
    if (n == 0 && !backCMD && type != WAITING && type != WAITING_CONNECT && type != TIME &&
        (GameCanvas::UseKey(GameCanvas::NEW_RIGHT) || GameCanvas::UseKey(GameCanvas::OLD_RIGHT))) {
        GameCanvas::clearKeyHold(GameCanvas::NEW_RIGHT);
        GameCanvas::clearKeyPressed(GameCanvas::NEW_RIGHT);
        GameCanvas::clearKeyHold(GameCanvas::OLD_RIGHT);
        GameCanvas::clearKeyPressed(GameCanvas::OLD_RIGHT);
        closeDialog();
        return;
    }
    updatekeyCMD();
    updatekeyPC();
}

// Calls the base class's key handling, which the updatekey() above overrides.
void MsgDialog::updatekeyCMD() { AvMain::updatekey(); }

void MsgDialog::updatePointer() {
    if (isClose) return;
    // Drags scroll the text; the list leaves a tap for the buttons.
    if (type == SKILL_INFO) list.update_Pos_UP_DOWN();
    // A copy: a performed command may refill or end this dialog.
    const CommandList cmds = cmdList;
    for (const auto& cmd : cmds) {
        if (cmd) cmd->updatePointer();
    }
}

void MsgDialog::commandPointer(int index, int subIndex) {
    // Pending input is dropped before the command acts, so the press that chose it is not read
    // again by whatever is shown next.
    GameCanvas::clearAll();
    switch (index) {
        case CMD_CLOSE: CanvasScreens::end_Dialog(); break;
        case CMD_DOWNLOAD:
            // The link comes from the server: the platform opener takes only http and https.
            if (!linkDownLoad.empty()) GameMidlet::openUrl(linkDownLoad);
            break;
        case CMD_CANCEL_QUEST:
            if (quest) {
                GlobalService::quest(2, quest->ID);
                CanvasScreens::end_Dialog();
            }
            break;
        case CMD_CLOSE_QUEST:
            // Only marks the dialog; update() then folds the paper and empties the slot. The other
            // closing commands end the dialog directly.
            isClose = true;
            if (type == QUEST && account.get()) account->questDialogClosed();
            break;
        case CMD_LEARN_SKILL:
            if (skill) {
                GlobalService::Learn_Skill(0, skill->learnIndex());
                CanvasScreens::end_Dialog();
            }
            break;
        case CMD_CLOSE_GIFT: {
            CanvasScreens::end_Cur_Dialog();
            auto* player = ownPlayer.get();
            if (player && player->questTalkAfterGift()) {
                // The gift dialog is gone by now; a menu still open is hidden before the quest
                // talk starts, which may open a menu of its own.
                if (auto shown = CanvasScreens::menuCur) shown->isShowMenu = false;
                player->startQuestTalkAfterGift();
            }
            break;
        }
        case CMD_OPEN_NEXT:
            if (auto* giver = gifts.get()) giver->openNextGift();
            CanvasScreens::end_Dialog();
            break;
        case CMD_DAILY_LOGIN: GlobalService::Daily_Login(subIndex); break;
        case CMD_CLOSE_MSG_SPAM:
            CanvasScreens::end_Dialog();
            if (auto* filter = spamFilter.get()) filter->save();
            break;
        default: break;
    }
}

// The effect's own position is overwritten with the shared anchor, so callers need not set one.
// Null is ignored.
void MsgDialog::addEff(const std::shared_ptr<EffectView>& effect) {
    if (!effect) return;
    effect->x = xEFF;
    effect->y = yEFF;
    vecEff.addElement(effect);
}

void MsgDialog::setInfoHelp(const std::string& text) {
    infoHelp = text;
    wInfoHelp = (mFont::tahoma_7_white ? mFont::tahoma_7_white->getWidth(text) : 0) + 6;
    // Shown for 100 calls of updateInfoHelp(). A new text restarts the count, and an empty one
    // hides the line at once.
    tickCloseInfoHelp = 100;
}

// A shorter update for dialogs without timers. The help line keeps running down while the paper
// folds, as it is handled before the isClose test.
void MsgDialog::updateSettingsDialog() {
    updateInfoHelp();
    if (isClose) {
        updateClose();
        return;
    }
    updateOpen();
    if (CanvasDisplay::isTouchNoOrPC()) updatekey();
    updatePointer();
}

// Up and down change the selected row, stopping at 0 and lastRow, and return 0. Otherwise the
// horizontal step is returned, for the caller to apply to the selected row. One call therefore
// never does both.
int MsgDialog::rowKeys(int lastRow) {
    if (GameCanvas::keyMove(1)) {
        if (idSelect > 0) --idSelect;
        GameCanvas::ClearkeyMove(1);
    } else if (GameCanvas::keyMove(3)) {
        if (idSelect < lastRow) ++idSelect;
        GameCanvas::ClearkeyMove(3);
    } else {
        return takeHorizontalStep();
    }
    return 0;
}

// Clears the held and the pressed state together, so one press is reported once even if the key
// stays down.
bool MsgDialog::takeFire() {
    if (!MotherCanvas::keyMyHold[5]) return false;
    GameCanvas::clearKeyHold(5);
    GameCanvas::clearKeyPressed(5);
    return true;
}

void MsgDialog::updateInfoHelp() {
    if (infoHelp.empty()) return;
    if (--tickCloseInfoHelp <= 0) infoHelp.clear();
}

void MsgDialog::paintInfoHelp(mGraphics& g) {
    if (infoHelp.empty()) return;
    // The background needs the scene hook; without it the text is painted alone.
    if (auto* display = scene.get()) display->paintNoticeBack(g, xDia + wDia / 2, yDia + hDia + 5, wInfoHelp);
    drawText(mFont::tahoma_7_white, g, infoHelp, xDia + wDia / 2, yDia + hDia + 10, mFont::CENTER);
}

// Centred on the screen at the current width, so the paper unfolds from the middle to both sides.
int MsgDialog::paperX() const { return MotherCanvas::hw - wShowPaper / 2; }

// The contents are laid out for the full width. The clip shows only the part on the paper while it
// is still unfolding.
void MsgDialog::clipPaper(mGraphics& g) const { g.setClip(paperX(), 0, wShowPaper, MotherCanvas::h); }

void MsgDialog::paintTitleBand(mGraphics& g, int x, int y, int w, int h, int color) {
    g.setColor(color);
    g.fillRoundRect(x, y, w, h, 4, 4);
}

void MsgDialog::paintTitle(mGraphics& g, const std::string& text, int x, int y, int color) {
    FontBorderColor(g, text, x, y, mFont::CENTER, color, kTitleBorder);
}

// The body depends on type, while the buttons are painted last and for every kind. Positions
// repeat the sums of the set-up methods, so a change of height there needs the matching change
// here.
void MsgDialog::paint(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    const int lines = static_cast<int>(strinfo.size());
    const int hText = CanvasDisplay::hText;
    switch (type) {
        case NORMAL_ITEM: {
            const int head = CanvasDisplay::hCommand;
            paintPaper(g, paperX(), yDia - head - miniItem, wShowPaper, head + hDia + 2 * miniItem, maxWShow,
                       PAPER_NORMAL);
            clipPaper(g);
            if (vecItem.size() > 0) {
                paintTitleBand(g, xDia + 25, yDia - head + 10, wDia - 50, 20, LOR_NEN_TIEU_DE);
                if (auto title = vecItem.elementAt(0)) {
                    const int wName = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(title->name) : 0;
                    // Centres icon and name as a pair. A name 60 wide with cells of 22 puts the
                    // icon at -30 and the middle of the name at 11 from the centre line.
                    title->paintAllItem(g, xDia + wDia / 2 - wName / 2, yDia + wItem / 2 - head + 9, wItem, 0, 0);
                    paintTitle(g, title->name, xDia + wDia / 2 + wItem / 2, yDia - head + 15, kTitleColor);
                }
            }
            for (int i = 0; i < lines; ++i) {
                drawText(fontDia, g, strinfo[static_cast<size_t>(i)], MotherCanvas::w / 2, yDia + 10 + hText * i,
                         mFont::CENTER);
            }
            // Top of the item list, right below the text. Item 1 takes the first row, hence k - 1,
            // because item 0 is the heading.
            const int a = yDia + 10 + hText * lines;
            for (int k = 1; k < vecItem.size(); ++k) {
                const auto item = vecItem.elementAt(k);
                if (!item) continue;
                item->paintAllItem(g, xDia + wItem / 2 + 10, a + 5 + wItem * (k - 1), wItem, 0, 0);
                drawText(mFont::tahoma_7b_black, g, item->name, xDia + wItem + 11, a + wItem * (k - 1), mFont::LEFT);
            }
            break;
        }
        case QUEST: {
            paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
            CanvasDisplay::resetTrans(g);
            clipPaper(g);
            paintTitleBand(g, xDia + 10, yDia + 12, wDia - 20, 16, LOR_NEN_TIEU_DE);
            if (quest) paintTitle(g, nameDialog, xDia + wDia / 2, yDia + 15, kTitleColor);
            const int top = yDia + CanvasDisplay::hCommand + 10;
            for (int i = 0; i < lines; ++i) {
                const std::string& line = strinfo[static_cast<size_t>(i)];
                // For a taken quest this line is the name. An offered one has no name line, and
                // all its text is painted alike.
                if (i == 0 && quest && quest->statusQuest != QuestView::OFFERED) {
                    drawText(mFont::tahoma_7b_black, g, line, MotherCanvas::w / 2, top, mFont::CENTER);
                } else {
                    drawText(fontDia, g, line, xDia + 10, top + hText * i, mFont::LEFT);
                }
            }
            break;
        }
        case SKILL_INFO: {
            paintPaper(g, paperX(), yDia, wShowPaper, hDia, maxWShow, PAPER_NORMAL);
            paintTitleBand(g, xDia + 10, yDia + 12, wDia - 20, 16, kSkillBand);
            if (skill) {
                PaintName_Image(g, skill->skillIcon(), skill->skillName(), xDia + wDia / 2, yDia + 15, mFont::CENTER, 3,
                                5);
            }
            // Limits the text to the space between the title and the buttons, so that scrolled
            // lines do not run over either.
            g.setClip(xDia, yDia + CanvasDisplay::hCommand + 10, wDia,
                      hDia - CanvasDisplay::hCommand - iCommand::hButtonCmdNor - 20);
            g.translate(0, -list.cmx);
            if (skill) {
                const auto info = skill->infoLines();
                for (size_t i = 0; i < info.size(); ++i) {
                    drawText(fontDia, g, info[i], xDia + 12,
                             yDia + CanvasDisplay::hCommand + static_cast<int>(i) * hText + 10, mFont::LEFT);
                }
            }
            // Ends the clip and the scroll shift, or the buttons painted afterwards would move
            // with the text.
            CanvasDisplay::resetTrans(g);
            break;
        }
        case NORMAL_2: {
            paintRect(g, paperX(), yDia - miniItem, wShowPaper, hDia + 2 * miniItem - 5, BOR_WHITE, 4);
            clipPaper(g);
            paintTitleBand(g, xDia + 25, yDia + 4, wDia - 50, 16, LOR_NEN_TIEU_DE);
            paintTitle(g, nameDialog, xDia + wDia / 2, yDia + 7, kTitleColor);
            for (int i = 0; i < lines; ++i) {
                drawText(fontDia, g, strinfo[static_cast<size_t>(i)], xDia + 4, yDia + hText * i + 27, mFont::LEFT);
            }
            break;
        }
        case INFO_CLAN: {
            paintPaper(g, paperX(), yDia - miniItem, wShowPaper, hDia + 2 * miniItem, maxWShow, PAPER_NORMAL);
            clipPaper(g);
            paintTitleBand(g, xDia + 25, yDia + 4, wDia - 50, 16, LOR_NEN_TIEU_DE);
            paintTitle(g, nameDialog, xDia + wDia / 2, yDia + 7, kTitleColor);
            if (!clanpaint) break;
            // Answers 0 for a label that was not measured, so the value is still painted, just
            // further left.
            auto pos = [this](int i) {
                return i >= 0 && i < static_cast<int>(posValueName.size()) ? posValueName[static_cast<size_t>(i)] : 0;
            };
            // The second value is empty because that row shows the crew flag. Row r belongs to
            // label r + 1, as label 0 is not used in these rows.
            const std::string values[5] = {
                clanpaint->nameCaption, "", std::to_string(clanpaint->level),
                std::to_string(clanpaint->numMem) + "/" + std::to_string(clanpaint->maxNumMem),
                std::to_string(clanpaint->trungsinh)};
            for (int r = 0; r < 5; ++r) {
                const int y = yDia + hText + 10 + r * wItem;
                const size_t label = static_cast<size_t>(r + 1);
                if (label < T::mNameClan.size()) {
                    drawText(mFont::tahoma_7_black, g, T::mNameClan[label], xDia + 10, y, mFont::LEFT);
                }
                if (r == 1) {
                    // The flag follows the label of its own row, number 2, as the text values
                    // follow theirs.
                    paintCrewFlag(g, xDia + pos(2) + 24, y + 4);
                } else {
                    drawText(mFont::tahoma_7b_brown, g, values[r], xDia + 10 + pos(r + 1), y, mFont::LEFT);
                }
            }
            break;
        }
        case WAITING:
        case WAITING_CONNECT:
        case TIME: {
            paintPaper(g, paperX(), yDia - miniItem, wShowPaper, hDia + 2 * miniItem, maxWShow, PAPER_NORMAL);
            clipPaper(g);
            for (int i = 0; i < lines; ++i) {
                drawText(fontDia, g, strinfo[static_cast<size_t>(i)], MotherCanvas::w / 2, yDia + hText * i + 10,
                         mFont::CENTER);
            }
            if (type == TIME) {
                if (timeDialog && mFont::tahoma_7b_black) {
                    timeDialog->paintCountDownTicket(g, *mFont::tahoma_7b_black, MotherCanvas::hw,
                                                     yDia + lines * hText + 12, mFont::CENTER);
                }
            } else if (fraImgWaiting) {
                const int n = fraImgWaiting->nFrame;
                // Each frame lasts two updates: with 4 frames, counter 9 gives 4 % 4 = 0, the
                // first frame again. The test on n avoids a division by zero.
                const int frame = n > 0 ? (fWait / 2) % n : fWait / 2;
                fraImgWaiting->drawFrame(frame, MotherCanvas::hw, yDia + hText * lines + 22, mGraphics::TRANS_NONE,
                                         mGraphics::HCENTER | mGraphics::VCENTER, g);
            }
            break;
        }
        default: {
            // NORMAL and RE_CONNECT.
            const int head = isNewShop ? CanvasDisplay::hCommand : 0;
            paintPaper(g, paperX(), yDia - head - miniItem, wShowPaper, head + hDia + 2 * miniItem, maxWShow,
                       PAPER_NORMAL);
            clipPaper(g);
            if (isNewShop) {
                paintTitleBand(g, xDia + 25, yDia - head + 12, wDia - 50, 16, LOR_NEN_TIEU_DE);
                paintTitle(g, nameDialog, xDia + wDia / 2, yDia - head + 15, kTitleColor);
            }
            for (int i = 0; i < lines; ++i) {
                drawText(fontDia, g, strinfo[static_cast<size_t>(i)], MotherCanvas::w / 2, yDia + hText * i + 10,
                         mFont::CENTER);
            }
            for (const auto& eff : vecEff) {
                if (eff) eff->paint(g);
            }
            break;
        }
    }
    for (const auto& cmd : cmdList) {
        if (cmd) cmd->paint(g, cmd->xCmd, cmd->yCmd);
    }
}

void MsgDialog::paintCrewFlag(mGraphics& g, int x, int y) {
    // An icon id of -1 means the crew has none.
    if (!clanpaint || clanpaint->idIcon == -1) return;
    // The large crew icons are the engine's pictures by id, asked for when first painted.
    const auto record =
        ObjectData::getImageAll(clanpaint->idIcon, ObjectData::hashImageIconClanBig, ObjectData::ICON_CLAN_BIG);
    // Until the picture is there nothing is painted; the next paint asks again.
    if (!record || !record->img) return;
    // A negative count means the frames have not been worked out yet, which is done once the
    // picture is present.
    if (record->frame < 0) record->set_Frame();
    const int frames = record->frame;
    if (frames < 2) {
        g.drawImage(record->img, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
        return;
    }
    // The last frame is held for more than 15 ticks and the others for more than 3, giving a pause
    // before the animation starts over.
    const int hold = framepaint >= frames - 1 ? 15 : 3;
    if (MotherCanvas::ticksSince(lastTick) > hold) {
        framepaint = framepaint + 1 >= frames ? 0 : framepaint + 1;
        lastTick = MotherCanvas::gameTick;
    }
    const int side = record->w;
    // The frames are squares stacked from top to bottom, so frame 2 of a picture 30 wide starts at
    // 60.
    g.drawRegion(record->img, 0, framepaint * side, side, side, mGraphics::TRANS_NONE, static_cast<float>(x),
                 static_cast<float>(y), mGraphics::HCENTER | mGraphics::VCENTER);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// The hooks are not touched here, so what they point to stays connected.
void MsgDialog::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    vecEff = {};
    fraImgWaiting = {};
    fraAutoMpHp = {};
    hPlus = {};
    xEFF = {};
    yEFF = {};
    isAuroReconect = {};
}

CORVESSA_STATIC_RESET(MsgDialog);
