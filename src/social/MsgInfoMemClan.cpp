/*
 * Shows one crew member's card and turns its buttons into crew requests. A table keyed by whose
 * row it is and by the own rank decides the buttons, the interaction entries and the ranks on
 * offer; the constructor reads the buttons from it once, while commandPointer looks the row up
 * again at each command. Buttons, menu entries and confirmations all come back to commandPointer
 * under their index, so kicking or leaving takes two passes through it. The world-message input
 * answers to the card as well, so the card has to live on after its place as the dialog is taken.
 */
#include "social/MsgInfoMemClan.h"

#include <algorithm>
#include <array>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/TabInventory.h"
#include "net/GlobalService.h"
#include "scene/GameScreenCommands.h"
#include "scene/GameScreenState.h"
#include "social/Clan_Screen.h"
#include "social/InfoMemList.h"
#include "social/SocialRequests.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/InputDialog.h"
#include "ui/MainTab.h"
#include "ui/TField.h"
#include "ui/TabScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"

namespace {

using M = MsgInfoMemClan;

constexpr int kW = 160;
constexpr int kH = 140;
constexpr int kOfficerH = 150;
constexpr int kButtonCell = 27;
constexpr int kButtonShift = 15;
constexpr int kTitleBand = 0xF3B74E;
constexpr int kAnyRank = -1;

// Kept in one place so a change of who may do what is one edit. The last row catches every
// rank the rows above do not name, negative and unknown ones included.
const std::array<M::RankGate, 5> kGates{{
    {false,
     InfoMemList::CAPTION_TRUONG,
     {M::CMD_DONATE, M::CMD_GIAOTIEP},
     {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND, M::CMD_PHONG_CHUC, M::CMD_KICK},
     {InfoMemList::CAPTION_PHO, InfoMemList::CAPTION_HOATIEU, InfoMemList::CAPTION_MEM}},
    {false,
     InfoMemList::CAPTION_PHO,
     {M::CMD_DONATE, M::CMD_GIAOTIEP},
     {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND, M::CMD_PHONG_CHUC, M::CMD_KICK},
     {InfoMemList::CAPTION_HOATIEU, InfoMemList::CAPTION_MEM}},
    {false, kAnyRank, {M::CMD_DONATE, M::CMD_GIAOTIEP}, {M::CMD_INFO, M::CMD_CHAT, M::CMD_ADD_FRIEND}, {}},
    {true, InfoMemList::CAPTION_TRUONG, {M::CMD_INVEN, M::CMD_WORLD, M::CMD_ICON_CLAN, M::CMD_GOP_RUBY}, {}, {}},
    {true, InfoMemList::CAPTION_PHO, {M::CMD_INVEN, M::CMD_LEAVE, M::CMD_WORLD, M::CMD_GOP_RUBY}, {}, {}},
}};
// Reached for the own row when the rank is neither of the two officer ranks, since the table has
// no catch-all row for the own player.
const M::RankGate kOwnPlain{true, kAnyRank, {M::CMD_LEAVE, M::CMD_GOP_RUBY}, {}, {}};

std::string rankCaption(int rank) { return InfoMemList::getCaptionClan(rank); }

}  // namespace

// The first match wins, so a catch-all row has to stand below the named ranks of the same
// relation, or it would hide them. Another member's row seen by a plain member passes the first
// two rows and stops at the third. The reference points into static tables and stays valid after
// the call.
const MsgInfoMemClan::RankGate& MsgInfoMemClan::gateFor(bool ownRow, int rank) {
    for (const auto& g : kGates) {
        if (g.ownRow == ownRow && (g.rank == rank || g.rank == kAnyRank)) return g;
    }
    return kOwnPlain;
}

