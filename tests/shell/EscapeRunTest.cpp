#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunTestKit.h"
#include "worldserver/engine/WorldModel.h"

// The real client against the local world: each window the festival host, the craftswoman, the
// herald and the quick menu open is pictured, then Escape alone closes it, as it closes every
// other window: the next picture shows the map where the window stood, and the next window
// opens from the map.
namespace {

using namespace runkit;

constexpr int kSlot = 650;
// The NPCs the runs talk to stand in row 8; the sailor stands two columns to their right in
// row kBesideRow, at the map's left end, where the camera is against it.
constexpr int kNpcRow = 8;

// Where the world's content puts an NPC of the map on the default window (x; the feet's row is
// kPeopleFeetY): the world decides where its people stand.
int npcX(int16_t mapId, const std::string& name) {
    for (const auto& m : worldserver::makeContent().maps) {
        if (m.id != mapId) continue;
        for (const auto& n : m.npcs) {
            if (n.name.vi == name && n.y == kNpcRow * kCell) return n.x * kZoom;
        }
    }
    return -1;
}

// How a window opens: from an NPC's talk, its list's row (of n) and, when a group list
// follows, that list's row; or from the quick menu's entry at that height.
struct Opening {
    const char* npc;
    int row, rows;
    int entry, entries;
    int quickY;
};
// A window: its opening line in the world's log, how it opens, and a colour of its panel in a
// box for a share of the box while it is open.
struct Window {
    const char* name;
    const char* logged;
    Opening open;
    Box box;
    uint32_t colour;
    int tolerance;
    double share;
};

const char* const kHost = "Cô Mười Hội";
const char* const kCraftswoman = "Bà Cả Đúc";
const char* const kHerald = "Ông Mõ Bến";
// The quick menu's button on the left edge, its entries' column, and its master-and-disciple
// entry.
constexpr int kQuickX = 22, kQuickY = 260, kEntryX = 60, kSudoY = 340;

// The harbour's windows: the host's three wheels and the dice table, then the
// master-and-disciple window. The panels' colours: the wheels' rings, the cup wheel's red
// rim, the badge wheel's teal, the dice table's over arrow, the master-and-disciple rows.
const std::vector<Window> kHarbourWindows = {
    {"shells", "festival shells opened for 1", {kHost, 1, 4, 0, 3, 0}, {270, 100, 370, 380}, 0xA07C5F, 6, 0.12},
    {"cup", "festival cup opened for 1", {kHost, 1, 4, 1, 3, 0}, {262, 68, 500, 24}, 0xB43C31, 6, 0.3},
    {"badges", "festival badges opened for 1", {kHost, 1, 4, 2, 3, 0}, {275, 110, 355, 355}, 0x2FB5A5, 6, 0.4},
    {"dice", "festival dice opened for 1", {kHost, 2, 4, 0, 3, 0}, {305, 145, 95, 70}, 0xFFF8E6, 12, 0.1},
    {"masterAndDisciple",
     "master and disciple type=3 of 1 standing",
     {nullptr, 0, 0, 0, 0, kSudoY},
     {330, 105, 365, 285},
     0xAE9069,
     6,
     0.3},
};
// The cape's windows: the craftswoman's journey map, the herald's bounty room and match table.
// Their papers.
const std::vector<Window> kCapeWindows = {
    {"journeyMap",
     "bench journeyMap opened for 1",
     {kCraftswoman, 2, 4, 0, 3, 0},
     {300, 200, 400, 300},
     0xF6E6C5,
     6,
     0.4},
    {"bountyRoom", "herald bountyRoom opened for 1", {kHerald, 1, 5, -1, 0, 0}, {320, 125, 230, 290}, 0xF3DDA8, 6, 0.3},
    {"matchTable", "herald matchTable opened for 1", {kHerald, 2, 5, -1, 0, 0}, {335, 100, 360, 380}, 0xF7E7BF, 6, 0.3},
};

std::string shotOf(const std::string& dir, const Window& w, bool open) {
    return dir + "/" + w.name + (open ? "-open" : "-closed") + ".png";
}

// The map takes a machine-dependent number of ticks to appear, so the windows come round:
// open one, picture it, press Escape, picture what is left. Closing the bounty room moves the
// player on, so the next window waits a second slot.
std::string escapeScript(const std::string& dir, const std::vector<Window>& windows, int16_t mapId) {
    std::string s = "# each window opened, pictured and closed with Escape\n";
    const int round = static_cast<int>(windows.size() + 1) * kSlot;
    for (int r = 300; r + round < kFrames; r += round) {
        int t = r;
        for (const Window& w : windows) {
            const Opening& o = w.open;
            int shown = t + 300;
            if (o.npc) {
                s += scriptline::tap(t, npcX(mapId, o.npc), kPeopleFeetY) + scriptline::tap(t + 40, kTalkX, kTalkY);
                s += scriptline::press(t + 160, 512, listRowY(o.rows, o.row));
                if (o.entry >= 0) {
                    s += scriptline::press(t + 280, 512, listRowY(o.entries, o.entry));
                    shown = t + 460;
                }
            } else {
                s += scriptline::tap(t, kQuickX, kQuickY) + scriptline::press(t + 80, kEntryX, o.quickY);
            }
            s += scriptline::screenshot(shown, shotOf(dir, w, true));
            s += scriptline::keyStroke(shown + 20, "Escape");
            s += scriptline::screenshot(shown + 100, shotOf(dir, w, false));
            t += std::string(w.name) == "bountyRoom" ? 2 * kSlot : kSlot;
        }
    }
    return s;
}

std::vector<std::string> openings(const std::vector<Window>& windows) {
    std::vector<std::string> lines;
    for (const Window& w : windows) lines.push_back(w.logged);
    return lines;
}

class EscapeRunTest : public StoredLoginRun {
protected:
    EscapeRunTest() : StoredLoginRun(artOptions()) {}

