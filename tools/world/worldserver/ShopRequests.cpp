// The chandler of the harbour: her shop sells a salve that goes into the bag, and her quest
// is offered, taken and then under way. The world logs each request it answers.
#include <algorithm>
#include <string>

#include "worldserver/Commands.h"
#include "worldserver/Shop.h"
#include "worldserver/WorldMessages.h"
#include "worldserver/WorldState.h"

namespace worldserver {

namespace {

// Runs the chandler's shop and her one quest from fixed data plus two things kept on the
// character, the bag and the quest map. Talking to her reaches answerShop, which sends the shop's
// single ware; a purchase then arrives at onBuy, which fills the bag and sends the potion list
// back. sendQuests gives the quest list to a player on a map where she stands, and onQuest moves
// the quest between offered and running. A quest without an entry in the map counts as offered, so
// giving it up means erasing the entry.
constexpr int16_t kChandler = 4;
constexpr int16_t kFollower = 1;
constexpr int8_t kShopKind = 0;
constexpr int8_t CAT_POTION = 4;
constexpr int16_t kSalve = 2;
// Limits both a single purchase and the stack it ends up in.
constexpr int16_t kMaxStack = 999;
// Quest actions of the client and the statuses the world keeps.
constexpr int8_t ACCEPT = 1;
constexpr int8_t CANCEL = 2;
constexpr int16_t kQuest = 21;
constexpr int8_t OFFERED = 0;
constexpr int8_t RUNNING = 1;
// Quest messages: the whole list, one record, the dialog of one quest.
constexpr int8_t OP_LIST = 0;
constexpr int8_t OP_ONE = 1;
constexpr int8_t OP_DIALOG = 5;
constexpr int8_t kSide = 1;
constexpr int8_t kKillGoal = 1;
constexpr int16_t kCrab = 1;
constexpr int16_t kCrabsWanted = 3;

void offeredRecord(BodyWriter& w) {
    w.shortv(kQuest).byte(kSide).byte(0).utf("Salt for the Lamps").shortv(kChandler);
    w.utf("1The crabs have been at my lamp oil again.>0I can deal with crabs.>1Then bring me peace on the beach.");
    w.byte(kKillGoal).utf("Drive three sand crabs off the quay.").utf("Pebble Wharf").shortv(1);
}

// Under way, the quest is Bà Lụa's to follow: the chandler's talk menu offers only her shop.
void runningRecord(BodyWriter& w) {
    // A running quest names kFollower where the offered record names kChandler. Both onQuest and
    // questList write this record, so a change of layout reaches both messages.
    w.shortv(kQuest).byte(kSide).byte(1).utf("Salt for the Lamps").shortv(kFollower);
    w.utf("Three crabs, the chandler said.").utf("Drive three sand crabs off the quay.");
    w.byte(1).byte(kKillGoal).shortv(kCrab).shortv(kCrabsWanted).shortv(0);
    w.utf("Pebble Wharf").shortv(1);
}

int8_t statusOf(const Character& c) {
    auto it = c.quests.find(kQuest);
    // Absence means OFFERED; the handlers here store only RUNNING. A character who has never seen
    // the quest therefore needs no set-up.
    return it == c.quests.end() ? OFFERED : it->second;
}

Bytes questList(const Character& c) {
    BodyWriter w;
    w.byte(OP_LIST);
    const int8_t status = statusOf(c);
    // The list has three sections, each led by its own count, and a count must be written even
    // when it is 0. An offered quest gives 1, the record, 0, 0; a running one gives 0, 1, the
    // record, 0.
    w.byte(status == OFFERED ? 1 : 0);
    if (status == OFFERED) offeredRecord(w);
    w.byte(status == RUNNING ? 1 : 0);
    if (status == RUNNING) runningRecord(w);
    w.byte(0);
    return w.take();
}

Bytes potions(const Character& c) {
    std::vector<const BagItem*> of;
    for (const auto& it : c.bag) {
        if (it.category == CAT_POTION) of.push_back(&it);
    }
    BodyWriter w;
    // The count travels in a signed byte, so it stops at 127, and the loop below stops at the same
    // point. With 130 potion stacks, 127 is written and 127 pairs follow; differing limits would
    // make the count disagree with the data.
    w.byte(0).byte(CAT_POTION).byte(static_cast<int>(std::min<size_t>(of.size(), 127)));
    for (size_t i = 0; i < of.size() && i < 127; ++i) w.shortv(of[i]->id).shortv(of[i]->count);
    return w.take();
}

void onQuest(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const std::string what = "quest action=" + std::to_string(action) + " id=" + std::to_string(id);
    if (id != kQuest) {
        w.note(what + " refused: no such quest");
        return;
    }
    if (action == ACCEPT && statusOf(*c) == OFFERED) {
        // The new status is stored before the answers are built. The client gets the single
        // running record first and then the message that names the quest for its dialog.
        c->quests[kQuest] = RUNNING;
        BodyWriter one;
        one.byte(OP_ONE).byte(RUNNING);
        runningRecord(one);
        add(out, connection, cmd::QUEST, one.take());
        add(out, connection, cmd::QUEST, BodyWriter().byte(OP_DIALOG).shortv(kQuest).take());
        w.note(what + " taken");
        return;
    }
    if (action == CANCEL && statusOf(*c) == RUNNING) {
        // Erasing the entry makes statusOf report OFFERED again, so the list sent next already
        // offers the quest anew.
        c->quests.erase(kQuest);
        add(out, connection, cmd::QUEST, questList(*c));
        w.note(what + " given up");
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
    const std::string what = "buy shop=" + std::to_string(shop) + " potion=" + std::to_string(id) +
                             " amount=" + std::to_string(amount);
    // All checks come before the bag is touched, so a refused purchase leaves no empty stack
    // behind.
    if (shop != kShopKind || id != kSalve || amount < 1 || amount > kMaxStack) {
        w.note(what + " refused: not sold");
        return;
    }
    auto it = std::find_if(c->bag.begin(), c->bag.end(),
                           [](const BagItem& b) { return b.category == CAT_POTION && b.id == kSalve; });
    if (it == c->bag.end()) {
        // The new stack starts at 0 so that the addition below serves new and existing stacks
        // alike. push_back may move the vector's storage, which is why the iterator is taken again
        // afterwards.
        c->bag.push_back({CAT_POTION, kSalve, 0, "", 0, 0});
        it = c->bag.end() - 1;
    }
    // The sum is made in int and capped before it is narrowed: 990 held plus 20 bought gives 1010,
    // stored as 999.
    it->count = static_cast<int16_t>(std::min<int>(kMaxStack, it->count + amount));
    add(out, connection, cmd::UPDATE_INVENTORY, potions(*c));
    add(out, connection, cmd::BUY_POTION_OK, BodyWriter().utf("Bought").take());
    w.note(what + " bagged count=" + std::to_string(it->count));
}

}  // namespace

NpcDef chandler(int16_t x, int16_t y) {
    NpcDef n;
    n.id = kChandler;
    n.name = "Wenna Tallow";
    n.talkName = "Browse wares";
    n.greeting = "Lamps, salves and rope, love. What'll it be?";
    n.x = x;
    n.y = y;
    n.imageId = 3;
    return n;
}

// Returns false when the NPC is not the chandler or does not stand on this map, which lets
// onNpcTalk try its next answerer. True means the talk has been answered.
bool answerShop(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out) {
    const bool here = std::any_of(m.npcs.begin(), m.npcs.end(), [&](const NpcDef& n) { return n.id == npcId; });
    if (npcId != kChandler || !here) return false;
    BodyWriter b;
    b.byte(kShopKind).utf("Wenna's Chandlery").byte(CAT_POTION).shortv(1).shortv(kSalve).shortv(1);
    add(out, connection, cmd::SHOP_NPC, b.take());
    w.note("shop npc=" + std::to_string(npcId) + " opened");
    return true;
}

void sendQuests(WorldState& w, int connection, const MapDef& m, Replies& out) {
    const bool giver = std::any_of(m.npcs.begin(), m.npcs.end(), [](const NpcDef& n) { return n.id == kChandler; });
    const Character* c = w.playing(w.session(connection));
    if (giver && c) add(out, connection, cmd::QUEST, questList(*c));
}

void registerShopRequests(RequestTable& t) {
    t.route(cmd::QUEST, "quest", onQuest);
    t.route(cmd::BUY_ITEM_POTION, "buyPotion", onBuy);
}

WORLD_SUBSYSTEM(140, registerShopRequests);

}  // namespace worldserver
