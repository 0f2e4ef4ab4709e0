#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Hook.h"
#include "base/mVector.h"
#include "engine/CountDownTicket.h"
#include "ui/AvMain.h"

class FrameImage;
class ItemView;
class MainItem;
class MainObject;
class TabScreen;
class iCommand;
class infoShow;
class mFont;
class mGraphics;

// The base of the pages of a tab screen. It holds the page metrics every page and the tab
// screen share (computed once at start), the painters of the page background (player panel
// and money box, paper, the column of tab icons), the delay and placement of an item's
// information panel, and the countdowns that several pages show.
class MainTab : public AvMain {
public:
    // What the money box shows of the own player and its crew.
    struct Purse {
        bool hasPlayer = false;
        bool hasCrew = false;
        int64_t coins = 0;
        int64_t gem = 0;
        int64_t vnd = 0;
        int64_t charms = 0;
        int64_t topUp = 0;
        int64_t crewGold = 0;
        int64_t crewRubi = 0;
    };
    // What the pages show of the players (world/).
    struct OwnPlayer {
        virtual ~OwnPlayer() = default;
        virtual Purse purse() = 0;
        // How many pieces of its set the wearer has on.
        virtual int fullSetOf(const std::shared_ptr<MainObject>& wearer) = 0;
    };
    static Hook<OwnPlayer> ownPlayer;
    // The heads-up display over the pages (scene/).
    struct Hud {
        virtual ~Hud() = default;
        // Height of the age-rating band at the top of the screen.
        virtual int ageBand() = 0;
        // The player panel (shortForm: the one-line panel).
        virtual void paintPlayerPanel(mGraphics& g, int x, int y, bool shortForm,
                                      const std::shared_ptr<mFont>& font) = 0;
    };
    static Hook<Hud> hud;
    // The item pages (items/).
    struct ItemPages {
        virtual ~ItemPages() = default;
        // The page metrics were computed: the item grids take their column count.
        virtual void metricsSet() = 0;
        // A page icon of the tab column has news (attribute points, a new skill or quest...).
        virtual bool hasNews(int8_t iconTab) = 0;
        // The gem in a socket, centred at (x, y) in a w-pixel cell.
        virtual void paintGem(mGraphics& g, int16_t gemId, int x, int y, int w) = 0;
        // An attribute line's text at an upgrade level.
        virtual std::string upgradeAttributeText(int16_t id, int value, int level, int currentLevel) = 0;
        // The bag page serves the character sheet again, whatever shop or chest it stood beside.
        virtual void bagForTheSheet() = 0;
    };
    static Hook<ItemPages> itemPages;

    using InfoLines = mVector<std::shared_ptr<infoShow>>;
    using Items = mVector<std::shared_ptr<MainItem>>;

    // Background kinds of paintBgTab.
    static constexpr int8_t PAPER_NORMAL = 0;
    static constexpr int8_t PAPER_MARKET = 1;
    // Paper fill and edge.
    static constexpr int COLOR_NEN = 0xF9E5AE;
    static constexpr int COLOR_BORDER = 0x6A5131;

    // The page area, 225 × 194 until createValue.
    static int wTab;
    static int hTab;
    static int xTab;
    static int yTab;
    // Grid cell size and the spacing of the tab icons.
    static int wItem;
    static int hItemTab;
    // Still updates before the information panel shows.
    static int limitTimeShow;
    // Anchor of the floating money-change numbers.
    static int xMoney;
    static int yMoney;
    // 0 the 20-wide page edge strip, 1 the 9 × 3 corner.
    static ImageArray mImgTab;
    // The close button of tab screens and menus, close buttons of other windows, a wide
    // picture button.
    static std::shared_ptr<FrameImage> fraCloseTab;
    static std::shared_ptr<FrameImage> fraCloseTab2;
    static std::shared_ptr<FrameImage> fraCloseTab3;
    static std::shared_ptr<FrameImage> fraCmdMo;
    // Ticket, arena, boss key, double experience and crew donation waits.
    static CountDownTicket CDTicket;
    static CountDownTicket CDPvP;
    static CountDownTicket CDKeyBoss;
    static CountDownTicket CDx2XP;
    static CountDownTicket CDDonateClan;
    // Blink phase of the countdowns.
    static int valuephantram;
    // Blinks the selected tab icon; advanced and reset by the tab screen.
    static int timenhapnhay;
    // Scroll state shared by every information panel: the step (-1 not scrolling) and the
    // pause counter.
    static int xRun;
    static int timeRun;

