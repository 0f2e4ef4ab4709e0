// The harbour's festival host: her talk menu opens the day's games, and the world answers each
// game's requests. Spins, throws and badge draws roll with the world's seeded random source;
// every claim, spin and stake is logged. The shell wheel's turns cost a shell ticket or a few
// rubies; the festival pays for every other game. A wheel names its prize in the notice band
// once the wheel has shown it.
#include <algorithm>
#include <string>
#include <vector>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/GroupedMenu.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/subsystems/Crew.h"
#include "worldserver/subsystems/Festival.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/subsystems/Store.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// The host's games, each named in the log, in groups: her talk menu lists the groups and
// each group opens a list of its games (menu id = group + 1). The last entry says goodbye.
enum Game : int8_t {
    // An enumerator is reached through its row in kGroups and acts through its case in openGame,
    // so a new game needs both.
    GIFT,
    ACHIEVEMENTS,
    TOP_UP_TIERS,
    SPENDING_TIERS,
    SHELLS,
    CUP,
    BADGES,
    DICE_TABLE,
    TREE,
    HEARTH_PIECE
};
// festivalMenu takes its captions from this table and answerFestival looks the player's choice up
// in the same table, so moving a row moves the menu and its meaning together. The short plain name
// in each row goes into the log only.
const MenuGroup<Game> kGroups[] = {
    {{"Quà và thưởng", "Gifts and rewards"},
     {{GIFT, "gift", {"Nhận quà hội", "Take the festival gift"}},
      {ACHIEVEMENTS, "achievements", {"Thành tích hôm nay", "Today's achievements"}},
      {TOP_UP_TIERS, "topUp", {"Thưởng nạp", "Top-up rewards"}},
      {SPENDING_TIERS, "spending", {"Thưởng tiêu", "Spending rewards"}}}},
    {{"Vòng quay", "The wheels"},
     {{SHELLS, "shells", {"Vòng ốc biển", "The shell wheel"}},
      {CUP, "cup", {"Vòng cúp", "The cup wheel"}},
      {BADGES, "badges", {"Vòng huy hiệu", "The badge wheel"}}}},
    {{"Trò chơi hội", "Fair games"},
     {{DICE_TABLE, "dice", {"Bàn tài xỉu", "The dice table"}},
      {TREE, "tree", {"Trang trí cây", "Trim the tree"}},
      {HEARTH_PIECE, "hearth", {"Trang trí lò sưởi", "Dress the hearth"}}}},
};

// Reward categories of the gift entries.
constexpr int8_t DIALOG_GIFT = 4;

// One prize as the client draws it. The gift dialogs and the cup wheel write it through rewardOf,
// with the count as a 32-bit value; the ladders write it themselves in ladderList, in another
// order and with a 16-bit count, so a count in a tier must stay within 32767.
struct Reward {
    int8_t category;
    Said name;
    int16_t icon;
    int32_t count;
    int8_t colour;
};

// The order of these fields is the message format shared by giftDialog and the spin reply of
// onCup: a change here changes both.
void rewardOf(BodyWriter& b, const Reward& r, int connection) {
    b.byte(r.category).utf(say(connection, r.name)).shortv(r.icon).intv(r.count).byte(r.colour);
}

// The festival gift: one reward of every category the gift dialog draws.
// Four rewards: the gift's paper grows a row per reward and has no scrolling, and a fifth row
// would push its title off the lowest window (240 logical pixels at 1280 x 720).
const Reward kGift[] = {
    {CAT_ITEM, {"Kiếm gỗ lũa", "Driftwood sword"}, 0, 1, 1},
    {CAT_POTION, {"Bình máu nhỏ", "Small health flask"}, 0, 5, 0},
    // The dialog writes an experience reward's count and name with nothing between: the name
    // brings its blank.
    {CAT_XP, {" điểm kinh nghiệm", " experience"}, 0, 500, 5},
    {CAT_ITEM_FASHION, {"Áo lông hải âu", "Gull-feather coat"}, 1, 1, 2},
};

// Builds the dialog's bytes and leaves the sending to the caller, which passes a fresh w.dialogId.
// The rewards pointer must lead to at least n entries, and n travels as a single byte.
Bytes giftDialog(int connection, int16_t id, const Said& title, const Said& text, const Reward* rewards, int n) {
    BodyWriter b;
    b.shortv(id).byte(DIALOG_GIFT).utf(say(connection, title)).utf(say(connection, text)).byte(0);
    b.byte(n);
    for (int i = 0; i < n; ++i) rewardOf(b, rewards[i], connection);
    return b.take();
}

// For short replies whose values each go out as one byte, so a value that needs a short or an int
// wants its own BodyWriter.
Bytes bytes(std::initializer_list<int> v) {
    BodyWriter b;
    for (int x : v) b.byte(x);
    return b.take();
}

std::string who(const Character& c) { return std::to_string(c.id); }

// Indexing makes an empty book the first time a character is looked up, so the handlers never have
// to test for a missing one. sendPrizeNotices searches with find instead, because it runs as a
// world step and has no reason to create books.
FestivalBook& bookOf(WorldState& w, const Character& c) { return w.part<FestivalBooks>().byCharacter[c.id]; }

// The day's achievements: name, description, progress, icon (other items, 9000 + icon), state.
constexpr int8_t ARCHI_LOCKED = -1, ARCHI_DOING = 0, ARCHI_READY = 1, ARCHI_GOT = 2;
// The state here is only the starting one. A claim is remembered per character in the festival
// book and overrides it through achievementState.
struct Achievement {
    Said name;
    Said info;
    int32_t cur, max;
    int16_t icon;
    int8_t state;
};
// An entry's position is its identity: the client claims by it and achievementsClaimed stores it,
// so a new entry belongs at the end. As the table stands only position 0 starts as ready, and so
// it is the only one that can be claimed.
const Achievement kAchievements[] = {
    // clang-format off
    {{"Dẹp cua bãi", "Clear the crabs"}, {"Đánh lui năm con Cua Cát quanh bến.", "Drive five sand crabs off the quay."}, 5, 5, 0, ARCHI_READY},
    {{"Ghé tiệm tạp hoá", "Call at the chandler's"}, {"Mua một món ở tiệm của bà Sáp Nến.", "Buy one thing at the chandler's."}, 1, 1, 1, ARCHI_GOT},
    {{"Thử vận may", "Try your luck"}, {"Quay vòng ba lần trong ngày.", "Spin a wheel three times today."}, 1, 3, 3, ARCHI_DOING},
    {{"Vượt Mũi Đá Xám", "Round the Grey Cape"}, {"Tới Mũi Đá Xám trước khi trời tối.", "Reach the Grey Cape before dark."}, 0, 1, 4, ARCHI_LOCKED},
    // clang-format on
};
constexpr int kAchievementCount = static_cast<int>(sizeof kAchievements / sizeof kAchievements[0]);

