// The chandler of the harbour: her shop sells potions for gold, and her quest is offered,
// taken, counted crab by crab and handed in for its reward. The world logs each request it
// answers.
#include <algorithm>
#include <string>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Shop.h"
#include "worldserver/subsystems/Store.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int8_t kShopKind = 0;
// Caps two things: the amount one purchase may ask for and the size a potion stack in the bag may
// reach.
constexpr int16_t kMaxStack = 999;
// What her shop sells, in this order.
constexpr int16_t kWares[] = {2, 0, 3, 4};
// Quest actions of the client and the statuses the world keeps.
constexpr int8_t ACCEPT = 1;
constexpr int8_t CANCEL = 2;
constexpr int8_t HAND_IN = 4;
constexpr int16_t kQuest = 21;
// Also the answer for a character with no entry in quests, so nothing has to be stored before the
// quest is first taken.
constexpr int8_t OFFERED = 0;
constexpr int8_t RUNNING = 1;
constexpr int8_t FINISHED = 2;
// Handed in: the quest is offered no more.
constexpr int8_t REWARDED = 3;
// Quest messages: the whole list, one record, a quest gone, the dialog of one quest.
constexpr int8_t OP_LIST = 0;
constexpr int8_t OP_ONE = 1;
constexpr int8_t OP_REMOVE = 2;
constexpr int8_t OP_DIALOG = 5;
constexpr int8_t kSide = 1;
constexpr int8_t kKillGoal = 1;
// Serves both as the monster kind that questKill compares against and as the target id written
// into the quest messages.
constexpr int16_t kCrab = 1;
// The goal shown to the player, the cap on the counter and the threshold that finishes the quest,
// so changing it here changes all three.
constexpr int16_t kCrabsWanted = 3;
// The reward: gold, experience and two large health flasks.
constexpr int32_t kRewardGold = 500;
constexpr int32_t kRewardXp = 60;
constexpr int16_t kRewardPotion = 3;
constexpr int16_t kRewardCount = 2;
constexpr int8_t kGiftDialog = 0;
constexpr int16_t kGoldIcon = 0;
constexpr int8_t YELLOW = 5;

const Said kQuestName{"Muối cho đèn", "Salt for the Lamps"};
const Said kWhere{"Bến Sỏi", "Pebble Wharf"};
const Said kGoal{"Đuổi ba con Cua Cát khỏi bến.", "Drive three sand crabs off the quay."};
// The talk is one string cut into lines by '>', each line opening with a digit for its speaker: 1
// for the chandler, 0 for the player. Keep that form in both languages.
const Said kOfferTalk{
    "1Lũ cua lại phá thùng dầu đèn của ta rồi.>0Để cháu lo lũ cua cho.>1Vậy thì dẹp yên bãi biển giúp ta.",
    "1The crabs have been at my lamp oil again.>0I can deal with crabs.>1Then bring me peace on the beach."};
const Said kReminder{"Ba con cua, bà chủ tiệm dặn thế.", "Three crabs, the chandler said."};
const Said kReturnTalk{
    "1Bãi biển yên rồi, đèn lại sáng!>0Lũ cua chạy hết rồi ạ.>1Cầm lấy chút quà này, cháu giỏi lắm.",
    "1The beach is quiet and the lamps burn again!>0The crabs are gone.>1Take this for your trouble."};
const Said kReturnReminder{"Về gặp bà chủ tiệm nến để nhận thưởng.", "Go back to the chandler for your reward."};
const Said kRewardTitle{"Phần thưởng nhiệm vụ", "Quest reward"};
const Said kRewardText{"Bà chủ tiệm nến cảm ơn bạn.", "The chandler thanks you."};
const Said kGoldName{"Vàng", "Gold"};
const Said kXpName{"Kinh nghiệm", "Experience"};
const Said kBought{"Đã mua", "Bought"};
const Said kNoGold{"Không đủ vàng.", "Not enough gold."};

// The three record writers share their opening fields (id, side, a byte, name, NPC) but then part
// ways, and nothing in a record gives its length. A field added, dropped or moved shifts all that
// follows it. The byte after the side is 0 here and 1 in the other two.
void offeredRecord(BodyWriter& w, Language l) {
    w.shortv(kQuest).byte(kSide).byte(0).utf(kQuestName.in(l)).shortv(npc::kChandler);
    w.utf(kOfferTalk.in(l));
    w.byte(kKillGoal).utf(kGoal.in(l)).utf(kWhere.in(l)).shortv(1);
}

