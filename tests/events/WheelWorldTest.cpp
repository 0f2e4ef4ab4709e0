/*
 * Each test feeds request bytes to a World through handle and decodes the frames that come back,
 * reading the character's bag where the frames cannot tell enough. ticketsIn and spinIn reduce
 * those frames to a ticket count and to a spin's rewards, and they keep "nothing was sent" apart
 * from a real zero. A test enters the game, talks to the keeper and only then uses the wheel,
 * because that talk gives the tickets. The wheel actions used are 1 for one spin, 2 for nine, 3
 * for the prize list and 4 for buying.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's prize wheel without a client: the wheel keeper opens it and hands out the
// first tickets, spins cost tickets and their prizes follow the world's seed, and requests the
// wheel cannot take change nothing.
namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int16_t kKeeper = 17;
constexpr int16_t kTicket = 232;

// The ticket count of the last potion list among the frames; nullopt when none went out.
std::optional<int> ticketsIn(const std::vector<Outgoing>& out) {
    std::optional<int> tickets;
    for (const auto& o : of(out, cmd::UPDATE_INVENTORY)) {
        BodyReader r(o.body);
        // Reads from left to right and stops at the first mismatch, so frames of another kind or
        // category are skipped and leave the count as it was.
        if (r.byte() != 0 || r.byte() != worldserver::CAT_POTION) continue;
        const int n = r.byte();
        // A potion list without the ticket gives 0, not nullopt; this is how a spin that uses the
        // last ticket is seen.
        int found = 0;
        for (int i = 0; i < n; ++i) {
            const int16_t id = r.shortv();
            const int16_t count = r.shortv();
            if (id == kTicket) found = count;
        }
        EXPECT_TRUE(r.ok());
        // A leftover byte means that the entries are not pairs of shorts. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(r.remaining(), 0u);
        tickets = found;
    }
    return tickets;
}

struct Reward {
    int category;
    std::string name;
    int icon;
    int count;
};

// A spin's answer: its op and its rewards; the op is -1 when no wheel answer went out.
struct Spin {
    int op = -1;
    std::vector<Reward> rewards;
};

Spin spinIn(const std::vector<Outgoing>& out) {
    Spin s;
    const auto answers = of(out, cmd::QUAY_SO);
    if (answers.empty()) return s;
    // A second answer to one request fails the test, though the first is still decoded.
    EXPECT_EQ(answers.size(), 1u);
    BodyReader r(answers[0].body);
    s.op = r.byte();
    const int n = r.byte();
    for (int i = 0; i < n; ++i) {
        Reward w;
        w.category = r.byte();
        w.name = r.utf();
        w.icon = r.shortv();
        w.count = r.intv();
        // The last byte of a reward is read without being checked; left unread, it would become
        // the next reward's category.
        r.byte();
        s.rewards.push_back(w);
    }
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
    return s;
}

// The helpers are static and take the world as an argument, so a test can drive a second world
// beside the fixture's own.
class WheelWorldTest : public ::testing::Test {
protected:
    explicit WheelWorldTest(uint32_t seed = 7) : world(makeContent(), seed, pictures) {}
    // In the game with the starting bag given.
    static void enter(World& w) {
        worldbodies::enterHarbour(w);
        worldbodies::tickUntil(w, cmd::UPDATE_INVENTORY, 20);
    }
    static std::vector<Outgoing> talk(World& w, int16_t npc) {
        return w.handle(0, cmd::SHOP_NPC, BodyWriter().shortv(npc).take());
    }
    static std::vector<Outgoing> wheel(World& w, int action) {
        return w.handle(0, cmd::QUAY_SO, BodyWriter().byte(action).take());
    }
    // Buys until the stack holds count tickets.
    static void buyTo(World& w, int count) {
        // Ends when the count is reached, when a reply carries no potion list, or after 20
        // requests. A target above the pouch's limit therefore ends at the first refusal.
        for (int i = 0; i < 20; ++i) {
            const auto held = ticketsIn(wheel(w, 4));
            if (!held || *held >= count) return;
        }
    }
    // Must stay declared before world: members are built in declaration order, and world's
    // constructor is given pictures.
    Pictures pictures;
    World world;
};

TEST_F(WheelWorldTest, TheKeeperOpensTheWheelListsItsPrizesAndHandsOutTheFirstTicketsOnce) {
    enter(world);
    const auto first = talk(world, kKeeper);
    const auto opened = of(first, cmd::QUAY_SO);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].body, Bytes{0}) << "op 0 opens the wheel";
    EXPECT_EQ(ticketsIn(first), 3);
    EXPECT_EQ(ticketsIn(talk(world, kKeeper)), std::nullopt) << "the welcome is given once";
    EXPECT_TRUE(of(talk(world, 1), cmd::QUAY_SO).empty()) << "another NPC keeps her own menu";
    EXPECT_EQ(
        of(world.handle(0, cmd::CMD_GET_TEMPLATE, BodyWriter().byte(worldserver::CAT_POTION).shortv(kTicket).take()),
           cmd::CMD_GET_TEMPLATE)
            .size(),
        1u)
        << "the bag can name the ticket";

    const auto listed = of(wheel(world, 3), cmd::QUAY_SO);
    ASSERT_EQ(listed.size(), 1u);
    BodyReader r(listed[0].body);
    EXPECT_EQ(r.byte(), 3);
    const int n = r.byte();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 14) << "the wheel has room for fourteen";
    std::set<int> icons;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(r.byte(), worldserver::CAT_POTION);
        icons.insert(r.shortv());
    }
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
    // The set drops repeats, so five prizes of which two share a picture would leave 4 icons
    // against an n of 5.
    EXPECT_EQ(static_cast<int>(icons.size()), n) << "each prize its own picture";
}

TEST_F(WheelWorldTest, SpinsCostTicketsAndTheirPrizesFollowTheSeed) {
    enter(world);
    talk(world, kKeeper);
    // Discards the notes made by entering and talking, so that the next call returns the spin's
    // note alone.
    world.takeNotes();
    const auto once = wheel(world, 1);
    const Spin s = spinIn(once);
    EXPECT_EQ(s.op, 1);
    ASSERT_EQ(s.rewards.size(), 1u);
    EXPECT_EQ(s.rewards[0].category, worldserver::CAT_POTION);
    EXPECT_FALSE(s.rewards[0].name.empty());
    EXPECT_GT(s.rewards[0].count, 0);
    EXPECT_EQ(ticketsIn(once), 2);
    const auto notes = world.takeNotes();
    ASSERT_EQ(notes.size(), 1u);
    // The expected note is built from the decoded reward, so the note and the frame must agree on
    // name, count and icon.
    EXPECT_EQ(notes[0], "wheel spin of 1 once prize=" + s.rewards[0].name + " x" + std::to_string(s.rewards[0].count) +
                            " icon=" + std::to_string(s.rewards[0].icon) + " tickets=2");

    // Nine turns need nine tickets: refused with a dialog, then paid after buying.
    const auto poor = wheel(world, 2);
    EXPECT_EQ(spinIn(poor).op, -1);
    EXPECT_EQ(of(poor, cmd::DIALOG_SERVER).size(), 1u);
    EXPECT_EQ(ticketsIn(poor), std::nullopt);
    // Has to land on exactly 9, starting from the 2 tickets left: the nine turns below are
    // expected to leave 0, and one ticket too many would also pay for the last spin.
    buyTo(world, 9);
    const auto many = wheel(world, 2);
    const Spin m = spinIn(many);
    EXPECT_EQ(m.op, 2);
    EXPECT_EQ(m.rewards.size(), 9u);
    EXPECT_EQ(ticketsIn(many), 0);
    EXPECT_EQ(spinIn(wheel(world, 1)).op, -1) << "the last ticket is spent";

    // Another world of the same seed rolls the same prizes.
    World again(makeContent(), 7, pictures);
    enter(again);
    talk(again, kKeeper);
    const Spin s2 = spinIn(wheel(again, 1));
    ASSERT_EQ(s2.rewards.size(), 1u);
    EXPECT_EQ(s2.rewards[0].name, s.rewards[0].name);
}

TEST_F(WheelWorldTest, BuyingStopsAtAFullPouch) {
    enter(world);
    talk(world, kKeeper);
    // 100 is out of reach on purpose, so the buying goes on until it is refused; the request after
    // it then shows a refusal by itself.
    buyTo(world, 100);
    const auto full = wheel(world, 4);
    EXPECT_EQ(ticketsIn(full), std::nullopt);
    EXPECT_EQ(of(full, cmd::DIALOG_SERVER).size(), 1u);
    Character c;
    ASSERT_TRUE(world.character(1, c));
    int held = 0;
    // The refusal sends no list, so the bag itself is read. Counts are added over all its entries,
    // which makes 12 the limit for the tickets together and not for one stack.
    for (const auto& b : c.bag) {
        if (b.category == worldserver::CAT_POTION && b.id == kTicket) held += b.count;
    }
    EXPECT_EQ(held, 12);
}

TEST_F(WheelWorldTest, RequestsTheWheelCannotTakeChangeNothing) {
    struct Case {
        const char* what;
        Bytes body;
        bool inGame;
    };
    const Case cases[] = {
        {"an empty body", {}, true},
        {"a byte too many", {1, 0}, true},
        {"an unknown action", {7}, true},
        {"a negative action", {0xFF}, true},
        {"a spin before entering the game", {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps one request's effect from hiding or causing another's.
        World w(makeContent(), 7, pictures);
        if (c.inGame) {
            enter(w);
            talk(w, kKeeper);
        }
        // Sends the raw body, since the wheel helper writes exactly one byte and could not make
        // the empty or the two-byte request.
        const auto out = w.handle(0, cmd::QUAY_SO, c.body);
        EXPECT_TRUE(of(out, cmd::QUAY_SO).empty());
        EXPECT_EQ(ticketsIn(out), std::nullopt);
        Character held;
        ASSERT_TRUE(w.character(1, held));
        int tickets = 0;
        for (const auto& b : held.bag) {
            if (b.id == kTicket) tickets += b.count;
        }
        // The 3 are the keeper's welcome tickets, and without entering there was no talk and so
        // none. If {1, 0} were taken as a spin by its first byte, 2 would be left.
        EXPECT_EQ(tickets, c.inGame ? 3 : 0);
    }
}

}  // namespace
