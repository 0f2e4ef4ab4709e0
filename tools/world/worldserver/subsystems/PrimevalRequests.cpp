// The primeval field: the event map where two giants, the moss giant and the stone giant, fight
// each other in the sky behind the ground while the visitors watch. The world makes both giants
// for each visitor, has them strike in turn (each blow hurts the other and flashes on it), and
// now and then drops a gift at the visitor's feet that flies up to one of the giants.
#include <string>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int kCell = 24;
constexpr int8_t MAP_PHO_BANG_PRIMEVAL = 7;
// Sub-commands of the giants' message.
constexpr int8_t CREATE = 0, HP_MP = 1, FIGHT = 2;
constexpr int32_t kGiantHp = 50000, kGiantMp = 8000;
constexpr int kBlowEvery = 20;
constexpr int kGiftEvery = 30;
constexpr int kGiftFlies = 6;
constexpr int16_t kGiftIcon = 3;
constexpr int16_t kFirstGift = 30000;
// Stages of a visitor.
constexpr int8_t STAGE_WATCHING = 0;

Bytes giant(int8_t sub, int8_t type, int32_t a, int32_t b, bool two) {
    BodyWriter w;
    w.byte(sub).byte(type).intv(a);
    if (two) w.intv(b);
    return w.take();
}

void stepGiants(WorldState& w, MapDef& m, Replies& out) {
    if (m.spec != MAP_PHO_BANG_PRIMEVAL) return;
    for (int conn : w.watchers(m.id)) {
        Character* c = w.characterById(w.sessions[conn].character);
        if (!c) continue;
        if (showcase::beginStage(*c, m, w.ticks)) {
            c->passageStage = STAGE_WATCHING;
            for (int8_t type : {int8_t{0}, int8_t{1}}) {
                add(out, conn, cmd::PRIMEVAL, giant(CREATE, type, kGiantHp, kGiantMp, true));
                add(out, conn, cmd::PRIMEVAL, giant(HP_MP, type, kGiantHp, kGiantMp, true));
            }
            w.note("sent PRIMEVAL giants=2 character=" + std::to_string(c->id));
            continue;
        }
        const uint64_t t = w.ticks - c->passageSince;
        if (t % kBlowEvery == 0) {
            // The giants take turns: the attacker's blow lands on the other.
            const auto attacker = static_cast<int8_t>((t / kBlowEvery) % 2);
            const auto victim = static_cast<int8_t>(1 - attacker);
            const int32_t damage = 900 + static_cast<int32_t>((t / kBlowEvery) % 5) * 150;
            // A giant never falls here: worn down, it stands up whole again.
            const int32_t left = kGiantHp - static_cast<int32_t>(((t / kBlowEvery / 2) * damage) % (kGiantHp * 3 / 4));
            add(out, conn, cmd::PRIMEVAL, giant(FIGHT, attacker, damage, 0, false));
            add(out, conn, cmd::PRIMEVAL, giant(HP_MP, victim, left, kGiantMp, true));
            w.note("sent PRIMEVAL fight giant=" + std::to_string(attacker) + " damage=" + std::to_string(damage));
        }
        // The gifts are the giants', not the visitor's to pick up: the world keeps no record of
        // them, and their ids come from a range of their own.
        const auto giftId = static_cast<int16_t>(kFirstGift + (t / kGiftEvery) % 1000);
        if (t % kGiftEvery == 10) {
            Drop d;
            d.id = giftId;
            d.category = kind::POTION;
            d.icon = kGiftIcon;
            d.name = {"Quà của người khổng lồ", "Giant's gift"};
            d.owner = -1;
            add(out, conn, cmd::ITEM_DROP, msg::itemDrop({d}, c->id, kind::PLAYER, -1, languageOf(conn)));
        }
        if (t % kGiftEvery == 10 + kGiftFlies) {
            // The gift flies up to a giant, by turns.
            const auto type = static_cast<int8_t>((t / kGiftEvery) % 2);
            add(out, conn, cmd::GET_ITEM_MAP_PRIMEVAL,
                BodyWriter().shortv(giftId).byte(kind::POTION).byte(type).take());
            w.note("sent GET_ITEM_MAP_PRIMEVAL drop=" + std::to_string(giftId) + " giant=" + std::to_string(type));
        }
    }
}

}  // namespace

namespace showcase {

void addPrimevalField(WorldContent& c) {
    MapDef m = groundMap(kPrimevalField, {"Cánh Đồng Nguyên Thủy", "Primeval Field"}, 1, 19);
    m.height = 12;
    m.cells.assign(static_cast<size_t>(m.width * m.height), 0);
    // The sky over the field stays open: the giants stand in it, behind the ground.
    for (int y = 6; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x)
            m.cells[static_cast<size_t>(y * m.width + x)] = static_cast<uint8_t>(y == 6 ? 4 : 1 + (x + y) % 2);
    }
    m.spec = MAP_PHO_BANG_PRIMEVAL;
    m.gates[0].y = static_cast<int16_t>(10 * kCell - 20);
    m.startX = 20 * kCell;
    m.startY = 10 * kCell;
    c.maps.push_back(m);
}

}  // namespace showcase

void registerPrimevalRequests(RequestTable& t) { t.step("the primeval giants", stepGiants); }

WORLD_SUBSYSTEM(250, registerPrimevalRequests);

}  // namespace worldserver
