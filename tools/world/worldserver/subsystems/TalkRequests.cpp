// NPC talk: an NPC's menu on request, and its reply to the entry chosen.
#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Festival.h"
#include "worldserver/subsystems/Herald.h"
#include "worldserver/subsystems/Workshops.h"
#include "worldserver/subsystems/Joiner.h"
#include "worldserver/subsystems/Shop.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/subsystems/Store.h"
#include "worldserver/subsystems/Wheel.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// The request goes down a chain of answer functions and stops at the first that returns true, so
// their order decides who speaks for an id that several would take. The map's own NPC list is
// searched after all five have declined.
void onNpcTalk(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    MapDef* m = w.mapOf(w.playing(w.session(connection)));
    // The reader's state is tested after the read, so a body too short for the id, or a connection
    // with no map, ends here without a reply.
    if (!r.ok() || !m) return;
    if (answerShop(w, connection, *m, id, out)) return;
    if (answerJoiner(w, connection, *m, id, out)) return;
    if (answerWheel(w, connection, *m, id, out)) return;
    if (answerStore(w, connection, *m, id, out)) return;
    if (answerSkillTeacher(w, connection, *m, id, out)) return;
    for (const auto& npc : m->npcs) {
        if (npc.id != id) continue;
        // A workshop NPC opens the upgrade screen straight away, with no menu in between.
        if (npc.workshop) {
            add(out, connection, cmd::UPGRADE_ITEM, workshopOpening());
        } else {
            add(out, connection, cmd::DYNAMIC_MENU,
                msg::npcMenu(npc, static_cast<int8_t>(npc.id), languageOf(connection)));
        }
    }
}

// The same first-true-wins chain as for talk. The festival, craftswoman and herald answers also
// get the menu byte; the store and ferry answers go by the choice alone.
void onNpcChoice(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    const int8_t menu = r.byte();
    const int8_t choice = r.byte();
    MapDef* m = w.mapOf(w.playing(w.session(connection)));
    if (!r.ok() || !m) return;
    if (answerFestival(w, connection, *m, id, menu, choice, out)) return;
    if (answerCraftswoman(w, connection, *m, id, menu, choice, out)) return;
    if (answerHerald(w, connection, *m, id, menu, choice, out)) return;
    if (answerStoreChoice(w, connection, *m, id, choice, out)) return;
    if (answerFerry(w, connection, *m, id, choice, out)) return;
    for (const auto& npc : m->npcs) {
        // The choice is a signed byte from the client and becomes an index, so both ends are
        // tested: with three replies 0 to 2 answer, while -1 and 3 give nothing.
        if (npc.id == id && choice >= 0 && choice < static_cast<int>(npc.replies.size())) {
            add(out, connection, cmd::NEW_DIALOG,
                msg::newDialog(say(connection, npc.name) + ": " +
                               say(connection, npc.replies[static_cast<size_t>(choice)])));
        }
    }
}

}  // namespace

void registerTalkRequests(RequestTable& t) {
    t.route(cmd::SHOP_NPC, "npcTalk", onNpcTalk);
    t.route(cmd::DYNAMIC_MENU, "npcChoice", onNpcChoice);
}

WORLD_SUBSYSTEM(50, registerTalkRequests);

}  // namespace worldserver
