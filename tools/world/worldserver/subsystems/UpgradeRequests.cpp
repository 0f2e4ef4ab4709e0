// The cape's master craftswoman: her talk menu opens the workshop benches that the smith's
// forge does not hold, and the world answers each bench's steps for what the character carries.
// Attempts roll with the world's seeded random source; every step is logged.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/GroupedMenu.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/subsystems/Workshops.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// The starting bag's twine and the joiner's storm lantern, the supports the upgrades show beside
// the piece.
constexpr int16_t kTwine = 2, kLantern = 8;

// Each value has one entry in kGroups and one case in openBench. A new bench needs both, and a
// route in registerUpgradeRequests if it answers on a command of its own.
enum Bench : int8_t {
    SUPER,
    COMPASS,
    MULTI_MERGE,
    COSTUME,
    FRUIT,
    SPLIT,
    REBUILD,
    TRANSFER,
    JOURNEY_MAP,
    JOURNEY_STONES,
    MASTERY
};
// craftsMenu takes its captions from this table and answerCraftswoman looks the player's choice up
// in it, so what is shown and what is opened change together. The short names go to the world's
// log and the pairs of captions to the player.
const MenuGroup<Bench> kGroups[] = {
    {{"Nâng cấp đồ", "Upgrades"},
     {{SUPER, "super", {"Rèn siêu cấp", "Super upgrade"}},
      {COMPASS, "compass", {"Rèn la bàn", "Compass upgrade"}},
      {MULTI_MERGE, "multiMerge", {"Ghép nhiều món", "Multi-merge"}},
      {COSTUME, "costume", {"Nâng trang phục", "Costume upgrade"}},
      {FRUIT, "fruit", {"Kỹ năng trái phép", "Power-fruit skills"}}}},
    {{"Tách và chuyển", "Split and transfer"},
     {{SPLIT, "split", {"Tách đồ", "Split"}},
      {REBUILD, "rebuild", {"Khảm lại", "Rebuild"}},
      {TRANSFER, "transfer", {"Chuyển cấp", "Transfer"}}}},
    {{"Hành trình", "The journey"},
     {{JOURNEY_MAP, "journeyMap", {"Bản đồ hành trình", "The journey map"}},
      {JOURNEY_STONES, "journeyStones", {"Đá hành trình", "Journey stones"}},
      {MASTERY, "mastery", {"Điểm thông thạo", "Mastery points"}}}},
};

std::string who(const Character& c) { return std::to_string(c.id); }

// The book is keyed by the character's id, not by the connection. What was placed on a bench by
// one request is found here by the next, which is how the benches keep state between messages.
CraftBook& bookOf(WorldState& w, const Character& c) { return w.part<CraftBooks>().byCharacter[c.id]; }

// Finds the first bag entry of that category and id, or null. The pointer leads into the bag's own
// storage, so adding or erasing an entry (putInBag, takeFromBag, merge) can leave it stale; look
// the entry up again after such a call.
BagItem* held(Character& c, int8_t category, int16_t id) {
    auto it = std::find_if(c.bag.begin(), c.bag.end(),
                           [&](const BagItem& b) { return b.category == category && b.id == id; });
    return it == c.bag.end() ? nullptr : &*it;
}

// An entry that is not in the bag counts as zero, so callers can compare with a needed amount
// without a null test.
int16_t countOf(Character& c, int8_t category, int16_t id) {
    const BagItem* b = held(c, category, id);
    return b ? b->count : 0;
}

// A request of an action byte and an id from a character in the game; none for a body of
// another shape or from a connection that plays no one.
struct ActionOn {
    // When actionOn returns a value, c is not null; the journey and mastery handlers dereference
    // it without a further test.
    int8_t action;
    int16_t id;
    Character* c;
};
std::optional<ActionOn> actionOn(WorldState& w, int connection, const Bytes& body) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    Character* c = w.playing(w.session(connection));
    // Leftover bytes are refused as well as missing ones, so a longer message is not half
    // understood as this one.
    if (!r.ok() || r.remaining() != 0 || !c) return std::nullopt;
    return ActionOn{action, id, c};
}

// The shortest answer several benches share: one byte telling the client which step this is, then
// a line of text. The step numbers belong to the command they are sent on, so the same byte means
// different things at different benches.
Bytes text(int8_t step, const std::string& t) {
    BodyWriter b;
    b.byte(step).utf(t);
    return b.take();
}

// Sends the list of one category. A step that changes two categories has to call it twice, as
// merge does for the material and the potion stacks.
void sendBag(int connection, const Character& c, int8_t category, Replies& out) {
    add(out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, category, languageOf(connection)));
}

// The super and the compass upgrades share their steps: a piece is put in, priced and tried; a
// success raises it a level. Luck and insurance supports the world does not stock stay empty.
constexpr int8_t STEP_ERROR = 0, STEP_QUESTION = 1, STEP_SUCCESS = 2, STEP_FAILURE = 3, STEP_ITEM = 4, STEP_LUCK = 5,
                 STEP_INSURANCE = 6, STEP_SECOND_INSURANCE = 14;
// These are request types, numbered apart from the answer steps above: a request of type 1 asks
// the price and is answered by STEP_QUESTION, while a request of type 2 is an attempt and is
// answered by STEP_SUCCESS or STEP_FAILURE. The support requests have no names of their own here
// and use the STEP_ values.
constexpr int8_t TYPE_PRICE = 1, TYPE_ATTEMPT = 2, TYPE_PUT = 4;
// priceLevelUp refuses from this level on: a piece at 15 is still priced, for +16, and one at 16
// is not.
constexpr int kTopLevel = 16;

// The price follows the level the piece has now: 400 gold at +0, 2000 at +4. It must therefore be
// taken before the level is raised, or the next level's price would be charged.
int32_t goldFor(const BagItem& p) { return 400 * (p.upgrade + 1); }
// The compass bench is priced in gold and rubies at once (its panel's first two prices); its
// attempt names no currency.
int32_t compassRubiesFor(const BagItem& p) { return 2 * (p.upgrade + 1); }

// One request at a levelling bench (super or compass): the bench's command, the piece asked
// about and the line the world's log notes.
struct LevelUpAsk {
    WorldState& w;
    int connection;
    Replies& out;
    int8_t command;
    Character& c;
    int16_t id;
    // Null when the bag holds no such piece, so a handler that reads it tests it first. It points
    // into the bag and holds only while no entry is added or erased during the request.
    BagItem* piece;
    std::string what;
    // Both benches run the same code; this test picks the layout, the price and the currency rule
    // wherever they differ.
    bool compass() const { return command == cmd::UPGRADE_COMPASS; }
    void answer(Bytes body) const { add(out, connection, command, std::move(body)); }
    // One reason goes to the log in plain words and another to the player in their language, so
    // the two can differ in detail: the log may name the purse, the player sees a short sentence.
    void refuse(const std::string& why, const Said& said) const {
        w.note(what + " refused: " + why);
        answer(text(STEP_ERROR, say(connection, said)));
    }
};

// The piece put on the bench: what the bench needs of the bag beside it.
void placeOnBench(const LevelUpAsk& a) {
    if (!a.piece) return a.refuse("not in the bag", {"Món này không có trong túi.", "That is not in your bag."});
    BodyWriter b;
    b.byte(STEP_ITEM).shortv(a.id);
    // The two benches read different layouts after the shared step and id. The compass gets its
    // prices at once, while the super bench gets the id and the count of two supports and learns
    // the price from priceLevelUp.
    if (a.compass()) {
        b.byte(1).shortv(kTwine).shortv(countOf(a.c, CAT_POTION_MATERIAL, kTwine));
        b.intv(goldFor(*a.piece)).intv(compassRubiesFor(*a.piece)).intv(0).byte(50);
    } else {
        b.shortv(kTwine)
            .shortv(countOf(a.c, CAT_POTION_MATERIAL, kTwine))
            .shortv(kLantern)
            .shortv(countOf(a.c, CAT_POTION_MATERIAL, kLantern));
    }
    a.answer(b.take());
    // Placing changes nothing in the bag or the book. The later requests name the piece again and
    // onLevelUp looks it up anew.
    a.w.note(a.what + " placed");
}

