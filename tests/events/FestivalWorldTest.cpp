/*
 * Runs an in-process World with no network or screen: a test hands it a command and a body through
 * handle(), gets the reply frames back at once, and reads their bodies field by field with
 * BodyReader. Most tests first walk the host's two menu levels with choose(), since a game's
 * opening can set up what its later requests need, such as the shell tickets. What comes later
 * than a reply is reached by calling world.tick(), and what the world logged is drained with
 * takeNotes(). Tickets, coins, claims and notes are state held by the World, so the order of
 * requests within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/WorldBodies.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/World.h"

// The local world's festival host without a client: her menu opens each game with the message
// the client reads, and each game's requests are answered, claimed once and logged; requests a
// game cannot take change nothing.
namespace {

using namespace worldserver;
using worldbodies::of;

constexpr int16_t kHost = 18;
// Commands are int8_t, so some are negative. Messages and traces cast them to int, because a
// stream would print an int8_t as a character.
constexpr int8_t ARCHI = 37, TREE = 47, HEARTH = 75, SHELL = 77, DICE = 80, CUP = 82, BADGE = -95, TOP_UP = -90,
                 SPENDING = -96;
// The host's games as {group, entry} of her menus: her talk menu lists the groups, each group
// its games.
struct Game {
    // Both count from 0. The group's list has the menu id group + 1, so CUPS{1, 1} is chosen as
    // entry 1 of the host's menu and then as entry 1 of menu 2.
    int group, entry;
};
constexpr Game GIFT{0, 0}, ACHIEVEMENTS{0, 1}, TOP_UPS{0, 2}, SPENDINGS{0, 3}, SHELLS{1, 0}, CUPS{1, 1}, BADGES{1, 2},
    DICE_TABLE{2, 0}, TREES{2, 1}, HEARTHS{2, 2};
constexpr int kGroups = 3;

class FestivalWorldTest : public ::testing::Test {
protected:
    // The 7 is fixed so that random draws repeat from run to run; the badge test relies on it to
    // win at least one badge.
    FestivalWorldTest() : world(makeContent(), 7, pictures) {}
    // gtest builds a new fixture for each test, so tickets spent, rewards claimed and notes left
    // by one test can't reach another.
    void SetUp() override {
        worldbodies::enterHarbour(world);
        worldbodies::tickUntil(world, cmd::UPDATE_INVENTORY, 20);
    }
    std::vector<Outgoing> talk() { return world.handle(0, cmd::SHOP_NPC, BodyWriter().shortv(kHost).take()); }
    // The top menu's id is the host's own number, kHost, while the groups' lists use 1 to 3. An
    // entry of -1 can be passed too, and goes out as the byte 0xFF.
    std::vector<Outgoing> pick(int menu, int entry) {
        return world.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(kHost).byte(menu).byte(entry).take());
    }
    // The game's group from her talk menu, then the game from the group's list.
    std::vector<Outgoing> choose(Game g) {
        // EXPECT lets the test go on when the group's list is missing, so the second pick is still
        // sent and its own checks report as well.
        EXPECT_EQ(of(pick(kHost, g.group), cmd::DYNAMIC_MENU).size(), 1u);
        return pick(g.group + 1, g.entry);
    }
    // Writes the ints as single bytes, so a body with a short or an int in it has to be built with
    // BodyWriter, as stake() and the badge spins do.
    std::vector<Outgoing> send(int8_t command, std::initializer_list<int> bytes) {
        BodyWriter b;
        for (int v : bytes) b.byte(v);
        return world.handle(0, command, b.take());
    }
    // The second byte tells the table's requests apart: 0 asks for its state, 1 places a stake and
    // 2 asks for the dice. Side 1 is over and side 0 under.
    std::vector<Outgoing> stake(int32_t amount, int side, int allIn) {
        return world.handle(0, DICE, BodyWriter().byte(0).byte(1).intv(amount).byte(side).byte(allIn).take());
    }
    // The one frame of that command among out; fails the test when there is not exactly one.
    static Bytes one(const std::vector<Outgoing>& out, int8_t command) {
        // With no frame or several the failure is recorded but the test runs on, with an empty
        // body when there was none. Callers that index the result therefore assert its size first.
        const auto frames = of(out, command);
        EXPECT_EQ(frames.size(), 1u) << "command " << int(command);
        return frames.empty() ? Bytes{} : frames[0].body;
    }
    // A refusal is recognised by its dialog alone. Gifts arrive under the same command, so a
    // successful claim or exchange also makes this true; use it where no gift can be in the
    // answer.
    static bool refused(const std::vector<Outgoing>& out) { return !of(out, cmd::DIALOG_SERVER).empty(); }
    // Must stay declared before world: members are constructed in declaration order, and world's
    // constructor is given pictures.
    Pictures pictures;
    World world;
};

// Reward entries of a gift dialog: category and count, in order.
std::vector<std::pair<int, int>> giftRewards(const Bytes& body, std::map<int, std::string>* names = nullptr) {
    // The fields are read strictly in wire order, the unneeded ones too, because skipping one
    // would shift all that follow. The ok() and remaining() checks at the end show that the layout
    // fits the body exactly.
    BodyReader r(body);
    r.shortv();
    EXPECT_EQ(r.byte(), 4) << "the gift dialog's kind";
    r.utf();
    r.utf();
    EXPECT_EQ(r.byte(), 0) << "no choices";
    std::vector<std::pair<int, int>> out;
    const int n = r.byte();
    for (int i = 0; i < n; ++i) {
        const int category = r.byte();
        const std::string name = r.utf();
        EXPECT_FALSE(name.empty());
        // If two rewards share a category the later name replaces the earlier one, while the
        // returned vector keeps both.
        if (names) (*names)[category] = name;
        r.shortv();
        const int count = r.intv();
        r.byte();
        out.emplace_back(category, count);
    }
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
    return out;
}

TEST_F(FestivalWorldTest, HerMenusOpenEveryGameWithItsOwnMessage) {
    const auto menu = one(talk(), cmd::DYNAMIC_MENU);
    BodyReader r(menu);
    EXPECT_EQ(r.byte(), 0) << "a list menu";
    EXPECT_EQ(r.shortv(), kHost);
    EXPECT_EQ(r.byte(), kHost);
    r.utf();
    EXPECT_EQ(r.byte(), kGroups + 1) << "the groups and a goodbye";

    struct Case {
        Game game;
        const char* name;
        int8_t command;
        Bytes head;
    };
    // The head is the start of the body each game opens with. The gift's is empty, which makes its
    // prefix check trivially true, so its case rests on the command and the note.
    const Case cases[] = {
        // clang-format off
        {GIFT, "gift", cmd::DIALOG_SERVER, {}},  {ACHIEVEMENTS, "achievements", ARCHI, {0}},
        {TOP_UPS, "topUp", TOP_UP, {0}},          {SPENDINGS, "spending", SPENDING, {0}},
        {SHELLS, "shells", SHELL, {0}},           {CUPS, "cup", CUP, {0}},
        {BADGES, "badges", BADGE, {3, 0}},        {DICE_TABLE, "dice", DICE, {0, 0}},
        {TREES, "tree", TREE, {3}},               {HEARTHS, "hearth", HEARTH, {4, 3}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = of(pick(kHost, c.game.group), cmd::DYNAMIC_MENU);
        ASSERT_EQ(list.size(), 1u);
        BodyReader l(list[0].body);
        EXPECT_EQ(l.byte(), 0);
        EXPECT_EQ(l.shortv(), kHost);
        EXPECT_EQ(l.byte(), c.game.group + 1) << "the group's own menu id";
        l.utf();
        EXPECT_GT(l.byte(), c.game.entry);
        // Drops the notes gathered so far, so that the comparison below sees just the line written
        // by this opening.
        world.takeNotes();
        const auto out = pick(c.game.group + 1, c.game.entry);
        const auto frames = of(out, c.command);
        ASSERT_FALSE(frames.empty());
        const Bytes& body = frames[0].body;
        // Has to stop the test on a short body, since the next line builds an iterator head.size()
        // bytes past the start.
        ASSERT_GE(body.size(), c.head.size());
        EXPECT_EQ(Bytes(body.begin(), body.begin() + static_cast<long>(c.head.size())), c.head) << "the opening op";
        EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{std::string("festival ") + c.name + " opened for 1"}));
    }
    // Goodbye is the entry after the last group, index 3. It must log nothing either: the notes
    // aren't drained here, so a line from it would make the first count below 2.
    EXPECT_TRUE(pick(kHost, kGroups).empty()) << "goodbye";
    // One past goodbye, one past the first group's four games, a menu id after the last group's 3,
    // and a negative entry.
    for (const auto& [menu, entry] : {std::pair<int, int>{kHost, kGroups + 1}, {1, 4}, {4, 0}, {2, -1}}) {
        EXPECT_TRUE(pick(menu, entry).empty());
        EXPECT_EQ(world.takeNotes().size(), 1u) << "the entry refused in the log";
    }
    // Menu 2, entry 0 is what opens the shells when the host's number is sent with it; here the
    // NPC number is 1.
    EXPECT_TRUE(of(world.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(1).byte(2).byte(0).take()), SHELL).empty())
        << "another NPC's entry of the same numbers is hers";
}

TEST_F(FestivalWorldTest, TheGiftHoldsAPieceAFlaskExperienceAndACoat) {
    std::set<int> categories;
    std::map<int, std::string> names;
    for (const auto& [category, count] : giftRewards(one(choose(GIFT), cmd::DIALOG_SERVER), &names)) {
        categories.insert(category);
        EXPECT_GT(count, 0);
    }
    EXPECT_EQ(categories, (std::set<int>{3, 4, 99, 105}));
    // The dialog writes an experience reward's count and name with nothing between them.
    EXPECT_EQ(names[99], " điểm kinh nghiệm");
}

TEST_F(FestivalWorldTest, AReadyAchievementIsClaimedOnceAndOthersNever) {
    const Bytes rBody = one(choose(ACHIEVEMENTS), ARCHI);
    BodyReader r(rBody);
    r.byte();
    r.utf();
    const int n = r.byte();
    std::vector<int> states;
    for (int i = 0; i < n; ++i) {
        r.utf();
        r.utf();
        r.intv();
        r.intv();
        r.shortv();
        // The state is read as a signed byte, which is how the locked row comes out as -1.
        states.push_back(r.byte());
    }
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(states, (std::vector<int>{1, 2, 0, -1})) << "ready, claimed, under way, locked";

    world.takeNotes();
    const auto claim = send(ARCHI, {1, 0});
    // The answer repeats the op 1 and the row 0, then gives the row's new state, 2 for claimed.
    EXPECT_EQ(one(claim, ARCHI), (Bytes{1, 0, 2}));
    EXPECT_EQ(giftRewards(one(claim, cmd::DIALOG_SERVER)).size(), 1u);
    EXPECT_EQ(world.takeNotes(), (std::vector<std::string>{"achievement 0 of 1 claimed"}));
    // In order: the row just claimed, one claimed from the start, one under way, one locked, a row
    // past the end, two unknown ops, a body without its row and a body with a byte too many. These
    // get no reply at all, not even a refusal dialog.
    for (const Bytes& body : {Bytes{1, 0}, Bytes{1, 1}, Bytes{1, 2}, Bytes{1, 3}, Bytes{1, 4}, Bytes{0xFF, 0},
                              Bytes{2, 0}, Bytes{1}, Bytes{1, 0, 0}}) {
        SCOPED_TRACE(testing::PrintToString(body));
        EXPECT_TRUE(world.handle(0, ARCHI, body).empty());
    }
    const auto reopened = one(choose(ACHIEVEMENTS), ARCHI);
    EXPECT_NE(reopened, Bytes{}) << "the list again, the first row claimed";
}

// The shell tickets the character carries (bag potion 441).
int shellTickets(const World& world) {
    Character c;
    // -1 means that there is no such character, which keeps it apart from 0, a bag without
    // tickets.
    if (!world.character(1, c)) return -1;
    for (const auto& b : c.bag) {
        if (b.category == 4 && b.id == 441) return b.count;
    }
    return 0;
}
int rubies(const World& world) {
    Character c;
    return world.character(1, c) ? c.gems : -1;
}

// A turn costs a shell ticket (three come with the first opening) or three rubies; each cell
// is won once, then the wheel is empty.
TEST_F(FestivalWorldTest, EachShellIsWonOnceForATicketOrThreeRubiesThenTheWheelIsEmpty) {
    const auto opening = choose(SHELLS);
    EXPECT_FALSE(of(opening, cmd::UPDATE_INVENTORY).empty()) << "the tickets put in the bag";
    EXPECT_EQ(shellTickets(world), 3);
    const Bytes titleBody = one(opening, SHELL);
    BodyReader title(titleBody);
    title.byte();
    EXPECT_NE(title.utf().find("1 vé ốc hoặc 3 ruby"), std::string::npos) << "the title names a turn's price";
    EXPECT_TRUE(of(choose(SHELLS), cmd::UPDATE_INVENTORY).empty()) << "the tickets come once";
    const Bytes cellsBody = one(send(SHELL, {1}), SHELL);
    BodyReader cells(cellsBody);
    EXPECT_EQ(cells.byte(), 1);
    const int n = cells.byte();
    ASSERT_EQ(n, 12);
    std::set<int> won;
    const int startRubies = rubies(world);
    // Nine of the twelve turns are paid in rubies, so 27 are needed; with fewer the loop would
    // fail for lack of money and say nothing about the wheel.
    ASSERT_GE(startRubies, 3 * (n - 3));
    for (int i = 0; i < n; ++i) {
        const bool ticket = i < 3;
        // Op 4 pays with a ticket and op 3 with rubies. Both are answered with op 2 and the index
        // of the cell won.
        const auto out = send(SHELL, {ticket ? 4 : 3});
        const Bytes body = one(out, SHELL);
        ASSERT_EQ(body.size(), 2u);
        EXPECT_EQ(body[0], 2);
        EXPECT_TRUE(won.insert(body[1]).second) << "a cell won twice";
        EXPECT_LT(body[1], n);
        EXPECT_EQ(of(out, cmd::UPDATE_INVENTORY).size(), 1u) << "the bag's tickets or the money box follow";
        // After turns 0, 1 and 2 the bag holds 2, 1 and 0 tickets, and stays at 0 while rubies
        // pay.
        EXPECT_EQ(shellTickets(world), ticket ? 2 - i : 0);
        // The first ruby turn is i = 3 and has cost 3 * (3 - 2) = 3 rubies; after the last, i =
        // 11, the sum is 27.
        EXPECT_EQ(rubies(world), startRubies - 3 * (ticket ? 0 : i - 2));
        // Tried between the last ticket and the first ruby turn, while cells are still left, so
        // the refusal can't come from an empty wheel. The next pass's ruby count also shows that
        // it cost nothing.
        if (i == 2) {
            const auto none = send(SHELL, {4});
            EXPECT_TRUE(refused(none)) << "no ticket left";
            EXPECT_TRUE(of(none, SHELL).empty());
        }
    }
    EXPECT_TRUE(refused(send(SHELL, {3})));
    EXPECT_TRUE(of(send(SHELL, {3}), SHELL).empty());
    EXPECT_EQ(rubies(world), startRubies - 3 * (n - 3)) << "nothing paid for an empty wheel";
    const Bytes afterBody = one(send(SHELL, {1}), SHELL);
    BodyReader after(afterBody);
    after.byte();
    after.byte();
    for (int i = 0; i < n; ++i) {
        after.byte();
        after.byte();
        after.shortv();
        after.intv();
        EXPECT_EQ(after.byte(), 1) << "cell " << i << " marked taken";
    }
    EXPECT_TRUE(after.ok());
    // An op that clients don't send and an empty body are ignored without a dialog.
    EXPECT_TRUE(send(SHELL, {2}).empty());
    EXPECT_TRUE(send(SHELL, {}).empty());
}

// The texts of the notice-band lines among out.
std::vector<std::string> notices(const std::vector<Outgoing>& out) {
    std::vector<std::string> lines;
    for (const auto& f : of(out, cmd::NOTIFY_SERVER)) {
        BodyReader r(f.body);
        r.byte();
        lines.push_back(r.utf());
    }
    return lines;
}

// Each wheel names the prize in the notice band once its spin has shown it, a few seconds
// after the result, and no sooner.
TEST_F(FestivalWorldTest, EachWheelNamesItsPrizeInTheNoticeBandOnceTheSpinHasShownIt) {
    struct Case {
        const char* name;
        Game game;
        std::vector<std::pair<int8_t, Bytes>> spin;
        const char* said;
        int steps;
    };
    // Each spin is two requests, one for the wheel's contents and one for a single turn. The last
    // number is the tick, counted from 1 after the result, on which the notice must appear.
    const Case cases[] = {
        {"shell", SHELLS, {{SHELL, {1}}, {SHELL, {4}}}, "Vòng ốc: bạn nhận được ", 48},
        {"cup", CUPS, {{CUP, {3}}, {CUP, {1}}}, "Vòng cúp: bạn nhận được ", 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.game);
        std::vector<Outgoing> answer;
        // Keeps the last reply, that of the turn itself.
        for (const auto& [command, body] : c.spin) answer = world.handle(0, command, body);
        EXPECT_TRUE(notices(answer).empty()) << "not with the result";
        std::vector<std::string> said;
        int steps = 0;
        // The limit of 100 ends the loop if no notice comes; the size assertion below then fails.
        while (said.empty() && steps < 100) {
            said = notices(world.tick());
            ++steps;
        }
        ASSERT_EQ(said.size(), 1u);
        // rfind with position 0 can match at the start alone, so this is a test for a prefix.
        EXPECT_EQ(said[0].rfind(c.said, 0), 0u) << said[0];
        EXPECT_GT(said[0].size(), std::string(c.said).size() + 2) << "the prize's amount and name";
        EXPECT_EQ(steps, c.steps);
    }
    // The cup's prize is one of the wheel's, by name.
    const auto notes = world.takeNotes();
    // Notes weren't drained between the cases, so one line from each wheel is expected here.
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const std::string& l) { return l.rfind("festival notice to 1: ", 0) == 0; }),
              2);
}

// A badge is named; a spin that finds none says nothing (the wheel shows the miss itself).
TEST_F(FestivalWorldTest, ABadgeWonIsNamedInTheNoticeBand) {
    const Bytes opening = one(choose(BADGES), BADGE);
    BodyReader r(opening);
    r.byte();
    r.byte();
    const int16_t coin = r.shortv();
    const int16_t coins = r.shortv();
    int badges = 0;
    // All the coins are spent without a tick in between, so several notices can be waiting at once
    // and none may replace another.
    for (int i = 0; i < coins; ++i) {
        const Bytes sBody = one(world.handle(0, BADGE, BodyWriter().byte(3).byte(1).shortv(coin).take()), BADGE);
        BodyReader s(sBody);
        s.byte();
        s.byte();
        s.shortv();
        // -1 stands for a spin that found no badge.
        if (s.shortv() != -1) ++badges;
    }
    ASSERT_GT(badges, 0) << "the seed finds a badge in six spins";
    std::vector<std::string> said;
    // Ticks on for a fixed time instead of stopping at the first line, so a notice too many would
    // be caught as well as one missing.
    for (int i = 0; i < 60; ++i) {
        for (const auto& line : notices(world.tick())) said.push_back(line);
    }
    ASSERT_EQ(static_cast<int>(said.size()), badges);
    for (const auto& line : said) EXPECT_EQ(line, "Vòng huy hiệu: bạn nhận được Huy hiệu Hành Trình.");
}

TEST_F(FestivalWorldTest, CupSpinsSpendTicketsAndTheCountFollows) {
    choose(CUPS);
    const auto asked = of(send(CUP, {3}), CUP);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].body[0], 3);
    // After the op 4 come three shorts, high byte first: 0 3 the icon, 0 5 the tickets and 0 0 the
    // spins made. One turn later the last two read 0 4 and 0 1.
    EXPECT_EQ(asked[1].body, (Bytes{4, 0, 3, 0, 5, 0, 0})) << "ticket icon, five tickets, no spins yet";
    const auto once = of(send(CUP, {1}), CUP);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0].body[0], 1);
    EXPECT_EQ(once[0].body[1], 1) << "one reward";
    EXPECT_EQ(once[1].body, (Bytes{4, 0, 3, 0, 4, 0, 1}));
    const auto many = send(CUP, {2});
    EXPECT_TRUE(refused(many)) << "nine turns want nine tickets";
    EXPECT_TRUE(of(many, CUP).empty());
    // With the turn above these use up the five tickets, so the next one is refused.
    for (int i = 0; i < 4; ++i) send(CUP, {1});
    EXPECT_TRUE(refused(send(CUP, {1})));
}

TEST_F(FestivalWorldTest, BadgeSpinsSpendCoinsUntilNoneAreLeft) {
    const Bytes opening = one(choose(BADGES), BADGE);
    BodyReader r(opening);
    r.byte();
    r.byte();
    const int16_t coin = r.shortv();
    const int16_t coins = r.shortv();
    ASSERT_TRUE(r.ok());
    ASSERT_GT(coins, 0);
    int badges = 0;
    // The answer carries the coins left after the spin, so the first spin must report coins - 1
    // and the last 0.
    for (int left = coins - 1; left >= 0; --left) {
        const Bytes sBody = one(world.handle(0, BADGE, BodyWriter().byte(3).byte(1).shortv(coin).take()), BADGE);
        BodyReader s(sBody);
        EXPECT_EQ(s.byte(), 3);
        EXPECT_EQ(s.byte(), 1);
        EXPECT_EQ(s.shortv(), left);
        if (s.shortv() != -1) {
            ++badges;
            // A badge's id is followed by one more byte, a miss by nothing. Reading it in both
            // cases would run past the end of a miss.
            s.byte();
        }
        EXPECT_TRUE(s.ok());
        EXPECT_EQ(s.remaining(), 0u);
    }
    EXPECT_TRUE(refused(world.handle(0, BADGE, BodyWriter().byte(3).byte(1).shortv(coin).take())));
    // A wrong coin is ignored in silence, while the right coin with none left gets a dialog.
    EXPECT_TRUE(world.handle(0, BADGE, BodyWriter().byte(3).byte(1).shortv(coin + 1).take()).empty()) << "another coin";
    const auto notes = world.takeNotes();
    EXPECT_EQ(static_cast<int>(
                  std::count_if(notes.begin(), notes.end(),
                                [](const std::string& l) { return l.find(" badge coins=") != std::string::npos; })),
              badges);
}

TEST_F(FestivalWorldTest, TheDiceTableTakesOneFairStakeATurnAndNamesTheSideOfTheDice) {
    // Before any bet the table says which total is which side and what a stake may be.
    const auto rule = notices(choose(DICE_TABLE));
    ASSERT_EQ(rule.size(), 1u);
    for (const char* part : {"Tài", "Xỉu", "11 đến 18", "3 đến 10", "1.000", "500.000", "chẵn nghìn"})
        EXPECT_NE(rule[0].find(part), std::string::npos) << part;
    EXPECT_TRUE(notices(send(DICE, {0, 0})).empty()) << "said once, not every turn";
    struct Bad {
        int32_t amount;
        int side, allIn;
    };
    // Below the least stake, above the greatest, not a whole thousand, a side that doesn't exist,
    // too much even with the all-in flag, and negative. None may place a stake, or the good one
    // below would be refused as the turn's second.
    for (const Bad& b :
         {Bad{999, 1, 0}, Bad{500001, 1, 0}, Bad{1500, 0, 0}, Bad{2000, 2, 0}, Bad{7000000, 1, 1}, Bad{-1000, 0, 0}}) {
        SCOPED_TRACE(b.amount);
        const auto out = stake(b.amount, b.side, b.allIn);
        EXPECT_TRUE(refused(out));
        EXPECT_TRUE(of(out, DICE).empty());
    }
    const Bytes betBody = one(stake(5000, 1, 0), DICE);
    BodyReader bet(betBody);
    bet.byte();
    EXPECT_EQ(bet.byte(), 1);
    const int32_t under = bet.intv(), over = bet.intv();
    EXPECT_EQ(bet.intv(), 5000);
    EXPECT_EQ(bet.byte(), 1);
    EXPECT_GT(under, 0);
    // Strictly more than 5000, so the total must hold other stakes besides the player's.
    EXPECT_GT(over, 5000) << "the stake is in its side's total";
    EXPECT_TRUE(refused(stake(5000, 0, 0))) << "one stake a turn";

    const Bytes result = one(send(DICE, {0, 2}), DICE);
    ASSERT_EQ(result.size(), 6u);
    // The body is 0, 2, the winning side and the three dice. Dice of 4, 4 and 3 make 11 and side
    // 1; 4, 3 and 3 make 10 and side 0.
    const int sum = result[3] + result[4] + result[5];
    for (int i = 3; i < 6; ++i) {
        EXPECT_GE(result[i], 1);
        EXPECT_LE(result[i], 6);
    }
    EXPECT_EQ(result[2], sum >= 11 ? 1 : 0);
    const auto notes = world.takeNotes();
    ASSERT_FALSE(notes.empty());
    // The stake lay on side 1, so the last note must say won exactly when side 1 came up, whatever
    // the dice were.
    EXPECT_NE(notes.back().find(result[2] == 1 ? " won" : " lost"), std::string::npos) << notes.back();
    // Asking for the dice ended the turn. The all-in flag lets this stake pass although it is over
    // the 500,000 that binds an ordinary one.
    EXPECT_FALSE(refused(stake(1000000, 0, 1))) << "the next turn takes a stake again";
}

TEST_F(FestivalWorldTest, LadderTiersAreClaimedOnceWhenReached) {
    for (const auto& [entry, command] : {std::pair{TOP_UPS, TOP_UP}, std::pair{SPENDINGS, SPENDING}}) {
        SCOPED_TRACE(int(command));
        const Bytes rBody = one(choose(entry), command);
        BodyReader r(rBody);
        EXPECT_EQ(r.byte(), 0);
        const int32_t total = r.intv();
        const int n = r.byte();
        std::vector<std::pair<int, int>> tiers;  // id, state
        for (int i = 0; i < n; ++i) {
            const int id = r.byte();
            const int32_t cost = r.intv();
            const int state = r.byte();
            // Nothing has been claimed yet, so a tier is either ready (1), when its cost is no
            // more than the total, or not reached (0).
            EXPECT_EQ(state, cost <= total ? 1 : 0);
            const int k = r.shortv();
            for (int j = 0; j < k; ++j) {
                r.utf();
                r.byte();
                r.shortv();
                r.shortv();
                r.byte();
            }
            tiers.emplace_back(id, state);
        }
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.remaining(), 0u);
        for (size_t i = 0; i < tiers.size(); ++i) {
            const auto out = send(command, {1, tiers[i].first});
            if (tiers[i].second == 1) {
                // The request names the tier by its id, but the answer gives its position in the
                // list; the two needn't be equal.
                EXPECT_EQ(one(out, command), (Bytes{2, static_cast<uint8_t>(i)}));
                EXPECT_EQ(giftRewards(one(out, cmd::DIALOG_SERVER)).size(), 2u);
                const auto again = send(command, {1, tiers[i].first});
                EXPECT_TRUE(of(again, command).empty());
                EXPECT_TRUE(refused(again));
            } else {
                EXPECT_TRUE(of(out, command).empty());
                EXPECT_TRUE(refused(out));
            }
        }
        // An unknown tier and an op other than 1 get no reply, unlike a tier already claimed or
        // not yet reached, which gets a dialog.
        EXPECT_TRUE(send(command, {1, 99}).empty());
        EXPECT_TRUE(send(command, {0, tiers[0].first}).empty());
    }
}

TEST_F(FestivalWorldTest, ADecorationIsFinishedOrnamentByOrnamentThenExchanged) {
    choose(TREES);
    EXPECT_TRUE(refused(send(TREE, {1}))) << "a bare tree is exchanged for nothing";
    Bytes last;
    // Op 0 hangs the next ornament and op 1 exchanges the finished tree. Each answer holds the
    // whole state, so the last one is enough.
    for (int i = 0; i < 12; ++i) last = one(send(TREE, {0}), TREE);
    ASSERT_EQ(last.size(), 15u);
    // Op 2 and a count of 13, the twelve ornaments and one flag for the finished tree, which makes
    // 15 bytes in all.
    EXPECT_EQ(Bytes(last.begin(), last.begin() + 2), (Bytes{2, 13}));
    EXPECT_TRUE(std::all_of(last.begin() + 2, last.end(), [](uint8_t v) { return v == 1; }))
        << "every slot and the finished tree";
    EXPECT_TRUE(refused(send(TREE, {0})));
    const auto exchanged = send(TREE, {1});
    EXPECT_EQ(giftRewards(one(exchanged, cmd::DIALOG_SERVER)).size(), 2u);
    const Bytes bare = one(exchanged, TREE);
    // The exchange clears the slots and the finished flag together, so the tree can be trimmed
    // anew.
    EXPECT_TRUE(std::all_of(bare.begin() + 2, bare.end(), [](uint8_t v) { return v == 0; }));

    // The hearth: the third ornament wants three, so the counts fill slot by slot.
    const auto hearth = of(choose(HEARTHS), HEARTH);
    ASSERT_EQ(hearth.size(), 2u) << "the slots, then the ornaments in place";
    const Bytes slotsBody = hearth[0].body;
    BodyReader slots(slotsBody);
    slots.byte();
    slots.byte();
    EXPECT_EQ(slots.shortv(), 8);
    Bytes counts;
    for (int i = 0; i < 4; ++i) counts = one(world.handle(0, HEARTH, BodyWriter().byte(4).byte(0).take()), HEARTH);
    // Kind 4, op 2 and six ornaments, each a short id and a count. Four placings went one to 71,
    // one to 72 and two to 73, which still lacks its third.
    EXPECT_EQ(counts, (Bytes{4, 2, 6, 0, 71, 1, 0, 72, 1, 0, 73, 2, 0, 74, 0, 0, 75, 0, 0, 76, 0}));
    EXPECT_TRUE(world.handle(0, HEARTH, BodyWriter().byte(0).byte(0).take()).empty()) << "another kind";
    EXPECT_TRUE(refused(world.handle(0, HEARTH, BodyWriter().byte(4).byte(1).take())));
}

TEST_F(FestivalWorldTest, AnEnglishClientReadsHerMenusAndGiftsInEnglish) {
    World english(makeContent(), 7, pictures);
    // The language goes with the connection, so the same content answers this one in English and
    // the fixture's connection 0 in Vietnamese.
    const int conn = englishConnection(0);
    worldbodies::enterHarbour(english, conn);
    const auto menu = of(english.handle(conn, cmd::SHOP_NPC, BodyWriter().shortv(kHost).take()), cmd::DYNAMIC_MENU);
    ASSERT_EQ(menu.size(), 1u);
    BodyReader r(menu[0].body);
    r.byte();
    r.shortv();
    r.byte();
    EXPECT_EQ(r.utf(), "Fair-keeper Mười");
    r.byte();
    EXPECT_EQ(r.utf(), "Gifts and rewards");
    // Picks from the group's list without asking for that list first; the menu id and the entry
    // are enough for the world.
    const auto gift = of(english.handle(conn, cmd::DYNAMIC_MENU, BodyWriter().shortv(kHost).byte(1).byte(0).take()),
                         cmd::DIALOG_SERVER);
    ASSERT_EQ(gift.size(), 1u);
    BodyReader g(gift[0].body);
    g.shortv();
    g.byte();
    EXPECT_EQ(g.utf(), "The quay fair's gift");
    // The same request of a Vietnamese client reads Vietnamese.
    const auto vi = one(choose(GIFT), cmd::DIALOG_SERVER);
    BodyReader v(vi);
    v.shortv();
    v.byte();
    EXPECT_EQ(v.utf(), "Quà hội bến");
}

TEST_F(FestivalWorldTest, GamesAnswerNoOneOutOfTheGame) {
    // This world has had no one enter it. The bodies follow the forms the games take from a
    // player, so the silence is due to the absent character and not to a malformed request.
    World fresh(makeContent(), 7, pictures);
    for (const auto& [command, body] : std::vector<std::pair<int8_t, Bytes>>{{ARCHI, {1, 0}},
                                                                             {SHELL, {3}},
                                                                             {CUP, {1}},
                                                                             {DICE, {0, 2}},
                                                                             {TOP_UP, {1, 1}},
                                                                             {TREE, {0}},
                                                                             {HEARTH, {4, 0}}}) {
        SCOPED_TRACE(int(command));
        EXPECT_TRUE(fresh.handle(0, command, body).empty());
    }
    EXPECT_TRUE(fresh.handle(0, cmd::DYNAMIC_MENU, BodyWriter().shortv(kHost).byte(1).byte(0).take()).empty());
}

}  // namespace
