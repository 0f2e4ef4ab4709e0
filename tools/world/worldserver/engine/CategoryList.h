#pragma once

// The kinds of catalogue entries the world hands out (pieces of equipment, potions, quest
// items, money, materials, experience, skill pages, costumes, other pictures), written once;
// a test holds it against the client's list. It includes nothing.
// clang-format off
#define WORLD_CATEGORIES(X)      \
    X(CAT_ITEM, 3)               \
    X(CAT_POTION, 4)             \
    X(CAT_POTION_QUEST, 5)       \
    X(CAT_MONEY, 6)              \
    X(CAT_POTION_MATERIAL, 7)    \
    X(CAT_XP, 99)                \
    X(CAT_ITEM_SKILL, 104)       \
    X(CAT_ITEM_FASHION, 105)     \
    X(CAT_ITEM_WANTED, 109)
// clang-format on

namespace worldserver {
#define WORLD_CATEGORY_CONSTANT(name, number) inline constexpr signed char name = number;
WORLD_CATEGORIES(WORLD_CATEGORY_CONSTANT)
#undef WORLD_CATEGORY_CONSTANT
}  // namespace worldserver
