/*
 * Turns a chat line's age into a relative time label.
 */
#include "social/MainTextChat.h"

#include "engine/MotherCanvas.h"
#include "ui/text/T.h"

void MainTextChat::setTimePaint() {
    constexpr int64_t minute = 60'000;
    constexpr int64_t hour = 3'600'000;
    constexpr int64_t day = 86'400'000;
    const int64_t d = MotherCanvas::timeNow - timeBegin;
    // Anything under a minute, even a negative age, reads as 1.
    if (d < minute) {
        textTime = "1" + T::phuttruoc;
    } else if (d < hour) {
        textTime = std::to_string(d / minute) + T::phuttruoc;
    } else if (d < day) {
        // The remainder is taken first: 5,400,000 ms gives 1 hour and 30 minutes.
        textTime = std::to_string(d / hour) + T::gio + " " + std::to_string(d % hour / minute) + T::phuttruoc;
    } else if (d < 7 * day) {
        textTime = std::to_string(d / day) + " " + T::ngaytruoc;
    } else {
        textTime = T::hon1tuan;
    }
}
