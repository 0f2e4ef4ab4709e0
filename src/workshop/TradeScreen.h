#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "workshop/ScreenUpgrade.h"

class InputDialog;
class MainItem;
class MainObject;
class iCommand;
class mGraphics;
class mImage;

// The player-to-player trade window: the bag on the left, two rows of four offer cells on the
// right (the own offer above, the partner's below) with names and money. Both offers and both
// states are only what the server reports; the window sends the player's choices.
class TradeScreen : public ScreenUpgrade {
public:
    // Command indexes (the window is their listener).
    static constexpr int CMD_BOVAO = 0;
    static constexpr int CMD_LOCK = 1;
    static constexpr int CMD_TRADE_MONEY = 2;
    static constexpr int CMD_CONFIRM_INPUT = 3;
    static constexpr int CMD_TRADE = 4;
    static constexpr int CMD_CANCEL = 5;
    static constexpr int CMD_CHAT = 6;
    static constexpr int CMD_SEND_CHAT = 7;
    static constexpr int CMD_MENU = 8;
    static constexpr int CMD_CLOSE = -1;
    // Side states as the server reports them.
    static constexpr int8_t OPEN = 0;
    static constexpr int8_t LOCKED = 1;
    static constexpr int8_t CONFIRMED = 2;
    // Item categories that can be offered, and the money category.
    static constexpr int OFFER_CELLS = 4;
    // More entries than any offer holds are refused.
    static constexpr int MAX_OFFERED = 64;
    // Longer own names are cut to their first characters and an ellipsis.
    static constexpr size_t NAME_LIMIT = 12;
    static constexpr size_t NAME_KEPT = 8;

    // The only trade window, null until a trade opens or a trade message needs one; apart from
    // the workshop the upgrade readers drive (ScreenUpgrade::instance).
    static std::shared_ptr<TradeScreen>& window();
    // The mark of an offered bag item.
    static std::shared_ptr<mImage> imgIconTrade;

    // The own side and the partner's: name, offered items (vecTrade), money (coin), state
    // (isTrade), the chat line waiting and its bubble.
    std::shared_ptr<MainObject> objMain;
    std::shared_ptr<MainObject> objTrade;
    // Whether a side's offer changed after a lock was reported: the lock no longer covers what
    // is now offered.
    std::array<bool, 2> changedAfterLock{false, false};
    // Each side's state as the server reports it: 0 open, 1 locked, 2 confirmed.
    std::array<int8_t, 2> isTrade{OPEN, OPEN};
    // 0 own name, 1 own money, 2 partner name, 3 partner money.
    std::array<std::array<int, 2>, 4> posName_Money{};
    std::shared_ptr<iCommand> cmdTradeMoney, cmdLock, cmdTrade, cmdChat, cmdCancel;
    int xtest = 0, ytest = 0;

    // The frame and the bag box are the base's; its slot cells are the eight offer cells: 0 to
    // 3 own, 4 to 7 the partner's, laid out by setStart over the base's frame.

    TradeScreen(int8_t kind, int size);

    // Makes the window when none exists; it is not shown.
    static TradeScreen& gI();

    // The partner's name; the selection goes to the bag.
    void setNameObjTrade(const std::string& name);
    // Side 0 the own offer, any other the partner's; action 1 adds, 0 removes every entry
    // with the item's id and category.
    void setItem(int side, int action, const std::shared_ptr<MainItem>& item);
    // A side's money report.
    void setMoney(int side, int64_t amount);
    // A side's lock or confirm report.
    void setState(int side, int8_t state);
    void setLock();
    void setTrade();
    void addChat(const std::string& text, MainObject& side);
    // The lock a side shows is void: its offer changed after a lock.
    bool isLockVoid(int side) const;

    // The own name as shown.
    static std::string shownName(const std::string& name);
    // The item is in the own offer.
    bool isOffered(const MainItem& item) const;
    // The bag as the window shows it.
    static mVector<std::shared_ptr<MainItem>>* bag();
    int bagSize() const;

    void update() override;
    void paint(mGraphics& g) override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    bool keyBack() override;

    void setStart(int8_t kind, int size) override;
    void paintTrade(mGraphics& g) override;
    void paintChat(mGraphics& g) override;
    void paintPosItem(mGraphics& g) override;
    void paintIconUpgrade(mGraphics& g, int left, int bottom, const std::shared_ptr<MainItem>& item) override;
    void paintlockTrade(mGraphics& g, const std::shared_ptr<MainItem>& item, int cx, int cy) override;
    // Places the details box of the current item by the selected cell.
    void setPosInfo() override;
    void getItemCurNew() override;
    std::shared_ptr<CommandList> getMenuActionItem() override;
    void setPosCmd(const std::shared_ptr<CommandList>& list) override;
    bool isGetItemUpgrade(int, int) override { return false; }
    void updateNewUpgrade() override;
    void setStep() override {}

    static void resetStatics();

private:
    mVector<std::shared_ptr<MainItem>>& offerOf(int side);
    void stateButtons(mVector<std::shared_ptr<iCommand>>& into) const;
    void leave(bool screenFirst);
    void openNumberInput(const std::string& prompt, const std::string& field, int subIndex);
    void paintInven(mGraphics& g) override;
    void paintFrame(mGraphics& g);
};