    void play(const std::vector<Window>& windows, int16_t mapId) {
        for (const Window& w : windows) {
            if (w.open.npc) {
                ASSERT_GE(npcX(mapId, w.open.npc), 0) << w.open.npc << " is not in row 8 of the map";
            }
        }
        world.world().setMonstersWander(false);
        const std::string dir = client.dir().path();
        auto live = start("escape.txt", escapeScript(dir, windows, mapId));
        const auto seen = waitForRound([&] { return wholeRound(world.log(), openings(windows)); },
                                       shotOf(dir, windows.back(), false));
        auto r = live.stop();
        log = world.log();
        ASSERT_TRUE(seen.round) << "a window that stays open keeps the next from opening:\n"
                                << joined(log) << r.diagnostics;
        ASSERT_TRUE(seen.pictured) << joined(log);
        EXPECT_TRUE(endedCleanly(r));
        for (const Window& w : windows) {
            SCOPED_TRACE(w.name);
            const auto open = testsupport::readPng(shotOf(dir, w, true));
            const auto closed = testsupport::readPng(shotOf(dir, w, false));
            ASSERT_FALSE(open.empty());
            ASSERT_FALSE(closed.empty());
            const int area = w.box.w * w.box.h;
            EXPECT_GT(countNear(open, w.box, w.colour, w.tolerance), static_cast<int>(area * w.share))
                << "the window open";
            EXPECT_LT(countNear(closed, w.box, w.colour, w.tolerance), static_cast<int>(area * w.share / 4))
                << "the window gone after Escape";
        }
    }

    std::vector<std::string> log;
};

TEST_F(EscapeRunTest, EscapeClosesTheFestivalWheelsTheDiceTableAndTheMasterAndDiscipleWindow) {
    const int hostColumn = npcX(kHarbour, kHost) / (kCell * kZoom);
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kHarbour, static_cast<int16_t>((hostColumn + 2) * kCell),
                                             kBesideRow * kCell));
    play(kHarbourWindows, kHarbour);
}

TEST_F(EscapeRunTest, EscapeClosesTheJourneyMapTheBountyRoomAndTheMatchTable) {
    ASSERT_TRUE(world.world().placeCharacter(kSailor, kCape, 10 * kCell, kBesideRow * kCell));
    play(kCapeWindows, kCape);
    // The room's close command, which tells the world the player leaves.
    EXPECT_GE(count(log, "bounty room action=-1 of 1 left"), 1) << joined(log);
}

}  // namespace
