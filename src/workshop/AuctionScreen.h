#pragma once

#include <memory>
#include <string>

#include "social/PaintListScreen.h"

// The auction list, shown over the game screen. What it lists and how it bids is the auction
// list's business; here it opens a row's detail box and is returned to from it.
class AuctionScreen : public PaintListScreen {
public:
    // Opens the detail box of the selected row.
    static constexpr int CMD_INFO_ITEM = 10;

    // The open auction list; null when closed.
    static std::shared_ptr<AuctionScreen> instance;

    AuctionScreen(std::shared_ptr<Rows> rows, const std::string& name);

    // Shows the list over the game screen.
    void Show() override;
    using PaintListScreen::Show;
    void commandPointer(int index, int subIndex) override;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
