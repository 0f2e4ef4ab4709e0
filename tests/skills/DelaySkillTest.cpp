/*
 * Follows a hotkey's cool-down from its start to the moment its picture is gone.
 * Player::setDelaySkill fills the record that DelaySkill::getDelay returns for the same index,
 * updateDelay counts it down by MotherCanvas::timeNow, and paint turns the remaining value into
 * shade, time text or flash. Most drawing tests write the value directly instead of moving the
 * clock. Records, clock and strips are static, so the fixture sets them anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/InstanceConfig.h"
#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/LoadImageStatic.h"
#include "skills/DelaySkill.h"
#include "support/HeadlessFrame.h"
#include "support/RecordingGraphics.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "world/Player.h"

// The cool-down of a hotkey index over the generated shade strips: its length, its time text
// and what it draws while cooling, just after and later.
namespace {

class DelaySkillTest : public ::testing::Test {
protected:
    // Resource root and data folder are set before the font and the strips are loaded. The clock
    // starts at a fixed 50000, so elapsed time is just what a test adds.
    void SetUp() override {
        platform::Resources::setRootForTests("");
        platform::DataFolder::setOverride(data.path());
        InstanceConfig::storageSubfolder.clear();
        Player::delaySkill.clear();
        MotherCanvas::timeNow = 50000;
        mFont::loadmFont();
        AvMain::fraDelay = strip("/delayskill2.png", 32);
        AvMain::fraDelay2 = strip("/delayskill3.png", 24);
    }
    void TearDown() override {
        Player::delaySkill.clear();
        AvMain::fraDelay = nullptr;
        AvMain::fraDelay2 = nullptr;
        platform::DataFolder::clearOverride();
    }
    // Gives null when the picture does not load, which the shade test checks before it uses the
    // strips.
    static std::shared_ptr<FrameImage> strip(const std::string& name, int side) {
        auto img = LoadImageStatic::LoadNewInterface(name);
        return img ? std::make_shared<FrameImage>(img, side, side) : nullptr;
    }
    // A cool-down of `ms` on index 7, brought to `left` ms.
    static std::shared_ptr<DelaySkill> cooling(int ms, int left) {
        // Only the value is overwritten afterwards. The limit stays as set here, 1200 for 500 ms
        // and 3200 for 3000 ms, and the shade is measured against it.
        Player::setDelaySkill(7, ms, true, 1);
        auto d = DelaySkill::getDelay(7);
        d->value = left;
        return d;
    }

    testsupport::TempDir data;
    testsupport::HeadlessFrame screen{120, 80};
};

TEST_F(DelaySkillTest, AFreshRecordIsReadyAndDrawsNothing) {
    auto d = DelaySkill::getDelay(3);
    // A new record starts well below zero, past the flash, so an unused index is ready and paints
    // nothing.
    EXPECT_EQ(d->value, -150);
    EXPECT_EQ(d->limit, 0);
    EXPECT_TRUE(d->isCoolDown());
    EXPECT_EQ(DelaySkill::getDelay(3), d) << "one record per index";
    testsupport::RecordingGraphics g;
    d->paint(g, 10, 10, 40);
    EXPECT_TRUE(g.calls.empty());
    EXPECT_TRUE(g.texts.empty());
}

TEST_F(DelaySkillTest, AShortCoolDownLastsAtLeast1200MsAndCountsDownWithTheClock) {
    Player::setDelaySkill(7, 500, true, 1);
    auto d = DelaySkill::getDelay(7);
    EXPECT_EQ(d->value, 1200);
    EXPECT_EQ(d->limit, 1200);
    EXPECT_EQ(d->typeSkill, 1);
    EXPECT_FALSE(d->isCoolDown());
    Player::setDelaySkill(8, 3000, true, 0);
    // 3000 ms becomes 3200, while the 500 ms above are raised to the minimum of 1200.
    EXPECT_EQ(DelaySkill::getDelay(8)->limit, 3200);

    auto me = std::make_shared<Player>();
    // Exactly the whole limit passes, which brings the value to 0, and 0 already counts as ready.
    MotherCanvas::timeNow += 1200;
    me->updateDelay();
    EXPECT_EQ(d->value, 0);
    EXPECT_TRUE(d->isCoolDown());
    // Counting goes on below zero for a while, as the flash depends on it: 0 falls to -200 here,
    // but the next 5000 ms change nothing.
    MotherCanvas::timeNow += 200;
    me->updateDelay();
    EXPECT_EQ(d->value, -200);
    MotherCanvas::timeNow += 5000;
    me->updateDelay();
    EXPECT_EQ(d->value, -200) << "an idle record is no longer counted";
}

TEST_F(DelaySkillTest, TheTimeTextShowsWholeSecondsElseTenths) {
    // Digits are cut off, not rounded: 1999 gives 1 and 950 gives 0.9. Tenths start below 1000,
    // and -1000 is shown in whole seconds again.
    const std::pair<int, const char*> cases[] = {{12000, "12"}, {1999, "1"}, {1000, "1"},  {999, "0.9"},
                                                 {950, "0.9"},  {99, "0.0"}, {-1000, "-1"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(DelaySkill::timeText(ms), text) << ms;
}

TEST_F(DelaySkillTest, TheShadeStepsThroughTheStripAsTheTimeRunsOut) {
    ASSERT_TRUE(AvMain::fraDelay && AvMain::fraDelay2);
    struct Case {
        const char* name;
        int left;
        int w;
        bool shade;
        // The frame is 4 minus the step: 1199 / 240 = 4 gives frame 0, 500 / 240 = 2 gives frame 2
        // at sy 64, and 100 / 240 = 0 gives frame 4 at sy 128. A 20 px icon takes the middle of a
        // 24 px frame, hence the margin of 2.
        int sx, sy, side;
        const char* text;
    };
    // With limit 1200 the step is value / 240: 5 at the start (no shade), then frames 0 to 4.
    const Case cases[] = {
        {"the first moment has no shade", 1200, 40, false, 0, 0, 0, "1"},
        {"then frame 0 of the large strip", 1199, 40, true, 0, 0, 32, "1"},
        {"frame 2 at 500 ms", 500, 40, true, 0, 64, 32, "0.5"},
        {"the last frame", 100, 40, true, 0, 128, 32, "0.1"},
        {"a small icon cuts the small strip", 500, 20, true, 2, 24 * 2 + 2, 20, "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = cooling(500, c.left);
        testsupport::RecordingGraphics g;
        // Naming the two strips lets the recorded call tell which one was drawn.
        g.name(AvMain::fraDelay->imgFrame, "large");
        g.name(AvMain::fraDelay2->imgFrame, "small");
        d->paint(g, 10, 20, c.w);
        if (!c.shade) {
            EXPECT_TRUE(g.calls.empty());
        } else {
            ASSERT_EQ(g.calls.size(), 1u);
            const auto& s = g.calls[0];
            EXPECT_EQ(s.image, c.w > 24 ? "large" : "small");
            EXPECT_EQ(s.sx, c.sx);
            EXPECT_EQ(s.sy, c.sy);
            EXPECT_EQ(s.w, c.side);
            EXPECT_EQ(s.h, c.side);
            EXPECT_EQ(s.x, 10);
            EXPECT_EQ(s.y, 20);
        }
        // The time is expected in every case, also at the first moment without shade.
        EXPECT_EQ(g.textList(), std::vector<std::string>{c.text});
    }
}

TEST_F(DelaySkillTest, TheTimeIsCentredOnTheOverlayNotOnAWiderIcon) {
    auto d = cooling(3000, 2500);
    testsupport::RecordingGraphics at32, at60;
    d->paint(at32, 10, 20, 32);
    d->paint(at60, 10, 20, 60);
    ASSERT_EQ(at32.texts.size(), 1u);
    ASSERT_EQ(at60.texts.size(), 1u);
    // The two positions are compared with each other, so the test does not depend on the font's
    // measurements.
    EXPECT_EQ(at32.texts[0].x, at60.texts[0].x);
    EXPECT_EQ(at32.texts[0].y, at60.texts[0].y);
}

TEST_F(DelaySkillTest, AJustEndedCoolDownFlashesThenDisappears) {
    auto d = cooling(500, 0);
    // Real graphics are needed here, because the flash is checked by reading pixels back after
    // grab().
    mGraphics g;
    screen.clear();
    d->paint(g, 10, 20, 40);
    screen.grab();
    EXPECT_TRUE(testsupport::HeadlessFrame::near(screen.at(10 + 16, 20 + 16), DelaySkill::FLASH_COLOUR, 3))
        << "the flash fills the 32-pixel overlay";
    // x = 46 lies beyond the overlay's edge at 10 + 32 = 42 but still inside the 40 px icon, which
    // ends at 50.
    EXPECT_FALSE(testsupport::HeadlessFrame::near(screen.at(10 + 36, 20 + 16), DelaySkill::FLASH_COLOUR, 3))
        << "and not the wider icon";
    testsupport::RecordingGraphics texts;
    d->paint(texts, 10, 20, 40);
    EXPECT_TRUE(texts.texts.empty()) << "no time is shown once ready";

    // At -150 the flash is over, and not one pixel may be lit.
    d->value = -150;
    screen.clear();
    d->paint(g, 10, 20, 40);
    screen.grab();
    EXPECT_EQ(screen.litCount(), 0);
}

TEST_F(DelaySkillTest, TheBareTimeTakesTheColourOfItsId) {
    auto d = cooling(3000, 2500);
    testsupport::RecordingGraphics white, red;
    d->paintOnlytime(white, 0, 0, 30, 0);
    d->paintOnlytime(red, 0, 0, 30, 6);
    ASSERT_EQ(white.texts.size(), 1u);
    ASSERT_EQ(red.texts.size(), 1u);
    EXPECT_EQ(white.texts[0].text, "2");
    // Only the difference between ids 0 and 6 is checked, not the colours themselves.
    EXPECT_NE(white.texts[0].rgb, red.texts[0].rgb);
}

}  // namespace