MsgInfoMemClan::MsgInfoMemClan(std::shared_ptr<InfoMemList> member) : MsgInfoMem(std::move(member)) {
    // A card without a row gets no commands at all, which is why commandPointer and paint also
    // return early on a null mem.
    if (!mem) return;
    beginDia();
    fontDia = mFont::tahoma_7b_black;
    cmdClose = std::make_shared<iCommand>(T::close, CMD_CLOSE_MEM, this);
    cmdGiaoTiep = std::make_shared<iCommand>(T::Giaotiep, CMD_GIAOTIEP, this);
    makeMemberButtons();
    cmdKick = std::make_shared<iCommand>(T::kickClan, CMD_KICK, this);
    cmdLeave = std::make_shared<iCommand>(T::leaveClan, CMD_LEAVE, this);
    cmdDonate = std::make_shared<iCommand>(T::strDonate, CMD_DONATE, this);
    cmdPhongChuc = std::make_shared<iCommand>(T::phongchuc, CMD_PHONG_CHUC, this);
    cmdGopRuby = std::make_shared<iCommand>(T::donggop, CMD_GOP_RUBY, this);
    cmdInven = std::make_shared<iCommand>(T::Khobang, CMD_INVEN, this);
    cmdWorld = std::make_shared<iCommand>(T::WorldChanel, CMD_WORLD, this);
    cmdIconClan = std::make_shared<iCommand>(T::khoHuyHieu, CMD_ICON_CLAN, this);

    // The buttons are fixed here. If the own rank changes while the card is open, the menus follow
    // it but these buttons do not.
    for (int index : buttonIndexes()) cmdList.addElement(commandOf(index));
    if (!CanvasDisplay::isTouch) cmdList.addElement(cmdClose);

    const bool officer =
        Player::ChucInCLan == InfoMemList::CAPTION_TRUONG || Player::ChucInCLan == InfoMemList::CAPTION_PHO;
    wDia = maxWShow = kW;
    // The condition groups as (officer or no touch). The taller sheet serves officers, whose own
    // row has four buttons where a plain member's has two, and screens without touch, where the
    // close button joins the list. With hCommand at 20 that gives 170 instead of 140.
    hDia = officer || !CanvasDisplay::isTouch ? CanvasDisplay::hCommand + kOfficerH : kH;
    wShowPaper = wDia;
    xDia = MotherCanvas::hw - wDia / 2;
    yDia = MotherCanvas::hh - hDia / 2;
    wItem = kButtonCell;
    setPosCmdNew(kButtonShift, false);
    // On touch the close button is not in cmdList, so it is placed by hand, and only after yDia is
    // known.
    if (CanvasDisplay::isTouch)
        cmdClose->setPos(MotherCanvas::hw + 55, yDia - CanvasDisplay::hCommand / 2, MainTab::fraCloseTab, "");
    backCMD = cmdClose;
}

std::vector<int> MsgInfoMemClan::buttonIndexes() const { return gateFor(ownRow(), Player::ChucInCLan).buttons; }

// An index with no button of its own, such as the confirmation indexes, falls back to the close
// button, so a wrong entry in the gate table shows up as an extra close button.
std::shared_ptr<iCommand> MsgInfoMemClan::commandOf(int index) {
    switch (index) {
        case CMD_GIAOTIEP: return cmdGiaoTiep;
        case CMD_DONATE: return cmdDonate;
        case CMD_INFO: return cmdInfo;
        case CMD_CHAT: return cmdChat;
        case CMD_ADD_FRIEND: return cmdAddFriend;
        case CMD_PHONG_CHUC: return cmdPhongChuc;
        case CMD_KICK: return cmdKick;
        case CMD_LEAVE: return cmdLeave;
        case CMD_GOP_RUBY: return cmdGopRuby;
        case CMD_INVEN: return cmdInven;
        case CMD_WORLD: return cmdWorld;
        case CMD_ICON_CLAN: return cmdIconClan;
        default: return cmdClose;
    }
}