// Answers with a question and takes nothing; the price is worked out again from the piece when the
// attempt comes. For a piece at +4 the text asks about +5 and the gold is 2000.
void priceLevelUp(const LevelUpAsk& a) {
    const int connection = a.connection;
    // The null test must stand first, since the level is read through the same pointer.
    if (!a.piece || a.piece->upgrade >= kTopLevel) {
        a.answer(
            text(STEP_ERROR, say(connection, Said{"Không thể rèn thêm món này.", "That cannot be raised further."})));
        return;
    }
    const BagItem& piece = *a.piece;
    const std::string level = std::to_string(piece.upgrade + 1);
    // The compass question has only a confirm button, so it names the price itself.
    const std::string gold = std::to_string(goldFor(piece)), rubies = std::to_string(compassRubiesFor(piece));
    const Said price =
        a.compass() ? Said{" (" + gold + " vàng, " + rubies + " ruby)", " (" + gold + " gold, " + rubies + " rubies)"}
                    : Said{"", ""};
    BodyWriter b;
    // clang-format off
    b.byte(STEP_QUESTION).utf(say(connection, Said{"Rèn " + piece.name.vi + " lên +" + level + "?" + price.vi,
                                                   "Raise " + piece.name.in(Language::English) + " to +" + level + "?" + price.in(Language::English)}));
    // The layouts differ again: the compass gets the piece's id right after the text, while the
    // super bench gets the gold as a number and a short before the id.
    if (a.compass()) b.shortv(a.id);
    else b.intv(goldFor(piece)).shortv(0).shortv(a.id);
    // clang-format on
    a.answer(b.take());
    a.w.note(a.what + " priced gold=" + std::to_string(goldFor(piece)));
}

// The bench's price taken from the purse; false (and refused) when the purse cannot pay it.
bool payForLevelUp(const LevelUpAsk& a, int8_t currency) {
    // The checks come before any subtraction, so a refusal leaves the purse as it was. For the
    // compass at +4 that means 2000 gold and 10 rubies must both be there before either is taken.
    Character& c = a.c;
    const BagItem& piece = *a.piece;
    const std::string purse = " gold=" + std::to_string(c.gold) + " rubies=" + std::to_string(c.gems);
    if (a.compass()) {
        // refuse returns nothing, so the comma operator supplies the false that tells
        // attemptLevelUp to stop.
        if (c.gold < goldFor(piece)) return a.refuse("gold" + purse, {"Không đủ vàng.", "Not enough gold."}), false;
        if (c.gems < compassRubiesFor(piece)) {
            const std::string n = std::to_string(compassRubiesFor(piece));
            return a.refuse("rubies" + purse,
                            {"Không đủ ruby: cần " + n + " ruby.", "Not enough rubies: " + n + " are needed."}),
                   false;
        }
        // Only the rubies are taken in this branch. The gold is taken at the end, on the path both
        // benches share, so it must not be subtracted here too.
        c.gems -= compassRubiesFor(piece);
    } else if (currency != 1) {
        // The super bench takes gold only.
        return a.refuse("currency=" + std::to_string(currency),
                        {"Bàn này chỉ nhận vàng.", "This bench takes gold only."}),
               false;
    } else if (c.gold < goldFor(piece)) {
        return a.refuse("gold" + purse, {"Không đủ vàng.", "Not enough gold."}), false;
    }
    c.gold -= goldFor(piece);
    return true;
}

// The order matters: pay, send the new purse, draw, then raise. The price depends on the level
// before the raise, and the payment stands whether the draw succeeds or fails.
void attemptLevelUp(const LevelUpAsk& a, int8_t currency) {
    if (!a.piece) return a.w.note(a.what + " refused: not in the bag");
    if (!payForLevelUp(a, currency)) return;
    const int connection = a.connection;
    add(a.out, connection, cmd::UPDATE_INVENTORY, moneyOf(a.c));
    // A draw below 50 succeeds. The draw comes from the world's own roll, which keeps a run
    // repeatable from its seed, so another source of chance should not be used here.
    const bool success = a.w.roll(0, 99) < 50;
    if (success) {
        a.piece->upgrade = static_cast<int8_t>(a.piece->upgrade + 1);
        // The item list goes out on success alone, because a failure leaves the piece as it was.
        sendBag(connection, a.c, CAT_ITEM, a.out);
    }
    // Read after the possible raise: a success from +4 reports 5 and a failure reports 4.
    const std::string level = std::to_string(a.piece->upgrade);
    a.answer(success ? text(STEP_SUCCESS, say(connection, Said{"Thành công: +" + level, "It worked: +" + level}))
                     : text(STEP_FAILURE, say(connection, Said{"Lần này chưa được.", "Not this time."})));
    a.w.note(a.what + " currency=" + std::to_string(currency) + (success ? " ok level=" : " failed level=") + level);
}

// Luck and insurance: the benches sell none, so each answers that none is set.
void answerSupport(const LevelUpAsk& a, int8_t type, int8_t count) {
    BodyWriter b;
    // The request's type is sent back as the answer's step, which works because these three
    // requests are numbered by the STEP_ values themselves.
    b.byte(type).byte(0).shortv(a.id);
    // The insurance answer of the super bench is one byte longer than the others. The compass
    // bench and the other two kinds of support must not get that byte.
    if (type == STEP_INSURANCE && !a.compass()) b.byte(count);
    a.answer(b.take());
    a.w.note(a.what + " no such support");
}

// Both levelling benches enter here and differ by the command to answer on and the name for the
// log. Every field is read whatever the type is, because all types share one body shape; the
// currency matters to the attempt and the count to the support answer.
void onLevelUp(int8_t command, const char* bench, WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    const int8_t currency = r.byte();
    const int8_t count = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const LevelUpAsk a{w,
                       connection,
                       out,
                       command,
                       *c,
                       id,
                       held(*c, CAT_ITEM, id),
                       std::string(bench) + " type=" + std::to_string(type) + " item=" + std::to_string(id)};
    // Nothing on the server requires a put or a price request before an attempt: each type is
    // judged by itself from the id it names and the bag as it is now.
    switch (type) {
        case TYPE_PUT: return placeOnBench(a);
        case TYPE_PRICE: return priceLevelUp(a);
        case TYPE_ATTEMPT: return attemptLevelUp(a, currency);
        case STEP_LUCK:
        case STEP_SECOND_INSURANCE:
        case STEP_INSURANCE: return answerSupport(a, type, count);
        default: w.note(a.what + " not answered"); return;
    }
}

void onSuper(WorldState& w, int connection, const Bytes& body, Replies& out) {
    onLevelUp(cmd::UPGRADE_SUPER_ITEM, "super", w, connection, body, out);
}
void onCompass(WorldState& w, int connection, const Bytes& body, Replies& out) {
    onLevelUp(cmd::UPGRADE_COMPASS, "compass", w, connection, body, out);
}

// The power-fruit bench and the multi-merge share one command. The multi-merge's recipe: four
// twine and two small flasks make a storm lantern.
constexpr int8_t FRUIT_OPEN = 8, FRUIT_SET = 9, FRUIT_ERROR = 11, FRUIT_RESULT = 12, MERGE_OPEN = 20, MERGE_RESULT = 21;
// The actions share the command's number space with the answers above: 9 asks to put a skill in
// and is also the answer FRUIT_SET, and 12 and 20 double in the same way. Keep the two sets of
// names apart when reading a message.
constexpr int8_t ACTION_FRUIT_PUT = 9, ACTION_FRUIT_START = 12, ACTION_MERGE = 20;
// One line of the recipe, used for the two inputs and for the product. The icon is only sent to
// the client; id, category and need decide what leaves and enters the bag.
struct Ingredient {
    int16_t id;
    int16_t need;
    int8_t category;
    int16_t icon;
};
const Ingredient kMergeIn[] = {{kTwine, 4, CAT_POTION_MATERIAL, 3}, {0, 2, CAT_POTION, 0}};
const Ingredient kMergeOut = {kLantern, 1, CAT_POTION_MATERIAL, 2};
constexpr int32_t kMergeGold = 300;

Bytes mergeRecipe(int connection) {
    BodyWriter b;
    // The 2 is the number of ingredient records written by the loop below, so it has to change
    // together with kMergeIn.
    b.byte(MERGE_OPEN).utf(say(connection, Said{"Ghép đèn bão", "Make a storm lantern"})).byte(2);
    for (const Ingredient& i : kMergeIn) b.shortv(i.id).shortv(i.need).byte(i.category).shortv(i.icon);
    b.intv(kMergeGold).shortv(0).intv(0);
    b.shortv(kMergeOut.id).shortv(kMergeOut.need).byte(kMergeOut.category).shortv(kMergeOut.icon).byte(100);
    return b.take();
}