// The claimed set is looked at first, so position 0 reads ARCHI_READY until its claim and
// ARCHI_GOT afterwards, while the shared table stays constant. The position must lie inside the
// table; onAchievement checks that before it calls.
int8_t achievementState(const FestivalBook& b, int i) {
    if (b.achievementsClaimed.count(i)) return ARCHI_GOT;
    return kAchievements[i].state;
}

Bytes achievements(const FestivalBook& book, int connection) {
    BodyWriter b;
    b.byte(0).utf(say(connection, Said{"Thành tích trong ngày", "Today's achievements"})).byte(kAchievementCount);
    for (int i = 0; i < kAchievementCount; ++i) {
        const Achievement& a = kAchievements[i];
        b.utf(say(connection, a.name))
            .utf(say(connection, a.info))
            .intv(a.cur)
            .intv(a.max)
            .shortv(a.icon)
            .byte(achievementState(book, i));
    }
    return b.take();
}

// Takes a type and a position, two bytes in all. A claim passes when the type is 1 and the entry
// is ready; the reply then marks the entry as got and a separate dialog shows the prize.
void onAchievement(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int8_t index = r.byte();
    Character* c = w.playing(w.session(connection));
    // A short body, leftover bytes or a connection with no character in play ends the request
    // without a reply or a log line. The other handlers of the festival follow the same rule.
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "achievement " + std::to_string(index) + " of " + who(*c);
    FestivalBook& book = bookOf(w, *c);
    // The bounds are tested before achievementState because it reads the table at that position;
    // the short-circuit keeps a negative or too large index away from the array.
    if (type != 1 || index < 0 || index >= kAchievementCount || achievementState(book, index) != ARCHI_READY) {
        w.note(what + " refused: type=" + std::to_string(type));
        return;
    }
    // Once the position is in the set, achievementState answers ARCHI_GOT, so a repeated claim is
    // refused by the test above.
    book.achievementsClaimed.insert(index);
    add(out, connection, cmd::ARCHI_DAILY, bytes({1, index, ARCHI_GOT}));
    const Reward prize[] = {{CAT_POTION, {"Bình năng lượng", "Energy flask"}, 1, 3, 0}};
    add(out, connection, cmd::DIALOG_SERVER,
        giftDialog(connection, w.dialogId++, kAchievements[index].name,
                   {"Phần thưởng thành tích", "An achievement's reward"}, prize, 1));
    w.note(what + " claimed");
}

// A prize's notice, due once the wheel has played its spin for that many world steps.
void noticeLater(WorldState& w, FestivalBook& book, int steps, const Said& text) {
    // Stores an absolute tick, not a delay: a shell spin at tick 1000 with 48 steps is due at tick
    // 1048. sendPrizeNotices compares it with the running tick and delivers the text.
    book.notices.push_back({w.ticks + static_cast<uint64_t>(steps), text});
}

// "3 Vảy bạc": the amount and the name, as the gift dialog labels a reward.
Said amountOf(int32_t count, const Said& name) {
    const std::string n = std::to_string(count) + " ";
    return {n + name.vi, n + name.en};
}

// The shell wheel: cells round a centre, each won once. A turn costs a shell ticket (bag potion
// 441) or kShellRubies rubies; the first opening hands over a few tickets.
constexpr int kShellCells = 12;
// The first byte of a shell request: ask for the cells, or spin and pay in rubies or with a
// ticket. onShell refuses other values.
constexpr int8_t SHELL_ASK = 1, SHELL_RUBY = 3, SHELL_TICKET = 4;
constexpr int16_t kShellTicket = 441;
constexpr int16_t kFirstShellTickets = 3;
// The price is also written out as 3 in kShellTitle and in the refusal of payShellTurn, so those
// texts have to change along with it.
constexpr int32_t kShellRubies = 3;
// The spin runs about four and a half seconds before the won cell shows.
constexpr int kShellShownSteps = 48;
// Indexed by cell and used only for the prize notice; shellCells sends no names. The order has to
// agree with shellCategory, which makes cells 2, 5, 8 and 11 materials: here the cockle, the
// starfish sand, the whalebone and the pumice.
const Said kShellNames[kShellCells] = {
    // clang-format off
    {"Nước dừa tươi", "Fresh coconut water"}, {"Trà rong biển", "Seaweed tea"},     {"Vỏ sò lấp lánh", "Glittering cockle"},
    {"Mật hoa dứa", "Pineapple nectar"},      {"Nước gạo rang", "Roasted-rice water"}, {"Cát sao biển", "Starfish sand"},
    {"Chè đậu xanh", "Mung-bean sweet soup"}, {"Sữa hạt sen", "Lotus-seed milk"},   {"Xương cá voi", "Whalebone chip"},
    {"Nước mía", "Cane juice"},               {"Trà sen", "Lotus tea"},             {"Đá bọt biển", "Sea pumice"},
    // clang-format on
};
const Said kShellTitle = {"Vòng Ốc Biển: 1 vé ốc hoặc 3 ruby một lượt",
                          "The Shell Wheel: 1 shell ticket or 3 rubies a turn"};

int8_t shellCategory(int cell) { return cell % 3 == 2 ? CAT_POTION_MATERIAL : CAT_POTION; }
// Cell 0 holds 2 pieces, cell 4 holds 10 and cell 11 holds 24. Both the cell list and the notice
// take the amount from here, so they agree.
int32_t shellAmount(int cell) { return (cell + 1) * 2; }

// Reads twelve flags from shellsTaken, so the vector must already have been sized, as onShell does
// before it calls. The icon is the cell number modulo 10: cells 10 and 11 reuse icons 0 and 1.
Bytes shellCells(const FestivalBook& book) {
    BodyWriter b;
    b.byte(1).byte(kShellCells);
    for (int i = 0; i < kShellCells; ++i) {
        b.byte(i)
            .byte(shellCategory(i))
            .shortv(i % 10)
            .intv(shellAmount(i))
            .byte(book.shellsTaken[static_cast<size_t>(i)] ? 1 : 0);
    }
    return b.take();
}

