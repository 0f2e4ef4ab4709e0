#include <gtest/gtest.h>

#include <string>

#include "support/RunTestKit.h"

// The real client against the local world with the chandler's quest done: the character
// screen's quest page lists it with its new mark; the quest is handed in at the chandler through
// its talk, and the reward's dialog shows the flasks; then the quest page is empty, her quest
// mark gone, the information page lists the character's lines and the skill book its skills.
// Nothing the world sent is unreadable to the client.
namespace {

using namespace runkit;

using scriptline::keyStroke;
using scriptline::screenshot;
using scriptline::tap;

// Beside the chandler, who stands away from the landing.
constexpr int16_t kBesideX = 33 * kCell, kBesideY = 12 * kCell;
// The character screen's tab column on the default window: information, skills, quests.
constexpr int kTabX = 331, kInfoY = 290, kSkillsY = 346, kQuestsY = 402;
// The quest page's first row and the new mark beside its tab; the information page's lines;
// the skill book's first icon; the reward dialog's list.
constexpr Box kQuestRow{385, 178, 290, 40};
constexpr Box kNewMark{334, 368, 40, 26};
constexpr Box kInfoLines{380, 172, 300, 260};
constexpr Box kFirstSkill{398, 243, 44, 44};
constexpr Box kReward{372, 225, 282, 130};
// The chandler's icon over her head (its blue mark): it stands aside for her quest mark while a
// quest of hers waits.
constexpr Box kChandlerIcon{634, 150, 100, 50};
constexpr uint32_t kIconMark = 0x3F77D6;
// The flask of the reward and the first skill's icon.
constexpr int kFlaskPicture = 2003, kSkillPicture = 4001;

int whiteIn(const PngImage& shot, const Box& b) { return countNear(shot, b, 0xFFFFFF, 30); }
// The mean x of the icon's mark; -1 without one.
int markX(const PngImage& shot) {
    long sum = 0, n = 0;
    for (int y = kChandlerIcon.y; y < kChandlerIcon.y + kChandlerIcon.h; ++y) {
        for (int x = kChandlerIcon.x; x < kChandlerIcon.x + kChandlerIcon.w; ++x) {
            if (HeadlessFrame::near(shot.at(x, y), static_cast<int>(kIconMark), 6)) sum += x, ++n;
        }
    }
    return n ? static_cast<int>(sum / n) : -1;
}
int redIn(const PngImage& shot, const Box& b) {
    return testsupport::countIn(shot, b, [](uint32_t p) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
        return r > 180 && g < 100 && bl < 100;
    });
}

// The map takes a machine-dependent number of ticks to appear, so the steps come round, each
// from the game screen: the quest page, the hand-in through the chandler's talk menu (her talk
// entry, then the quest, its two talk steps and the return), the reward dialog, then the quest,
// information and skill pages.
std::string script(const std::string& shots) {
    std::string s = "# the done quest on the character screen, handed in, then the sheet's pages\n";
    int round = 0;
    for (int t = 400; t + 1200 < kFrames; t += 1200, ++round) {
        const std::string n = std::to_string(round);
        s += keyStroke(t, "i") + tap(t + 60, kTabX, kQuestsY) + screenshot(t + 120, shots + "before" + n + ".png");
        s += keyStroke(t + 140, "Escape") + screenshot(t + 170, shots + "icon" + n + ".png");
        s += keyStroke(t + 200, "Return") + keyStroke(t + 260, "Right");
        for (int k = 0; k < 4; ++k) s += keyStroke(t + 300 + 40 * k, "Return");
        s += screenshot(t + 500, shots + "reward" + n + ".png") + keyStroke(t + 520, "Escape");
        s += screenshot(t + 560, shots + "iconback" + n + ".png");
        s +=
            keyStroke(t + 600, "i") + tap(t + 660, kTabX, kQuestsY) + screenshot(t + 720, shots + "after" + n + ".png");
        s += tap(t + 740, kTabX, kInfoY) + screenshot(t + 800, shots + "info" + n + ".png");
        s += tap(t + 820, kTabX, kSkillsY) + screenshot(t + 880, shots + "skills" + n + ".png");
        s += keyStroke(t + 900, "Escape");
    }
    return s;
}

