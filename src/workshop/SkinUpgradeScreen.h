#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/ListNew.h"
#include "workshop/ScreenUpgrade.h"

class MainItem;

// The costume workshop (kind 22): a costume in the centre slot, a material in slot 1 and up to
// four luck stones in slots 2 to 5. Instead of the bag it shows two grids, the costumes and the
// stones the server listed. The server's message 81 builds and drives the only instance; an
// automatic mode repeats a failed attempt until it succeeds or a stone runs out.
class SkinUpgradeScreen : public ScreenUpgrade {
public:
    using ItemList = mVector<std::shared_ptr<MainItem>>;

    // The material that doubles the rate instead of adding to it.
    static constexpr int16_t ID_DOUBLE_MATERIAL = 17;
    static constexpr int SLOT_COUNT = 6;
    // The confirmation of the server's question.
    static constexpr int CMD_SKIN_ACCEPT = 15;

    // The only costume workshop; kept across map changes.
    static std::shared_ptr<SkinUpgradeScreen> instance;
    // The costumes (upper grid) and the stones and materials (lower grid) the server listed.
    static ItemList vecSkin;
    static ItemList vecDa;

    // Scrolling of the lower grid.
    ListNew listDa;
    // Top edge of the lower grid.
    int yInven2 = 0;
    // Selected cell of the lower grid, -1 none; IdSelect is the upper grid's.
    int idSelect2 = -1;

    SkinUpgradeScreen(int8_t typeRebuild, int size, const ItemList& skins, const ItemList& stones);

    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void paintBackGr(mGraphics& g) override;
    void paintInven(mGraphics& g) override;
    void paintIconUpgrade(mGraphics& g, int x, int y, const std::shared_ptr<MainItem>& item) override;
    void paintTiLe(mGraphics& g) override;
    using ScreenUpgrade::setPosInfo;
    void setPosInfo() override;
    void getItemCurNew() override;
    std::shared_ptr<CommandList> getMenuActionItem() override;
    void setStep() override;

    // The slot 1 to 5 holding that item, -1 none.
    int GetItemUpgrade(int id, int cat) const;
    // The rate from the slots' shares and the costume's level; the costs unless all three are 0.
    using ScreenUpgrade::setInfo_money;
    void setInfo_money(int cost1, int cost2, int cost3);
    // With all four luck slots filled asks the server for their bonus, else the bonus is 0.
    void SetValueMayMan();
    // The automatic mode goes off and forgets its saved slots.
    static void stopUpgradeSkin();
    // The count of the first bag stack of that id and category; -1 when the bag has none.
    static int getNumByIdItem(int id, int cat);
    // False when a saved stone or material (slots 1 to 5) is no longer in the bag.
    bool checkNextStepFunc() const;
    // The first saved stone or material the bag no longer holds; null when none ran out.
    std::shared_ptr<MainItem> itemRunOut() const;
    // Taps on the "Auto" box; true when the tap was taken.
    bool updatePointerCheckBoxUpgradeSkin();
    // The automatic repeat once the put-back delay has passed.
    void continueUpgradeSkin();

    // The wait after the put-backs before the repeat, in milliseconds.
    static int repeatDelay();

    static void resetStatics();

private:
    int columns() const { return maxNumItemW; }
    // Selects a cell of one grid (upper: true) by a tap.
    void tapGrid(bool upper, int cell);
    void clearSlots();
};
