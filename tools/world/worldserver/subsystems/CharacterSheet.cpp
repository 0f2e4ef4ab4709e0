// The character screen's numbers: what its information and skill pages read, and the money
// its header shows.
#include "worldserver/subsystems/CharacterSheet.h"

#include <iterator>
#include <string>
#include <vector>

#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Turns a character's level, spent points, maximum health and money into message bodies, and
// handles the request that spends attribute points. The attribute table drives both directions: a
// request names one of its rows, the checks and the stored points use that row, and the writer
// walks the same rows to build the reply. Information lines travel as bare ids, which the name
// table resolves by position. Apart from the request handler, the functions here only read the
// character.
constexpr int8_t WHITE = 0;
constexpr int8_t GREEN = 1;
constexpr int8_t ORANGE = 3;
constexpr int8_t PLAIN = 0;
constexpr int8_t PER_MILLE = 1;

// With format PER_MILLE a value counts in thousandths, so 50 means 5%; with PLAIN it is the number
// itself.
struct InfoName {
    Said name;
    int8_t colour;
    int8_t format;
};

// Indexed by information id; the gaps are names the world's items never carry.
const std::vector<InfoName>& infoNames() {
    // The position is the id, since the table is sent without ids: CRITICAL is 10 and must stay
    // the eleventh entry. An entry inserted in the middle would shift the name of every later id.
    // Being static, the list is built on the first call and the returned reference stays valid.
    static const std::vector<InfoName> names = {
        {{"Tấn công", "Attack"}, WHITE, PLAIN},
        {{"Máu tối đa", "Maximum HP"}, GREEN, PLAIN},
        {{"Sức phép", "Magic"}, WHITE, PER_MILLE},
        {{"Phòng thủ", "Defence"}, WHITE, PLAIN},
        {{"Phòng thủ cộng thêm", "Extra defence"}, WHITE, PER_MILLE},
        {{"Năng lượng tối đa", "Maximum energy"}, WHITE, PLAIN},
        {{"Sức mạnh", "Strength"}, WHITE, PLAIN},
        {{"Nhanh nhẹn", "Agility"}, WHITE, PLAIN},
        {{"Trí tuệ", "Wisdom"}, WHITE, PLAIN},
        {{"Thể lực", "Stamina"}, WHITE, PLAIN},
        {{"Chí mạng", "Critical chance"}, ORANGE, PER_MILLE},
        {{"Sát thương chí mạng", "Critical damage"}, ORANGE, PER_MILLE},
        {{"Hút máu", "Life steal"}, ORANGE, PER_MILLE},
        {{"Phản đòn", "Reflect"}, ORANGE, PER_MILLE},
        {{"Né tránh", "Dodge"}, WHITE, PER_MILLE},
        {{"Tốc độ chạy", "Running speed"}, WHITE, PLAIN},
        {{"Chính xác", "Accuracy"}, WHITE, PER_MILLE},
        {{"Máu cộng thêm", "Extra HP"}, GREEN, PER_MILLE},
        {{"Giảm sát thương", "Damage taken down"}, WHITE, PER_MILLE},
    };
    return names;
}

struct Attribute {
    Said name;
    int base;
    // The information line each point of it raises, and by how much.
    int8_t line;
    int perPoint;
};

// A row's position is its identity: the client sends it and attributeSpent is keyed by it, so
// reordering the rows would move spent points to another attribute.
const Attribute kAttributes[] = {
    {{"Sức mạnh", "Strength"}, 5, info::ATTACK, 2},
    {{"Nhanh nhẹn", "Agility"}, 3, info::DODGE, 3},
    {{"Trí tuệ", "Wisdom"}, 2, info::CRITICAL, 2},
    {{"Thể lực", "Stamina"}, 4, info::MAX_HP, 10},
};

// An attribute takes points up to this value.
constexpr int kMostOfAnAttribute = 80;

// Each level adds one to every attribute: Strength at level 10 with 5 points spent is 5 + 10 + 5 =
// 20. A row without an entry in attributeSpent counts as zero spent.
int valueOf(const Attribute& a, const Character& c, int8_t row) {
    const auto spent = c.attributeSpent.find(row);
    return a.base + c.level + (spent == c.attributeSpent.end() ? 0 : spent->second);
}