// Under way, the quest is Bà Lụa's to follow: the chandler's talk menu offers only her shop.
void runningRecord(BodyWriter& w, const Character& c, Language l) {
    // Looked up with find because the character is const here; a missing entry counts as no crabs
    // yet.
    const auto it = c.questProgress.find(kQuest);
    const int16_t crabs = it == c.questProgress.end() ? 0 : it->second;
    w.shortv(kQuest).byte(kSide).byte(1).utf(kQuestName.in(l)).shortv(npc::kGranny);
    w.utf(kReminder.in(l)).utf(kGoal.in(l));
    w.byte(1).byte(kKillGoal).shortv(kCrab).shortv(kCrabsWanted).shortv(crabs);
    w.utf(kWhere.in(l)).shortv(1);
}

// Done, it goes back to the chandler; Bà Lụa only reminds the player of her.
void finishedRecord(BodyWriter& w, Language l) {
    // Two NPC ids stand here, where the running record has one, so the status sent ahead of a
    // record must match the writer used.
    w.shortv(kQuest).byte(kSide).byte(1).utf(kQuestName.in(l)).shortv(npc::kChandler).shortv(npc::kGranny);
    w.utf(kReturnTalk.in(l)).byte(kKillGoal).utf(kGoal.in(l)).utf(kWhere.in(l)).utf(kReturnReminder.in(l));
}

// Every status check goes through here. Erasing the entry therefore puts the quest back on offer,
// which is how giving up works, while a stored REWARDED keeps it from coming back.
int8_t statusOf(const Character& c) {
    auto it = c.quests.find(kQuest);
    return it == c.quests.end() ? OFFERED : it->second;
}

// Three sections in fixed order (offered, running, finished), each a count of 0 or 1 followed by
// that many records. A running quest gives 0, then 1 and its record, then 0. Once rewarded, all
// three counts are 0 and the list is empty.
Bytes questList(const Character& c, Language l) {
    BodyWriter w;
    w.byte(OP_LIST);
    const int8_t status = statusOf(c);
    w.byte(status == OFFERED ? 1 : 0);
    if (status == OFFERED) offeredRecord(w, l);
    w.byte(status == RUNNING ? 1 : 0);
    if (status == RUNNING) runningRecord(w, c, l);
    w.byte(status == FINISHED ? 1 : 0);
    if (status == FINISHED) finishedRecord(w, l);
    return w.take();
}

// Called with RUNNING or FINISHED; with another status the message would end after the status
// byte, without a record.
Bytes oneQuest(int8_t status, const Character& c, Language l) {
    BodyWriter one;
    one.byte(OP_ONE).byte(status);
    if (status == RUNNING) runningRecord(one, c, l);
    if (status == FINISHED) finishedRecord(one, l);
    return one.take();
}

// Puts count potions of that id in the bag; the stack as it is now.
const BagItem& bagPotions(Character& c, int16_t id, int count) {
    auto it = std::find_if(c.bag.begin(), c.bag.end(),
                           [&](const BagItem& b) { return b.category == CAT_POTION && b.id == id; });
    if (it == c.bag.end()) {
        // The new entry starts with its numbers at zero, so the addition below serves new and
        // existing stacks alike.
        c.bag.push_back({CAT_POTION, id, 0, {}, 0, 0});
        // push_back may move the bag's storage and invalidate the old iterator, so it is taken
        // afresh.
        it = c.bag.end() - 1;
    }
    // The sum is made as int and capped before it is narrowed: 990 held plus 20 gives 999.
    it->count = static_cast<int16_t>(std::min<int>(kMaxStack, it->count + count));
    // The reference points into the bag itself, so use it before anything adds or removes bag
    // entries.
    return *it;
}

// The reward as the gift dialog lists it.
Bytes rewardDialog(Language l) {
    BodyWriter w;
    // The last byte is the number of rows that follow, each made of category, name, icon, amount
    // and a closing byte. Add a row and this 3 must change with it.
    w.byte(kGiftDialog).utf(kRewardTitle.in(l)).utf(kRewardText.in(l)).byte(3);
    w.byte(CAT_MONEY).utf(kGoldName.in(l)).shortv(kGoldIcon).intv(kRewardGold).byte(YELLOW);
    w.byte(CAT_MONEY).utf(kXpName.in(l)).shortv(kGoldIcon).intv(kRewardXp).byte(YELLOW);
    w.byte(CAT_POTION).utf(potionName(kRewardPotion, l)).shortv(kRewardPotion).intv(kRewardCount).byte(0);
    return w.take();
}