class CharacterSheetRunTest : public StoredLoginRun {
protected:
    CharacterSheetRunTest() : StoredLoginRun(artOptions()) {}
};

TEST_F(CharacterSheetRunTest, TheDoneQuestIsHandedInAndTheSheetsPagesShowWhatTheWorldSent) {
    world.world().setRestHeals(false);
    world.world().setMonstersWander(false);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, kBesideX, kBesideY));
    ASSERT_TRUE(world.world().finishQuest(kSailor));
    const uint32_t flask = opaqueColour(worldPicture(world, client, kFlaskPicture));
    const uint32_t skill = opaqueColour(worldPicture(world, client, kSkillPicture));
    const std::string shots = client.dir().file("sheet-");

    auto live = start("sheet.txt", script(shots));
    // The pictures of the round in which the quest was handed in, looked at once they are there;
    // a picture still being written reads as empty and is looked at again.
    struct Seen {
        int listed = 0, marked = 0, reward = 0, emptied = -1, unmarked = -1, lines = 0, skills = 0;
        int iconBefore = -1, iconAfter = -1;
    } seen;
    const bool done = ClientRun::waitUntil(
        [&] {
            if (count(world.log(), "quest action=4 id=21 handed in") < 1) return false;
            for (int round = 0; round < 200; ++round) {
                const std::string n = std::to_string(round);
                const auto after = testsupport::readPng(shots + "skills" + n + ".png");
                if (after.empty()) continue;
                const auto before = testsupport::readPng(shots + "before" + n + ".png");
                const auto reward = testsupport::readPng(shots + "reward" + n + ".png");
                const auto emptied = testsupport::readPng(shots + "after" + n + ".png");
                const auto info = testsupport::readPng(shots + "info" + n + ".png");
                // Her icon is looked at with the sheet closed: the window may cover her.
                const auto icon = testsupport::readPng(shots + "icon" + n + ".png");
                const auto iconBack = testsupport::readPng(shots + "iconback" + n + ".png");
                if (before.empty() || reward.empty() || emptied.empty() || info.empty() || icon.empty() ||
                    iconBack.empty())
                    return false;
                const int rewardFlask = countNear(reward, kReward, flask, 6);
                if (rewardFlask < 8 * 8) continue;
                // clang-format off
                seen = {whiteIn(before, kQuestRow), redIn(before, kNewMark), rewardFlask, whiteIn(emptied, kQuestRow),
                        redIn(emptied, kNewMark), whiteIn(info, kInfoLines), countNear(after, kFirstSkill, skill, 6),
                        markX(icon), markX(iconBack)};
                // clang-format on
                return true;
            }
            return false;
        },
        100000);
    auto r = live.stop();
    const auto log = world.log();
    ASSERT_TRUE(done) << joined(log) << r.diagnostics;
    EXPECT_TRUE(endedCleanly(r));
    EXPECT_FALSE(contains(r.diagnostics, "unreadable")) << r.diagnostics;
    // The done quest is listed with its new mark; handed in, it is gone with its mark.
    EXPECT_GT(seen.listed, 100) << "the quest's row";
    EXPECT_GT(seen.marked, 20) << "the new mark by the quest tab";
    EXPECT_LT(seen.emptied, 10) << "no quest left";
    EXPECT_LT(seen.unmarked, 5) << "no new mark";
    EXPECT_GT(seen.lines, 1000) << "the information lines";
    // Her icon stood aside for the quest's mark, and is back in the middle once it is handed in.
    ASSERT_GT(seen.iconBefore, 0);
    EXPECT_GT(seen.iconAfter, seen.iconBefore + 10);
    EXPECT_GT(seen.skills, 8 * 8) << "the first skill's icon";
    worldserver::Character sailor;
    ASSERT_TRUE(world.world().character(kSailor, sailor));
    EXPECT_EQ(sailor.gold, 12500 + 500);
    int flasks = 0;
    for (const auto& b : sailor.bag) flasks += b.category == 4 && b.id == 3 ? b.count : 0;
    EXPECT_EQ(flasks, 2);
}

}  // namespace