// Returns a pointer into the bag itself, or null when there is no ticket stack. Adding to the bag
// or erasing from it can invalidate the pointer, so look the stack up again after such a change.
BagItem* shellTicketsOf(Character& c) {
    auto it = std::find_if(c.bag.begin(), c.bag.end(),
                           [](const BagItem& b) { return b.category == CAT_POTION && b.id == kShellTicket; });
    return it == c.bag.end() ? nullptr : &*it;
}

// The stack holds count tickets afterwards (none: it leaves the bag); the bag's potions go out again.
void setShellTickets(Character& c, int16_t count, int connection, Replies& out) {
    // The count is the new total, not a difference. Zero or less removes the stack, so no empty
    // ticket stack stays in the bag; otherwise an existing stack is overwritten, or a new one
    // added when there is none.
    if (count <= 0) {
        c.bag.erase(std::remove_if(c.bag.begin(), c.bag.end(),
                                   [](const BagItem& b) { return b.category == CAT_POTION && b.id == kShellTicket; }),
                    c.bag.end());
    } else if (BagItem* t = shellTicketsOf(c)) {
        t->count = count;
    } else {
        c.bag.push_back({CAT_POTION, kShellTicket, count, {}, 0, 0});
    }
    // Sent after each of the three branches, so the client's potion list follows the bag whether
    // the stack shrank, appeared or went.
    add(out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, CAT_POTION, languageOf(connection)));
}

// The turn's price taken, or a refusal sent; false when it cannot be paid.
bool payShellTurn(WorldState& w, int connection, Character& c, int8_t action, const std::string& what, Replies& out) {
    // Everything that is not SHELL_RUBY is paid with a ticket, so the caller must already have
    // limited the action to the two spin values, as onShell does.
    if (action == SHELL_RUBY) {
        // The balance is compared before anything is taken, so a refused turn leaves the rubies as
        // they were and a paid one cannot push them below zero.
        if (c.gems < kShellRubies) {
            w.note(what + " refused: rubies=" + std::to_string(c.gems));
            w.refuse(connection,
                     say(connection, Said{"Không đủ ruby: một lượt 3 ruby.", "Not enough rubies: a turn is 3."}), out);
            return false;
        }
        c.gems -= kShellRubies;
        add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(c));
        return true;
    }
    BagItem* t = shellTicketsOf(c);
    if (!t || t->count <= 0) {
        w.note(what + " refused: no shell tickets");
        w.refuse(connection, say(connection, Said{"Bạn không còn vé ốc.", "You have no shell tickets left."}), out);
        return false;
    }
    // The argument is worked out before the call, which matters because setShellTickets may erase
    // the very stack that t points to: with one ticket left the count becomes 0 and the stack
    // goes. Do not use t after this line.
    setShellTickets(c, static_cast<int16_t>(t->count - 1), connection, out);
    return true;
}

// Answers the cell list for free. For a spin it gathers the cells still open, takes the price,
// draws one of them, marks it as won and queues the notice, in that order.
void onShell(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    FestivalBook& book = bookOf(w, *c);
    // Gives a new book its twelve false flags. On later requests the size already fits, so the
    // call changes nothing and the won cells stay marked.
    book.shellsTaken.resize(kShellCells, false);
    if (action == SHELL_ASK) {
        add(out, connection, cmd::QUAY_OC_SEN, shellCells(book));
        return;
    }
    const std::string what = "shell spin of " + who(*c);
    if (action != SHELL_RUBY && action != SHELL_TICKET) {
        w.note(what + " refused: action=" + std::to_string(action));
        return;
    }
    // Drawing from a list of open cells makes one roll enough and rules out a cell being won
    // twice, however few are left.
    std::vector<int> open;
    for (int i = 0; i < kShellCells; ++i) {
        if (!book.shellsTaken[static_cast<size_t>(i)]) open.push_back(i);
    }
    // This comes before the payment, so an exhausted wheel costs nothing, and before the roll,
    // whose upper bound would be -1 for an empty list.
    if (open.empty()) {
        w.note(what + " refused: every shell won");
        w.refuse(connection, say(connection, Said{"Vòng ốc đã hết quà.", "Every shell has been won."}), out);
        return;
    }
    if (!payShellTurn(w, connection, *c, action, what, out)) return;
    // The roll picks a place in the list, not a cell number. With cells 0, 4 and 7 open it runs
    // from 0 to 2, and a roll of 1 wins cell 4, ten portions of roasted-rice water.
    const int cell = open[static_cast<size_t>(w.roll(0, static_cast<int>(open.size()) - 1))];
    book.shellsTaken[static_cast<size_t>(cell)] = true;
    add(out, connection, cmd::QUAY_OC_SEN, bytes({2, cell}));
    const Said prize = amountOf(shellAmount(cell), kShellNames[cell]);
    noticeLater(w, book, kShellShownSteps,
                {"Vòng ốc: bạn nhận được " + prize.vi + ".", "Shell wheel: you won " + prize.en + "."});
    // The list was gathered before this spin, so one is taken off its size to log the cells that
    // remain.
    w.note(what + " paid=" + (action == SHELL_RUBY ? "ruby" : "ticket") + " cell=" + std::to_string(cell) +
           " left=" + std::to_string(open.size() - 1) + " rubies=" + std::to_string(c->gems));
}

// The cup wheel: its prizes, its ticket (other images, 23000 + icon) and the spins made.
constexpr int8_t CUP_ONCE = 1, CUP_MANY = 2, CUP_ASK = 3;
// The number of turns in one many-spin, and also its price, since each turn costs one cup ticket.
constexpr int kCupManyTurns = 9;
constexpr int16_t kCupTicketIcon = 3;
// The spin runs about three and a half seconds before the prizes show.
constexpr int kCupShownSteps = 38;
// Every turn draws one of these eight with equal chance and puts it back, so one request can win
// the same prize more than once. The wheel's picture lists them in this order.
const Reward kCupPrizes[] = {
    // clang-format off
    {CAT_POTION, {"Nước cốt dừa", "Coconut cordial"}, 2, 2, 0}, {CAT_POTION, {"Trà gừng biển", "Sea-ginger tea"}, 5, 1, 1},
    {CAT_POTION_MATERIAL, {"Vảy bạc", "Silver scale"}, 1, 3, 4},        {CAT_POTION, {"Mật ong rừng", "Wild honey"}, 6, 2, 0},
    {CAT_POTION_MATERIAL, {"Ngọc trai thô", "Rough pearl"}, 4, 1, 2},   {CAT_POTION, {"Nước mưa đá", "Hailwater"}, 8, 4, 0},
    {CAT_POTION_MATERIAL, {"Sợi thừng bền", "Stout twine"}, 7, 5, 0},   {CAT_POTION, {"Cháo cá", "Fish porridge"}, 9, 2, 1},
    // clang-format on
};
constexpr int kCupPrizeCount = static_cast<int>(sizeof kCupPrizes / sizeof kCupPrizes[0]);

