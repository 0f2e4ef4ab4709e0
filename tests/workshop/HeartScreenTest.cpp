/*
 * Drives the heart upgrade screen with server messages and checks what it shows, what it sends and
 * how long it waits. The fixture puts a level 4 heart on a fake player through the MainItem owner
 * hook. A test that needs the screen first delivers the open message, which creates the instance,
 * and then steps frames, taps, paints or delivers a result. Instance, hook and dialog are static
 * state, so setup and teardown put them back between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "support/HookFill.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "engine/FrameImage.h"
#include "ui/MainTab.h"
#include "ui/MainDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "workshop/MsgUpdateHeart.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/UpgradeMessages.h"
#include "workshop/WorkshopTestSupport.h"

namespace {

using requests::deliver;
using requests::hexOf;
using requests::Wire;
using UM = UpgradeMessages;

// The own player wearing whatever heart the case gives it.
struct Wearer final : MainItem::Owner {
    // May be null, which stands for a player with no heart on. Tests swap it in mid-run: the hook
    // holds this same object, so the next call of worn() already returns the new heart.
    std::shared_ptr<MainItem> heart;
    bool present() override { return true; }
    int level() override { return 30; }
    int8_t charClass() override { return 1; }
    std::shared_ptr<MainItem> worn(int8_t slot) override {
        return slot == MsgUpdateHeart::HEART_SLOT ? heart : nullptr;
    }
};

class HeartScreenTest : public tabtest::TabFixture {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        CanvasDisplay::isTouch = true;
        MsgUpdateHeart::resetStatics();
        wearer = std::make_shared<Wearer>();
        wearer->heart = heartAt(4);
        owner_ = std::make_unique<testsupport::HookFill<MainItem::Owner>>(MainItem::owner, wearer);
    }
    void TearDown() override {
        // The link to the earlier screen is cut while the instance can still be reached; after
        // resetStatics there is no pointer left to do it through.
        if (MsgUpdateHeart::instance) MsgUpdateHeart::instance->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        MsgUpdateHeart::resetStatics();
        ScreenUpgrade::resetStatics();
        owner_.reset();
        TabFixture::TearDown();
    }
    static std::shared_ptr<MainItem> heartAt(int8_t level) {
        // The last constructor argument ends up as LvUpgrade, the number the tests compare:
        // heartAt(4) gives a heart of level 4.
        auto h = std::make_shared<MainItem>(3, 77, 12, 1, 2, level);
        h->typeSpec = MainItem::SPEC_HEART;
        h->valueCheTac = 15;
        return h;
    }
    static MsgUpdateHeart& heart() { return *MsgUpdateHeart::instance; }
    // Keeps the order of sending and drops requests of other commands, so comparing the whole
    // vector also proves that nothing extra was sent under this command.
    std::vector<std::string> sentOn(int8_t command) const {
        std::vector<std::string> out;
        for (const auto& s : requests.sent()) {
            if (s.command == command) out.push_back(hexOf(s.body));
        }
        return out;
    }
    static std::string dialogText() { return workshoptest::dialogText(); }

    std::shared_ptr<Wearer> wearer;

private:
    std::unique_ptr<testsupport::HookFill<MainItem::Owner>> owner_;
};

TEST_F(HeartScreenTest, TheFrameTablesHoldTheirRuns) {
    MsgUpdateHeart h;
    ASSERT_EQ(h.mplayFrameNormal.size(), 21u);
    ASSERT_EQ(h.mplayFrameUpgrade.size(), 178u);
    // Indexes 6 and 7 lie on both sides of a change of frame, so a run one entry too long or too
    // short fails here even when the table's total size is right.
    EXPECT_EQ(h.mplayFrameNormal[6], 0);
    EXPECT_EQ(h.mplayFrameNormal[7], 1);
    EXPECT_EQ(h.mplayFrameNormal[20], 2);
    // The slowing run starts at 63 with five frames of 1; the quick one at 88 with 0, 1, 2.
    EXPECT_EQ(h.mplayFrameUpgrade[63], 1);
    EXPECT_EQ(h.mplayFrameUpgrade[68], 2);
    EXPECT_EQ(h.mplayFrameUpgrade[88], 0);
    EXPECT_EQ(h.mplayFrameUpgrade[89], 1);
    EXPECT_EQ(h.mplayFrameUpgrade[157], 0);
}

TEST_F(HeartScreenTest, WithoutAnAnswerTheWaitEndsAfter80Frames) {
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_HEART));
    ASSERT_TRUE(MsgUpdateHeart::instance);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(MsgUpdateHeart::instance));
    heart().cmdUpgrade->perform();
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM), std::vector<std::string>{"0F FF FF 00"});
    EXPECT_EQ(heart().stepUpgrade, MsgUpdateHeart::STEP_WAIT_UPGRADE);
    // The wait is checked on both sides of its limit: after 79 frames the screen still waits, and
    // the 80th brings it back to normal without any answer.
    tick(79);
    EXPECT_EQ(heart().stepUpgrade, MsgUpdateHeart::STEP_WAIT_UPGRADE);
    tick();
    EXPECT_EQ(heart().stepUpgrade, MsgUpdateHeart::STEP_NORMAL);
}

TEST_F(HeartScreenTest, AResultPlaysTheBuildUpThenShowsTheTextWithTheNewLevel) {
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_HEART));
    heart().cmdUpgrade->perform();
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_HEART_OK).t("The heart beats stronger"));
    EXPECT_EQ(heart().stepUpgrade, MsgUpdateHeart::STEP_UPGRADE);
    EXPECT_EQ(heart().Step, 16);
    // The server's new heart is worn before the animation ends.
    wearer->heart = heartAt(5);
    // One frame short of the end, the dialog must still be closed and the screen must still hold
    // the level 4 heart, although the player already wears level 5. The screen therefore keeps the
    // heart it opened with and takes the worn one again only when the animation finishes.
    tick(MsgUpdateHeart::FRAMES_UPGRADE - 1);
    EXPECT_FALSE(CanvasScreens::currentDialog);
    EXPECT_EQ(heart().itemHeart->LvUpgrade, 4);
    tick();
    EXPECT_EQ(heart().stepUpgrade, MsgUpdateHeart::STEP_NORMAL);
    EXPECT_EQ(dialogText(), "The heart beats stronger");
    EXPECT_EQ(heart().itemHeart->LvUpgrade, 5);
}

// On a touch screen the upgrade button is the open-button picture; a tap where it is drawn
// asks for the upgrade.
TEST_F(HeartScreenTest, TheUpgradeButtonIsTheOpenPictureAndATapThereAsks) {
    // The picture is 52 high and its frame height is 26, which makes two frames. It has to be in
    // place before painting, because the test finds the button by this image's draw calls.
    MainTab::fraCmdMo = std::make_shared<FrameImage>(tabtest::solid(71, 52, tabtest::opaque(0xB04020)), 71, 26);
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_HEART));
    tick();
    testsupport::RecordingGraphics g;
    g.name(MainTab::fraCmdMo->imgFrame, "open");
    paintInto(g);
    const auto& h = heart();
    const auto drawn = g.callsOf("open");
    ASSERT_FALSE(drawn.empty()) << "the open-button picture";
    EXPECT_EQ(drawn.front().x, h.cmdUpgrade->xCmd);
    EXPECT_EQ(drawn.front().y, h.cmdUpgrade->yCmd);
    EXPECT_EQ(h.cmdUpgrade->xCmd, h.x + h.w / 2);
    // The tap uses the very position the picture was drawn at, so drawing and hit area cannot
    // drift apart unnoticed.
    tap(h.cmdUpgrade->xCmd, h.cmdUpgrade->yCmd);
    EXPECT_EQ(sentOn(Cmd_Message::UPGRADE_ITEM), std::vector<std::string>{"0F FF FF 00"});
    // This picture is static and the fixture's teardown does not touch it, so it is cleared here
    // for the tests that follow.
    MainTab::fraCmdMo = nullptr;
}

TEST_F(HeartScreenTest, TheLevelLinesShowOnlyWithAWornHeart) {
    loadFonts();
    for (bool worn : {true, false}) {
        SCOPED_TRACE(worn);
        // The heart is chosen before the open message, since the screen picks it up on opening.
        // Level 6 differs from the fixture's 4, so the expected "+6" can only come from this
        // heart.
        wearer->heart = worn ? heartAt(6) : nullptr;
        MsgUpdateHeart::resetStatics();
        deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_OPEN_HEART));
        testsupport::RecordingGraphics g;
        heart().paint(g);
        const auto texts = g.textList();
        const bool shown = std::find(texts.begin(), texts.end(), T::cuonghoa + ": +6") != texts.end();
        EXPECT_EQ(shown, worn);
        heart().lastScreen.reset();
    }
}

TEST_F(HeartScreenTest, AResultWithoutTheScreenIsDropped) {
    // No open message came first, so there is no instance to play the result on. The message must
    // neither create one nor show its text.
    deliver(Cmd_Message::UPGRADE_ITEM, Wire().b(UM::UPGRADE_STEP_HEART_FAIL).t("Cracked"));
    EXPECT_FALSE(MsgUpdateHeart::instance);
    EXPECT_FALSE(CanvasScreens::currentDialog);
}

}  // namespace
