#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/MainTabShop.h"

class iCommand;

// The bag page: a grid of the player's items (or of the crew bag, the market's bag, the badge
// and pet stores) whose selected item's menu turns into requests. It never changes a list:
// the server's bag updates do.
class TabInventory : public MainTabShop {
public:
    // The upgrade level used by the bag's comparison lines.
    static int LvUpgradeSS;
    // Sell price factors of items and potions, as the server sets them.
    static int16_t priceItemSell;
    static int16_t maxPriceItemSell;
    static int16_t pricePotionSell;
    // The bulk-sell commands (white items; white and green items; send); null until the bag
    // makes them.
    static std::shared_ptr<iCommand> cmdSellWhite;
    static std::shared_ptr<iCommand> cmdSell_W_G;
    static std::shared_ptr<iCommand> cmdSellMore;
    // Chests still to open in the running bulk open, the amount chosen and the stack's id.
    static int numPotionTemp;
    static int numPotionInput;
    static int16_t focusIDItem;
    // The amount being sold or destroyed.
    static int16_t numSell;
    // The items a mass sell picked.
    static Items vecsell;
    // The clock of the bulk open, in milliseconds; tests set their own.
    static int64_t (*clock)();
    // Milliseconds between two opens at normal game speed.
    static constexpr int QUICK_OPEN_STEP_MS = 300;
    // Free cells a bulk open keeps.
    static constexpr int QUICK_OPEN_FREE_CELLS = 3;

    // The page's form (MainTabShop::INVENTORY ...).
    int8_t typeInventory = INVENTORY;

    std::shared_ptr<iCommand> cmdUsePotion, cmdSetHotKey, cmdUseItem, cmdRemoveItem, cmdSellItem, cmdSetChestItem,
        cmdSetChestPotion, cmdSellAll, cmdUpgradeItem, cmdAutoMaterial, cmdAllMaterial, cmdChucnang, cmdMenuMaterial,
        cmdMenuSellShop, cmdSellMarket, cmdAllDiamond, cmdSellGold, cmdDonotUse, cmdUseFastPotion;

    // A grid over the list with room for Player::maxInventory cells.
    TabInventory(const std::string& name, std::shared_ptr<Items> items, int8_t typeInventory, int xbegin);
    // A grid of exactly capacity cells (the badge and pet stores).
    TabInventory(const std::string& name, std::shared_ptr<Items> items, int capacity, int xbegin, int8_t typeInventory);
    ~TabInventory() override;

    // The commands of the page's form, offered to the item menus.
    void initCmd();
    void setTypeInven(int8_t type) { typeInventory = type; }

    std::shared_ptr<Commands> getMenuActionItem() override;
    void commandPointer(int index, int subIndex) override;
    void resize(int max) override;
    void addButtonPlus() override;
    void update() override;

    // The hotkey choice.
    void getMenuHotKey();
    // Prepare a mass sell of white (or white and green) equipment of the list, and send it.
    static void Sell_W(const Items& list);
    static void Sell_W_G(const Items& list);
    static void SellMore();
    // Marks the worn badge or pet (by icon id, or by item id on the pet store) and selects it.
    void Use(int16_t id);
    // Fewer than QUICK_OPEN_FREE_CELLS free bag cells.
    static bool checkFullItem();
    // One step of the running bulk open; runs on the main thread from its page's update.
    void updateQuickOpen();
    // A bulk open is running: its page has stayed the current page since it started. A run
    // whose page was left (another tab, the window closed, another screen) has ended.
    static bool quickOpenRunning();
    // Ends a running bulk open (a new character entered the game).
    static void endQuickOpen();

    // An amount typed into an amount dialog to sell, move or put on the market: 0 stays 0 (the
    // server decides), a negative number or a text that is no number counts as 1, and no more
    // than the stack (at most 32767) goes.
    static int typedAmount(const std::string& text, int stack);
    // A count typed for a bulk open: the number held to the 16-bit range, -1 for a text that is
    // no number.
    static int typedCount(const std::string& text);

private:
    std::shared_ptr<MainItem> stackOf(const std::shared_ptr<MainItem>& item) const;
    void askAmount(const std::string& prompt, const std::string& caption, int index, int subIndex,
                   const std::string& title);
    void confirmSell(int subIndex);
    void moveAmountToChest();
    void startQuickOpen();
    void compare(int subIndex);
    void menu(const std::string& title, std::initializer_list<std::shared_ptr<iCommand>> entries);
    void offerAll(bool offer);
    static void massSell(const Items& list, int maxColour, const std::string& none, const std::string& kind);

    // When the next bulk-open request may go.
    static int64_t nextQuickOpenAt;
    // The page the run started on, and the canvas tick of its last update.
    static std::weak_ptr<const AvMain> quickOpenPage;
    static int quickOpenTick;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