// All tests run before anything is taken, so a refused merge leaves bag and purse untouched. The
// id and category in the request name the product wanted, not an ingredient, and must match the
// one recipe.
void merge(WorldState& w, int connection, Character& c, int16_t id, int8_t category, Replies& out) {
    const std::string what = "multiMerge of " + who(c);
    if (id != kMergeOut.id || category != kMergeOut.category) {
        w.note(what + " refused: no such recipe");
        add(out, connection, cmd::FRUIT_UPGRADE,
            text(FRUIT_ERROR, say(connection, Said{"Không có công thức đó.", "There is no such recipe."})));
        return;
    }
    // Every ingredient is checked before the first is taken. With four twine but a single flask
    // the merge stops here and the twine is kept.
    for (const Ingredient& i : kMergeIn) {
        if (countOf(c, i.category, i.id) < i.need) {
            w.note(what + " refused: short of " + std::to_string(i.id));
            BodyWriter b;
            b.byte(MERGE_RESULT)
                .byte(0)
                .utf(say(connection, Said{"Thiếu nguyên liệu.", "Some ingredients are missing."}));
            add(out, connection, cmd::FRUIT_UPGRADE, b.take());
            return;
        }
    }
    if (c.gold < kMergeGold) {
        w.note(what + " refused: gold=" + std::to_string(c.gold));
        BodyWriter b;
        b.byte(MERGE_RESULT).byte(0).utf(say(connection, Said{"Không đủ vàng.", "Not enough gold."}));
        add(out, connection, cmd::FRUIT_UPGRADE, b.take());
        return;
    }
    c.gold -= kMergeGold;
    for (const Ingredient& i : kMergeIn) {
        // The lookup cannot give null here: the loop above found at least need of each ingredient,
        // need is above zero, and no entry has been removed since.
        BagItem* b = held(c, i.category, i.id);
        b->count = static_cast<int16_t>(b->count - i.need);
    }
    // Empty stacks are removed in one pass after the counts are settled, so the loop above works
    // on a bag whose entries do not move. Pieces of CAT_ITEM are left out of the sweep whatever
    // their count.
    c.bag.erase(std::remove_if(c.bag.begin(), c.bag.end(),
                               [](const BagItem& b) { return b.category != CAT_ITEM && b.count <= 0; }),
                c.bag.end());
    // The product joins a stack the character already has, or starts a new one. The lookup must
    // come after the erase, which may have moved the entries.
    if (BagItem* made = held(c, kMergeOut.category, kMergeOut.id))
        made->count = static_cast<int16_t>(made->count + kMergeOut.need);
    else
        c.bag.push_back({kMergeOut.category, kMergeOut.id, kMergeOut.need, {}, 0, 0});
    // The inputs lie in two categories and the product in the first of them, so these two lists
    // and the purse cover everything the merge changed.
    sendBag(connection, c, CAT_POTION_MATERIAL, out);
    sendBag(connection, c, CAT_POTION, out);
    add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(c));
    BodyWriter b;
    b.byte(MERGE_RESULT).byte(1).utf(say(connection, Said{"Xong một đèn bão.", "One storm lantern, done."}));
    add(out, connection, cmd::FRUIT_UPGRADE, b.take());
    w.note(what + " made lanterns=" + std::to_string(countOf(c, kMergeOut.category, kMergeOut.id)));
}

// Two benches share this command, and the action byte tells them apart. The category and count are
// read for every action since the body has one shape, though starting the fruit uses neither.
void onFruit(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int16_t count = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    CraftBook& book = bookOf(w, *c);
    const std::string what =
        "fruit action=" + std::to_string(action) + " item=" + std::to_string(id) + " of " + who(*c);
    switch (action) {
        case ACTION_MERGE: merge(w, connection, *c, id, category, out); return;
        case ACTION_FRUIT_PUT: {
            // Only the character's own attack skills take a fruit.
            if (category != CAT_ITEM_SKILL || (id != firstSkillOf(*c) && id != secondSkillOf(*c))) {
                w.note(what + " refused: not a skill of the character");
                add(out, connection, cmd::FRUIT_UPGRADE,
                    text(FRUIT_ERROR,
                         say(connection, Said{"Kỹ năng này không nhận trái.", "That skill takes no fruit."})));
                return;
            }
            // The choice is kept in the book because the start request is checked against it.
            // openBench sets it back to -1, so a skill placed in an earlier opening does not
            // count.
            book.fruitSkill = id;
            BodyWriter b;
            b.byte(FRUIT_SET).byte(0).shortv(id).byte(CAT_ITEM_SKILL).shortv(count);
            add(out, connection, cmd::FRUIT_UPGRADE, b.take());
            w.note(what + " placed");
            return;
        }
        case ACTION_FRUIT_START: {
            // A negative fruitSkill means nothing is in place. It is tested apart from the id, or
            // a request naming -1 would match the empty slot.
            if (book.fruitSkill < 0 || id != book.fruitSkill) {
                w.note(what + " refused: no skill in place");
                add(out, connection, cmd::FRUIT_UPGRADE,
                    text(FRUIT_ERROR, say(connection, Said{"Hãy đặt kỹ năng vào trước.", "Put a skill in first."})));
                return;
            }
            // The skill stays in place after either result, so the player may start again without
            // putting it in once more.
            const bool ok = w.roll(0, 1) == 0;
            BodyWriter b;
            b.byte(FRUIT_RESULT)
                .byte(ok ? 1 : 0)
                .utf(say(connection, ok ? Said{"Trái đã ngấm vào kỹ năng.", "The fruit took to the skill."}
                                        : Said{"Trái chưa ngấm.", "The fruit did not take."}));
            add(out, connection, cmd::FRUIT_UPGRADE, b.take());
            w.note(what + (ok ? " ok" : " failed"));
            return;
        }
        default: w.note(what + " not answered"); return;
    }
}

// The socket benches, opened from the rebuild entry or the gem stall's menu: socketing (a piece
// and a gem put in, the gem set in the piece), drilling (a piece gets another hole, for gold),
// taking gems out (the piece's gems go back to the bag) and combining gems (three of a kind make
// one of the next). What sits in each bench's slots is kept until the next opening.
constexpr int8_t RE_SOCKET = 1, RE_DRILL = 2, RE_TAKE_OUT = 3, RE_COMBINE = 4;
// What the server answers with. The kinds above, these answers and the request actions below are
// three separate numberings that overlap: 4 is the combining bench, the answer for a gem set, and
// the request to set one.
constexpr int8_t RE_OPEN = 0, RE_SET = 1, RE_ERROR = 3, RE_SOCKETED = 4, RE_COMBINED = 5, RE_TAKEN_OUT = 6,
                 RE_DRILLED = 7;
// The three drill actions differ by the charm the client names; onRebuild treats them as one.
constexpr int8_t RE_ACTION_PUT = 1, RE_ACTION_SOCKET = 4, RE_ACTION_COMBINE = 5, RE_ACTION_TAKE_OUT = 6,
                 RE_ACTION_DRILL = 7, RE_ACTION_DRILL_CHARM = 33, RE_ACTION_DRILL_FINE_CHARM = 34;
// The gem stall's gems are potions, as the socket benches take them.
constexpr int8_t CAT_GEM = CAT_POTION;
constexpr int kGemsPerCombine = 3;
constexpr int32_t kDrillGold = 200;

bool isGem(int16_t id) { return isGemPotion(id); }

// Stands apart from RebuildAsk so that the log line and the RE_ERROR answer are built in one
// place; RebuildAsk::error hands it the bench's fields.
void rebuildError(WorldState& w, int connection, const std::string& what, const char* why, const Said& said,
                  Replies& out) {
    w.note(what + " refused: " + why);
    add(out, connection, cmd::REBUILD_ITEM, text(RE_ERROR, say(connection, said)));
}

// Takes count of a stack out of the bag; false when it holds fewer.
bool takeFromBag(Character& c, int8_t category, int16_t id, int count) {
    BagItem* b = held(c, category, id);
    // Nothing is changed on this path, so a caller may use the result as its test and its payment
    // in one, as socketGem and combineGems do.
    if (!b || b->count < count) return false;
    b->count = static_cast<int16_t>(b->count - count);
    // The entry's index comes from its distance to the start of the bag. After the erase b no
    // longer refers to this stack, so it must not be read again.
    if (b->count <= 0) c.bag.erase(c.bag.begin() + (b - c.bag.data()));
    return true;
}

