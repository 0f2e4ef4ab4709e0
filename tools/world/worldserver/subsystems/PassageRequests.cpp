// The three scripted passages: the rampart lane, the sea-to-sky waterfall and the shrine passage.
// Each is entered by a map change that names its kind without map data (the client builds it);
// once the boat is under way the world shows four direction prompts and judges the keys that
// come back: the prompted keys in order finish the passage, a key out of turn or running out of
// time fails it. At the end the passenger is rowed back to the ferryman. The party rides the
// sky and shrine passages on its leader's boat, so a passenger with no party is sent a party of
// one for the journey. Each passenger's boat is told its parts as the passage begins.
#include <cstdlib>
#include <string>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/subsystems/Company.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

constexpr int8_t MAP_RAMPART = 5;
constexpr int8_t MAP_GOTO_SKY = 8;
constexpr int8_t MAP_GOTO_SHRINE = 12;
// Message types: the lane's prompts, fail and finish, then the sky's and the shrine passage's.
constexpr int8_t LANE_PROMPTS = 0, LANE_FAIL = 1, LANE_FINISH = 2;
constexpr int8_t SKY_PROMPTS = 3, SKY_FAIL = 4, SKY_FINISH = 5;
// Request types: a key on the lane, the lane's fail run or finish stretch over, a key on the
// sky or shrine passage; the lane's key of a time run out.
constexpr int8_t KEY_LANE = 0, LANE_FAIL_OVER = 1, LANE_FINISH_OVER = 2, KEY_SKY = 3;
constexpr int8_t TIME_OUT = 10;

// Stages of a passenger.
constexpr int8_t STAGE_SAILING = 0, STAGE_PROMPTS = 1, STAGE_OVER = 2;
// Ticks under way before the prompts, the time the prompts allow, and how long the end is
// shown before the passenger goes back.
constexpr uint64_t kPromptAfter = 40;
constexpr int32_t kPromptMs = 12000;
constexpr uint64_t kPromptTicks = kPromptMs / 100 + 20;
constexpr uint64_t kBackAfter = 50;
// The keys prompted: up, right, down, left; a prompt is an arrow of the key's colour pointing
// its way (0 left, 1 up, 2 right, 3 down), on a clear ground so that the cell's frame shows.
constexpr int8_t kPrompts[] = {1, 2, 3, 0};
constexpr uint32_t kKeyColours[] = {0xFF3A7CF0, 0xFF3AC05A, 0xFFF0C020, 0xFFE0403A};
constexpr int kArrow = 20;

Bytes arrowPng(int8_t key) {
    std::vector<uint32_t> px(kArrow * kArrow, 0);
    const uint32_t colour = kKeyColours[static_cast<size_t>(key)];
    // Drawn pointing up (u across, v from the tip), then turned to the key's way.
    for (int v = 1; v < kArrow - 1; ++v) {
        for (int u = 0; u < kArrow; ++u) {
            const int across = std::abs(2 * u - (kArrow - 1));  // twice the distance from the middle
            const bool head = v < kArrow / 2 && across <= 2 * v;
            const bool shaft = v >= kArrow / 2 && across <= 7;
            if (!head && !shaft) continue;
            int x = u, y = v;
            if (key == 3) y = kArrow - 1 - v;
            if (key == 0) x = v, y = u;
            if (key == 2) x = kArrow - 1 - v, y = u;
            px[static_cast<size_t>(y * kArrow + x)] = colour;
        }
    }
    return pixelsPng(kArrow, kArrow, px);
}

constexpr int16_t kCape = 3;
constexpr int16_t kBackX = 11 * 24, kBackY = 12 * 24;

// A passenger's connection: the world sent it a party of one for the journey.
struct PassageCompany {
    bool alone = false;
};

bool lane(const MapDef& m) { return m.spec == MAP_RAMPART; }
bool passage(const MapDef& m) { return m.offline && (m.spec == MAP_RAMPART || m.spec == MAP_GOTO_SKY || m.spec == MAP_GOTO_SHRINE); }

Bytes prompts(const MapDef& m) {
    BodyWriter b;
    b.byte(lane(m) ? LANE_PROMPTS : SKY_PROMPTS).byte(static_cast<int>(std::size(kPrompts)));
    for (int8_t key : kPrompts) b.blob(arrowPng(key));
    b.intv(kPromptMs);
    return b.take();
}

Bytes order(int8_t type) { return BodyWriter().byte(type).take(); }

int connectionOf(const WorldState& w, int16_t character, int16_t mapId) {
    for (int conn : w.watchers(mapId)) {
        if (w.sessions.at(conn).character == character) return conn;
    }
    return -1;
}

void end(WorldState& w, MapDef& m, Character& c, int connection, bool finished, Replies& out) {
    const int8_t type = lane(m) ? (finished ? LANE_FINISH : LANE_FAIL) : (finished ? SKY_FINISH : SKY_FAIL);
    add(out, connection, cmd::RAMPART, order(type));
    c.passageStage = STAGE_OVER;
    c.passageSince = w.ticks;
    w.note(std::string("passage ") + (finished ? "finish" : "fail") + " map=" + std::to_string(m.id) +
           " character=" + std::to_string(c.id) + " type=" + std::to_string(type));
}

