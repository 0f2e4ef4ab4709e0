/*
 * Builds server messages byte by byte, hands them to the client's message dispatcher and checks
 * what they do to the world, the effects and the requests sent back. The builders at the top write
 * the wire formats, the fixture resets the shared state and steps the clock, and the tests
 * alternate delivered messages with frames. World, screens, effects and hot keys live in static
 * members, so what one step leaves behind is what the next step sees. Many effects show only after
 * a frame, so the number of frames between a message and its check is part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/EffectNum.h"
#include "engine/MotherCanvas.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "scene/DataMap.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "skills/Plash.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "world/CatalogyMonster.h"
#include "world/Camera.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/ObjMove.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "world/Hotkey.h"
#include "world/ItemMap.h"
#include "world/MainItemMap.h"
#include "base/ArrayCast.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"

// A map change and the object messages of the new map, delivered through the real
// dispatcher, with the frames of the loading and the game screen in between.
namespace {

using requests::Bytes;
using requests::RequestCapture;
using requests::Sent;
using requests::Wire;
using C = Cmd_Message;

// Two bytes on the wire, high byte first, so map 12 shows up as "00 0C" in the captured request
// bodies.
constexpr int kMap = 12;
constexpr int kTemplate = 5;

// A 20 x 10 map of walkable cells with one item of template 7, a gate, backdrop 3, rain of
// level 3, and the map name.
Bytes changeMap(int8_t kind = 0, int x = 240, int y = 120, const std::vector<std::pair<int, int>>* spots = nullptr) {
    // Width, height and a zero byte, followed by 20 * 10 = 200 cells of value 1. The cell count
    // must match the two sizes.
    Wire tiles;
    tiles.b(20).b(10).b(0);
    for (int i = 0; i < 200; ++i) tiles.b(1);
    Wire items;
    items.s(1).s(7).s(2).s(2).s(0);
    Wire w;
    w.s(kMap).b(0).b(0).s(x).s(y).i(500).i(400).i(300).i(200).b(1).b(kind);
    // Each block carries its length as an int in front, so the length has to be taken after the
    // block is complete.
    w.i(static_cast<int>(tiles.bytes.size()));
    w.bytes.insert(w.bytes.end(), tiles.bytes.begin(), tiles.bytes.end());
    w.i(static_cast<int>(items.bytes.size()));
    w.bytes.insert(w.bytes.end(), items.bytes.begin(), items.bytes.end());
    w.b(1).t("Rừng Tre Gió").s(50).s(100);
    w.b(3).s(90).b(Effect_Map::RAIN).b(3).b(0);
    // A null pointer leaves the training block out altogether. An empty list still writes a count
    // of 0 and the time text, which is how a training map without spots is sent.
    if (spots) {
        w.b(static_cast<int>(spots->size()));
        for (auto [cx, cy] : *spots) w.b(cx).b(cy);
        w.t("12:00");
    }
    w.t("Bến Sỏi");
    return w;
}

// The short form for a map whose data the client already holds: it carries the position and the
// player's numbers but no cells, items, gates or name. Those have to come from the cache.
Bytes changeMapNonData(int x, int y) {
    Wire w;
    w.s(kMap).b(0).b(0).s(x).s(y).i(500).i(400).i(300).i(200).b(1).b(0).b(-1).b(0).b(0);
    return w;
}

// Hp goes out after the 900, and a value of 0 makes the character arrive dead. The byte just
// before the name is the team, here 0. Without the parts the message simply ends after the class
// bytes, so the reader has to cope with a shorter body.
Bytes charInfo(int id, const std::string& name, int hp, bool withParts) {
    Wire w;
    w.s(id).b(MainObject::CAT_PLAYER).b(0).b(-1).b(0).b(0).b(0).t(name).s(31).i(900).i(hp).s(0).i(-1).b(0);
    w.b(2).b(1).b(0);
    if (withParts) w.s(40).s(41).s(42).s(43);
    return w;
}

Bytes monsterInfo(int id, int idTemplate, int x, int y) {
    Wire w;
    // After the position come level 12, Hp 150 and maximum Hp 200, the values the monster is
    // checked for later.
    w.s(id).s(idTemplate).s(x).s(y).s(12).i(150).i(200).s(3).s(10).b(0);
    return w;
}

int countOf(const std::vector<Sent>& sent, int8_t command) {
    int n = 0;
    for (const auto& s : sent) n += s.command == command;
    return n;
}

// Bodies come back as hex text in the order they were sent, so a single comparison checks the
// number of requests, their order and their content.
std::vector<std::string> bodiesOf(const std::vector<Sent>& sent, int8_t command) {
    std::vector<std::string> out;
    for (const auto& s : sent) {
        if (s.command == command) out.push_back(requests::hexOf(s.body));
    }
    return out;
}

class WorldStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        MotherCanvas::w = 200;
        MotherCanvas::h = 120;
        MotherCanvas::timeNow = 1'000'000;
        MotherCanvas::gameTick = 1;
        // Some tests end with low graphics switched on. Setting it back here keeps their trimmed
        // queues and missing weather out of the next test.
        MotherCanvas::lowGraphic = false;
        MainScreen::cameraMain = std::make_shared<Camera>();
        LoadMap::mLockMap = {10, 20};
        // With this flag false the loading screen holds the map back, so it has to be true for a
        // map to open within a few frames.
        LoadMapScreen::isLoadDataMon = true;
        CanvasScreens::gameScr = std::make_shared<GameScreen>();
        CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
        GameScreenState::player = std::make_shared<MainObject>();
        GameScreenState::player->ID = 77;
        GameScreenState::player->isInfo = true;
        // The own player stands in the list like any other object, so messages that name id 77
        // find it by the same lookup.
        GameScreenState::vecPlayers.addElement(GameScreenState::player);
        // A loaded template for the monsters of the map.
        auto t = std::make_shared<CatalogyMonster>(kTemplate, 12, 200, 0, "Cua Đá", 0, 30, 0);
        t->isTemplate = true;
        // Templates are keyed by their number as text. Only number 5 is known here, which leaves
        // any other number free to act as an unknown template.
        MainMonster::hashMonsterTemplate.put(std::to_string(kTemplate), t);
    }
    void TearDown() override {
        CanvasScreens::gameScr = nullptr;
        CanvasScreens::loadMapScr = nullptr;
        MainScreen::cameraMain = nullptr;
    }
    // One frame is 20 ms and one tick, so 12 frames are 240 ms of game time. The current screen is
    // read anew in each round because an update may switch from the loading to the game screen
    // halfway through. The clock moves even when there is no screen.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            MotherCanvas::timeNow += 20;
            ++MotherCanvas::gameTick;
            if (CanvasScreens::currentScreen) CanvasScreens::currentScreen->update();
        }
    }
    // Finds live objects only: an object that is marked as removed is no longer returned, although
    // it may still be fading in the list.
    static std::shared_ptr<MainObject> find(int id, int8_t kind) { return MainObject::get_Object(id, kind); }
    // Counts the raw list entries, fading ones included. Together with find() it tells "removed
    // but still fading" (nothing found, one listed) from "gone" (nothing found, none listed).
    static int listed(int id, int8_t kind) {
        int n = 0;
        for (const auto& o : GameScreenState::vecPlayers) n += o && o->ID == id && o->typeObject == kind;
        return n;
    }
    // Enters the map and answers its one template request.
    void enterMap(RequestCapture& capture) {
        requests::deliver(C::CHANGE_MAP, changeMap());
        frames(12);
        ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
        // The first frame of the game screen is what asks for the missing item template 7.
        frames(1);
        ASSERT_EQ(countOf(capture.sent(), C::CMD_GET_TEMPLATE), 1);
        Wire reply;
        // Kind 98 answers for item template 7. The byte after 107 is its layer, 1, which is where
        // the waiting item is looked for afterwards.
        reply.b(98).s(7).s(107).b(1).s(0).s(-10).b(0);
        requests::deliver(C::CMD_GET_TEMPLATE, reply);
        frames(1);
    }
};

TEST_F(WorldStreamTest, AMapChangeThenObjectMessagesFillTheWorldAndFadeItsLeavers) {
    RequestCapture capture;
    enterMap(capture);
    auto sent = capture.sent();
    EXPECT_EQ(bodiesOf(sent, C::CHANGE_MAP), std::vector<std::string>{"00 0C 00"}) << "confirmed once";
    EXPECT_EQ(countOf(sent, C::NUM_PLAYER_MAP), 1) << "the player count is asked for";
    EXPECT_EQ(LoadMap::mItemMap[1].size(), 1) << "the item took its template's layer";
    ASSERT_TRUE(GameScreen::effMap) << "the map's rain";
    EXPECT_EQ(GameScreen::effMap->type, Effect_Map::RAIN);
    EXPECT_EQ(GameScreen::effMap->hRain, 6);
    EXPECT_FALSE(GameScreen::effSea);

    // 1: a player, a monster and an NPC nobody knows, and a drop kind that is never made up.
    Wire moves;
    // Each record is kind, id, x and y, and the records follow one another without a count in
    // front.
    moves.b(0).s(5).s(100).s(100).b(1).s(9).s(150).s(90).b(2).s(11).s(60).s(60).b(4).s(3).s(10).s(10);
    requests::deliver(C::OBJ_MOVE, moves);
    frames(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<Other_Player>(find(5, MainObject::CAT_PLAYER)));
    ASSERT_TRUE(std::dynamic_pointer_cast<MainMonster>(find(9, MainObject::CAT_MONSTER)));
    ASSERT_TRUE(std::dynamic_pointer_cast<Other_Player>(find(11, MainObject::CAT_NPC)));
    EXPECT_EQ(listed(3, 4), 0);
    EXPECT_FALSE(find(5, MainObject::CAT_PLAYER)->isInfo) << "a placeholder until its info";
    // The request time equals the current clock, so the info was asked for in this very frame.
    EXPECT_EQ(find(5, MainObject::CAT_PLAYER)->timeLoadInfo, MotherCanvas::timeNow);
    sent = capture.sent();
    // Players and NPCs share one info request: 5 and 11 (0B) are asked for here, while monster 9
    // has a request of its own.
    EXPECT_EQ(bodiesOf(sent, C::CHAR_INFO), (std::vector<std::string>{"00 05", "00 0B"}));
    EXPECT_EQ(bodiesOf(sent, C::MONSTER_INFO), std::vector<std::string>{"00 09"});

    // -5: the placeholder player is filled in; a second one without the trailing parts.
    requests::deliver(C::CHAR_INFO, charInfo(5, "Tomas", 700, true));
    const auto tomas = find(5, MainObject::CAT_PLAYER);
    ASSERT_TRUE(tomas);
    EXPECT_TRUE(tomas->isInfo);
    EXPECT_EQ(tomas->name, "Tomas");
    EXPECT_EQ(tomas->Lv, 31);
    EXPECT_EQ(tomas->Hp, 700);
    EXPECT_EQ(tomas->clazz, 2);
    EXPECT_EQ(tomas->Action, MainObject::AC_STAND);
    EXPECT_FALSE(tomas->boatSea);
    // A character dead on arrival keeps its name and level.
    Wire deadMove;
    deadMove.b(0).s(6).s(120).s(100);
    requests::deliver(C::OBJ_MOVE, deadMove);
    frames(1);
    requests::deliver(C::CHAR_INFO, charInfo(6, "Mira", 0, false));
    const auto mira = find(6, MainObject::CAT_PLAYER);
    ASSERT_TRUE(mira);
    EXPECT_TRUE(mira->isDie);
    EXPECT_EQ(mira->name, "Mira");
    EXPECT_EQ(mira->Lv, 31);

    // 4: the monster placeholder is replaced by a monster of its template; one of a template
    // still unknown only removes the old one.
    const auto placeholder = find(9, MainObject::CAT_MONSTER);
    // Unlike a player, who is filled in place, a monster is built anew from its template. Pointers
    // to the placeholder therefore go stale and the object has to be looked up again.
    requests::deliver(C::MONSTER_INFO, monsterInfo(9, kTemplate, 150, 90));
    EXPECT_TRUE(placeholder->isRemove);
    const auto crab = std::dynamic_pointer_cast<MainMonster>(find(9, MainObject::CAT_MONSTER));
    ASSERT_TRUE(crab);
    EXPECT_NE(crab, placeholder);
    EXPECT_TRUE(crab->isInfo);
    EXPECT_EQ(crab->idCatMonster, kTemplate);
    EXPECT_EQ(crab->Lv, 12);
    EXPECT_EQ(crab->Hp, 150);
    EXPECT_EQ(crab->maxHp, 200);
    // Template 66 was never registered, so the old monster goes and nothing takes its place.
    requests::deliver(C::MONSTER_INFO, monsterInfo(9, 66, 150, 90));
    EXPECT_TRUE(crab->isRemove);
    EXPECT_FALSE(find(9, MainObject::CAT_MONSTER));
    // Monster 9 is put back because the boss jump further down names it, and the later map change
    // checks that it leaves.
    requests::deliver(C::MONSTER_INFO, monsterInfo(9, kTemplate, 150, 90));
    ASSERT_TRUE(find(9, MainObject::CAT_MONSTER));

    // 19: nine worn slots; the ninth is read and dropped and the parts after it still apply.
    Wire wearing;
    wearing.s(5).b(0).s(3).s(4).b(9);
    for (int i = 0; i < 9; ++i) wearing.b(0).s(100 + i);
    wearing.s(50).s(51).s(52).s(53);
    requests::deliver(C::CHAR_WEARING, wearing);
    EXPECT_EQ(tomas->head, 3);
    EXPECT_EQ(tomas->hair, 4);

    // 26: the boss's jump is queued as an effect; the next frame starts it.
    Wire jump;
    jump.s(9).b(1).s(300).s(100);
    frames(1);
    ASSERT_EQ(GameScreen::vecEffTam.size(), 0) << "earlier effects have started";
    // Their kinds draw nothing yet: they end at their first step and leave their places.
    frames(1);
    requests::deliver(C::TELEPORT_BOSS, jump);
    ASSERT_EQ(GameScreen::vecEffTam.size(), 1);
    const auto jumpEffect = GameScreen::vecEffTam.elementAt(0);
    // A started effect takes the first stopped place, else goes last.
    int at = GameScreen::find_Index_Stop(GameScreen::vecEffect);
    int liveBefore = GameScreen::vecEffect.size();
    frames(1);
    EXPECT_EQ(GameScreen::vecEffTam.size(), 0);
    // With three running effects the index is 3 and the list grows to max(3, 4) = 4. With a
    // stopped one at place 0 it stays at max(3, 1) = 3.
    ASSERT_EQ(GameScreen::vecEffect.size(), std::max(liveBefore, at + 1));
    EXPECT_EQ(GameScreen::vecEffect.elementAt(at), jumpEffect);

    // A stopped effect keeps its place, and the next effect takes it.
    jumpEffect->isStop = true;
    requests::deliver(C::TELEPORT_BOSS, jump);
    const auto second = GameScreen::vecEffTam.elementAt(0);
    at = GameScreen::find_Index_Stop(GameScreen::vecEffect);
    liveBefore = GameScreen::vecEffect.size();
    frames(1);
    // At least the effect stopped above offers its place, so the list must not grow.
    EXPECT_EQ(GameScreen::vecEffect.size(), liveBefore);
    EXPECT_EQ(GameScreen::vecEffect.elementAt(at), second);
    // Numbers reuse their stopped places the same way.
    GameScreen::addEffectNum("-12", 10, 10, 0);
    GameScreen::addEffectNum("-30", 10, 10, 0);
    GameScreen::VecNum.elementAt(0)->isStop = true;
    GameScreen::addEffectNum("-7", 10, 10, 0);
    ASSERT_EQ(GameScreen::VecNum.size(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<EffectNum>(GameScreen::VecNum.elementAt(0))->strContent, "-7");

    // 3: the player teleports away: it fades for 8 frames, then leaves the list.
    Wire leave;
    leave.s(5).b(1);
    requests::deliver(C::REMOVE_CHAR, leave);
    EXPECT_TRUE(tomas->isRemove);
    EXPECT_EQ(tomas->timeEffRemoveChar, 8);
    EXPECT_FALSE(find(5, MainObject::CAT_PLAYER));
    // 13: the NPC goes after a fade of 2.
    Wire gone;
    gone.s(11).b(2);
    requests::deliver(C::REMOVE_OBJ, gone);
    // Walks the list itself because the normal lookup skips objects that are already marked as
    // removed.
    const auto npcEntry = [] {
        for (const auto& o : GameScreenState::vecPlayers)
            if (o && o->ID == 11 && o->typeObject == MainObject::CAT_NPC) return o;
        return std::shared_ptr<MainObject>();
    };
    ASSERT_TRUE(npcEntry());
    EXPECT_EQ(npcEntry()->timeEffRemoveChar, 2);
    // Three frames outlast the NPC's fade of 2 but not the player's 8. The six frames after them
    // make nine, which outlasts both.
    frames(3);
    EXPECT_FALSE(npcEntry()) << "gone after its fade";
    EXPECT_EQ(listed(5, MainObject::CAT_PLAYER), 1) << "still fading";
    frames(6);
    EXPECT_EQ(listed(5, MainObject::CAT_PLAYER), 0);
    EXPECT_EQ(listed(77, MainObject::CAT_PLAYER), 1);

    // 35 for the same map reuses the cache: no request for the map, the same gate and name.
    const size_t before = capture.sent().size();
    requests::deliver(C::CHANGE_MAP_NON_DATA, changeMapNonData(300, 150));
    // Checked before any frame runs: the old objects leave as soon as the message is read.
    EXPECT_TRUE(find(9, MainObject::CAT_MONSTER) == nullptr) << "the old map's objects leave";
    frames(12);
    sent = capture.sent();
    const std::vector<Sent> after(sent.begin() + static_cast<long>(before), sent.end());
    EXPECT_EQ(countOf(after, C::NEXT_MAP), 0);
    EXPECT_EQ(bodiesOf(after, C::CHANGE_MAP), std::vector<std::string>{"00 0C 00"});
    EXPECT_EQ(LoadMap::vecPointChange.size(), 1);
    // The first message placed the player at 240, so 300 shows that the position comes from the
    // new message and only the map itself from the cache.
    EXPECT_EQ(GameScreenState::player->x, 300);
    EXPECT_FALSE(GameScreen::effMap) << "no weather this time";
}

TEST_F(WorldStreamTest, FireMessagesWaitForTheMapAndOnlyLowGraphicsTrimsTheQueue) {
    RequestCapture capture;
    enterMap(capture);
    auto target = std::make_shared<MainObject>();
    target->ID = 30;
    target->typeObject = MainObject::CAT_MONSTER;
    target->isInfo = true;
    GameScreenState::vecPlayers.addElement(target);

    // 100 from the own player with one target and two extra hit codes; 2 of the old form
    // with no target; one from an attacker not on the map does not hold up the others.
    Wire fire;
    fire.s(77).b(0).i(380).i(150).s(21).b(1).s(30).b(1).i(45).i(5).i(155).b(2).s(1).s(-3).s(4).s(2).s(6).s(8);
    Wire oldFire;
    oldFire.s(77).b(0).i(370).i(140).s(21).b(0);
    Wire stranger;
    stranger.s(999).b(0).i(1).i(1).s(1).b(0);
    // The unknown attacker goes in first, so it stands at the head of the queue where it could
    // block the two behind it.
    requests::deliver(C::FIRE_NEW, stranger);
    requests::deliver(C::FIRE_NEW, fire);
    requests::deliver(C::PLAYER_FIRE, oldFire);
    EXPECT_EQ(GameScreen::vecObjFire.size(), 3);
    frames(1);
    EXPECT_EQ(GameScreen::vecObjFire.size(), 0);
    // The own player appears in two messages, with Hp 380 and then 370. They are applied in
    // arrival order, so the values of the later one remain.
    EXPECT_EQ(GameScreenState::player->Hp, 370);
    EXPECT_EQ(GameScreenState::player->Mp, 140);
    EXPECT_EQ(GameScreenState::player->timeDragon, 149) << "set to 150, then one frame of combat";

    // While a map loads nothing is queued; a cut message is dropped with what it applied.
    LoadMapScreen::isNextMap = false;
    requests::deliver(C::FIRE_NEW, fire);
    EXPECT_EQ(GameScreen::vecObjFire.size(), 0);
    LoadMapScreen::isNextMap = true;

    // A busy frame: forty attackers report once each. Every attack result is applied; only
    // low graphics trims the queue, from its second place once it holds 21.
    std::vector<std::shared_ptr<MainObject>> attackers;
    for (int i = 0; i < 40; ++i) {
        auto a = std::make_shared<MainObject>();
        a->ID = static_cast<int16_t>(200 + i);
        a->typeObject = MainObject::CAT_MONSTER;
        a->isInfo = true;
        a->x = GameScreenState::player->x;
        a->y = GameScreenState::player->y;
        GameScreenState::vecPlayers.addElement(a);
        attackers.push_back(a);
    }
    const auto busyFrame = [&] {
        for (int i = 0; i < 40; ++i) {
            Wire w;
            // Each attacker reports its own number, 1000 for the first up to 1039 for the last, so
            // a result applied to the wrong object or lost would show.
            w.s(200 + i).b(MainObject::CAT_MONSTER).i(1000 + i).i(0).s(21).b(0);
            requests::deliver(C::PLAYER_FIRE, w);
        }
    };
    busyFrame();
    EXPECT_EQ(GameScreen::vecObjFire.size(), 40);
    frames(1);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(attackers[static_cast<size_t>(i)]->Hp, 1000 + i) << "attacker " << i;

    MotherCanvas::lowGraphic = true;
    // Back to 0 first, because the same numbers are sent again. An attacker still at 0 after the
    // frame is one whose message was trimmed.
    for (auto& a : attackers) a->Hp = 0;
    busyFrame();
    EXPECT_EQ(GameScreen::vecObjFire.size(), GameScreen::MAX_FIRE_QUEUE_LOW);
    frames(1);
    EXPECT_EQ(attackers[0]->Hp, 1000) << "the oldest is never dropped";
    // Trimming takes the second place, so the report of attacker 1 is the first to go. The head
    // and the newest ones survive.
    EXPECT_EQ(attackers[1]->Hp, 0);
    EXPECT_EQ(attackers[39]->Hp, 1039);
    MotherCanvas::lowGraphic = false;
    GameScreen::vecObjFire.removeAllElements();
}

TEST_F(WorldStreamTest, TheEffectBudgetCountsTheLastFrameAndSparesTheOwnPlayer) {
    struct Case {
        bool low;
        int running;
        bool otherQueued;
    };
    // Both limits are inclusive: 100 running effects still admit another player's effect and 101
    // do not. In low graphics the same border lies between 20 and 21.
    const std::vector<Case> cases = {{false, 100, true}, {false, 101, false}, {true, 20, true}, {true, 21, false}};
    auto other = std::make_shared<MainObject>();
    for (const auto& c : cases) {
        MotherCanvas::lowGraphic = c.low;
        // Set by hand in place of a counted frame. No frame runs in this loop, so the number holds
        // for both calls below.
        GameScreen::numEff = c.running;
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::addEffectEnd(80, 0, 10, 10, 0, other);
        EXPECT_EQ(GameScreen::vecEffTam.size(), c.otherQueued ? 1 : 0) << c.low << " " << c.running;
        // Adds one entry whatever the budget says, so the queue ends at 2 where the other player's
        // effect was accepted and at 1 where it was refused.
        GameScreen::addEffectEnd(80, 0, 10, 10, 0, GameScreenState::player);
        EXPECT_EQ(GameScreen::vecEffTam.size(), c.otherQueued ? 2 : 1) << "the own player's always goes";
    }
    MotherCanvas::lowGraphic = false;
    mVector<std::shared_ptr<MainEffect>> none;
    none.addElement(std::make_shared<Effect_End>(80, 0, 0, 0, 0, nullptr));
    // The only effect is still running, so the result is the place just past the end, where a new
    // effect would be appended.
    EXPECT_EQ(GameScreen::find_Index_Stop(none), 1);
}

TEST_F(WorldStreamTest, PoseRecordsAreKeptByNumberAndABadCountIsDropped) {
    Wire pose;
    // Kind 97 is a pose record: number 12, a count of 3, then the three values 4, 5 and 6.
    pose.b(97).s(12).b(3).b(4).b(5).b(6);
    requests::deliver(C::CMD_GET_TEMPLATE, pose);
    // This local hides the fixture's frames() for the rest of the test.
    const auto frames = Plash::hashPlash.get("12");
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->mDataPlash, (std::vector<int16_t>{4, 5, 6}));
    Wire replaced;
    replaced.b(97).s(12).b(1).b(9);
    requests::deliver(C::CMD_GET_TEMPLATE, replaced);
    // Looked up again by its number, so the check is on what the table holds now and not on the
    // record fetched earlier.
    EXPECT_EQ(Plash::hashPlash.get("12")->mDataPlash, std::vector<int16_t>{9});
    // One count is negative and the other promises 50 values where a single byte follows. Neither
    // may leave a record under number 13.
    for (const int n : {-1, 50}) {
        Wire bad;
        bad.b(97).s(13).b(n).b(1);
        requests::deliver(C::CMD_GET_TEMPLATE, bad);
        EXPECT_FALSE(Plash::hashPlash.get("13")) << n;
    }
}

}  // namespace

namespace {

// Adds nothing to the fixture. It only gives the map entry tests their own suite name with the
// same set-up.
class MapEntryTest : public WorldStreamTest {};

TEST_F(MapEntryTest, ASeaMapGivesTheShipItsSpeedsWavesAndTheShipSkillAndLandTakesThemBack) {
    auto ship = std::make_shared<Skill_Info>();
    ship->ID = 40;
    ship->typeSkill = Skill_Info::SKILL_SEA;
    ship->typeEffSkill = 400;
    ship->idIcon = 9;
    // Deliberately different from the skill's ID, so the check on the hot key can tell that the
    // cool-down index was taken from this skill.
    ship->indexHotKey = 3;
    ship->indexSkillInServer = 21;
    Player::vecListSkill.addElement(ship);
    // A negative id gives a slot without a skill, which is what an empty hot key looks like.
    const auto slot = [](int16_t id, bool buff) {
        auto h = std::make_shared<Hotkey>();
        if (id >= 0) {
            h->skill = std::make_shared<MainSkill>(id, 1);
            h->skill->isBuff = buff;
        }
        return h;
    };
    // Slot 0 an attack, slot 1 a buff, slot 2 an attack, slot 3 empty, slot 4 an attack.
    Player::hotkeyPlayer = {{slot(1, false), slot(2, true), slot(3, false), slot(-1, false), slot(5, false)}};

    requests::deliver(C::CHANGE_MAP, changeMap(LoadMap::MAP_SEA));
    frames(12);
    ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    const auto p = GameScreenState::player;
    ASSERT_TRUE(p->boatSea);
    EXPECT_EQ(p->vMax, 4);
    EXPECT_EQ(p->vMaxYSea, 3);
    EXPECT_EQ(p->vySea, 4);
    ASSERT_TRUE(GameScreen::effSea);
    const auto& bar = Player::hotkeyPlayer[0];
    ASSERT_TRUE(bar[2]->skill);
    // Slot 2 is looked at first and holds an attack, so the ship skill lands there. The attacks in
    // slots 0 and 4 are emptied, since land attacks do not work from the ship.
    EXPECT_EQ(bar[2]->skill->ID, 40) << "the first land attack in the order 2, 1, 0 becomes the ship";
    EXPECT_EQ(bar[2]->skill->indexHotKey, 3) << "its cool-down is the ship skill's own";
    EXPECT_EQ(bar[1]->skill->ID, 2) << "a buff stays";
    EXPECT_FALSE(bar[0]->skill);
    EXPECT_FALSE(bar[3]->skill);
    EXPECT_FALSE(bar[4]->skill);

    // Back on land the ship and the waves go and the land speeds return.
    requests::deliver(C::CHANGE_MAP, changeMap(LoadMap::MAP_NORMAL));
    // No frame runs between the message and these checks: ship, waves and speeds change while the
    // message is being read.
    EXPECT_FALSE(p->boatSea);
    EXPECT_FALSE(GameScreen::effSea);
    EXPECT_EQ(p->vMax, 7);
    // The bars are static and would otherwise be there for the next test.
    Player::hotkeyPlayer.clear();
}

TEST_F(MapEntryTest, InLowGraphicsAMapHasNeitherWeatherNorWaves) {
    MotherCanvas::lowGraphic = true;
    requests::deliver(C::CHANGE_MAP, changeMap(LoadMap::MAP_SEA));
    EXPECT_FALSE(GameScreen::effMap);
    EXPECT_FALSE(GameScreen::effSea);
    EXPECT_TRUE(GameScreenState::player->boatSea) << "the ship itself is still there";
}

TEST_F(MapEntryTest, AParkedChangeIsReadOnceWhenTheBoardingEnds) {
    RequestCapture capture;
    enterMap(capture);
    // A route from map 12 to map 12's twin, 13: the message waits for the ship.
    LoadMap::mSea.push_back({kMap, 13, 3, 400, 300, 1});
    // setNextSea() belongs to Player, while the fixture's own player is a plain MainObject. It is
    // replaced both in the list and as the own player, under the same id.
    auto own = std::make_shared<Player>();
    own->ID = 77;
    own->isInfo = true;
    GameScreenState::vecPlayers.removeAllElements();
    GameScreenState::player = own;
    GameScreenState::vecPlayers.addElement(own);
    Wire w;
    const Bytes full = changeMap();
    w.bytes = full;
    // The message begins with the map number, so overwriting its first two bytes turns the message
    // for map 12 into one for map 13.
    w.bytes[0] = 0;
    w.bytes[1] = 13;
    requests::deliver(C::CHANGE_MAP, w);
    EXPECT_EQ(LoadMap::idMap, kMap) << "parked";
    // Ends the boarding, which reads the parked message on the spot, without a frame in between.
    own->setNextSea();
    EXPECT_EQ(LoadMap::idMap, 13);
    EXPECT_TRUE(LoadMapScreen::isNextMap);
    // Put back by hand so that a second reading of the same message would show as a change to 13.
    LoadMap::idMap = kMap;
    own->setNextSea();
    EXPECT_EQ(LoadMap::idMap, kMap) << "released once";
    LoadMap::mSea.clear();
}

}  // namespace

namespace {

TEST_F(MapEntryTest, ATrainingMapWalksToOneOfItsSpotsAndWithoutSpotsStaysPut) {
    RequestCapture capture;
    // Both rounds share one player and one capture. The second round therefore also shows that the
    // road of the first is cleared, and the totals of 2 below mean one request per round.
    for (const bool withSpots : {true, false}) {
        const std::vector<std::pair<int, int>> spots =
            withSpots ? std::vector<std::pair<int, int>>{{12, 5}} : std::vector<std::pair<int, int>>{};
        requests::deliver(C::CHANGE_MAP, changeMap(LoadMap::MAP_TRAIN, 240, 120, &spots));
        ASSERT_TRUE(LoadMapScreen::isNextMap) << withSpots;
        frames(12);
        ASSERT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr))
            << withSpots;
        EXPECT_EQ(GameScreenState::player->posTransRoad.empty(), !withSpots) << withSpots;
    }
    EXPECT_EQ(countOf(capture.sent(), C::GET_XP_MAP_TRAIN), 2);
    EXPECT_EQ(countOf(capture.sent(), C::CHANGE_MAP), 2);
}

}  // namespace

namespace {

// Five lamp posts of one template, then two decorations: a good description and a bad one.
sbyteArray lampsAndDecorations() {
    Wire w;
    w.s(5);
    // The lamps stand side by side in one row, at columns 0 to 4.
    for (int i = 0; i < 5; ++i) w.s(20).s(i).s(1);
    // The third and fourth fields are the cell, so 3 and 4 become pixel 72 and 96 at 24 pixels a
    // cell, and -10 is the vertical offset. The second text has a letter where the column belongs
    // and is skipped without failing the whole load.
    const std::vector<std::string> descriptions = {"5;12;3;4;0;-10;1;0", "5;12;x;4"};
    w.s(static_cast<int>(descriptions.size()));
    for (const auto& d : descriptions) {
        w.b(1).b('k').b(static_cast<int>(d.size()));
        for (char c : d) w.b(c);
    }
    return std::make_shared<std::vector<int8_t>>(w.bytes.begin(), w.bytes.end());
}

TEST_F(MapEntryTest, LampPostsGetTheirLightsAndDecorationsJoinTheObjectLayer) {
    // load_ItemMap() is called directly here, with no map message before it, so the size and the
    // cells have to be set by hand.
    LoadMap::mapW = 20;
    LoadMap::mapH = 10;
    LoadMap::mapType.assign(200, LoadMap::T_MAP_NORMAL);
    // Registered beforehand so that the lamps are placed at once in layer 2, the last argument,
    // with no need to ask for the template.
    LoadMap::hashMapItem.put("20",
                             std::make_shared<MainItemMap>(20, 312, 0, -30, std::vector<std::pair<int, int>>{}, 2));
    ASSERT_TRUE(LoadMap::load_ItemMap(lampsAndDecorations()));
    ASSERT_EQ(LoadMap::mItemMap[2].size(), 5);
    std::vector<int> lights;
    for (const auto& item : LoadMap::mItemMap[2]) {
        const auto placed = std::dynamic_pointer_cast<ItemMap>(item);
        ASSERT_TRUE(placed) << "a static item, which paints its picture";
        lights.push_back(placed->typeEff);
    }
    EXPECT_EQ(lights, (std::vector<int>{1, 0, 0, 0, 1})) << "every fourth lamp blinks";
    ASSERT_EQ(LoadMap::mItemMap[3].size(), 1) << "the bad description makes nothing";
    const auto deco = LoadMap::mItemMap[3].elementAt(0);
    EXPECT_EQ(deco->TypeItem, MainItemMap::EFF_MAP);
    EXPECT_EQ(deco->IDItem, 5);
    EXPECT_EQ(deco->x, 72);
    EXPECT_EQ(deco->y, 96);
    EXPECT_EQ(deco->dy, -10);

    // Lean scenery leaves the decorations out.
    MotherCanvas::lowGraphic = true;
    ASSERT_TRUE(LoadMap::load_ItemMap(lampsAndDecorations()));
    // Still 5 and not 10, because a new load replaces the items of the one before.
    EXPECT_EQ(LoadMap::mItemMap[2].size(), 5) << "layer 2 stays even in lean mode";
    EXPECT_EQ(LoadMap::mItemMap[3].size(), 0);
}

}  // namespace

namespace {

TEST_F(MapEntryTest, InTheSpectatorViewEachTeamIsNumberedAndTheFirstInfoBecomesTheFollowedObject) {
    RequestCapture capture;
    enterMap(capture);
    GameScreen::typeViewPlayer = GameScreen::VIEW_KHANGIA;
    // Lets the first character info that arrives choose the object the view follows.
    GameScreen::isSetObjdDefault = true;
    Wire moves;
    // The move records create the placeholders in the order 21 to 24, and that list order decides
    // the numbering.
    for (int id : {21, 22, 23, 24}) moves.b(0).s(id).s(100 + id).s(100);
    requests::deliver(C::OBJ_MOVE, moves);
    frames(1);
    // Teams 2, 1, 2, 1 in list order.
    for (int id : {21, 22, 23, 24}) {
        Wire w;
        // Odd ids get team 2 and even ids team 1, in the byte before the name. This is why the
        // message is written out here: charInfo() fixes that byte at 0.
        w.s(id).b(MainObject::CAT_PLAYER).b(0).b(-1).b(0).b(0).b(id % 2 == 1 ? 2 : 1).t("Bến").s(5).i(90).i(90);
        w.s(0).i(-1).b(0).b(1).b(0).b(0);
        requests::deliver(C::CHAR_INFO, w);
    }
    std::vector<int> slots;
    for (int id : {21, 22, 23, 24}) slots.push_back(find(id, MainObject::CAT_PLAYER)->indexPaintView);
    // Each team counts from 0 on its own: 21 and 22 are the first of their teams, 23 and 24 the
    // second.
    EXPECT_EQ(slots, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(GameScreen::objView, find(21, MainObject::CAT_PLAYER));
}

}  // namespace

namespace {

TEST_F(MapEntryTest, AMapWhoseMonsterDataNeverArrivesAsksAgainOnceThenShowsAnError) {
    RequestCapture capture;
    LoadMapScreen::isLoadDataMon = false;
    requests::deliver(C::CHANGE_MAP, changeMap());
    ASSERT_TRUE(LoadMapScreen::isNextMap);
    // Emptied so that a dialog found later can only come from the waiting below.
    CanvasScreens::currentDialog = nullptr;
    // One frame more than the waiting time divided by 20 ms, so the limit is passed for certain.
    // The same stretch runs a second time for the second limit.
    frames(static_cast<int>(LoadMapScreen::WAIT_MAP_MS / 20) + 1);
    EXPECT_EQ(bodiesOf(capture.sent(), C::NEXT_MAP), std::vector<std::string>{"00 0C"});
    EXPECT_FALSE(CanvasScreens::currentDialog);
    frames(static_cast<int>(LoadMapScreen::WAIT_MAP_MS / 20) + 1);
    EXPECT_EQ(countOf(capture.sent(), C::NEXT_MAP), 1) << "asked again once only";
    EXPECT_TRUE(CanvasScreens::currentDialog) << "the player is told";
    EXPECT_EQ(countOf(capture.sent(), C::CHANGE_MAP), 0) << "never confirmed";
    // The data arriving late still lets the map in.
    LoadMapScreen::isLoadDataMon = true;
    frames(12);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    EXPECT_EQ(countOf(capture.sent(), C::CHANGE_MAP), 1);
}

}  // namespace
