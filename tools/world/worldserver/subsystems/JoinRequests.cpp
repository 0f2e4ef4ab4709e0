// The cape's joiner and the join half of the split request: talking to her opens the join
// screen with her one recipe (two driftglass and a tide brine make a storm lantern); a join
// of a count she can make is answered with the lanterns, a larger one with her refusal, and
// asking again sends the recipe anew. The world logs each request it answers.
#include <algorithm>
#include <string>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/subsystems/Joiner.h"
#include "worldserver/subsystems/Workshops.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int8_t TYPE_SPLIT = 0;
constexpr int8_t TYPE_JOIN = 1;
constexpr int8_t ACTION_JOIN = 1;
constexpr int8_t ACTION_LIST = 4;
constexpr int8_t OP_LIST = 0;
constexpr int8_t OP_MADE = 1;
constexpr int8_t OP_ERROR = 2;
// Her stock makes at most this many lanterns at once.
constexpr int kMostAtOnce = 9;

struct Material {
    int8_t id;
    Said name;
    int8_t icon;
    int32_t price;
};
// The lantern takes id 8: a result of that id is made as many times as the player asks.
const Material kLantern{8, {"Đèn Bão", "Storm Lantern"}, 2, 120};
const Material kDriftglass{20, {"Kính Trôi", "Driftglass"}, 0, 15};
const Material kBrine{21, {"Nước Triều Mặn", "Tide Brine"}, 1, 20};
// The starting bag's twine (the gem stall's gems are potions, as the socket benches take them).
const Material kTwine{2, {"Sợi Gai Dầu", "Hemp Twine"}, 3, 5};
constexpr int16_t kGlassPerLantern = 2;
constexpr int16_t kBrinePerLantern = 1;

Bytes recipe(int connection) {
    BodyWriter b;
    b.byte(TYPE_JOIN).byte(OP_LIST).utf(
        say(connection, Said{"Hai mảnh kính trôi và một nước triều mặn làm nên một đèn bão.",
                             "Two driftglass and a tide brine make a storm lantern."}));
    b.byte(3);
    b.shortv(kLantern.id).byte(CAT_POTION_MATERIAL).shortv(1);
    b.shortv(kDriftglass.id).byte(CAT_POTION_MATERIAL).shortv(kGlassPerLantern);
    b.shortv(kBrine.id).byte(CAT_POTION_MATERIAL).shortv(kBrinePerLantern);
    return b.take();
}

Bytes refusal(const std::string& text) {
    BodyWriter b;
    b.byte(TYPE_JOIN).byte(OP_ERROR).utf(text);
    return b.take();
}

void onSplitItem(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int8_t action = r.byte();
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    const int16_t count = r.shortv();
    if (!r.ok() || r.remaining() != 0 || !w.playing(w.session(connection))) return;
    const std::string what =
        "join action=" + std::to_string(action) + " item=" + std::to_string(id) + " count=" + std::to_string(count);
    if (type == TYPE_SPLIT) {
        answerSplit(w, connection, action, id, category, count, out);
        return;
    }
    if (type != TYPE_JOIN) return;
    switch (action) {
        case ACTION_JOIN:
            if (id != kLantern.id || category != CAT_POTION_MATERIAL) {
                w.note(what + " refused: no such recipe");
                add(out, connection, cmd::SPLIT_ITEM,
                    refusal(say(connection, Said{"Ta không biết ghép món đó.", "I don't know how to join that."})));
                return;
            }
            if (count < 1 || count > kMostAtOnce) {
                w.note(what + " refused: too many");
                add(out, connection, cmd::SPLIT_ITEM,
                    refusal(say(connection,
                                Said{"Mỗi lần ta chỉ làm được tối đa " + std::to_string(kMostAtOnce) + " cái đèn.",
                                     "I can make at most " + std::to_string(kMostAtOnce) + " lanterns at once."})));
                return;
            }
            {
                BodyWriter b;
                b.byte(TYPE_JOIN).byte(OP_MADE).utf(
                    say(connection, Said{"Xong " + std::to_string(count) + " đèn bão.",
                                         std::to_string(count) + " storm lanterns, done."}));
                b.shortv(kLantern.id).byte(CAT_POTION_MATERIAL).shortv(count);
                add(out, connection, cmd::SPLIT_ITEM, b.take());
            }
            w.note(what + " made");
            return;
        case ACTION_LIST:
            add(out, connection, cmd::SPLIT_ITEM, recipe(connection));
            w.note("join list");
            return;
        default: w.note(what + " not answered"); return;
    }
}

}  // namespace

bool answerJoiner(WorldState& w, int connection, const MapDef& m, int16_t npcId, Replies& out) {
    const bool here = std::any_of(m.npcs.begin(), m.npcs.end(), [&](const NpcDef& n) { return n.id == npcId; });
    if (npcId != npc::kJoiner || !here) return false;
    add(out, connection, cmd::SPLIT_ITEM, recipe(connection));
    w.note("join list");
    return true;
}

const Material kAllMaterials[] = {kLantern, kDriftglass, kBrine, kTwine};

Bytes materialTable(Language language) {
    BodyWriter b;
    b.byte(static_cast<int>(std::size(kAllMaterials)));
    for (const Material& m : kAllMaterials) {
        // id, name, kind (plain), icon, price, ruby price, tradable
        b.byte(m.id).utf(m.name.in(language)).byte(0).byte(m.icon).intv(m.price).shortv(0).byte(1);
    }
    return b.take();
}

void registerJoinRequests(RequestTable& t) { t.route(cmd::SPLIT_ITEM, "splitItem", onSplitItem); }

WORLD_SUBSYSTEM(160, registerJoinRequests);

}  // namespace worldserver
