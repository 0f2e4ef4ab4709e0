/*
 * Drives an in-memory world with hand-built request bodies and checks the joiner's replies twice:
 * as raw bytes, and by handing them to the client's dispatcher and looking at the screen that
 * comes up. SetUp logs in, places the character on the cape and reports the map as ready, so a
 * test can send its joiner request at once. Requests go through join or world.handle, answer picks
 * the SPLIT_ITEM reply out of the result, and noted searches the lines the world logged. The
 * client's state is static, so it is reset both before and after a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "net/RequestCapture.h"
#include "support/MessageModules.h"
#include "support/WorldBodies.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"
#include "workshop/ScreenJoinItem.h"

// The local world's joiner without the real binary: she answers the join screen's requests,
// and what she sends is read by the client's own reader, so that the two writings of the wire
// agree.
namespace {

namespace ws = worldserver;
using ws::BodyReader, ws::BodyWriter, ws::Outgoing;
using worldbodies::loginBody, worldbodies::of;

constexpr int16_t kJoiner = 6;
constexpr int16_t kCape = 3;
constexpr int16_t kLantern = 8;

class JoinWorldTest : public tabtest::TabFixture {
protected:
    JoinWorldTest() : world(ws::makeContent(), 7, pictures) {}
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        ScreenJoinItem::resetStatics();
        world.handle(0, ws::cmd::LOGIN, loginBody());
        // The position is in pixels: 32 * 24 = 768 across and 9 * 24 = 216 down.
        world.placeCharacter(1, kCape, 32 * 24, 9 * 24);
        world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(kCape));
        // The result is dropped on purpose: notes from login and the map change must not be
        // mistaken for those of a test's own requests.
        world.takeNotes();
    }
    void TearDown() override {
        // The screen behind is released while instance can still be reached, so this stays ahead
        // of resetStatics.
        if (ScreenJoinItem::instance) ScreenJoinItem::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        ScreenJoinItem::resetStatics();
        MainItem::hashMaterialTem = {};
        TabFixture::TearDown();
    }
    // The order of the writer calls is the wire layout: type, action, id as a short, category,
    // count as a short.
    std::vector<Outgoing> join(int type, int action, int id, int category, int count) {
        return world.handle(0, ws::cmd::SPLIT_ITEM,
                            BodyWriter().byte(type).byte(action).shortv(id).byte(category).shortv(count).take());
    }
    // The one join answer: its op, the rest of its body left in reader.
    static ws::Bytes answer(const std::vector<Outgoing>& out) {
        // A wrong number of replies is recorded as a failure, but the caller carries on: with no
        // reply it gets an empty body, which opOf turns into -1.
        const auto a = of(out, ws::cmd::SPLIT_ITEM);
        EXPECT_EQ(a.size(), 1u);
        return a.empty() ? ws::Bytes{} : a[0].body;
    }
    static int opOf(const ws::Bytes& body) { return body.size() < 2 ? -1 : static_cast<int8_t>(body[1]); }
    // The world's answer handed to the client's dispatcher.
    static void toClient(const std::vector<Outgoing>& out) {
        for (const auto& o : out) requests::deliver(o.command, o.body);
    }
    // A substring is enough, so an expected text may leave out the rest of the logged line.
    bool noted(const std::string& line) {
        for (const auto& n : world.takeNotes()) {
            if (n.find(line) != std::string::npos) return true;
        }
        return false;
    }

    // Declared ahead of world, because members are built in declaration order and the constructor
    // passes pictures to world.
    ws::Pictures pictures;
    ws::World world;
};

TEST_F(JoinWorldTest, TheJoinerOffersHerRecipeAndTheClientShowsIt) {
    // The client learns the materials from the data table first.
    toClient(world.handle(0, ws::cmd::GET_DATA, BodyWriter().byte(GlobalService::DATA_MATERIAL).take()));
    ASSERT_TRUE(MainItem::hashMaterialTem.get(std::to_string(kLantern)));
    const auto out = world.handle(0, ws::cmd::SHOP_NPC, BodyWriter().shortv(kJoiner).take());
    EXPECT_EQ(opOf(answer(out)), 0);
    EXPECT_TRUE(noted("join list"));
    // The reply to SHOP_NPC is itself a SPLIT_ITEM message with op 0, and delivering it is what
    // opens the screen.
    toClient(out);
    ASSERT_TRUE(ScreenJoinItem::instance);
    const auto& items = ScreenJoinItem::instance->mItem;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->ID, kLantern);
    for (const auto& it : items) EXPECT_EQ(it->typeObject, 7) << "every entry a known material";
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(ScreenJoinItem::instance));
}

TEST_F(JoinWorldTest, EachJoinRequestGetsItsAnswer) {
    // The op is 1 for a join that was made, 2 for a refusal and 0 for the recipe list; note is a
    // part of the line the world must log.
    struct Case {
        const char* name;
        int action, id, category, count;
        int op;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"two lanterns", 1, kLantern, 7, 2, 1, "join action=1 item=8 count=2 made"},
        {"more than she makes at once", 1, kLantern, 7, 10, 2, "refused: too many"},
        {"no lantern at all", 1, kLantern, 7, 0, 2, "refused: too many"},
        {"a result she has no recipe for", 1, 20, 7, 1, 2, "refused: no such recipe"},
        {"the recipe again", 4, 0, 0, 0, 0, "join list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ws::Bytes body = answer(join(1, c.action, c.id, c.category, c.count));
        EXPECT_EQ(opOf(body), c.op);
        EXPECT_TRUE(noted(c.note));
    }
    // The made answer carries the lanterns.
    const ws::Bytes made = answer(join(1, 1, kLantern, 7, 3));
    BodyReader r(made);
    EXPECT_EQ(r.byte(), 1);
    EXPECT_EQ(r.byte(), 1);
    // The text is not checked, but it has to be read, since the id starts right after it.
    r.utf();
    EXPECT_EQ(r.shortv(), kLantern);
    EXPECT_EQ(r.byte(), 7);
    EXPECT_EQ(r.shortv(), 3);
    // A short body is not answered.
    EXPECT_TRUE(
        of(world.handle(0, ws::cmd::SPLIT_ITEM, BodyWriter().byte(1).byte(1).take()), ws::cmd::SPLIT_ITEM).empty());
}

}  // namespace