// Expects a FINISHED quest, which onQuest checks first. All changes to quest, gold and bag come
// before the messages are built, since the bag and money updates are written from the character as
// it then stands.
void handIn(WorldState& w, int connection, Character& c, Replies& out) {
    const Language l = languageOf(connection);
    // The entry is overwritten, not erased: without it statusOf would report OFFERED and the
    // reward could be earned again.
    c.quests[kQuest] = REWARDED;
    c.questProgress.erase(kQuest);
    c.gold += kRewardGold;
    bagPotions(c, kRewardPotion, kRewardCount);
    add(out, connection, cmd::QUEST, BodyWriter().byte(OP_REMOVE).shortv(kQuest).take());
    add(out, connection, cmd::UPDATE_INVENTORY, bagList(c.bag, CAT_POTION, l));
    add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(c));
    gainExperience(w, connection, c, kRewardXp, out);
    add(out, connection, cmd::SHOW_GIFT, rewardDialog(l));
}

// Moves the quest along its states: ACCEPT takes OFFERED to RUNNING, CANCEL takes RUNNING back to
// OFFERED, HAND_IN takes FINISHED to REWARDED. An action that doesn't fit the present status
// changes nothing and is only logged.
void onQuest(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    Character* c = w.playing(w.session(connection));
    // Both fields are read before this one check, so a body that is too short is dropped without a
    // log line, as is a request from a connection with no character in play.
    if (!r.ok() || !c) return;
    const std::string what = "quest action=" + std::to_string(action) + " id=" + std::to_string(id);
    if (id != kQuest) {
        w.note(what + " refused: no such quest");
        return;
    }
    const Language l = languageOf(connection);
    if (action == ACCEPT && statusOf(*c) == OFFERED) {
        c->quests[kQuest] = RUNNING;
        // Starts the count afresh and must precede oneQuest, which writes the progress into its
        // record.
        c->questProgress[kQuest] = 0;
        add(out, connection, cmd::QUEST, oneQuest(RUNNING, *c, l));
        add(out, connection, cmd::QUEST, BodyWriter().byte(OP_DIALOG).shortv(kQuest).take());
        w.note(what + " taken");
        return;
    }
    if (action == CANCEL && statusOf(*c) == RUNNING) {
        c->quests.erase(kQuest);
        c->questProgress.erase(kQuest);
        // With the entry gone the whole list is sent again, now showing the quest in its offered
        // section.
        add(out, connection, cmd::QUEST, questList(*c, l));
        w.note(what + " given up");
        return;
    }
    if (action == HAND_IN && statusOf(*c) == FINISHED) {
        handIn(w, connection, *c, out);
        w.note(what + " handed in gold=" + std::to_string(c->gold));
        return;
    }
    w.note(what + " refused: not now");
}

void onBuy(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t shop = r.byte();
    const int16_t id = r.shortv();
    const int16_t amount = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const std::string what =
        "buy shop=" + std::to_string(shop) + " potion=" + std::to_string(id) + " amount=" + std::to_string(amount);
    // The other store gets the first look at the request; when it returns true it has dealt with
    // it and the chandler's checks are skipped.
    if (answerStoreBuy(w, connection, *c, shop, id, amount, out)) return;
    const bool sold = std::find(std::begin(kWares), std::end(kWares), id) != std::end(kWares);
    // The amount is held to 1 to 999 before the price is worked out, so zero or a negative number
    // can't turn the cost into a gain.
    if (shop != kShopKind || !sold || amount < 1 || amount > kMaxStack) {
        w.note(what + " refused: not sold");
        return;
    }
    // Widened before the multiplication so that a high price times up to 999 isn't computed in a
    // narrower type.
    const int64_t cost = static_cast<int64_t>(potionPrice(id)) * amount;
    // Gold exactly equal to the cost is enough and leaves the buyer with 0.
    if (cost > c->gold) {
        w.refuse(connection, say(connection, kNoGold), out);
        w.note(what + " refused: not enough gold");
        return;
    }
    c->gold -= cost;
    const BagItem& stack = bagPotions(*c, id, amount);
    add(out, connection, cmd::UPDATE_INVENTORY, bagList(c->bag, CAT_POTION, languageOf(connection)));
    add(out, connection, cmd::UPDATE_INVENTORY, moneyOf(*c));
    add(out, connection, cmd::BUY_POTION_OK, BodyWriter().utf(say(connection, kBought)).take());
    tellBought(connection, amount, potionName(id, languageOf(connection)), cost, out);
    w.note(what + " bagged count=" + std::to_string(stack.count) + " gold=" + std::to_string(c->gold));
}

}  // namespace

