#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's scripted players without a client: they join a party, say yes to a friend
// request and trade, and a finished trade takes the offered goods out of the player's bag.
namespace {

using namespace worldserver;

constexpr int8_t kParty = -25, kTrade = -49;
constexpr int16_t kTomas = 901;

// Op and side of each frame of the command.
std::vector<std::pair<int, int>> framesOf(const std::vector<Outgoing>& out, int8_t command) {
    std::vector<std::pair<int, int>> got;
    for (const auto& o : out) {
        if (o.command != command || o.body.empty()) continue;
        got.emplace_back(static_cast<int8_t>(o.body[0]), o.body.size() > 1 ? static_cast<int8_t>(o.body[1]) : -100);
    }
    return got;
}

class CompanyWorldTest : public ::testing::Test {
protected:
    CompanyWorldTest() : world(makeContent(), 7, pictures) {}
    void SetUp() override {
        worldbodies::enterHarbour(world);
        // The bag comes with the first ticks on the map.
        for (int i = 0; i < 5; ++i) world.tick();
    }
    std::vector<Outgoing> trade(BodyWriter w) { return world.handle(0, kTrade, w.take()); }
    Pictures pictures;
    World world;
};

TEST_F(CompanyWorldTest, AScriptedPlayerJoinsThePartyAndLeavesWithIt) {
    const auto joined = world.handle(0, kParty, BodyWriter().byte(0).shortv(kTomas).take());
    ASSERT_EQ(framesOf(joined, kParty).size(), 1u);
    BodyReader r(joined[0].body);
    EXPECT_EQ(r.byte(), 5);
    EXPECT_EQ(r.byte(), 2);
    r.shortv();
    EXPECT_EQ(r.utf(), "MiraSong");
    r.shortv();
    EXPECT_EQ(r.byte(), 1) << "the player leads";
    r.byte();
    EXPECT_EQ(r.shortv(), kTomas);
    EXPECT_EQ(r.utf(), "Tomas");
    EXPECT_TRUE(r.ok());

    EXPECT_TRUE(world.handle(0, kParty, BodyWriter().byte(0).shortv(555).take()).empty()) << "nobody of that id";
    EXPECT_EQ(framesOf(world.handle(0, kParty, BodyWriter().byte(3).take()), kParty),
              (std::vector<std::pair<int, int>>{{3, -100}}));
    EXPECT_TRUE(world.handle(0, kParty, BodyWriter().byte(3).take()).empty()) << "no party left";
    EXPECT_TRUE(world.handle(0, kParty, {}).empty());
}

TEST_F(CompanyWorldTest, AFriendRequestToAScriptedPlayerIsAccepted) {
    const auto said = world.handle(0, cmd::FRIEND, BodyWriter().byte(0).intv(kTomas).take());
    ASSERT_EQ(framesOf(said, cmd::FRIEND).size(), 1u);
    BodyReader r(said[0].body);
    EXPECT_EQ(r.byte(), 3);
    EXPECT_EQ(r.intv(), kTomas);
    EXPECT_EQ(r.utf(), "Tomas");
    EXPECT_TRUE(world.handle(0, cmd::FRIEND, BodyWriter().byte(0).intv(70000).take()).empty());
}

// Each acceptance says in the notice band what happened: the party and friend lists change
// without a word of their own.
TEST_F(CompanyWorldTest, APartyOrAFriendshipMadeIsSaidInTheNoticeBand) {
    struct Case {
        const char* name;
        int8_t command;
        Bytes body;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"an invitation taken up", kParty, BodyWriter().byte(0).shortv(kTomas).take(), "Tomas đã vào nhóm của bạn."},
        {"an invitation accepted", kParty, BodyWriter().byte(4).shortv(kTomas).take(), "Bạn đã vào nhóm cùng Tomas."},
        {"a friend request said yes to", cmd::FRIEND, BodyWriter().byte(0).intv(kTomas).take(),
         "Tomas và bạn đã là bạn bè."},
        {"a friend already", cmd::FRIEND, BodyWriter().byte(3).intv(kTomas).take(), ""},
        {"nobody of that id", kParty, BodyWriter().byte(0).shortv(555).take(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string notice;
        for (const auto& o : world.handle(0, c.command, c.body)) {
            if (o.command != cmd::NOTIFY_SERVER) continue;
            BodyReader r(o.body);
            EXPECT_EQ(r.byte(), 0) << "a notice-band line";
            notice = r.utf();
        }
        EXPECT_EQ(notice, c.notice);
    }
}

// The world keeps the friendship: the list asked for later holds the friend, until removed.
TEST_F(CompanyWorldTest, AFriendStaysOnTheListUntilRemoved) {
    const auto friendOp = [&](int op, int32_t id) {
        return world.handle(0, cmd::FRIEND, BodyWriter().byte(op).intv(id).take());
    };
    const auto listed = [&] {
        const auto out = friendOp(2, 0);
        EXPECT_EQ(out.size(), 1u);
        std::vector<std::string> names;
        if (out.empty()) return names;
        BodyReader r(out[0].body);
        EXPECT_EQ(r.byte(), 2);
        const int n = r.byte();
        for (int i = 0; i < n; ++i) {
            r.intv();
            names.push_back(r.utf());
            r.shortv(), r.shortv(), r.shortv(), r.shortv();
            EXPECT_EQ(r.byte(), 1) << "in the game";
            EXPECT_FALSE(r.utf().empty()) << "where";
            r.shortv();
        }
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.remaining(), 0u);
        return names;
    };
    EXPECT_TRUE(listed().empty());
    ASSERT_EQ(framesOf(friendOp(0, kTomas), cmd::FRIEND).size(), 1u);
    EXPECT_TRUE(friendOp(3, kTomas).empty()) << "a friend already";
    EXPECT_EQ(listed(), (std::vector<std::string>{"Tomas"}));

    EXPECT_TRUE(friendOp(1, 555).empty()) << "no such friend";
    const auto removed = friendOp(1, kTomas);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].body, BodyWriter().byte(1).intv(kTomas).take());
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(friendOp(1, kTomas).empty()) << "removed already";
    EXPECT_TRUE(world.handle(0, cmd::FRIEND, BodyWriter().byte(2).take()).empty()) << "a short request";
}