    // The title shown in the tab band.
    std::string nameTab;
    // The selected cell or row; -1 none.
    int IdSelect = -1;
    // Icon number in the tab column.
    int8_t indexIconTab = 0;
    // Capacity in cells.
    int maxSize = 0;
    // Default information-panel size and where the panel is painted.
    int wInfo = 100;
    int hInfo = 40;
    int xInfo = 0;
    int yInfo = 0;
    // Row height of list pages.
    int wItemCur = 0;
    // The content area.
    int xCurBegin = 0;
    int yCurBegin = 0;
    int wCur = 0;
    int hCur = 0;
    // Inner margin.
    int miniItem = 5;
    int levelTab = 0;
    int8_t indexMarket = -1;
    // The information panel is shown.
    bool isShowInfo = true;
    // Pointer input and a logical screen at least 300 high.
    bool isBigScreen = false;
    // Still updates counted toward showing the panel.
    int8_t timeShowInfo = 0;

    MainTab();

    // The soft keys.
    void paint(mGraphics& g) override;
    void update() override {}
    void updatekey() override;
    void updatePointer() override;

    // The capacity changed.
    virtual void resize(int max);
    // The page receives the focus: the panel hides; the first cell is selected on devices
    // with keys, none on pure pointer devices.
    virtual void beginFocus();
    virtual void paint(mGraphics& g, int xbegin);
    // Counts still updates while the panel is hidden and shows it after limitTimeShow.
    virtual void updateShowInfo();
    // Places the panel of the current item.
    virtual void setPosInfo();
    // Places a panel of the item (or of the default size) under the anchor, kept on screen.
    virtual void setPosInfo(const std::shared_ptr<ItemView>& item, int x, int y);
    // The data under the page changed.
    virtual void updateInfo();
    // A shop purchase was confirmed.
    virtual void updateBuyItem(int16_t id, int8_t type);
    // The worn equipment changed.
    virtual void updateTrangBi();
    virtual void updateChangeTabInfo();
    // The command the tab screen shows when the focus leaves the page; none by default.
    virtual std::shared_ptr<iCommand> setCmdEndInfo();
    // Market data handed over by the tab screen.
    virtual void setData(const Items& vec);
    // The shop kind the page sells under; -1 for a page that is no item grid.
    virtual int8_t shopKind() const { return -1; }

    // The shared metrics from the screen size; called once, on a throw-away page, before any
    // real page is made.
    void createValue();

    // Player panel and money box, then the paper (the framed background for PAPER_MARKET);
    // pages are those of the tab screen being painted.
    static void paintBgTab(mGraphics& g, int x, bool isClan, int8_t paperKind,
                           const mVector<std::shared_ptr<MainTab>>& pages);
    // On a short screen only the short player panel, unless one of the pages is the shop of
    // kind SHOP_FULL_PANEL.
    static void paintInfo_Money_Player(mGraphics& g, bool isClan, const mVector<std::shared_ptr<MainTab>>& pages);
    static constexpr int8_t SHOP_FULL_PANEL = 118;
    static void paintPaperTab(mGraphics& g, int x, int y, int w, int h);
    // The 74 × 54 money box of the own player, or of its crew.
    static void paintMoney(mGraphics& g, int x, int y, bool isClan);
    // The player's box with the charms in the last row.
    static void paintMoney(mGraphics& g, int x, int y);
    // The column of tab icons with the title of the selected one.
    static void paintListTab(mGraphics& g, int x, const mVector<std::shared_ptr<MainTab>>& tabs, int selected);
    // The first icon centre and the spacing of a column of n tabs; the column is centred on
    // the page when it would not fit below the title.
    static int columnFirstY(int n);

    // The information panel of an item at (x, y) with this page's default size.
    void ShowInfo(mGraphics& g, const std::shared_ptr<ItemView>& item, const InfoLines* compare, int border, int x,
                  int y, bool isLv, const std::shared_ptr<MainObject>& wearer, int levelOverride);
    // The information panel of an item, its top-left inner corner at (x, y); the size comes
    // from the item. compare: another item's lines or null; border 1 makes the name row
    // wItem high; isLv adds the required level; the wearer's completed set pieces light the
    // set lines; a positive levelOverride replaces the item's upgrade level in its lines.
    static void paintInfoEveryWhere(mGraphics& g, const std::shared_ptr<ItemView>& item, const InfoLines* compare,
                                    int border, int x, int y, int w, int h, bool isLv,
                                    const std::shared_ptr<MainObject>& wearer, int levelOverride);

    // The countdown blink phase and the first four countdowns.
    static void updateTimeCountDownTicket();

    // The tab screen whose focus is inside its page: one of the canvas's three, current, at INFO.
    static bool isFocusInside();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
