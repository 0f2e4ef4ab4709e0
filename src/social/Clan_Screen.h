#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/CrewFrameScreen.h"

class Clan_Chat;
class Clan_Cup;
class Clan_Info;
class Clan_Mem;
class InfoMemList;
class MainClan;
class iCommand;

// The crew window: a chat window of four crew tabs (chat, members, information, feed) over
// the screen it was opened from, which goes on running beneath it.
class Clan_Screen : public CrewFrameScreen {
public:
    // The member tab keeps at most TRIM_FROM rows when shown again, cut down to TRIM_TO.
    static constexpr int MEM_TRIM_FROM = 40;
    static constexpr int MEM_TRIM_TO = 30;

    // A crew tab got news: the HUD's crew button blinks its new mark.
    static bool isNew;
    static std::shared_ptr<iCommand> cmdClose;

    // The crew shown.
    std::shared_ptr<MainClan> clan;
    std::shared_ptr<Clan_Chat> clanchat;
    std::shared_ptr<Clan_Mem> member;
    std::shared_ptr<Clan_Info> info;
    std::shared_ptr<Clan_Cup> achi;

    explicit Clan_Screen(std::shared_ptr<MainClan> clan);

    // Binds the tabs to the crew's own lists.
    void setData();
    // News on tab: marks it when it is not the current tab, and always the HUD's crew button.
    void setIsNewTab(const std::shared_ptr<ChatDetail>& tab);
    void setAddCmd(const std::shared_ptr<iCommand>& cmd, int pos);

    using ChatTabScreen::Show;
    void Show(std::shared_ptr<MainScreen> last) override;
    void paint(mGraphics& g) override;

    // Clears the HUD's crew mark and sets it again when a tab of the own crew's window is new.
    static void setNewEventCLan();
    // The own crew's window over the game screen, built when there is none; nothing without a crew.
    static void showOwnCrew();

    // Lookups in the own crew's members; none, or nothing done, without a crew.
    // The first member with that id; a row without an id (-1) never matches.
    static std::shared_ptr<InfoMemList> getMemInCLan(int16_t id);
    // The first member of exactly that name.
    static std::shared_ptr<InfoMemList> getMemInCLan(const std::string& name);
    // Takes the first member of that name out of the list.
    static void getRemoveMemInCLan(const std::string& name);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