// A scripted player asks a stranger for friendship when written to, and the company's call
// offers it on every arrival; once they are friends, neither asks again.
TEST_F(CompanyWorldTest, AFriendIsNotAskedForFriendshipAgain) {
    constexpr int16_t kBaoNgu = 902;
    const auto line = [&] { return world.handle(0, cmd::CHAT_TAB, BodyWriter().utf("Bảo Ngư").utf("chào").take()); };
    const auto asked = [](const std::vector<Outgoing>& out, int connection) {
        int n = 0;
        for (const auto& o : out)
            n += o.connection == connection && o.command == cmd::FRIEND && !o.body.empty() && o.body[0] == 0;
        return n;
    };
    auto first = line();
    EXPECT_EQ(worldbodies::of(first, cmd::CHAT_TAB).size(), 1u);
    EXPECT_EQ(asked(first, 0), 1) << "a stranger asks";
    ASSERT_EQ(framesOf(world.handle(0, cmd::FRIEND, BodyWriter().byte(3).intv(kBaoNgu).take()), cmd::FRIEND).size(),
              1u);
    auto again = line();
    EXPECT_EQ(worldbodies::of(again, cmd::CHAT_TAB).size(), 1u) << "she still answers";
    EXPECT_EQ(asked(again, 0), 0) << "a friend does not ask again";

    // The next arrival (a new session, walking a step a tick): the company calls again, with its
    // party and trade but no friendship.
    world.setCompanyCalls(true);
    worldbodies::enterHarbour(world, 1);
    std::vector<Outgoing> calls;
    for (int i = 0; i < 200 && worldbodies::of(calls, kParty).empty(); ++i) {
        world.handle(1, cmd::OBJ_MOVE, BodyWriter().shortv(static_cast<int16_t>(480 - i)).shortv(288).take());
        for (auto& o : world.tick()) {
            if (o.connection == 1) calls.push_back(std::move(o));
        }
    }
    ASSERT_FALSE(worldbodies::of(calls, kParty).empty()) << "the company called";
    EXPECT_FALSE(worldbodies::of(calls, kTrade).empty());
    EXPECT_EQ(asked(calls, 1), 0);
}

TEST_F(CompanyWorldTest, ATradeMovesTheOfferedGoodsOutOfTheBag) {
    // Nothing is open yet: offers, locks and confirmations go unanswered.
    EXPECT_TRUE(trade(BodyWriter().byte(3)).empty());
    EXPECT_TRUE(trade(BodyWriter().byte(6).shortv(555).byte(0).intv(0)).empty());

    EXPECT_EQ(framesOf(trade(BodyWriter().byte(6).shortv(kTomas).byte(0).intv(0)), kTrade),
              (std::vector<std::pair<int, int>>{{0, 0}}));
    // The cudgel goes in, out and in again; a potion the bag holds 5 of, 2 of them; goods the
    // bag does not hold are refused.
    EXPECT_EQ(framesOf(trade(BodyWriter().byte(1).shortv(301).byte(3).intv(1)), kTrade),
              (std::vector<std::pair<int, int>>{{1, 0}}));
    const auto out = trade(BodyWriter().byte(1).shortv(301).byte(3).intv(1));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body.size(), 6u) << "a removal: op, side, category, action, id";
    trade(BodyWriter().byte(1).shortv(301).byte(3).intv(1));
    EXPECT_EQ(trade(BodyWriter().byte(1).shortv(0).byte(4).intv(2)).size(), 1u);
    EXPECT_TRUE(trade(BodyWriter().byte(1).shortv(999).byte(3).intv(1)).empty());
    EXPECT_TRUE(trade(BodyWriter().byte(1).shortv(1).byte(4).intv(-3)).empty());

    EXPECT_EQ(framesOf(trade(BodyWriter().byte(3)), kTrade), (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}}));
    const auto done = trade(BodyWriter().byte(4));
    EXPECT_EQ(framesOf(done, kTrade), (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {5, 0}}));
    // The cudgel is deleted from the bag; the potions are listed again with 3 left.
    const auto bag = framesOf(done, cmd::UPDATE_INVENTORY);
    EXPECT_EQ(bag, (std::vector<std::pair<int, int>>{{2, 3}, {0, 4}}));
    // The trade is over.
    EXPECT_TRUE(trade(BodyWriter().byte(4)).empty());
}

}  // namespace
