#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

class InfoMemList;
class MainItem;
class MainObject;
class iCommand;
class mGraphics;

// Another player's profile: name banner, crew, level, HP and MP, the ten equipment slots with
// the details of the chosen item, the achievements and the whole figure. When the profile is
// the sender of the duel challenge the inbox asked about, it also offers to accept it.
class MsgOtherCharInfo : public MsgDialog {
public:
    static constexpr int CMD_PROFILE_BACK = 0;
    static constexpr int CMD_PROFILE_CLOSE = 1;
    static constexpr int CMD_FIGHT = 2;
    static constexpr int SLOTS = 10;
    static constexpr int SLOT_SIZE = 27;
    static constexpr int WIDTH = 160;

    // The pending duel entry of the inbox, or null.
    static std::shared_ptr<InfoMemList> infoFight;

    // The profile, built from the server's message.
    std::shared_ptr<MainObject> obj;
    int sizeBanner = 120;
    // Updates while an item is chosen and its details hidden.
    int timeShowInfo = 0;
    std::array<std::array<int, 2>, SLOTS> mposEquip{};
    std::shared_ptr<MainItem> itemCur;
    int xInfo = 0, yInfo = 0;
    // Extra height of the achievement badges and of a tall figure.
    int ylechthanhtich = 0;
    int yLechChar = 0;
    bool isShowInfo = false;
    bool isCheckTop = false;
    // The chosen slot; -1 none.
    int idSelect = -1;
    std::shared_ptr<iCommand> cmdfight;

    explicit MsgOtherCharInfo(std::shared_ptr<MainObject> profile);

    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;
    // Places the details box of the item below (xbe, ybe), inside the screen.
    void setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe);

    // The item the profile wears in that slot, or null.
    std::shared_ptr<MainItem> itemAt(int slot) const;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    void select(int slot);
    void paintSlots(mGraphics& g);
    void paintLevel(mGraphics& g, int a);
};