// Sent when the client asks for the wheel and again after a spin. It reads the counters from the
// book, so a spin must update them before this is built.
Bytes cupTickets(const FestivalBook& book) {
    BodyWriter b;
    b.byte(4).shortv(kCupTicketIcon).shortv(book.cupTickets).shortv(book.cupSpins);
    return b.take();
}

// An ask brings two messages, the prizes on the wheel and then the ticket count. A spin checks the
// tickets for all its turns, draws the prizes, books the cost and sends the prizes followed by the
// new count.
void onCup(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    FestivalBook& book = bookOf(w, *c);
    if (action == CUP_ASK) {
        BodyWriter b;
        b.byte(3).byte(kCupPrizeCount);
        // Only category and icon go out here; names and amounts follow in the spin's reply through
        // rewardOf.
        for (const Reward& p : kCupPrizes) b.byte(p.category).shortv(p.icon);
        add(out, connection, cmd::QUAY_WC, b.take());
        add(out, connection, cmd::QUAY_WC, cupTickets(book));
        return;
    }
    const std::string what = "cup spin of " + who(*c);
    if (action != CUP_ONCE && action != CUP_MANY) {
        w.note(what + " refused: action=" + std::to_string(action));
        return;
    }
    const int turns = action == CUP_MANY ? kCupManyTurns : 1;
    // The whole price is needed up front: with 8 tickets a nine-turn spin is refused outright and
    // not shortened to 8 turns.
    if (book.cupTickets < turns) {
        w.note(what + " refused: tickets=" + std::to_string(book.cupTickets));
        w.refuse(connection, say(connection, Said{"Không đủ vé vòng cúp.", "Not enough cup tickets."}), out);
        return;
    }
    BodyWriter b;
    b.byte(action).byte(turns);
    // Three views of the same draws are gathered in one pass: icons and categories for the log,
    // and the names with their amounts for one notice that covers all turns.
    std::string won, kinds;
    Said named;
    for (int i = 0; i < turns; ++i) {
        const Reward& p = kCupPrizes[w.roll(0, kCupPrizeCount - 1)];
        rewardOf(b, p, connection);
        won += std::string(i ? "," : "") + std::to_string(p.icon);
        kinds += std::string(i ? "," : "") + std::to_string(p.category);
        const Said one = amountOf(p.count, p.name);
        // The first prize starts the list and later ones are added after a comma, so two turns
        // might read "3 Silver scale, 2 Wild honey".
        named = i ? Said{named.vi + ", " + one.vi, named.en + ", " + one.en} : one;
    }
    noticeLater(w, book, kCupShownSteps,
                {"Vòng cúp: bạn nhận được " + named.vi + ".", "Cup wheel: you won " + named.en + "."});
    // The ticket test above keeps this from going below zero. It has to come before cupTickets is
    // called below, or the client would be shown the old count.
    book.cupTickets = static_cast<int16_t>(book.cupTickets - turns);
    book.cupSpins = static_cast<int16_t>(book.cupSpins + turns);
    add(out, connection, cmd::QUAY_WC, b.take());
    add(out, connection, cmd::QUAY_WC, cupTickets(book));
    w.note(what + " turns=" + std::to_string(turns) + " icons=" + won + " categories=" + kinds +
           " tickets=" + std::to_string(book.cupTickets));
}

// The badge wheel: journey coins (a potion stack of its own id) for a chance at a badge.
constexpr int16_t kCoin = 450;
constexpr int16_t kCoinIcon = 3;
constexpr int16_t kBadgeIcon = 2;
// The spin runs about four seconds before the chest opens on its result.
constexpr int kBadgeShownSteps = 40;
// These values are read at different places in the message, so the repeated 1 is no clash:
// BADGE_WHEEL and BADGE_WEAR are the first byte of a long request, BADGE_SPIN is its second, and
// BADGE_STORE_OPEN is the single byte of a short one.
constexpr int8_t BADGE_WHEEL = 3, BADGE_SPIN = 1, BADGE_WEAR = 2, BADGE_STORE_OPEN = 1;

// The second byte tells the two wheel messages apart: 0 here for the opening, 1 in onBadge for a
// spin's result.
Bytes badgeWheelOpening(const FestivalBook& book) {
    BodyWriter b;
    b.byte(BADGE_WHEEL).byte(0).shortv(kCoin).shortv(book.journeyCoins).byte(CAT_POTION).shortv(kCoinIcon);
    return b.take();
}

// One command carries the badges: the crew's badge command (a lone type byte) opens the badge
// store, the store's wear and take-off commands (action 2) and the journey-badge wheel's spins
// (action 3).
void onBadge(WorldState& w, int connection, const Bytes& body, Replies& out) {
    Character* c = w.playing(w.session(connection));
    if (!c) return;
    // The one-byte form has to be split off by size before the reader runs, because the longer
    // form needs four bytes and a lone byte would be dropped as malformed.
    if (body.size() == 1) {
        if (static_cast<int8_t>(body[0]) == BADGE_STORE_OPEN) {
            sendCrewFunds(w, connection, out);
            openBadgeStore(w, connection, out);
        } else {
            w.note("badge type=" + std::to_string(static_cast<int8_t>(body[0])) + " not answered");
        }
        return;
    }
    BodyReader r(body);
    const int8_t op = r.byte();
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    if (!r.ok() || r.remaining() != 0) return;
    if (op == BADGE_WEAR) {
        // Only 1 means wear. Any other type reads as taking off in the log text, so the check
        // below must turn away values other than 0 and 1 before answerBadgeWear is called.
        const bool wear = type == 1;
        // clang-format off
        const std::string what = std::string(wear ? "badge worn" : "badge taken off") + " icon=" + std::to_string(id) + " by " + who(*c);
        if (type != 0 && type != 1) w.note(what + " refused: type=" + std::to_string(type));
        else if (!answerBadgeWear(w, connection, *c, wear, id, out)) w.note(what + " refused: no such badge");
        else w.note(what);
        // clang-format on
        return;
    }
    FestivalBook& book = bookOf(w, *c);
    const std::string what = "badge spin of " + who(*c);
    // The coin's id has to come back as badgeWheelOpening sent it; another id is logged and
    // refused before a coin is spent.
    if (op != BADGE_WHEEL || type != BADGE_SPIN || id != kCoin) {
        w.note(what + " refused: op=" + std::to_string(op) + " type=" + std::to_string(type) +
               " id=" + std::to_string(id));
        return;
    }
    if (book.journeyCoins <= 0) {
        w.note(what + " refused: no coins");
        w.refuse(connection, say(connection, Said{"Hết xu hành trình.", "No journey coins left."}), out);
        return;
    }
    // The coin is spent before the roll, whether or not a badge follows. The test above guarantees
    // at least one, so the count ends at zero or more.
    book.journeyCoins = static_cast<int16_t>(book.journeyCoins - 1);
    // One spin in three finds a badge.
    const bool badge = w.roll(0, 2) == 0;
    BodyWriter b;
    b.byte(BADGE_WHEEL).byte(1).shortv(book.journeyCoins).shortv(badge ? kBadgeIcon : -1);
    // A spin without a badge sends -1 as its icon and stops there. The category byte follows only
    // when a badge was won, so the two results differ in length.
    if (badge) b.byte(CAT_POTION_MATERIAL);
    add(out, connection, cmd::HUY_HIEU_CLAN_VIP, b.take());
    if (badge)
        noticeLater(w, book, kBadgeShownSteps,
                    {"Vòng huy hiệu: bạn nhận được Huy hiệu Hành Trình.", "Badge wheel: you won a Journey Badge."});
    w.note(what + (badge ? " badge" : " nothing") + " coins=" + std::to_string(book.journeyCoins));
}

