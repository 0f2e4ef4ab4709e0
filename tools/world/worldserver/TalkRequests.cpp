// NPC talk: an NPC's menu on request, and its reply to the entry chosen.
#include "worldserver/Bag.h"
#include "worldserver/Commands.h"
#include "worldserver/Festival.h"
#include "worldserver/Herald.h"
#include "worldserver/Workshops.h"
#include "worldserver/Joiner.h"
#include "worldserver/Shop.h"
#include "worldserver/Showcase.h"
#include "worldserver/Store.h"
#include "worldserver/Wheel.h"
#include "worldserver/WorldMessages.h"
#include "worldserver/WorldState.h"

namespace worldserver {

namespace {

// Takes a player's talk to an NPC and the later choice from its menu, and offers each to a chain
// of specialised answerers before falling back on the NPC's own data. An answerer that returns
// true has dealt with the request and ends the chain, so the order of the calls decides who wins.
// onNpcTalk falls back on a workshop opening or a plain menu, and onNpcChoice on the reply text at
// the chosen position.
void onNpcTalk(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    MapDef* m = w.mapOf(w.playing(w.session(connection)));
    if (!r.ok() || !m) return;
    if (answerShop(w, connection, *m, id, out)) return;
    if (answerJoiner(w, connection, *m, id, out)) return;
    if (answerWheel(w, connection, *m, id, out)) return;
    if (answerStore(w, connection, *m, id, out)) return;
    if (answerSkillTeacher(w, connection, *m, id, out)) return;
    for (const auto& npc : m->npcs) {
        if (npc.id != id) continue;
        if (npc.workshop) {
            add(out, connection, cmd::UPGRADE_ITEM, workshopOpening());
        } else {
            // The NPC's id, narrowed to a byte, doubles as the number of its top menu.
            // answerCraftswoman relies on this to tell her first menu from her submenus.
            add(out, connection, cmd::DYNAMIC_MENU, msg::npcMenu(npc, static_cast<int8_t>(npc.id), languageOf(connection)));
        }
    }
}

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
        // The choice comes from the client and is checked at both ends before it is used as an
        // index: with three replies only 0 to 2 are answered, and other values get no dialog.
        if (npc.id == id && choice >= 0 && choice < static_cast<int>(npc.replies.size())) {
            add(out, connection, cmd::NEW_DIALOG,
                msg::newDialog(say(connection, npc.name) + ": " + say(connection, npc.replies[static_cast<size_t>(choice)])));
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
