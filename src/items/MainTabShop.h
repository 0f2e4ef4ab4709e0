#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/Scroll.h"

class InputDialog;
class MainItem;
class iCommand;
class mGraphics;

// A tab page showing items as a grid of square cells (bag, shop, chest, crew, market, badge
// and pet stores). The grid scrolls by drag, the selection moves by keys or taps, the
// selected item's information panel shows once the item has stood still, and its actions
// appear as on-screen buttons or soft keys; a second tap opens the full action menu. What the
// actions are and do is the subclass's.
class MainTabShop : public MainTab {
public:
    using Commands = mVector<std::shared_ptr<iCommand>>;

    // Bag kinds.
    static constexpr int8_t INVENTORY = 0;
    static constexpr int8_t INVENTORY_SHOP = 1;
    static constexpr int8_t INVENTORY_CHEST = 2;
    static constexpr int8_t INVENTORY_UPGRADE = 3;
    static constexpr int8_t INVENTORY_CLAN = 4;
    static constexpr int8_t INVENTORY_MARKET = 5;
    static constexpr int8_t INVENTORY_HUYHIEU = 6;
    static constexpr int8_t INVENTORY_PET = 7;
    // The boat shop.
    static constexpr int8_t SHOP_BOAT = 101;

    // The boat just bought (kind and id), posted by the boat purchase handler; a new one is
    // waiting while isUpdateItemShip is set.
    static std::shared_ptr<MainItem> itemShipCur;
    static bool isUpdateItemShip;
    // Grid columns.
    static int maxNumItemW;
    // Sort the items at the next focus.
    static bool isSortInven;

    // The items shown: a vector another part owns (for the bag, the character sheet's).
    std::shared_ptr<Items> vecShop;
    // Comparison lines for the information panel.
    InfoLines vecInfoSS;
    // The on-screen action buttons.
    Commands vecCmd;
    // The item whose information is shown; null none.
    std::shared_ptr<MainItem> itemCur;
    // Shop kind, set by the shop page.
    int8_t typeNPCShop = 0;
    // The page's select command that opens the full action menu, and an optional button over
    // the information panel; both made by the subclass.
    std::shared_ptr<iCommand> cmdMenu;
    std::shared_ptr<iCommand> cmdPlusItem;
    // Quantity input of the subclasses.
    std::shared_ptr<InputDialog> input;
    // The grid's vertical scroll and its bar.
    ListNew list;
    Scroll scrShop;
    // A purchase wait, counted down once per update.
    int tickbuy = 0;

    // Containers only; name, items and geometry are the subclass's.
    MainTabShop(const std::string& name, std::shared_ptr<Items> items);
    // A grid of capacity cells for the items, its tab panel at xbegin.
    MainTabShop(const std::string& name, std::shared_ptr<Items> items, int capacity, int xbegin);
    ~MainTabShop() override;

    using MainTab::paint;
    using MainTab::setPosInfo;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void beginFocus() override;
    void setPosInfo() override;
    void updateInfo() override;
    int8_t shopKind() const override { return typeNPCShop; }

    // A mark on a cell; (x, y) is the cell's bottom-right corner.
    virtual void paintItemCur(mGraphics& g, const std::shared_ptr<MainItem>& item, int x, int y);
    // A preview below the grid.
    virtual void paintShowBoat(mGraphics& g, int x, int y);
    // Per-update work of a shop.
    virtual void updateInshop();
    // The actions of the selected item (pages make the selected item itemCur here); null none.
    virtual std::shared_ptr<Commands> getMenuActionItem();
    // Shows the actions as on-screen buttons and soft keys; null removes them.
    virtual void setPosCmd(const std::shared_ptr<Commands>& actions);
    // An extra action added to every action set; none by default.
    virtual std::shared_ptr<iCommand> getCmdLeft();
    // A button over the information panel.
    virtual void addButtonPlus();
    // Keeps the selection on an item, scrolls to it and shows its actions.
    virtual void getItemCurNew();
    // Selects the boat that was just bought.
    virtual void updateItemShip();

    // Rows of the grid for the capacity.
    int rowCount() const;
    // A grid of capacity cells: the scrolling list and its bar made again for the new rows.
    void rebuildGrid(int capacity);
    // The number of items.
    int itemCount() const;

private:
    // The scroll offset at the last update, to see that the grid moved.
    int cmxLastUpdate = 0;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