// Adds to an existing stack when there is one. Otherwise it appends an entry, which can move the
// whole bag in memory and leave pointers from held stale.
void putInBag(Character& c, int8_t category, int16_t id, int count) {
    if (BagItem* b = held(c, category, id)) {
        b->count = static_cast<int16_t>(b->count + count);
        return;
    }
    c.bag.push_back({category, id, static_cast<int16_t>(count), {}, 0, 0});
}

// One request at the socket bench: the bench open, who asks, its book and the line the world's
// log notes.
struct RebuildAsk {
    WorldState& w;
    int connection;
    Replies& out;
    Character& c;
    CraftBook& book;
    // The bench the client says it is working at. onRebuild compares it with the one the book has
    // open before any handler runs, so the handlers may rely on it.
    int8_t kind;
    int16_t id;
    std::string what;
    void error(const char* why, const Said& said) const { rebuildError(w, connection, what, why, said, out); }
    // The bench's answer, and the gems of the bag as they are now.
    void done(int8_t op, const Said& said) const {
        add(out, connection, cmd::REBUILD_ITEM, text(op, say(connection, said)));
        sendBag(connection, c, CAT_GEM, out);
    }
};

const Said kNoPiece{"Hãy đặt một món đồ vào trước.", "Put a piece in first."};

// A piece or gems put in one of the bench's slots.
void putOnRebuild(const RebuildAsk& a, int8_t category, int16_t count) {
    // A thing put in a slot stays in the bag; the book notes its id alone. It can be gone by the
    // next request, so the later steps look in the bag again.
    const BagItem* b = held(a.c, category, a.id);
    if (!b) return a.error("not in the bag", {"Món này không có trong túi.", "That is not in your bag."});
    const bool piece = category == CAT_ITEM;
    // The socket bench takes a piece or a gem, the combining bench gems alone, and the drilling
    // and taking-out benches pieces alone.
    const bool fits = a.kind == RE_SOCKET    ? piece || (category == CAT_GEM && isGem(a.id))
                      : a.kind == RE_COMBINE ? category == CAT_GEM && isGem(a.id)
                                             : piece;
    if (!fits) return a.error("does not fit", {"Món này không đặt vào đây được.", "That does not go in here."});
    // Only the combining bench counts, and the amount is held between 1 and the stack: asking for
    // 10 from a stack of 7 places 7, and asking for 0 places 1. Other benches place one.
    const int16_t placed =
        static_cast<int16_t>(a.kind == RE_COMBINE ? std::max<int>(1, std::min<int>(count, b->count)) : 1);
    // Piece and gem have slots of their own, so at the socket bench they can be put in either
    // order and the second does not push out the first.
    if (piece)
        a.book.rebuildPiece = a.id;
    else
        a.book.rebuildGem = a.id;
    a.book.rebuildCount = placed;
    BodyWriter set;
    set.byte(RE_SET).shortv(a.id).byte(category).shortv(placed);
    add(a.out, a.connection, cmd::REBUILD_ITEM, set.take());
    a.w.note(a.what + " placed count=" + std::to_string(placed));
}

void socketGem(const RebuildAsk& a, BagItem* piece) {
    CraftBook& book = a.book;
    if (!piece) return a.error("no piece", kNoPiece);
    // The test also does the taking: when a gem is in the slot, takeFromBag removes it from the
    // bag. An empty slot is caught first by the negative id, and a gem that has left the bag since
    // gives the same refusal.
    if (book.rebuildGem < 0 || !takeFromBag(a.c, CAT_GEM, book.rebuildGem, 1))
        return a.error("no gem", {"Hãy đặt một viên đá quý vào.", "Put a gem in."});
    book.socketed[piece->id].push_back(book.rebuildGem);
    // Emptying the slot means that the next gem has to be put in by a new request, while the piece
    // stays on the bench.
    book.rebuildGem = -1;
    a.done(RE_SOCKETED, {"Đá quý đã khảm vào " + piece->name.vi + ".",
                         "The gem is set in " + piece->name.in(Language::English) + "."});
    a.w.note(a.what + " socketed gems=" + std::to_string(book.socketed[piece->id].size()));
}

// The id in the request must match the piece in the slot, so a message about another piece does
// not spend the gold. The purse is sent before the bench's own answer.
void drillSocket(const RebuildAsk& a, const BagItem* piece) {
    if (!piece || a.id != piece->id) return a.error("no piece", kNoPiece);
    if (a.c.gold < kDrillGold) return a.error("gold", {"Không đủ vàng.", "Not enough gold."});
    a.c.gold -= kDrillGold;
    add(a.out, a.connection, cmd::UPDATE_INVENTORY, moneyOf(a.c));
    a.done(RE_DRILLED,
           {piece->name.vi + " có thêm một lỗ khảm.", piece->name.in(Language::English) + " has one more socket."});
    a.w.note(a.what + " drilled gold=" + std::to_string(a.c.gold));
}

void takeGemsOut(const RebuildAsk& a, const BagItem* piece) {
    if (!piece || a.id != piece->id) return a.error("no piece", kNoPiece);
    // A reference into the book, not the bag, so it stays good while putInBag changes the bag
    // below.
    auto& gems = a.book.socketed[piece->id];
    if (gems.empty()) return a.error("no gems set", {"Món này chưa khảm viên đá nào.", "No gem is set in that piece."});
    // Counted before the list is cleared, because the answer and the log both need the number.
    const size_t n = gems.size();
    // The gems go back one at a time and join stacks of their kind. Each call may move the bag's
    // entries, so piece is not read after this loop starts.
    for (int16_t gem : gems) putInBag(a.c, CAT_GEM, gem, 1);
    gems.clear();
    a.done(RE_TAKEN_OUT, {"Đã lấy " + std::to_string(n) + " viên đá ra.", std::to_string(n) + " gems taken out."});
    a.w.note(a.what + " taken out gems=" + std::to_string(n));
}

// Three gems of a kind make one of the next.
void combineGems(const RebuildAsk& a, int16_t count) {
    CraftBook& book = a.book;
    // The position in kGemPotions is the gem's rank, and the entry after it is what three of them
    // become. Changing the order of that table changes what is made.
    const int16_t* kindAt = std::find(std::begin(kGemPotions), std::end(kGemPotions), a.id);
    if (a.id != book.rebuildGem || kindAt == std::end(kGemPotions))
        return a.error("no gem", {"Hãy đặt đá quý vào.", "Put gems in."});
    // The last kind has no successor. This test must come before kindAt[1] is read, or the read
    // would go past the table.
    if (kindAt + 1 == std::end(kGemPotions))
        return a.error("the finest gem", {"Đá này đã là loại quý nhất.", "That is the finest gem there is."});
    // Whole groups of three: asking for 8 with 7 placed gives 7 / 3 = 2 gems made from 6, and the
    // seventh stays in the bag. A count below 3, zero or negative gives less than 1 and is
    // refused.
    const int made = std::min<int>(count, book.rebuildCount) / kGemsPerCombine;
    // The group count is tested first, so takeFromBag runs only for a real amount. It also refuses
    // when the stack has shrunk since the gems were placed.
    if (made < 1 || !takeFromBag(a.c, CAT_GEM, a.id, made * kGemsPerCombine))
        return a.error("too few", {"Cần ba viên cùng loại.", "Three of a kind are needed."});
    putInBag(a.c, CAT_GEM, kindAt[1], made);
    // The slot is emptied even if some gems are left over, so another round starts with a new put.
    book.rebuildGem = -1;
    book.rebuildCount = 0;
    BodyWriter b;
    b.byte(RE_COMBINED)
        .utf(say(a.connection,
                 Said{"Đã ghép được " + std::to_string(made) + " viên.", std::to_string(made) + " made."}));
    b.shortv(0).shortv(kindAt[1]).shortv(static_cast<int16_t>(made)).byte(CAT_GEM);
    add(a.out, a.connection, cmd::REBUILD_ITEM, b.take());
    sendBag(a.connection, a.c, CAT_GEM, a.out);
    a.w.note(a.what + " combined made=" + std::to_string(made));
}

