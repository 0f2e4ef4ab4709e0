#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/RunTestKit.h"

// The real client at the local world's storekeeper, one store after the other from her talk
// menu: the equipment shop (a sabre bought for gold), the gem stall and its socket menu, the
// storage chest (its twine taken out), the player market (its rows, a purchase, the page
// chooser, the own page and a piece put up from the sale bag), the crew store, the badge store
// and the crew's badges. The world logs each step, and each store's picture shows its goods.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// The storekeeper stands in row 5 of column 16; one cell below her, the camera puts her feet at
// (16 * 24 - (16 * 24 - 256)) * 2 = 512 across and about 230 down, and her talk dialog's
// first button at kTalkX, kTalkY.
constexpr int kStoreX = 16 * kCell, kStoreY = 7 * kCell;
constexpr int kKeeperAtX = 512, kKeeperAtY = 230;
// The bottom bar's middle button (buy, update, sell), its left one, a purchase question's
// confirm, the chest question's take-all, and the first cell of a shop's or the chest's grid.
constexpr int kMiddleX = 511, kMiddleY = 517, kLeftX = 73;
constexpr int kConfirmX = 431, kConfirmY = 391;
constexpr int kTakeAllX = 441, kTakeAllY = 384;
constexpr int kCellX = 421, kCellY = 197;
constexpr Box kFirstCell{398, 174, 46, 46};
// The market's first row's icon, its own page's and its sale bag's tabs, the sale bag's fourth
// cell (the first piece, after the two potions and the twine).
constexpr Box kFirstRow{258, 188, 44, 44};
constexpr int kTabX = 202, kOwnPageY = 411, kSaleBagY = 467;
constexpr int kPieceCellX = 459;

// The stores in the order of her menu, the picture that shows each one's goods and where.
struct Store {
    const char* name;
    int picture;
    Box where;
};
const Store kStores[] = {
    {"equipment", 3000, kFirstCell},   {"gems", 6504, kFirstCell},       {"chest", 6503, kFirstCell},
    {"market", 3000, kFirstRow},       {"crew store", 2003, kFirstCell}, {"badge store", 7000, kFirstCell},
    {"crew badges", 7000, kFirstCell},
};
constexpr int kStoreCount = static_cast<int>(std::size(kStores));

std::string shotOf(const std::string& shots, int store, int cycle) {
    return shots + std::to_string(store) + "-" + std::to_string(cycle) + ".png";
}

// The map takes a machine-dependent number of ticks to appear, so the stores come round, each
// from the game screen: talk to her, take her talk entry, choose the store, act in it, take its
// picture and close it.
std::string script(const std::string& shots) {
    std::string s = "# every store of the storekeeper\n";
    int cycle = 0;
    for (int t = 300; t + 5000 < kFrames; ++cycle) {
        for (int k = 0; k < kStoreCount; ++k) {
            s += tap(t, kKeeperAtX, kKeeperAtY) + tap(t + 60, kTalkX, kTalkY);
            // Her menu is a list that starts on its first entry: the arrow keys walk down to the store.
            for (int d = 0; d < k; ++d) s += keyStroke(t + 130 + 8 * d, "Down");
            s += keyStroke(t + 200, "Return");
            int end = t + 400;
            if (k == 0) {
                // Buy the first piece.
                s += tap(t + 280, kMiddleX, kMiddleY) + tap(t + 330, kConfirmX, kConfirmY);
            } else if (k == 2) {
                // The chest's picture first, then its twine taken out.
                s += screenshot(t + 280, shotOf(shots, k, cycle));
                s += tap(t + 300, kCellX, kCellY) + tap(t + 340, kCellX, kCellY) + keyStroke(t + 400, "Return");
                s += tap(t + 440, kTakeAllX, kTakeAllY);
                end = t + 480;
            } else if (k == 3) {
                // The rows, one bought, the page chooser, the own page, a piece put up.
                s += tap(t + 280, kMiddleX, kMiddleY) + screenshot(t + 340, shotOf(shots, k, cycle));
                s += tap(t + 360, kMiddleX, kMiddleY) + tap(t + 420, kLeftX, kMiddleY) + keyStroke(t + 470, "Escape");
                s += tap(t + 500, kTabX, kOwnPageY) + tap(t + 550, kMiddleX, kMiddleY);
                s += tap(t + 600, kTabX, kSaleBagY) + tap(t + 650, kPieceCellX, kCellY) +
                     tap(t + 700, kMiddleX, kMiddleY);
                end = t + 760;
            }
            if (k != 2 && k != 3) s += screenshot(end, shotOf(shots, k, cycle));
            if (k == 1) {
                // The gem stall's socket menu, and its first entry.
                s += tap(end + 20, kLeftX, kMiddleY) + keyStroke(end + 80, "Return");
                end += 120;
            }
            s += keyStroke(end + 20, "Escape") + keyStroke(end + 50, "Escape");
            t = end + 100;
        }
    }
    return s;
}

