#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/ChatDetail.h"

class MainSudo;

// The own relation in the group: the own figure, the role and level, the points bar and the
// server's further lines. Read only.
class Sudo_Info : public ChatDetail {
public:
    // Sections: player, information, (none), statistics.
    static constexpr int SECTIONS = 4;

    // The personal information lines, label and value; replaced by each information message.
    struct Entry {
        std::string label;
        std::string value;
    };
    static std::vector<Entry> vecInfoCanhan;
    // The information tab of the most recently built window.
    static std::shared_ptr<Sudo_Info> instance;
    // Experience percentage shown as a bar.
    static int16_t exp;

    std::shared_ptr<MainSudo> sudo;
    // Rows of the statistics, at least 2.
    int hplus = 2;
    std::array<int, 6> hCam{0, 4, 8, 16, 20, 20};

    // The window that builds it makes it the instance.
    Sudo_Info(const std::string& name, int8_t type, std::shared_ptr<MainSudo> record);

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    // Rows of the statistics and a new camera over them.
    void setHplus();
    void setXCam() override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
