/*
 * Runs map actors (other players, NPCs, pets) without a window and checks their fields, the
 * requests they send and the draw calls they make. Tests put actors into the shared
 * GameScreenState list, advance them with tick() or a direct call, then read the result through
 * RequestCapture or RecordingGraphics. Three fixtures on top of ActorFixture split the work:
 * general behaviour, NPC name plates, and frames cut from a picture strip. The player, menu,
 * focus, dialog and pictures are static, so what one test sets has to be put back before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "items/MainSkill.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Start_Skill.h"
#include "social/InfoMemList.h"
#include "social/MainClan.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "../engine/DrawingTestSupport.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "world/MonsterWalk.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Pet.h"
#include "world/Player.h"

namespace {

using actortest::ActorFixture;
using requests::RequestCapture;
using requests::Wire;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// An effect id whose reach (80 px) leaves a melee attacker beside its target where it stands.
constexpr int16_t kReachOf80 = 8;

// Helpers put ready-made actors on the map, with their info already present, so that they update
// and draw from the first frame.
class ActorBehaviourTest : public ActorFixture {
protected:
    // The talk tests leave static menus open; they are dropped before the base fixture takes the
    // rest down.
    void TearDown() override {
        CanvasScreens::menu = nullptr;
        CanvasScreens::menuCur = nullptr;
        ActorFixture::TearDown();
    }
    static std::shared_ptr<Other_Player> other(int id, int x, int y) {
        auto p = std::make_shared<Other_Player>(static_cast<int16_t>(id), MainObject::CAT_PLAYER, "Tomas", x, y);
        p->isInfo = true;
        // Alive: an attacker the server left at 0 HP dies once its effect shows its hits.
        p->Hp = p->maxHp = 100;
        GameScreen::addPlayer(p);
        return p;
    }
    // Only queues the use: the attacker picks it up in a later update. The target is named by id
    // and category, not by pointer, so a target that is not on the map can be queued too.
    static void attack(const std::shared_ptr<MainObject>& attacker, const std::shared_ptr<MainObject>& target) {
        mVector<std::shared_ptr<Object_Effect_Skill>> targets;
        targets.addElement(std::make_shared<Object_Effect_Skill>(target->ID, target->typeObject));
        attacker->addSkillFire(std::make_shared<MainSkill>(1, kReachOf80), targets);
    }
    // Each NPC made here stands at (100, 60) with a strip of 4 frames, so positions and frame
    // numbers in the tests follow from these values.
    static std::shared_ptr<NPC> npc(int id, int8_t isPerson) {
        auto n = std::make_shared<NPC>("Bà Lựu", "Nói chuyện", static_cast<int16_t>(id), 100, 60, 0, 0, 0);
        n->isPerson = isPerson;
        n->setDataFrame(9, 4);
        n->isInfo = true;
        GameScreen::addPlayer(n);
        return n;
    }
};

TEST_F(ActorBehaviourTest, PlaceholderAsksForItsInfoAtMostEveryElevenSeconds) {
    auto p = other(21, 60, 60);
    p->isInfo = false;
    RequestCapture capture;
    // 30 s of frames: asks at the first tick divisible by 20, then once per 11 s.
    for (int i = 0; i < 1875; ++i) tick();
    const auto sent = sentOf(capture, Cmd_Message::CHAR_INFO);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(21)));

    // Drawn as nothing until its info arrives.
    RecordingGraphics g;
    p->paint(g);
    EXPECT_TRUE(g.calls.empty());
    p->isInfo = true;
    // The next 1000 frames last 16 s, longer than the 11 s pause, so a placeholder would have
    // asked again by the end.
    const auto before = sentOf(capture, Cmd_Message::CHAR_INFO).size();
    tick(1000);
    EXPECT_EQ(sentOf(capture, Cmd_Message::CHAR_INFO).size(), before);
}

TEST_F(ActorBehaviourTest, MonsterFormsAndTheirFallback) {
    struct Case {
        int kind;
        int frames;
        const std::vector<std::vector<int>>* table;
    };
    // The last two kinds, -3 and 120, have no form of their own: they get the 5-frame mMon012
    // table, yet typeMoveMonster keeps the number that was given.
    const Case cases[] = {
        {0, 5, &MonsterWalk::mMon12},   {1, 7, &MonsterWalk::mMon234},     {2, 8, &MonsterWalk::mMon2345Long},
        {3, 5, &MonsterWalk::mMon012},  {4, 7, &MonsterWalk::mMon1234},    {7, 5, &MonsterWalk::mMon012},
        {13, 9, &Pet::mMedic},          {17, 4, &MonsterWalk::mMonLoSuoi}, {19, 2, &MonsterWalk::mMonTru},
        {-3, 5, &MonsterWalk::mMon012}, {120, 5, &MonsterWalk::mMon012},
    };
    for (const auto& c : cases) {
        auto p = other(30, 60, 60);
        p->typePlayer = MainObject::PLAYER_SHIPER;
        p->setImgMonSterforOtherPlayer(static_cast<int8_t>(c.kind));
        EXPECT_EQ(p->nFrame, c.frames) << c.kind;
        EXPECT_EQ(p->mActionMonSter, *c.table) << c.kind;
        EXPECT_EQ(p->typeMoveMonster, c.kind);
        // Every action steps and draws without running off its row.
        RecordingGraphics g;
        for (int action = 0; action <= MainObject::AC_DIE; ++action) {
            p->Action = action;
            // Step 40 is meant to lie beyond the row's end; painting has to bring it back to 0
            // before it is used as an index.
            p->f = 40;
            p->paintImgMonSter(g);
            EXPECT_EQ(p->f, 0) << c.kind;
            tick(3);
        }
        // Every round makes a player with id 30, so the previous one has to leave the list first.
        GameScreenState::vecPlayers.removeAllElements();
    }
}

// The near attacker is 30 px from the crab and inside the 80 px reach; the far one is 90 px away
// in x and 40 in y, so it has to walk.
TEST_F(ActorBehaviourTest, AttackInReachFiresAtOnceOneOutOfReachWalksFirst) {
    auto crab = placed(50, MainObject::CAT_MONSTER, 100, 60);
    auto near = other(21, 70, 60);
    attack(near, crab);
    tick();
    EXPECT_EQ(near->Action, MainObject::AC_FIRE);
    EXPECT_TRUE(near->plashNow);
    EXPECT_EQ(near->x, 70);

    auto far = other(22, 10, 100);
    attack(far, crab);
    // One update is enough to take the use off the queue into skillCurrent and to pick the point
    // to walk to.
    tick();
    EXPECT_NE(far->Action, MainObject::AC_FIRE);
    ASSERT_TRUE(far->skillCurrent);
    // It walks to a point beside the target, then casts.
    const int xBeside = far->toX;
    // With a reach of 80 this is 1024 * 75 / 1000 = 76 in whole numbers, so the cast happens from
    // slightly inside the reach. Either side of the crab is accepted.
    EXPECT_EQ(std::abs(xBeside - crab->x), 1024 * (MainSkill::mRangeSkill[kReachOf80] - 5) / 1000);
    int frames = 0;
    // The bound of 200 frames turns an attacker that never arrives into a failed check instead of
    // an endless loop.
    while (far->Action != MainObject::AC_FIRE && frames < 200) {
        tick();
        ++frames;
    }
    EXPECT_EQ(far->Action, MainObject::AC_FIRE);
    EXPECT_GT(frames, 3);
    // A walker moves in steps, so it may stop up to one step of vMax away from the exact point.
    EXPECT_LE(std::abs(far->x - xBeside), far->vMax);

    // Queued uses are taken one after the other.
    attack(near, crab);
    attack(near, crab);
    // Both uses are still waiting because no update has run since they were queued.
    EXPECT_EQ(near->vecSkillFires.size(), 2);
    tick(60);
    EXPECT_EQ(near->vecSkillFires.size(), 0);
    EXPECT_FALSE(near->skillCurrent);
}

TEST_F(ActorBehaviourTest, AnAttackOnAMissingTargetIsDropped) {
    auto p = other(21, 70, 60);
    // The ghost is created but not placed, so the id in the queued use matches nothing on the map.
    auto ghost = object(77, MainObject::CAT_MONSTER);
    attack(p, ghost);
    tick(2);
    // A use can wait in the queue or be held in skillCurrent; both must be empty, or the attacker
    // would still be busy with a target it cannot find.
    EXPECT_FALSE(p->skillCurrent);
    EXPECT_EQ(p->vecSkillFires.size(), 0);
    EXPECT_NE(p->Action, MainObject::AC_FIRE);
}

TEST_F(ActorBehaviourTest, KilledCharacterLiesStillUntilRevived) {
    auto crab = placed(50, MainObject::CAT_MONSTER, 100, 60);
    auto p = other(21, 70, 60);
    p->beginDie(crab);
    EXPECT_EQ(p->Action, MainObject::AC_DIE);
    // Attacks reported while it is dead wait and are dropped by the revive.
    attack(p, crab);
    // A move to x 150 is pending as well, so staying at 70 shows that death stops the walk, not
    // that there was nowhere to go.
    p->toXNew = 150;
    p->timeBeginUpdateMove = 0;
    RecordingGraphics g;
    for (int i = 0; i < 60; ++i) {
        tick();
        p->paint(g);
    }
    EXPECT_TRUE(p->isDie);
    EXPECT_EQ(p->Action, MainObject::AC_DIE);
    EXPECT_EQ(p->x, 70);
    EXPECT_FALSE(p->plashNow);

    // The revive clears the queued attacks but keeps the pending point, which is why the character
    // gets past x 140 within the next 30 ticks.
    p->Reveive();
    EXPECT_EQ(p->vecSkillFires.size(), 0);
    p->timeBeginUpdateMove = 0;
    tick(30);
    EXPECT_EQ(p->Action, MainObject::AC_STAND);
    EXPECT_GT(p->x, 140);
}

TEST_F(ActorBehaviourTest, OffScreenCharacterJumpsToTheServerPointAndSkipsTheTail) {
    // This start point lies outside the visible part of the map; the server's point is only 3 px
    // right and 2 px down, so a walk would show as a position in between or a speed left over.
    auto p = other(21, 235, 140);
    p->toXNew = 238;
    p->toYNew = 142;
    p->strChatPopup = "Xin chào";
    // Calls update() directly, so exactly one step of this character runs and nothing else on the
    // map does.
    p->update();
    EXPECT_EQ(p->x, 238);
    EXPECT_EQ(p->y, 142);
    EXPECT_EQ(p->vx, 0);
    // The common tail (which would turn the waiting chat into a bubble) did not run.
    EXPECT_EQ(p->strChatPopup, "Xin chào");

    // On screen it walks toward the server's point instead.
    auto q = other(22, 60, 60);
    q->toXNew = 120;
    q->timeBeginUpdateMove = 0;
    for (int i = 0; i < 20; ++i) q->update();
    // The walk ends within one step of the target, and x above 100 proves that most of the 60 px
    // were covered.
    EXPECT_LT(std::abs(q->x - 120), q->vMax);
    EXPECT_GT(q->x, 100);
}

TEST_F(ActorBehaviourTest, NameColourPartyAndMurderer) {
    // Notes the colour each name is painted in.
    class Named : public Other_Player {
    public:
        using Other_Player::Other_Player;
        // Packs both arguments into one number: colour 4 without focus is stored as 40, colour 4
        // with focus 1 as 41.
        void paintName(mGraphics&, int color, int isFocus) override { colours.push_back(color * 10 + isFocus); }
        std::vector<int> colours;
    };
    auto p = std::make_shared<Named>(int16_t{21}, MainObject::CAT_PLAYER, "Tomas", 60, 60);
    GameScreen::addPlayer(p);
    RecordingGraphics g;
    p->paint(g);
    EXPECT_TRUE(p->colours.empty()) << "no name before the info";
    p->isInfo = true;
    p->colorName = 2;
    auto member = std::make_shared<InfoMemList>();
    // Only the name is filled in, so the party is matched by name, while the list below is matched
    // by id.
    member->name = "Tomas";
    Player::vecParty.addElement(member);
    p->paint(g);
    // The player is still in the party here, so the 6 recorded next shows that this list outranks
    // the party colour.
    Player::mSatnhan.push_back(21);
    p->paintHideAvatar(g);
    // Out of the party and off the list again: back to its own colour.
    Player::vecParty.removeAllElements();
    // Five zeros stand for an empty list, because no entry equals id 21.
    Player::mSatnhan.assign(5, 0);
    p->paint(g);
    EXPECT_EQ(p->colours, (std::vector<int>{40, 60, 20}));
    // The party and list colours are chosen while painting and are not written to the character,
    // otherwise its own colour could not come back.
    EXPECT_EQ(p->colorName, 2);
}

TEST_F(ActorBehaviourTest, TalkingToOtherCharacters) {
    auto support = other(21, 60, 60);
    support->typePlayer = MainObject::PLAYER_SUPPORT;
    // This alone has to open the support player's chat; no menu entry is performed.
    support->setFireObject(2);
    ASSERT_TRUE(support->chat);

    // Not added to the map: Giaotiep() builds the menu from the character itself. The category is
    // CAT_NPC, so it gets the short talk box and not the player menu.
    auto npcKind = std::make_shared<Other_Player>(22, MainObject::CAT_NPC, "Mira", 80, 60);
    npcKind->nameGiaotiep = "Hỏi chuyện";
    npcKind->Giaotiep();
    ASSERT_TRUE(CanvasScreens::menu);
    ASSERT_TRUE(CanvasScreens::menu->menuItems);
    // Its talk caption, then the talk box's own close entry.
    ASSERT_EQ(CanvasScreens::menu->menuItems->size(), 2);
    EXPECT_EQ(CanvasScreens::menu->menuItems->elementAt(0)->caption, "Hỏi chuyện");

    // The other-player menu: English leaves out the ruby gift; crew entries by who has a crew.
    T::loadT();
    MotherCanvas::language = 1;
    auto mira = other(23, 90, 60);
    mira->Giaotiep();
    std::vector<std::string> captions;
    for (const auto& c : *CanvasScreens::menu->menuItems) captions.push_back(c->caption);
    EXPECT_EQ(captions.front(), T::info);
    EXPECT_EQ(captions.back(), T::baisu);
    // Counting over the whole menu also catches an entry that has merely moved, which a check of
    // one position would miss.
    EXPECT_EQ(std::count(captions.begin(), captions.end(), T::tangRuby), 0);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), T::moivaoclan), 0);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), T::xinvaoclan), 0);
    // A crewless player facing a crew member may ask to join.
    mira->clan = std::make_shared<MainClan>();
    // The menu is built anew by each call, so the crew set just before only shows after talking
    // again.
    mira->Giaotiep();
    captions.clear();
    for (const auto& c : *CanvasScreens::menu->menuItems) captions.push_back(c->caption);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), T::xinvaoclan), 1);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), T::moivaoclan), 0);
    // The language is static; later tests expect 0.
    MotherCanvas::language = 0;
}

TEST_F(ActorBehaviourTest, TapOnAnNpcSendsTheShopRequest) {
    struct Case {
        const char* what;
        int8_t isPerson;
        int requests;
    };
    // Expected requests per tap: things and zone signs send one at once, a person only opens its
    // talk box, and the keeper stays silent because no crew holds the island in this test.
    const Case cases[] = {
        {"a thing opens its shop at once", NPC::NPC_THING, 1},
        {"a zone sign asks for its shop", NPC::NPC_AREA, 1},
        {"a person talks first", NPC::NPC_PERSON, 0},
        {"an island keeper without an owner crew does nothing", NPC::NPC_CLAN_DAO, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the counts do not add up over the loop.
        RequestCapture capture;
        auto n = npc(40, c.isPerson);
        n->setTouchPoint();
        const auto sent = sentOf(capture, Cmd_Message::SHOP_NPC);
        ASSERT_EQ(sent.size(), static_cast<size_t>(c.requests));
        if (c.requests) {
            EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(40)));
        }
        // Each case reuses id 40, so the old NPC must not stay on the map.
        GameScreenState::vecPlayers.removeAllElements();
    }

    // A person: its talk box entry asks for the shop.
    RequestCapture capture;
    auto luu = npc(41, NPC::NPC_PERSON);
    luu->setTouchPoint();
    ASSERT_TRUE(CanvasScreens::menu && CanvasScreens::menu->menuItems);
    CanvasScreens::menu->menuItems->elementAt(0)->perform();
    const auto sent = sentOf(capture, Cmd_Message::SHOP_NPC);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(requests::hexOf(sent[0].body), requests::hexOf(Wire().s(41)));

    // An entry chosen after the map dropped its NPC finds nothing to ask for.
    auto gone = npc(43, NPC::NPC_PERSON);
    gone->setTouchPoint();
    // Only the entry is held on to; the NPC leaves the list and the test lets go of its pointer,
    // so performing the entry meets an NPC that is no longer there.
    const auto entry = CanvasScreens::menu->menuItems->elementAt(0);
    GameScreenState::vecPlayers.removeElement(gone);
    gone = nullptr;
    entry->perform();
    EXPECT_EQ(sentOf(capture, Cmd_Message::SHOP_NPC).size(), 1u);

    // With the own character on the map its position goes first, for a thing's tap and for a
    // person's talk box entry alike.
    auto own = placed(1, MainObject::CAT_PLAYER, 150, 64);
    GameScreenState::player = own;
    for (const int8_t kind : {NPC::NPC_THING, NPC::NPC_PERSON}) {
        // While this inner capture is alive it takes the requests, so the outer count stays at 1.
        RequestCapture withOwn;
        auto n = npc(44, kind);
        n->setTouchPoint();
        if (kind == NPC::NPC_PERSON) CanvasScreens::menu->menuItems->elementAt(0)->perform();
        const auto all = withOwn.sent();
        ASSERT_EQ(all.size(), 2u) << static_cast<int>(kind);
        // The order matters here, so the whole list is compared: position (150, 64) first, then
        // the shop request with the NPC's id.
        EXPECT_EQ(all[0].command, Cmd_Message::OBJ_MOVE);
        EXPECT_EQ(requests::hexOf(all[0].body), requests::hexOf(Wire().s(150).s(64)));
        EXPECT_EQ(all[1].command, Cmd_Message::SHOP_NPC);
        EXPECT_EQ(requests::hexOf(all[1].body), requests::hexOf(Wire().s(44)));
        GameScreenState::vecPlayers.removeElement(n);
    }
    // Static as well; without the reset the last part would run with an own character on the map.
    GameScreenState::player = nullptr;

    // With several candidates in the near list the tap leaves the choice to the list.
    Interface_Game::vecfocus.addElement(luu);
    Interface_Game::vecfocus.addElement(placed(5, MainObject::CAT_PLAYER));
    // A thing would send its request at once, as in the table above; with two entries in vecfocus
    // the same tap sends nothing.
    auto thing = npc(42, NPC::NPC_THING);
    thing->setTouchPoint();
    EXPECT_EQ(sentOf(capture, Cmd_Message::SHOP_NPC).size(), 1u);
}

TEST_F(ActorBehaviourTest, NpcStripPhaseHeadCropAndSeaBob) {
    auto a = npc(40, NPC::NPC_PERSON);
    auto b = npc(41, NPC::NPC_PERSON);
    // fMyRandom shifts the phase, so NPCs with the same strip do not step together: at tick 70 the
    // results are 11 % 4 = 3 and 14 % 4 = 2.
    a->fMyRandom = 1;
    b->fMyRandom = 4;
    MotherCanvas::gameTick = 70;
    EXPECT_EQ(a->stripFrame(), (1 + 10) % 4);
    EXPECT_EQ(b->stripFrame(), (4 + 10) % 4);
    // With 66 as the first argument the strip runs slower, one frame per 12 ticks: 70 / 12 = 5,
    // and (1 + 5) % 4 = 2.
    a->setDataFrame(66, 4);
    EXPECT_EQ(a->stripFrame(), (1 + 70 / 12) % 4);

    LoadMap::specMap = LoadMap::MAP_SEA;
    // The bob changes with every update, so its limits of -58 and 4 are checked over many steps
    // and not just at the end.
    for (int i = 0; i < 500; ++i) {
        a->update();
        EXPECT_LE(a->dySea, 4);
        EXPECT_GE(a->dySea, -58);
    }
}

TEST_F(ActorBehaviourTest, PetFollowsItsOwnerAtSpeedsByDistance) {
    auto owner = placed(7, MainObject::CAT_PLAYER, 100, 60);
    // The second argument is the owner's id, which links the pet to the character placed above;
    // the pet itself is not on the map list and is moved by hand.
    auto pet = std::make_shared<Pet>(300, 7, 41, Pet::PET_GUNDOG);
    struct Case {
        int distance;
        int speed;
    };
    for (const Case& c : {Case{300, 14}, Case{200, 8}, Case{120, 5}}) {
        // setBeginMove() replaces vMax by distance, so the base speed of 5 is restored before each
        // case; otherwise 120 px could inherit the 8 of the case before.
        pet->setSpeed(5, 5);
        pet->x = owner->x + c.distance;
        pet->y = owner->y;
        // Starting with toY equal to y makes a new target visible: whenever the pet decides to
        // move, the two differ.
        pet->toY = pet->y;
        pet->setBeginMove();
        EXPECT_EQ(pet->vMax, c.speed) << c.distance;
        EXPECT_NE(pet->toY, pet->y) << c.distance;
        // The pet aims beside its owner, not at it: 12 to 47 px away in x, on either side.
        EXPECT_LE(std::abs(pet->toX - owner->x), 47);
        EXPECT_GE(std::abs(pet->toX - owner->x), 12);
    }
    // Near the owner it moves now and then: about 1 in 50 at 30 px, 1 in 4 at 60 px.
    for (const Case& c : {Case{30, 2}, Case{60, 25}}) {
        int moves = 0;
        for (int i = 0; i < 4000; ++i) {
            pet->x = owner->x + c.distance;
            pet->y = pet->toY = owner->y;
            pet->setBeginMove();
            moves += pet->toY != pet->y;
        }
        EXPECT_NEAR(moves / 40.0, c.speed, c.speed * 0.35) << c.distance;
    }
}

TEST_F(ActorBehaviourTest, PetAtSeaSitsOnItsOwnersBoat) {
    auto owner = placed(7, MainObject::CAT_PLAYER, 100, 60);
    owner->boatSea = std::make_shared<Boat>(7, 100, 60, 0, MainObject::DIR_LEFT);
    LoadMap::specMap = LoadMap::MAP_SEA;
    auto pet = std::make_shared<Pet>(300, 7, 41, Pet::PET_MEDIC);
    // Set to moving so that the check for AC_STAND proves the boat stops the pet's own walk.
    pet->Action = MainObject::AC_MOVE;
    pet->setBeginMove();
    // The pet sits behind the boat's middle: 30 px right of it (130) while the boat faces left, 30
    // px left (70) once it faces right.
    EXPECT_EQ(pet->x, owner->boatSea->x + 30);
    EXPECT_EQ(pet->y, owner->boatSea->y + 1);
    EXPECT_EQ(pet->Dir, MainObject::DIR_LEFT);
    EXPECT_EQ(pet->Action, MainObject::AC_STAND);
    owner->boatSea->Dir = MainObject::DIR_RIGHT;
    pet->setBeginMove();
    EXPECT_EQ(pet->x, owner->boatSea->x - 30);

    // Hidden while the owner is dead at sea.
    owner->Action = MainObject::AC_DIE;
    RecordingGraphics g;
    pet->paint(g);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(ActorBehaviourTest, PetTypeSettings) {
    placed(7, MainObject::CAT_PLAYER, 100, 60);
    struct Case {
        int type, image;
        int dyMain, dyMovePet, shadow, speed;
        size_t standLength;
    };
    // The dog's settings also depend on its image: 56 has shadow 0 and a stand row of 36 steps,
    // while 54 has shadow 1 and takes the row from mDog.
    const Case cases[] = {
        {Pet::PET_GHOST, 1, 3, 10, -1, 3, Pet::mGhost[0].size()},
        {Pet::PET_GHOST_SKELETON, 1, 3, 10, -1, 3, Pet::mGhost[0].size()},
        {Pet::PET_BAT, 1, 20, 15, 1, 5, Pet::mBat[0].size()},
        {Pet::MONSTER_PET_DOG, 56, 0, 0, 0, 6, 36},
        {Pet::MONSTER_PET_DOG, 54, 0, 0, 1, 6, Pet::mDog[0].size()},
        {Pet::PET_MEDIC, 1, 0, 0, 1, 5, Pet::mPlayStandMedic.size()},
    };
    for (const auto& c : cases) {
        // No tick runs before the checks, so these values have to be set by the constructor.
        Pet pet(300, 7, static_cast<int16_t>(c.image), static_cast<int8_t>(c.type));
        EXPECT_EQ(pet.dyMain, c.dyMain) << c.type;
        EXPECT_EQ(pet.dyMovePet, c.dyMovePet) << c.type;
        EXPECT_EQ(pet.typeShadow, c.shadow) << c.type;
        EXPECT_EQ(pet.vMax, c.speed) << c.type;
        EXPECT_EQ(pet.mActionStandMonSter.size(), c.standLength) << c.type;
    }
}

TEST_F(ActorBehaviourTest, PetWithoutOwnerWaitsAndFindsItLater) {
    auto pet = std::make_shared<Pet>(300, 7, 41, Pet::PET_PUP);
    GameScreen::addPlayer(pet);
    EXPECT_FALSE(pet->objMainFocus);
    RecordingGraphics g;
    // Painting and ticking without an owner must work, since a pet can be on the map before the
    // character it belongs to.
    pet->paint(g);
    tick(50);
    auto owner = placed(7, MainObject::CAT_PLAYER, 100, 60);
    tick(100);
    EXPECT_EQ(pet->objMainFocus, owner);

    // The owner leaves the map and comes back as a new object: the pet follows the new one.
    owner->isRemove = true;
    tick(5);
    EXPECT_FALSE(pet->objMainFocus);
    // Same id 7 but a different object: the pet finds its owner by id, so comparing with back
    // proves it did not keep the old one.
    auto back = placed(7, MainObject::CAT_PLAYER, 40, 50);
    tick(100);
    EXPECT_EQ(pet->objMainFocus, back);
}

// Many frames of a map with NPCs, other players, pets and attacks, drawn every frame.
TEST_F(ActorBehaviourTest, LongRunWithEveryKindOfActor) {
    auto own = placed(1, MainObject::CAT_PLAYER, 120, 70);
    GameScreenState::player = own;
    std::vector<std::shared_ptr<Other_Player>> others;
    for (int i = 0; i < 6; ++i) {
        auto p = other(20 + i, 20 + 30 * i, 40 + 10 * i);
        // The odd ones take monster forms 3, 9 and 15; the even ones stay ordinary players, so
        // both ways of drawing are run.
        if (i % 2) {
            p->typePlayer = MainObject::PLAYER_SHIPER;
            p->setImgMonSterforOtherPlayer(static_cast<int8_t>(i * 3));
        }
        // Each player gets a pet linked by its id, and the loop index gives the pet types 0 to 5.
        GameScreen::addPlayer(std::make_shared<Pet>(static_cast<int16_t>(300 + i), p->ID, 41, static_cast<int8_t>(i)));
        others.push_back(p);
    }
    npc(40, NPC::NPC_PERSON);
    npc(41, NPC::NPC_AREA)->typeNpcEvent = 2;
    auto crab = placed(50, MainObject::CAT_MONSTER, 100, 60);
    RecordingGraphics g;
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame % 25 == 0) {
            // Every 25 frames the next of the six gets a new point. Attacks come every 75 frames,
            // when frame / 25 is a multiple of 3, so only the players at index 0 and 3 attack.
            auto& p = others[static_cast<size_t>(frame / 25 % others.size())];
            p->toXNew = 20 + CRes::random(200);
            p->toYNew = 20 + CRes::random(100);
            p->timeBeginUpdateMove = 0;
            if (frame % 75 == 0) attack(p, crab);
        }
        tick();
        // Without this the recorded calls of all 3000 frames would pile up.
        g.calls.clear();
        for (const auto& o : GameScreenState::vecPlayers) o->paint(g);
    }
    for (const auto& p : others) {
        // Random walks must end inside the map's width, and the attack queue must drain about as
        // fast as it fills.
        EXPECT_GE(p->x, 0);
        EXPECT_LE(p->x, LoadMap::maxWMap);
        EXPECT_LE(p->vecSkillFires.size(), 2);
    }
}

}  // namespace

namespace {

using actortest::ActorFixture;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Paints only the name of an NPC and keeps the draw calls that use the plate picture, leaving out
// the text.
class NpcPlateTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // The plate is 51 px wide; this width decides in the test whether a name fits a single
        // plate.
        AvMain::imgCombo = drawtest::makeImage(frame.renderer(), 51, 16, [](int, int) { return 0xFF204060u; });
        g.name(AvMain::imgCombo, "plate");
    }
    void TearDown() override {
        // The picture was made with this fixture's renderer, so the static pointer is dropped
        // here, before the frame member is destroyed.
        AvMain::imgCombo = nullptr;
        ActorFixture::TearDown();
    }
    std::vector<DrawCall> plates(NPC& n) {
        g.calls.clear();
        n.paintName(g, 5, 0);
        std::vector<DrawCall> out;
        for (const auto& c : g.calls) {
            if (c.image == "plate") out.push_back(c);
        }
        return out;
    }
    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
};

TEST_F(NpcPlateTest, WidePlatesAreBuiltFromCapsAndPieces) {
    NPC n("Bà Lựu", "Nói chuyện", 40, 100, 80, 0, 0, 0);
    n.isPerson = NPC::NPC_PERSON;
    n.hOne = 30;
    // One pixel wider than the picture, the smallest width that needs a plate put together from
    // pieces.
    n.wNameNPC = 52;
    const int yc = 80 - 30 - 12;
    // Each call lists picture, source x and y, width, height, x, y, transform and anchor; x is the
    // piece's centre. The plate covers 74 to 126: caps of 4 px at 74 and 122, then the 44 px
    // between them as one piece of 40 (78 to 118) and one of 4 (118 to 122).
    const std::vector<DrawCall> wide{
        {"plate", 0, 2, 4, 13, 76, yc, 0, 3},
        {"plate", 47, 2, 4, 13, 124, yc, 0, 3},
        {"plate", 4, 2, 40, 13, 98, yc, 0, 3},
        {"plate", 4, 2, 4, 13, 120, yc, 0, 3},
    };
    EXPECT_EQ(plates(n), wide);
    n.wNameNPC = 51;
    EXPECT_EQ(plates(n), (std::vector<DrawCall>{{"plate", 0, 2, 51, 13, 100, yc, 0, 3}}));
    // The focus panel draws the focused NPC's plate; zone signs and keepers have none.
    GameScreenState::objFocus = std::shared_ptr<MainObject>(&n, [](MainObject*) {});
    EXPECT_TRUE(plates(n).empty());
    GameScreenState::objFocus = nullptr;
    // The focus is already cleared, so only the kind of NPC can be what hides the plate now.
    n.isPerson = NPC::NPC_AREA;
    EXPECT_TRUE(plates(n).empty());
}

}  // namespace

namespace {

using actortest::ActorFixture;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Paints a whole actor and keeps the calls that use the strip, so a test can name the exact frame,
// place and facing.
class ActorStripTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // A 20 × 100 strip: five frames of 20 px.
        auto img = drawtest::makeImage(frame.renderer(), 20, 100, [](int, int) { return 0xFF802040u; });
        g.name(img, "strip");
        // The key is the picture id as text; the actors below use 41, and without this entry there
        // would be no strip to draw.
        ObjectData::HashImageMonster.put("41", std::make_shared<MainImage>(img));
    }
    void TearDown() override {
        // An empty table releases the picture while the renderer it was made with still exists.
        ObjectData::HashImageMonster = ObjectData::ImageTable();
        ActorFixture::TearDown();
    }
    std::vector<DrawCall> strips(MainObject& o) {
        g.calls.clear();
        o.paint(g);
        std::vector<DrawCall> out;
        for (const auto& c : g.calls) {
            if (c.image == "strip") out.push_back(c);
        }
        return out;
    }
    testsupport::HeadlessFrame frame{32, 32};
    RecordingGraphics g;
};

TEST_F(ActorStripTest, PetOfAnUnknownTypeIsDrawnFromTheDefaultTable) {
    // The pet is given no position of its own, yet it is drawn at (100, 60): it starts where its
    // owner stands.
    placed(7, MainObject::CAT_PLAYER, 100, 60);
    Pet pet(300, 7, 41, 66);
    pet.Action = MainObject::AC_FIRE;
    pet.f = 5;
    // Fire row of the default table, step 5: strip frame 2, bottom centre on the pet.
    EXPECT_EQ(strips(pet), (std::vector<DrawCall>{{"strip", 0, 40, 20, 20, 100, 60, 0, 33}}));
    // The height of one frame: 100 px of strip divided by five.
    EXPECT_EQ(pet.hOne, 20);
}

TEST_F(ActorStripTest, MonsterFormDrawsItsRowFrameAndFacing) {
    auto p = std::make_shared<Other_Player>(21, MainObject::CAT_PLAYER, "Tomas", 80, 70);
    p->isInfo = true;
    p->typePlayer = MainObject::PLAYER_SHIPER;
    p->IdIcon = 41;
    p->setImgMonSterforOtherPlayer(0);
    p->Action = MainObject::AC_MOVE;
    p->f = 4;
    // This value goes into the call as its transform; 2 mirrors the frame, as the seventh number
    // of the expected call shows.
    p->type_left_right = 2;
    // Move row of the kind-0 table at step 4: frame 2, mirrored.
    EXPECT_EQ(strips(*p), (std::vector<DrawCall>{{"strip", 0, 40, 20, 20, 80, 70, 2, 33}}));
    // An action past the last row draws row 0; a step past the row's end starts it again.
    p->Action = 9;
    p->f = 50;
    EXPECT_EQ(strips(*p), (std::vector<DrawCall>{{"strip", 0, 0, 20, 20, 80, 70, 2, 33}}));
    EXPECT_EQ(p->f, 0);
}

}  // namespace

namespace {

// The crew-island keeper: the holder crew's big emblem over it, its dialog for everyone but
// the holder's members, who get the keeper's shop.
TEST_F(ActorBehaviourTest, TheIslandKeeperShowsAndSpeaksForTheCrewHoldingTheIsland) {
    testsupport::HeadlessFrame frame{32, 32};
    const auto emblem = drawtest::makeImage(frame.renderer(), 20, 60, [](int, int) { return 0xFFC08020u; });
    // Stored under the text of the crew's idIcon, 6, which is how the keeper finds it once a
    // holder is set.
    ObjectData::hashImageIconClanBig.put("6", std::make_shared<MainImage>(emblem));
    auto keeper = npc(44, NPC::NPC_CLAN_DAO);
    // A zero phase at tick 0 fixes the animation step at 0; otherwise the emblem's frame and
    // height would vary.
    keeper->fMyRandom = 0;
    MotherCanvas::gameTick = 0;
    testsupport::RecordingGraphics g;
    g.name(emblem, "emblem");
    keeper->paint(g);
    for (const auto& c : g.calls) EXPECT_NE(c.image, "emblem") << "no holder, no emblem";

    auto holder = std::make_shared<MainClan>();
    // Membership is decided by this number further down, while idIcon only selects the picture.
    holder->ID = 12;
    holder->idIcon = 6;
    holder->name = "Sóng Bạc";
    GameScreen::ClanDao = holder;
    g.clear();
    keeper->paint(g);
    // Three square frames of 20: the first at (x + 2, y - 52); step 0 is even, so no bob.
    const std::vector<testsupport::DrawCall> first = {{"emblem", 0, 0, 20, 20, 102, 8, 0, 3}};
    std::vector<testsupport::DrawCall> drawn;
    for (const auto& c : g.calls)
        if (c.image == "emblem") drawn.push_back(c);
    EXPECT_EQ(drawn, first);

    // Someone of another crew, or of none, is shown who holds the island.
    auto me = std::make_shared<Player>();
    me->ID = 1;
    GameScreenState::player = me;
    // Cleared first, so that a dialog found after the tap can only come from that tap.
    CanvasScreens::currentDialog = nullptr;
    {
        RequestCapture capture;
        keeper->setTouchPoint();
        EXPECT_TRUE(sentOf(capture, Cmd_Message::SHOP_NPC).empty());
        EXPECT_TRUE(CanvasScreens::currentDialog) << "the holder's dialog";
    }
    // A member of the holder crew gets the shop.
    me->clan = std::make_shared<MainClan>();
    me->clan->ID = 12;
    CanvasScreens::currentDialog = nullptr;
    RequestCapture capture;
    keeper->setTouchPoint();
    EXPECT_EQ(sentOf(capture, Cmd_Message::SHOP_NPC).size(), 1u);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // The holder is static; left in place, it would give the keeper a holder in other tests, where
    // the tap is expected to do nothing.
    GameScreen::ClanDao = nullptr;
}

// Over NPC -993, while the own player cooks: the cake, the target and the marker that runs to
// it; the marker leaves once the count passes 86.
TEST_F(ActorBehaviourTest, TheCakeTimerShowsOverItsNpcWhileTheOwnPlayerCooks) {
    // Large enough to contain the drawing, because the target and the marker are checked as pixels
    // and not as recorded calls.
    testsupport::HeadlessFrame frame{200, 120};
    const auto cake = drawtest::makeImage(frame.renderer(), 16, 48, [](int, int) { return 0xFF804020u; });
    // The 16 x 48 picture is cut into three frames of 16 px.
    AvMain::fraNauBanh = std::make_shared<FrameImage>(cake, 16, 16);
    auto stove = npc(NPC::CAKE_NPC, NPC::NPC_THING);
    stove->x = 100;
    stove->y = 90;
    stove->hOne = 20;
    auto me = std::make_shared<Player>();
    me->ID = 1;
    GameScreenState::player = me;
    testsupport::RecordingGraphics g;
    g.name(cake, "cake");
    // Passes the calls on to the real frame as well; without it there would be no pixels to read.
    g.forward = true;
    // Looks for the marker's yellow at column x, in the row y - hOne - 30 = 90 - 20 - 30 = 40. It
    // grabs the frame anew each time, so it sees the latest paint.
    const auto markerColumn = [&](int x) {
        frame.grab();
        return testsupport::HeadlessFrame::near(frame.at(x, 90 - 20 - 30), 0xFCFF00, 3);
    };
    stove->paint(g);
    for (const auto& c : g.calls) EXPECT_NE(c.image, "cake") << "not cooking";

    me->isNauBanh = true;
    me->tickNauBanh = 50;
    frame.clear();
    g.clear();
    stove->paint(g);
    // At count 50 the third cake frame is drawn (source y 32), centred over the NPC in row 40.
    const std::vector<testsupport::DrawCall> want = {{"cake", 0, 32, 16, 16, 100, 40, 0, 3}};
    std::vector<testsupport::DrawCall> drawn;
    for (const auto& c : g.calls)
        if (c.image == "cake") drawn.push_back(c);
    EXPECT_EQ(drawn, want);
    frame.grab();
    EXPECT_TRUE(testsupport::HeadlessFrame::near(frame.at(121, 90 - 20 - 30), 0x00FF72, 3)) << "the target";
    // The marker moves one pixel per count: 50 puts it at 100 + 50 - 43 = 107, and it closes in on
    // the target at 121 and beyond.
    EXPECT_TRUE(markerColumn(100 + 50 - 43));

    // One past the limit of 86. The marker would stand at 144, so that column is the one that has
    // to be empty.
    me->tickNauBanh = 87;
    // Wipes the pixels of the previous paint, so that whatever is found afterwards was drawn at
    // count 87.
    frame.clear();
    stove->paint(g);
    EXPECT_FALSE(markerColumn(100 + 87 - 43));
    // Static, and its picture belongs to the local frame's renderer, so it is released before that
    // frame goes out of scope.
    AvMain::fraNauBanh = nullptr;
}

}  // namespace