// The dice table: each turn takes stakes for its countdown, then the three dice fall; a
// total of eleven or more is over (1), less is under (0). The company stakes beside.
constexpr int8_t DICE = 0;
constexpr int8_t DICE_TURN = 0, DICE_BET = 1, DICE_RESULT = 2, DICE_TOTALS = 3;
// This goes out with the turn for the client's countdown. In this code a turn ends when the client
// asks for DICE_RESULT.
constexpr int16_t kBettingSeconds = 20;
constexpr int32_t kCompanyUnder = 120000, kCompanyOver = 95000;
constexpr int32_t kMinStake = 1000, kMaxStake = 500000;
// All of these lie above kMaxStake, so stakeAllowed takes them only when the request carries the
// all-in flag.
const int32_t kAllIn[] = {1000000, 2000000, 3000000, 4000000, 5000000, 10000000, 20000000};

// Adds the player's stake to the company's on the chosen side only. With 5000 on over, side 1
// shows 95000 + 5000 = 100000 and side 0 stays at 120000; a side of -1 means no stake and matches
// neither.
int32_t totalOf(const FestivalBook& book, int8_t side) {
    return (side == 0 ? kCompanyUnder : kCompanyOver) + (book.side == side ? book.stake : 0);
}

// The book counts finished turns from zero, so the title adds one: the first turn is shown as 1.
// The stake and side are included so that reopening the table shows a bet already placed.
Bytes diceTurn(const FestivalBook& book, int connection) {
    BodyWriter b;
    b.byte(DICE).byte(DICE_TURN).utf(say(connection, Said{"Ván ", "Turn "}) + std::to_string(book.diceTurn + 1));
    b.shortv(kBettingSeconds).intv(totalOf(book, 0)).intv(totalOf(book, 1)).intv(book.stake).byte(book.side);
    // The last turn's dice, shown at rest.
    b.byte(1).byte(4).byte(5).byte(3);
    return b.take();
}

// Said once as the table opens, before any bet: which side is which and what a stake may be.
const Said kDiceRule = {
    "Bàn tài xỉu: tổng ba xúc xắc từ 11 đến 18 là Tài (trái), từ 3 đến 10 là Xỉu (phải). Cược từ 1.000 đến 500.000, "
    "chẵn nghìn.",
    "Dice table: three dice totalling 11 to 18 are Over (left), 3 to 10 Under (right). Stakes from 1,000 to 500,000, "
    "in whole thousands."};

// An all-in flag of 1 wants one of the listed sums exactly, a flag of 0 wants whole thousands
// within the limits, and any other flag fails. So 2000 passes with flag 0, 1500 does not, and
// 2000000 passes only with flag 1.
bool stakeAllowed(int32_t stake, int8_t allIn) {
    if (allIn == 1) return std::find(std::begin(kAllIn), std::end(kAllIn), stake) != std::end(kAllIn);
    return allIn == 0 && stake >= kMinStake && stake <= kMaxStake && stake % 1000 == 0;
}

void onEvent(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t kind = r.byte();
    const int8_t op = r.byte();
    Character* c = w.playing(w.session(connection));
    // Leftover bytes are not rejected yet, because a bet carries a stake, a side and a flag after
    // these two. The bet checks its own end, and the other operations are checked after it.
    if (!r.ok() || !c) return;
    FestivalBook& book = bookOf(w, *c);
    const std::string what = "dice of " + who(*c);
    if (kind != DICE) {
        w.note(what + " refused: kind=" + std::to_string(kind));
        return;
    }
    if (op == DICE_BET) {
        const int32_t stake = r.intv();
        const int8_t side = r.byte();
        const int8_t allIn = r.byte();
        if (!r.ok() || r.remaining() != 0) return;
        // A side other than -1 means this turn already has a stake, so a second bet is refused
        // until DICE_RESULT clears it.
        if ((side != 0 && side != 1) || book.side != -1 || !stakeAllowed(stake, allIn)) {
            w.note(what + " stake refused: " + std::to_string(stake) + " side=" + std::to_string(side));
            w.refuse(connection, say(connection, Said{"Không thể đặt cược.", "That stake cannot be taken."}), out);
            return;
        }
        book.stake = stake;
        book.side = side;
        BodyWriter b;
        b.byte(DICE).byte(DICE_BET).intv(totalOf(book, 0)).intv(totalOf(book, 1)).intv(stake).byte(side);
        add(out, connection, cmd::EVENT, b.take());
        w.note(what + " stake=" + std::to_string(stake) + " side=" + std::to_string(side));
        return;
    }
    if (r.remaining() != 0) return;
    switch (op) {
        case DICE_TURN: add(out, connection, cmd::EVENT, diceTurn(book, connection)); return;
        case DICE_TOTALS: {
            BodyWriter b;
            b.byte(DICE).byte(DICE_TOTALS).intv(totalOf(book, 0)).intv(totalOf(book, 1));
            add(out, connection, cmd::EVENT, b.take());
            return;
        }
        case DICE_RESULT: {
            const int a = w.roll(1, 6), d = w.roll(1, 6), e = w.roll(1, 6);
            // The total runs from 3 to 18: 4 + 5 + 2 = 11 is over and gives 1, while 6 + 3 + 1 =
            // 10 is under and gives 0. The result uses the same numbers as the bet's side, which
            // lets the log compare them directly.
            const int8_t result = a + d + e >= 11 ? 1 : 0;
            add(out, connection, cmd::EVENT, bytes({DICE, DICE_RESULT, result, a, d, e}));
            w.note(what + " turn=" + std::to_string(book.diceTurn + 1) + " dice=" + std::to_string(a) +
                   std::to_string(d) + std::to_string(e) + " side=" + std::to_string(result) +
                   (book.side == -1       ? ""
                    : book.side == result ? " won"
                                          : " lost"));
            // The turn advances and the stake is cleared only after the log line, which still
            // needs the old turn number and side. Setting the side to -1 opens the next turn for a
            // bet.
            ++book.diceTurn;
            book.stake = 0;
            book.side = -1;
            return;
        }
        default: w.note(what + " refused: op=" + std::to_string(op)); return;
    }
}

