#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Hook.h"

class mFont;
class mGraphics;

// One notice of the heads-up display's notice bar, or a quick-chat line. The display draws
// the text with its left end at (bar right - x), clipped to the bar, and drops the notice
// once isRemove is set.
class InfoShowNotify {
public:
    // The display's notice bar (scene/).
    struct NoticeBar {
        virtual ~NoticeBar() = default;
        // Width of the bar's picture.
        virtual int width() = 0;
    };
    static Hook<NoticeBar> noticeBar;

    static constexpr int8_t INFO_NOR = 0;
    static constexpr int8_t INFO_IMP = 1;
    static constexpr int8_t INFO_SPE = 2;
    static constexpr int8_t INFO_TOWER_MEM = 3;
    static constexpr int8_t INFO_TOWER_CAPTION = 4;
    static constexpr int8_t INFO_FIGHT = 5;
    static constexpr int8_t INFO_PLAYER = 10;

    std::string strShow;
    bool isRemove = false;
    // The notice advances.
    bool isPaint = true;
    // A crew icon shown before the text; -1 none.
    int16_t iconClan = -1;
    std::shared_ptr<mFont> fontpaint;
    int time = 0;
    // How far the text's left end stands left of the bar's right end.
    int x = 0;
    // Vertical slide-in offset.
    int y = 0;
    // Text width.
    int w = 0;
    int speed = 0;
    // Life in updates.
    int maxtime = 0;
    int8_t type = INFO_NOR;

    InfoShowNotify(const std::string& text, int type);

    // Prepares the notice; an empty text only marks it removed.
    void setValue(std::shared_ptr<mFont> font);
    // The given font, else the font of the notice's type.
    void setFont(std::shared_ptr<mFont> font);
    void update();
    // Tower lines right-aligned at (x, y), outlined: members in white, the caption in yellow.
    void paintQuickChat(mGraphics& g, int x, int y);
};
