/*
 * Draws the party as a list of selectable rows and turns menu choices into party requests for the
 * server. The rows stay in Player::vecParty and are read in place, so a change to that list shows
 * here without copying. The menu methods store the chosen row in memCur before the menu opens, and
 * commandPointer reads it back when the kick command arrives. Health and level are refreshed from
 * the players on the current map, on a timer driven by the game tick.
 */
#include "social/PartyScreen.h"

#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "scene/GameScreenState.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/SocialRequests.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/MainPlayer.h"
#include "world/Player.h"

std::shared_ptr<PartyScreen> PartyScreen::instance;

namespace {

constexpr int kBarW = 66;
constexpr int kBarH = 6;
constexpr int kBarBack = 0x3A1E12;
constexpr int kBarFill = 0xD23A2A;

// The screen reads the static rows in place; they outlive every screen.
std::shared_ptr<PaintListScreen::Rows> partyRows() {
    // The aliasing constructor pairs an empty owner with the address of the static list: the
    // pointer is not null, yet it never deletes the list. A plain shared_ptr over that address
    // would try to free a static object.
    return std::shared_ptr<PaintListScreen::Rows>(std::shared_ptr<PaintListScreen::Rows>(), &Player::vecParty);
}

int ownId() { return GameScreenState::player ? GameScreenState::player->ID : -1; }

}  // namespace

PartyScreen::PartyScreen() : PaintListScreen(PARTY_LIST, partyRows(), T::infoParty, 180, 180) {
    cmdRemoveMem = std::make_shared<iCommand>(T::kickParty, CMD_REMOVE_MEM, 0, this);
    cmdLeave = std::make_shared<iCommand>(T::leave + " " + T::party, CMD_LEAVE, 0, this);
    cmdCancelParty = std::make_shared<iCommand>(T::cancel + " " + T::party, CMD_CANCEL_PARTY, 0, this);
    cmdChatParty = std::make_shared<iCommand>(T::TroChuyen + " " + T::party, CMD_CHAT_PARTY, 0, this);
    cmdInfoBuffParty = std::make_shared<iCommand>(T::AttriParty, CMD_INFO_BUFF_PARTY, 0, this);
}

PartyScreen& PartyScreen::gI() {
    if (!instance) instance = std::make_shared<PartyScreen>();
    return *instance;
}

// Asked while a menu is being built, so a change of leader shows from the next menu opened, not in
// one already open.
bool PartyScreen::isLeader() {
    const auto own = InfoMemList::getMem(ownId(), Player::vecParty);
    return !own || own->isMain == 1;
}

void PartyScreen::copyFromMap(InfoMemList& row) {
    for (const auto& o : GameScreenState::vecPlayers) {
        // The category is tested along with the id, so another kind of object with the same number
        // is passed over. A member who is not on this map matches nothing and the row keeps its
        // last values.
        if (o && o->typeObject == MainObject::CAT_PLAYER && o->ID == row.id) {
            row.updateHP(o->Hp, o->maxHp, o->Lv);
            return;
        }
    }
}

void PartyScreen::open() {
    auto& screen = gI();
    screen.setCamera();
    screen.Show(GameScreenState::gameScreen());
}

void PartyScreen::update() {
    PaintListScreen::update();
    // Runs on ticks divisible by 100, such as 300 but not 301, which keeps the scan of rows times
    // players off most frames.
    if (MotherCanvas::gameTick % 100 != 0) return;
    for (const auto& row : Player::vecParty) {
        if (row) copyFromMap(*row);
    }
}

void PartyScreen::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_REMOVE_MEM:
            if (memCur) SocialRequests::Party(2, memCur->id);
            break;
        // Leaving is the same operation 2 as a kick, aimed at the own id.
        case CMD_LEAVE: SocialRequests::Party(2, ownId()); break;
        case CMD_CANCEL_PARTY: SocialRequests::Party(3, ownId()); break;
        case CMD_CHAT_PARTY:
            if (auto chat = CanvasScreens::chatTabScr)
                chat->openConversation(T::party, std::static_pointer_cast<MainScreen>(shared_from_this()));
            break;
        case CMD_INFO_BUFF_PARTY:
            if (auto me = std::dynamic_pointer_cast<MainPlayer>(GameScreenState::player)) {
                auto dialog = std::make_shared<MsgDialog>();
                dialog->setinfoParty(me->vecAllInfoParty);
                CanvasScreens::currentDialog = dialog;
            }
            break;
        default: PaintListScreen::commandPointer(index, subIndex); break;
    }
}

void PartyScreen::doMenuTouchPlayer() {
    // The rows are shared with Player::vecParty and can shrink after a selection, so the index is
    // checked again before use.
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto mem = vecPlayer->elementAt(idSelect);
    if (!mem || mem->id == ownId()) return;
    memCur = mem;
    auto items = std::make_shared<Menu::CommandList>();
    for (const auto& c : {cmdInfoPlayer, cmdChat, cmdAddFriend}) items->addElement(c);
    if (isLeader()) items->addElement(cmdRemoveMem);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, mem->name);
}

void PartyScreen::doMenu() {
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto mem = vecPlayer->elementAt(idSelect);
    if (!mem) return;
    memCur = mem;
    // Without touch this one menu also carries the entries about the member; with touch those are
    // in doMenuTouchPlayer.
    const bool keys = !CanvasDisplay::isTouch;
    auto items = std::make_shared<Menu::CommandList>();
    for (const auto& c : {cmdLeave, cmdChatParty, cmdInfoBuffParty}) items->addElement(c);
    if (isLeader()) {
        items->addElement(cmdCancelParty);
        if (keys) items->addElement(cmdRemoveMem);
    }
    if (keys) {
        for (const auto& c : {cmdInfoPlayer, cmdChat, cmdAddFriend}) items->addElement(c);
    }
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, mem->name);
}

std::string PartyScreen::rowText(const InfoMemList& mem) {
    // Level 25 gives "name - 25" and level -1 the name alone; level 0 still counts as known.
    if (mem.Lv < 0) return mem.name;
    return mem.name + " - " + std::to_string(mem.Lv);
}

void PartyScreen::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i, int wsub) {
    (void)wsub;
    if (!mem) return;
    const std::string text = rowText(*mem);
    // The first row's font follows its position, not the leader mark.
    if (i == 0) {
        AvMain::Font3dColor(g, text, x, y, mFont::LEFT, 3);
    } else if (mFont::tahoma_7b_blue) {
        mFont::tahoma_7b_blue->drawString(g, text, x, y, mFont::LEFT);
    }
    g.setColor(kBarBack);
    g.fillRect(x, y + 12, kBarW, kBarH);
    // With a zero or negative value barFill is not called and the bare background reads as an
    // empty bar.
    if (mem->maxhp > 0 && mem->hp > 0) {
        g.setColor(kBarFill);
        g.fillRect(x, y + 12, Interface_Game::barFill(mem->hp, mem->maxhp, kBarW), kBarH);
    }
    const auto& names = LoadMap::mNameMap;
    const std::string mapName =
        mem->idmap >= 0 && mem->idmap < static_cast<int>(names.size()) ? names[static_cast<size_t>(mem->idmap)] : "";
    if (mFont::tahoma_7_black) {
        mFont::tahoma_7_black->drawString(g, mapName + " " + T::Area + " " + std::to_string(mem->idArea + 1), x + 5,
                                          y + 19, mFont::LEFT);
    }
}

void PartyScreen::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(PartyScreen);