// The reward ladders: tiers of a running total, each with its rewards and a state (0 not
// reached, 1 to be claimed, 2 claimed); a claim answers with the tier's position.
constexpr int8_t LADDER_LIST = 0, LADDER_CLAIM = 1, LADDER_CLAIMED = 2;
// The id is what a claim names and what the book remembers, so it must be unique within a ladder.
// The array of two is matched by a literal 2 in ladderList and in onLadder's dialog, which must
// change with it.
struct Tier {
    int8_t id;
    int32_t cost;
    Reward rewards[2];
};
const Tier kTopUp[] = {
    // clang-format off
    {1, 50000, {{CAT_POTION, {"Bình máu lớn", "Large health flask"}, 10, 5, 0}, {CAT_POTION_MATERIAL, {"Đá mài sóng", "Wave whetstone"}, 0, 2, 4}}},
    {2, 100000, {{CAT_ITEM, {"Khiên mai rùa", "Turtle-shell shield"}, 1, 1, 2}, {CAT_POTION, {"Bình năng lượng", "Energy flask"}, 1, 5, 0}}},
    {3, 200000, {{CAT_ITEM_FASHION, {"Mũ thuyền trưởng", "Captain's hat"}, 1, 1, 3}, {CAT_ITEM_WANTED, {"Hộp quà hội", "Festival box"}, 1, 1, 3}}},
    {4, 500000, {{CAT_ITEM, {"Vương miện san hô", "Coral crown"}, 2, 1, 6}, {CAT_POTION_MATERIAL, {"Ngọc trai thô", "Rough pearl"}, 4, 5, 2}}},
};
const Tier kSpending[] = {
    {1, 100, {{CAT_POTION, {"Trà gừng biển", "Sea-ginger tea"}, 5, 3, 0}, {CAT_POTION_MATERIAL, {"Vảy bạc", "Silver scale"}, 1, 2, 4}}},
    {2, 300, {{CAT_ITEM_WANTED, {"Hộp quà hội", "Festival box"}, 1, 1, 3}, {CAT_POTION, {"Mật ong rừng", "Wild honey"}, 6, 4, 0}}},
    {3, 1000, {{CAT_ITEM_FASHION, {"Áo lông hải âu", "Gull-feather coat"}, 1, 1, 2}, {CAT_ITEM, {"Kiếm gỗ lũa", "Driftwood sword"}, 0, 1, 1}}},
    // clang-format on
};
// Every character's ladder is measured against these totals. 150000 reaches the top-up tiers of
// 50000 and 100000 but not 200000; 320 reaches the spending tiers of 100 and 300 but not 1000.
constexpr int32_t kToppedUp = 150000, kSpent = 320;

// Holds all that differs between the two ladders, so onLadder and ladderList serve both. The
// member pointer picks which claimed set in a character's book belongs to the ladder.
struct Ladder {
    const Tier* tiers;
    int n;
    int32_t total;
    int8_t command;
    const char* name;
    std::set<int> FestivalBook::*claimed;
};
// The order matters: onTopUp and onSpending, and openGame too, reach the ladders by index 0 and 1.
const Ladder kLadders[] = {
    {kTopUp, static_cast<int>(sizeof kTopUp / sizeof kTopUp[0]), kToppedUp, cmd::TICH_LUY_NAP_THE, "top-up",
     &FestivalBook::topUpClaimed},
    {kSpending, static_cast<int>(sizeof kSpending / sizeof kSpending[0]), kSpent, cmd::TICH_TIEU, "spending",
     &FestivalBook::spendClaimed},
};

// A claim outranks the total, so a claimed tier stays at 2. Otherwise the total only has to equal
// the cost for the tier to be open. The brackets are needed because the call to count would bind
// before the member pointer.
int8_t tierState(const Ladder& l, const FestivalBook& book, int i) {
    if ((book.*l.claimed).count(l.tiers[i].id)) return 2;
    return l.tiers[i].cost <= l.total ? 1 : 0;
}

Bytes ladderList(const Ladder& l, const FestivalBook& book, int connection) {
    BodyWriter b;
    b.byte(LADDER_LIST).intv(l.total).byte(l.n);
    for (int i = 0; i < l.n; ++i) {
        const Tier& t = l.tiers[i];
        // The short 2 announces how many rewards follow for this tier. Each is written name first,
        // unlike in rewardOf.
        b.byte(t.id).intv(t.cost).byte(tierState(l, book, i)).shortv(2);
        for (const Reward& rw : t.rewards)
            b.utf(say(connection, rw.name)).byte(rw.category).shortv(rw.icon).shortv(rw.count).byte(rw.colour);
    }
    return b.take();
}

