#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "support/RunTestKit.h"
#include "worldserver/engine/Pictures.h"

// The real client against the local world: the player talks to the chandler who stands by
// the landing, takes her quest through its talk script, opens her shop through the same talk
// menu, buys a salve and finds it in the bag page; the world logs each request.
namespace {

using namespace runkit;

using scriptline::keyStroke;

constexpr int kRound = 400;
// The salve's icon 2 is global picture 2002.
constexpr int kSalvePicture = 2002;
// The default 1024 x 550 window (zoom 2): the first cell of the second row of the bag page
// beside the shop, where the salve comes after the starting bag's five stacks and pieces
// (the shop's own page holds the salve in its first row only).
constexpr Box kSixthCell{398, 230, 46, 46};
// Beside the chandler, who stands away from the landing.
constexpr int16_t kBesideX = 33 * kCell, kBesideY = 12 * kCell;

using ShopQuestRunTest = StoredLoginRun;

// The map takes a machine-dependent number of ticks to appear, so the steps come round, a
// quest round and a shop round in turn, each from the game screen. The quest round opens the
// chandler's talk menu (she is the focus beside the player), steps to the quest entry, picks
// the quest, goes through its three talk steps to the accept and closes the quest's dialog.
// The shop round opens the talk menu again, takes the shop entry, opens the salve's menu and
// its buy question, takes one and closes the question, steps back to the tab column and up
// to the bag page beside the shop, takes a picture of it and closes the shop. Once the quest
// is under way it is another NPC's to follow, so the chandler's talk menu then offers her
// shop alone and a quest round ends in her shop.
std::string script(const std::string& shots) {
    std::string s = "# talk to the chandler, take her quest, buy a salve, look in the bag\n";
    int round = 0;
    for (int t = 400; t + 2 * kRound < kFrames; t += 2 * kRound, ++round) {
        s += keyStroke(t, "Return") + keyStroke(t + 40, "Right");
        for (int k = 2; k <= 7; ++k) s += keyStroke(t + 40 * k, "Return");
        const int u = t + kRound;
        for (int k = 0; k <= 4; ++k) s += keyStroke(u + 40 * k, "Return");
        s += keyStroke(u + 200, "Escape") + keyStroke(u + 240, "Left") + keyStroke(u + 280, "Up");
        s += std::to_string(u + 320) + " screenshot " + shots + std::to_string(round) + ".png\n";
        s += keyStroke(u + 340, "Escape");
    }
    return s;
}

TEST_F(ShopQuestRunTest, ThePlayerTakesAQuestBuysASalveAndFindsItInTheBag) {
    world.world().setRestHeals(false);
    // Beside the chandler, who stands away from the landing.
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, kBesideX, kBesideY));
    const std::string shots = client.dir().file("bag");
    const auto icon = worldPicture(world, client, kSalvePicture);
    ASSERT_FALSE(icon.empty());
    const uint32_t salve = mainColour(icon);

    auto live = start("shop.txt", script(shots));
    // Each round's picture is looked at once it is there; a picture still being written reads
    // as empty and is looked at again.
    int round = 0;
    int best = 0;
    const bool seen = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            if (count(log, "quest action=1 id=21 taken") < 1 || count(log, "potion=2 amount=1 bagged") < 1)
                return false;
            for (;; ++round) {
                const std::string shot = shots + std::to_string(round) + ".png";
                if (!testsupport::fileExists(shot)) return false;
                const auto screen = testsupport::readPng(shot);
                if (screen.empty()) return false;
                best = std::max(best, countNear(screen, kSixthCell, salve, 6));
                if (best > 12 * 12) return true;
            }
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(seen) << "the salve's icon in the bag page's sixth cell: " << best << " pixels\n"
                      << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // Each step reached the world as its request.
    EXPECT_GT(count(log, " QUEST len=3"), 0) << joined(log);
    EXPECT_GT(count(log, " SHOP_NPC len=2"), 0) << joined(log);
    EXPECT_GT(count(log, " BUY_ITEM_POTION len=5"), 0) << joined(log);
    EXPECT_GT(count(log, "shop npc=4 opened"), 0) << joined(log);
    EXPECT_EQ(count(log, "refused"), 0) << joined(log);
    worldserver::Character sailor;
    ASSERT_TRUE(world.world().character(kSailor, sailor));
    EXPECT_EQ(sailor.quests.count(21), 1u);
}

}  // namespace