class StoreRunTest : public StoredLoginRun {
protected:
    StoreRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(StoreRunTest, EveryStoreOfTheStorekeeperOpensShowsItsGoodsAndAnswersItsRequests) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, kStoreX, kStoreY));
    world.world().setMonstersWander(false);
    world.world().setRestHeals(false);
    std::vector<uint32_t> colours;
    for (const Store& s : kStores) {
        const auto picture = worldPicture(world, client, s.picture);
        ASSERT_FALSE(picture.empty()) << s.name;
        colours.push_back(opaqueColour(picture));
    }
    const std::string shots = client.dir().file("store");
    const std::vector<std::string> steps = {
        // clang-format off
        "buy shop=1 item=311 amount=1 bagged",  "upgrade type=9 item=0",          "chest action=2 item=2 category=7 moved",
        "market sub=9 page=0 id=0 rows",        "market sub=0 page=0 id=501 bought", "market sub=8 page=0 id=0 pages=3",
        "market sub=9 page=3 id=0 rows",        " put up count=1",                "store choice=4 opened",
        "badge store opened",                   "crew badges shown",
        // clang-format on
    };
    auto live = start("stores.txt", script(shots));
    // Each store's pictures are looked at once the world has answered all; a picture still
    // being written reads as empty and is looked at again.
    std::vector<int> best(kStoreCount, 0);
    const bool seen = ClientRun::waitUntil(
        [&] {
            const auto log = world.log();
            for (const auto& step : steps) {
                if (count(log, step) < 1) return false;
            }
            bool all = true;
            for (int k = 0; k < kStoreCount; ++k) {
                for (int cycle = 0; cycle < 20 && best[k] <= 8 * 8; ++cycle) {
                    const std::string shot = shotOf(shots, k, cycle);
                    if (!testsupport::fileExists(shot)) break;
                    const auto screen = testsupport::readPng(shot);
                    if (!screen.empty())
                        best[k] = std::max(best[k], countNear(screen, kStores[k].where, colours[k], 6));
                }
                all = all && best[k] > 8 * 8;
            }
            return all;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    std::string pixels;
    for (int k = 0; k < kStoreCount; ++k) pixels += std::string(kStores[k].name) + " " + std::to_string(best[k]) + "; ";
    ASSERT_TRUE(seen) << pixels << "\n" << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    // The menu came from her talk each time, and each store's request reached the world.
    EXPECT_GT(count(log, "store menu npc=24"), kStoreCount - 1) << joined(log);
    EXPECT_GT(count(log, " CHEST len=8"), 0) << joined(log);
    EXPECT_GT(count(log, " MARKET len=7"), 0) << joined(log);
    EXPECT_EQ(count(log, "unhandled"), 0) << joined(log);
    worldserver::Character sailor;
    ASSERT_TRUE(world.world().character(kSailor, sailor));
    EXPECT_LE(sailor.gold, 12500 - 800 - 700) << "the sabre and the market's offer paid";
    EXPECT_FALSE(sailor.market.empty()) << "a piece on sale";
}

}  // namespace
