#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "social/PaintListScreen.h"

class EffectView;
class FrameImage;
class iCommand;

// The auction list over the game screen: one row per auctioned item with its current price, its
// buy-out price and the seconds left, counted down here; bids, buy-outs and claims go to the
// server, which decides every price and outcome.
class AuctionScreen : public PaintListScreen {
public:
    // Request kinds of DAU_GIA.
    static constexpr int8_t TYPE_LIST = 0;
    static constexpr int8_t TYPE_DAU_GIA = 1;
    static constexpr int8_t TYPE_NHAN = 2;
    static constexpr int8_t TYPE_GIA_CHOT = 3;
    static constexpr int8_t TYPE_CLOSE = 4;

    // Command indexes: the close of the list base, the row buttons, the detail box.
    static constexpr int CMD_CLOSE = 2;
    static constexpr int CMD_DAU_GIA = 7;
    static constexpr int CMD_GIA_CHOT = 8;
    static constexpr int CMD_NHAN = 9;
    static constexpr int CMD_INFO_ITEM = 10;

    // The last auction list built; kept after closing so a late bid still lands on its rows.
    static std::shared_ptr<AuctionScreen> instance;

    // The money texts rising on the list.
    static mVector<std::shared_ptr<EffectView>> vecEffNum;

    // Per row, in row order: its bid, buy-out and claim buttons.
    mVector<std::shared_ptr<iCommand>> vecCmdDauGia, vecCmdGiaChot, vecCmdNhan;
    // Left edges of the four columns, relative to the list's left.
    int col[4] = {0, 0, 0, 0};
    // Vertical shift of the prices: 10 on key devices.
    int yLechCmd = 0;
    int sizeItem = 29;
    // Clock time (ms) of the last one-second countdown step.
    int64_t timeBegin = 0;
    // Per row, the item name split into lines.
    std::vector<std::vector<std::string>> strShow;
    int gap = 2;
    // How far the box was moved left when its width was raised.
    int shiftX = 0;

    // The name is kept for the list base only; the header shows the column titles.
    explicit AuctionScreen(std::shared_ptr<Rows> rows, const std::string& name = "");

    // A rising money text at (x, y) with a frame of a picture strip beside it.
    static void addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                  std::shared_ptr<FrameImage> strip, int frame);
    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatePointer() override;
    void setCamera() override;
    void paintBg(mGraphics& g) override;
    void paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) override;
    void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int xpaint, int ypaint, int i,
                   int wsub) override;
    void doMenuTouchPlayer() override;
    void doMenu() override;

    // Shows the list over the game screen.
    void Show() override;
    using PaintListScreen::Show;

    // A new bid on the first row with that id: price and seconds left, and whether the player
    // now holds the highest bid. No such row: nothing.
    void SetNewValueDauGia(int id, int idBidder, int price, int seconds);

    // Top of row i in list coordinates.
    int rowTop(int i) const { return ySub + hBegin + i * (hItem + gap); }

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    std::shared_ptr<InfoMemList> rowAt(int i) const;
    static bool hasTime(const std::shared_ptr<InfoMemList>& row);
    static bool hasBuyOut(const std::shared_ptr<InfoMemList>& row);
};
