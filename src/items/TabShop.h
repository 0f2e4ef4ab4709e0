#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/MainTabShop.h"

class MainObject;
class iCommand;

// The page of what an NPC sells, one class for every kind of shop. It asks before it buys,
// buys stacks in fixed amounts, wears an owned style, runs cargo, reopens the workshop, marks
// what the player owns or wears and shows a try-on preview. It only sends requests; the
// server's shop, bag and wear messages call back into it.
class TabShop : public MainTabShop {
public:
    // Shared by every shop page; the newest page made them and is their listener.
    static std::shared_ptr<iCommand> cmdBuyItem;
    static std::shared_ptr<iCommand> cmdBuyPotion;
    static std::shared_ptr<iCommand> cmdShip;
    static std::shared_ptr<iCommand> cmdChangeShip;
    static std::shared_ptr<iCommand> cmdUse;
    static std::shared_ptr<iCommand> cmdDonotUse;
    static std::shared_ptr<iCommand> cmdBuyHair;
    static std::shared_ptr<iCommand> cmdBuyIconClan;
    static std::shared_ptr<iCommand> cmdOpenRebuildItem;
    static std::shared_ptr<iCommand> cmdOpenMenuDaKham;
    // The try-on model; made on first use and kept for the whole run.
    static std::shared_ptr<MainObject> objPaint;

    // Selecting a cell gives the item's commands and runs the try-on; false: view only.
    bool isSelect = true;
    // Amounts offered for a stack.
    int mNumBuyRuby[6] = {1, 5, 20, 100, 499, 999};
    // Hair last put on the model, and the step of the animated hair.
    int16_t hairEff = -1;
    int16_t demhairEff = 0;

    TabShop(const std::string& name, std::shared_ptr<Items> items, int8_t typeShop, int xbegin);
    ~TabShop() override;

    void initCmd();
    void commandPointer(int index, int subIndex) override;
    std::shared_ptr<Commands> getMenuActionItem() override;
    void getMenuDaKham();
    void addWearingHair(int type, int value);
    void addWearingFashion(int type, const std::vector<int16_t>& wear);
    void paintItemCur(mGraphics& g, const std::shared_ptr<MainItem>& item, int x, int y) override;
    void paintShowBoat(mGraphics& g, int x, int y) override;
    void updateInshop() override;
    // An item was bought: its first match here shows as owned.
    void updateBuyItem(int16_t id, int8_t typeObject) override;
    // The own look or boat changed: owned and worn marks again.
    void updateTrangBi() override;
    std::shared_ptr<iCommand> getCmdLeft() override;

    // The model, made when first asked for.
    static MainObject& model();

private:
    bool isExchangeShop() const { return typeNPCShop == 116 || typeNPCShop == 118; }
    bool hasTryOn() const;
    void askBuy(int subIndex);
    void offerAll(bool offer);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
