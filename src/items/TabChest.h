#pragma once

#include <memory>
#include <string>

#include "items/MainTabShop.h"

class iCommand;

// The storage chest page beside the bag in chest mode: takes items out (one, a number, a whole
// stack, every material or socket gem) and extends the chest. It only asks; the chest update
// from the server changes the list it shows.
class TabChest : public MainTabShop {
public:
    // Shared by every chest page; the listener is the page that made them.
    static std::shared_ptr<iCommand> cmdUpgrade;
    static std::shared_ptr<iCommand> cmdRemove;
    static std::shared_ptr<iCommand> cmdGetItem;
    static std::shared_ptr<iCommand> cmdGetPotion;
    static std::shared_ptr<iCommand> cmdGetAllMaterial;
    static std::shared_ptr<iCommand> cmdChucnang;
    static std::shared_ptr<iCommand> cmdGetAllDiamond;

    // The chest's own list (Player::vecChest), held without owning it.
    static std::shared_ptr<Items> chestList();

    // A grid of Player::maxChest cells over the items, its tab panel at xbegin.
    TabChest(const std::string& name, std::shared_ptr<Items> items, int xbegin);
    ~TabChest() override;

    void initCmd();
    void commandPointer(int index, int subIndex) override;
    std::shared_ptr<Commands> getMenuActionItem() override;
    std::shared_ptr<iCommand> setCmdEndInfo() override;
    // The chest was extended: the grid takes the new rows.
    void resize(int max) override { rebuildGrid(max); }

private:
    void offerAll(bool offer);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
