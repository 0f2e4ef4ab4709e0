/*
 * Runs a table of strings through DecimalText::parseInt and checks two things for each: the
 * verdict, and whether the caller's variable was written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/DecimalText.h"

namespace {

using platform::DecimalText;

TEST(DecimalTextTest, OnlyAWholeNumberInRangeIsTaken) {
    struct Case {
        const char* text;
        int min, max;
        bool taken;
        int value;
    };
    const Case cases[] = {
        {"42", 1, 100, true, 42},
        {"1", 1, 100, true, 1},
        {"100", 1, 100, true, 100},
        {"0", 1, 100, false, 0},
        {"101", 1, 100, false, 0},
        {"-5", -10, 10, true, -5},
        {"", 0, 10, false, 0},
        {" 4", 0, 10, false, 0},
        {"4 ", 0, 10, false, 0},
        {"+4", 0, 10, false, 0},
        {"4x", 0, 10, false, 0},
        {"0x10", 0, 100, false, 0},
        {"2147483647", 0, INT_MAX, true, INT_MAX},
        {"2147483648", 0, INT_MAX, false, 0},
    };
    for (const Case& c : cases) {
        // -777 lies outside every range in the table, so finding it afterwards proves that a
        // refused text wrote nothing: "101" with 1..100 gives false and out stays -777.
        int out = -777;
        EXPECT_EQ(DecimalText::parseInt(c.text, c.min, c.max, out), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(out, c.taken ? c.value : -777) << '"' << c.text << "\" changes the value only when taken";
    }
}

}  // namespace
