/*
 * Checks a countdown that takes whole seconds off as MotherCanvas::timeNow advances, and the text
 * made from the seconds left. The tests set the clock, call CheckUpdate() or
 * updateTimeCountDownTicket(), then read timeCountDown and tickBeginCount, the moment from which
 * the next second is measured. The text also depends on MotherCanvas::gameTick, which makes the
 * colon blink. A separate test covers how two attribute records narrow their values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CountDownTicket.h"
#include "base/Main_Attribute.h"
#include "base/MaxLevelAttribute.h"
#include "ui/GameCanvas.h"

namespace {

// Clock and tick are static and shared with other tests, so they are set before each test and put
// back to 0 after it.
class CountDownTicketTest : public ::testing::Test {
protected:
    void SetUp() override {
        MotherCanvas::timeNow = 5'000'000;
        MotherCanvas::gameTick = 0;
    }
    void TearDown() override {
        MotherCanvas::timeNow = 0;
        MotherCanvas::gameTick = 0;
    }
    // Sets the clock to an absolute moment. Offsets are measured from the start, not from the
    // previous call.
    static void at(int64_t startMs, int64_t offsetMs) { MotherCanvas::timeNow = startMs + offsetMs; }
};

TEST_F(CountDownTicketTest, IdleUntilStarted) {
    CountDownTicket c;
    EXPECT_EQ(c.timeCountDown, 0);
    EXPECT_EQ(c.strInfo, "");
    EXPECT_EQ(c.CheckUpdate(), -1);
    // Starting with zero seconds does not start a count: the answer stays -1, not 0.
    c.setCountDown(0);
    EXPECT_EQ(c.CheckUpdate(), -1);
}

TEST_F(CountDownTicketTest, ASecondPassesAfterMoreThan1000Ms) {
    const int64_t start = MotherCanvas::timeNow;
    CountDownTicket c;
    c.setCountDown(3);
    struct Step {
        int64_t offset;
        // 1 while the count runs, 0 on the call that brings it to its end, -1 from then on.
        int check;
        int left;
    };
    const Step steps[] = {
        {0, 1, 3}, {1000, 1, 3}, {1001, 1, 2}, {2000, 1, 2}, {2002, 1, 1}, {3003, 0, 0}, {9000, -1, 0},
    };
    for (const auto& s : steps) {
        at(start, s.offset);
        // This call does the counting, so it must come before timeCountDown is read.
        EXPECT_EQ(c.CheckUpdate(), s.check) << s.offset;
        EXPECT_EQ(c.timeCountDown, s.left) << s.offset;
    }
    // A new start runs again from the current clock.
    c.setCountDown(2);
    EXPECT_EQ(c.tickBeginCount, MotherCanvas::timeNow);
    EXPECT_EQ(c.CheckUpdate(), 1);
}

TEST_F(CountDownTicketTest, CatchesUpAfterAPauseWithoutDrift) {
    const int64_t start = MotherCanvas::timeNow;
    CountDownTicket c;
    c.setCountDown(100);
    at(start, 50'500);
    c.updateTimeCountDownTicket();
    EXPECT_EQ(c.timeCountDown, 50);
    // After 50.5 seconds, 50 are taken off and the begin mark moves by exactly 50,000 ms. The
    // remaining 500 ms still count towards the next second.
    EXPECT_EQ(c.tickBeginCount, start + 50'000);
    // The next second ends 1000 ms after the 50th whole second, not after the update.
    at(start, 51'000);
    c.updateTimeCountDownTicket();
    EXPECT_EQ(c.timeCountDown, 50);
    at(start, 51'001);
    c.updateTimeCountDownTicket();
    EXPECT_EQ(c.timeCountDown, 49);
    // Two seconds exactly are not yet a pause: only one second passes.
    at(start, 53'000);
    c.updateTimeCountDownTicket();
    EXPECT_EQ(c.timeCountDown, 48);
}

TEST_F(CountDownTicketTest, LongPauseRunsOutBelowZeroAndShowsZero) {
    const int64_t start = MotherCanvas::timeNow;
    CountDownTicket c;
    c.setCountDown(5);
    at(start, 3'600'000);
    // An hour has passed on a five-second count. The end is still reported once as 0, and the next
    // check gives -1.
    EXPECT_EQ(c.CheckUpdate(), 0);
    EXPECT_LT(c.timeCountDown, 0);
    EXPECT_EQ(CountDownTicket::timeShow(c.timeCountDown), "00:00");
    EXPECT_EQ(CountDownTicket::hourPieces(c.timeCountDown, 3, 4, 0).front().text, "00:00");
    EXPECT_EQ(c.CheckUpdate(), -1);

    // A clock far in the future does not wrap the count.
    c.setCountDown(1);
    // 2^50 ms is about 1.1e12 seconds, far more than a 32-bit int holds, so narrowing before the
    // subtraction could give a wrong count.
    MotherCanvas::timeNow += int64_t{1} << 50;
    EXPECT_EQ(c.CheckUpdate(), 0);
    EXPECT_LT(c.timeCountDown, 0);
}

TEST_F(CountDownTicketTest, TimeText) {
    struct Row {
        int seconds;
        int tick;
        std::string text;
    };
    // From 3600 seconds up the text is hours and minutes: 3725 is 1 h 2 min 5 s, shown as 1:02.
    // Its colon is blank in the last 5 of every 25 ticks; 11999 leaves 24 and is blank. Below an
    // hour it is minutes and seconds with a steady colon.
    const Row rows[] = {
        {3600, 0, "1:00"},     {3600, 19, "1:00"}, {3600, 20, "1 00"},  {3600, 24, "1 00"},   {3600, 25, "1:00"},
        {3600, 11999, "1 00"}, {3725, 0, "1:02"},  {36000, 0, "10:00"}, {359999, 0, "99:59"}, {3599, 20, "59:59"},
        {600, 0, "10:00"},     {125, 0, "02:05"},  {60, 0, "01:00"},    {59, 20, "00:59"},    {7, 0, "00:07"},
        {0, 0, "00:00"},       {-42, 0, "00:00"},
    };
    for (const auto& r : rows) {
        MotherCanvas::gameTick = r.tick;
        EXPECT_EQ(CountDownTicket::timeShow(r.seconds), r.text) << r.seconds << " tick " << r.tick;
    }
}

TEST_F(CountDownTicketTest, HourDisplayPieces) {
    using P = CountDownTicket::TextPiece;
    auto same = [](const std::vector<P>& got, const std::vector<P>& want) {
        // Stops this helper before it indexes lists of different length. The test itself goes on.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].text, want[i].text) << i;
            EXPECT_EQ(got[i].x, want[i].x) << i;
            EXPECT_EQ(got[i].y, want[i].y) << i;
        }
    };
    // 7384 s is 2 h 3 min 4 s; the hour text is 11 pixels wide here.
    EXPECT_EQ(CountDownTicket::hourText(7384), "02");
    // The colon stands 1 pixel after the hour text and the minutes 4 after it: 10 + 11 + 1 = 22
    // and 10 + 11 + 4 = 25.
    same(CountDownTicket::hourPieces(7384, 10, 20, 11), {{"02", 10, 20}, {":", 22, 20}, {"03", 25, 20}});
    MotherCanvas::gameTick = 20;
    // In the blank phase the colon piece is missing altogether, and the minutes keep their place.
    same(CountDownTicket::hourPieces(7384, 10, 20, 11), {{"02", 10, 20}, {"03", 25, 20}});
    MotherCanvas::gameTick = 0;

    EXPECT_EQ(CountDownTicket::hourText(35999), "09");
    EXPECT_EQ(CountDownTicket::hourText(36000), "10");
    EXPECT_EQ(CountDownTicket::hourText(360000), "100");
    same(CountDownTicket::hourPieces(360000 + 59 * 60, 0, 0, 17), {{"100", 0, 0}, {":", 18, 0}, {"59", 21, 0}});
    // Below an hour the plain text is drawn at the given place.
    same(CountDownTicket::hourPieces(3599, 10, 20, 11), {{"59:59", 10, 20}});
}

TEST(AttributeRecordTest, ValuesAreNarrowedToTheirFields) {
    // The type keeps 8 bits, 300 - 256 = 44, and the value 16 bits, 70000 - 65536 = 4464.
    Main_Attribute a(300, 70000, -1, "Power", {});
    EXPECT_EQ(a.type, 44);
    EXPECT_EQ(a.value, 4464);
    EXPECT_EQ(a.valuePlus, -1);
    EXPECT_EQ(a.name, "Power");
    EXPECT_TRUE(a.minfo.empty());

    // Values at the limits of 16 bits pass unchanged, and null entries in the list still count.
    Main_Attribute b(-2, -32768, 32767, "", {nullptr, nullptr});
    EXPECT_EQ(b.type, -2);
    EXPECT_EQ(b.value, -32768);
    EXPECT_EQ(b.valuePlus, 32767);
    EXPECT_EQ(b.minfo.size(), 2u);

    MaxLevelAttribute m(7, "Speed", 12, 40);
    EXPECT_EQ(m.Id, 7);
    EXPECT_EQ(m.name, "Speed");
    EXPECT_EQ(m.value, 12);
    EXPECT_EQ(m.maxValue, 40);
}

}  // namespace
