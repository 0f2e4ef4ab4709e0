#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/PaintListScreen.h"

class EffectView;
class FrameImage;

// The auction list, shown over the game screen. What it lists and how it bids is the auction
// list's business; here it opens a row's detail box and is returned to from it.
class AuctionScreen : public PaintListScreen {
public:
    // Opens the detail box of the selected row.
    static constexpr int CMD_INFO_ITEM = 10;

    // The open auction list; null when closed.
    static std::shared_ptr<AuctionScreen> instance;

    // The money texts rising on the list.
    static mVector<std::shared_ptr<EffectView>> vecEffNum;

    AuctionScreen(std::shared_ptr<Rows> rows, const std::string& name);

    // A rising money text at (x, y) with a frame of a picture strip beside it.
    static void addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                  std::shared_ptr<FrameImage> strip, int frame);
    void paint(mGraphics& g) override;
    void update() override;

    // Shows the list over the game screen.
    void Show() override;
    using PaintListScreen::Show;
    void commandPointer(int index, int subIndex) override;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
