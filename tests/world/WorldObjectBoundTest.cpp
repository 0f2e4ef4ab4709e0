/*
 * Floods a client with more monsters than a map may hold, over a loopback connection, and checks
 * what its world list keeps. Each body built by monsterInfo goes out through the server, and
 * Session_ME::update(), called inside the wait conditions, drives delivery to the counting
 * handler, which passes it on to the real one. The fixture registers the monster template first
 * and shuts the session down before the shared world state is torn down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "base/ClientDiagnostics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/IMessageHandler.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/DataFolder.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "support/LogCapture.h"
#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"
#include "world/Player.h"

namespace {

using Server = testsupport::LoopbackGameServer;
using Bytes = Server::Bytes;

// A monster-info body: id, template, position, level, hit points, skill, revive time, kind.
Bytes monsterInfo(int id) {
    Bytes b;
    // High byte first, keeping the low 16 bits: 300 goes out as 0x01 0x2C and -1 as 0xFF 0xFF.
    auto s = [&b](int v) {
        b.push_back(static_cast<uint8_t>(v >> 8));
        b.push_back(static_cast<uint8_t>(v));
    };
    auto i = [&s](int v) {
        s(v >> 16);
        s(v);
    };
    s(id);
    // Must equal the template key that SetUp registers.
    s(12);
    // Wraps, so this coordinate stays between 60 and 159 however large the id grows.
    s(60 + id % 100);
    s(60);
    s(3);
    i(100);
    i(100);
    s(-1);
    s(5);
    b.push_back(0);
    return b;
}

// The client's dispatcher, counting what it was given.
class Counting : public IMessageHandler {
public:
    int messages = 0;
    void onMessage(const std::shared_ptr<Message>& m) override {
        // Counted whether or not the object is kept, so the test can wait for the last message
        // even though some objects are dropped.
        ++messages;
        GlobalMessageHandler::gI().onMessage(m);
    }
    void onConnectionFail() override {}
    void onDisconnected() override {}
    void onConnectOK() override {}
};

// A server that sends monster after monster to a client on a map, over a real connection.
class WorldObjectBoundTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::DataFolder::setOverride(dir.path());
        ClientDiagnostics::ResetForTests();
        MainMonster::resetStatics();
        GlobalMessageHandler::gI().resetReportsForTests();
        LoadMapScreen::isNextMap = true;
        MainMonster::hashMonsterTemplate.put("12",
                                             std::make_shared<CatalogyMonster>(12, 3, 100, 0, "Cua Nhỏ", 0, 20, 0));
        Session_ME::connectTimeoutMs = 1000;
        Session_ME::gI().close();
    }
    void TearDown() override {
        Session_ME::gI().close();
        // No session thread may still be running when the state below is reset.
        EXPECT_TRUE(Server::waitFor([] { return Session_ME::gI().runningThreads() == 0; }));
        LoadMapScreen::isNextMap = false;
        WorldFixture::TearDown();
        ClientDiagnostics::ResetForTests();
        platform::DataFolder::clearOverride();
    }
    static int monsters() {
        int n = 0;
        // A null entry counts as zero; the conditional covers the whole && test.
        for (const auto& o : GameScreenState::vecPlayers) n += o && o->typeObject == MainObject::CAT_MONSTER ? 1 : 0;
        return n;
    }

    // As a member, the directory outlives TearDown, which drops the override that points at it.
    testsupport::TempDir dir;
};

TEST_F(WorldObjectBoundTest, AMapHoldsAtMostItsBoundOfWorldObjects) {
    testsupport::LogCapture log(dir.path());
    Server server;
    Counting dispatcher;
    Session_ME::gI().setHandler(&dispatcher);
    Session_ME::gI().connect("127.0.0.1", server.port());
    ASSERT_TRUE(Server::waitFor([] {
        Session_ME::update();
        return Session_ME::getKeyComplete.load();
    }));
    // With a bound of 1000 this makes 1500 messages, ids 1 to 1500 in order.
    constexpr int kSent = GameScreen::MAX_WORLD_OBJECTS + 500;
    for (int id = 1; id <= kSent; ++id) ASSERT_TRUE(server.send(Cmd_Message::MONSTER_INFO, monsterInfo(id)));
    ASSERT_TRUE(Server::waitFor([&] {
        Session_ME::update();
        return dispatcher.messages == kSent;
    }));
    EXPECT_EQ(GameScreenState::vecPlayers.size(), GameScreen::MAX_WORLD_OBJECTS);
    EXPECT_EQ(monsters(), GameScreen::MAX_WORLD_OBJECTS);
    // One line, not one per object dropped.
    EXPECT_EQ(log.count("The map holds 1000 world objects, the most it may (1000); the server's further objects are "
                        "dropped"),
              1)
        << log.text();
    // The first ones stay; the own player still finds its place.
    EXPECT_TRUE(MainObject::get_Object(1, MainObject::CAT_MONSTER));
    EXPECT_FALSE(MainObject::get_Object(kSent, MainObject::CAT_MONSTER));
    GameScreenState::player = std::make_shared<Player>();
    EXPECT_TRUE(GameScreen::addPlayer(GameScreenState::player));
    // A monster that leaves makes room for one more.
    GameScreenState::vecPlayers.removeElementAt(0);
    // The own player went in on top of a full list, so one removal only gets back to the bound and
    // the second opens a place.
    GameScreenState::vecPlayers.removeElementAt(0);
    EXPECT_TRUE(GameScreen::addPlayer(MainMonster::createMonster(9000, 60, 60, 12)));
}

}  // namespace
