#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/ChatDetail.h"

class InputDialog;
class MainClan;
class iCommand;
class mFont;

// The crew window's information tab: identity, figures, the five crew attributes and the
// notice, with the officers' actions (spend a point, level the crew up, post a notice).
class Clan_Info : public ChatDetail {
public:
    static constexpr int CMD_ATTRI = 1;
    static constexpr int CMD_STATUS = 2;
    static constexpr int CMD_LEVEL_UP = 3;
    static constexpr int CMD_SEND_STATUS = 4;
    // Sections: identity, figures, attributes, notice.
    static constexpr int SECTIONS = 4;

    // Labels in the white small font, values in the white bold small font.
    static std::shared_ptr<mFont> fontpaint, fontInfo;

    // The crew shown; bound by the window.
    std::shared_ptr<MainClan> clan;
    std::vector<int> posValueName;
    // The notice wrapped to the tab.
    std::vector<std::string> strInfo;
    std::shared_ptr<iCommand> cmdAttri, cmdStatus, cmdLevelUp;
    // The focused attribute, 0 to 4.
    int indexFocusAtt = 0;
    std::shared_ptr<InputDialog> input;
    // Rows of the notice, at least 2.
    int hplus = 2;
    // The flag's animation: the tick of the last frame step and the frame shown.
    int lastTick = 0, framepaint = 0;
    // Rows scrolled to for each section.
    std::array<int, 6> hCam{0, 4, 8, 16, 20, 20};

    Clan_Info(const std::string& name, int8_t type, std::shared_ptr<MainClan> crew = nullptr)
        : ChatDetail(name, type), clan(std::move(crew)) {}

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    // Wraps the notice to width.
    void getmStrInfo(const std::string& text, int width);
    void setXCam() override;
    // The centre command that fits the focused section and the own rank.
    void setCmd();
    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    // The crew flag centred at (cx, cy); a strip of frames animates.
    void paintFlag(mGraphics& g, int16_t icon, int cx, int cy);
    static bool captain();
    bool pointsLeft() const;
};