// Defined outside the unnamed namespace so that other sources can link to it. The numbers are put
// into both languages' sentences first, and say then picks the one for this connection.
void tellBought(int connection, int amount, const std::string& name, int64_t gold, Replies& out) {
    const std::string n = std::to_string(amount), g = std::to_string(gold);
    WorldState::tell(connection,
                     say(connection, Said{"Đã mua " + n + " " + name + " với " + g + " vàng.",
                                          "Bought " + n + " " + name + " for " + g + " gold."}),
                     out);
}

// False means the request isn't hers and the caller may try elsewhere. The NPC must be the
// chandler and also stand on this map, so her id sent from another map opens nothing.
bool answerShop(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out) {
    const bool here = std::any_of(m.npcs.begin(), m.npcs.end(), [&](const NpcDef& n) { return n.id == npcId; });
    if (npcId != npc::kChandler || !here) return false;
    BodyWriter b;
    b.byte(kShopKind).utf(say(connection, Said{"Tiệm nến của bà Sáp", "The Candlewax Chandlery"})).byte(CAT_POTION);
    // The count comes from the array itself, so kWares can grow without a change here.
    b.shortv(static_cast<int>(std::size(kWares)));
    for (int16_t id : kWares) b.shortv(id).shortv(1);
    add(out, connection, cmd::SHOP_NPC, b.take());
    w.note("shop npc=" + std::to_string(npcId) + " opened");
    return true;
}

void questKill(WorldState& w, int connection, Character& c, int16_t monsterKind, Replies& out) {
    // Once the third crab has set the status to FINISHED, further kills stop here and send
    // nothing.
    if (monsterKind != kCrab || statusOf(c) != RUNNING) return;
    // A reference into the progress map: the new count is stored by the assignment below, and a
    // missing entry starts at 0.
    int16_t& crabs = c.questProgress[kQuest];
    crabs = static_cast<int16_t>(std::min<int>(kCrabsWanted, crabs + 1));
    add(out, connection, cmd::NUM_ITEM_QUEST,
        BodyWriter().shortv(kCrab).byte(kKillGoal).shortv(crabs).shortv(kCrabsWanted).take());
    const Language l = languageOf(connection);
    if (crabs < kCrabsWanted) {
        add(out, connection, cmd::QUEST, oneQuest(RUNNING, c, l));
        return;
    }
    // With three wanted, kills one and two resend the running record above, and the third arrives
    // here. The status is stored as well as sent, because HAND_IN checks the stored one.
    c.quests[kQuest] = FINISHED;
    add(out, connection, cmd::QUEST, oneQuest(FINISHED, c, l));
    w.note("quest id=" + std::to_string(kQuest) + " finished");
}

// Unlike answerShop this waits for no request from the player; a map without the chandler, or a
// connection with no character, gets no message.
void sendQuests(WorldState& w, int connection, const MapDef& m, Replies& out) {
    const bool giver =
        std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == npc::kChandler; });
    const Character* c = w.playing(w.session(connection));
    if (giver && c) add(out, connection, cmd::QUEST, questList(*c, languageOf(connection)));
}

void registerShopRequests(RequestTable& t) {
    t.route(cmd::QUEST, "quest", onQuest);
    t.route(cmd::BUY_ITEM_POTION, "buyPotion", onBuy);
}

// Finishes the quest from outside the request handlers, hence the lock. It works from any earlier
// status, even REWARDED, and queues no message to the client. False means no character has that
// id.
bool World::finishQuest(int16_t id) {
    std::lock_guard<std::mutex> g(m_);
    Character* c = w_.characterById(id);
    if (!c) return false;
    c->quests[kQuest] = FINISHED;
    // Kept in step with the status, as if all three crabs had been counted.
    c->questProgress[kQuest] = kCrabsWanted;
    return true;
}

WORLD_SUBSYSTEM(140, registerShopRequests);

}  // namespace worldserver
