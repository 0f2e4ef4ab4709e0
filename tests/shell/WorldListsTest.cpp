/*
 * Expands the world's and the client's macro lists into constexpr tables of names and numbers,
 * then looks each world name up in the client's table and compares the numbers. The same lookups
 * serve the static_asserts, which stop the build on a difference, and the tests, which report
 * entry by entry. The comparison runs one way: a name that only the client has is ignored. A
 * separate check looks for repeats inside a single list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "effects/SkillEffectIds.h"
#include "net/CommandIds.h"
#include "world/CategoryIds.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/CommandList.h"
#include "worldserver/engine/SkillEffectList.h"

// The world writes the wire a second time, with its own lists of command numbers, item
// categories and skill effects; every name it knows must stand for the number the client gives it. A
// difference is settled against what the message is, never by copying one list into the other.
namespace {

struct Named {
    int number;
    const char* name;
};

// The name is stringised, so entries on the two sides match by the exact spelling of their
// identifiers.
#define NAMED_ENTRY(name, number) {number, #name},
constexpr Named kWorldCommands[] = {WORLD_COMMANDS(NAMED_ENTRY)};
constexpr Named kWorldCategories[] = {WORLD_CATEGORIES(NAMED_ENTRY)};
constexpr Named kClientCategories[] = {CORVESSA_CATEGORIES(NAMED_ENTRY)};
constexpr Named kWorldEffects[] = {WORLD_SKILL_EFFECTS(NAMED_ENTRY)};
// Expands to nothing, so client effects listed by number alone leave no entry in kClientEffects.
#define UNNAMED_ENTRY(number)
constexpr Named kClientEffects[] = {CORVESSA_SKILL_EFFECT_IDS(NAMED_ENTRY, UNNAMED_ENTRY)};
#undef UNNAMED_ENTRY
#undef NAMED_ENTRY

// No entry of that name; below every number of every list.
constexpr int kNone = std::numeric_limits<int>::min();

// Scans in list order and returns the first match, or kNone; constexpr because the static_assert
// below calls it.
constexpr int clientCommand(const char* name) {
    for (const commands::Entry& e : commands::kAll) {
        if (commands::sameText(e.constant, name)) return e.number;
    }
    return kNone;
}

template <size_t N>
constexpr int numberIn(const Named (&list)[N], const char* name) {
    for (const Named& e : list) {
        if (commands::sameText(e.name, name)) return e.number;
    }
    return kNone;
}

// A name the client lacks also fails here, since kNone equals no listed number.
constexpr bool commandsAgree() {
    for (const Named& w : kWorldCommands) {
        if (clientCommand(w.name) != w.number) return false;
    }
    return true;
}

// With A=5 in the world, a client list of A=5, B=6 agrees; A=6, or no A, does not.
template <size_t N, size_t M>
constexpr bool agree(const Named (&world)[N], const Named (&client)[M]) {
    for (const Named& w : world) {
        if (numberIn(client, w.name) != w.number) return false;
    }
    return true;
}

// Found when building; the tests below name the entries.
static_assert(commandsAgree(), "the world's command list and the client's differ (see WorldListsTest)");
static_assert(agree(kWorldCategories, kClientCategories),
              "the world's item categories and the client's differ (see WorldListsTest)");
static_assert(agree(kWorldEffects, kClientEffects),
              "the world's skill effects and the client's differ (see WorldListsTest)");

// Visits each pair once: three entries give 0-1, 0-2 and 1-2. Wrapping one name in std::string
// makes the comparison one of text, not of pointers.
template <size_t N>
void expectUnique(const Named (&list)[N]) {
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = i + 1; j < N; ++j) {
            EXPECT_NE(list[i].number, list[j].number) << list[i].name << " " << list[j].name;
            EXPECT_NE(std::string(list[i].name), list[j].name);
        }
    }
}

TEST(WorldListsTest, EveryCommandTheWorldNamesHasTheClientsNumber) {
    for (const Named& w : kWorldCommands) {
        const int c = clientCommand(w.name);
        EXPECT_NE(c, kNone) << w.name << " is no command of the client";
        // A missing name has already been reported; comparing kNone as well would add a second,
        // misleading failure.
        if (c != kNone) {
            EXPECT_EQ(c, w.number) << w.name;
        }
    }
}

template <size_t N, size_t M>
void expectClientNumbers(const Named (&world)[N], const Named (&client)[M], const char* what) {
    for (const Named& w : world) {
        const int c = numberIn(client, w.name);
        EXPECT_NE(c, kNone) << w.name << " is no " << what << " of the client";
        if (c != kNone) {
            EXPECT_EQ(c, w.number) << w.name;
        }
    }
}

TEST(WorldListsTest, EveryCategoryTheWorldHandsOutHasTheClientsNumber) {
    expectClientNumbers(kWorldCategories, kClientCategories, "category");
}

TEST(WorldListsTest, EverySkillEffectTheWorldCastsHasTheClientsNumber) {
    expectClientNumbers(kWorldEffects, kClientEffects, "skill effect");
}

TEST(WorldListsTest, NoNumberOrNameStandsTwiceInAList) {
    expectUnique(kWorldCommands);
    expectUnique(kWorldCategories);
    expectUnique(kClientCategories);
    expectUnique(kWorldEffects);
    // The client's commands are commands::Entry, not Named, so expectUnique cannot take them and
    // the pairs are walked here.
    for (size_t i = 0; i < std::size(commands::kAll); ++i) {
        for (size_t j = i + 1; j < std::size(commands::kAll); ++j) {
            EXPECT_NE(commands::kAll[i].number, commands::kAll[j].number)
                << commands::kAll[i].constant << " " << commands::kAll[j].constant;
        }
    }
}

}  // namespace
