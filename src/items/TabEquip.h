#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/MainTab.h"

class MainItem;
class iCommand;
class mGraphics;

// The equipment page: ten slots around a preview of the own character, the ticket and key
// counters, a summary of six combat values and the information panel of the selected slot's
// item. Changing a piece opens the slot picker (MsgListItem); the server's wear message is the
// only thing that changes what is worn.
class TabEquip : public MainTab {
public:
    explicit TabEquip(const std::string& name);

    // Command indexes, listener this page.
    static constexpr int CMD_CHANGE_WEAR = 0;
    static constexpr int CMD_MENU_UNIFORM = 1;
    // Store what is worn as set subIndex.
    static constexpr int CMD_SET_UNIFORM = 2;
    static constexpr int CMD_DEL_UNIFORM = 3;

    // A third of the body height, a fifth of its width.
    int hCur3 = 0;
    int wCur5 = 0;
    // Rows and columns of the value summary.
    int maxInfo = 1;
    int maxNumItem = 2;
    int maxCol = 1;
    // Origin of the slot layout and of the value summary, and the summary's line height.
    int yE = 0;
    int xE = 0;
    int xIn = 0;
    int yIn = 0;
    int hTextCur = 0;
    // The worn item whose panel the page shows.
    std::shared_ptr<MainItem> itemCur;
    std::shared_ptr<iCommand> cmdChangeWear;
    std::shared_ptr<iCommand> cmdSetUniform;
    std::shared_ptr<iCommand> cmdDelUniform;
    // Line height of the counter panel.
    int hTextTicket = 0;
    // Upward shift of the slots on small slots and small screens.
    int hsaiso = 0;
    // The equipment type an empty slot accepts, one per slot.
    std::vector<int8_t> valueEquip;

    using MainTab::paint;
    using MainTab::setPosInfo;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    void beginFocus() override;
    void setPosInfo() override;
    void updateInfo() override;

    // The bag's equipment that fits the selected slot, in bag order.
    mVector<std::shared_ptr<MainItem>> getListItem();

    // The set menu: one entry per set name and the delete entry.
    void openMenuUniform();
    // Store what is worn as the set of that index (made when it does not exist yet), or delete
    // every set; either way the sets are saved on the server and the item marks follow.
    static void chooseUniform(int8_t index);
    static void deleteUniform();

    // The worn item of a slot; null for an empty slot or one out of range.
    static std::shared_ptr<MainItem> wornAt(int slot);

    // ---- read by the tutorial and the other-player profile ----
    static int maxEquip;
    // The slots' top-left corners, one (x, y) each.
    static std::vector<std::vector<int>> mposEquip;
    static void resetStatics();

private:
    void selectSlot(int slot);
    void paintCounters(mGraphics& g, int px, int py);
    void paintSummary(mGraphics& g);
};
