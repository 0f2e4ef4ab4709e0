#include <gtest/gtest.h>

#include <string>

#include "worldserver/engine/Speech.h"

// A typed line the world passes on is cut to its limit without splitting a character.
namespace {

using worldserver::capped;

TEST(WorldSpeech, CappedCutsAtACharacterBoundary) {
    struct Case {
        std::string text;
        size_t limit;
        std::string kept;
    };
    // "ă" and "ơ" are two bytes each, "ế" three.
    const Case cases[] = {
        {"short", 10, "short"},
        {"exact", 5, "exact"},
        {"longer line", 6, "longer"},
        {"aă", 2, "a"},
        {"ăơ", 3, "ă"},
        {"ăơ", 4, "ăơ"},
        {"bến", 3, "b"},
        {"bến", 4, "bế"},
        {"ă", 1, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(capped(c.text, c.limit), c.kept) << c.text << " at " << c.limit;
}

}  // namespace