// Splits the request by bench and action. Each pair has one handler, and a pair that does not
// belong together, such as drilling at the combining bench, is logged and gets no answer.
void onRebuild(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t kind = r.byte();
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int16_t count = r.shortv();
    // The trailing short is optional, so it is read only if bytes are left. Its value is dropped,
    // but it must be consumed or the exact-length test below would refuse the message.
    if (r.remaining() > 0) r.shortv();  // a charm or hammer, none stocked here
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    CraftBook& book = bookOf(w, *c);
    const RebuildAsk a{
        w,
        connection,
        out,
        *c,
        book,
        kind,
        id,
        "rebuild kind=" + std::to_string(kind) + " action=" + std::to_string(action) + " item=" + std::to_string(id)};
    // openSocketBench sets the open kind and clears the slots. Insisting on that kind keeps what
    // was placed at one bench from being used at another.
    if (kind != book.rebuildKind) return a.error("another bench", {"Bàn này chưa mở.", "That bench is not open."});
    if (action == RE_ACTION_PUT) return putOnRebuild(a, category, count);
    // The piece is found anew from the id in the book on every request, and is null when the slot
    // is empty or the piece has left the bag. Each handler that takes it tests for that.
    BagItem* piece = book.rebuildPiece >= 0 ? held(*c, CAT_ITEM, book.rebuildPiece) : nullptr;
    // clang-format off
    const bool drill = action == RE_ACTION_DRILL || action == RE_ACTION_DRILL_CHARM || action == RE_ACTION_DRILL_FINE_CHARM;
    if (kind == RE_SOCKET && action == RE_ACTION_SOCKET) socketGem(a, piece);
    else if (kind == RE_DRILL && drill) drillSocket(a, piece);
    else if (kind == RE_TAKE_OUT && action == RE_ACTION_TAKE_OUT) takeGemsOut(a, piece);
    else if (kind == RE_COMBINE && action == RE_ACTION_COMBINE) combineGems(a, count);
    else w.note(a.what + " not answered");
    // clang-format on
}

// One request at a bench that answers on its own command and refuses in a dialog (the
// transfer and the costume benches): who asks, the book of the bench and the line the world's
// log notes.
struct BenchAsk {
    WorldState& w;
    int connection;
    Replies& out;
    int8_t command;
    Character& c;
    CraftBook& book;
    std::string what;
    // The bench's own command goes with every answer, while refusals take another way out, through
    // the world's refuse.
    void answer(Bytes body) const { add(out, connection, command, std::move(body)); }
    void refuse(const std::string& why, const Said& said) const {
        w.note(what + " refused: " + why);
        w.refuse(connection, say(connection, said), out);
    }
};

// The transfer bench moves a low piece's level onto a high piece, for rubies.
constexpr int8_t TR_OPEN = 0, TR_PUT = 1, TR_PRICE = 2, TR_DONE = 3;
// One flat price, whatever the number of levels moved.
constexpr int16_t kTransferPrice = 20;

// The first piece goes to the low side, the next to the high side.
void putOnTransfer(const BenchAsk& a, int16_t id) {
    if (!held(a.c, CAT_ITEM, id))
        return a.refuse("not in the bag", {"Món này không có trong túi.", "That is not in your bag."});
    // An empty low side, or the piece already on it, means the low side; anything else goes to the
    // high side and replaces what was there. Putting 5, 9, 5, 12 in that order gives low 5, high
    // 9, low 5 again, then high 12.
    const int8_t side = a.book.transferLow < 0 || a.book.transferLow == id ? 0 : 1;
    (side == 0 ? a.book.transferLow : a.book.transferHigh) = id;
    a.answer(BodyWriter().byte(TR_PUT).byte(side).shortv(id).take());
    a.w.note(a.what + " side=" + std::to_string(side));
}

// The rubies paid, the low piece's level moves onto the high piece and the bench empties.
void moveLevel(const BenchAsk& a, BagItem& low, BagItem& high) {
    // Called by transferLevel, which has already made sure that low and high are two pieces and
    // that low has the greater level. Nothing here adds or removes a bag entry, so both references
    // hold throughout.
    if (a.c.gems < kTransferPrice) return a.refuse("rubies", {"Không đủ ruby.", "Not enough rubies."});
    a.c.gems -= kTransferPrice;
    add(a.out, a.connection, cmd::UPDATE_INVENTORY, moneyOf(a.c));
    // Since low is known to be the greater, the result is its level: a +7 moved onto a +3 gives +7
    // and leaves the first piece at +0.
    high.upgrade = std::max(high.upgrade, low.upgrade);
    low.upgrade = 0;
    // Both sides are emptied, so repeating the request is refused by the check of the sides in
    // transferLevel and cannot charge twice.
    a.book.transferLow = a.book.transferHigh = -1;
    sendBag(a.connection, a.c, CAT_ITEM, a.out);
    a.answer(BodyWriter()
                 .byte(TR_DONE)
                 .utf(say(a.connection, Said{"Đã chuyển cấp.", "The level moved over."}))
                 .byte(high.upgrade)
                 .take());
    a.w.note(a.what + " moved level=" + std::to_string(high.upgrade));
}

// The price of a move or the move itself: both need the two pieces on their sides and a level
// to move.
void transferLevel(const BenchAsk& a, int8_t type, int16_t left, int16_t right) {
    BagItem* low = held(a.c, CAT_ITEM, left);
    BagItem* high = held(a.c, CAT_ITEM, right);
    // The request must name the same pieces the book has on the two sides. With an empty side the
    // book holds -1, so an ordinary id does not match it.
    if (!low || !high || left == right || left != a.book.transferLow || right != a.book.transferHigh)
        return a.refuse("pieces not in place", {"Hãy đặt hai món khác nhau vào.", "Put two different pieces in."});
    // A move that raises nothing would take the rubies and leave the receiving piece's own level
    // to chance; it is refused with what would be lost.
    if (low->upgrade <= high->upgrade) {
        const std::string from = std::to_string(low->upgrade), to = std::to_string(high->upgrade);
        return a.refuse("nothing to move", {low->name.vi + " (+" + from + ") không có cấp nào hơn " + high->name.vi +
                                                " (+" + to + ") để chuyển: chuyển hóa sẽ mất ruby mà không được gì.",
                                            low->name.in(Language::English) + " (+" + from + ") has no level above " +
                                                high->name.in(Language::English) + " (+" + to +
                                                ") to move: the rubies would be spent for nothing."});
    }
    // The tests above run for the price and for the move alike, so a client that skips the price
    // question meets the same conditions.
    if (type == TR_DONE) return moveLevel(a, *low, *high);
    a.answer(BodyWriter().byte(TR_PRICE).shortv(kTransferPrice).take());
    a.w.note(a.what + " priced ruby=" + std::to_string(kTransferPrice));
}

void onTransfer(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t left = r.shortv();
    // A put names one piece and the other two requests name two. Reading the second id for those
    // types alone lets the exact-length test below fit all three.
    const int16_t right = type == TR_PRICE || type == TR_DONE ? r.shortv() : -1;
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const BenchAsk a{w,
                     connection,
                     out,
                     cmd::CHUYEN_HOA,
                     *c,
                     bookOf(w, *c),
                     "transfer type=" + std::to_string(type) + " item=" + std::to_string(left)};
    if (type == TR_PUT) return putOnTransfer(a, left);
    if (type == TR_PRICE || type == TR_DONE) return transferLevel(a, type, left, right);
    w.note(a.what + " not answered");
}

// The journey badge and its stones, and the map of the villages the journey passes.
constexpr int8_t JR_OPEN = 0, JR_SET_LIST = 1, JR_SET = 2, JR_UNSET = 3, JR_MAP = 4;
// The name and info are shown to the player; the id is what the book keeps and the client sends
// back.
struct Stone {
    int16_t id;
    Said name;
    int16_t icon;
    Said info;
};
const Stone kStones[] = {
    {601, {"Đá Gió Bấc", "North-wind stone"}, 0, {"Gió bấc thổi thuận buồm.", "A north wind fills the sails."}},
    {602, {"Đá Sóng Bạc", "Silver-wave stone"}, 1, {"Sóng bạc dẫn lối về bến.", "Silver waves lead home."}},
    {603, {"Đá Mặt Trời", "Sun stone"}, 2, {"Nắng sớm soi đường biển.", "Morning sun lights the sea road."}},
};
const Said kVillages[] = {
    {"Bến Sỏi", ""}, {"Rừng Tre Gió", ""}, {"Mũi Đá Xám", ""}, {"Làng Chài Xa", "The Far Fishing Village"}};