// With asRanks set the entries are ranks, otherwise command indexes. A rank entry comes back to
// commandPointer as CMD_SET_RANK with the rank in subIndex; a command entry reuses the card's own
// button object.
void MsgInfoMemClan::openMenu(const std::vector<int>& entries, bool asRanks) {
    auto items = std::make_shared<GameScreenCommands::CommandList>();
    for (int entry : entries) {
        if (asRanks) {
            // A set-rank entry carries the rank it offers as its sub-index.
            items->addElement(std::make_shared<iCommand>(rankCaption(entry), CMD_SET_RANK, entry, this));
        } else {
            items->addElement(commandOf(entry));
        }
    }
    // Own rows have empty interaction and rank lists, so nothing opens for them.
    if (items->size() > 0) GameScreenCommands::openMenu(items, mem->name);
}

// The bag pointer is built with the aliasing constructor from an empty owner: it points at
// Player::vecInvenClan without owning it, so dropping the page never deletes the static vector.
// The page is in the screen before tab 0 is selected.
void MsgInfoMemClan::openCrewStore() {
    CanvasScreens::end_Dialog();
    auto screen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    screen->isShopClan = true;
    CanvasScreens::tabShopScr = screen;
    // The page shows the crew bag itself, which the bag updates keep current.
    std::shared_ptr<mVector<std::shared_ptr<MainItem>>> bag(std::shared_ptr<void>{}, &Player::vecInvenClan);
    // The crew's own form: its items offer the crew's actions, and the player's bag keeps its own.
    auto page = std::make_shared<TabInventory>(T::Khobang, bag, MainTabShop::INVENTORY_CLAN, MainTab::xTab);
    page->initCmd();
    CanvasScreens::tabInvenClan = page;
    mVector<std::shared_ptr<MainTab>> tabs;
    tabs.addElement(page);
    screen->addVecTab(tabs);
    screen->idSelect = 0;
    screen->Show(CanvasScreens::ClanScr ? std::static_pointer_cast<MainScreen>(CanvasScreens::ClanScr)
                                        : GameScreenState::gameScreen());
    screen->typeCurrent = TabScreen::INFO;
    screen->setTabSelect();
}

void MsgInfoMemClan::commandPointer(int index, int subIndex) {
    if (!mem) return;
    // Ending the dialog drops the canvas's hold on it while this call still runs.
    const auto keep = CanvasScreens::subDialog;
    const std::string name = mem->name;
    // Looked up again at each command, with the own player's rank and not the member's, so a menu
    // or a rank choice is judged by the rank held now.
    const auto& gate = gateFor(ownRow(), Player::ChucInCLan);
    switch (index) {
        case CMD_CLOSE_MEM: CanvasScreens::end_Dialog(); break;
        case CMD_GIAOTIEP: openMenu(gate.interactions, false); break;
        case CMD_KICK_SEND:
            SocialRequests::Clan_CMD(1, name, 0, 0);
            CanvasScreens::end_Dialog();
            break;
        // Donating and setting a rank leave the card open, while kicking, leaving and contributing
        // end the dialog once the request is sent.
        case CMD_DONATE: SocialRequests::Clan_CMD(2, name, 0, 0); break;
        case CMD_PHONG_CHUC: openMenu(gate.ranksOffered, true); break;
        case CMD_LEAVE_SEND:
            SocialRequests::Clan_CMD(4, std::string(), 0, 0);
            CanvasScreens::end_Dialog();
            break;
        // Only asks. The confirmation's button carries CMD_KICK_SEND and points back at this card,
        // so a yes arrives here as a second call with index 3, and only that call sends the
        // request.
        case CMD_KICK:
            CanvasScreens::Start_Normal_DiaLog(T::banmuon + name + " " + T::khoibang,
                                               std::make_shared<iCommand>(T::kickClan, CMD_KICK_SEND, this), true);
            break;
        case CMD_LEAVE:
            CanvasScreens::Start_Normal_DiaLog(T::banmuon + T::khoibang,
                                               std::make_shared<iCommand>(T::leaveClan, CMD_LEAVE_SEND, this), true);
            break;
        case CMD_GOP_RUBY:
            SocialRequests::Clan_CMD(15, std::string(), 0, 0);
            CanvasScreens::end_Dialog();
            break;
        case CMD_SET_RANK: {
            // Only a rank this own rank may hand out goes to the server.
            const auto& offered = gate.ranksOffered;
            if (std::find(offered.begin(), offered.end(), subIndex) != offered.end()) {
                SocialRequests::Clan_CMD(3, name, 0, subIndex);
            }
            break;
        }
        case CMD_INVEN: openCrewStore(); break;
        case CMD_WORLD:
            // The first opening creates the input; later ones reuse it and clear the old text, so
            // an earlier message does not appear again. If the field is missing, a new input is
            // made.
            if (input && input->tfInput) {
                input->tfInput->setText("");
            } else {
                input = CanvasScreens::Start_Input_Dialog(
                    T::nhapNoiDung, std::make_shared<iCommand>(T::chat, CMD_WORLD_SEND, this), false, T::WorldChanel);
            }
            // The input takes the card's place; the member tab keeps the card alive for it.
            CanvasScreens::subDialog = input;
            break;
        case CMD_WORLD_SEND: {
            // An empty line costs the player and says nothing: it is not sent.
            const std::string text = input && input->tfInput ? input->tfInput->text : std::string();
            if (!text.empty()) SocialRequests::World_Chanel(1, text);
            CanvasScreens::end_Dialog();
            break;
        }
        case CMD_ICON_CLAN: GlobalService::Send_Type(CMD_BADGE_STORE, 1); break;
        // Profile, chat and friend request are handled by the base; an index it does not know
        // either does nothing.
        default: memberAction(index); break;
    }
}

