#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/ListNew.h"
#include "ui/MainTab.h"

class InputDialog;
class MainItem;
class TabScreen;
class iCommand;
class mGraphics;

// One page of the player market: the offers of one goods kind, or the own market slots (the
// chest page). It only sends requests; the server's market lists refill it.
class ScreenMarket : public MainTab {
public:
    // The server's numbers of the pages; 4 is the sale bag, which has no list page.
    static constexpr int8_t INDEX_MARKET_WEA = 0;
    static constexpr int8_t INDEX_MARKET_AO = 1;
    static constexpr int8_t INDEX_MARKET_SUC = 2;
    static constexpr int8_t INDEX_MARKET_CHEST = 3;
    static constexpr int8_t INDEX_MARKET_INVEN = 4;
    static constexpr int8_t INDEX_MARKET_NGUYEN_LIEU = 5;
    static constexpr int8_t INDEX_MARKET_POTION = 6;
    // Row height.
    static constexpr int ROW_H = 44;

    // Command indexes.
    static constexpr int CMD_BUY = 0;
    static constexpr int CMD_SELECT_PAGE = 1;
    static constexpr int CMD_UPDATE = 2;
    static constexpr int CMD_GET = 3;
    static constexpr int CMD_SELL_CHEST = 4;
    static constexpr int CMD_CANCLE_SELL = 5;
    static constexpr int CMD_SELL = 6;
    static constexpr int CMD_PLUS = 8;

    // The rows; null until the server sent a list.
    std::shared_ptr<Items> vecList;
    ListNew list;
    int maxPaint = 0;
    std::shared_ptr<MainItem> itemCur;
    // The buttons shown on the page.
    mVector<std::shared_ptr<iCommand>> vecCmd;
    // The selected row against the worn item of its slot.
    InfoLines vecInfoSS;
    std::shared_ptr<iCommand> cmdBuy, cmdSelectPage, cmdClose, cmdSell, cmdGet, cmdUpdate, cmdMenu, cmdCancleSell,
        cmdPlusItem;
    std::shared_ptr<InputDialog> input;
    // The market screen that holds the page; not owned (the screen owns its pages).
    std::weak_ptr<TabScreen> ScrTab;

    ScreenMarket(const std::string& name, std::shared_ptr<Items> rows, const std::shared_ptr<TabScreen>& screen,
                 int8_t market);

    void setIconTab();
    void setCreateCmd();
    void commandPointer(int index, int subIndex) override;
    void beginFocus() override;
    void paint(mGraphics& g) override;
    void update() override;
    void updateShowInfo() override;
    void updatekey() override;
    void updatePointer() override;
    void setPosInfo() override;
    using MainTab::setPosInfo;
    void updateInfo() override;
    void setData(const Items& vec) override;

    void getItemCurNew();
    void getCmd();
    void addButtonPlus();
    void setClip(mGraphics& g);
    int8_t getIndexMarket() const { return indexMarket; }

    int rowCount() const;

private:
    // The worn item of the selected row's slot, when the own class may wear the row.
    std::shared_ptr<MainItem> wornOfRow() const;
    void compareAt(bool wornLevel);
    void sendForRow(int8_t sub);
    void scrollLimit();
};
