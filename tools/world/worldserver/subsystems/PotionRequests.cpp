// A potion drunk from the bag page comes as the bare potion request (the hotkeys send the item
// use): the world takes one from the stack, answers what is left, heals and logs the use.
#include <algorithm>
#include <string>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

void onUsePotion(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || r.remaining() != 0 || !c) return;
    const std::string what = "use potion=" + std::to_string(id);
    auto it = std::find_if(c->bag.begin(), c->bag.end(),
                           [&](const BagItem& b) { return b.category == CAT_POTION && b.id == id && b.count > 0; });
    if (it == c->bag.end()) {
        w.note(what + " refused: not in the bag");
        return;
    }
    w.note(what + " drunk left=" + std::to_string(it->count - 1));
    drinkPotion(w, *c, it, connection, out);
}

}  // namespace

void registerPotionRequests(RequestTable& t) { t.route(cmd::USE_POTION, "usePotion", onUsePotion); }

WORLD_SUBSYSTEM(90, registerPotionRequests);

}  // namespace worldserver
