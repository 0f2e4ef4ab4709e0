/*
 * Exercises a static queue of typed text that all tests share, so each test clears it before and
 * after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/TextInput.h"

namespace {

using platform::TextInput;

TEST(TextInputTest, PiecesComeOutInOrderAndOldOnesAreDroppedPastTheCap) {
    TextInput::clear();
    TextInput::push("");
    EXPECT_EQ(TextInput::pending(), 0u) << "empty text is nothing";
    // Ten pushes beyond the cap drop "0" to "9", leaving "10" as the oldest.
    for (size_t i = 0; i < TextInput::MaxPending + 10; ++i) TextInput::push(std::to_string(i));
    EXPECT_EQ(TextInput::pending(), TextInput::MaxPending);
    EXPECT_EQ(TextInput::pop().value_or(""), "10");
    TextInput::clear();
    EXPECT_FALSE(TextInput::pop());
}

TEST(TextInputTest, AnotherThreadMayPush) {
    TextInput::clear();
    std::thread t([] {
        for (int i = 0; i < 100; ++i) TextInput::push("á");
    });
    // Joining first makes the count final.
    t.join();
    EXPECT_EQ(TextInput::pending(), 100u);
    TextInput::clear();
}

}  // namespace
