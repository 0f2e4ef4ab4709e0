/*
 * Builds SHOW_PLAYER_INFO bodies byte by byte, delivers them and checks the MsgOtherCharInfo
 * dialog that becomes the current dialog. The tests follow it from reading the slots through
 * layout, painting, keys and taps to the duel it can accept. The duel depends on the static
 * infoFight, which must be set before the profile arrives and is cleared when the dialog closes.
 * Touch mode is static as well and must be chosen before the dialog is built, because start
 * selection and height depend on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SocialFixture.h"
#include "engine/MotherCanvas.h"
#include "items/MainItem.h"
#include "social/MainClan.h"
#include "social/MsgOtherCharInfo.h"
#include "support/CanvasFakes.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphics.h"
#include "world/Other_Player.h"

namespace {

using socialtest::SocialFixture;
using socialtest::Wire;

void append(Wire& w, const Wire& more) { w.bytes.insert(w.bytes.end(), more.bytes.begin(), more.bytes.end()); }

// An equipment record with one main attribute and nothing socketed.
Wire equipment(int id, const std::string& name) {
    Wire w;
    w.s(id).t(name).b(0).b(0).s(33).s(12).b(0).b(1).b(0).b(0).b(0);
    w.i(0).s(7).b(0).b(-1);
    w.b(1).b(0).s(30);
    w.b(0).b(0).b(0);
    return w;
}

// One equipment slot of a profile. The look is written after the item's record, so it is left out
// of the message when item is false.
struct Slot {
    bool item = false;
    int look = -1;
};

Wire profile(const std::string& name, const std::vector<Slot>& slots, int crew = -1) {
    // The 12 and 345 are shown as "12 + 34,5%": the level, and the progress in tenths of a
    // percent.
    Wire w = Wire().t(name).i(900).i(300).i(450).i(120).s(12).s(345).s(3).s(4).s(crew);
    // The clan fields exist just for an id above -1; written after -1 they would be read as the
    // slot count and what follows.
    if (crew > -1) w.s(7).t("Gullwing Company");
    w.b(static_cast<int>(slots.size()));
    // Counts filled slots, not positions: with slots 0, 1, 3 and 11 filled the items are called
    // Reef Blade 0 to 3.
    int n = 0;
    for (const auto& s : slots) {
        if (!s.item) {
            w.b(0);
            continue;
        }
        w.b(1);
        append(w, equipment(600 + n, "Reef Blade " + std::to_string(n)));
        w.s(s.look);
        ++n;
    }
    // The tail after the slots. It is found at the right place only if each slot before it was
    // read to its end.
    w.b(0).s(-1).b(0);
    return w;
}

class ProfileTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        loadFonts();
        CanvasScreens::gameScr->Show();
        // Tests take the current dialog as the result of their delivery, so none may be left from
        // before.
        CanvasScreens::currentDialog = nullptr;
    }
    void TearDown() override {
        CanvasScreens::currentDialog = nullptr;
        CanvasDisplay::isTouch = wasTouch;
        // The key states are static; a failed check inside a test must not leave one held for the
        // next.
        for (int slot : {2, 4, 6, 8}) MotherCanvas::keyMyHold[slot] = false;
        SocialFixture::TearDown();
    }
    static std::shared_ptr<MsgOtherCharInfo> shown() {
        return std::dynamic_pointer_cast<MsgOtherCharInfo>(CanvasScreens::currentDialog);
    }
    static void press(MsgOtherCharInfo& d, int slot) {
        MotherCanvas::keyMyHold[slot] = true;
        // One call while the key is down gives one step, and the release keeps it from acting
        // again.
        d.updatekey();
        MotherCanvas::keyMyHold[slot] = false;
    }
    // Initialised when the test object is built, before SetUp and the body, so it holds the mode
    // to go back to.
    bool wasTouch = CanvasDisplay::isTouch;
};

TEST_F(ProfileTest, EmptySlotsReadOneByteEachAndExtraSlotsAreDropped) {
    // Ten default slots are ten zero bytes between count and tail.
    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", std::vector<Slot>(10)));
    auto d = shown();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->obj->name, "Marro Venn");
    EXPECT_EQ(d->obj->Lv, 12);
    EXPECT_EQ(d->obj->maxHp, 900);
    for (int i = 0; i < MsgOtherCharInfo::SLOTS; ++i) EXPECT_FALSE(d->itemAt(i)) << i;
    EXPECT_EQ(d->obj->weapon, -1);

    // Twelve slots: the two past the dialog's ten are read and leave the look alone.
    std::vector<Slot> twelve(12);
    twelve[0] = {true, 41};
    twelve[1] = {true, 0};
    twelve[3] = {true, 17};
    // Slot 11 has a look of 99, a value that would stand out if it reached the figure. Slots 0, 1
    // and 3 set weapon, hat and body.
    twelve[11] = {true, 99};
    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", twelve, 4));
    d = shown();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->obj->weapon, 41);
    EXPECT_EQ(d->obj->hat, -1) << "a hat look of 0 is none";
    EXPECT_EQ(d->obj->body, 17);
    ASSERT_TRUE(d->itemAt(0));
    EXPECT_EQ(d->itemAt(0)->name, "Reef Blade 0");
    // An index past the dialog's slots gives no item, even though the message had one there.
    EXPECT_FALSE(d->itemAt(11));
    ASSERT_TRUE(d->obj->clan);
    EXPECT_EQ(d->obj->clan->name, "Gullwing Company");
    EXPECT_EQ(d->obj->indexFullSet, 0);
}

TEST_F(ProfileTest, CutOrNegativeBodiesShowNothing) {
    Wire cut = profile("Marro Venn", {{true, 41}, {}});
    // Takes off the tail, so the slots are complete and the fault shows at the very end of
    // reading.
    cut.bytes.resize(cut.bytes.size() - 4);
    // Has no clan (-1) and then a slot count of -3.
    Wire negative = Wire().t("Marro Venn").i(1).i(1).i(1).i(1).s(1).s(1).s(1).s(1).s(-1).b(-3);
    testsupport::LogCapture log;
    for (const Wire& bad : {cut, negative, Wire().t("Marro")}) {
        // No dialog may be left half filled: reading has to succeed before one is shown.
        deliver(Cmd_Message::SHOW_PLAYER_INFO, bad);
        EXPECT_FALSE(CanvasScreens::currentDialog);
    }
    // The dispatcher reports a command's faults once.
    EXPECT_FALSE(log.text().empty()) << "the dropped message is logged";
}

TEST_F(ProfileTest, AcceptingTheInboxDuelSendsItAndClosingForgetsIt) {
    CanvasDisplay::isTouch = true;
    auto challenge = std::make_shared<InfoMemList>(33);
    challenge->name = "Marro Venn";
    Player::vecEvent.addElement(challenge);
    inbox().updateInfo();
    // The duel waiting for an answer. The accept command appears when the profile's name equals
    // this entry's name, so the first delivery below gets none.
    MsgOtherCharInfo::infoFight = challenge;

    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Someone Else", {}));
    ASSERT_TRUE(shown());
    EXPECT_FALSE(shown()->cmdfight) << "the profile is not the challenger's";

    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", {}));
    auto d = shown();
    ASSERT_TRUE(d && d->cmdfight);
    // The accept button sits on the paper under the figure, and a tap there accepts.
    EXPECT_GT(d->cmdfight->yCmd, d->yDia);
    EXPECT_LT(d->cmdfight->yCmd, d->yDia + d->hDia);
    tick(8);
    tapCommand(d->cmdfight);
    const auto fights = sentOf(Cmd_Message::FIGHT);
    ASSERT_EQ(fights.size(), 1u);
    // The request carries the id 33 of the inbox entry, since the profile body brings no id of its
    // own.
    EXPECT_EQ(fights[0].body, (Wire().b(1).s(33).b(0).bytes));
    EXPECT_EQ(Player::vecEvent.size(), 0);
    EXPECT_EQ(CanvasScreens::currentDialog, d) << "the dialog stays open";

    tapCommand(d->cmdClose);
    EXPECT_FALSE(MsgOtherCharInfo::infoFight);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    // The local pointer keeps the closed dialog alive for this call. With infoFight gone the
    // command finds no opponent, and the count stays at 1.
    d->commandPointer(MsgOtherCharInfo::CMD_FIGHT, 0);
    EXPECT_EQ(sentOf(Cmd_Message::FIGHT).size(), 1u) << "without a pending duel accept does nothing";
}

// On a key device the close and accept commands are soft keys, drawn with the dialog.
TEST_F(ProfileTest, KeyDevicesSeeTheSoftKeys) {
    CanvasDisplay::isTouch = false;
    auto challenge = std::make_shared<InfoMemList>(33);
    challenge->name = "Marro Venn";
    MsgOtherCharInfo::infoFight = challenge;
    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", {}));
    ASSERT_TRUE(shown());
    tick(8);
    testsupport::RecordingGraphics g;
    paintInto(g);
    const auto texts = g.textList();
    EXPECT_NE(std::find(texts.begin(), texts.end(), T::close), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), T::chapnhan), texts.end());
}

TEST_F(ProfileTest, ATallFigureGrowsTheDialog) {
    struct Case {
        int tall;
        int fullSet;
        bool touch;
        int yLech;
        int height;
    };
    // In these rows the shift is the height above 52, plus 15 with a full set: 80 gives 28, and 53
    // gives 1 + 15 = 16. The dialog is 140 high and grows by what the shift exceeds 15, so 28
    // gives 153 and 16 gives 141. Without touch it is 10 higher.
    for (const Case c : {Case{80, 0, true, 28, 153}, Case{52, 0, true, 0, 140}, Case{53, 1, true, 16, 141},
                         Case{80, 0, false, 28, 163}}) {
        SCOPED_TRACE(c.tall);
        CanvasDisplay::isTouch = c.touch;
        auto obj = std::make_shared<Other_Player>(0, MainObject::CAT_PLAYER, "Marro Venn", 0, 0);
        obj->hOne = c.tall;
        obj->indexFullSet = static_cast<int8_t>(c.fullSet);
        // Built directly, because figure height and full set are fields of the object that the
        // test sets by hand.
        MsgOtherCharInfo d(obj);
        EXPECT_EQ(d.yLechChar, c.yLech);
        EXPECT_EQ(d.hDia, c.height);
    }
}

TEST_F(ProfileTest, KeysWalkTheSlotsAndSkipEmptyLowerOnes) {
    CanvasDisplay::isTouch = false;
    std::vector<Slot> slots(10);
    slots[0] = {true, 41};
    slots[6] = {true, 1};
    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", slots));
    auto d = shown();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->idSelect, 0) << "key devices start on the first slot";
    ASSERT_TRUE(d->itemCur);
    // Right, down, down, down: slot 1, 3, 5, 7; from 7 down finds nothing in 8 or 9 and stays.
    const struct {
        int key;
        int want;
    } steps[] = {{6, 1}, {8, 3}, {8, 5}, {8, 7}, {8, 7}, {4, 6}, {8, 6}, {2, 4}, {2, 2}, {2, 0}, {2, 0}, {4, -1}};
    for (const auto& st : steps) {
        press(*d, st.key);
        EXPECT_EQ(d->idSelect, st.want) << "key " << st.key;
    }
    EXPECT_FALSE(d->itemCur);

    // The chosen item's details come after the delay, below its slot and inside the screen.
    press(*d, 6);
    ASSERT_EQ(d->idSelect, 0);
    // Nine updates are one short; the tenth shows the details.
    for (int i = 0; i < 9; ++i) d->update();
    EXPECT_FALSE(d->isShowInfo);
    d->update();
    EXPECT_TRUE(d->isShowInfo);
    EXPECT_GE(d->xInfo, 8);
    EXPECT_GE(d->yInfo, 8);
}

TEST_F(ProfileTest, PaintsTheBannerLevelAndSlotsAtTwoSizes) {
    for (auto size : {std::pair{320, 240}, std::pair{480, 320}}) {
        canvasfake::setScreen(size.first, size.second);
        std::vector<Slot> slots(10);
        slots[0] = {true, 41};
        // Each delivery builds a new dialog, so the second one is laid out for the new screen
        // size.
        deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", slots));
        auto d = shown();
        ASSERT_TRUE(d);
        testsupport::RecordingGraphics g;
        d->paint(g);
        const auto texts = g.textList();
        for (const std::string& want : {std::string("Marro Venn"), std::string("12 + 34,5%")}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want << " at " << size.first;
        }
        EXPECT_GE(d->xDia, 0);
        EXPECT_LE(d->xDia + d->wDia, size.first);
    }
}

TEST_F(ProfileTest, TapsChooseSlotsAndTheMapLendsTheAchievements) {
    CanvasDisplay::isTouch = true;
    // This player's id 44 does not occur in the profile; the name is what the two have in common,
    // and the achievements are found by it.
    auto onMap = std::make_shared<Other_Player>(44, MainObject::CAT_PLAYER, "Marro Venn", 10, 10);
    onMap->thanhtichLv = 2;
    onMap->thanhtichPvP = -1;
    GameScreenState::vecPlayers.addElement(onMap);
    std::vector<Slot> slots(10);
    slots[2] = {true, 5};
    deliver(Cmd_Message::SHOW_PLAYER_INFO, profile("Marro Venn", slots));
    auto d = shown();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->idSelect, -1) << "touch devices start with nothing chosen";
    d->update();
    EXPECT_EQ(d->obj->thanhtichLv, 2);
    // The offset stays at 15 after the second update, so the copying must not add to it again.
    EXPECT_EQ(d->ylechthanhtich, 15);
    d->update();
    EXPECT_EQ(d->ylechthanhtich, 15) << "copied once";

    // Sets the pointer state by hand and calls the dialog directly, without the canvas in between.
    auto tapAt = [&](int x, int y) {
        GameCanvas::px = x;
        GameCanvas::py = y;
        GameCanvas::isPointerSelect = true;
        d->updatePointer();
    };
    // mposEquip holds the left and top edge of each slot; 5 further in is inside it.
    tapAt(d->mposEquip[2][0] + 5, d->mposEquip[2][1] + 5);
    EXPECT_EQ(d->idSelect, 2);
    ASSERT_TRUE(d->itemCur);
    // The lower slots hold nothing: a tap there is no slot.
    tapAt(d->mposEquip[8][0] + 5, d->mposEquip[8][1] + 5);
    EXPECT_EQ(d->idSelect, -1);
    EXPECT_FALSE(d->itemCur);
    GameScreenState::vecPlayers.removeAllElements();
}

}  // namespace
