/*
 * Plays a client at the craftswoman's benches: requests go into an in-process World, its frames
 * are checked byte by byte, and where the screen matters they are also delivered to the client's
 * reader. The world remembers which bench is open and what lies on it, so the order of requests
 * within a test is part of what is tested: open, place, ask, then try. Costs and gains are read
 * from the world's character before and after a step. Refusals take several forms, a bench's own
 * result byte, a server dialog or no answer, and the tests pin down which one applies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/MainItem.h"
#include "net/GlobalService.h"
#include "net/ReadMessenge.h"
#include "net/RequestCapture.h"
#include "support/MessageModules.h"
#include "support/WorldBodies.h"
#include "ui/MsgDialog.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "workshop/HanhTrinhScreen.h"
#include "workshop/ScreenMaxLevel.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeSkillFruit.h"
#include "workshop/SkinUpgradeScreen.h"
#include "workshop/SplitScreen.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's master craftswoman without the real binary: her menus open each bench, the
// client's own reader opens the bench's screen from what she sends, and each bench's steps are
// answered for what the character carries and logged; requests a bench cannot take are refused.
namespace {

namespace ws = worldserver;
using ws::BodyReader, ws::BodyWriter, ws::Outgoing;
using worldbodies::loginBody, worldbodies::of;

// Besides naming her in requests, this number is the menu id of her first menu; the submenus have
// ids of their own.
constexpr int16_t kCraftswoman = 19;
constexpr int16_t kCape = 3;
// These are command numbers. FRUIT also carries the multi-merge, and REBUILD the whole family of
// socket benches.
constexpr int8_t FRUIT = 45, MASTERY = 49, SUPER = 66, JOURNEY = 79, COMPASS = -94, TRANSFER = -77, REBUILD = -67;
// Ids go out high byte first, so in the byte lists below 301 reads 0x01, 0x2D, 302 reads 0x01,
// 0x2E and 470 reads 0x01, 0xD6.
constexpr int16_t kCudgel = 301, kHook = 302, kTwine = 2, kLantern = 8, kGem = 470;

// Both are counted from zero: the group is the line of her first menu, the entry the line of the
// submenu behind it.
struct Bench {
    int group, entry;
};
constexpr Bench SUPER_BENCH{0, 0}, COMPASS_BENCH{0, 1}, MERGE_BENCH{0, 2}, COSTUME_BENCH{0, 3}, FRUIT_BENCH{0, 4},
    SPLIT_BENCH{1, 0}, REBUILD_BENCH{1, 1}, TRANSFER_BENCH{1, 2}, MAP_BENCH{2, 0}, STONES_BENCH{2, 1},
    MASTERY_BENCH{2, 2};

class CraftswomanWorldTest : public tabtest::TabFixture {
protected:
    CraftswomanWorldTest() : world(ws::makeContent(), 7, pictures) {}
    void SetUp() override {
        TabFixture::SetUp();
        T::loadT();
        testsupport::installMessageModules();
        world.handle(0, ws::cmd::LOGIN, loginBody());
        // The character is moved to the cape before the map-ready message, which names the same
        // map.
        world.placeCharacter(1, kCape, 10 * 24, 9 * 24);
        world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(kCape));
        // The client knows the materials and holds the starting bag.
        toClient(world.handle(0, ws::cmd::GET_DATA, BodyWriter().byte(GlobalService::DATA_MATERIAL).take()));
        // The starting bag arrives over the ticks rather than with the login, so the client is fed
        // until it has it.
        for (int i = 0; i < 20; ++i) toClient(world.tick());
        world.takeNotes();
    }
    // Screens and templates are static, so what this test left in them is dropped before the base
    // fixture goes.
    void TearDown() override {
        if (CanvasScreens::currentScreen) CanvasScreens::currentScreen->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        MainItem::hashMaterialTem = {};
        TabFixture::TearDown();
    }
    static void toClient(const std::vector<Outgoing>& out) {
        for (const auto& o : out) requests::deliver(o.command, o.body);
    }
    // The menu id tells her first menu from the submenus; the entry is sent as a signed byte, so
    // -1 can be tried as well.
    std::vector<Outgoing> pick(int menu, int entry) {
        return world.handle(0, ws::cmd::DYNAMIC_MENU, BodyWriter().shortv(kCraftswoman).byte(menu).byte(entry).take());
    }
    // Takes two picks, because the world answers the first with a submenu and opens the bench on
    // the second. SPLIT_BENCH {1, 0} becomes pick(19, 1) and then pick(2, 0). The frames are
    // returned undelivered, so a test that needs the client's screen passes them to toClient.
    std::vector<Outgoing> open(Bench b) {
        EXPECT_EQ(of(pick(kCraftswoman, b.group), ws::cmd::DYNAMIC_MENU).size(), 1u);
        return pick(b.group + 1, b.entry);
    }
    std::vector<Outgoing> send(int8_t command, const BodyWriter& b) { return world.handle(0, command, b.data()); }
    // Fails the test unless there is exactly one such frame, but does not stop it: with none, the
    // caller gets an empty body and should check that before indexing.
    static ws::Bytes one(const std::vector<Outgoing>& out, int8_t command) {
        const auto frames = of(out, command);
        EXPECT_EQ(frames.size(), 1u) << "command " << int(command);
        return frames.empty() ? ws::Bytes{} : frames[0].body;
    }
    // Taking the notes empties the world's list, so a second call sees only what was logged after
    // the first. Check one line per step.
    bool noted(const std::string& line) {
        for (const auto& n : world.takeNotes()) {
            if (n.find(line) != std::string::npos) return true;
        }
        return false;
    }
    // Returns -1 for a piece that is not in the bag, which keeps it apart from a piece at +0.
    int upgradeOf(int16_t id) {
        ws::Character c;
        EXPECT_TRUE(world.character(1, c));
        for (const auto& b : c.bag) {
            if (b.category == 3 && b.id == id) return b.upgrade;
        }
        return -1;
    }
    int64_t goldOf() {
        ws::Character c;
        EXPECT_TRUE(world.character(1, c));
        return c.gold;
    }
    int gemsOf() {
        ws::Character c;
        EXPECT_TRUE(world.character(1, c));
        return c.gems;
    }
    // Ids are unique only within a category, so both are compared; the first matching stack
    // decides and a missing one counts as 0.
    int countOf(int8_t category, int16_t id) {
        ws::Character c;
        EXPECT_TRUE(world.character(1, c));
        for (const auto& b : c.bag) {
            if (b.category == category && b.id == id) return b.count;
        }
        return 0;
    }
    ws::Pictures pictures;
    ws::World world;
};

TEST_F(CraftswomanWorldTest, HerMenusOpenEveryBenchOnTheClient) {
    const auto talk =
        one(world.handle(0, ws::cmd::SHOP_NPC, BodyWriter().shortv(kCraftswoman).take()), ws::cmd::DYNAMIC_MENU);
    ASSERT_FALSE(talk.empty());
    EXPECT_EQ(talk[0], 0) << "a list menu";

    struct Case {
        Bench bench;
        const char* name;
        std::function<bool()> shown;
    };
    const std::vector<Case> cases = {
        {SUPER_BENCH, "super",
         [] { return ScreenUpgrade::instance && ScreenUpgrade::instance->typeRebuild == ScreenUpgrade::KIND_SUPER; }},
        {COMPASS_BENCH, "compass",
         [] { return ScreenUpgrade::instance && ScreenUpgrade::instance->typeRebuild == ScreenUpgrade::KIND_COMPASS; }},
        {MERGE_BENCH, "multiMerge",
         [] {
             // The kind alone is not enough here: the multi-merge also has to lay out its three
             // slots.
             return ScreenUpgrade::instance &&
                    ScreenUpgrade::instance->typeRebuild == ScreenUpgrade::KIND_MULTI_MERGE &&
                    ScreenUpgrade::mItemUpgrade.size() == 3;
         }},
        {COSTUME_BENCH, "costume", [] { return SkinUpgradeScreen::instance != nullptr; }},
        {FRUIT_BENCH, "fruit", [] { return ScreenUpgradeSkillFruit::instance != nullptr; }},
        {SPLIT_BENCH, "split",
         [] { return SplitScreen::instance && SplitScreen::instance->typeRebuild == SplitScreen::RE_SPLIT; }},
        {REBUILD_BENCH, "rebuild",
         [] { return SplitScreen::instance && SplitScreen::instance->typeRebuild == SplitScreen::RE_KHAM; }},
        {TRANSFER_BENCH, "transfer",
         [] { return SplitScreen::instance && SplitScreen::instance->typeRebuild == SplitScreen::RE_CHUYEN_HOA; }},
        {MAP_BENCH, "journeyMap", [] { return HanhTrinhScreen::instance != nullptr; }},
        {STONES_BENCH, "journeyStones",
         [] { return SplitScreen::instance && SplitScreen::instance->typeRebuild == SplitScreen::RE_HANH_TRINH; }},
        {MASTERY_BENCH, "mastery", [] { return CanvasScreens::currentScreen.get() == &ScreenMaxLevel::gI(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several benches share one screen class and its static instance, so an instance may be
        // left over from the case before. Starting from the game screen lets the last check show
        // that this bench really came up.
        CanvasScreens::gameScr->Show();
        const auto out = open(c.bench);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{std::string("bench ") + c.name + " opened for 1"}));
        toClient(out);
        EXPECT_TRUE(c.shown()) << "the client's screen of the bench";
        EXPECT_NE(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    }
    // In turn: a line past goodbye in her first menu, a sixth line in a submenu of five, a menu
    // she does not have, and a negative entry.
    for (const auto& [menu, entry] : std::vector<std::pair<int, int>>{{kCraftswoman, 4}, {1, 5}, {4, 0}, {3, -1}}) {
        EXPECT_TRUE(pick(menu, entry).empty());
        EXPECT_EQ(world.takeNotes().size(), 1u) << "the entry refused in the log";
    }
    // Goodbye is the one valid line that gets no answer.
    EXPECT_TRUE(pick(kCraftswoman, 3).empty()) << "goodbye";
}

TEST_F(CraftswomanWorldTest, TheSuperAndCompassUpgradesPlacePriceAndTryAPiece) {
    // Both benches take the same request layout and answer placing and pricing alike, so only the
    // command differs.
    for (const auto& bench : {std::pair{SUPER, "super"}, std::pair{COMPASS, "compass"}}) {
        const auto command = bench.first;
        SCOPED_TRACE(bench.second);
        const auto request = [&](int type, int16_t id, int currency) {
            return send(command, BodyWriter().byte(type).shortv(id).byte(currency).byte(0));
        };
        const ws::Bytes placed = one(request(4, kCudgel, 0), command);
        ASSERT_GE(placed.size(), 3u);
        EXPECT_EQ(placed[0], 4);
        EXPECT_TRUE(noted(std::string(bench.second) + " type=4 item=301 placed"));
        // A result byte of 0 is the refusal; an accepted step answers with its own type, 4 for
        // placing and 1 for the price.
        EXPECT_EQ(one(request(4, 999, 0), command)[0], 0) << "a piece not carried";
        EXPECT_EQ(one(request(1, kCudgel, 0), command)[0], 1) << "the price question";
    }
    // The super bench is paid in gold: attempts until one succeeds raise the piece a level.
    const auto attempt = [&](int currency) {
        // Type 2 is the attempt itself. Currency 1 is gold and 2 is rubies.
        return send(SUPER, BodyWriter().byte(2).shortv(kCudgel).byte(currency).byte(0));
    };
    const int before = upgradeOf(kCudgel);
    const int64_t goldBefore = goldOf();
    EXPECT_EQ(one(attempt(2), SUPER)[0], 0) << "rubies are not taken";
    bool raised = false;
    int attempts = 0;
    // The outcome is rolled, so up to 20 attempts are made. Stopping at the first success keeps
    // the level, and with it the price, the same for the attempts counted.
    for (int i = 0; i < 20 && !raised; ++i) {
        ++attempts;
        const auto out = attempt(1);
        const ws::Bytes step = one(out, SUPER);
        ASSERT_FALSE(step.empty());
        raised = step[0] == 2;
        // A failure changes only the purse and brings one inventory frame; a success brings a
        // second one for the raised piece.
        EXPECT_EQ(of(out, ws::cmd::UPDATE_INVENTORY).size(), raised ? 2u : 1u)
            << "the money, and the pieces when raised";
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(upgradeOf(kCudgel), before + 1);
    // From +0 an attempt costs 400, so a success on the third would have cost 1200. Failed
    // attempts are paid for too.
    EXPECT_EQ(goldOf(), goldBefore - attempts * 400 * (before + 1)) << "each attempt paid in gold";
    // The last byte is left out, and a body of the wrong length gets no answer instead of a
    // refusal.
    EXPECT_TRUE(send(SUPER, BodyWriter().byte(4).shortv(kCudgel).byte(0)).empty()) << "a short body";

    // The world's compass step of a placed piece reads whole on the client.
    CanvasScreens::gameScr->Show();
    toClient(open(COMPASS_BENCH));
    toClient(send(COMPASS, BodyWriter().byte(4).shortv(kCudgel).byte(0).byte(0)));
    ASSERT_TRUE(ScreenUpgrade::instance);
    ASSERT_FALSE(ScreenUpgrade::mItemUpgrade.empty());
    ASSERT_TRUE(ScreenUpgrade::mItemUpgrade[0]);
    EXPECT_EQ(ScreenUpgrade::mItemUpgrade[0]->ID, kCudgel);
}

// The compass bench's attempt names no currency (its question has one confirm button): the
// world takes its gold and its rubies, and a purse short of either is refused for that reason,
// which the client shows as it stands.
TEST_F(CraftswomanWorldTest, TheCompassAttemptIsPaidInGoldAndRubiesAndRefusedForWhatIsShort) {
    CanvasScreens::gameScr->Show();
    toClient(open(COMPASS_BENCH));
    // Walks the real round: the world's price question reaches the client, the client confirms it,
    // and the request it then sends is passed on to the world unchanged. The capture starts after
    // the question was delivered, so it holds only what the confirmation sent.
    const auto confirmAndSend = [&] {
        toClient(send(COMPASS, BodyWriter().byte(1).shortv(kCudgel).byte(0).byte(0)));
        requests::RequestCapture capture;
        ReadMessenge::gI().commandPointer(18, 0);
        const auto sent = capture.sent();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return std::vector<Outgoing>{};
        EXPECT_EQ(sent[0].command, COMPASS);
        const auto out = world.handle(0, sent[0].command, sent[0].body);
        toClient(out);
        return out;
    };
    const int level = upgradeOf(kCudgel);
    const int64_t gold = goldOf();
    const int gems = gemsOf();
    // The purse must cover one attempt, otherwise the checks below would meet a refusal. At +0
    // that is 400 gold and 2 rubies.
    ASSERT_GE(gold, 400 * (level + 1));
    ASSERT_GE(gems, 2 * (level + 1));
    const ws::Bytes paid = one(confirmAndSend(), COMPASS);
    ASSERT_FALSE(paid.empty());
    // Either outcome of the roll is accepted, since the price is the same for both.
    EXPECT_TRUE(paid[0] == 2 || paid[0] == 3) << "the attempt is rolled";
    EXPECT_EQ(goldOf(), gold - 400 * (level + 1));
    EXPECT_EQ(gemsOf(), gems - 2 * (level + 1));

    struct Case {
        const char* purse;
        int64_t gold;
        int gems;
        const char* reason;
    };
    // Each purse is short of one currency only, so the reason given cannot be mistaken for the
    // other.
    for (const Case& k :
         {Case{"rubies short", 100000, 0, "Không đủ ruby"}, Case{"gold short", 0, 100, "Không đủ vàng."}}) {
        SCOPED_TRACE(k.purse);
        ASSERT_TRUE(world.setPurse(1, k.gold, k.gems));
        // Drops the dialog of the case before, so it cannot be taken for this one's.
        CanvasScreens::currentDialog = nullptr;
        const ws::Bytes refused = one(confirmAndSend(), COMPASS);
        ASSERT_FALSE(refused.empty());
        EXPECT_EQ(refused[0], 0);
        EXPECT_EQ(goldOf(), k.gold) << "nothing taken";
        EXPECT_EQ(gemsOf(), k.gems);
        const auto shown = std::dynamic_pointer_cast<MsgDialog>(CanvasScreens::currentDialog);
        ASSERT_TRUE(shown);
        ASSERT_FALSE(shown->strinfo.empty());
        // Searching backwards from position 0 matches only at the start, so the line must begin
        // with the reason and may go on after it.
        EXPECT_EQ(shown->strinfo[0].rfind(k.reason, 0), 0u) << shown->strinfo[0];
    }
}

TEST_F(CraftswomanWorldTest, TheMultiMergeTakesItsIngredientsOrNothing) {
    // Action 20 asks for the join and names the product, not the ingredients: the world looks up
    // the recipe and takes them from the bag itself.
    const auto join = [&] { return send(FRUIT, BodyWriter().byte(20).shortv(kLantern).byte(7).shortv(0)); };
    // One lantern costs four twine, two flasks (category 4, id 0) and 300 gold.
    const int twine = countOf(7, kTwine), flasks = countOf(4, 0);
    const int64_t gold = goldOf();
    ASSERT_GE(twine, 4);
    ASSERT_GE(flasks, 2);
    const auto made = join();
    const ws::Bytes result = one(made, FRUIT);
    ASSERT_GE(result.size(), 2u);
    // 21 marks a join's result; the byte after it is 1 for made and 0 for short of something.
    EXPECT_EQ(result[0], 21);
    EXPECT_EQ(result[1], 1) << "made";
    EXPECT_EQ(countOf(7, kTwine), twine - 4);
    EXPECT_EQ(countOf(4, 0), flasks - 2);
    EXPECT_EQ(countOf(7, kLantern), 1);
    EXPECT_EQ(of(made, ws::cmd::UPDATE_INVENTORY).size(), 3u) << "the materials, the potions and the money again";
    EXPECT_EQ(goldOf(), gold - 300);
    // Until the bag is short of one of them.
    for (int i = 0; i < 10 && countOf(7, kTwine) >= 4 && countOf(4, 0) >= 2; ++i) join();
    const auto shortOf = join();
    const ws::Bytes failed = one(shortOf, FRUIT);
    ASSERT_GE(failed.size(), 2u);
    EXPECT_EQ(failed[0], 21);
    EXPECT_EQ(failed[1], 0);
    // No inventory frame means that nothing was taken, not even the ingredient the bag still has
    // enough of.
    EXPECT_TRUE(of(shortOf, ws::cmd::UPDATE_INVENTORY).empty());
    // An unknown product is turned down with 11 before any join, unlike a known recipe with too
    // few ingredients, which answers 21 and 0.
    EXPECT_EQ(one(send(FRUIT, BodyWriter().byte(20).shortv(kTwine).byte(7).shortv(0)), FRUIT)[0], 11)
        << "no such recipe";
}

TEST_F(CraftswomanWorldTest, TheFruitBenchTakesOnlyTheCharactersSkills) {
    const auto fruit = [&](int action, int16_t id, int category) {
        return one(send(FRUIT, BodyWriter().byte(action).shortv(id).byte(category).shortv(0)), FRUIT);
    };
    // Action 12 is the attempt and 9 the placing; 11 is the refusal. The attempt comes first here
    // because it must fail while the bench is still empty.
    EXPECT_EQ(fruit(12, 1, 104)[0], 11) << "nothing in place yet";
    EXPECT_EQ(fruit(9, 55, 104)[0], 11) << "a skill of another class";
    EXPECT_EQ(fruit(9, 1, 7)[0], 11) << "not a skill";
    // An accepted placing repeats the request behind a zero byte: action 9, then id 1, category
    // 104 and a final 0.
    EXPECT_EQ(fruit(9, 1, 104), (ws::Bytes{9, 0, 0, 1, 104, 0, 0}));
    const ws::Bytes result = fruit(12, 1, 104);
    ASSERT_GE(result.size(), 2u);
    EXPECT_EQ(result[0], 12);
    // The line is matched only up to the character number, because what follows depends on the
    // roll.
    EXPECT_TRUE(noted("fruit action=12 item=1 of 1 "));
}

TEST_F(CraftswomanWorldTest, SplitRebuildAndTransferAnswerTheirSteps) {
    const auto split = [&](int action, int16_t id, int category, int count) {
        return one(send(ws::cmd::SPLIT_ITEM, BodyWriter().byte(0).byte(action).shortv(id).byte(category).shortv(count)),
                   ws::cmd::SPLIT_ITEM);
    };
    // Action 0 places the stack and is echoed with id 2, category 7 and count 1; action 1 then
    // splits it.
    EXPECT_EQ(split(0, kTwine, 7, 1), (ws::Bytes{0, 0, 0, 2, 7, 0, 1}));
    const ws::Bytes halves = split(1, kTwine, 7, 1);
    ASSERT_GE(halves.size(), 2u);
    EXPECT_EQ(halves[1], 1);
    // A second byte of 2 is the split bench's refusal, given both for things that do not stack and
    // for things not carried.
    EXPECT_EQ(split(0, kCudgel, 3, 1)[1], 2) << "a piece is no stack";
    EXPECT_EQ(split(0, 77, 7, 1)[1], 2) << "a stack not carried";

    const auto rebuild = [&](int action, int16_t id, int category) {
        return one(send(REBUILD, BodyWriter().byte(1).byte(action).shortv(id).byte(category).shortv(1).shortv(-1)),
                   REBUILD);
    };
    // The same request succeeds two lines further on: what changes is that the bench has been
    // opened in between, which the world keeps track of.
    EXPECT_EQ(rebuild(1, kCudgel, 3)[0], 3) << "no bench open yet";
    toClient(open(REBUILD_BENCH));
    // The answer is the action, the piece's id 0x012D, category 3 and a count of 1.
    EXPECT_EQ(rebuild(1, kCudgel, 3), (ws::Bytes{1, 1, 0x2D, 3, 0, 1}));
    // Action 4 carries out the socketing, which needs both a piece and a gem on the bench.
    EXPECT_EQ(rebuild(4, 0, 0)[0], 3) << "no gem put in";
    EXPECT_EQ(rebuild(1, 999, 3)[0], 3) << "a piece not carried";
    EXPECT_EQ(rebuild(1, kTwine, 7)[0], 3) << "twine is no gem";

    // The transfer: the first piece's level goes over to the second one, for rubies; a first
    // piece with no level above the second's is refused with what would be lost.
    ASSERT_EQ(upgradeOf(kHook), 0);
    // The cudgel raised to +1 at the super bench first.
    for (int i = 0; i < 20 && upgradeOf(kCudgel) == 0; ++i)
        send(SUPER, BodyWriter().byte(2).shortv(kCudgel).byte(1).byte(0));
    // The transfer checks need one piece at +1 and one at +0, and the raise above depends on a
    // roll.
    ASSERT_EQ(upgradeOf(kCudgel), 1);
    const int gems = gemsOf();
    ASSERT_GE(gems, 20);
    const auto transfer = [&](const BodyWriter& b) { return send(TRANSFER, b); };
    // Returns the dialog's raw body as text, so callers search within it rather than compare; no
    // dialog gives an empty string.
    const auto refusal = [&](const std::vector<Outgoing>& out) {
        const auto dialogs = of(out, ws::cmd::DIALOG_SERVER);
        return dialogs.empty() ? std::string() : std::string(dialogs[0].body.begin(), dialogs[0].body.end());
    };
    // The second byte is the side a piece went to. The first piece placed takes side 0 and gives
    // its level, the next takes side 1 and receives it.
    EXPECT_EQ(one(transfer(BodyWriter().byte(1).shortv(kHook)), TRANSFER), (ws::Bytes{1, 0, 0x01, 0x2E}));
    EXPECT_EQ(one(transfer(BodyWriter().byte(1).shortv(kCudgel)), TRANSFER), (ws::Bytes{1, 1, 0x01, 0x2D}));
    // The price (2) and the move (3) are both tried, because a client could send the move without
    // having asked for the price.
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        const auto out = transfer(BodyWriter().byte(type).shortv(kHook).shortv(kCudgel));
        EXPECT_TRUE(of(out, TRANSFER).empty()) << "neither priced nor moved";
        EXPECT_NE(refusal(out).find("(+0) không có cấp nào hơn"), std::string::npos) << refusal(out);
        EXPECT_NE(refusal(out).find("(+1)"), std::string::npos);
    }
    // Neither refusal may cost rubies or touch a level.
    EXPECT_EQ(gemsOf(), gems);
    EXPECT_EQ(upgradeOf(kCudgel), 1) << "the +1 kept";
    // Opened again, the +1 goes first.
    toClient(open(TRANSFER_BENCH));
    // Opening the bench again clears both sides, so the cudgel now lands on side 0.
    EXPECT_EQ(one(transfer(BodyWriter().byte(1).shortv(kCudgel)), TRANSFER), (ws::Bytes{1, 0, 0x01, 0x2D}));
    EXPECT_EQ(one(transfer(BodyWriter().byte(1).shortv(kHook)), TRANSFER), (ws::Bytes{1, 1, 0x01, 0x2E}));
    // The price is 20 rubies, sent as a short after the type.
    EXPECT_EQ(one(transfer(BodyWriter().byte(2).shortv(kCudgel).shortv(kHook)), TRANSFER), (ws::Bytes{2, 0, 20}));
    // The request must name the pieces in the order the bench holds them; the same two reversed
    // are refused.
    EXPECT_FALSE(of(transfer(BodyWriter().byte(2).shortv(kHook).shortv(kCudgel)), ws::cmd::DIALOG_SERVER).empty())
        << "the sides the other way round";
    const auto done = transfer(BodyWriter().byte(3).shortv(kCudgel).shortv(kHook));
    const ws::Bytes moved = one(done, TRANSFER);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved[0], 3);
    EXPECT_EQ(moved.back(), 1) << "the hook's new level";
    // The level moves, it is not copied: the hook gains the +1 and the cudgel drops to +0.
    EXPECT_EQ(upgradeOf(kHook), 1);
    EXPECT_EQ(upgradeOf(kCudgel), 0);
    EXPECT_EQ(of(done, ws::cmd::UPDATE_INVENTORY).size(), 2u) << "the money and the pieces";
    EXPECT_EQ(gemsOf(), gems - 20);
    // A repeated request finds no pieces on the bench, so the 20 rubies are taken only once.
    EXPECT_FALSE(of(transfer(BodyWriter().byte(3).shortv(kCudgel).shortv(kHook)), ws::cmd::DIALOG_SERVER).empty())
        << "the bench is empty after a transfer";
}

// The gem stall's socket menu (the workshop menu's entries, request -48 types 9 to 13): each
// entry opens its bench on the client, and the bench's steps set, take out, combine and drill.
TEST_F(CraftswomanWorldTest, TheSocketMenuOpensEachBenchAndItsStepsWorkOnTheBag) {
    const auto menu = [&](int type) { return send(ws::cmd::UPGRADE_ITEM, BodyWriter().byte(type).shortv(0).byte(0)); };
    // Each menu type is paired with the bench kind the client must show. The world's answer is a 0
    // followed by that kind, and the client's screen takes it over as typeRebuild.
    for (const auto& [type, kind] : std::vector<std::pair<int, int>>{{9, SplitScreen::RE_KHAM},
                                                                     {10, SplitScreen::RE_DUT},
                                                                     {12, SplitScreen::RE_NANGCAPDA},
                                                                     {13, SplitScreen::RE_LAY}}) {
        SCOPED_TRACE(type);
        const auto opened = menu(type);
        EXPECT_EQ(one(opened, REBUILD), (ws::Bytes{0, static_cast<uint8_t>(kind)}));
        toClient(opened);
        ASSERT_TRUE(SplitScreen::instance);
        EXPECT_EQ(SplitScreen::instance->typeRebuild, kind);
    }
    // Type 11 leads back to the stall instead of a bench, and type 14 lies past the menu's end.
    EXPECT_EQ(of(menu(11), ws::cmd::SHOP_NPC).size(), 1u) << "the gem stall again";
    EXPECT_TRUE(menu(14).empty());
    world.takeNotes();

    // Seven blue gems from the stall.
    toClient(send(ws::cmd::BUY_ITEM_POTION, BodyWriter().byte(111).shortv(kGem).shortv(7)));
    ASSERT_EQ(countOf(4, kGem), 7);
    // The kind must fit the bench opened last: 1 after menu 9, 2 after 10, 3 after 13 and 4 after
    // 12.
    const auto rebuild = [&](int kind, int action, int16_t id, int category, int count) {
        return send(REBUILD, BodyWriter().byte(kind).byte(action).shortv(id).byte(category).shortv(count).shortv(-1));
    };
    // The first byte is the step on success and 3 on refusal. With no frame it gives -100, which
    // is neither.
    const auto op = [&](const std::vector<Outgoing>& out) {
        const ws::Bytes b = one(out, REBUILD);
        return b.empty() ? -100 : static_cast<int8_t>(b[0]);
    };

    // Socketing: the piece, then the gem; the gem leaves the bag. On the client the bought gem
    // offers its put-in at the socket bench.
    toClient(menu(9));
    ASSERT_TRUE(SplitScreen::instance);
    auto& bench = *SplitScreen::instance;
    bool offered = false;
    // Finds the gem in the client's own bench list, selects it and asks what can be done with it.
    // Putting it in must be the only action offered.
    for (int i = 0; bench.vecInventory && i < bench.vecInventory->size(); ++i) {
        const auto& item = bench.vecInventory->elementAt(i);
        if (!item || item->typeObject != 4 || item->ID != kGem) continue;
        bench.IdSelect = i;
        const auto actions = bench.getMenuActionItem();
        offered = actions && actions->size() == 1 && actions->elementAt(0) == bench.cmdBovao;
    }
    EXPECT_TRUE(offered) << "the stall's gem goes in at the socket bench";
    // Socketing is tried after each placing, to show that it needs the piece and the gem both.
    EXPECT_EQ(op(rebuild(1, 4, 0, 0, 0)), 3) << "nothing put in";
    EXPECT_EQ(op(rebuild(1, 1, kCudgel, 3, 1)), 1);
    EXPECT_EQ(op(rebuild(1, 4, 0, 0, 0)), 3) << "no gem yet";
    EXPECT_EQ(op(rebuild(1, 1, kGem, 4, 1)), 1);
    // A step of kind 2 is refused at this bench and leaves the piece and the gem in place, since
    // the socketing right after it succeeds.
    EXPECT_EQ(op(rebuild(2, 7, kCudgel, 3, 1)), 3) << "another bench's step";
    const auto socketed = rebuild(1, 4, 0, 0, 0);
    EXPECT_EQ(op(socketed), 4);
    // Placing a gem takes nothing from the bag; only the finished step does, from 7 to 6.
    EXPECT_EQ(countOf(4, kGem), 6);
    EXPECT_TRUE(noted("socketed gems=1"));

    // Taking out: the piece's gems go back to the bag, once.
    toClient(menu(13));
    EXPECT_EQ(op(rebuild(3, 1, kCudgel, 3, 1)), 1);
    EXPECT_EQ(op(rebuild(3, 6, kCudgel, 3, 1)), 6);
    EXPECT_EQ(countOf(4, kGem), 7);
    // A second try must not hand out the same gem again.
    EXPECT_EQ(op(rebuild(3, 6, kCudgel, 3, 1)), 3) << "no gems left in it";

    // Combining: three of a kind make one of the next, as many times as the count allows.
    toClient(menu(12));
    EXPECT_EQ(op(rebuild(4, 1, kCudgel, 3, 1)), 3) << "a piece is no gem";
    // Asks for 99 and gets 7, the count carried: the world lowers a count that is too high instead
    // of refusing it.
    const ws::Bytes placed = one(rebuild(4, 1, kGem, 4, 99), REBUILD);
    EXPECT_EQ(placed, (ws::Bytes{1, 0x01, 0xD6, 4, 0, 7})) << "at most the stack";
    // Seven make two of the next kind from six, and one is left over.
    const auto combined = rebuild(4, 5, kGem, 4, 7);
    ASSERT_EQ(op(combined), 5);
    const ws::Bytes made = one(combined, REBUILD);
    BodyReader r(made);
    // The step, a text and a short come before the made gem's id, count and category, so they are
    // read to reach these.
    r.byte();
    r.utf();
    r.shortv();
    EXPECT_EQ(r.shortv(), kGem + 1);
    EXPECT_EQ(r.shortv(), 2);
    EXPECT_EQ(r.byte(), 4);
    EXPECT_EQ(countOf(4, kGem), 1);
    EXPECT_EQ(countOf(4, kGem + 1), 2);
    toClient(combined);
    EXPECT_EQ(SplitScreen::instance->Step, 1) << "the client plays the result";

    // Drilling costs gold.
    toClient(menu(10));
    const int64_t gold = goldOf();
    // The price is noted before this refusal, so the 200 checked at the end also shows that a
    // refused drilling is free.
    EXPECT_EQ(op(rebuild(2, 7, kCudgel, 3, 1)), 3) << "nothing put in";
    EXPECT_EQ(op(rebuild(2, 1, kCudgel, 3, 1)), 1);
    EXPECT_EQ(op(rebuild(2, 7, kCudgel, 3, 1)), 7);
    EXPECT_EQ(goldOf(), gold - 200);
}

// The costume bench after it opens: the coat and a twine are put in, the rate and cost reach
// the client, the question comes, and an attempt takes gold and twine and raises the coat on a
// success.
TEST_F(CraftswomanWorldTest, TheCostumeBenchPlacesAsksAndTriesTheCoat) {
    // First byte of the requests below: 1 puts an item in or takes it out, 4 asks the question, 2
    // is the attempt and 6 the luck draw.
    constexpr int8_t SKIN = 81;
    toClient(open(COSTUME_BENCH));
    ASSERT_TRUE(SkinUpgradeScreen::instance);
    const auto set = [&](int category, int16_t id, int slot, bool in) {
        // The last byte tells putting in from taking out.
        return send(SKIN, BodyWriter().byte(1).byte(category).shortv(id).byte(slot).byte(in ? 1 : 0));
    };
    EXPECT_FALSE(of(set(7, kTwine, 1, true), ws::cmd::DIALOG_SERVER).empty()) << "no coat yet";
    EXPECT_FALSE(of(set(7, kLantern, 1, true), ws::cmd::DIALOG_SERVER).empty()) << "not a material it takes";
    // The body ends before its slot and in/out bytes, so it gets no answer rather than a dialog.
    EXPECT_TRUE(send(SKIN, BodyWriter().byte(1).byte(105).shortv(0)).empty()) << "cut short";
    int level = 0;
    // An attempt may fail, so the whole round is repeated until the coat has a level, at most
    // eight times.
    for (int attempt = 0; attempt < 8 && level == 0; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto coat = set(105, 0, 0, true);
        ASSERT_EQ(of(coat, SKIN).size(), 1u);
        toClient(coat);
        // The costume bench lays out six slots, with the coat in the first.
        ASSERT_TRUE(ScreenUpgrade::mItemUpgrade.size() == 6 && ScreenUpgrade::mItemUpgrade[0])
            << "the coat in its slot";
        toClient(set(7, kTwine, 1, true));
        // With one twine in, the client shows a chance of 50.
        EXPECT_EQ(ScreenUpgrade::valueTile, 50);
        const ws::Bytes ask = one(send(SKIN, BodyWriter().byte(4).shortv(0)), SKIN);
        ASSERT_FALSE(ask.empty());
        EXPECT_EQ(ask[0], 4);

        // Counted before the refused attempt, so the totals further down also prove that the
        // refusal took nothing.
        const int twine = countOf(7, kTwine);
        const int64_t gold = goldOf();
        // An attempt lists what it uses. This one names only the coat while the twine is on the
        // bench too, and the mismatch is refused.
        EXPECT_FALSE(of(send(SKIN, BodyWriter().byte(2).byte(1).shortv(0).byte(105)), ws::cmd::DIALOG_SERVER).empty())
            << "not what the bench holds";
        // Two items are listed here, coat and twine, which is what the bench holds.
        const auto tried = send(SKIN, BodyWriter().byte(2).byte(2).shortv(0).byte(105).shortv(kTwine).byte(7));
        ASSERT_EQ(of(tried, SKIN).size(), 2u) << "the list again, then the result";
        EXPECT_EQ(of(tried, SKIN)[0].body[0], 5);
        const ws::Bytes done = of(tried, SKIN)[1].body;
        ASSERT_GE(done.size(), 2u);
        EXPECT_EQ(done[0], 3);
        // One twine and 300 gold go whether or not the attempt succeeds.
        EXPECT_EQ(countOf(7, kTwine), twine - 1);
        EXPECT_EQ(goldOf(), gold - 300);
        toClient(tried);
        // A result byte of 0 is the success here, and the client then goes to step 1; a failure
        // takes it to step 2.
        EXPECT_EQ(SkinUpgradeScreen::instance->Step, done[1] == 0 ? 1 : 2);
        // An empty costume list gives -1, which ends the loop and fails the check after it.
        if (done[1] == 0)
            level = SkinUpgradeScreen::vecSkin.size() == 0 ? -1 : SkinUpgradeScreen::vecSkin.elementAt(0)->LvUpgrade;
        // Puts the client back to its resting step before the next round's frames arrive.
        SkinUpgradeScreen::instance->Step = 0;
    }
    // At one in two, eight failures in a row would come once in 256 runs of independent rolls.
    EXPECT_EQ(level, 1) << "a success in eight tries at one in two";
    const ws::Bytes luck =
        one(send(SKIN, BodyWriter().byte(6).shortv(0).byte(4).shortv(1).shortv(1).shortv(1).shortv(1)), SKIN);
    EXPECT_EQ(luck, (ws::Bytes{6, 0}));
    EXPECT_TRUE(noted("costume type=6 of 1 luck=0"));
}

TEST_F(CraftswomanWorldTest, JourneyStonesAreSetAndTakenOutAndMasteryPointsSpent) {
    // Action 2 sets a stone and 3 takes it out. A request that cannot be met gets no answer, so
    // the refusals below are checked as empty.
    const auto stone = [&](int action, int16_t id) { return send(JOURNEY, BodyWriter().byte(action).shortv(id)); };
    const auto set = stone(2, 601);
    const auto frames = of(set, JOURNEY);
    ASSERT_EQ(frames.size(), 2u);
    // The stone's id comes back as 0x0259, which is 601; the second frame then lists the stones
    // that are set.
    EXPECT_EQ(frames[0].body, (ws::Bytes{2, 0x02, 0x59}));
    EXPECT_EQ(frames[1].body[0], 1);
    EXPECT_EQ(frames[1].body[1], 1) << "one stone set";
    EXPECT_TRUE(stone(2, 601).empty()) << "set already";
    EXPECT_TRUE(stone(2, 777).empty()) << "no such stone";
    EXPECT_EQ(one(stone(3, 601), JOURNEY)[0], 3);
    EXPECT_TRUE(stone(3, 601).empty()) << "taken out already";

    const auto point = [&](int16_t id) { return send(MASTERY, BodyWriter().byte(0).shortv(id)); };
    // Endurance goes to five at most; the points run out at five.
    for (int i = 1; i <= 5; ++i) {
        // Each point spent returns the points left, the attribute and its new value: the first
        // gives 4, 2 and 1, the fifth 0, 2 and 5.
        const ws::Bytes raised = one(point(2), MASTERY);
        BodyReader r(raised);
        EXPECT_EQ(r.byte(), 1);
        EXPECT_EQ(r.shortv(), 5 - i) << "points left";
        EXPECT_EQ(r.shortv(), 2);
        EXPECT_EQ(r.shortv(), i);
    }
    // The five points above used up the supply, so another attribute gets nothing either.
    EXPECT_TRUE(point(0).empty()) << "no points left";
    EXPECT_TRUE(point(9).empty()) << "no such attribute";
    EXPECT_TRUE(send(MASTERY, BodyWriter().byte(1).shortv(0)).empty()) << "no such action";
}

TEST_F(CraftswomanWorldTest, BenchesAnswerNoOneOutOfTheGame) {
    // A world without a login. The bodies sent to it are complete requests, so the silence comes
    // from nobody being in the game and not from their form.
    ws::World fresh(ws::makeContent(), 7, pictures);
    // clang-format off
    for (const auto& [command, body] : std::vector<std::pair<int8_t, ws::Bytes>>{
             {SUPER, {4, 1, 0x2D, 0, 0}}, {COMPASS, {4, 1, 0x2D, 0, 0}}, {FRUIT, {20, 0, 8, 7, 0, 0}}, {REBUILD, {1, 1, 1, 0x2D, 3, 0, 1, 0xFF, 0xFF}},
             {TRANSFER, {1, 1, 0x2D}}, {JOURNEY, {2, 2, 0x59}}, {MASTERY, {0, 0, 0}}}) {
        // clang-format on
        SCOPED_TRACE(int(command));
        EXPECT_TRUE(fresh.handle(0, command, body).empty());
    }
}

}  // namespace
