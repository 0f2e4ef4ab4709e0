// The cape's master craftswoman: her talk menu opens the workshop benches that the smith's
// forge does not hold, and the world answers each bench's steps for what the character carries.
// Attempts roll with the world's seeded random source; every step is logged.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "worldserver/Bag.h"
#include "worldserver/CharacterSheet.h"
#include "worldserver/Commands.h"
#include "worldserver/Speech.h"
#include "worldserver/Workshops.h"
#include "worldserver/WorldState.h"

namespace worldserver {

namespace {

// The benches' command numbers; each request and its answer share one.
namespace wk {
// Runs the craftswoman's benches, from her menu to the answers for each step at a bench. Her top
// menu leads to a group menu, answerCraftswoman turns the choice there into a Bench, and openBench
// sends the frames that open it. Later steps arrive as separate requests at the handlers
// registered at the end. Those handlers check the body, look up the playing character and change
// the bag, the money or the character's CraftBook. The CraftBook carries what must last between
// requests, such as the fruit skill in place, the two transfer pieces, the set stones and the
// mastery points.
constexpr int8_t FRUIT_UPGRADE = 45;
constexpr int8_t MAX_LEVEL = 49;
constexpr int8_t UPGRADE_SUPER_ITEM = 66;
constexpr int8_t HANH_TRINH = 79;
constexpr int8_t UPGRADE_SKIN = 81;
constexpr int8_t UPGRADE_DIAL = -94;
constexpr int8_t CHUYEN_HOA = -77;
constexpr int8_t REBUILD_ITEM = -67;
}  // namespace wk

constexpr int16_t kCraftswoman = 19;
constexpr int8_t CAT_POTION = 4, CAT_EQUIPMENT = 3, CAT_MATERIAL = 7, CAT_SKILL = 104;
// The starting bag's twine and the joiner's storm lantern, the supports the upgrades show beside
// the piece.
constexpr int16_t kTwine = 2, kLantern = 8;

// These values stay inside the world. The client sends positions in its menus, which are looked up
// in kGroups, so reordering this enum changes nothing on the wire.
enum Bench : int8_t { SUPER, DIAL, MULTI_MERGE, COSTUME, FRUIT, SPLIT, REBUILD, TRANSFER, JOURNEY_MAP, JOURNEY_STONES, MASTERY };
struct BenchEntry {
    Bench bench;
    const char* logName;
    Said caption;
};
struct Group {
    Said caption;
    std::vector<BenchEntry> benches;
};
// The order here is the order of the menus: a group's position becomes its menu number less one,
// and a bench's position is the choice the client sends. Adding or moving a row therefore needs no
// change in answerCraftswoman, but a new Bench value needs a case in openBench.
const Group kGroups[] = {
    {{"Nâng cấp đồ", "Upgrades"},
     {{SUPER, "super", {"Rèn siêu cấp", "Super upgrade"}},
      {DIAL, "dial", {"Rèn la bàn", "Dial upgrade"}},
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
// Also the position of the farewell entry, which is added to the top menu after the groups. It is
// an int so that it compares cleanly with the signed choice.
constexpr int kGroupCount = static_cast<int>(sizeof kGroups / sizeof kGroups[0]);
const Said kFarewell = {"Tạm biệt", "Goodbye"};

std::string who(const Character& c) { return std::to_string(c.id); }

// The book is found by the character's id, not by the connection. It is returned by reference, so
// handlers change the stored book directly.
CraftBook& bookOf(WorldState& w, const Character& c) { return w.crafts[c.id]; }

// Both keys are needed because ids repeat across categories: id 2 is twine among the materials and
// the chandler's salve among the potions. The first match wins, and null means there is none. The
// pointer goes into the bag's vector, so adding or erasing entries can invalidate it; look the
// item up again after such a change.
BagItem* held(Character& c, int8_t category, int16_t id) {
    auto it = std::find_if(c.bag.begin(), c.bag.end(), [&](const BagItem& b) { return b.category == category && b.id == id; });
    return it == c.bag.end() ? nullptr : &*it;
}

int16_t countOf(Character& c, int8_t category, int16_t id) {
    const BagItem* b = held(c, category, id);
    return b ? b->count : 0;
}

// A request of an action byte and an id from a character in the game; none for a body of
// another shape or from a connection that plays no one.
struct ActionOn {
    int8_t action;
    int16_t id;
    // Not null in any value that actionOn returns, so callers use it without a test.
    Character* c;
};
std::optional<ActionOn> actionOn(WorldState& w, int connection, const Bytes& body) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    Character* c = w.playing(w.session(connection));
    // All fields are read first and judged once. A short body fails ok(), and a long one leaves
    // bytes over; both give nothing, as does a connection without a playing character.
    if (!r.ok() || r.remaining() != 0 || !c) return std::nullopt;
    return ActionOn{action, id, c};
}

// Builds the common answer of a step byte and one line of text. The step numbers belong to the
// command it is sent under, so the same byte means different things at different benches.
Bytes text(int8_t step, const std::string& t) {
    BodyWriter b;
    b.byte(step).utf(t);
    return b.take();
}

// Sends the list of one category only. A handler that changes several categories must call it for
// each, as merge does for materials and potions.
void sendBag(int connection, const Character& c, int8_t category, Replies& out) {
    add(out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, category, languageOf(connection)));
}

// The super and the dial upgrades share their steps: a piece is put in, priced and tried; a
// success raises it a level. Luck and insurance supports the world does not stock stay empty.
constexpr int8_t STEP_ERROR = 0, STEP_QUESTION = 1, STEP_SUCCESS = 2, STEP_FAILURE = 3, STEP_ITEM = 4, STEP_LUCK = 5,
                 STEP_INSURANCE = 6, STEP_SECOND_INSURANCE = 14;
constexpr int8_t TYPE_PRICE = 1, TYPE_ATTEMPT = 2, TYPE_PUT = 4;
constexpr int kTopLevel = 16;

// The price rises with the level the piece has now: 400 for a piece at +0 and 1600 for one at +3.
int32_t goldFor(const BagItem& p) { return 400 * (p.upgrade + 1); }

// Handles every step of both level benches; the command decides the layout of the answers and the
// number they go out under. No piece is remembered between steps: each request names its item and
// it is looked up in the bag again, so a piece that has gone since it was placed is noticed.
void onLevelUp(int8_t command, const char* bench, WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    const int8_t currency = r.byte();
    const int8_t count = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = std::string(bench) + " type=" + std::to_string(type) + " item=" + std::to_string(id);
    const bool dial = command == wk::UPGRADE_DIAL;
    BagItem* piece = held(*c, CAT_EQUIPMENT, id);
    switch (type) {
        case TYPE_PUT: {
            if (!piece) {
                w.note(what + " refused: not in the bag");
                add(out, connection, command, text(STEP_ERROR, say(connection, Said{"Món này không có trong túi.", "That is not in your bag."})));
                return;
            }
            BodyWriter b;
            b.byte(STEP_ITEM).shortv(id);
            if (dial) {
                b.byte(1).shortv(kTwine).shortv(countOf(*c, CAT_MATERIAL, kTwine));
                // The dial bench gets its prices as soon as the piece is placed, as one, two and
                // three times the base: a piece at +1 gives 800, 1600 and 2400. The super bench
                // gets its price with the question instead.
                b.intv(goldFor(*piece)).intv(goldFor(*piece) * 2).intv(goldFor(*piece) * 3).byte(50);
            } else {
                b.shortv(kTwine).shortv(countOf(*c, CAT_MATERIAL, kTwine)).shortv(kLantern).shortv(countOf(*c, CAT_MATERIAL, kLantern));
            }
            add(out, connection, command, b.take());
            w.note(what + " placed");
            return;
        }
        case TYPE_PRICE: {
            // A piece at +15 can still be priced, for +16; at +16 the answer is an error. A piece
            // missing from the bag gets the same error.
            if (!piece || piece->upgrade >= kTopLevel) {
                add(out, connection, command, text(STEP_ERROR, say(connection, Said{"Không thể rèn thêm món này.", "That cannot be raised further."})));
                return;
            }
            const std::string level = std::to_string(piece->upgrade + 1);
            BodyWriter b;
            b.byte(STEP_QUESTION).utf(say(connection, Said{"Rèn " + piece->name.vi + " lên +" + level + "?",
                                                           "Raise " + piece->name.in(Language::English) + " to +" + level + "?"}));
            // The two layouts differ after the text: the dial's ends with the item id, while the
            // super's puts the gold price and a further short before it.
            if (dial) b.shortv(id);
            else b.intv(goldFor(*piece)).shortv(0).shortv(id);
            add(out, connection, command, b.take());
            w.note(what + " priced gold=" + std::to_string(goldFor(*piece)));
            return;
        }
        case TYPE_ATTEMPT: {
            if (!piece) {
                w.note(what + " refused: not in the bag");
                return;
            }
            // Paid in gold; the benches take no gems.
            if (currency != 1 || c->gold < goldFor(*piece)) {
                w.note(what + " refused: currency=" + std::to_string(currency) + " gold=" + std::to_string(c->gold));
                add(out, connection, command, text(STEP_ERROR, say(connection, Said{"Không đủ vàng.", "Not enough gold."})));
                return;
            }
            // The gold is taken before the roll, so a failed attempt costs as much as a successful
            // one. It must also come before the level is raised, because goldFor reads the current
            // level: a piece at +2 costs 1200, and after the raise it would be charged 1600.
            c->gold -= goldFor(*piece);
            add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(*c));
            // Rolls of 0 to 49 succeed. A failure leaves the piece at its level.
            const bool success = w.roll(0, 99) < 50;
            if (success) {
                piece->upgrade = static_cast<int8_t>(piece->upgrade + 1);
                sendBag(connection, *c, CAT_EQUIPMENT, out);
            }
            // Read after the raise, so a success reports the new level and a failure the unchanged
            // one.
            const std::string level = std::to_string(piece->upgrade);
            add(out, connection, command,
                success ? text(STEP_SUCCESS, say(connection, Said{"Thành công: +" + level, "It worked: +" + level}))
                        : text(STEP_FAILURE, say(connection, Said{"Lần này chưa được.", "Not this time."})));
            w.note(what + " currency=" + std::to_string(currency) + (success ? " ok level=" : " failed level=") + level);
            return;
        }
        // The support steps use the STEP_ constants as request types too, and the answer repeats
        // the type as its step. Zero after it says that no such support is available.
        case STEP_LUCK:
        case STEP_SECOND_INSURANCE: {
            BodyWriter b;
            b.byte(type).byte(0).shortv(id);
            add(out, connection, command, b.take());
            w.note(what + " no such support");
            return;
        }
        case STEP_INSURANCE: {
            BodyWriter b;
            b.byte(type).byte(0).shortv(id);
            if (!dial) b.byte(count);
            add(out, connection, command, b.take());
            w.note(what + " no such support");
            return;
        }
        default: w.note(what + " not answered"); return;
    }
}

// A route's handler receives neither the command nor the bench's name, so each bench has a thin
// function that supplies both.
void onSuper(WorldState& w, int connection, const Bytes& body, Replies& out) {
    onLevelUp(wk::UPGRADE_SUPER_ITEM, "super", w, connection, body, out);
}
void onDial(WorldState& w, int connection, const Bytes& body, Replies& out) { onLevelUp(wk::UPGRADE_DIAL, "dial", w, connection, body, out); }

// The power-fruit bench and the multi-merge share one command. The multi-merge's recipe: four
// twine and two small flasks make a storm lantern.
constexpr int8_t FRUIT_OPEN = 8, FRUIT_SET = 9, FRUIT_ERROR = 11, FRUIT_RESULT = 12, MERGE_OPEN = 20, MERGE_RESULT = 21;
constexpr int8_t ACTION_FRUIT_PUT = 9, ACTION_FRUIT_START = 12, ACTION_MERGE = 20;
struct Ingredient {
    int16_t id;
    // For an ingredient, the number used up by one making; for kMergeOut, the number made.
    int16_t need;
    int8_t category;
    int16_t icon;
};
// Each row must name a different item. merge tests the rows one by one, so two rows for the same
// item would each pass against the whole stack although together they need more.
const Ingredient kMergeIn[] = {{kTwine, 4, CAT_MATERIAL, 3}, {0, 2, CAT_POTION, 0}};
const Ingredient kMergeOut = {kLantern, 1, CAT_MATERIAL, 2};
constexpr int32_t kMergeGold = 300;

Bytes mergeRecipe(int connection) {
    BodyWriter b;
    // The closing 2 is the number of kMergeIn rows written below and must change along with that
    // table.
    b.byte(MERGE_OPEN).utf(say(connection, Said{"Ghép đèn bão", "Make a storm lantern"})).byte(2);
    for (const Ingredient& i : kMergeIn) b.shortv(i.id).shortv(i.need).byte(i.category).shortv(i.icon);
    b.intv(kMergeGold).shortv(0).intv(0);
    b.shortv(kMergeOut.id).shortv(kMergeOut.need).byte(kMergeOut.category).shortv(kMergeOut.icon).byte(100);
    return b.take();
}

void merge(WorldState& w, int connection, Character& c, int16_t id, int8_t category, Replies& out) {
    const std::string what = "multiMerge of " + who(c);
    if (id != kMergeOut.id || category != kMergeOut.category) {
        w.note(what + " refused: no such recipe");
        add(out, connection, wk::FRUIT_UPGRADE, text(FRUIT_ERROR, say(connection, Said{"Không có công thức đó.", "There is no such recipe."})));
        return;
    }
    // Every ingredient and then the gold is checked before anything is taken, so each refusal
    // leaves the bag and the purse as they were.
    for (const Ingredient& i : kMergeIn) {
        if (countOf(c, i.category, i.id) < i.need) {
            w.note(what + " refused: short of " + std::to_string(i.id));
            BodyWriter b;
            b.byte(MERGE_RESULT).byte(0).utf(say(connection, Said{"Thiếu nguyên liệu.", "Some ingredients are missing."}));
            add(out, connection, wk::FRUIT_UPGRADE, b.take());
            return;
        }
    }
    if (c.gold < kMergeGold) {
        w.note(what + " refused: gold=" + std::to_string(c.gold));
        BodyWriter b;
        b.byte(MERGE_RESULT).byte(0).utf(say(connection, Said{"Không đủ vàng.", "Not enough gold."}));
        add(out, connection, wk::FRUIT_UPGRADE, b.take());
        return;
    }
    c.gold -= kMergeGold;
    for (const Ingredient& i : kMergeIn) {
        // Cannot be null here: the check above found at least `need` of this item, and each `need`
        // is above zero. From 6 twine, 2 remain.
        BagItem* b = held(c, i.category, i.id);
        b->count = static_cast<int16_t>(b->count - i.need);
    }
    // Stacks used up are dropped only after all ingredients have been taken. Equipment is spared
    // whatever its count, so a piece stored with a count of 0 is not swept away.
    c.bag.erase(std::remove_if(c.bag.begin(), c.bag.end(), [](const BagItem& b) { return b.category != CAT_EQUIPMENT && b.count <= 0; }),
                c.bag.end());
    // The lantern is looked up only now because the erase above may have shifted entries. An
    // existing stack grows, and otherwise a new one is added.
    if (BagItem* made = held(c, kMergeOut.category, kMergeOut.id)) made->count = static_cast<int16_t>(made->count + kMergeOut.need);
    else c.bag.push_back({kMergeOut.category, kMergeOut.id, kMergeOut.need, {}, 0, 0});
    sendBag(connection, c, CAT_MATERIAL, out);
    sendBag(connection, c, CAT_POTION, out);
    add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(c));
    BodyWriter b;
    b.byte(MERGE_RESULT).byte(1).utf(say(connection, Said{"Xong một đèn bão.", "One storm lantern, done."}));
    add(out, connection, wk::FRUIT_UPGRADE, b.take());
    w.note(what + " made lanterns=" + std::to_string(countOf(c, kMergeOut.category, kMergeOut.id)));
}

// Three actions share one body shape, so all the fields are read even where an action ignores
// some. The merge uses only the id and the category, and the start uses only the id.
void onFruit(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int16_t count = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    CraftBook& book = bookOf(w, *c);
    const std::string what = "fruit action=" + std::to_string(action) + " item=" + std::to_string(id) + " of " + who(*c);
    switch (action) {
        case ACTION_MERGE: merge(w, connection, *c, id, category, out); return;
        case ACTION_FRUIT_PUT: {
            // Only the character's own attack skills take a fruit.
            if (category != CAT_SKILL || (id != firstSkillOf(*c) && id != secondSkillOf(*c))) {
                w.note(what + " refused: not a skill of the character");
                add(out, connection, wk::FRUIT_UPGRADE,
                    text(FRUIT_ERROR, say(connection, Said{"Kỹ năng này không nhận trái.", "That skill takes no fruit."})));
                return;
            }
            // Remembered for the start request, which must name the same skill. Placing another
            // skill replaces this one.
            book.fruitSkill = id;
            BodyWriter b;
            b.byte(FRUIT_SET).byte(0).shortv(id).byte(CAT_SKILL).shortv(count);
            add(out, connection, wk::FRUIT_UPGRADE, b.take());
            w.note(what + " placed");
            return;
        }
        case ACTION_FRUIT_START: {
            // A negative value means that no skill is in place, which is the state openBench sets
            // when it opens the bench.
            if (book.fruitSkill < 0 || id != book.fruitSkill) {
                w.note(what + " refused: no skill in place");
                add(out, connection, wk::FRUIT_UPGRADE,
                    text(FRUIT_ERROR, say(connection, Said{"Hãy đặt kỹ năng vào trước.", "Put a skill in first."})));
                return;
            }
            // Two outcomes, with 0 as the success. The skill stays in place either way, so another
            // start can follow without placing it again.
            const bool ok = w.roll(0, 1) == 0;
            BodyWriter b;
            b.byte(FRUIT_RESULT).byte(ok ? 1 : 0)
                .utf(say(connection, ok ? Said{"Trái đã ngấm vào kỹ năng.", "The fruit took to the skill."}
                                        : Said{"Trái chưa ngấm.", "The fruit did not take."}));
            add(out, connection, wk::FRUIT_UPGRADE, b.take());
            w.note(what + (ok ? " ok" : " failed"));
            return;
        }
        default: w.note(what + " not answered"); return;
    }
}

// The rebuild bench opens for socketing: a piece is put in, then socketed.
constexpr int8_t REBUILD_KIND = 1;
constexpr int8_t RE_OPEN = 0, RE_SET = 1, RE_ERROR = 3, RE_DONE = 4;
constexpr int8_t RE_ACTION_PUT = 1, RE_ACTION_SOCKET = 4;

void onRebuild(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t kind = r.byte();
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int16_t count = r.shortv();
    // The value is not used, but it has to be read: otherwise two bytes would remain and the check
    // below would drop the request.
    r.shortv();  // a charm or hammer, none here
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "rebuild kind=" + std::to_string(kind) + " action=" + std::to_string(action) + " item=" + std::to_string(id);
    // Checked before the action is looked at, so even an unknown action gets the error when the
    // item is not carried.
    if (!held(*c, category, id)) {
        w.note(what + " refused: not in the bag");
        add(out, connection, wk::REBUILD_ITEM, text(RE_ERROR, say(connection, Said{"Món này không có trong túi.", "That is not in your bag."})));
        return;
    }
    if (action == RE_ACTION_PUT) {
        BodyWriter b;
        b.byte(RE_SET).shortv(id).byte(category).shortv(count);
        add(out, connection, wk::REBUILD_ITEM, b.take());
        w.note(what + " placed");
    } else if (action == RE_ACTION_SOCKET && category == CAT_EQUIPMENT) {
        add(out, connection, wk::REBUILD_ITEM, text(RE_DONE, say(connection, Said{"Đã khảm xong.", "Socketed."})));
        w.note(what + " socketed");
    } else {
        w.note(what + " not answered");
    }
}

// The transfer bench moves a low piece's level onto a high piece, for rubies.
constexpr int8_t TR_OPEN = 0, TR_PUT = 1, TR_PRICE = 2, TR_DONE = 3;
constexpr int16_t kTransferPrice = 20;

void onTransfer(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t left = r.shortv();
    // The second id is in the body only for the price and done steps. Reading it for a put would
    // fail ok(), and skipping it for the others would leave bytes over; either way the request
    // would be dropped.
    const int16_t right = type == TR_PRICE || type == TR_DONE ? r.shortv() : -1;
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    CraftBook& book = bookOf(w, *c);
    const std::string what = "transfer type=" + std::to_string(type) + " item=" + std::to_string(left);
    // Refusals at this bench go out through the world's general refuse call, as the bench's own
    // steps include no error.
    auto refuse = [&](const char* why, const Said& said) {
        w.note(what + " refused: " + why);
        w.refuse(connection, say(connection, said), out);
    };
    switch (type) {
        case TR_PUT: {
            if (!held(*c, CAT_EQUIPMENT, left)) return refuse("not in the bag", {"Món này không có trong túi.", "That is not in your bag."});
            // The first piece goes to the low side, the next to the high side.
            const int8_t side = book.transferLow < 0 || book.transferLow == left ? 0 : 1;
            (side == 0 ? book.transferLow : book.transferHigh) = left;
            // The answer tells the client which side was filled. Putting 5, then 9, then 7 fills
            // low with 5, high with 9 and then high with 7; putting 5 again answers with the low
            // side.
            BodyWriter b;
            b.byte(TR_PUT).byte(side).shortv(left);
            add(out, connection, wk::CHUYEN_HOA, b.take());
            w.note(what + " side=" + std::to_string(side));
            return;
        }
        case TR_PRICE:
        case TR_DONE: {
            BagItem* low = held(*c, CAT_EQUIPMENT, left);
            BagItem* high = held(*c, CAT_EQUIPMENT, right);
            // Price and done must both name exactly the pieces put in before, on the same sides.
            // Equal ids are refused because both lookups would return the same bag entry, and the
            // transfer would then reset the very piece it raised.
            if (!low || !high || left == right || left != book.transferLow || right != book.transferHigh)
                return refuse("pieces not in place", {"Hãy đặt hai món khác nhau vào.", "Put two different pieces in."});
            if (type == TR_PRICE) {
                BodyWriter b;
                b.byte(TR_PRICE).shortv(kTransferPrice);
                add(out, connection, wk::CHUYEN_HOA, b.take());
                w.note(what + " priced ruby=" + std::to_string(kTransferPrice));
                return;
            }
            if (c->gems < kTransferPrice) return refuse("gems", {"Không đủ ngọc.", "Not enough gems."});
            c->gems -= kTransferPrice;
            add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(*c));
            // The higher piece keeps the greater of the two levels, so a transfer cannot lower it:
            // +7 onto +3 gives +7, and +2 onto +5 leaves +5. The low piece goes to 0 in both
            // cases.
            high->upgrade = std::max(high->upgrade, low->upgrade);
            low->upgrade = 0;
            // Both sides are emptied, so repeating the done request for these pieces is refused
            // until they have been put in again.
            book.transferLow = book.transferHigh = -1;
            sendBag(connection, *c, CAT_EQUIPMENT, out);
            BodyWriter b;
            b.byte(TR_DONE).utf(say(connection, Said{"Đã chuyển cấp.", "The level moved over."})).byte(high->upgrade);
            add(out, connection, wk::CHUYEN_HOA, b.take());
            w.note(what + " moved level=" + std::to_string(high->upgrade));
            return;
        }
        default: w.note(what + " not answered"); return;
    }
}

