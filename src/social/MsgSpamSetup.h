#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

// The filter against unwanted contact: a dialog of six check rows and the test the inbox and
// the incoming private chat consult. The choices live in memory for the run.
class MsgSpamSetup : public MsgDialog {
public:
    // Rows of valueSetup; row 0 blocks everything when set.
    static constexpr int8_t CHECK_CHAT = 1;
    static constexpr int8_t CHECK_ADD_FRIEND = 2;
    static constexpr int8_t CHECK_PARTY = 3;
    static constexpr int8_t CHECK_TRADE = 4;
    static constexpr int8_t CHECK_FIGHT = 5;
    static constexpr int ROWS = 6;
    static constexpr int VALUES = 7;

    // Index 0: 1 blocks all; 1 to 5: 1 allowed, 0 blocked. Null until the dialog first opens.
    static std::shared_ptr<std::vector<int>> valueSetup;
    // A friend list was asked for the filter alone; its reply opens no screen.
    static bool isDontShowFriendList;

    // Lays the dialog out over the current choices (nothing blocked the first time).
    void setinfo();
    // The contact of kind index from the player str must be blocked.
    static bool isCheckSpam(int index, const std::string& str);
    // The Done command: the dialog is already ended; the choices stay as they are.
    static void saveClose();

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
    using AvMain::paintSelect;
    void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus);

    static void resetStatics();

private:
    void toggle(int row);
};