void onLadder(const Ladder& l, WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int8_t id = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    FestivalBook& book = bookOf(w, *c);
    const std::string what = std::string(l.name) + " tier " + std::to_string(id) + " of " + who(*c);
    // The request names a tier by id, but the reply and tierState work with its position: id 3
    // becomes position 2. It stays -1 for an unknown id, which the next test catches before the
    // table is read.
    int at = -1;
    for (int i = 0; i < l.n; ++i) {
        if (l.tiers[i].id == id) at = i;
    }
    if (type != LADDER_CLAIM || at < 0 || tierState(l, book, at) != 1) {
        w.note(what + " refused: type=" + std::to_string(type) + (at < 0 ? " no such tier" : ""));
        // The player is told only when a real tier was asked for and is unreached or already
        // claimed. Unknown tiers and other types are just logged.
        if (type == LADDER_CLAIM && at >= 0)
            w.refuse(connection, say(connection, Said{"Mốc này chưa thể nhận.", "This tier cannot be claimed."}), out);
        return;
    }
    (book.*l.claimed).insert(id);
    add(out, connection, l.command, bytes({LADDER_CLAIMED, at}));
    add(out, connection, cmd::DIALOG_SERVER,
        giftDialog(connection, w.dialogId++, {"Nhận thưởng mốc", "A tier's rewards"}, {"Chúc mừng!", "Well done!"},
                   l.tiers[at].rewards, 2));
    w.note(what + " claimed");
}

void onTopUp(WorldState& w, int connection, const Bytes& body, Replies& out) {
    onLadder(kLadders[0], w, connection, body, out);
}
void onSpending(WorldState& w, int connection, const Bytes& body, Replies& out) {
    onLadder(kLadders[1], w, connection, body, out);
}

// The decorations: the tree of twelve ornaments (its slots are the client's own) and the
// hearth, whose slots the world sends: the bare hearth, six ornaments (the third wants three)
// and the finished picture. Each decorate puts one more ornament up; a finished picture is
// exchanged for a gift and taken down.
constexpr int kTreeOrnaments = 12;
constexpr int8_t DECORATE = 0, EXCHANGE = 1;
constexpr int8_t OP_CLOSE = 1, OP_VALUES = 2, OP_OPEN = 3;
constexpr int8_t HEARTH = 4;
// Eight shorts in the order hearthSlots sends them. The needs field also marks the special slots:
// 0 for the bare hearth and -1 for the finished picture, which hearthCounts both skips.
struct Slot {
    int16_t image, frames, dx, dy, anchor, needs, labelDx, labelDy;
};
// The hearth's own pictures (other items 70 to 77), not the tree's.
const Slot kHearth[] = {
    {70, 1, 0, 40, 33, 0, 0, 0},   {71, 2, -40, -30, 3, 1, 0, 0}, {72, 2, 40, -30, 3, 1, 0, 0},
    {73, 2, 0, -50, 3, 3, 0, -12}, {74, 2, -50, 10, 3, 1, 0, 0},  {75, 2, 50, 10, 3, 1, 0, 0},
    {76, 2, 0, -10, 3, 1, 0, 0},   {77, 3, 0, 40, 33, -1, 0, 0},
};
constexpr int kHearthSlots = static_cast<int>(sizeof kHearth / sizeof kHearth[0]);
// Ornaments the hearth takes in all: every slot's need, the bare one and the finished one aside.
constexpr int kHearthOrnaments = 8;

// Thirteen flags: one for each ornament and a last one for the finished tree. With 5 placed, five
// 1s are followed by seven 0s and a final 0; with 12 placed all are 1.
Bytes treeValues(int placed) {
    BodyWriter b;
    b.byte(OP_VALUES).byte(kTreeOrnaments + 1);
    for (int i = 0; i < kTreeOrnaments; ++i) b.byte(i < placed ? 1 : 0);
    b.byte(placed >= kTreeOrnaments ? 1 : 0);
    return b.take();
}

Bytes hearthSlots() {
    BodyWriter b;
    b.byte(HEARTH).byte(OP_OPEN).shortv(kHearthSlots);
    for (const Slot& s : kHearth) {
        // Says how many shorts follow for the slot, so it must match the list on the next line.
        b.shortv(8);
        for (int16_t v : {s.image, s.frames, s.dx, s.dy, s.anchor, s.needs, s.labelDx, s.labelDy}) b.shortv(v);
    }
    return b.take();
}

// The ornaments in place, filled slot by slot in the hearth's order.
Bytes hearthCounts(int placed) {
    // The count is used up slot by slot: 5 ornaments give 1 to image 71, 1 to 72, 3 to 73 and none
    // to the other three. It is a copy, so the book's own counter does not change.
    BodyWriter b;
    std::vector<std::pair<int16_t, int>> counts;
    for (const Slot& s : kHearth) {
        if (s.needs <= 0) continue;
        const int n = std::min<int>(s.needs, placed);
        placed -= n;
        counts.emplace_back(s.image, n);
    }
    b.byte(HEARTH).byte(OP_VALUES).byte(static_cast<int>(counts.size()));
    for (const auto& [image, n] : counts) b.shortv(image).byte(n);
    return b.take();
}

const Reward kDecorationGift[] = {
    {CAT_ITEM_WANTED, {"Hộp quà hội", "Festival box"}, 1, 1, 3},
    {CAT_POTION, {"Cháo cá", "Fish porridge"}, 9, 3, 0},
};

// One decoration's request: put one more ornament up, or exchange a finished picture.
template <class Values>
void onDecoration(WorldState& w, int connection, Character& c, int8_t action, int& placed, int full,
                  const std::string& name, int8_t command, Values values, Replies& out) {
    // The counter is a reference into the character's book, so the changes below last. The
    // caller's full count and values function must belong together: 12 with treeValues, 8 with
    // hearthCounts.
    const std::string what = name + " of " + who(c);
    if (action == DECORATE) {
        if (placed >= full) {
            w.note(what + " refused: finished already");
            w.refuse(connection,
                     say(connection, Said{"Đã trang trí xong, hãy đổi quà.", "All done: exchange it for a gift."}),
                     out);
            return;
        }
        // Counted before the reply is built, so the client sees the new ornament. The test above
        // keeps the counter from passing full.
        ++placed;
        add(out, connection, command, values(placed));
        w.note(what + " ornaments=" + std::to_string(placed));
    } else if (action == EXCHANGE) {
        if (placed < full) {
            w.note(what + " exchange refused: ornaments=" + std::to_string(placed));
            w.refuse(connection, say(connection, Said{"Chưa trang trí xong.", "It is not finished yet."}), out);
            return;
        }
        // Resetting first makes the values message show an empty picture, and it also means a
        // second exchange is refused until the decoration is complete again.
        placed = 0;
        add(out, connection, command, values(placed));
        add(out, connection, cmd::DIALOG_SERVER,
            giftDialog(connection, w.dialogId++, {"Quà trang trí", "A decoration's gift"},
                       {"Cảm ơn bạn đã trang trí!", "Thank you for the trimming!"}, kDecorationGift, 2));
        w.note(what + " exchanged");
    } else {
        w.note(what + " refused: action=" + std::to_string(action));
    }
}

