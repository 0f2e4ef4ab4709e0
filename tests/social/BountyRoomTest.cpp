/*
 * Checks the bounty room and its two chest slots, which are fed by two separate commands.
 * ROOM_WANTED messages move the room between states and replace its status text and buttons, while
 * CHEST_WANTED messages fill or empty Player::mChestWanted, which is kept outside the room. The
 * tests perform the room's current commands and compare the bytes sent back. Chest countdowns run
 * on MotherCanvas::timeNow, so a test advances that value and calls update() to let time pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "engine/MotherCanvas.h"
#include "engine/MainImage.h"
#include "items/Item.h"
#include "items/ItemPictures.h"
#include "engine/ObjectData.h"
#include "social/SocialPictures.h"
#include "world/CharMessages.h"
#include "social/RoomWantedScreen.h"
#include "support/CanvasFakes.h"
#include "ui/iCommand.h"
#include "world/Player.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

constexpr int kSlot = 0x7A5A30;
constexpr int kEmpty = 0x30507A;
constexpr int kChest = 0xC03030;

class BountyRoomTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // A fixed start makes the chest countdowns depend only on what a test adds to it.
        MotherCanvas::timeNow = 1'000'000;
    }
    void TearDown() override {
        if (auto room = RoomWantedScreen::instance) room->lastScreen.reset();
        SocialFixture::TearDown();
    }
    static void room(const Wire& w) { deliver(Cmd_Message::ROOM_WANTED, w); }
    static void chest(const Wire& w) { deliver(Cmd_Message::CHEST_WANTED, w); }
    // Op 0 for a slot: id, icon, category, name, total minutes, minutes left, ruby.
    static Wire chestIn(int slot, int id, int total, int left) {
        // The minutes left also carry the state: -1 is a chest not started, 0 is one that is
        // ready. The icon number 40 is the key under which the paint test registers its chest
        // picture.
        return Wire().b(0).b(slot).s(id).s(40).b(3).t("Tarred Coffer").s(total).s(left).s(12);
    }
    static RoomWantedScreen& theRoom() { return *RoomWantedScreen::instance; }
    static std::vector<std::shared_ptr<iCommand>> buttons() {
        std::vector<std::shared_ptr<iCommand>> out;
        for (const auto& c : theRoom().vecCmd) out.push_back(c);
        return out;
    }
};

TEST_F(BountyRoomTest, BountyPointsBeforeTheRoomOnlySetThePlayersBounty) {
    // Op 4 writes to the player and needs no room, so none may be created by it.
    room(Wire().b(4).i(37));
    EXPECT_EQ(GameScreenState::player->wanted, 37);
    EXPECT_FALSE(RoomWantedScreen::instance);
    // A countdown is an action of the room: it makes one, hidden, and shows on the find button.
    room(Wire().b(5).i(0));
    ASSERT_TRUE(RoomWantedScreen::instance);
    EXPECT_NE(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(RoomWantedScreen::instance));
    EXPECT_EQ(theRoom().cmdFind->timeCount.timeCountDown, 0);
    room(Wire().b(5).i(45));
    EXPECT_EQ(theRoom().cmdFind->timeCount.timeCountDown, 45);
}

TEST_F(BountyRoomTest, TheRoomFollowsTheServersStatesAndSendsTheChoices) {
    room(Wire().b(0));
    ASSERT_TRUE(RoomWantedScreen::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(RoomWantedScreen::instance));
    EXPECT_EQ(theRoom().strShow, T::wantedClick);
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{theRoom().cmdFind, theRoom().cmdClose}));
    // okCMD and backCMD have to change together with the buttons, because the keys run whatever
    // these two hold.
    EXPECT_EQ(theRoom().okCMD, theRoom().cmdFind);
    EXPECT_EQ(theRoom().backCMD, theRoom().cmdClose);
    theRoom().okCMD->perform();
    EXPECT_EQ(sentOf(Cmd_Message::ROOM_WANTED).back().body, Wire().b(1).bytes);

    room(Wire().b(1));
    EXPECT_EQ(theRoom().strShow, T::wantedWait);
    EXPECT_EQ(buttons(), (std::vector<std::shared_ptr<iCommand>>{theRoom().cmdCancle, theRoom().cmdClose}));
    for (auto [tick, dots] : {std::pair{0, ""}, std::pair{6, "."}, std::pair{13, ".."}, std::pair{18, ""}}) {
        MotherCanvas::gameTick = tick;
        EXPECT_EQ(theRoom().shownStatus(), T::wantedWait + dots) << tick;
    }
    // The same key now holds the cancel command, so it sends 3 where it sent 1 in the first state.
    theRoom().okCMD->perform();
    EXPECT_EQ(sentOf(Cmd_Message::ROOM_WANTED).back().body, Wire().b(3).bytes);

    room(Wire().b(2));
    EXPECT_EQ(theRoom().strShow, T::wantedReady);
    EXPECT_TRUE(buttons().empty());
    // In the ready state there is no command at all, so code that runs okCMD, backCMD or right
    // must expect null.
    EXPECT_FALSE(theRoom().okCMD);
    EXPECT_FALSE(theRoom().backCMD);
    EXPECT_FALSE(theRoom().right);

    // Leaving asks the server and waits; the room stays until the answer.
    room(Wire().b(3));
    // Op 3 has given the room a back command again. Without that message backCMD would still be
    // null from the ready state.
    theRoom().backCMD->perform();
    // Closing sends -1 and puts up a dialog. The instance has to survive, because the server has
    // not answered yet.
    EXPECT_EQ(sentOf(Cmd_Message::ROOM_WANTED).back().body, Wire().b(-1).bytes);
    EXPECT_TRUE(CanvasScreens::currentDialog);
    EXPECT_TRUE(RoomWantedScreen::instance);
}

TEST_F(BountyRoomTest, ChestsFillTheirSlotsCountDownAndOpenOnlyWhenPresent) {
    room(Wire().b(0));
    // The chest command on an empty slot sends nothing.
    theRoom().idSelect = 0;
    theRoom().cmdActionChest->perform();
    EXPECT_TRUE(sentOf(Cmd_Message::CHEST_WANTED).empty());

    // Slots 2 and -1 lie on either side of the valid range 0 to 1. Both messages must leave the
    // two real slots empty.
    chest(chestIn(2, 900, 60, 5));
    chest(chestIn(-1, 901, 60, 5));
    EXPECT_FALSE(Player::mChestWanted[0]);
    EXPECT_FALSE(Player::mChestWanted[1]);

    chest(chestIn(0, 77, 90, -1));
    chest(chestIn(1, 78, 120, 1));
    ASSERT_TRUE(Player::mChestWanted[0]);
    ASSERT_TRUE(Player::mChestWanted[1]);
    // maxTimeUse stays in minutes: 90 reads as 1h30', and 120 as 2h because a zero minute part is
    // left out.
    EXPECT_EQ(Item::durationText(Player::mChestWanted[0]->maxTimeUse), "1h30'");
    EXPECT_EQ(Item::durationText(120), "2h");
    // The time left is kept in seconds, unlike the total, so 1 minute arrives as 60.
    EXPECT_EQ(Player::mChestWanted[1]->timeUse, 60);

    // One minute left: ready sixty seconds later, not before.
    MotherCanvas::timeNow += 59'000;
    theRoom().update();
    EXPECT_GT(Player::mChestWanted[1]->timeUse, 0);
    // Together with the 59 seconds above this makes 60.5 seconds, just past the single minute the
    // chest had left.
    MotherCanvas::timeNow += 1'500;
    theRoom().update();
    // The countdown ends at exactly 0 and does not go below it, since -1 already means a chest not
    // started.
    EXPECT_EQ(Player::mChestWanted[1]->timeUse, 0);
    // A chest not started keeps its mark.
    EXPECT_EQ(Player::mChestWanted[0]->timeUse, -1);

    theRoom().idSelect = 1;
    theRoom().cmdActionChest->perform();
    // The request names the chest by its id, 78, and not by its slot number.
    EXPECT_EQ(sentOf(Cmd_Message::CHEST_WANTED).back().body, Wire().b(0).s(78).bytes);

    chest(Wire().b(1).b(1));
    EXPECT_FALSE(Player::mChestWanted[1]);
    // This op is neither 0 nor 1, and the chest in slot 0 must survive it.
    chest(Wire().b(7).b(0));
    EXPECT_TRUE(Player::mChestWanted[0]);
}

TEST_F(BountyRoomTest, KeysMoveBetweenTheTwoSlotsAndOfferTheChestOnlyWhereOneIs) {
    CanvasDisplay::isTouch = false;
    room(Wire().b(0));
    EXPECT_EQ(theRoom().idSelect, 0);
    // Only slot 1 gets a chest, so the left command has to appear on moving down and be gone again
    // on moving up.
    chest(chestIn(1, 78, 120, 0));
    const int down = -2, up = -1;
    auto move = [this](int code) { key(code); };
    move(down);
    EXPECT_EQ(theRoom().idSelect, 1);
    EXPECT_EQ(theRoom().left, theRoom().cmdActionChest);
    move(down);
    // A second press down stays on slot 1, and up from slot 0 stays there too, so the selection
    // does not wrap.
    EXPECT_EQ(theRoom().idSelect, 1);
    move(up);
    EXPECT_EQ(theRoom().idSelect, 0);
    EXPECT_FALSE(theRoom().left);
    move(up);
    EXPECT_EQ(theRoom().idSelect, 0);
}

TEST_F(BountyRoomTest, ATapOnAChestSlotSelectsItAndOpensTheChest) {
    room(Wire().b(0));
    chest(chestIn(0, 55, 30, 0));
    const auto& r = theRoom();
    // posChest is relative to the room's corner. The tap lands 20 pixels off that point both ways,
    // which shows that a slot reacts over an area.
    tap(r.x + RoomWantedScreen::posChest[0][0] + 20, r.y + RoomWantedScreen::posChest[0][1] - 20);
    EXPECT_EQ(r.idSelect, 0);
    ASSERT_FALSE(sentOf(Cmd_Message::CHEST_WANTED).empty());
    EXPECT_EQ(sentOf(Cmd_Message::CHEST_WANTED).back().body, Wire().b(0).s(55).bytes);
    // The empty slot is selected without a request.
    const size_t before = sentOf(Cmd_Message::CHEST_WANTED).size();
    // The first tap already sent a request, so the count taken before this one has to stay the
    // same.
    tap(r.x + RoomWantedScreen::posChest[1][0], r.y + RoomWantedScreen::posChest[1][1]);
    EXPECT_EQ(r.idSelect, 1);
    EXPECT_EQ(sentOf(Cmd_Message::CHEST_WANTED).size(), before);
}

TEST_F(BountyRoomTest, TheRoomPaintsItsSlotsAtTwoSizesAndTheResetEmptiesIt) {
    for (auto size : {std::pair{320, 240}, std::pair{800, 480}}) {
        SCOPED_TRACE(size.first);
        canvasfake::setScreen(size.first, size.second);
        frame = std::make_unique<tabtest::HeadlessFrame>(size.first, size.second);
        RoomWantedScreen::instance = nullptr;
        // The chests belong to Player and outlive the room, so clearing the instance alone would
        // leave the first pass's chest in place.
        Player::mChestWanted = {};
        loadFonts();
        SocialPictures::gI().need();
        ItemPictures::gI().need();
        // Entry 0 is the slot's frame and entry 1 the picture for an empty slot. The other entries
        // are left null for this test.
        AvMain::mImgRoomW = {tabtest::solid(56, 56, tabtest::opaque(kSlot)),
                             tabtest::solid(40, 40, tabtest::opaque(kEmpty)), nullptr, nullptr, nullptr};
        ObjectData::HashImageOtherNew.put("40",
                                          std::make_shared<MainImage>(tabtest::solid(30, 30, tabtest::opaque(kChest))));
        room(Wire().b(0));
        chest(chestIn(0, 55, 30, -1));
        paint();
        const auto& r = theRoom();
        EXPECT_TRUE(shows(r.x + 190 + 1, r.y + 60 + 3, kChest)) << "the chest in slot 0";
        EXPECT_TRUE(shows(r.x + 190, r.y + 125, kEmpty)) << "the empty slot 1";
        // Measured from the slot's centre, the 40-pixel empty picture reaches 20 pixels and the
        // 56-pixel frame 28, so a point 25 pixels out both ways shows the frame alone.
        EXPECT_TRUE(shows(r.x + 190 + 25, r.y + 125 + 25, kSlot)) << "slot 1's frame";
        theRoom().lastScreen.reset();
    }
    // The game screen is brought back first, so the reset does not drop the room while it is the
    // current screen.
    CanvasScreens::gameScr->Show();
    // One call has to clear both places, the room instance and the chests held by Player.
    CharMessages::resetPlayer();
    EXPECT_FALSE(RoomWantedScreen::instance);
    EXPECT_FALSE(Player::mChestWanted[0]);
}

}  // namespace
