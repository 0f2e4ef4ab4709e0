/*
 * Sends auction requests straight to an in-process World and checks its frames in two ways: as raw
 * bytes, or by handing them to the client's reader and looking at the rows of AuctionScreen. World
 * and client keep separate state, so a reply that is not passed to toClient leaves the client's
 * rows as they were. The fixture enters the game and clears the notes first, so a test sees the
 * notes of its own requests. Lots 1 to 4 play different parts: a running bid, a lot without a
 * buy-out, one with a buy-out, and one already won.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemQuaNT.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "world/MainObject.h"
#include "social/InfoMemList.h"
#include "support/MessageModules.h"
#include "support/WorldBodies.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "workshop/AuctionScreen.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's auction house without the real binary: its list opens the client's auction
// screen through the client's own reader, bids raise a lot and make it the player's, a buy-out
// ends a lot, a won lot is claimed once into the bag, and the company outbids now and then.
namespace {

namespace ws = worldserver;
using ws::BodyReader, ws::BodyWriter, ws::Outgoing;
using worldbodies::of;

constexpr int8_t DAU_GIA = -91;
// These are the first byte of a request body; BID, CLAIM and BUY_OUT are followed by a lot number,
// LIST and CLOSE stand alone.
constexpr int8_t LIST = 0, BID = 1, CLAIM = 2, BUY_OUT = 3, CLOSE = 4;
constexpr int16_t kTwine = 2;

class AuctionWorldTest : public tabtest::TabFixture {
protected:
    AuctionWorldTest() : world(ws::makeContent(), 7, pictures) {}
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        worldbodies::enterHarbour(world);
        worldbodies::tickUntil(world, ws::cmd::UPDATE_INVENTORY, 20);
        world.takeNotes();
    }
    void TearDown() override {
        // The screen instance is static and outlives the test, so its link to the previous screen
        // is cut before the base fixture tears down.
        if (AuctionScreen::instance) AuctionScreen::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        GameScreenState::player = nullptr;
        TabFixture::TearDown();
    }
    // A negative lot leaves the lot byte out, which LIST and CLOSE need: the world ignores either
    // one when an extra byte follows.
    std::vector<Outgoing> ask(int8_t type, int lot = -1) {
        BodyWriter b;
        b.byte(type);
        if (lot >= 0) b.byte(lot);
        return world.handle(0, DAU_GIA, b.take());
    }
    static void toClient(const std::vector<Outgoing>& out) {
        for (const auto& o : out) requests::deliver(o.command, o.body);
    }
    // The lot's row on the client's screen; null when none.
    static std::shared_ptr<InfoMemList> rowOf(int id) {
        if (!AuctionScreen::instance || !AuctionScreen::instance->vecPlayer) return nullptr;
        for (const auto& row : *AuctionScreen::instance->vecPlayer) {
            if (row && row->id == id) return row;
        }
        return nullptr;
    }
    // Reads the world's own bag, not the client's copy, and gives 0 when no twine is carried.
    int twine() {
        ws::Character c;
        EXPECT_TRUE(world.character(1, c));
        for (const auto& b : c.bag) {
            if (b.category == 7 && b.id == kTwine) return b.count;
        }
        return 0;
    }
    // A refusal is a server dialog. A malformed body gets no dialog at all, so the two outcomes
    // can be told apart.
    static bool refused(const std::vector<Outgoing>& out) { return !of(out, ws::cmd::DIALOG_SERVER).empty(); }
    // Must stay declared before world: members are built in declaration order and world's
    // constructor is given pictures.
    ws::Pictures pictures;
    ws::World world;
};

TEST_F(AuctionWorldTest, TheListOpensTheClientsAuctionScreen) {
    const auto out = ask(LIST);
    ASSERT_EQ(of(out, DAU_GIA).size(), 1u);
    toClient(out);
    ASSERT_TRUE(AuctionScreen::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(AuctionScreen::instance));
    ASSERT_EQ(AuctionScreen::instance->vecPlayer->size(), 4);
    const auto first = rowOf(1);
    ASSERT_TRUE(first && first->item);
    EXPECT_EQ(first->item->priceDauGia, 1200);
    EXPECT_EQ(first->item->timeRemain, 600);
    EXPECT_EQ(first->item->giaChot, 5000);
    EXPECT_FALSE(first->isOwn) << "the company holds the first bid";
    // Lot 4 is the player's and has no time left, the state in which a claim is accepted.
    const auto won = rowOf(4);
    ASSERT_TRUE(won && won->item);
    EXPECT_TRUE(won->isOwn);
    EXPECT_EQ(won->item->timeRemain, 0) << "its time is up";
    EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{"auction list for 1"}));
}

TEST_F(AuctionWorldTest, BidsBuyOutsAndClaimsFollowTheLots) {
    // The client's own player is the world's first character.
    GameScreenState::player = std::make_shared<MainObject>();
    GameScreenState::player->ID = 1;
    toClient(ask(LIST));
    // A bid raises the price a tenth and makes the lot the player's.
    const auto bid = ask(BID, 1);
    ASSERT_EQ(of(bid, DAU_GIA).size(), 1u);
    toClient(bid);
    // A tenth of 1200 is 120, hence 1320.
    EXPECT_EQ(rowOf(1)->item->priceDauGia, 1320);
    EXPECT_TRUE(rowOf(1)->isOwn);
    EXPECT_TRUE(refused(ask(BID, 1))) << "the highest bid already";
    // The smallest raise is a hundred.
    toClient(ask(BID, 2));
    // The price was 300; a tenth would add 30, so the minimum of 100 applies and gives 400.
    EXPECT_EQ(rowOf(2)->item->priceDauGia, 400);
    EXPECT_TRUE(refused(ask(BUY_OUT, 2))) << "no buy-out";
    // A buy-out ends the lot at its buy-out price.
    toClient(ask(BUY_OUT, 3));
    EXPECT_EQ(rowOf(3)->item->priceDauGia, 12000);
    EXPECT_EQ(rowOf(3)->item->timeRemain, 0);
    EXPECT_TRUE(refused(ask(BID, 3))) << "over";

    // The bag may hold twine already, so the 20 won are checked as a difference.
    const int before = twine();
    EXPECT_TRUE(refused(ask(CLAIM, 1))) << "still open";
    const auto claim = ask(CLAIM, 4);
    EXPECT_EQ(of(claim, ws::cmd::UPDATE_INVENTORY).size(), 1u);
    EXPECT_EQ(twine(), before + 20);
    toClient(claim);
    EXPECT_EQ(AuctionScreen::instance->vecPlayer->size(), 3) << "the claimed lot leaves the list";
    EXPECT_FALSE(rowOf(4));
    EXPECT_TRUE(refused(ask(CLAIM, 4))) << "claimed once";
    EXPECT_TRUE(refused(ask(BID, 9))) << "no such lot";
    world.takeNotes();
    EXPECT_TRUE(ask(CLOSE).empty());
    EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{"auction closed by 1"}));
}

TEST_F(AuctionWorldTest, TheCompanyOutbidsThePlayerNowAndThen) {
    ask(LIST);
    ask(BID, 1);
    std::vector<Outgoing> outbid;
    // Stops at the first tick that carries an auction frame; 700 ticks is the limit.
    for (int i = 0; i < 700 && outbid.empty(); ++i) outbid = of(world.tick(), DAU_GIA);
    ASSERT_EQ(outbid.size(), 1u);
    // Reads must follow the frame's layout: two bytes, a short for the holder, then the price,
    // which has to exceed the player's own 1320.
    BodyReader r(outbid[0].body);
    EXPECT_EQ(r.byte(), 1);
    EXPECT_EQ(r.byte(), 1);
    EXPECT_NE(r.shortv(), 1) << "someone else";
    EXPECT_GT(r.intv(), 1320);
    EXPECT_FALSE(refused(ask(BID, 1))) << "the player may bid again";
}

TEST_F(AuctionWorldTest, RequestsTheHouseCannotTakeChangeNothing) {
    // In turn: no type, a bid without its lot, a list and a close with a byte too many, and an
    // unknown type.
    for (const ws::Bytes& body : {ws::Bytes{}, ws::Bytes{BID}, ws::Bytes{LIST, 1}, ws::Bytes{CLOSE, 0}, ws::Bytes{9}}) {
        SCOPED_TRACE(testing::PrintToString(body));
        const auto out = world.handle(0, DAU_GIA, body);
        EXPECT_TRUE(of(out, DAU_GIA).empty());
        EXPECT_FALSE(refused(out));
    }
    // This world has had no login, so even a well-formed list request is met with silence.
    ws::World fresh(ws::makeContent(), 7, pictures);
    EXPECT_TRUE(fresh.handle(0, DAU_GIA, ws::Bytes{LIST}).empty()) << "out of the game";
}

}  // namespace