void onTree(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    onDecoration(w, connection, *c, action, bookOf(w, *c).ornaments, kTreeOrnaments, "tree", cmd::CMD_EVENT, treeValues,
                 out);
}

void onHearth(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    // The hearth's body has a kind byte before the action, which the tree's lacks; its replies
    // also begin with the same HEARTH byte.
    const int8_t kind = r.byte();
    const int8_t action = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    if (kind != HEARTH) {
        w.note("hearth of " + who(*c) + " refused: kind=" + std::to_string(kind));
        return;
    }
    onDecoration(w, connection, *c, action, bookOf(w, *c).cakeOrnaments, kHearthOrnaments, "hearth", cmd::TRANG_TRI,
                 hearthCounts, out);
}

}  // namespace

std::vector<Said> festivalMenu(const WorldContent&) { return groupCaptions(kGroups); }

namespace {

// Sends the opening messages of the chosen game. Later requests come in through that game's own
// route, so the state shown here comes from the same book the handlers change.
void openGame(WorldState& w, int connection, Character& c, Game game, Replies& out) {
    FestivalBook& book = bookOf(w, c);
    switch (game) {
        case GIFT:
            add(out, connection, cmd::DIALOG_SERVER,
                giftDialog(connection, w.dialogId++, {"Quà hội bến", "The quay fair's gift"},
                           {"Chút quà của hội, chúc vui!", "A little something from the fair: enjoy!"}, kGift,
                           static_cast<int>(sizeof kGift / sizeof kGift[0])));
            return;
        case ACHIEVEMENTS: add(out, connection, cmd::ARCHI_DAILY, achievements(book, connection)); return;
        case TOP_UP_TIERS:
            add(out, connection, cmd::TICH_LUY_NAP_THE, ladderList(kLadders[0], book, connection));
            return;
        case SPENDING_TIERS: add(out, connection, cmd::TICH_TIEU, ladderList(kLadders[1], book, connection)); return;
        case SHELLS: {
            BodyWriter b;
            b.byte(0).utf(say(connection, kShellTitle));
            add(out, connection, cmd::QUAY_OC_SEN, b.take());
            // The first tickets are given once, and only to a character without a ticket stack. If
            // a condition fails the flag stays clear, so a later opening can still hand them over.
            if (c.bagGiven && !book.shellTicketsGiven && !shellTicketsOf(c)) {
                book.shellTicketsGiven = true;
                setShellTickets(c, kFirstShellTickets, connection, out);
            }
            return;
        }
        case CUP: add(out, connection, cmd::QUAY_WC, bytes({0})); return;
        case BADGES: add(out, connection, cmd::HUY_HIEU_CLAN_VIP, badgeWheelOpening(book)); return;
        case DICE_TABLE:
            add(out, connection, cmd::EVENT, diceTurn(book, connection));
            WorldState::tell(connection, say(connection, kDiceRule), out);
            return;
        case TREE:
            add(out, connection, cmd::CMD_EVENT, bytes({OP_OPEN}));
            add(out, connection, cmd::CMD_EVENT, treeValues(book.ornaments));
            return;
        case HEARTH_PIECE:
            // The slots go first because the counts that follow refer to them by image number.
            add(out, connection, cmd::TRANG_TRI, hearthSlots());
            add(out, connection, cmd::TRANG_TRI, hearthCounts(book.cakeOrnaments));
            return;
    }
}

}  // namespace

// False means the talk was not one for the host to answer: another NPC, a map without her, or no
// character in play. True means it was dealt with, even when chosenEntry found no game to open.
bool answerFestival(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                    Replies& out) {
    if (npcId != npc::kFestivalHost) return false;
    const bool here =
        std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == npc::kFestivalHost; });
    Character* c = w.playing(w.session(connection));
    if (!here || !c) return false;
    const std::string what =
        "festival menu=" + std::to_string(menu) + " choice=" + std::to_string(choice) + " for " + who(*c);
    const auto* e = chosenEntry(w, connection, npc::kFestivalHost, kGroups, menu, choice, what, out);
    if (!e) return true;
    openGame(w, connection, *c, e->kind, out);
    w.note(std::string("festival ") + e->logName + " opened for " + who(*c));
    return true;
}

// The prizes' notices whose spins have shown them, to the characters on the map.
void sendPrizeNotices(WorldState& w, MapDef& m, Replies& out) {
    // Works through the characters on this map only, so a notice that falls due stays in the book
    // until the step runs for a map where its owner is present.
    for (int connection : w.watchers(m.id)) {
        const Character* c = w.playing(w.session(connection));
        auto& books = w.part<FestivalBooks>().byCharacter;
        auto book = c ? books.find(c->id) : books.end();
        if (book == books.end()) continue;
        auto& notices = book->second.notices;
        for (auto it = notices.begin(); it != notices.end();) {
            // A notice due at the current tick already goes out: one due at 1048 waits through
            // 1047 and is told at 1048, or at the first later step that finds its owner.
            if (it->due > w.ticks) {
                ++it;
                continue;
            }
            WorldState::tell(connection, say(connection, it->text), out);
            w.note("festival notice to " + who(*c) + ": " + it->text.vi);
            // Erasing hands back the next entry, so the loop moves on only in the branch that
            // keeps a notice. Removing it here also ensures it is told once.
            it = notices.erase(it);
        }
    }
}

// Joins each command to its handler. openGame sends its opening messages under the same commands,
// so a changed command has to be changed in both places, and in kLadders for the two ladders.
void registerEventRequests(RequestTable& t) {
    t.step("festivalPrizeNotices", sendPrizeNotices);
    t.route(cmd::ARCHI_DAILY, "achievementClaim", onAchievement);
    t.route(cmd::QUAY_OC_SEN, "shellWheel", onShell);
    t.route(cmd::QUAY_WC, "cupWheel", onCup);
    t.route(cmd::HUY_HIEU_CLAN_VIP, "badgeWheel", onBadge);
    t.route(cmd::EVENT, "diceTable", onEvent);
    t.route(cmd::TICH_LUY_NAP_THE, "topUpLadder", onTopUp);
    t.route(cmd::TICH_TIEU, "spendingLadder", onSpending);
    t.route(cmd::CMD_EVENT, "treeDecoration", onTree);
    t.route(cmd::TRANG_TRI, "hearthDecoration", onHearth);
}

WORLD_SUBSYSTEM(260, registerEventRequests);

}  // namespace worldserver
