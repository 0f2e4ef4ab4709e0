#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class InfoMemList;
class iCommand;
class mGraphics;

// The bounty ranking: one wanted card at a time over the screen it came from, browsed left
// and right. The card face is shared with the bounty room.
class WantedScreen : public MainScreen {
public:
    using Rows = mVector<std::shared_ptr<InfoMemList>>;

    // Given by the sender; not used further.
    int8_t page = 0;
    int8_t maxpage = 0;
    // The last ranking built.
    static std::shared_ptr<WantedScreen> instance;
    std::shared_ptr<iCommand> cmdClose;
    // The card, centred on the screen.
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    // The card shown.
    int idSelect = 0;
    Rows vecList;

    WantedScreen(Rows rows, int8_t page, int8_t maxpage);

    // The card face of a row: name, standing figure and bounty.
    static void paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& row, int x, int y, int width, int height);
    // The card background with the stacked sheets that tell where more cards lie.
    void paintBg(mGraphics& g, int x, int y);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

    // The stacked-sheet kind of the card at idSelect.
    int sheetKind() const;

    static void resetStatics();

private:
    void step(int by);
};