void MsgInfoMemClan::updatekey() {
    const int n = cmdList.size();
    if (n > 0 && CanvasDisplay::isTouchNoOrPC()) {
        stepButtonKeys(n);
        // Keeps the focus inside the list before it is used as an index: with three buttons a
        // focus of 5 becomes 2.
        idCommand = std::clamp(idCommand, 0, n - 1);
        // Without touch the focus does not rest on a button with no caption; it goes back to the
        // first one.
        if (!CanvasDisplay::isTouch && cmdList.elementAt(idCommand)->caption.empty()) idCommand = 0;
        for (int i = 0; i < n; ++i) cmdList.elementAt(i)->isSelect = i == idCommand;
        if (takeFire()) {
            // The local copy holds the button while it runs. The return matters because the
            // command may have ended this dialog, and the same press must not go on to
            // updatekeyPC.
            if (auto cmd = cmdList.elementAt(idCommand)) cmd->perform();
            return;
        }
    }
    updatekeyPC();
}

void MsgInfoMemClan::paint(mGraphics& g) {
    if (!mem) return;
    CanvasDisplay::resetTrans(g);
    paintPaper_UpDown(g, xDia - 5, yDia - 32, wDia + 10, hDia + 44, maxWShow + 10);
    g.setColor(kTitleBand);
    // Centres the band on the card: with xDia 80, wDia 160 and sizeBanner 120 it starts at 100 and
    // ends at 220.
    g.fillRoundRect(xDia + wDia / 2 - sizeBanner / 2, yDia - 20, sizeBanner, 16, 4, 4);
    FontBorderColor(g, T::info, xDia + wDia / 2, yDia - 18, mFont::CENTER, 6, 5);
    // The caption comes from the member's own rank, unlike the gate, which uses the viewing
    // player's. A line height of at least 1 keeps the lines from falling onto one another when
    // hText is 0.
    paintMember(g, rankCaption(mem->chucInClan),
                {
                    T::capdo + ": " + std::to_string(mem->Lv),
                    T::tangqua + ": " + std::to_string(mem->numTangqua),
                    T::nhiemvu + ": " + std::to_string(mem->numQuest),
                    T::donggop + ": " + std::to_string(mem->gopRuby) + " " + T::ruby,
                    T::congHien + ": " + std::to_string(mem->congHien) + " " + T::diem,
                },
                std::max(1, CanvasDisplay::hText));
    CanvasDisplay::resetTrans(g);
}
