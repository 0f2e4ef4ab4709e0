#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class FrameImage;
class iCommand;

// The journey map: a fixed route of twelve villages, each with its stone's icon when the server
// names one. Read-only; each message builds a new one.
class HanhTrinhScreen : public MainScreen {
public:
    static constexpr int NUM_STOPS = 12;
    static constexpr int CMD_CLOSE = -1;
    // Stops at this height and lower carry their names under the frame.
    static constexpr int Y_NAME_BELOW = 175;

    static std::shared_ptr<HanhTrinhScreen> instance;
    // The stops in route order, relative to the panel's top-left corner.
    static const std::array<std::array<int, 2>, NUM_STOPS> mpos;

    std::string nameList;
    // The panel.
    int x = 0, y = 0, w = 260, h = 215;
    // The stop background: frame 0 with a stone, frame 1 empty; loaded on first paint.
    std::shared_ptr<FrameImage> fraNen;
    std::shared_ptr<iCommand> cmdClose;
    mVector<std::shared_ptr<iCommand>> vecCmd;
    // One village name and one icon id (-1 none) per entry, in route order; entries past the
    // twelfth are kept and never drawn.
    std::vector<std::string> mTenLang;
    std::vector<int16_t> mIcon;

    HanhTrinhScreen();

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

    // The stop's name and icon; a stop the server sent nothing for is empty ("" and -1).
    std::string nameOf(int stop) const;
    int16_t iconOf(int stop) const;

    static void resetStatics();
};
