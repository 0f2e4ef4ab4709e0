/*
 * Checks a named slot that forwards calls to the object filling it. Both tests share one file-wide
 * slot, so the first empties it before looking and the second leaves it empty through
 * HookSlot::clearAll().
 */
#include "base/Hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int greet(int n) = 0;
};

struct Doubler final : Greeter {
    int greet(int n) override { return 2 * n; }
};

Hook<Greeter> greeterSlot{"HookTest::greeterSlot"};

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(HookTest, AnEmptySlotIsListedAndRefusesACallByName) {
    greeterSlot.clear();
    EXPECT_EQ(greeterSlot.get(), nullptr);
    EXPECT_TRUE(listed(HookSlot::unfilled(), "HookTest::greeterSlot"));
    try {
        // The arrow itself has to throw, before greet() could run on a null object; the message
        // must carry the slot's name.
        greeterSlot->greet(1);
        FAIL() << "an empty slot answered";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("HookTest::greeterSlot"), std::string::npos);
    }
}

TEST(HookTest, AFilledSlotCallsItsFillerUntilCleared) {
    greeterSlot.fill(std::make_shared<Doubler>());
    EXPECT_EQ(greeterSlot->greet(21), 42);
    EXPECT_FALSE(listed(HookSlot::unfilled(), "HookTest::greeterSlot"));
    HookSlot::clearAll();
    EXPECT_FALSE(greeterSlot.filled());
}
