/*
 * Sends hand-built message bodies through the global message handler and checks what they do to
 * pets, giants, boats and NPCs. A test places the characters it needs, delivers a Body, then looks
 * the results up in the shared static lists or on the objects themselves. The order matters: an
 * owner or character has to be in the world before a message names it. The tests pair good bodies
 * with ones that are cut short or name unknown ids, which must leave the state as it was or keep
 * only the whole records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "net/Cmd_Message.h"
#include "net/ReadMessenge.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "ui/CanvasDisplay.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"
#include "world/ActorMessages.h"
#include "world/BigBossPrimeval.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "world/MonsterWalk.h"
#include "world/NPC.h"
#include "world/Pet.h"

namespace {

using actortest::ActorFixture;
using actortest::Body;
using actortest::deliver;

class ActorMessagesTest : public ActorFixture {
protected:
    // The pet bag opens static screens and the parked boats fill static item layers, so both would
    // outlive the test and be seen by the next one. They are emptied before the base fixture takes
    // down its own state.
    void TearDown() override {
        CanvasScreens::tabShopScr = nullptr;
        CanvasScreens::tabInvenClan = nullptr;
        CanvasScreens::currentScreen = nullptr;
        for (auto& layer : LoadMap::mItemMap) layer.removeAllElements();
        ActorFixture::TearDown();
    }
    // Eight bytes in the order read from the wire: sub-command, pet id, owner id and image as
    // shorts, then the type as one byte. The tests that cut this body count on these positions.
    static Body petCreate(int idPet, int idOwner, int idImage, int type) {
        return Body().b(ActorMessages::PET_CREATE).s(idPet).s(idOwner).s(idImage).b(type);
    }
    // Searches by the owner's id, not the pet's. The cast gives null both when there is no pet and
    // when the object is of another class, so callers assert the result before using it.
    static std::shared_ptr<Pet> petOf(int owner) {
        return std::dynamic_pointer_cast<Pet>(MainObject::getPet(static_cast<int16_t>(owner)));
    }
    // Counts pets still in the list, including those already marked for removal. The sum adds the
    // truth value of the whole condition, so a null entry adds 0.
    static int petCount() {
        int n = 0;
        for (const auto& o : GameScreenState::vecPlayers) n += o && o->typeObject == MainObject::CAT_PET;
        return n;
    }
};

TEST_F(ActorMessagesTest, PetCreateMakesOneAndChangesItAfterwards) {
    auto owner = placed(7, MainObject::CAT_PLAYER, 100, 80);
    deliver(Cmd_Message::PET, petCreate(300, 7, 41, Pet::PET_BAT));
    auto pet = petOf(7);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->ID, 300);
    EXPECT_EQ(pet->IdIcon, 41);
    EXPECT_EQ(pet->typeObject, MainObject::CAT_PET);
    EXPECT_EQ(pet->objMainFocus, owner);
    EXPECT_TRUE(owner->isPet);
    // Placed on its owner before its type sets the bat's height over it.
    EXPECT_EQ(pet->x, 100);
    EXPECT_EQ(pet->y, 80);
    EXPECT_EQ(pet->dyMain, 20);

    // The same owner again: the pet changes in place.
    deliver(Cmd_Message::PET, petCreate(301, 7, 42, Pet::PET_MEDIC));
    // The pointer taken after the first message is used again here: the new id and type show up on
    // the same object, and the count of 1 rules out a second pet.
    EXPECT_EQ(petCount(), 1);
    EXPECT_EQ(pet->ID, 301);
    EXPECT_EQ(pet->typePet, Pet::PET_MEDIC);
    EXPECT_EQ(pet->mActionMonSter, Pet::mMedic);
    EXPECT_EQ(pet->dyMain, 0);

    // The first short is 0 although the pet's ID is now 301, so the pet is found through the owner
    // id 7 in the second short.
    deliver(Cmd_Message::PET, Body().b(ActorMessages::PET_REMOVE).s(0).s(7));
    EXPECT_TRUE(pet->isRemove);
    // A removed pet that still fades is not brought back: a new one comes.
    deliver(Cmd_Message::PET, petCreate(302, 7, 42, Pet::PET_GUNDOG));
    // Two pets: the one marked for removal is still in the list, and the new one stands beside it.
    EXPECT_EQ(petCount(), 2);
    EXPECT_TRUE(pet->isRemove);
}

TEST_F(ActorMessagesTest, PetMessagesThatChangeNothing) {
    placed(7, MainObject::CAT_PLAYER, 100, 80);
    // Five bodies that must leave no pet: a skill use, sub-command 9, a create cut to 5 of its 8
    // bytes (so it ends after the owner id), a removal for owner 8, who was not placed, and an
    // empty body.
    const Body ignored[] = {
        Body().b(ActorMessages::PET_USE_SKILL).s(1),   Body().b(9), petCreate(300, 7, 41, 1).cut(5),
        Body().b(ActorMessages::PET_REMOVE).s(0).s(8), Body(),
    };
    for (const auto& b : ignored) deliver(Cmd_Message::PET, b);
    EXPECT_EQ(petCount(), 0);
}

TEST_F(ActorMessagesTest, PetBagOpensATabScreenOverThePets) {
    Body bag;
    // After the sub-command comes the number of pets as a short. A pet is its id, name,
    // description, icon, the byte 110, name colour and attribute count, then a byte id and a short
    // value per attribute. The first pet has colour 1 and the attributes 3 = 150 and 4 = -20; the
    // second has colour 0 and none.
    bag.b(ActorMessages::PET_INVEN).s(2);
    // An equipped pet with two attribute lines, then a plain one.
    bag.s(31).t("Cún Vàng").t("Chạy nhanh").s(410).b(110).b(1).b(2).b(3).s(150).b(4).s(-20);
    bag.s(32).t("Dơi Đêm").t("").s(411).b(110).b(0).b(0);
    deliver(Cmd_Message::PET, bag);
    auto screen = CanvasScreens::tabShopScr;
    ASSERT_TRUE(screen);
    EXPECT_EQ(CanvasScreens::currentScreen, screen);
    EXPECT_EQ(screen->typeCurrent, TabScreen::INFO);
    ASSERT_EQ(screen->vecTabs.size(), 1);
    auto page = CanvasScreens::tabInvenClan;
    ASSERT_TRUE(page);
    EXPECT_EQ(screen->tabCurrent, page);
    ASSERT_TRUE(page->vecShop);
    ASSERT_EQ(page->vecShop->size(), 2);
    auto dog = page->vecShop->elementAt(0);
    EXPECT_EQ(dog->ID, 31);
    EXPECT_EQ(dog->idIcon, 410);
    EXPECT_EQ(dog->name, "Cún Vàng");
    EXPECT_EQ(dog->namepaint, "Cún Vàng") << "the name the information box shows";
    EXPECT_EQ(dog->info, "Chạy nhanh");
    EXPECT_EQ(dog->colorName, 1);
    // Two attributes were sent but three rows are expected: row 0 comes ahead of them and carries
    // the name colour 1, so the attributes sit at index 1 and 2.
    ASSERT_EQ(dog->vecInfo.size(), 3);
    EXPECT_EQ(dog->vecInfo.elementAt(0)->color, 1);
    EXPECT_EQ(dog->vecInfo.elementAt(2)->id, 4);
    EXPECT_EQ(dog->vecInfo.elementAt(2)->value, -20);
    EXPECT_EQ(dog->vecInfo.elementAt(2)->colorMain, infoShow::HARDCODE_INFO_CO_BAN);
    // One text height more than the rows need: 3 rows + 1 = 4.
    EXPECT_EQ(dog->hInfo, 4 * CanvasDisplay::hText) << "the box holds its three lines";
    EXPECT_EQ(page->vecShop->elementAt(1)->vecInfo.size(), 0);

    // A cut list opens nothing new.
    CanvasScreens::tabShopScr = nullptr;
    // Without its last three bytes the second pet ends after its icon id. The first pet is still
    // whole, yet one good record is not enough to open the screen. The pointer was cleared above
    // so that a newly opened screen would show.
    deliver(Cmd_Message::PET, bag.cut(bag.bytes.size() - 3));
    EXPECT_FALSE(CanvasScreens::tabShopScr);
}

TEST_F(ActorMessagesTest, PetOfAnUnknownTypeUsesTheDefaultTable) {
    placed(7, MainObject::CAT_PLAYER, 100, 80);
    deliver(Cmd_Message::PET, petCreate(300, 7, 41, 77));
    auto pet = petOf(7);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->mActionMonSter, MonsterWalk::mMon012);
    EXPECT_EQ(pet->nFrame, 5);
    EXPECT_FALSE(pet->mActionStandMonSter.empty());
    // It walks and idles for a while without a missing table.
    for (int action : {MainObject::AC_STAND, MainObject::AC_MOVE, MainObject::AC_FIRE}) {
        // The action is set by hand, since no message here moves the pet; 40 frames per action let
        // the frame counter run well past the start of its table.
        pet->Action = action;
        tick(40);
    }
    EXPECT_FALSE(pet->isRemove);
}

TEST_F(ActorMessagesTest, PrimevalGiantsOneOfEachType) {
    // Given a known value before the giants are created, as the x checked below is -100.
    MotherCanvas::hw = 100;
    const auto create = [](int type, int hp, int mp) {
        deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_CREATE_BOSS).b(type).i(hp).i(mp));
    };
    create(0, 5000, 300);
    create(1, 6000, 400);
    ASSERT_EQ(GameScreen::vecBigBossPrimeval.size(), 2);
    auto moss = GameScreen::vecBigBossPrimeval.elementAt(0);
    EXPECT_EQ(moss->name, "Mossgiant");
    EXPECT_EQ(moss->x, -100);
    EXPECT_EQ(GameScreen::vecBigBossPrimeval.elementAt(1)->name, "Stonegiant");

    // A second giant of a type already there takes its place.
    create(0, 7000, 500);
    ASSERT_EQ(GameScreen::vecBigBossPrimeval.size(), 2);
    // The replacement is looked up by type, because the test does not rely on where in the list
    // the new giant is put.
    int mosses = 0;
    for (const auto& b : GameScreen::vecBigBossPrimeval) mosses += b->type == 0;
    EXPECT_EQ(mosses, 1);
    std::shared_ptr<BigBossPrimeval> newMoss;
    for (const auto& b : GameScreen::vecBigBossPrimeval) {
        if (b->type == 0) newMoss = b;
    }
    EXPECT_EQ(newMoss->MaxHP, 7000);

    deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_UPDATE_MP_HP).b(0).i(4321).i(123));
    EXPECT_EQ(newMoss->hp, 4321);
    EXPECT_EQ(newMoss->mp, 123);
    deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_BOSS_FIGHT).b(0).i(250));
    EXPECT_EQ(newMoss->action, BigBossPrimeval::ACTION_BIG_BOSS_FIRE);
    EXPECT_EQ(newMoss->dam, 250);
    deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_BOSS_DIE).b(0));
    EXPECT_EQ(newMoss->action, BigBossPrimeval::ACTION_BIG_BOSS_DIE);
    // Dead for good.
    deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_BOSS_FIGHT).b(0).i(9));
    EXPECT_EQ(newMoss->action, BigBossPrimeval::ACTION_BIG_BOSS_DIE);

    // Types without a giant, other sub-commands and cut bodies change nothing.
    deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_UPDATE_MP_HP).b(5).i(1).i(1));
    deliver(Cmd_Message::PRIMEVAL, Body().b(8).b(1));
    // Complete, this create would replace the giant of type 1. Cut to 4 bytes it ends after two of
    // the four HP bytes, so the giant with 6000 stays.
    deliver(Cmd_Message::PRIMEVAL, Body().b(ActorMessages::LITTLE_CREATE_BOSS).b(1).i(1).cut(4));
    EXPECT_EQ(GameScreen::vecBigBossPrimeval.size(), 2);
    // MaxHP keeps the value given at creation: the update to 4321 changed hp only, so type 0 still
    // has 7000.
    for (const auto& b : GameScreen::vecBigBossPrimeval) EXPECT_EQ(b->MaxHP, b->type == 0 ? 7000 : 6000);
}

TEST_F(ActorMessagesTest, ParkedBoatsLeaveOutTheOwnSailingShip) {
    auto own = placed(4, MainObject::CAT_PLAYER, 60, 60);
    GameScreenState::player = own;
    // The own player and its boat are set before the list arrives, since the entry with id 4 is
    // compared with them.
    own->boatSea = std::make_shared<Boat>(4, 60, 60, 0, MainObject::DIR_RIGHT);
    // Boat 4 (the own one) with two parts, boat 9 with none, boat 11 with one; y out of order.
    deliver(Cmd_Message::BOAT_IN_MAP,
            Body().b(3).s(4).s(30).s(120).b(2).s(5).s(6).s(9).s(50).s(130).b(0).s(11).s(70).s(90).b(1).s(8));
    ASSERT_EQ(GameScreen::vecBoat.size(), 2);
    // vecBoat keeps the order of the message (9, then 11), while the item layer below is ordered
    // by ySort.
    EXPECT_EQ(GameScreen::vecBoat.elementAt(0)->ID, 9);
    // A part count of 0 leaves the default parts 0 to 3 in place; a list that was sent replaces
    // them altogether, as with boat 11.
    EXPECT_EQ(GameScreen::vecBoat.elementAt(0)->mPartImage, (std::vector<int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(GameScreen::vecBoat.elementAt(1)->mPartImage, (std::vector<int16_t>{8}));
    EXPECT_EQ(ReadMessenge::yBoatMap, 90);
    const auto& layer = LoadMap::mItemMap[3];
    ASSERT_EQ(layer.size(), 2);
    EXPECT_LE(layer.elementAt(0)->ySort, layer.elementAt(1)->ySort);

    // A cut list keeps the whole boats before the cut.
    deliver(Cmd_Message::BOAT_IN_MAP, Body().b(2).s(12).s(10).s(10).b(0).s(13).s(10));
    EXPECT_EQ(GameScreen::vecBoat.size(), 3);
}

TEST_F(ActorMessagesTest, BoatPartsReachTheOwnSailingBoatOnly) {
    auto mira = placed(5, MainObject::CAT_PLAYER);
    mira->typePirate = 1;
    mira->boatSea = std::make_shared<Boat>(5, 60, 60, 0, MainObject::DIR_RIGHT);
    auto tomas = placed(6, MainObject::CAT_PLAYER);
    // The boat's first argument is 5 while the character is 6, so this boat belongs to someone
    // else.
    tomas->boatSea = std::make_shared<Boat>(5, 60, 60, 0, MainObject::DIR_RIGHT);

    // Object id, a zero byte, the number of parts, then the parts as shorts. The parts go both to
    // the character and to the boat it sails, and the boat takes over typePirate too.
    deliver(Cmd_Message::UPDATE_PART_BOAT, Body().s(5).b(0).b(3).s(21).s(22).s(23));
    EXPECT_EQ(mira->myBoat, (std::vector<int16_t>{21, 22, 23}));
    EXPECT_EQ(mira->boatSea->mPartImage, (std::vector<int16_t>{21, 22, 23}));
    EXPECT_EQ(mira->boatSea->pirate, 1);

    // Another owner's boat under this character keeps its parts.
    deliver(Cmd_Message::UPDATE_PART_BOAT, Body().s(6).b(0).b(1).s(30));
    EXPECT_EQ(tomas->myBoat, (std::vector<int16_t>{30}));
    // The character's own list did change to 30; only the boat under it is left with its default
    // parts.
    EXPECT_EQ(tomas->boatSea->mPartImage, (std::vector<int16_t>{0, 1, 2, 3}));
    // Unknown objects and cut arrays change nothing.
    deliver(Cmd_Message::UPDATE_PART_BOAT, Body().s(99).b(0).b(1).s(30));
    // The count promises three parts but one follows. Nothing of it is stored, not even the part
    // that could be read.
    deliver(Cmd_Message::UPDATE_PART_BOAT, Body().s(5).b(0).b(3).s(1));
    EXPECT_EQ(mira->myBoat, (std::vector<int16_t>{21, 22, 23}));
}

// One strip NPC record.
Body& stripNpc(Body& b, int id, const std::string& name, int isPerson, int image, int frames) {
    // Appends to the given body, so the count byte has to be written first. The third of the three
    // zero bytes says that a strip follows, as image and frame count; a part-drawn NPC has 1 there
    // and continues with head, hair and worn slots.
    return b.s(id)
        .t(name)
        .t("Nói chuyện")
        .t("Chào bạn")
        .s(48)
        .s(72)
        .b(isPerson)
        .b(-1)
        .b(0)
        .b(0)
        .b(0)
        .b(image)
        .b(frames);
}

TEST_F(ActorMessagesTest, NpcListReplacesTheNpcsOfTheMap) {
    auto old = placed(90, MainObject::CAT_NPC);
    auto tomas = placed(91, MainObject::CAT_PLAYER);
    // Created before the list is delivered, because the request checked below is sent while the
    // list is handled.
    requests::RequestCapture capture;
    Body list;
    list.b(4);
    stripNpc(list, 1, "Bà Lựu", NPC::NPC_PERSON, 66, 4);
    stripNpc(list, 2, "Cột mốc", NPC::NPC_AREA, 30, 3);
    stripNpc(list, 3, "Ông Đá", NPC::NPC_CLAN_DAO, 18, 2);
    // A part-drawn NPC: head 12, hair 13, three slots of which the second is worn.
    list.s(4).t("Thợ Kiên").t("Mua").t("Xin chào").s(100).s(100).b(NPC::NPC_PERSON).b(2).b(0).b(0).b(1);
    // A slot is a flag byte, and only a set flag is followed by a short: 0, then 1 with 77, then
    // 0.
    list.s(12).s(13).b(3).b(0).b(1).s(77).b(0);
    deliver(Cmd_Message::LIST_NPC, list);

    // The NPC placed earlier is gone, while the player in the same list stays: the list clears by
    // category.
    EXPECT_EQ(GameScreenState::vecPlayers.indexOf(old), -1);
    EXPECT_NE(GameScreenState::vecPlayers.indexOf(tomas), -1);
    auto luu = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(1, MainObject::CAT_NPC));
    ASSERT_TRUE(luu);
    EXPECT_EQ(luu->name, "Bà Lựu");
    EXPECT_EQ(luu->nameGiaotiep, "Nói chuyện");
    EXPECT_EQ(luu->chatNPC, "Chào bạn");
    EXPECT_TRUE(luu->isInfo);
    // Image 66: one frame per 12 ticks, shadow 3 px lower.
    EXPECT_EQ(luu->numnextframe, 12);
    EXPECT_EQ(luu->dyShadow, 3);
    auto sign = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(2, MainObject::CAT_NPC));
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->isNPC_Area(), NPC::NPC_AREA);
    EXPECT_EQ(sign->hardcodehead, 3);
    EXPECT_EQ(sign->hardcodexlechhead, -8);
    auto smith = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(4, MainObject::CAT_NPC));
    ASSERT_TRUE(smith);
    EXPECT_EQ(smith->head, 12);
    EXPECT_EQ(smith->typeIconNPC, 2);
    // The message carries no size for a part-drawn NPC; 26 and 52 are what it is given.
    EXPECT_EQ(smith->wOne, 26);
    EXPECT_EQ(smith->hOne, 52);
    // The keeper asks once for the island's crew.
    EXPECT_EQ(sentOf(capture, Cmd_Message::GET_INFO_CLAN_DAO).size(), 1u);

    // A second list drops the first one's NPCs.
    Body again;
    again.b(1);
    stripNpc(again, 5, "Cô Mây", NPC::NPC_THING, 9, 2);
    deliver(Cmd_Message::LIST_NPC, again);
    int npcs = 0;
    for (const auto& o : GameScreenState::vecPlayers) npcs += o->typeObject == MainObject::CAT_NPC;
    EXPECT_EQ(npcs, 1);
}

TEST_F(ActorMessagesTest, NpcListBadCountsAreCheckedBeforeUse) {
    Body zeroFrames;
    zeroFrames.b(1);
    stripNpc(zeroFrames, 1, "Bà Lựu", NPC::NPC_PERSON, 9, 0);
    deliver(Cmd_Message::LIST_NPC, zeroFrames);
    auto luu = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(1, MainObject::CAT_NPC));
    ASSERT_TRUE(luu);
    // The frame count of 0 is stored as 1, which leaves stripFrame a single valid index, 0.
    EXPECT_EQ(luu->nFrame, 1);
    EXPECT_EQ(luu->stripFrame(), 0);

    // A worn-slot count past any real character is dropped before anything is read for it.
    Body tooMany;
    tooMany.b(1).s(4).t("Thợ Kiên").t("Mua").t("Xin chào").s(100).s(100).b(1).b(2).b(0).b(0).b(1).s(12).s(13).b(120);
    deliver(Cmd_Message::LIST_NPC, tooMany);
    // The name and the texts were readable before the bad count, yet no half-filled NPC is left in
    // the world.
    EXPECT_FALSE(MainObject::get_Object(4, MainObject::CAT_NPC));
}

TEST_F(ActorMessagesTest, NpcCaptionPictureAndEventMessages) {
    Body list;
    list.b(1);
    // Starts with image 35, so the 36 checked later can only come from the message that changes
    // it.
    stripNpc(list, 1, "Bà Lựu", NPC::NPC_PERSON, 35, 4);
    deliver(Cmd_Message::LIST_NPC, list);
    auto luu = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(1, MainObject::CAT_NPC));
    ASSERT_TRUE(luu);

    deliver(Cmd_Message::UPDATE_NAME_NPC, Body().s(1).t("Hỏi đường"));
    EXPECT_EQ(luu->nameGiaotiep, "Hỏi đường");
    deliver(Cmd_Message::GET_INFO_NPC, Body().s(1).s(36).t("Mua bán").b(24).b(24));
    EXPECT_EQ(luu->IdIcon, 36);
    EXPECT_EQ(luu->nameGiaotiep, "Mua bán");
    // Image 36 is the fourth row of the event marks.
    deliver(Cmd_Message::TYPE_NPC_EVENT, Body().s(1).b(1));
    EXPECT_EQ(luu->typeNpcEvent, 1);
    EXPECT_EQ(luu->indexEventMoon, 3);
    // An image without a row keeps the row it had.
    luu->IdIcon = 200;
    deliver(Cmd_Message::TYPE_NPC_EVENT, Body().s(1).b(2));
    EXPECT_EQ(luu->indexEventMoon, 3);
    // Unknown NPCs are ignored.
    deliver(Cmd_Message::UPDATE_NAME_NPC, Body().s(2).t("x"));
    EXPECT_EQ(luu->nameGiaotiep, "Mua bán");
}

}  // namespace