// Returns a pointer into the fixed table, which stays good for the life of the program, or null
// for an unknown id.
const Stone* stoneOf(int16_t id) {
    for (const Stone& s : kStones) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

// Used for stones that are loose. stonesSet writes its records by hand because they lack the zero
// byte between id and icon, so the two layouts must not be merged.
void stoneRecord(BodyWriter& b, const Stone& s, int connection) {
    b.utf(say(connection, s.name)).byte(CAT_POTION).shortv(s.id).byte(0).shortv(s.icon).utf(say(connection, s.info));
}

Bytes stonesSet(const CraftBook& book, int connection) {
    BodyWriter b;
    b.byte(JR_SET_LIST).byte(static_cast<int>(book.stonesSet.size()));
    for (int16_t id : book.stonesSet) {
        // The lookup is dereferenced without a test, so every id in the book's stonesSet must be
        // in kStones. onJourney keeps to this by adding an id only after stoneOf has found it.
        const Stone& s = *stoneOf(id);
        b.utf(say(connection, s.name)).byte(CAT_POTION).shortv(s.id).shortv(s.icon).utf(say(connection, s.info));
    }
    return b.take();
}

// Lists the stones of the table that are not set, in the table's order. With 602 set, the answer
// holds 601 and 603 and a count of 2.
Bytes journeyBench(const CraftBook& book, int connection) {
    BodyWriter b;
    std::vector<const Stone*> loose;
    for (const Stone& s : kStones) {
        if (std::find(book.stonesSet.begin(), book.stonesSet.end(), s.id) == book.stonesSet.end()) loose.push_back(&s);
    }
    b.byte(JR_OPEN)
        .shortv(5)
        .utf(say(connection, Said{"Huy hiệu Hành Trình", "The journey badge"}))
        .byte(static_cast<int>(loose.size()));
    for (const Stone* s : loose) stoneRecord(b, *s, connection);
    return b.take();
}

Bytes journeyMap(int connection) {
    BodyWriter b;
    b.byte(JR_MAP)
        .utf(say(connection, Said{"Bản đồ hành trình", "The journey map"}))
        .byte(static_cast<int>(std::size(kVillages)));
    int16_t icon = 0;
    // The icon is the village's place in the list, 0 to 3, so reordering kVillages also changes
    // which icon goes with which name.
    for (const Said& v : kVillages) b.utf(say(connection, v)).shortv(icon++);
    return b.take();
}

void onJourney(WorldState& w, int connection, const Bytes& body, Replies& out) {
    const auto ask = actionOn(w, connection, body);
    if (!ask) return;
    const auto [action, id, c] = *ask;
    CraftBook& book = bookOf(w, *c);
    const std::string what = "journey action=" + std::to_string(action) + " stone=" + std::to_string(id);
    const Stone* s = stoneOf(id);
    const bool set = std::find(book.stonesSet.begin(), book.stonesSet.end(), id) != book.stonesSet.end();
    // A stone already set is refused, which keeps each id at most once in the list.
    if (action == JR_SET && s && !set) {
        book.stonesSet.push_back(id);
        BodyWriter b;
        b.byte(JR_SET).shortv(id);
        add(out, connection, cmd::HANH_TRINH, b.take());
        // The confirmation is followed by the whole list, built after the stone was added, so the
        // client's view includes it.
        add(out, connection, cmd::HANH_TRINH, stonesSet(book, connection));
        w.note(what + " set stones=" + std::to_string(book.stonesSet.size()));
    } else if (action == JR_UNSET && s && set) {
        // Every match is erased, not just the first, so the stone is gone even if the list held it
        // twice.
        book.stonesSet.erase(std::remove(book.stonesSet.begin(), book.stonesSet.end(), id), book.stonesSet.end());
        BodyWriter b;
        b.byte(JR_UNSET);
        stoneRecord(b, *s, connection);
        add(out, connection, cmd::HANH_TRINH, b.take());
        w.note(what + " taken out stones=" + std::to_string(book.stonesSet.size()));
    } else {
        w.note(what + " refused");
    }
}

// Mastery points: three attributes, each raised a point at a time up to its maximum.
constexpr int8_t MAX_ALL = 0, MAX_ONE = 1, MAX_OPEN = 2;
// The maximum belongs to the attribute and is sent to the client, but onMastery tests it again
// when a point is spent.
struct Mastery {
    int16_t id;
    Said name;
    int16_t max;
};
const Mastery kMastery[] = {
    {0, {"Sức mạnh", "Strength"}, 10}, {1, {"Nhanh nhẹn", "Agility"}, 10}, {2, {"Bền bỉ", "Endurance"}, 5}};

Bytes masteryList(const CraftBook& book, int connection) {
    BodyWriter b;
    b.byte(MAX_ALL).shortv(book.masteryPoints).byte(static_cast<int>(std::size(kMastery)));
    for (const Mastery& m : kMastery) {
        // An attribute with no entry in the book counts as 0. Using find keeps this listing from
        // adding entries, which the const book would not allow anyway.
        auto it = book.mastery.find(m.id);
        b.shortv(m.id).utf(say(connection, m.name)).shortv(it == book.mastery.end() ? 0 : it->second).shortv(m.max);
    }
    return b.take();
}

void onMastery(WorldState& w, int connection, const Bytes& body, Replies& out) {
    const auto ask = actionOn(w, connection, body);
    if (!ask) return;
    const auto [action, id, c] = *ask;
    CraftBook& book = bookOf(w, *c);
    const std::string what = "mastery attribute=" + std::to_string(id) + " of " + who(*c);
    const Mastery* m = nullptr;
    for (const Mastery& k : kMastery) {
        if (k.id == id) m = &k;
    }
    // The count test avoids creating an entry for an attribute that has no points yet. An unknown
    // id gives 0 here and is refused in the next step.
    const int16_t now = m && book.mastery.count(id) ? book.mastery[id] : 0;
    // With the maximum at 10, a value of 9 may still be raised and 10 may not. A refusal is
    // written to the log and the client gets no message.
    if (action != 0 || !m || book.masteryPoints <= 0 || now >= m->max) {
        w.note(what + " refused: points=" + std::to_string(book.masteryPoints));
        return;
    }
    // Value and remaining points change together: Agility at 9 with 3 points left becomes 10 with
    // 2 left, and both numbers go into the answer.
    const int16_t value = book.mastery[id] = static_cast<int16_t>(now + 1);
    --book.masteryPoints;
    BodyWriter b;
    b.byte(MAX_ONE).shortv(book.masteryPoints).shortv(id).shortv(value);
    add(out, connection, cmd::ONE_POINT_MAX_LEVEL, b.take());
    w.note(what + " value=" + std::to_string(value) + " points=" + std::to_string(book.masteryPoints));
}

// The costume bench lists the costume the character owns, at its level, and the twine it may
// add: each twine placed adds to the chance, each level of the costume takes from it.
constexpr int8_t SKIN_OPEN = 0, SKIN_SET = 1, SKIN_ATTEMPT = 2, SKIN_RESULT = 3, SKIN_ASK = 4, SKIN_LIST = 5,
                 SKIN_LUCK = 6;
constexpr int16_t kCostume = 0;
constexpr int8_t kCostumeSlots = 6, kTwineRate = 50, kRatePerLevel = 4, kTopCostumeLevel = 10;
constexpr int32_t kCostumeGold = 300;
const Said kCoat{"Áo lông hải âu", "Gull-feather coat"};

// One layout serves the opening of the bench and the refresh after an attempt, told apart by op.
// Level and twine count are read at the moment of the call, so call it after the changes it should
// show.
Bytes costumeList(int8_t op, const CraftBook& book, Character& c, int connection) {
    BodyWriter b;
    b.byte(op).byte(0).byte(1);
    b.shortv(kCostume)
        .utf(say(connection, kCoat))
        .utf(say(connection, Said{"Nhẹ như gió biển.", "Light as the sea wind."}));
    b.shortv(1).byte(book.costumeLevel);
    b.byte(1)
        .byte(CAT_POTION_MATERIAL)
        .shortv(kTwine)
        .shortv(countOf(c, CAT_POTION_MATERIAL, kTwine))
        .utf("")
        .shortv(3);
    return b.take();
}

Bytes costumeBench(WorldState& w, Character& c, int connection) {
    CraftBook& book = bookOf(w, c);
    // Opening starts with empty slots, so costume and twine from an earlier visit have to be put
    // in again.
    book.costumeSlots.clear();
    return costumeList(SKIN_OPEN, book, c, connection);
}

// Works from the slots as they are, so it must be read before they are cleared. Two twine at level
// 3 give 100 - 12 = 88; one at level 9 gives 50 - 36 = 14; no twine gives 0, since the result is
// not allowed below zero.
int costumeRate(const CraftBook& book) {
    int rate = 0;
    for (const auto& [slot, item] : book.costumeSlots)
        rate += slot > 0 && item.first == CAT_POTION_MATERIAL ? kTwineRate : 0;
    return std::max(0, rate - kRatePerLevel * book.costumeLevel);
}

const Said kNoCostume{"Hãy đặt trang phục vào trước.", "Put the costume in first."};
const Said kNoTwine{"Không đủ dây gai.", "Not enough twine."};
const Said kTopCostume{"Trang phục đã đạt cấp cao nhất.", "The costume is at its highest level."};

// The costume (slot 0) or a twine (the others) put in or taken out.
void setCostumeSlot(const BenchAsk& a, BodyReader& r) {
    const int8_t category = r.byte();
    const int16_t id = r.shortv();
    const int8_t slot = r.byte();
    const bool putIn = r.byte() != 0;
    // The slot comes from the client and becomes a key in the book, so it must lie in 0 to 5.
    if (!r.ok() || r.remaining() != 0 || slot < 0 || slot >= kCostumeSlots)
        return a.w.note(a.what + " refused: malformed");
    CraftBook& book = a.book;
    // Just two things fit: the one costume in slot 0 and twine in slots 1 to 5. The later steps
    // count on this when they tell twine from costume by category alone.
    const bool costume = category == CAT_ITEM_FASHION && id == kCostume && slot == 0;
    const bool twine = category == CAT_POTION_MATERIAL && id == kTwine && slot > 0;
    if (!costume && !twine)
        return a.refuse("does not fit", {"Món này không đặt vào đây được.", "That does not go in here."});
    // Twine needs the costume in place first. Taking something out has no such condition, so the
    // costume can leave while twine stays; asking and attempting are then refused until it is
    // back.
    if (twine && putIn && !book.costumeSlots.count(0)) return a.refuse("no costume", kNoCostume);
    // Counts the twine in the other slots, leaving out the one being set, so putting twine again
    // into a filled slot is not counted twice. With 2 twine in the bag and slots 1 and 2 filled,
    // slot 3 is refused while slot 2 is accepted again.
    int placedTwine = 0;
    // clang-format off
    for (const auto& [s, item] : book.costumeSlots) placedTwine += s > 0 && s != slot && item.first == CAT_POTION_MATERIAL;
    if (twine && putIn && placedTwine >= countOf(a.c, CAT_POTION_MATERIAL, kTwine)) return a.refuse("no twine", kNoTwine);
    // The twine is only noted here and stays in the bag until the attempt uses it.
    if (putIn) book.costumeSlots[slot] = {category, id};
    else book.costumeSlots.erase(slot);
    // clang-format on
    BodyWriter b;
    b.byte(SKIN_SET).byte(category).shortv(id).byte(twine ? kTwineRate : 0).byte(slot).byte(putIn ? 1 : 0);
    b.intv(kCostumeGold).shortv(0).intv(0);
    a.answer(b.take());
    // The rate is worked out after the slot has changed, so the log shows the chance the player
    // would have now.
    a.w.note(a.what + " slot=" + std::to_string(slot) + (putIn ? " put in" : " taken out") +
             " rate=" + std::to_string(costumeRate(book)));
}

// Names the next level and the price without charging anything. The chance goes to the log and not
// into the question.
void askCostume(const BenchAsk& a, BodyReader& r) {
    const int16_t id = r.shortv();
    if (!r.ok() || r.remaining() != 0) return;
    if (id != kCostume || !a.book.costumeSlots.count(0)) return a.refuse("no costume", kNoCostume);
    // attemptCostume repeats this test, because a client can send the attempt without asking
    // first.
    if (a.book.costumeLevel >= kTopCostumeLevel) return a.refuse("top level", kTopCostume);
    const std::string next = std::to_string(a.book.costumeLevel + 1), gold = std::to_string(kCostumeGold);
    BodyWriter b;
    b.byte(SKIN_ASK).utf(say(
        a.connection, Said{"Nâng " + kCoat.vi + " lên +" + next + " với " + gold + " vàng?",
                           "Raise the " + kCoat.in(Language::English) + " to +" + next + " for " + gold + " gold?"}));
    b.shortv(id);
    a.answer(b.take());
    a.w.note(a.what + " asked rate=" + std::to_string(costumeRate(a.book)));
}

// What the bench holds, as the attempt names it (category, id, slot by slot); false when the
// request is malformed.
bool readPlaced(BodyReader& r, std::vector<std::pair<int8_t, int16_t>>& sent) {
    // The count is a signed byte. Zero or a negative one skips the loop and fails the final test,
    // and a count larger than the body stops the loop as soon as a read fails.
    const int n = r.byte();
    for (int i = 0; i < n && r.ok(); ++i) {
        // The message has the id before the category, while the stored pair has the category first
        // to match the book's slots. Reading the id in a statement of its own fixes that order.
        const int16_t id = r.shortv();
        sent.emplace_back(r.byte(), id);
    }
    return r.ok() && r.remaining() == 0 && n >= 1;
}

// The twine the attempt used leaves the bag.
void useTwine(Character& c, int twine) {
    // Without twine there may be no stack to look up, so this return must come before the pointer
    // is used. For a positive amount the caller has already checked that the bag holds enough.
    if (twine <= 0) return;
    BagItem* t = held(c, CAT_POTION_MATERIAL, kTwine);
    t->count = static_cast<int16_t>(t->count - twine);
    if (t->count <= 0) c.bag.erase(c.bag.begin() + (t - c.bag.data()));
}

// All the refusals come before the gold and twine are taken. After that the price stands, whether
// or not the level rises.
void attemptCostume(const BenchAsk& a, BodyReader& r) {
    std::vector<std::pair<int8_t, int16_t>> sent;
    if (!readPlaced(r, sent)) return a.w.note(a.what + " refused: malformed");
    CraftBook& book = a.book;
    Character& c = a.c;
    std::vector<std::pair<int8_t, int16_t>> placed;
    for (const auto& [slot, item] : book.costumeSlots) placed.push_back(item);
    // The client's list must equal the book's entry for entry and in the same order, so the player
    // is not charged for something other than what the bench holds. Slot 0 is tested too, since
    // twine alone could match.
    if (sent != placed || !book.costumeSlots.count(0))
        return a.refuse("not what the bench holds", {"Hãy đặt lại đồ vào bàn.", "Put the pieces in again."});
    if (book.costumeLevel >= kTopCostumeLevel) return a.refuse("top level", kTopCostume);
    if (c.gold < kCostumeGold) return a.refuse("gold", {"Không đủ vàng.", "Not enough gold."});
    const int twine = static_cast<int>(
        std::count_if(placed.begin(), placed.end(), [](const auto& p) { return p.first == CAT_POTION_MATERIAL; }));
    // The bag is counted again because twine placed earlier is not reserved and may have been used
    // elsewhere, for instance by a merge.
    if (twine > countOf(c, CAT_POTION_MATERIAL, kTwine)) return a.refuse("no twine", kNoTwine);
    const int rate = costumeRate(book);
    c.gold -= kCostumeGold;
    useTwine(c, twine);
    // The draw must fall below the rate. With a rate of 88 a draw of 87 succeeds and 88 fails; a
    // rate of 0 is beaten by no draw from 0 up.
    const bool success = a.w.roll(0, 99) < rate;
    if (success) ++book.costumeLevel;
    // The slots empty after success and failure alike, because the twine they named has been used.
    // The rate was saved earlier for the log.
    book.costumeSlots.clear();
    const std::string level = std::to_string(book.costumeLevel);
    add(a.out, a.connection, cmd::UPDATE_INVENTORY, moneyOf(c));
    sendBag(a.connection, c, CAT_POTION_MATERIAL, a.out);
    a.answer(costumeList(SKIN_LIST, book, c, a.connection));
    // The failure's text holds the word the bench's automatic mode goes on after.
    BodyWriter b;
    b.byte(SKIN_RESULT).byte(success ? 0 : 1).shortv(0).byte(0);
    b.utf(say(a.connection, success
                                ? Said{kCoat.vi + " lên +" + level + ".",
                                       "The " + kCoat.in(Language::English) + " is now +" + level + "."}
                                : Said{"Nâng cấp thất bại.", "The upgrade failed (thất bại); the coat is as it was."}));
    a.answer(b.take());
    a.w.note(a.what + (success ? " ok level=" : " failed level=") + level + " rate=" + std::to_string(rate));
}

// The bench sells no luck stones: four of them add nothing.
void costumeLuck(const BenchAsk& a, BodyReader& r) {
    // The first short is read to step past it and is not used.
    r.shortv();
    const int n = r.byte();
    // The loop ends at the first failed read, so a large count in a short message does no extra
    // work. The ids are dropped, but reading them is what lets the length test below succeed.
    for (int i = 0; i < n && r.ok(); ++i) r.shortv();
    if (!r.ok() || r.remaining() != 0) return;
    a.answer({static_cast<uint8_t>(SKIN_LUCK), 0});
    a.w.note(a.what + " luck=0");
}

void onSkin(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    Character* c = w.playing(w.session(connection));
    // The length is not tested here, unlike in the other handlers, because the rest of the body
    // depends on the type. Each handler reads its own part from the same reader and tests the end
    // itself.
    if (!r.ok() || !c) return;
    const BenchAsk a{w,
                     connection,
                     out,
                     cmd::UPGRADE_SKIN,
                     *c,
                     bookOf(w, *c),
                     "costume type=" + std::to_string(type) + " of " + who(*c)};
    switch (type) {
        case SKIN_SET: return setCostumeSlot(a, r);
        case SKIN_ASK: return askCostume(a, r);
        case SKIN_ATTEMPT: return attemptCostume(a, r);
        case SKIN_LUCK: return costumeLuck(a, r);
        default: w.note(a.what + " not answered"); return;
    }
}

// Sends what the client needs to show the chosen bench. The fruit, transfer, costume and socket
// benches also lose whatever was placed in them before; journey stones and mastery points are
// lasting progress and are only listed.
void openBench(WorldState& w, int connection, Character& c, Bench bench, Replies& out) {
    CraftBook& book = bookOf(w, c);
    switch (bench) {
        case SUPER: add(out, connection, cmd::UPGRADE_SUPER_ITEM, {7}); return;
        case COMPASS: add(out, connection, cmd::UPGRADE_COMPASS, {7}); return;
        case MULTI_MERGE: add(out, connection, cmd::FRUIT_UPGRADE, mergeRecipe(connection)); return;
        case COSTUME: add(out, connection, cmd::UPGRADE_SKIN, costumeBench(w, c, connection)); return;
        case FRUIT:
            book.fruitSkill = -1;
            add(out, connection, cmd::FRUIT_UPGRADE, {FRUIT_OPEN});
            return;
        case SPLIT: add(out, connection, cmd::SPLIT_ITEM, {0, 3}); return;
        case REBUILD: openSocketBench(w, c, RE_SOCKET, connection, out); return;
        case TRANSFER:
            // The sides must start empty, since putOnTransfer decides where a piece goes by
            // whether the low side is taken.
            book.transferLow = book.transferHigh = -1;
            add(out, connection, cmd::CHUYEN_HOA, {TR_OPEN});
            return;
        case JOURNEY_MAP: add(out, connection, cmd::HANH_TRINH, journeyMap(connection)); return;
        case JOURNEY_STONES:
            // Two messages in this order: the bench with the loose stones, then the list of those
            // already set.
            add(out, connection, cmd::HANH_TRINH, journeyBench(book, connection));
            add(out, connection, cmd::HANH_TRINH, stonesSet(book, connection));
            return;
        case MASTERY: {
            // The list with all attributes goes first, and the opening message with the points
            // left follows it.
            add(out, connection, cmd::ONE_POINT_MAX_LEVEL, masteryList(book, connection));
            BodyWriter b;
            b.byte(MAX_OPEN).shortv(book.masteryPoints);
            add(out, connection, cmd::ONE_POINT_MAX_LEVEL, b.take());
            return;
        }
    }
}

}  // namespace

