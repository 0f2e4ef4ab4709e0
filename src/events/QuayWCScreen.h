#pragma once

#include <cstdint>
#include <memory>

#include "events/LuckyScreen.h"

// The cup wheel: spins as the lucky wheel, but its ticket is no bag item: the server sends the
// ticket's picture, the tickets held and the spins made.
class QuayWCScreen : public LuckyScreen {
public:
    // The open cup wheel; replaced by every opening.
    static std::shared_ptr<QuayWCScreen> instance;
    // Category of the other-images cache the ticket picture is in.
    static constexpr int16_t ICON_CATEGORY = 23000;

    int16_t idIconVongQuay = -1;
    int16_t numVe = 0;
    int16_t numLanDaQuay = 0;

    QuayWCScreen();

    void paint(mGraphics& g) override;
    void commandPointer(int index, int subIndex) override;
    void setPosPotion() override;
    void loadImgVongQuay() override;
    int updateNumve() override;
    // The ticket picture into slot 5 of the wheel set once the cache has it.
    void loadIconVongQuay();

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
