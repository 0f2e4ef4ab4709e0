#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/StaticState.h"

namespace {

// Two owners of statics as a class of the game would have them.
struct Counter {
    static int value;
    static std::vector<std::string> calls;
    static void resetStatics() {
        value = 7;
        calls.push_back("Counter");
    }
};
int Counter::value = 7;
std::vector<std::string> Counter::calls;

struct Flag {
    static bool on;
    static void resetStatics() {
        on = false;
        Counter::calls.push_back("Flag");
    }
};
bool Flag::on = false;

CORVESSA_STATIC_RESET(Counter);
CORVESSA_STATIC_RESET(Flag);
// A second registration of the same class is one entry.
CORVESSA_STATIC_RESET(Counter);

size_t position(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}

TEST(StaticStateTest, ResetAllRunsEveryRegisteredResetOnceInOrder) {
    const auto owners = StaticState::owners();
    ASSERT_LT(position(owners, "Counter"), owners.size());
    ASSERT_LT(position(owners, "Flag"), owners.size());
    EXPECT_LT(position(owners, "Counter"), position(owners, "Flag"));
    EXPECT_EQ(std::count(owners.begin(), owners.end(), "Counter"), 1);

    Counter::value = 99;
    Flag::on = true;
    Counter::calls.clear();
    StaticState::resetAll();
    EXPECT_EQ(Counter::value, 7);
    EXPECT_FALSE(Flag::on);
    EXPECT_EQ(Counter::calls, (std::vector<std::string>{"Counter", "Flag"}));
}

TEST(StaticStateTest, NoResetIsNotRegistered) {
    const auto before = StaticState::owners();
    EXPECT_FALSE(StaticState::add("Nothing", nullptr));
    EXPECT_EQ(StaticState::owners(), before);
}

// The test program resets every registered class before each case, so what one case leaves
// behind is gone in the next (the cases run in the order written).
TEST(StaticStateTest, EachCaseStartsFromTheStartValues1) {
    EXPECT_EQ(Counter::value, 7);
    Counter::value = 12;
}
TEST(StaticStateTest, EachCaseStartsFromTheStartValues2) { EXPECT_EQ(Counter::value, 7); }

}  // namespace
