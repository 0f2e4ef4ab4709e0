/*
 * Feeds raw workshop bodies straight into a World and decodes what handle() returns, so no client
 * is needed. The fixture gives each test a new world with the fixed seed 7; enter() must run
 * first, because workshop steps get no answer before the character is in the game. upgrade()
 * builds a request, answer() picks the single reply on the same command, and stepOf() reduces that
 * reply to its leading step byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's smith without a client: talking to the smith opens the workshop, the
// workshop's steps are answered for the pieces the character carries, and an attempt is
// rolled with the world's seed.
namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int8_t kUpgrade = -48;
constexpr int16_t kSmith = 5;
constexpr int16_t kCudgel = 301;

class WorkshopWorldTest : public ::testing::Test {
protected:
    WorkshopWorldTest() : world(makeContent(), 7, pictures) {}
    void enter() {
        worldbodies::enterHarbour(world);
        worldbodies::tickUntil(world, cmd::UPDATE_INVENTORY, 20);
    }
    std::vector<Outgoing> upgrade(int type, int id, int currency) {
        return world.handle(0, kUpgrade, BodyWriter().byte(type).shortv(id).byte(currency).take());
    }
    // The body of the one workshop answer; empty when there is none.
    static Bytes answer(const std::vector<Outgoing>& out) {
        const auto answers = of(out, kUpgrade);
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile
        // in a function returning Bytes.
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Bytes{} : answers[0].body;
    }
    // Gives -1 for a missing or empty answer, so a comparison with a real step fails instead of
    // reading past the body.
    static int stepOf(const std::vector<Outgoing>& out) {
        const Bytes body = answer(out);
        return body.empty() ? -1 : static_cast<int8_t>(body[0]);
    }
    // Must stay above world: members are built in declaration order, and world's constructor
    // receives this one.
    Pictures pictures;
    World world;
};

TEST_F(WorkshopWorldTest, TheSmithOpensTheWorkshopAndPricesACarriedPiece) {
    enter();
    EXPECT_EQ(stepOf(world.handle(0, cmd::SHOP_NPC, BodyWriter().shortv(kSmith).take())), 7);
    const Bytes placed = answer(upgrade(4, kCudgel, 0));
    BodyReader p(placed);
    EXPECT_EQ(p.byte(), 4);
    EXPECT_EQ(p.shortv(), kCudgel);
    const Bytes priced = answer(upgrade(1, kCudgel, 0));
    BodyReader r(priced);
    EXPECT_EQ(r.byte(), 1);
    r.utf();
    EXPECT_EQ(r.intv(), 150);
    EXPECT_EQ(r.shortv(), 0) << "no ruby price";
    EXPECT_EQ(r.shortv(), kCudgel);
    // Step 0 is the refusal, both for an unknown piece and for a currency the smith does not take.
    EXPECT_EQ(stepOf(upgrade(4, 999, 0)), 0) << "a piece not carried";
    EXPECT_EQ(stepOf(upgrade(2, kCudgel, 2)), 0) << "the smith takes gold only";
}

TEST_F(WorkshopWorldTest, AttemptsRollUntilASuccessRaisesTheLevelAndSendsTheBag) {
    enter();
    int attempts = 0;
    // A success breaks out with attempts at 49 or less; fifty failures leave it at 50, which the
    // check after the loop reports.
    for (; attempts < 50; ++attempts) {
        const auto out = upgrade(2, kCudgel, 1);
        const int step = stepOf(out);
        ASSERT_TRUE(step == 2 || step == 3) << step;
        // Every attempt is paid for: the bag's money comes first.
        const auto bag = of(out, cmd::UPDATE_INVENTORY);
        ASSERT_FALSE(bag.empty());
        EXPECT_EQ(bag[0].body.at(0), 3) << "the money of the bag";
        if (step == 3) {
            EXPECT_EQ(bag.size(), 1u);
            continue;
        }
        ASSERT_EQ(bag.size(), 2u);
        // The fields are read in wire order, so the unchecked ones still have to be consumed to
        // reach the level byte.
        BodyReader b(bag[1].body);
        EXPECT_EQ(b.byte(), 0);
        EXPECT_EQ(b.byte(), 3);
        ASSERT_GT(b.byte(), 0);
        EXPECT_EQ(b.shortv(), kCudgel);
        b.utf();
        b.byte();
        b.byte();
        b.shortv();
        b.shortv();
        EXPECT_EQ(b.byte(), 1) << "the new level";
        break;
    }
    EXPECT_LT(attempts, 50);
    const auto notes = world.takeNotes();
    bool logged = false;
    for (const auto& n : notes) logged = logged || n.find("upgrade type=2 item=301 ok level=1") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(WorkshopWorldTest, CutRequestsAndOutsidersGetNoAnswer) {
    EXPECT_TRUE(upgrade(4, kCudgel, 0).empty()) << "not in the game";
    enter();
    // A complete body has four bytes (1 + 2 + 1); this one has three and the next has five, and
    // both are ignored.
    EXPECT_TRUE(world.handle(0, kUpgrade, BodyWriter().byte(4).shortv(kCudgel).take()).empty());
    EXPECT_TRUE(world.handle(0, kUpgrade, BodyWriter().byte(4).shortv(kCudgel).byte(0).byte(0).take()).empty());
}

}  // namespace
