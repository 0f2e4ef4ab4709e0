#pragma once

#include <cstdint>
#include <string>
#include <vector>

class mFont;
class mGraphics;

// A countdown in whole seconds of the canvas clock. It only moves when its owner updates it
// and catches up at once after the owner was not updated for a while.
class CountDownTicket {
public:
    // One text of the hour display and where it goes.
    struct TextPiece {
        std::string text;
        int x;
        int y;
    };

    CountDownTicket() = default;

    // Starts a countdown of time seconds from now.
    void setCountDown(int time);
    // -1 when not running; else advances it and gives 1 while time remains, 0 when it ran out.
    int CheckUpdate();
    void updateTimeCountDownTicket();

    // "h:mm" from an hour up (the colon blinks with the game tick), else "mm:ss". Negative
    // times show as 0.
    static std::string timeShow(int seconds);
    // The hour text of the hour display: two digits below ten hours.
    static std::string hourText(int seconds);
    // What the hour display draws for the given seconds: from an hour up the hours, the
    // blinking colon and the minutes placed after the hour text's width; below an hour
    // timeShow at (x, y).
    static std::vector<TextPiece> hourPieces(int seconds, int x, int y, int hourWidth);

    void paintCountDownTicket(mGraphics& g, mFont& font, int x, int y, int anchor);
    void paintCountDownTicketHour(mGraphics& g, mFont& font, int x, int y, int anchor);

    int timeCountDown = 0;
    int64_t tickBeginCount = 0;
    // Carried for the owner; the countdown never reads them.
    std::string strInfo;
    int8_t typeTime = 0;
    int valueLeft = 0;
    int valueright = 0;
};
