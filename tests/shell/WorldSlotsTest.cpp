#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "worldserver/engine/Slots.h"
#include "worldserver/engine/WorldState.h"

// The slots a subsystem keeps its state in: one value per type, made at the first ask and kept
// from then on, apart for the world and for each session.
namespace {

using namespace worldserver;

struct Tally {
    int count = 0;
};
struct Names {
    std::vector<std::string> seen;
};

TEST(WorldSlots, OneValuePerTypeKeptBetweenAsks) {
    Slots slots;
    slots.get<Tally>().count = 3;
    slots.get<Names>().seen.push_back("Dorrin Vash");
    ++slots.get<Tally>().count;

    EXPECT_EQ(slots.get<Tally>().count, 4);
    ASSERT_EQ(slots.get<Names>().seen.size(), 1u);
    EXPECT_EQ(slots.get<Names>().seen[0], "Dorrin Vash");
    EXPECT_EQ(&slots.get<Tally>(), &slots.get<Tally>());
}

TEST(WorldSlots, FindDoesNotMakeTheValue) {
    Slots slots;
    EXPECT_EQ(slots.find<Tally>(), nullptr);
    EXPECT_EQ(slots.find<Tally>(), nullptr);
    slots.get<Tally>().count = 7;
    ASSERT_NE(slots.find<Tally>(), nullptr);
    EXPECT_EQ(slots.find<Tally>()->count, 7);
    EXPECT_EQ(slots.find<Names>(), nullptr);
}

TEST(WorldSlots, EachSessionAndTheWorldKeepTheirOwn) {
    Session first;
    Session second;
    first.part<Tally>().count = 2;
    second.part<Tally>().count = 9;
    EXPECT_EQ(first.part<Tally>().count, 2);
    EXPECT_EQ(second.part<Tally>().count, 9);

    // A session moved into the world's map keeps what its subsystems held.
    std::map<int, Session> sessions;
    sessions[5] = std::move(first);
    EXPECT_EQ(sessions[5].part<Tally>().count, 2);
    EXPECT_EQ(sessions[6].parts.find<Tally>(), nullptr);
}

}  // namespace
