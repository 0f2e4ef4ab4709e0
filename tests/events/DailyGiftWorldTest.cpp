#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's daily login gift without a client: the calendar on the first entry of a
// day, one claim a day and a notice of what it gave; with the harbour standing up first, the
// calendar waits until the player walks.
namespace {

using namespace worldserver;

// The cells' states of a calendar body.
std::vector<int> statesOf(const Bytes& body) {
    BodyReader r(body);
    r.utf();
    r.utf();
    const int n = r.byte();
    std::vector<int> states;
    for (int i = 0; i < n; ++i) {
        r.byte();
        r.utf();
        r.shortv();
        r.byte();
        r.shortv();
        states.push_back(r.byte());
    }
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
    return states;
}

class DailyGiftWorldTest : public ::testing::Test {
protected:
    // The harbour standing, another window of the arrival, is off unless a test asks.
    DailyGiftWorldTest() : world(makeContent(), 7, pictures) { world.setBoardsAboard(false); }

    // The known account in the game with its map loaded; the calendar if it came within a
    // few world steps.
    std::optional<Bytes> enter(int connection) {
        worldbodies::enterHarbour(world, connection);
        for (int i = 0; i < 5; ++i) {
            for (const auto& o : world.tick()) {
                if (o.connection == connection && o.command == cmd::DAILY_LOGIN) return o.body;
            }
        }
        return std::nullopt;
    }
    std::optional<Bytes> claim(int connection, const Bytes& body) {
        notice.reset();
        std::optional<Bytes> calendar;
        for (const auto& o : world.handle(connection, cmd::DAILY_LOGIN, body)) {
            if (o.connection != connection) continue;
            if (o.command == cmd::DAILY_LOGIN) calendar = o.body;
            if (o.command == cmd::NOTIFY_SERVER) {
                BodyReader r(o.body);
                r.byte();
                notice = r.utf();
            }
        }
        return calendar;
    }
    // The notice that came with the last claim.
    std::optional<std::string> notice;
    bool noted(const std::string& part) {
        for (const auto& line : world.takeNotes()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Pictures pictures;
    World world;
};

TEST_F(DailyGiftWorldTest, TheFirstEntryOfADayBringsTheCalendarAndOneClaim) {
    world.setDailyGifts(true, 10);
    const auto offered = enter(0);
    ASSERT_TRUE(offered);
    // Day 10 is cell 3: the days before it ticked, today lit.
    EXPECT_EQ(statesOf(*offered), (std::vector<int>{2, 2, 2, 1, 0, 0, 0}));
    const auto answer = claim(0, BodyWriter().byte(0).take());
    ASSERT_TRUE(answer);
    EXPECT_EQ(statesOf(*answer), (std::vector<int>{2, 2, 2, 2, 0, 0, 0}));
    // Cell 3 holds four of its piece: the notice names them.
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, "Đã nhận quà hôm nay: La bàn x4.");
    EXPECT_TRUE(noted("daily gift of 1 claimed day=10"));
    EXPECT_FALSE(claim(0, BodyWriter().byte(0).take()));
    EXPECT_TRUE(noted("claimed already"));

    // The same day again: no calendar. The next day: the calendar, and a claim again.
    world.disconnected(0);
    EXPECT_FALSE(enter(1));
    world.disconnected(1);
    world.setDailyGifts(true, 11);
    const auto nextDay = enter(2);
    ASSERT_TRUE(nextDay);
    EXPECT_EQ(statesOf(*nextDay), (std::vector<int>{2, 2, 2, 2, 1, 0, 0}));
    EXPECT_TRUE(claim(2, BodyWriter().byte(0).take()));
}

TEST_F(DailyGiftWorldTest, WithTheStandingUpTheCalendarWaitsUntilThePlayerWalks) {
    world.setBoardsAboard(true);
    world.setDailyGifts(true, 10);
    EXPECT_FALSE(enter(0)) << "the standing first";
    // Reported where it stood when the standing came: still behind the window.
    Character sailor;
    ASSERT_TRUE(world.character(1, sailor));
    world.handle(0, cmd::OBJ_MOVE, BodyWriter().shortv(sailor.x).shortv(sailor.y).take());
    for (int i = 0; i < 5; ++i) {
        for (const auto& o : world.tick()) EXPECT_NE(o.command, cmd::DAILY_LOGIN);
    }
    // A step elsewhere: the standing was closed, and the calendar comes.
    world.handle(0, cmd::OBJ_MOVE, BodyWriter().shortv(static_cast<int16_t>(sailor.x - 24)).shortv(sailor.y).take());
    bool offered = false;
    for (int i = 0; i < 5 && !offered; ++i) {
        for (const auto& o : world.tick()) offered = offered || o.command == cmd::DAILY_LOGIN;
    }
    EXPECT_TRUE(offered);
}

TEST_F(DailyGiftWorldTest, OddClaimsAndAWorldWithoutGiftsGetNothing) {
    world.setDailyGifts(false);
    EXPECT_FALSE(enter(0)) << "switched off";
    EXPECT_FALSE(claim(0, BodyWriter().byte(0).take()));
    world.disconnected(0);
    world.setDailyGifts(true, 3);
    ASSERT_TRUE(enter(1));
    for (const Bytes& body : {Bytes{}, BodyWriter().byte(0).byte(0).take(), BodyWriter().byte(4).take()}) {
        EXPECT_FALSE(claim(1, body));
    }
    EXPECT_TRUE(claim(1, BodyWriter().byte(0).take()));
}

}  // namespace
