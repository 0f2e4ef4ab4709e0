// A potion drunk from the bag page comes as the bare potion request (the hotkeys send the item
// use): the world takes one from the stack, answers what is left and logs the use.
#include <algorithm>
#include <string>

#include "worldserver/Commands.h"
#include "worldserver/WorldState.h"

namespace worldserver {

namespace {

constexpr int8_t CAT_POTION = 4;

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
    it->count = static_cast<int16_t>(it->count - 1);
    BodyWriter left;
    left.shortv(id).shortv(it->count);
    add(out, connection, cmd::USE_POTION, left.take());
    w.note(what + " drunk left=" + std::to_string(it->count));
    if (it->count <= 0) c->bag.erase(it);
}

}  // namespace

void registerPotionRequests(RequestTable& t) { t.route(cmd::USE_POTION, "usePotion", onUsePotion); }

WORLD_SUBSYSTEM(90, registerPotionRequests);

}  // namespace worldserver