// Sets the kind that onRebuild later insists on and empties the slots, so switching from one
// socket bench to another carries nothing over. Gems already set in pieces are kept elsewhere in
// the book and stay.
void openSocketBench(WorldState& w, const Character& c, int8_t kind, int connection, Replies& out) {
    CraftBook& book = bookOf(w, c);
    book.rebuildKind = kind;
    book.rebuildPiece = book.rebuildGem = -1;
    book.rebuildCount = 0;
    add(out, connection, cmd::REBUILD_ITEM, {RE_OPEN, static_cast<uint8_t>(kind)});
}

std::vector<Said> craftsMenu(const WorldContent&) { return groupCaptions(kGroups); }

bool answerCraftswoman(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice,
                       Replies& out) {
    // False means the request is not hers, and onNpcChoice goes on to its next answerer. After the
    // checks here the result is true even when no bench opens.
    if (npcId != npc::kCraftswoman) return false;
    // The id alone is not enough: she must stand on the character's own map, so a client cannot
    // open her benches from another one.
    const bool here =
        std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == npc::kCraftswoman; });
    Character* c = w.playing(w.session(connection));
    if (!here || !c) return false;
    const std::string what =
        "craftswoman menu=" + std::to_string(menu) + " choice=" + std::to_string(choice) + " for " + who(*c);
    const auto* e = chosenEntry(w, connection, npc::kCraftswoman, kGroups, menu, choice, what, out);
    // No entry was chosen, yet the request was addressed to her, so it counts as answered and the
    // chain in onNpcChoice stops.
    if (!e) return true;
    openBench(w, connection, *c, e->kind, out);
    w.note(std::string("bench ") + e->logName + " opened for " + who(*c));
    return true;
}

