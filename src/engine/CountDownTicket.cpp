/*
 * Counts seconds down against the canvas clock and turns what is left into text. setCountDown
 * stamps the clock, the update methods take off the whole seconds passed since that stamp and move
 * the stamp along, and the paint methods format the current value without advancing it.
 */
#include "engine/CountDownTicket.h"

#include <climits>

#include "engine/mFont.h"
#include "engine/MotherCanvas.h"

namespace {

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The colon is shown for 20 game ticks out of 25.
bool colonShown() { return MotherCanvas::gameTick % 25 < 20; }

}  // namespace

void CountDownTicket::setCountDown(int time) {
    timeCountDown = time;
    tickBeginCount = MotherCanvas::timeNow;
}

int CountDownTicket::CheckUpdate() {
    // The update that uses up the time gives 0 and later calls give -1. If a direct
    // updateTimeCountDownTicket call uses up the last second, CheckUpdate gives -1 with no 0
    // before it.
    if (timeCountDown <= 0) return -1;
    updateTimeCountDownTicket();
    return timeCountDown > 0 ? 1 : 0;
}

void CountDownTicket::updateTimeCountDownTicket() {
    if (timeCountDown <= 0) return;
    int64_t d = MotherCanvas::timeNow - tickBeginCount;
    // With d = 5300, n is 5 and the stamp moves 5000 ms. The 300 ms left over stay for later and
    // are too few for the step below to take another second.
    if (d > 2000) {
        // Not updated for a while (a pause): take all whole seconds at once.
        int64_t n = d / 1000;
        int64_t left = timeCountDown - n;
        timeCountDown = left < INT_MIN ? INT_MIN : static_cast<int>(left);
        tickBeginCount += n * 1000;
    }
    if (MotherCanvas::timeNow - tickBeginCount > 1000) {
        // Each second starts exactly 1000 ms after the last, so no drift builds up.
        tickBeginCount += 1000;
        timeCountDown--;
    }
}

std::string CountDownTicket::timeShow(int seconds) {
    int t = seconds < 0 ? 0 : seconds;
    // 3725 seconds give 1 hour and 62 % 60 = 2 minutes, so "1:02".
    if (t >= 3600) return std::to_string(t / 3600) + (colonShown() ? ":" : " ") + twoDigits(t / 60 % 60);
    if (t >= 60) return twoDigits(t / 60) + ":" + twoDigits(t % 60);
    return "00:" + twoDigits(t);
}

std::string CountDownTicket::hourText(int seconds) {
    int h = seconds / 3600;
    return seconds < 36000 ? twoDigits(h) : std::to_string(h);
}

std::vector<CountDownTicket::TextPiece> CountDownTicket::hourPieces(int seconds, int x, int y, int hourWidth) {
    if (seconds < 3600) return {{timeShow(seconds), x, y}};
    std::vector<TextPiece> pieces{{hourText(seconds), x, y}};
    // Only the colon is left out while it blinks; the minutes keep their x, so the text does not
    // jump.
    if (colonShown()) pieces.push_back({":", x + hourWidth + 1, y});
    pieces.push_back({twoDigits(seconds / 60 % 60), x + hourWidth + 4, y});
    return pieces;
}

void CountDownTicket::paintCountDownTicket(mGraphics& g, mFont& font, int x, int y, int anchor) {
    font.drawString(g, timeShow(timeCountDown), x, y, anchor);
}

void CountDownTicket::paintCountDownTicketHour(mGraphics& g, mFont& font, int x, int y, int anchor) {
    int w = timeCountDown >= 3600 ? font.getWidth(hourText(timeCountDown)) : 0;
    for (const auto& p : hourPieces(timeCountDown, x, y, w)) font.drawString(g, p.text, p.x, p.y, anchor);
}
