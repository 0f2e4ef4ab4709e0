/*
 * Builds the crew window and binds its four tabs to one crew record, whose lists they share. The
 * constructor creates and places the tabs, then setData gives them the window's crew. The static
 * functions work without a window: they reach the crew through the player, which need not be the
 * record a given window was built with. The static isNew sums up the news marks of the tabs and is
 * worked out again by setNewEventCLan.
 */
#include "social/Clan_Screen.h"

#include <algorithm>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "scene/GameScreenState.h"
#include "social/Clan_Chat.h"
#include "social/Clan_Cup.h"
#include "social/Clan_Info.h"
#include "social/Clan_Mem.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "social/MainEvent.h"
#include "social/SocialPictures.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

bool Clan_Screen::isNew = false;
std::shared_ptr<iCommand> Clan_Screen::cmdClose;

namespace {

// The pointer is borrowed from the player's record, so it should not be kept; it is null without a
// player or a crew.
MainClan* ownCrew() {
    const auto& me = GameScreenState::player;
    return me && me->clan ? me->clan.get() : nullptr;
}

}  // namespace

// Defined here because the crew record may not read the character sheet.
bool MainClan::isPhongChuc() {
    // Reads the player's own rank; three ranks count as officers here.
    return Player::ChucInCLan == InfoMemList::CAPTION_TRUONG || Player::ChucInCLan == InfoMemList::CAPTION_PHO ||
           Player::ChucInCLan == InfoMemList::CAPTION_HOATIEU;
}

Clan_Screen::Clan_Screen(std::shared_ptr<MainClan> clan_) : CrewFrameScreen(cmdClose, true), clan(std::move(clan_)) {
    vecTabChat.removeAllElements();
    clanchat = std::make_shared<Clan_Chat>(T::chat, ChatDetail::TYPE_CLAN_CHAT);
    clanchat->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    member = std::make_shared<Clan_Mem>(T::anhem, ChatDetail::TYPE_CLAN_MEM);
    member->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    info = std::make_shared<Clan_Info>(T::info, ChatDetail::TYPE_CLAN_INFO);
    // Bound before setPos, because that call wraps the notice taken from the crew; setData below
    // does not wrap it again.
    info->clan = GameScreenState::player ? GameScreenState::player->clan : nullptr;
    info->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    achi = std::make_shared<Clan_Cup>(T::info, ChatDetail::TYPE_CLAN_INFO);
    achi->setPos(xBe, yBe, wCon, hCon, miniItem, hChat);
    vecTabChat.addElement(clanchat);
    vecTabChat.addElement(member);
    vecTabChat.addElement(info);
    vecTabChat.addElement(achi);

    makeClose();
    setData();
    backCMD = cmdClose;
}

// Each tab holds its own pointer to the crew, so this must run again whenever clan is replaced.
void Clan_Screen::setData() {
    member->clan = clan;
    info->clan = clan;
    clanchat->clan = clan;
    achi->clan = clan;
}

void Clan_Screen::setIsNewTab(const std::shared_ptr<ChatDetail>& tab) {
    // While no tab is current, no tab is marked; the shared flag below is set regardless.
    if (tabCur && tab && tab != tabCur) tab->setIsNew(true);
    isNew = true;
}

void Clan_Screen::setAddCmd(const std::shared_ptr<iCommand>& cmd, int pos) {
    // The old commands go first, so a null command or a position other than 0 and 1 leaves the
    // window without any.
    resetCmd();
    if (cmd && (pos == 0 || pos == 1)) setPosCMD(cmd, pos);
}

void Clan_Screen::Show(std::shared_ptr<MainScreen> last) {
    // Only the member list is trimmed: the chat keeps its own cap and the rest are not lines.
    if (clan && clan->vecMem.size() > MEM_TRIM_FROM) {
        while (clan->vecMem.size() > MEM_TRIM_TO) clan->vecMem.removeElementAt(0);
    }
    ChatTabScreen::Show(std::move(last));
}

void Clan_Screen::showOwnCrew() {
    const auto& me = GameScreenState::player;
    if (!me || !me->clan) return;
    // An existing window is reused with the crew it already has.
    if (!CanvasScreens::ClanScr) CanvasScreens::ClanScr = std::make_shared<Clan_Screen>(me->clan);
    CanvasScreens::ClanScr->Show(GameScreenState::gameScreen());
}

void Clan_Screen::setNewEventCLan() {
    // Cleared first, so that the flag stays off without a crew, a window or a marked tab.
    isNew = false;
    const auto& window = CanvasScreens::ClanScr;
    if (!ownCrew() || !window) return;
    for (const auto& tab : window->vecTabChat) {
        if (tab && tab->isNew) isNew = true;
    }
}

void Clan_Screen::paint(mGraphics& g) {
    if (inBehind) return;
    // Two pictures per tab, in the order the constructor added them: tab 2 uses 4, or 5 when
    // selected.
    paintStrip(
        g, vecTabChat.size(), [](int tab, int selected) { return 2 * tab + selected; }, marks);
    paintStripContent(g, vecCmd);
}

std::shared_ptr<InfoMemList> Clan_Screen::getMemInCLan(int16_t id) {
    auto* crew = ownCrew();
    if (!crew) return nullptr;
    for (const auto& m : crew->vecMem) {
        if (m && m->id != -1 && m->id == id) return m;
    }
    return nullptr;
}

std::shared_ptr<InfoMemList> Clan_Screen::getMemInCLan(const std::string& name) {
    auto* crew = ownCrew();
    if (!crew) return nullptr;
    for (const auto& m : crew->vecMem) {
        if (m && m->name == name) return m;
    }
    return nullptr;
}

void Clan_Screen::getRemoveMemInCLan(const std::string& name) {
    // A match proves that the own crew exists, so its pointer needs no further check.
    if (auto m = getMemInCLan(name)) ownCrew()->vecMem.removeElement(m);
}

void Clan_Screen::resetStatics() {
    isNew = false;
    cmdClose = nullptr;
}

CORVESSA_STATIC_RESET(Clan_Screen);
