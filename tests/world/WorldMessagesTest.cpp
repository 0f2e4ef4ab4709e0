/*
 * Feeds server messages to the client's handlers and checks what they change in the world:
 * removals, worn parts, fashion looks, a monster's chase, a boss jump, queued moves and the part
 * cache. A Body collects bytes and shorts, deliver passes it on under a command, and the test then
 * reads the objects it had placed in vecPlayers. Bodies that are cut, or that name an unknown id,
 * must leave those objects as they were. The last tests take their bodies from the test world's
 * own writers, so that both sides agree on the format.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "WorldFixture.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "world/ObjMove.h"
#include "worldserver/engine/WorldMessages.h"
#include "support/MessageModules.h"
#include "world/Boat.h"
#include "world/CharPartInfo.h"
#include "world/mPart.h"
#include "worldserver/engine/Looks.h"
#include "world/MainObject.h"
#include "items/MainItem.h"
#include "world/MainMonster.h"
#include "world/Player.h"
#include "world/Uniform.h"

namespace {

using worldtest::WorldFixture;

using actortest::Body;
using actortest::deliver;

class WorldMessagesTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The handlers have to be installed before deliver can reach them.
        testsupport::installMessageModules();
        // The message handler is one shared object, so reports left by an earlier test are
        // dropped.
        GlobalMessageHandler::gI().resetReportsForTests();
    }
    // Gathers nine part numbers into one value, so a single comparison also catches a part that
    // should not have changed. The tables below fill it by position, so the order of the fields
    // matters.
    struct Look {
        int head, hair, weapon, body, leg, bodyBay, legBay, weaponBay, hairBay;
        bool operator==(const Look&) const = default;
    };
    // The last four follow the order of the parts at the end of the message: {300, -1, 305, -1} is
    // read as body 300 and weapon 305, with leg and hair at -1.
    static Look look(const MainObject& o) {
        return {o.head, o.hair, o.weapon, o.body, o.leg, o.idBodybay, o.idLegBay, o.idWeaponBay, o.idHairbay};
    }
    // Head 12, hair 13 and the given worn slots (no item records), then the given parts.
    static Body wearing(int id, int kind, const std::vector<int>& slots, const std::vector<int>& parts) {
        Body w;
        // The fixed start takes eight bytes: id 2, kind 1, head 2, hair 2, count 1. After it come
        // three bytes per slot and two per part. The cut positions used further down depend on
        // these sizes.
        w.s(id).b(kind).s(12).s(13).b(static_cast<int>(slots.size()));
        for (int part : slots) w.b(0).s(part);
        for (int p : parts) w.s(p);
        return w;
    }
};

TEST_F(WorldMessagesTest, RemoveObjMarksAFoundObjectOnly) {
    auto own = placed(1, MainObject::CAT_PLAYER);
    GameScreenState::player = own;
    auto drop = placed(40, MainObject::CAT_ITEM);
    auto other = placed(41, MainObject::CAT_MONSTER);

    struct Case {
        const char* what;
        Body body;
    };
    // An object is found by id and kind together, so id 40 asked for as money does not touch the
    // item with that id.
    const Case ignored[] = {
        {"own player", Body().s(1).b(MainObject::CAT_PLAYER)},
        {"unknown id", Body().s(99).b(MainObject::CAT_ITEM)},
        {"id of another kind", Body().s(40).b(MainObject::CAT_MONEY)},
        {"cut after the id", Body().s(40)},
        {"empty", Body()},
    };
    for (const auto& c : ignored) {
        deliver(Cmd_Message::REMOVE_OBJ, c.body);
        EXPECT_FALSE(own->isRemove || drop->isRemove || other->isRemove) << c.what;
    }

    deliver(Cmd_Message::REMOVE_OBJ, Body().s(40).b(MainObject::CAT_ITEM));
    EXPECT_TRUE(drop->isRemove);
    EXPECT_EQ(drop->timeEffRemoveChar, 2);
    EXPECT_FALSE(other->isRemove);
    // Removed objects are out of sight at once: a second removal changes nothing.
    drop->timeEffRemoveChar = 7;
    // The handler itself writes 2, so a 7 that is still there shows that the second message no
    // longer found the object.
    deliver(Cmd_Message::REMOVE_OBJ, Body().s(40).b(MainObject::CAT_ITEM));
    EXPECT_EQ(drop->timeEffRemoveChar, 7);
}

TEST_F(WorldMessagesTest, CharWearingDressesAPlayerAndAMonster) {
    auto mira = placed(5, MainObject::CAT_PLAYER);
    auto crab = placed(6, MainObject::CAT_MONSTER);

    // Weapon 21, hat 22, day 23, body 24, ring 25, leg 26; body and weapon parts as bought looks.
    deliver(Cmd_Message::CHAR_WEARING, wearing(5, 0, {21, 22, 23, 24, 25, 26, 27, 28}, {300, -1, 305, -1}));
    // For a player, slots 0, 3 and 5 are weapon, body and leg, giving 21, 24 and 26. Slot 1 is the
    // hat, which Look does not hold and which is checked separately.
    EXPECT_EQ(look(*mira), (Look{12, 13, 21, 24, 26, 300, -1, 305, -1}));
    EXPECT_EQ(mira->hat, 22);

    // A monster's slots are head, body, leg, weapon.
    deliver(Cmd_Message::CHAR_WEARING, wearing(6, 1, {31, 32, 33, 34}, {}));
    // With kind 1 the same positions mean other parts: the first slot is the head, so 31 replaces
    // the 12 sent at the start of the body.
    EXPECT_EQ(crab->head, 31);
    EXPECT_EQ(crab->body, 32);
    EXPECT_EQ(crab->leg, 33);
    EXPECT_EQ(crab->weapon, 34);
}

TEST_F(WorldMessagesTest, CharWearingOfTheOwnCharacterRemarksSetItems) {
    auto own = placed(1, MainObject::CAT_PLAYER);
    GameScreenState::player = own;
    placed(5, MainObject::CAT_PLAYER);
    // Item 70 is in set 1 but has not been marked yet. The worn part 21 in the messages has
    // nothing to do with it; their arrival alone should bring the mark.
    auto cutlass = std::make_shared<MainItem>(MainObject::CAT_ITEM, 3, 70);
    Player::vecInventory->addElement(cutlass);
    auto set = std::make_shared<Uniform>();
    set->index = 1;
    set->mIdUniform = {70, -1, -1, -1, -1, -1, -1, -1};
    Player::vecUniform.addElement(set);

    deliver(Cmd_Message::CHAR_WEARING, wearing(5, 0, {21}, {}));
    // Set and item are both in place, so the mark is missing just because the message was about
    // somebody else.
    EXPECT_EQ(cutlass->indexUniform, -1);
    deliver(Cmd_Message::CHAR_WEARING, wearing(1, 0, {21}, {}));
    EXPECT_EQ(cutlass->indexUniform, 1);
}

TEST_F(WorldMessagesTest, CharWearingOptionalPartsAndExtraSlots) {
    struct Case {
        const char* what;
        std::vector<int> slots, parts;
        Look want;
    };
    // Slots that are not sent count as -1: with {21} alone, body and leg become -1. In the
    // eleven-slot row the reader has to get through all 11 × 3 = 33 slot bytes before it reaches
    // 303, although it keeps no more than eight slots.
    const Case cases[] = {
        {"no parts: all four -1", {21, 0, 0, 24, 0, 26}, {}, {12, 13, 21, 24, 26, -1, -1, -1, -1}},
        {"two parts, the rest -1", {21}, {301, 302}, {12, 13, 21, -1, -1, 301, 302, -1, -1}},
        {"no slots: all -1", {}, {-1, -1, -1, 309}, {12, 13, -1, -1, -1, -1, -1, -1, 309}},
        // Slots past the eighth are read and dropped; the parts after them still count.
        {"eleven slots",
         {21, 0, 0, 24, 0, 26, 0, 0, 91, 92, 93},
         {303, 304, 305, 306},
         {12, 13, 21, 24, 26, 303, 304, 305, 306}},
    };
    for (const auto& c : cases) {
        // Each case has a new object, and the list is emptied afterwards, so the next message for
        // id 5 cannot find the old one.
        auto p = placed(5, MainObject::CAT_PLAYER);
        deliver(Cmd_Message::CHAR_WEARING, wearing(5, 0, c.slots, c.parts));
        EXPECT_EQ(look(*p), c.want) << c.what;
        GameScreenState::vecPlayers.removeAllElements();
    }
}

TEST_F(WorldMessagesTest, CharWearingItemByteOfAnotherPlayerCarriesNoRecord) {
    auto tomas = placed(8, MainObject::CAT_PLAYER);
    GameScreenState::player = placed(1, MainObject::CAT_PLAYER);
    Body w;
    // Two slots, each with item byte 1 and then a part. For another player the part is followed
    // directly by the next slot; if an item record were read in between, 42 would not arrive as
    // the hat.
    w.s(8).b(0).s(12).s(13).b(2).b(1).s(41).b(1).s(42);
    deliver(Cmd_Message::CHAR_WEARING, w);
    EXPECT_EQ(tomas->weapon, 41);
    EXPECT_EQ(tomas->hat, 42);
}

TEST_F(WorldMessagesTest, BadCharWearingBodiesChangeNothing) {
    // Each cut gives the number of bytes kept. With eight bytes of fixed start and three per slot,
    // 7 ends just before the count, and 14 = 8 + 2 × 3 leaves out the third slot.
    const Body full = wearing(5, 0, {21, 22, 23}, {300, 301, 302, 303});
    struct Case {
        const char* what;
        Body body;
    };
    const Case cases[] = {
        {"cut inside the head", full.cut(4)},
        {"cut before the count", full.cut(7)},
        {"cut inside a slot", full.cut(11)},
        {"cut before the last slot", full.cut(14)},
        {"negative count", Body().s(5).b(0).s(12).s(13).b(-3)},
        {"count above the slots sent", Body().s(5).b(0).s(12).s(13).b(40).b(0).s(21)},
    };
    for (const auto& c : cases) {
        auto p = placed(5, MainObject::CAT_PLAYER);
        // The slot list has to be read completely before the object is changed. If a weapon were
        // written as soon as its slot was read, 77 would be gone in the body cut before the last
        // slot.
        p->weapon = 77;
        const Look before = look(*p);
        deliver(Cmd_Message::CHAR_WEARING, c.body);
        EXPECT_EQ(look(*p), before) << c.what;
        GameScreenState::vecPlayers.removeAllElements();
    }
    // Unknown ids ignore the rest of the body.
    auto p = placed(5, MainObject::CAT_PLAYER);
    const Look before = look(*p);
    // Id 6 does not exist, and id 5 exists as a player but not as kind 1, so neither message finds
    // a target.
    deliver(Cmd_Message::CHAR_WEARING, wearing(6, 0, {21}, {}));
    deliver(Cmd_Message::CHAR_WEARING, wearing(5, 1, {21}, {}));
    EXPECT_EQ(look(*p), before);
}

TEST_F(WorldMessagesTest, WeaponFashionOwnNameOrHead) {
    auto own = placed(1, MainObject::CAT_PLAYER);
    own->name = "Mira";
    GameScreenState::player = own;
    auto other = placed(2, MainObject::CAT_PLAYER);
    other->name = "Tomas";

    // The body is id, a byte, the slot and the new part. Slot 0 sets the weapon look and works for
    // the own player; slot 6 sets the head.
    deliver(Cmd_Message::WEAPON_FASHION, Body().s(1).b(0).b(0).s(412));
    EXPECT_EQ(own->weaponFashion, 412);
    // Slot 0 for another player changes nothing.
    deliver(Cmd_Message::WEAPON_FASHION, Body().s(2).b(0).b(0).s(413));
    EXPECT_EQ(other->weaponFashion, -1);
    deliver(Cmd_Message::WEAPON_FASHION, Body().s(2).b(0).b(6).s(15));
    EXPECT_EQ(other->head, 15);
    // Other slots, cut bodies and unknown ids do nothing.
    deliver(Cmd_Message::WEAPON_FASHION, Body().s(2).b(0).b(3).s(16));
    // One byte stands where the part needs two, so the value cannot be read and the head stays as
    // it is.
    deliver(Cmd_Message::WEAPON_FASHION, Body().s(2).b(0).b(6).b(1));
    deliver(Cmd_Message::WEAPON_FASHION, Body().s(9).b(0).b(6).s(17));
    EXPECT_EQ(other->head, 15);
    EXPECT_EQ(own->weaponFashion, 412);
}

TEST_F(WorldMessagesTest, MonsterNoneFocusStopsTheChase) {
    // Made by hand because placed() creates a plain MainObject and not a MainMonster.
    auto crab = std::make_shared<MainMonster>(int16_t{6}, 60, 60);
    crab->typeObject = MainObject::CAT_MONSTER;
    GameScreenState::vecPlayers.addElement(crab);
    crab->objMainFocus = placed(1, MainObject::CAT_PLAYER);
    crab->posTransRoad = {3, 4};
    crab->isRunAttack = true;
    // The first body is one byte where the id takes two, and the second names a monster that is
    // not there; the chase must go on after both.
    deliver(Cmd_Message::MONSTER_NONE_FOCUS, Body().b(0));
    deliver(Cmd_Message::MONSTER_NONE_FOCUS, Body().s(7));
    EXPECT_TRUE(crab->objMainFocus);
    deliver(Cmd_Message::MONSTER_NONE_FOCUS, Body().s(6));
    EXPECT_FALSE(crab->objMainFocus);
    EXPECT_FALSE(crab->isRunAttack);
    EXPECT_TRUE(crab->posTransRoad.empty());
    // A dead monster that will not come back keeps its road.
    crab->Action = MainObject::AC_DIE;
    // The message before emptied the road, so it is filled again to show that this time it is left
    // alone.
    crab->timeRevice = -1;
    crab->posTransRoad = {5};
    deliver(Cmd_Message::MONSTER_NONE_FOCUS, Body().s(6));
    EXPECT_EQ(crab->posTransRoad, std::vector<int16_t>{5});
}

TEST_F(WorldMessagesTest, TeleportBossPostsItsJump) {
    placed(9, MainObject::CAT_MONSTER);
    // The first body ends before the y value and the second names an unknown id. Neither may post
    // an effect, so the single 56 below comes from the complete body.
    deliver(Cmd_Message::TELEPORT_BOSS, Body().s(9).b(1).s(120));
    deliver(Cmd_Message::TELEPORT_BOSS, Body().s(3).b(1).s(120).s(80));
    EXPECT_TRUE(postedKinds().empty());
    deliver(Cmd_Message::TELEPORT_BOSS, Body().s(9).b(1).s(120).s(80));
    EXPECT_EQ(postedKinds(), std::vector<int>{56});
}

TEST_F(WorldMessagesTest, RemoveCharIgnoresWhatItMustNotTouch) {
    auto own = placed(1, MainObject::CAT_PLAYER);
    GameScreenState::player = own;
    auto tomas = placed(2, MainObject::CAT_PLAYER);
    auto crab = placed(3, MainObject::CAT_MONSTER);
    const Body ignored[] = {
        Body().s(2),        // only the id
        Body().s(1).b(1),   // own player
        Body().s(3).b(1),   // no player with that id
        Body().s(44).b(1),  // unknown id
        Body().b(2),        // cut id
    };
    for (const auto& b : ignored) deliver(Cmd_Message::REMOVE_CHAR, b);
    // A refused message must leave no half-done removal: no object is marked and no effect is
    // posted.
    EXPECT_FALSE(own->isRemove || tomas->isRemove || crab->isRemove);
    EXPECT_TRUE(postedKinds().empty());
}

TEST_F(WorldMessagesTest, RemoveCharWaysOfLeaving) {
    // The fixture map is 240 px wide.
    struct Case {
        const char* what;
        int way, x, typePlayer;
        bool seaRoute;
        int wantFade, wantToX;
        std::vector<int> wantEffects;
    };
    // Way 2 walks off the map when the player is less than 100 pixels from a side: at 141 the
    // distance is 240 - 141 = 99, so the target becomes 240. At 140 it is exactly 100, and the
    // player leaves as in the plain way, with effect 80. Way 3 ends the same way when neither the
    // player's type nor a sea route allows the trip.
    const Case cases[] = {
        {"edge, 99 px from the left", 2, 99, 0, false, 10, 0, {}},
        {"edge, 100 px from the left", 2, 100, 0, false, 0, 100, {80}},
        {"edge, near the right", 2, 141, 0, false, 10, 240, {}},
        {"edge, 100 px from the right", 2, 140, 0, false, 0, 140, {80}},
        {"teleport", 1, 120, 0, false, 8, 120, {31}},
        {"plain", 0, 120, 0, false, 0, 120, {80}},
        {"sea, monster-shaped", 3, 120, 2, false, 80, 120, {}},
        {"sea, no route from this map", 3, 120, 0, false, 0, 120, {80}},
        {"sea, boat and route", 3, 120, 0, true, 80, 120, {}},
    };
    for (const auto& c : cases) {
        // postedKinds() reads whatever the lists hold, and id 2 is placed again in each case, so
        // leftovers from the case before would spoil the result.
        GameScreenState::vecPlayers.removeAllElements();
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::vecBoat.removeAllElements();
        LoadMap::mSea.clear();
        auto p = placed(2, MainObject::CAT_PLAYER, c.x, 100);
        p->typePlayer = static_cast<int8_t>(c.typePlayer);
        // The boat of player 2 is there in all cases, so in the rows with way 3 and type 0 the
        // route alone decides.
        GameScreen::vecBoat.addElement(std::make_shared<Boat>(2, c.x, 100, 0, 0));
        // The first field is the current map's id, which is what makes the route start here.
        if (c.seaRoute) LoadMap::mSea.push_back({LoadMap::idMap, 0, 3, 0, 50, 0});
        deliver(Cmd_Message::REMOVE_CHAR, Body().s(2).b(c.way));
        EXPECT_TRUE(p->isRemove) << c.what;
        EXPECT_EQ(p->timeEffRemoveChar, c.wantFade) << c.what;
        EXPECT_EQ(p->toX, c.wantToX) << c.what;
        EXPECT_EQ(postedKinds(), c.wantEffects) << c.what;
    }
}

TEST_F(WorldMessagesTest, RemoveCharInLowGraphicsOnlyMarksQueuedMoves) {
    MotherCanvas::lowGraphic = true;
    // At 99 pixels way 2 would normally set a fade of 10 and walk to the edge; in low graphics the
    // player is just marked, with no fade and no effect.
    auto p = placed(2, MainObject::CAT_PLAYER, 99, 100);
    deliver(Cmd_Message::REMOVE_CHAR, Body().s(2).b(2));
    EXPECT_TRUE(p->isRemove);
    EXPECT_EQ(p->timeEffRemoveChar, 0);
    EXPECT_TRUE(postedKinds().empty());
}

// Copies the bytes unchanged into a Body, so messages written by the test world take the same path
// through deliver as the hand-made ones.
Body fromServer(const std::vector<uint8_t>& bytes) {
    Body b;
    for (uint8_t v : bytes) b.b(v);
    return b;
}

TEST_F(WorldMessagesTest, ObjectMoveQueuesWholeEntriesUpToTheCap) {
    LoadMapScreen::isNextMap = true;
    struct Case {
        const char* what;
        int queued;
        Body body;
        size_t wantSize;
    };
    // An entry is seven bytes: a kind byte and three shorts for id, x and y. Keeping 12 bytes
    // leaves five of the second entry, which is dropped, while keeping 7 leaves exactly one entry.
    const Body two = Body().b(0).s(5).s(30).s(40).b(1).s(6).s(50).s(60);
    const Case cases[] = {
        {"two entries", 0, two, 2},
        {"a short tail is dropped", 0, two.cut(12), 1},
        {"fifty queued take one more", 50, two.cut(7), 51},
        {"fifty-one queued take none", 51, two, 51},
        {"empty", 0, Body(), 0},
    };
    for (const auto& c : cases) {
        GameScreen::vecObjMove.removeAllElements();
        // Fills the queue up to the limit's edge: with 50 waiting one more is accepted, with 51
        // none is.
        for (int i = 0; i < c.queued; ++i) GameScreen::vecObjMove.addElement(std::make_shared<ObjMove>(0, i, 0, 0));
        deliver(Cmd_Message::OBJ_MOVE, c.body);
        EXPECT_EQ(GameScreen::vecObjMove.size(), c.wantSize) << c.what;
    }
    GameScreen::vecObjMove.removeAllElements();
    deliver(Cmd_Message::OBJ_MOVE, two);
    // The second entry is checked, because its fields come out right just when the first was read
    // at its full length.
    const auto& second = *GameScreen::vecObjMove.elementAt(1);
    EXPECT_EQ((std::vector<int>{second.typeObj, second.id, second.x, second.y}), (std::vector<int>{1, 6, 50, 60}));

    // Before the map is loaded the message is dropped whole.
    GameScreen::vecObjMove.removeAllElements();
    LoadMapScreen::isNextMap = false;
    deliver(Cmd_Message::OBJ_MOVE, two);
    EXPECT_EQ(GameScreen::vecObjMove.size(), 0u);
}

// The local test world's bodies read as it means them.
TEST_F(WorldMessagesTest, TestWorldBodiesReadAsSent) {
    namespace msg = worldserver::msg;
    LoadMapScreen::isNextMap = true;
    auto p = placed(5, MainObject::CAT_PLAYER, 60, 100);
    // A weapon that the class does not have, so the 5 expected below must come from the message.
    p->weapon = 70;
    auto drop = placed(40, MainObject::CAT_ITEM);

    // A swordsman: the class's cutlass, tunic and trousers in their slots.
    deliver(Cmd_Message::CHAR_WEARING, fromServer(msg::charWearing(5, 0, 14, 15, 2)));
    EXPECT_EQ(look(*p), (Look{14, 15, 5, 26, 27, -1, -1, -1, -1}));
    deliver(Cmd_Message::OBJ_MOVE, fromServer(msg::objMove({{0, 5, 70, 90}, {1, 6, 20, 30}})));
    EXPECT_EQ(GameScreen::vecObjMove.size(), 2u);
    deliver(Cmd_Message::REMOVE_OBJ, fromServer(msg::removeObj(40, MainObject::CAT_ITEM)));
    EXPECT_TRUE(drop->isRemove);
    deliver(Cmd_Message::REMOVE_CHAR, fromServer(msg::removeChar(5, 2)));
    // The player stands at x 60, less than 100 pixels from the left side, so way 2 fades over 10
    // and walks to 0. The queued move to 70 has not been carried out.
    EXPECT_EQ(p->timeEffRemoveChar, 10);
    EXPECT_EQ(p->toX, 0);
    LoadMapScreen::isNextMap = false;
}

// Every part the world knows fills the part cache with one picture per image of its kind, and
// a class look uses only parts the world knows.
TEST_F(WorldMessagesTest, TheWorldsPartRecordsFillThePartCache) {
    namespace looks = worldserver::looks;
    // Pictures per part, looked up by the part's type. The two assertions on the type keep the
    // index between 0 and 5, inside this array.
    const int counts[] = {5, 20, 15, 24, 2, 2};
    for (int16_t id : looks::partIds()) {
        // An empty part is cached under the id first and looked up again after the delivery, so
        // the check holds whether the handler fills that object or puts another in its place.
        CharPartInfo::hashMyPart.put(std::to_string(id), std::make_shared<mPart>());
        deliver(Cmd_Message::GET_DATA_PART, fromServer(worldserver::msg::partRecord(looks::part(id))));
        const auto part = CharPartInfo::hashMyPart.get(std::to_string(id));
        ASSERT_TRUE(part && part->pi) << id;
        ASSERT_GE(part->type, 0);
        ASSERT_LE(part->type, 5);
        EXPECT_EQ(part->pi->size(), static_cast<size_t>(counts[part->type])) << id;
    }
    for (int8_t clazz = 1; clazz <= 5; ++clazz) {
        const looks::ClassLook l = looks::classLook(clazz);
        for (int16_t id : {l.head, l.hair, l.body, l.leg, l.weapon}) {
            // A negative id is passed over as a part that the class look does not have.
            if (id >= 0) {
                EXPECT_GE(looks::kindOf(id), 0) << int(clazz) << " part " << id;
            }
        }
    }
    // An unknown id gives -1, which is what makes the test for 0 or more above meaningful.
    EXPECT_EQ(looks::kindOf(999), -1);
    // The cache is static, so the records loaded here would otherwise be seen by later tests.
    CharPartInfo::hashMyPart.clear();
}

}  // namespace
