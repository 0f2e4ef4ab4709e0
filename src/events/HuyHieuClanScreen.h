#pragma once

#include <cstdint>
#include <memory>

#include "events/LuckyScreen.h"

class MainItem;
class Potion;
class iCommand;
class mGraphics;

// The journey-badge wheel: journey coins are spent on it for a chance at a badge. The server
// opens it and answers every spin; the client only shows the coins held and the last result.
class HuyHieuClanScreen : public LuckyScreen {
public:
    // The open wheel; replaced by every opening.
    static std::shared_ptr<HuyHieuClanScreen> instance;

    // The journey-coin stack: its numPotion is the coins held.
    std::shared_ptr<MainItem> potionQuay;
    // The badge of the last result.
    std::shared_ptr<Potion> potionNhan;
    // The last result won a badge.
    bool isThanhCong = false;
    std::shared_ptr<iCommand> cmdClose;

    HuyHieuClanScreen();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;

    // A result arrived: the coins held, and the badge (null: nothing won); the spin starts.
    void takeResult(int16_t coinsLeft, std::shared_ptr<Potion> badge);

    // Panel size.
    static constexpr int W = 280;
    static constexpr int H_MAX = 230;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