// Points spent on an attribute: the attributes and the point count come back.
void onAddPoints(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t row = r.byte();
    const int16_t points = r.shortv();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const std::string what = "attribute row=" + std::to_string(row) + " points=" + std::to_string(points);
    const int rows = static_cast<int>(std::size(kAttributes));
    // The row is bounded before it indexes kAttributes. Without points < 1, a negative number
    // would pass the balance test and raise attributePoints. The cap includes base and level:
    // Strength at level 10 with nothing spent stands at 15, so 65 points fit and 66 are refused
    // whole, with a note but no reply.
    if (row < 0 || row >= rows || points < 1 || points > c->attributePoints ||
        valueOf(kAttributes[row], *c, row) + points > kMostOfAnAttribute) {
        w.note(what + " refused");
        return;
    }
    // The first points on a row create its entry from zero. Both counters change before the
    // replies are built, so those carry the new numbers.
    c->attributeSpent[row] = static_cast<int16_t>(c->attributeSpent[row] + points);
    c->attributePoints = static_cast<int16_t>(c->attributePoints - points);
    BodyWriter attributes;
    writeAttributes(attributes, *c, languageOf(connection));
    add(out, connection, cmd::ATTRIBUTE_PLAYER, attributes.take());
    add(out, connection, cmd::MAIN_CHAR_INFO, msg::mainCharInfo(*c, languageOf(connection)));
    w.note(what + " spent left=" + std::to_string(c->attributePoints));
}

}  // namespace

Bytes attributeNameTable(int16_t version, Language language) {
    BodyWriter w;
    w.shortv(static_cast<int>(infoNames().size()));
    for (const InfoName& n : infoNames()) w.utf(n.name.in(language)).byte(n.colour).byte(n.format);
    w.shortv(version);
    return w.take();
}

void writeAttributes(BodyWriter& w, const Character& c, Language language) {
    w.byte(static_cast<int>(std::size(kAttributes)));
    for (int8_t row = 0; row < static_cast<int8_t>(std::size(kAttributes)); ++row) {
        const Attribute& a = kAttributes[row];
        const int value = valueOf(a, c, row);
        w.utf(a.name.in(language)).shortv(value).shortv(0);
        // What the attribute grants, as an item line.
        w.byte(1).byte(a.line).intv(value * a.perPoint);
    }
}

void writeInfoLines(BodyWriter& w, const Character& c) {
    // Derived from level and maxHp alone. Dodge at level 10 is 30 + 3 * 10 = 60 per mille, or 6%,
    // and critical damage of 1500 is 150%.
    const std::vector<std::pair<int8_t, int32_t>> lines = {
        // clang-format off
        {info::ATTACK, 10 + 4 * c.level}, {info::MAGIC, 0},          {info::DEFENCE, 4 + 2 * c.level},
        {info::DEFENCE_BONUS, 0},         {info::CRITICAL, 50},      {info::CRITICAL_DAMAGE, 1500},
        {info::MAX_HP, c.maxHp},          {info::HP_BONUS, 0},       {info::DODGE, 30 + 3 * c.level},
        {info::ACCURACY, 900},            {info::LIFE_STEAL, 0},     {info::DAMAGE_CUT, 20},
        // clang-format on
    };
    w.byte(static_cast<int>(lines.size()));
    for (const auto& [id, value] : lines) w.byte(id).intv(value);
}

Bytes skillRecords(const Character& c, int16_t attackEffect, Language language) {
    return skillbook::book(c, attackEffect, language);
}

Bytes moneyOf(const Character& c) {
    constexpr int8_t OP_MONEY = 3;
    BodyWriter w;
    // Bag lists, removals, money and capacity share one command, so the leading operation byte
    // tells them apart.
    w.byte(OP_MONEY).byte(0).longv(c.gold).intv(c.gems);
    // No tickets, arena passes or boss keys; no top-up, charm or spending points.
    w.shortv(0).shortv(0).byte(0).byte(0).byte(0).byte(0);
    w.intv(0).intv(0).intv(0);
    return w.take();
}

void registerSheetRequests(RequestTable& t) { t.route(cmd::ADD_POINT_ATTRIBUTE, "addPoints", onAddPoints); }

Bytes capacity(int16_t cells) {
    constexpr int8_t OP_CAPACITY = 6;
    BodyWriter w;
    w.byte(OP_CAPACITY).byte(0).shortv(cells);
    return w.take();
}

WORLD_SUBSYSTEM(190, registerSheetRequests);

}  // namespace worldserver
