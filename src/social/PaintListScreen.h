#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/ListNew.h"
#include "ui/SubScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The base of the screens that show a vertical list of player rows in a centred paper box
// over the previous screen (friends, black list, party, inbox, server lists, bounties,
// dungeons, auctions, reward ladders). It owns the box, the scrolling, the row selection by
// keys and taps, the title, the buttons, the loading and empty states and the ready-made
// player commands. A subclass paints its rows and opens the row's menu.
class PaintListScreen : public SubScreen {
public:
    using Rows = mVector<std::shared_ptr<InfoMemList>>;

    // List kinds.
    static constexpr int8_t DUNGONE_LIST = -4;
    static constexpr int8_t EVENT_LIST = -3;
    static constexpr int8_t FRIEND_LIST = -2;
    static constexpr int8_t PARTY_LIST = -1;
    static constexpr int8_t BLACK_LIST = 2;
    static constexpr int8_t ID_GET_PAGE = 3;
    static constexpr int8_t PLAYER_LIST_LV = 4;
    static constexpr int8_t MEM_CLAN_LIST = 5;
    static constexpr int8_t CLAN_LIST = 6;
    static constexpr int8_t PLAYER_LIST_PVP = 7;
    static constexpr int8_t PLAYER_LIST_WANTED = 9;
    static constexpr int8_t TOP_CLAN_LEVEL_PLAYER = 11;
    static constexpr int8_t TOP_CLAN_PVP = 12;
    static constexpr int8_t TOP_CLAN_TRUY_NA = 13;
    static constexpr int8_t TOP_CLAN_THANH_TICH = 14;
    static constexpr int8_t LIST_MEM_FIGHT_CLAN = 15;
    static constexpr int8_t LIST_MEM_TOP_PHAO = 16;
    static constexpr int8_t LIST_MEM_FIGHT_SUPER_BOSS = 17;

    // Rows from the list's top to the first row painted.
    static constexpr int ROW_TOP = 10;

    // The rows, owned by the caller that built the screen.
    std::shared_ptr<Rows> vecPlayer;
    std::string nameList;
    // Shown when there are no rows.
    std::string textrong;
    // Height of the scrolling area.
    int hContent = 0;
    int miniItem = 5;
    ListNew list;
    // Selected row; -1 none.
    int idSelect = -1;
    // The button chosen by keys, in vecMenu.
    int idCommand = 0;
    // The buttons under the list.
    mVector<std::shared_ptr<iCommand>> vecMenu;
    // The row the player commands act on.
    std::shared_ptr<InfoMemList> memCur;
    // Updates left to show the selection after a tap.
    int timeShowFocus = 0;
    std::shared_ptr<iCommand> cmdMenu;
    std::shared_ptr<iCommand> cmdClose;
    std::shared_ptr<iCommand> cmdMenuTouchPlayer;
    std::shared_ptr<iCommand> cmdInfoPlayer;
    std::shared_ptr<iCommand> cmdChat;
    std::shared_ptr<iCommand> cmdAddFriend;
    std::shared_ptr<iCommand> cmdMove;
    // Waiting for the server: a waiting animation replaces the rows.
    bool isLoad = false;
    // Taps near the right edge of a row delete it.
    bool isDelEvent = false;
    // Extra top offset of setClip.
    int hBegin = 0;
    // y of the first row in the last paint.
    int yPaintFirst = 0;

    PaintListScreen(int8_t type, std::shared_ptr<Rows> vec, const std::string& name, int maxWSub, int H);

    using AvMain::paintSelect;
    using MainScreen::Show;
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    // Current with screen behind it; then beginShow and updateInfo.
    void Show(std::shared_ptr<MainScreen> screen) override;
    // Closes the list unless the base back handling takes the key; always false.
    bool keyBack() override;

    // Builds the sliding list for the current rows.
    virtual void setCamera();
    // Subclasses prepare their data.
    virtual void beginShow() {}
    // The box and the title.
    virtual void paintBg(mGraphics& g);
    // The selection bar.
    virtual void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus);
    // One row.
    virtual void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                           int wsub);
    // The selected row's menu.
    virtual void doMenuTouchPlayer() {}
    // The screen's function menu.
    virtual void doMenu() {}
    virtual void delMem(const std::shared_ptr<InfoMemList>& mem);

    // Rebuilds the sliding list after the rows changed.
    void updateInfo();
    // Clip and translation for subclasses that paint their own list.
    void setClip(mGraphics& g);
    int rowCount() const;

private:
    void close();
};
