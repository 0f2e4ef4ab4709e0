#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/LuckyScreen.h"

class MainImage;

// The shell prize wheel: each cell can be won once. A highlight runs round the untaken cells
// and stops on the one the server chose; the prize then shows in the centre with its amount.
class QuayOcSenScreen : public LuckyScreen {
public:
    static constexpr int8_t STEP_SHOW_KETQUA = 5;
    static constexpr int8_t TYPE_XOAY_RUBY = 3;
    static constexpr int8_t TYPE_XOAY_OC_SEN = 4;
    // The bag potion that is the shell ticket.
    static constexpr int16_t ID_VE_OC_SEN = 441;
    // The shell and glow pictures in the other-images cache.
    static constexpr int16_t ICON_CATEGORY = 23000;
    static constexpr int16_t ID_IMG_OC_SEN = 800;
    static constexpr int16_t ID_IMG_PHAT_SANG = 801;
    // Frames the highlight may walk in step 4 before the spin gives up on a cell it cannot reach.
    static constexpr int STEP_STOP_LIMIT = 600;

    // The open wheel; null when closed.
    static std::shared_ptr<QuayOcSenScreen> instance;
    static std::shared_ptr<MainImage> imgOcSen, imgPhatSang;

    std::shared_ptr<iCommand> cmdQuayOcSen;
    int8_t indexQuaySo = -1;
    bool isClockwise = false;
    std::vector<int8_t> mNhan;
    std::string title;
    int countRemainGift = 0;

    QuayOcSenScreen();

    void paint(mGraphics& g) override;
    void commandPointer(int index, int subIndex) override;
    void setPosPotion() override;
    void paintVongQuay(mGraphics& g) override;
    void loadImgVongQuay() override;
    void UpdateStepQuaySo() override;
    int updateNumve() override;

    void SetmNhan(std::vector<int8_t> m);
    // The server's chosen cell; a cell outside the list or already taken starts no spin.
    void SetIndexQuaySo(int8_t index);
    void IncreaseIndexShowPotion();
    bool isTaken(int i) const;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    // Moves the highlight one step and clicks when it moved.
    void stepHighlight();
    void finishSpin();
};
