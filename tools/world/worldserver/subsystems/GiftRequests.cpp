// The daily login gift: a character's first entry of the day brings the login calendar; the
// claim of today's cell is logged and answered with the calendar, today ticked.
#include <chrono>
#include <map>
#include <string>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// The daily login gift: the day each character last had it offered and claimed, and the day
// it is (-1: the UTC calendar's).
struct DailyGifts {
    bool on = true;
    std::map<int16_t, int64_t> offeredDay;
    std::map<int16_t, int64_t> claimedDay;
    int64_t day = -1;
};

constexpr int kCalendarDays = 7;
constexpr int8_t COLOUR_GREEN = 1;
// Cell states of the calendar.
constexpr int8_t DAY_NORMAL = 0;
constexpr int8_t DAY_TODAY = 1;
constexpr int8_t DAY_CLAIMED = 2;

// A cell's name stands on a band 38 logical pixels wide: short names keep clear of the next
// cell.
const Said kCellNames[kCalendarDays] = {{"Bánh", "Bread"},   {"Đèn", "Lamp"},    {"Sợi gai", "Twine"},
                                        {"La bàn", "Chart"}, {"Thuốc", "Tonic"}, {"Ống dòm", "Glass"},
                                        {"Vàng", "Coin"}};

int64_t today(WorldState& w) {
    const int64_t fixed = w.part<DailyGifts>().day;
    if (fixed >= 0) return fixed;
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

// Title, the claim command's caption, then seven cells: category, name, icon, colour, short
// count, state. Today's cell is the day of the week, ticked once claimed.
Bytes calendar(int64_t day, bool claimed, int connection) {
    const int todayCell = static_cast<int>(day % kCalendarDays);
    BodyWriter b;
    b.utf(say(connection, Said{"Lịch của trưởng bến", "Harbourmaster's calendar"}))
        .utf(say(connection, Said{"Nhận", "Collect"}));
    b.byte(kCalendarDays);
    for (int i = 0; i < kCalendarDays; ++i) {
        int8_t state = DAY_NORMAL;
        if (i < todayCell || (i == todayCell && claimed))
            state = DAY_CLAIMED;
        else if (i == todayCell)
            state = DAY_TODAY;
        b.byte(CAT_POTION).utf(say(connection, kCellNames[i])).shortv(i).byte(COLOUR_GREEN).shortv(i + 1).byte(state);
    }
    return b.take();
}

// A character that has come into its map the first time today is shown the calendar, once no
// other window of the world's is up.
void offerDailyGift(WorldState& w, MapDef& m, Replies& out) {
    DailyGifts& gifts = w.part<DailyGifts>();
    if (!gifts.on) return;
    const int64_t day = today(w);
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        const Character* c = w.characterById(s.character);
        if (!c || !WorldState::screenFree(s)) continue;
        auto offered = gifts.offeredDay.find(c->id);
        if (offered != gifts.offeredDay.end() && offered->second == day) continue;
        gifts.offeredDay[c->id] = day;
        WorldState::openedWindow(s, *c);
        add(out, conn, cmd::DAILY_LOGIN, calendar(day, false, conn));
        w.note("daily gift offered to " + std::to_string(c->id) + " day=" + std::to_string(day));
    }
}

void onDailyGift(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t action = r.byte();
    const Character* c = w.playing(w.session(connection));
    DailyGifts& gifts = w.part<DailyGifts>();
    if (!r.ok() || r.remaining() != 0 || !c || !gifts.on) return;
    const int64_t day = today(w);
    const std::string who = "daily gift of " + std::to_string(c->id);
    auto offered = gifts.offeredDay.find(c->id);
    if (action != 0 || offered == gifts.offeredDay.end() || offered->second != day) {
        w.note(who + " refused: action=" + std::to_string(action) + " not offered today");
        return;
    }
    auto claimed = gifts.claimedDay.find(c->id);
    if (claimed != gifts.claimedDay.end() && claimed->second == day) {
        w.note(who + " refused: claimed already");
        return;
    }
    gifts.claimedDay[c->id] = day;
    w.note(who + " claimed day=" + std::to_string(day));
    add(out, connection, cmd::DAILY_LOGIN, calendar(day, true, connection));
    // What the claim gave, on the HUD: today's cell and its count.
    const int cell = static_cast<int>(day % kCalendarDays);
    const std::string count = std::to_string(cell + 1);
    const Said& name = kCellNames[cell];
    WorldState::tell(
        connection,
        say(connection, Said{"Đã nhận quà hôm nay: " + name.vi + " x" + count + ".",
                             "Today's gift collected: " + name.in(Language::English) + " x" + count + "."}),
        out);
}

}  // namespace

void World::setDailyGifts(bool on, int64_t day) {
    std::lock_guard<std::mutex> g(m_);
    DailyGifts& gifts = w_.part<DailyGifts>();
    gifts.on = on;
    gifts.day = day;
}

void registerGiftRequests(RequestTable& t) {
    t.route(cmd::DAILY_LOGIN, "dailyGift", onDailyGift);
    t.step("dailyGiftOffer", offerDailyGift);
}

WORLD_SUBSYSTEM(120, registerGiftRequests);

}  // namespace worldserver
