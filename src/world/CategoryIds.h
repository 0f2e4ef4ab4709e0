#pragma once

// The kinds of map objects and of catalogue entries (items, potions, money, templates),
// written once: MainObject's CAT_ constants, the item classes below the world objects
// (through CategoryIds) and the local world's tests read this list. It includes nothing.
// clang-format off
#define CORVESSA_CATEGORIES(X)        \
    X(CAT_HAMMER_COMPASS, -8)         \
    X(CAT_PLAYER, 0)                  \
    X(CAT_MONSTER, 1)                 \
    X(CAT_NPC, 2)                     \
    X(CAT_ITEM, 3)                    \
    X(CAT_POTION, 4)                  \
    X(CAT_POTION_QUEST, 5)            \
    X(CAT_MONEY, 6)                   \
    X(CAT_POTION_MATERIAL, 7)         \
    X(CAT_POTION_CLAN, 8)             \
    X(CAT_EFF_ITEM, 9)                \
    X(CAT_PET, 10)                    \
    X(CAT_POTION_EVENT, 11)           \
    X(CAT_DATA_ATTRI_KICH_AN, 96)     \
    X(CAT_DATA_PLASH, 97)             \
    X(CAT_DATA_ITEM_MAP, 98)          \
    X(CAT_XP, 99)                     \
    X(CAT_IMAGE_OTHER, 100)           \
    X(CAT_ITEM_BOAT, 102)             \
    X(CAT_ITEM_HAIR, 103)             \
    X(CAT_ITEM_SKILL, 104)            \
    X(CAT_ITEM_FASHION, 105)          \
    X(CAT_ICON_CLAN, 107)             \
    X(CAT_ITEM_HEAD, 108)             \
    X(CAT_ITEM_WANTED, 109)           \
    X(CAT_ITEM_PET, 110)
// clang-format on

// The list's constants for the item classes that stand below the world objects; every other
// file names them through MainObject.
struct CategoryIds {
#define CORVESSA_CATEGORY_ID(name, number) static constexpr signed char name = number;
    CORVESSA_CATEGORIES(CORVESSA_CATEGORY_ID)
#undef CORVESSA_CATEGORY_ID
};