// The journey badge and its stones, and the map of the villages the journey passes.
constexpr int8_t JR_OPEN = 0, JR_SET_LIST = 1, JR_SET = 2, JR_UNSET = 3, JR_MAP = 4;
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
const Said kVillages[] = {{"Bến Sỏi", ""}, {"Rừng Tre Gió", ""}, {"Mũi Đá Xám", ""}, {"Làng Chài Xa", "The Far Fishing Village"}};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for an
// id that is not a journey stone.
const Stone* stoneOf(int16_t id) {
    for (const Stone& s : kStones) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

// The layout for loose stones. stonesSet writes nearly the same fields but without the byte
// between the id and the icon, so the two are not interchangeable.
void stoneRecord(BodyWriter& b, const Stone& s, int connection) {
    b.utf(say(connection, s.name)).byte(CAT_POTION).shortv(s.id).byte(0).shortv(s.icon).utf(say(connection, s.info));
}

Bytes stonesSet(const CraftBook& book, int connection) {
    BodyWriter b;
    b.byte(JR_SET_LIST).byte(static_cast<int>(book.stonesSet.size()));
    for (int16_t id : book.stonesSet) {
        // Dereferenced without a test because onJourney adds an id to the book only after stoneOf
        // has found it. Code that fills stonesSet elsewhere has to keep to the same rule.
        const Stone& s = *stoneOf(id);
        b.utf(say(connection, s.name)).byte(CAT_POTION).shortv(s.id).shortv(s.icon).utf(say(connection, s.info));
    }
    return b.take();
}

Bytes journeyBench(const CraftBook& book, int connection) {
    BodyWriter b;
    // The stones not yet set are gathered first because their number goes out ahead of the
    // records. With stone 602 set, the count is 2 and the records of 601 and 603 follow.
    std::vector<const Stone*> loose;
    for (const Stone& s : kStones) {
        if (std::find(book.stonesSet.begin(), book.stonesSet.end(), s.id) == book.stonesSet.end()) loose.push_back(&s);
    }
    b.byte(JR_OPEN).shortv(5).utf(say(connection, Said{"Huy hiệu Hành Trình", "The journey badge"})).byte(static_cast<int>(loose.size()));
    for (const Stone* s : loose) stoneRecord(b, *s, connection);
    return b.take();
}

Bytes journeyMap(int connection) {
    BodyWriter b;
    b.byte(JR_MAP).utf(say(connection, Said{"Bản đồ hành trình", "The journey map"})).byte(static_cast<int>(std::size(kVillages)));
    int16_t icon = 0;
    // The icon number is the village's position, counted from 0, so the order of kVillages decides
    // which picture goes with which name.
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
    // Worked out before any change and used both ways: a stone can be set only when it is not yet
    // set, and taken out only when it is. Repeating either request is therefore refused and
    // changes nothing.
    const bool set = std::find(book.stonesSet.begin(), book.stonesSet.end(), id) != book.stonesSet.end();
    if (action == JR_SET && s && !set) {
        book.stonesSet.push_back(id);
        BodyWriter b;
        b.byte(JR_SET).shortv(id);
        add(out, connection, wk::HANH_TRINH, b.take());
        // A setting is answered twice, first with the id of the stone and then with the whole list
        // of stones now set. Taking one out instead sends back that stone's full record.
        add(out, connection, wk::HANH_TRINH, stonesSet(book, connection));
        w.note(what + " set stones=" + std::to_string(book.stonesSet.size()));
    } else if (action == JR_UNSET && s && set) {
        book.stonesSet.erase(std::remove(book.stonesSet.begin(), book.stonesSet.end(), id), book.stonesSet.end());
        BodyWriter b;
        b.byte(JR_UNSET);
        stoneRecord(b, *s, connection);
        add(out, connection, wk::HANH_TRINH, b.take());
        w.note(what + " taken out stones=" + std::to_string(book.stonesSet.size()));
    } else {
        w.note(what + " refused");
    }
}

// Mastery points: three attributes, each raised a point at a time up to its maximum.
constexpr int8_t MAX_ALL = 0, MAX_ONE = 1, MAX_OPEN = 2;
struct Mastery {
    int16_t id;
    Said name;
    int16_t max;
};
const Mastery kMastery[] = {{0, {"Sức mạnh", "Strength"}, 10}, {1, {"Nhanh nhẹn", "Agility"}, 10}, {2, {"Bền bỉ", "Endurance"}, 5}};

Bytes masteryList(const CraftBook& book, int connection) {
    BodyWriter b;
    b.byte(MAX_ALL).shortv(book.masteryPoints).byte(static_cast<int>(std::size(kMastery)));
    for (const Mastery& m : kMastery) {
        // An attribute never raised has no entry in the book and is sent as 0.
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
    // The count test comes first because operator[] would create an entry; a refused request thus
    // leaves the map untouched. An unknown attribute also reads as 0 and is refused below through
    // the null `m`.
    const int16_t now = m && book.mastery.count(id) ? book.mastery[id] : 0;
    if (action != 0 || !m || book.masteryPoints <= 0 || now >= m->max) {
        w.note(what + " refused: points=" + std::to_string(book.masteryPoints));
        return;
    }
    // One request raises one attribute by one and spends one point. With 3 points and Endurance at
    // 4, the answer carries 2 points and the value 5; the next request meets the maximum of 5 and
    // is refused.
    const int16_t value = book.mastery[id] = static_cast<int16_t>(now + 1);
    --book.masteryPoints;
    BodyWriter b;
    b.byte(MAX_ONE).shortv(book.masteryPoints).shortv(id).shortv(value);
    add(out, connection, wk::MAX_LEVEL, b.take());
    w.note(what + " value=" + std::to_string(value) + " points=" + std::to_string(book.masteryPoints));
}

// The costume bench lists the costumes the character owns and the stones it may use.
Bytes costumeBench(Character& c, int connection) {
    BodyWriter b;
    b.byte(0).byte(0).byte(1);
    b.shortv(0).utf(say(connection, Said{"Áo lông hải âu", "Gull-feather coat"}))
        .utf(say(connection, Said{"Nhẹ như gió biển.", "Light as the sea wind."})).shortv(1).byte(0);
    // Only the twine count comes from the character. The entry is listed even when the bag holds
    // none, with a count of 0.
    b.byte(1).byte(CAT_MATERIAL).shortv(kTwine).shortv(countOf(c, CAT_MATERIAL, kTwine)).utf("").shortv(3);
    return b.take();
}

Bytes groupMenu(int group, int connection) {
    const Group& g = kGroups[group];
    BodyWriter b;
    // Groups are numbered from 1 as menus, and answerCraftswoman subtracts that 1 again. The
    // numbers must stay clear of kCraftswoman, 19, which marks the top menu.
    b.byte(0).shortv(kCraftswoman).byte(group + 1).utf(say(connection, g.caption)).byte(static_cast<int>(g.benches.size()));
    for (const BenchEntry& e : g.benches) b.utf(say(connection, e.caption));
    return b.take();
}

void openBench(WorldState& w, int connection, Character& c, Bench bench, Replies& out) {
    CraftBook& book = bookOf(w, c);
    switch (bench) {
        case SUPER: add(out, connection, wk::UPGRADE_SUPER_ITEM, {7}); return;
        case DIAL: add(out, connection, wk::UPGRADE_DIAL, {7}); return;
        case MULTI_MERGE: add(out, connection, wk::FRUIT_UPGRADE, mergeRecipe(connection)); return;
        case COSTUME: add(out, connection, wk::UPGRADE_SKIN, costumeBench(c, connection)); return;
        case FRUIT:
            // Opening the bench forgets a skill left from an earlier visit, so a start request
            // needs a new placement first. The transfer bench clears both its sides for the same
            // reason.
            book.fruitSkill = -1;
            add(out, connection, wk::FRUIT_UPGRADE, {FRUIT_OPEN});
            return;
        case SPLIT: add(out, connection, cmd::SPLIT_ITEM, {0, 3}); return;
        case REBUILD: add(out, connection, wk::REBUILD_ITEM, {RE_OPEN, REBUILD_KIND}); return;
        case TRANSFER:
            book.transferLow = book.transferHigh = -1;
            add(out, connection, wk::CHUYEN_HOA, {TR_OPEN});
            return;
        case JOURNEY_MAP: add(out, connection, wk::HANH_TRINH, journeyMap(connection)); return;
        case JOURNEY_STONES:
            // The bench of loose stones is sent before the list of set ones; between them the two
            // frames cover each stone of the table once.
            add(out, connection, wk::HANH_TRINH, journeyBench(book, connection));
            add(out, connection, wk::HANH_TRINH, stonesSet(book, connection));
            return;
        case MASTERY: {
            // The full attribute list goes out before the opening frame, which carries only the
            // points left to spend.
            add(out, connection, wk::MAX_LEVEL, masteryList(book, connection));
            BodyWriter b;
            b.byte(MAX_OPEN).shortv(book.masteryPoints);
            add(out, connection, wk::MAX_LEVEL, b.take());
            return;
        }
    }
}

}  // namespace

NpcDef masterCraftswoman(int16_t x, int16_t y) {
    NpcDef n;
    n.id = kCraftswoman;
    n.name = {"Bà Cả Đúc", "Old Mistress Đúc"};
    n.talkName = {"Nhờ rèn", "Ask for work"};
    n.greeting = {"Búa nào việc nấy, cháu cần gì?", "A hammer for every job; what do you need?"};
    n.x = x;
    n.y = y;
    n.imageId = 5;
    n.listMenu = true;
    // The entries follow kGroups, so the position chosen is directly the group's index, with the
    // farewell last.
    for (const Group& g : kGroups) n.menu.push_back(g.caption);
    n.menu.push_back(kFarewell);
    return n;
}

// Returns false when the NPC is another one, is not on this map or no character is playing, so
// that onNpcChoice can try its next answerer. Once the request is hers it returns true even for a
// choice she refuses, which stops the others from answering it.
bool answerCraftswoman(WorldState& w, int connection, const MapDef& m, int16_t npcId, int8_t menu, int8_t choice, Replies& out) {
    if (npcId != kCraftswoman) return false;
    const bool here = std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == kCraftswoman; });
    Character* c = w.playing(w.session(connection));
    if (!here || !c) return false;
    const std::string what = "craftswoman menu=" + std::to_string(menu) + " choice=" + std::to_string(choice) + " for " + who(*c);
    if (menu == kCraftswoman) {
        // Choices 0 to 2 open a group's menu. Choice 3 is the farewell, which needs no answer and
        // is not logged as a refusal.
        if (choice >= 0 && choice < kGroupCount) add(out, connection, cmd::DYNAMIC_MENU, groupMenu(choice, connection));
        else if (choice != kGroupCount) w.note(what + " refused: no such entry");
        return true;
    }
    const int group = menu - 1;
    // Both numbers come from the client, so the group is checked before it is used to find the
    // number of benches. Menu 2 with choice 1 gives group 1, entry 1, the rebuild bench.
    if (group < 0 || group >= kGroupCount || choice < 0 || choice >= static_cast<int>(kGroups[group].benches.size())) {
        w.note(what + " refused: no such entry");
        return true;
    }
    const BenchEntry& e = kGroups[group].benches[static_cast<size_t>(choice)];
    openBench(w, connection, *c, e.bench, out);
    w.note(std::string("bench ") + e.logName + " opened for " + who(*c));
    return true;
}

