/*
 * Opens the three settings dialogs of automatic play on a small test screen and works them with
 * keys, taps and drags. The dialogs edit copies of the settings; a confirm writes the copies to
 * the static settings and sends them through the settings saver as a store request, which stored()
 * turns into text. Most tests therefore check three things in turn: the edited copy, the untouched
 * setting before the confirm, and both the setting and the stored bytes after it. The saver and
 * the own player have to exist before a dialog is confirmed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "world/SaveRms.h"
#include "items/MainItem.h"
#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "support/DialogTestSupport.h"
#include "world/MsgAutoFire.h"
#include "world/MsgAutoGetItem.h"
#include "world/MsgAutoMPHP.h"
#include "world/Player.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::kDown;
using dialogtest::kFire;
using dialogtest::kLeft;
using dialogtest::kRight;
using dialogtest::kUp;
using requests::Bytes;
using requests::RequestCapture;

// The three dialogs on the 240 × 160 screen of the dialog fixture, with an own player and the
// settings saver; the requests the saver sends are captured.
class AutomationDialogsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        CanvasScreens::saveRms = std::make_shared<SaveRms>();
        own = std::make_shared<Player>();
        GameScreenState::player = own;
    }
    void TearDown() override {
        GameScreenState::player.reset();
        CanvasScreens::saveRms.reset();
        Player::vecListSkill.removeAllElements();
        DialogTest::TearDown();
    }

    // The dialog type is given by the caller and its set-up method is passed as a member pointer,
    // as the dialogs name theirs differently. Set-up runs before the dialog becomes current, and
    // the 40 ticks let it finish opening before keys or taps are sent.
    template <class Dialog, class SetUp>
    std::shared_ptr<Dialog> open(SetUp setUp) {
        auto d = std::make_shared<Dialog>();
        ((*d).*setUp)();
        CanvasScreens::currentDialog = d;
        ticks(40);
        return d;
    }
    // The blobs of the store requests sent so far, as "id: bytes".
    std::vector<std::string> stored() const {
        std::vector<std::string> out;
        for (const auto& sent : capture.sent()) {
            // Takes only store requests: first byte 1, then the id, with the blob starting at
            // index 4. Bytes are printed as signed numbers, so 0xFF would read -1. For instance id
            // 5 with the bytes 1, 0, 1 becomes "5: 1 0 1".
            if (sent.command != Cmd_Message::SAVE_RMS || sent.body.size() < 4 || sent.body[0] != 1) continue;
            std::string line = std::to_string(sent.body[1]) + ":";
            for (size_t i = 4; i < sent.body.size(); ++i)
                line += " " + std::to_string(static_cast<int8_t>(sent.body[i]));
            out.push_back(line);
        }
        return out;
    }
    // Adds to the static skill list from which the attack dialog builds its rows at set-up, so it
    // has to be called before open().
    static void learn(int16_t id, int8_t type, const std::string& name) {
        auto s = std::make_shared<Skill_Info>();
        s->ID = id;
        s->typeSkill = type;
        s->name = name;
        Player::vecListSkill.addElement(s);
    }
    void confirm(const std::shared_ptr<MsgDialog>& d) { tap(*d->cmdList.elementAt(0)); }

    RequestCapture capture;
    std::shared_ptr<Player> own;
};

TEST_F(AutomationDialogsTest, PotionThresholdsStopAtTheirEndsAndReachTheSettingsOnlyOnConfirm) {
    MsgAutoMPHP::hp = 10;
    MsgAutoMPHP::mp = 80;
    auto d = open<MsgAutoMPHP>(&MsgAutoMPHP::setinfoAuto_MP_HP);
    // 10 goes to 0 with the first press and stays there with the second. The MP bar likewise goes
    // from 80 to 90 and stays for two more presses, so the range is 0 to 90 in steps of 10.
    press(kLeft);
    press(kLeft);
    EXPECT_EQ(d->editHp, 0);
    EXPECT_EQ(d->infoHelp, "Dùng khi máu dưới 0%");
    press(kDown);
    for (int i = 0; i < 3; ++i) press(kRight);
    EXPECT_EQ(d->editMp, 90);
    EXPECT_EQ(d->infoHelp, "Dùng khi năng lượng dưới 90%");
    press(kDown);
    press(kLeft);
    EXPECT_EQ(d->editUu, 1) << "either key toggles the priority";
    EXPECT_EQ(d->infoHelp, "Ưu tiên dùng dược phẩm lớn");
    press(kDown);
    EXPECT_EQ(d->idSelect, 2);
    EXPECT_EQ((std::vector<int>{MsgAutoMPHP::hp, MsgAutoMPHP::mp, MsgAutoMPHP::typeUu}), (std::vector<int>{10, 80, 0}))
        << "nothing changes before the confirm";
    EXPECT_TRUE(stored().empty());

    Player::isMPHP = false;
    // Stand for potions remembered under the old settings. The confirm drops them, so that the
    // next choice follows the new priority.
    own->hpPoi = std::make_shared<MainItem>();
    own->mpPoi = std::make_shared<MainItem>();
    press(kFire);
    EXPECT_EQ((std::vector<int>{MsgAutoMPHP::hp, MsgAutoMPHP::mp, MsgAutoMPHP::typeUu}), (std::vector<int>{0, 90, 1}));
    EXPECT_TRUE(Player::isMPHP);
    EXPECT_FALSE(own->hpPoi);
    EXPECT_FALSE(own->mpPoi);
    EXPECT_TRUE(d->isClose);
    // The blob holds MP before HP: 1, then MP 90, HP 0 and the priority 1.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1: 1 90 0 1"}));
}

TEST_F(AutomationDialogsTest, PotionBarsFollowTheDragAndThePriorityFollowsTheTap) {
    auto d = open<MsgAutoMPHP>(&MsgAutoMPHP::setinfoAuto_MP_HP);
    ASSERT_EQ(d->xDia, 40);
    ASSERT_EQ(d->yDia, -5);
    const int hpRow = d->yDia + 15 + 28;
    struct Case {
        int dx;
        // dx is the distance from the left end of the bar, and the value goes to the nearest ten:
        // 44 gives 40, 45 gives 50. Past the right end it stops at 90.
        int hp;
    } cases[] = {{44, 40}, {45, 50}, {200, 90}};
    for (const auto& c : cases) {
        canvas.onPointerPressed(d->xDia + 41, hpRow);
        canvas.onPointerDragged(d->xDia + 35 + c.dx, hpRow);
        canvas.update();
        canvas.onPointerReleased(d->xDia + 35 + c.dx, hpRow);
        canvas.update();
        EXPECT_EQ(d->editHp, c.hp) << c.dx;
    }
    // A press on the MP bar moves only the MP threshold.
    canvas.onPointerPressed(d->xDia + 35 + 27, hpRow + 28);
    canvas.update();
    canvas.onPointerReleased(d->xDia + 35 + 27, hpRow + 28);
    canvas.update();
    EXPECT_EQ(d->editMp, 30);
    EXPECT_EQ(d->editHp, 90);
    // The two halves of the row stand for the two options, so a tap picks one directly, while the
    // keys toggle between them.
    tap(d->xDia + 110, hpRow + 56);
    EXPECT_EQ(d->editUu, 1);
    tap(d->xDia + 80, hpRow + 56);
    EXPECT_EQ(d->editUu, 0);
    EXPECT_EQ(MsgAutoMPHP::hp, 30) << "an abandoned dialog changes nothing";
    confirm(d);
    EXPECT_EQ(stored(), (std::vector<std::string>{"1: 1 30 90 0"}));
}

TEST_F(AutomationDialogsTest, PickUpRowsStopAtTheirLastOptionAndTapsChooseTheOption) {
    MsgAutoGetItem::mValue = {2, 3, 0};
    auto d = open<MsgAutoGetItem>(&MsgAutoGetItem::setinfoAuto_Get_Item);
    EXPECT_EQ(d->wDia, 210);
    EXPECT_EQ(d->wItem, 26);
    // From 2 the first press reaches the last option, 3, and the second changes nothing.
    press(kRight);
    press(kRight);
    EXPECT_EQ(d->editValue[0], 3);
    EXPECT_EQ(d->infoHelp, "Không nhặt vật phẩm");
    press(kDown);
    press(kDown);
    press(kLeft);
    EXPECT_EQ(d->editValue[2], 0) << "the left key on option 0 stays";
    press(kRight);
    press(kRight);
    EXPECT_EQ(d->editValue[2], 1) << "gold has two options";
    EXPECT_EQ(d->infoHelp, "Không nhặt vàng");
    // Option 1 of the potion row.
    const int potionRow = d->yDia + 15 + 28 + 28;
    // The options start 85 px into the dialog and are 26 px wide, so one width further lies option
    // 1.
    tap(d->xDia + 85 + 26, potionRow + 6);
    EXPECT_EQ(d->editValue[1], 1);
    EXPECT_EQ(d->infoHelp, "Chỉ nhặt dược phẩm máu");
    EXPECT_EQ(MsgAutoGetItem::mValue, (std::array<int, 3>{2, 3, 0}));
    Player::isGetItem = false;
    confirm(d);
    EXPECT_TRUE(Player::isGetItem);
    EXPECT_EQ(MsgAutoGetItem::mValue, (std::array<int, 3>{3, 1, 1}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"2: 1 3 1 1"}));
}

TEST_F(AutomationDialogsTest, AttackDialogOpensOnTheCurrentModeAndKeepsTheSupportMarks) {
    learn(20, Skill_Info::SKILL_ACTIVE, "Sóng Dữ");
    learn(21, Skill_Info::SKILL_BUFF, "Vỏ Cứng");
    learn(22, Skill_Info::SKILL_BUFF, "Gió Nhanh");
    MsgAutoFire::value = std::make_shared<MsgAutoFire::Rows>(MsgAutoFire::Rows{{21, 1}, {22, 0}});
    Player::typeAutoFireMain = 2;
    Player::AutoFireCur = 2;
    auto d = open<MsgAutoFire>(&MsgAutoFire::setinfoAuto_Fire);
    // valueFire is the row on screen, not the mode itself: modes 1, 2 and -1 lie on rows 0, 1 and
    // 2.
    EXPECT_EQ(d->valueFire, 1);
    ASSERT_TRUE(d->editValue);
    EXPECT_EQ(*d->editValue, (MsgAutoFire::Rows{{21, 1}, {22, 0}}));
    EXPECT_EQ(d->hDia, 160);

    // Confirming without a change keeps the mode and the marks.
    confirm(d);
    EXPECT_EQ(Player::typeAutoFireMain, 2);
    EXPECT_EQ(Player::AutoFireCur, 2);
    EXPECT_EQ(Player::typeAutoBuff, 1);
    // Read as mode 2, two rows, then a two-byte id and a mark per row (0 21 1 and 0 22 0), and the
    // revive setting 0 at the end.
    EXPECT_EQ(stored(), (std::vector<std::string>{"5: 2 2 0 21 1 0 22 0 0"}));

    // Each mode opens on its row.
    for (const auto& [mode, row] : std::vector<std::pair<int8_t, int>>{{1, 0}, {2, 1}, {-1, 2}}) {
        Player::typeAutoFireMain = mode;
        auto again = open<MsgAutoFire>(&MsgAutoFire::setinfoAuto_Fire);
        EXPECT_EQ(again->valueFire, row) << int{mode};
    }
}

TEST_F(AutomationDialogsTest, AttackEditsTakeEffectOnlyOnConfirm) {
    learn(20, Skill_Info::SKILL_ACTIVE, "Sóng Dữ");
    for (int16_t id = 30; id < 34; ++id) learn(id, Skill_Info::SKILL_BUFF, "Khiên " + std::to_string(id));
    Player::typeAutoFireMain = 1;
    Player::AutoFireCur = 1;
    auto d = open<MsgAutoFire>(&MsgAutoFire::setinfoAuto_Fire);
    // One more icon line adds 28 px to the 160 px of the dialog with two support skills.
    EXPECT_EQ(d->hDia, 188) << "four support skills take two icon lines";
    EXPECT_EQ(*d->editValue, (MsgAutoFire::Rows{{30, 1}, {31, 1}, {32, 1}, {33, 1}})) << "new skills start on";
    press(kRight);
    EXPECT_EQ(d->valueFire, 1);
    EXPECT_EQ(d->infoHelp, "Chỉ đánh chiêu Sóng Dữ");
    press(kDown);
    // The side key moves the selection to the second skill, and the fire key flips its mark from 1
    // to 0 without touching the others.
    press(kRight);
    press(kFire);
    EXPECT_EQ(d->indexBuff, 1);
    EXPECT_EQ(d->infoHelp, "Không dùng chiêu Khiên 31");
    press(kDown);
    press(kRight);
    EXPECT_EQ(d->valueRevice, 1);
    EXPECT_EQ(d->infoHelp, "Sử dụng vật phẩm hồi sinh khi chết.");
    press(kDown);
    EXPECT_TRUE(d->cmdOK->isSelect);
    press(kUp);
    EXPECT_FALSE(d->cmdOK->isSelect);
    EXPECT_FALSE(MsgAutoFire::value) << "the marks wait for the confirm";
    EXPECT_EQ(Player::AutoRevice, 0);
    EXPECT_TRUE(stored().empty());

    // The up key had left the OK button, so it has to be selected again before the fire key can
    // confirm.
    press(kDown);
    press(kFire);
    EXPECT_EQ(Player::typeAutoFireMain, 2);
    EXPECT_EQ(Player::AutoFireCur, 2);
    EXPECT_EQ(Player::AutoRevice, 1);
    EXPECT_EQ(*MsgAutoFire::value, (MsgAutoFire::Rows{{30, 1}, {31, 0}, {32, 1}, {33, 1}}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"5: 2 4 0 30 1 0 31 0 0 32 1 0 33 1 1"}));
}

TEST_F(AutomationDialogsTest, AttackTapsAndTheDialogWithoutSupportSkills) {
    auto d = open<MsgAutoFire>(&MsgAutoFire::setinfoAuto_Fire);
    EXPECT_FALSE(d->editValue);
    const int y0 = d->yDia + d->wItem - d->wItem / 4 + 15;
    // Starting from row 0, three taps go to 1, 2 and back to 0.
    tap(d->xDia + 60, y0 + 5);
    tap(d->xDia + 60, y0 + 5);
    tap(d->xDia + 60, y0 + 5);
    EXPECT_EQ(d->valueFire, 0) << "the mode wraps from the last row to the first";
    // Row 1 with nothing to select: the fire key and the side keys do nothing.
    press(kDown);
    press(kRight);
    press(kFire);
    EXPECT_EQ(d->indexBuff, 0);
    tap(d->xDia + 30, y0 + 28 + 28 + 5);
    EXPECT_EQ(d->valueRevice, 1);
    // Changed while the dialog is open: the confirm must write the mode of row 0, which is 1, over
    // the 2 set here.
    Player::typeAutoFireMain = 2;
    Player::AutoFireCur = 2;
    Player::typeAutoBuff = 1;
    confirm(d);
    EXPECT_EQ(Player::typeAutoFireMain, 1);
    EXPECT_EQ(Player::AutoFireCur, 1);
    EXPECT_EQ(Player::typeAutoBuff, 1) << "without a list the buff switch stays";
    // Mode 1, no support rows, revive on.
    EXPECT_EQ(stored(), (std::vector<std::string>{"5: 1 0 1"}));
}

TEST_F(AutomationDialogsTest, EveryDialogPaintsItsTitleBarAndSelection) {
    learn(21, Skill_Info::SKILL_BUFF, "Vỏ Cứng");
    for (int step = 0; step < 3; ++step) {
        std::shared_ptr<MsgDialog> d;
        // The dialogs differ in type and set-up method, so each step calls its own version of
        // open(). The support skill learned above gives the attack dialog an icon to show.
        if (step == 0) d = open<MsgAutoMPHP>(&MsgAutoMPHP::setinfoAuto_MP_HP);
        if (step == 1) d = open<MsgAutoGetItem>(&MsgAutoGetItem::setinfoAuto_Get_Item);
        if (step == 2) d = open<MsgAutoFire>(&MsgAutoFire::setinfoAuto_Fire);
        paintFrame();
        EXPECT_FALSE(boxOf(AvMain::LOR_FOCUS).empty()) << step;
        EXPECT_FALSE(boxOf(0xF3B74E).empty()) << step << ": the title bar";
    }
}

}  // namespace