// The passenger's boat, told its parts; on a journey the passenger alone leads the party that
// rides it, unless a party of its own goes along.
void board(WorldState& w, const MapDef& m, Character& c, int connection, Replies& out) {
    add(out, connection, cmd::UPDATE_PART_BOAT, showcase::boatParts(c.id));
    Session& s = w.sessions[connection];
    if (lane(m) || s.partyWith >= 0) return;
    s.part<PassageCompany>().alone = true;
    add(out, connection, cmd::PARTY, partyOfOne(c.id, c.name, m.id));
    w.note("passage party of one character=" + std::to_string(c.id));
}

void back(WorldState& w, Character& c, int connection, Replies& out) {
    c.passageStage = -1;
    c.passageAnswered = 0;
    if (auto& company = w.sessions[connection].part<PassageCompany>(); company.alone) {
        company.alone = false;
        add(out, connection, cmd::PARTY, BodyWriter().byte(3).take());
    }
    w.note("passage back character=" + std::to_string(c.id));
    changeMap(w, connection, c, kCape, kBackX, kBackY, out);
}

void stepPassages(WorldState& w, MapDef& m, Replies& out) {
    if (!passage(m)) return;
    for (int conn : w.watchers(m.id)) {
        Character* c = w.characterById(w.sessions[conn].character);
        if (!c) continue;
        if (showcase::beginStage(*c, m, w.ticks)) {
            c->passageStage = STAGE_SAILING;
            board(w, m, *c, conn, out);
        } else if (c->passageStage == STAGE_SAILING && w.ticks - c->passageSince >= kPromptAfter) {
            add(out, conn, cmd::RAMPART, prompts(m));
            c->passageStage = STAGE_PROMPTS;
            c->passageSince = w.ticks;
            w.note("passage prompts map=" + std::to_string(m.id) + " character=" + std::to_string(c->id) + " keys=1,2,3,0");
        } else if (c->passageStage == STAGE_PROMPTS && !lane(m) && w.ticks - c->passageSince >= kPromptTicks) {
            // The sky and shrine passages report no time-out: the world keeps the time itself.
            end(w, m, *c, conn, false, out);
        } else if (c->passageStage == STAGE_OVER && w.ticks - c->passageSince >= kBackAfter) {
            back(w, *c, conn, out);
        }
    }
}

void onPassage(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int8_t key = r.byte();
    Character* c = w.playing(w.session(connection));
    MapDef* m = w.mapOf(c);
    if (!r.ok() || !m || !passage(*m) || connectionOf(w, c->id, m->id) != connection) return;
    if ((type == LANE_FAIL_OVER || type == LANE_FINISH_OVER) && lane(*m) && c->passageStage == STAGE_OVER) {
        back(w, *c, connection, out);
        return;
    }
    if (c->passageStage != STAGE_PROMPTS || type != (lane(*m) ? KEY_LANE : KEY_SKY)) return;
    if (key == TIME_OUT && lane(*m)) {
        end(w, *m, *c, connection, false, out);
        return;
    }
    if (key < 0 || key > 3) return;
    const size_t at = static_cast<size_t>(c->passageAnswered);
    if (at >= std::size(kPrompts)) return;
    if (key != kPrompts[at]) {
        w.note("passage wrong key map=" + std::to_string(m->id) + " character=" + std::to_string(c->id) + " key=" + std::to_string(key) +
               " prompted=" + std::to_string(kPrompts[at]));
        end(w, *m, *c, connection, false, out);
        return;
    }
    ++c->passageAnswered;
    w.note("passage key map=" + std::to_string(m->id) + " character=" + std::to_string(c->id) + " key=" + std::to_string(key) +
           " answered=" + std::to_string(c->passageAnswered));
    if (c->passageAnswered == static_cast<int8_t>(std::size(kPrompts))) end(w, *m, *c, connection, true, out);
}

MapDef passageMap(int16_t id, const Said& name, int8_t kind) {
    MapDef m;
    m.id = id;
    m.name = name;
    m.offline = true;
    m.spec = kind;
    m.idBack = 0;
    m.hBack = 120;
    m.startX = 100;
    m.startY = 200;
    return m;
}

}  // namespace

namespace showcase {

void addPassages(WorldContent& c) {
    c.maps.push_back(passageMap(kRampartLane, {"Lạch Thành Lũy", "Rampart Lane"}, MAP_RAMPART));
    c.maps.push_back(passageMap(kSeaToSky, {"Thác Lên Trời", "Sea to Sky"}, MAP_GOTO_SKY));
    c.maps.push_back(passageMap(kShrinePassage, {"Lối Đền", "Shrine Passage"}, MAP_GOTO_SHRINE));
}

}  // namespace showcase

void registerPassageRequests(RequestTable& t) {
    t.route(cmd::RAMPART, "passage", onPassage);
    t.step("passages", stepPassages);
}

WORLD_SUBSYSTEM(240, registerPassageRequests);

}  // namespace worldserver