// The split bench halves a stack: the piece put in, then split into a stack of half its count.
void answerSplit(WorldState& w, int connection, int8_t action, int16_t id, int8_t category, int16_t count, Replies& out) {
    Character* c = w.playing(w.session(connection));
    if (!c) return;
    const std::string what = "split action=" + std::to_string(action) + " item=" + std::to_string(id);
    // OP_PUT and OP_DONE serve as the action asked for and as the step answered, while OP_ERROR is
    // only sent.
    constexpr int8_t TYPE_SPLIT = 0, OP_PUT = 0, OP_DONE = 1, OP_ERROR = 2;
    BagItem* stack = held(*c, category, id);
    auto refuse = [&](const char* why, const Said& said) {
        w.note(what + " refused: " + why);
        BodyWriter b;
        b.byte(TYPE_SPLIT).byte(OP_ERROR).utf(say(connection, said));
        add(out, connection, cmd::SPLIT_ITEM, b.take());
    };
    if (!stack || category == CAT_EQUIPMENT) return refuse("no stack", {"Chỉ tách được một chồng đồ.", "Only a stack can be split."});
    if (action == OP_PUT) {
        BodyWriter b;
        b.byte(TYPE_SPLIT).byte(OP_PUT).shortv(id).byte(category).shortv(count);
        add(out, connection, cmd::SPLIT_ITEM, b.take());
        w.note(what + " placed");
    } else if (action == OP_DONE) {
        if (stack->count < 2) return refuse("a single piece", {"Chồng này chỉ còn một món.", "That stack holds a single piece."});
        // Whole division rounds down, so 7 gives 3. A stack of one would give 0, which is why it
        // is turned away above.
        const int16_t half = static_cast<int16_t>(stack->count / 2);
        BodyWriter b;
        b.byte(TYPE_SPLIT).byte(OP_DONE).utf(say(connection, Said{"Đã tách làm đôi.", "Split in two."})).shortv(id).byte(category).shortv(half);
        add(out, connection, cmd::SPLIT_ITEM, b.take());
        w.note(what + " split half=" + std::to_string(half));
    } else {
        w.note(what + " not answered");
    }
}

// Each bench command needs its route here, because openBench only sends the first frames and the
// later steps come back as requests of their own. The fruit and merge benches share a single
// route, since they share a command.
void registerUpgradeRequests(RequestTable& t) {
    t.route(wk::UPGRADE_SUPER_ITEM, "superUpgrade", onSuper);
    t.route(wk::UPGRADE_DIAL, "dialUpgrade", onDial);
    t.route(wk::FRUIT_UPGRADE, "fruitAndMerge", onFruit);
    t.route(wk::REBUILD_ITEM, "rebuildItem", onRebuild);
    t.route(wk::CHUYEN_HOA, "transferLevel", onTransfer);
    t.route(wk::HANH_TRINH, "journeyStones", onJourney);
    t.route(wk::MAX_LEVEL, "masteryPoint", onMastery);
}

WORLD_SUBSYSTEM(270, registerUpgradeRequests);

}  // namespace worldserver