// The split bench halves a stack: the piece put in, then split into a stack of half its count.
void answerSplit(WorldState& w, int connection, int8_t action, int16_t id, int8_t category, int16_t count,
                 Replies& out) {
    Character* c = w.playing(w.session(connection));
    if (!c) return;
    const std::string what = "split action=" + std::to_string(action) + " item=" + std::to_string(id);
    // The two operations serve as request actions and as answer codes: 0 puts a stack in and 1
    // splits it. OP_ERROR is used in answers only.
    constexpr int8_t TYPE_SPLIT = 0, OP_PUT = 0, OP_DONE = 1, OP_ERROR = 2;
    BagItem* stack = held(*c, category, id);
    auto refuse = [&](const char* why, const Said& said) {
        w.note(what + " refused: " + why);
        BodyWriter b;
        b.byte(TYPE_SPLIT).byte(OP_ERROR).utf(say(connection, said));
        add(out, connection, cmd::SPLIT_ITEM, b.take());
    };
    // Pieces of CAT_ITEM are refused along with things the bag does not hold, both with the same
    // message.
    if (!stack || category == CAT_ITEM)
        return refuse("no stack", {"Chỉ tách được một chồng đồ.", "Only a stack can be split."});
    if (action == OP_PUT) {
        BodyWriter b;
        b.byte(TYPE_SPLIT).byte(OP_PUT).shortv(id).byte(category).shortv(count);
        add(out, connection, cmd::SPLIT_ITEM, b.take());
        w.note(what + " placed");
    } else if (action == OP_DONE) {
        // One piece cannot be halved: 1 / 2 would give a stack of 0.
        if (stack->count < 2)
            return refuse("a single piece", {"Chồng này chỉ còn một món.", "That stack holds a single piece."});
        // Whole division rounds down, so 7 gives 3 and 2 gives 1.
        const int16_t half = static_cast<int16_t>(stack->count / 2);
        BodyWriter b;
        b.byte(TYPE_SPLIT)
            .byte(OP_DONE)
            .utf(say(connection, Said{"Đã tách làm đôi.", "Split in two."}))
            .shortv(id)
            .byte(category)
            .shortv(half);
        add(out, connection, cmd::SPLIT_ITEM, b.take());
        w.note(what + " split half=" + std::to_string(half));
    } else {
        w.note(what + " not answered");
    }
}

// One handler for each command, though a command may serve several benches: FRUIT_UPGRADE covers
// fruit and merge, and REBUILD_ITEM all four socket benches. answerSplit takes decoded fields and
// not a body, so it does not fit a route and is absent from this list.
void registerUpgradeRequests(RequestTable& t) {
    t.route(cmd::UPGRADE_SUPER_ITEM, "superUpgrade", onSuper);
    t.route(cmd::UPGRADE_COMPASS, "compassUpgrade", onCompass);
    t.route(cmd::FRUIT_UPGRADE, "fruitAndMerge", onFruit);
    t.route(cmd::REBUILD_ITEM, "rebuildItem", onRebuild);
    t.route(cmd::CHUYEN_HOA, "transferLevel", onTransfer);
    t.route(cmd::HANH_TRINH, "journeyStones", onJourney);
    t.route(cmd::ONE_POINT_MAX_LEVEL, "masteryPoint", onMastery);
    t.route(cmd::UPGRADE_SKIN, "costumeUpgrade", onSkin);
}

WORLD_SUBSYSTEM(270, registerUpgradeRequests);

}  // namespace worldserver
