// The bag: a new character starts with potions, two pieces for the first slot and materials; the
// client's use request drinks a potion or puts the piece on, and the world logs each use.
#include <algorithm>
#include <string>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/engine/CategoryList.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Looks.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// The bag went to the client since its login.
struct BagSent {
    bool done = false;
};

constexpr int8_t OP_LIST = 0;
constexpr int8_t OP_DELETE = 2;
constexpr int kMinWornSlots = 6;
constexpr int kMaxSlot = 9;
constexpr int8_t kPotionTemplate = 4;
constexpr int8_t kSpecialAttackText = 96;
constexpr int16_t kBagCells = 40;
const Said kDrink{"Uống", "Drink"};

// The potions of the starting bag: id, icon, name, kind (1 health, 2 mana), amount.
struct PotionKind {
    int16_t id;
    Said name;
    int8_t kind;
    int16_t value;
    Said text;
    // The gold a shop asks for one.
    int32_t price;
};
const PotionKind kPotions[] = {
    // clang-format off
    {0, {"Nước Rong Biển", "Kelp Tonic"}, 1, 40, {"Nấu từ rong biển; hồi chút máu.", "Brewed from sea kelp; mends a little."}, 10},
    {1, {"Mực Đắng", "Squid Ink Draught"}, 2, 25, {"Đen và đắng; làm đầu óc tỉnh táo.", "Dark and bitter; clears the head."}, 10},
    {2, {"Cao Muối Biển", "Brine Salve"}, 1, 60,
     {"Bà chủ tiệm nến bán; xót một chút rồi dịu.", "Sold by the chandler; stings, then soothes."}, 10},
    // clang-format on
    {3, {"Bình Máu Lớn", "Large Health Flask"}, 1, 200, {"Hồi nhiều máu một lúc.", "Mends a great deal at once."}, 45},
    {4,
     {"Bình Năng Lượng Lớn", "Large Energy Flask"},
     2,
     120,
     {"Hồi nhiều năng lượng.", "Restores a great deal of energy."},
     45},
    // Not in the starting bag: the wheel keeper hands these out.
    {232,
     {"Vé Vòng Quay", "Wheel Ticket"},
     0,
     0,
     {"Vé của dì giữ vòng quay: một lượt quay thưởng.", "The wheel keeper's ticket: one turn of her prize wheel."},
     0},
    // The festival host hands these out: a turn of her shell wheel.
    {441,
     {"Vé Ốc Biển", "Shell Ticket"},
     0,
     0,
     {"Vé của cô chủ hội: một lượt vòng ốc biển.", "The fair-keeper's ticket: one turn of her shell wheel."},
     0},
    // The gem stall's gems: set in a piece's socket at the socket bench, three of a kind
    // combined into one of the next at the gem bench.
    {470,
     {"Ngọc Lam Biển", "Sea Sapphire"},
     0,
     0,
     {"Khảm vào lỗ của trang bị ở bàn khảm đá; ba viên ghép thành một Ngọc San Hô.",
      "Set in a piece's socket at the socket bench; three make a Coral Ruby."},
     300},
    {471,
     {"Ngọc San Hô", "Coral Ruby"},
     0,
     0,
     {"Khảm vào lỗ của trang bị ở bàn khảm đá; ba viên ghép thành một Ngọc Trăng.",
      // clang-format off
      "Set in a piece's socket at the socket bench; three make a Moon Pearl."}, 300},
    {472, {"Ngọc Trăng", "Moon Pearl"}, 0, 0,
     {"Khảm vào lỗ của trang bị ở bàn khảm đá; loại đá quý nhất.", "Set in a piece's socket at the socket bench; the finest gem."}, 450},
    // clang-format on
};

std::vector<BagItem> starterBag() {
    return {
        {CAT_POTION, 0, 5, {}, 0, 0},
        {CAT_POTION, 1, 3, {}, 0, 0},
        {CAT_ITEM, 301, 1, {"Gậy Gỗ Mặn", "Brinewood Cudgel"}, 0, 0},
        {CAT_ITEM, 302, 1, {"Móc Xương Hải Âu", "Gullbone Hook"}, 0, 1},
        {CAT_POTION_MATERIAL, 2, 8, {}, 0, 0},
    };
}

// The equipment record as the client reads it: no sockets, one attribute line.
void writePiece(BodyWriter& w, const BagItem& it, Language language) {
    w.shortv(it.id).utf(it.name.in(language)).byte(0).byte(it.slot).shortv(it.icon).shortv(1);
    // upgrade, colour, trade, lock, second holes
    w.byte(it.upgrade).byte(1).byte(0).byte(0).byte(0);
    // time, forging, perfect, special attack
    w.intv(0).shortv(0).byte(0).byte(0);
    w.byte(1).byte(0).shortv(15);
    w.byte(0);
    // holes, gems
    w.byte(0).byte(0);
}

void writeRecord(BodyWriter& w, const BagItem& it, Language language) {
    switch (it.category) {
        case CAT_ITEM: writePiece(w, it, language); break;
        case CAT_POTION: w.shortv(it.id).shortv(it.count); break;
        case CAT_POTION_MATERIAL: w.byte(it.id).shortv(it.count); break;
        default: break;
    }
}

Bytes listOf(const std::vector<BagItem>& bag, int8_t category, Language language) {
    std::vector<const BagItem*> of;
    for (const auto& it : bag) {
        if (it.category == category) of.push_back(&it);
    }
    BodyWriter w;
    w.byte(OP_LIST).byte(category).byte(static_cast<int>(std::min<size_t>(of.size(), 127)));
    for (size_t i = 0; i < of.size() && i < 127; ++i) writeRecord(w, *of[i], language);
    return w.take();
}

Bytes removed(int8_t category, int16_t id) {
    BodyWriter w;
    w.byte(OP_DELETE).byte(category).shortv(id);
    return w.take();
}

// The own look with the worn pieces' records in their slots.
Bytes wearing(const Character& c, Language language) {
    std::vector<int16_t> parts = looks::wornSlots(c.clazz);
    int slots = std::max<int>(kMinWornSlots, static_cast<int>(parts.size()));
    for (const auto& [slot, piece] : c.worn) slots = std::max(slots, slot + 1);
    parts.resize(static_cast<size_t>(slots), -1);
    BodyWriter w;
    w.shortv(c.id).byte(kind::PLAYER).shortv(c.head).shortv(c.hair).byte(slots);
    for (int i = 0; i < slots; ++i) {
        auto it = c.worn.find(i);
        if (it != c.worn.end()) {
            w.byte(1);
            writePiece(w, it->second, language);
        } else {
            w.byte(0);
        }
        w.shortv(parts[static_cast<size_t>(i)]);
    }
    w.shortv(-1).shortv(-1).shortv(-1).shortv(-1);
    return w.take();
}

Bytes potionLeft(int16_t id, int16_t count) {
    BodyWriter w;
    w.shortv(id).shortv(count);
    return w.take();
}

// A character that never stored its hotkeys finds the first potion of its bag on the fourth
// key beside its first skill: the bars are sent again once the bag is there, since the client
// places a potion only when the bag holds it.
constexpr int kHotkeySetting = 0;
constexpr int kHotkeySlots = 12;
constexpr int kPotionKey = 3;

Bytes barsWithPotion(const Character& c, int16_t potion) {
    BodyWriter b;
    for (int i = 0; i < kHotkeySlots; ++i) {
        if (i == 0) {
            b.byte(1).shortv(firstSkillOf(c));
        } else if (i == kPotionKey) {
            b.byte(0).shortv(potion);
        } else {
            b.byte(-1);
        }
    }
    return b.take();
}

void sendBag(WorldState& w, MapDef& m, Replies& out) {
    for (int conn : w.watchers(m.id)) {
        Session& s = w.session(conn);
        Character* c = w.playing(s);
        bool& sent = s.part<BagSent>().done;
        if (sent || !c) continue;
        sent = true;
        if (!c->bagGiven) {
            c->bag = starterBag();
            c->bagGiven = true;
        }
        const Language language = languageOf(conn);
        for (int8_t cat : {CAT_POTION, CAT_ITEM, CAT_POTION_MATERIAL}) {
            add(out, conn, cmd::UPDATE_INVENTORY, listOf(c->bag, cat, language));
        }
        add(out, conn, cmd::UPDATE_INVENTORY, moneyOf(*c));
        add(out, conn, cmd::UPDATE_INVENTORY, capacity(kBagCells));
        if (!c->worn.empty()) add(out, conn, cmd::CHAR_WEARING, wearing(*c, language));
        auto potion =
            std::find_if(c->bag.begin(), c->bag.end(), [](const BagItem& b) { return b.category == CAT_POTION; });
        if (potion != c->bag.end() && c->settings.count(kHotkeySetting) == 0) {
            add(out, conn, cmd::SAVE_RMS, msg::saveRms(kHotkeySetting, barsWithPotion(*c, potion->id)));
        }
    }
}

// The description text of a potion, asked for by its index.
void onPotionText(WorldState&, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t index = r.shortv();
    if (!r.ok()) return;
    for (const auto& p : kPotions) {
        if (p.id != index) continue;
        BodyWriter w;
        w.shortv(index).utf(say(connection, p.text));
        add(out, connection, cmd::GET_DATA_INFO_POTION, w.take());
    }
}

}  // namespace

bool isGemPotion(int16_t id) {
    return std::find(std::begin(kGemPotions), std::end(kGemPotions), id) != std::end(kGemPotions);
}

void drinkPotion(WorldState& w, Character& c, std::vector<BagItem>::iterator it, int connection, Replies& out) {
    const int16_t id = it->id;
    // The stall's gems sit among the potions but are set in sockets, never drunk.
    if (isGemPotion(id)) {
        w.refuse(connection,
                 say(connection, Said{"Đá quý không dùng như thuốc được: hãy khảm nó ở bàn khảm đá.",
                                      "A gem is not drunk: set it in a socket at the socket bench."}),
                 out);
        w.note("use potion=" + std::to_string(id) + " refused: a gem");
        return;
    }
    it->count = static_cast<int16_t>(it->count - 1);
    add(out, connection, cmd::USE_POTION, potionLeft(id, it->count));
    if (it->count <= 0) c.bag.erase(it);
    const auto potion =
        std::find_if(std::begin(kPotions), std::end(kPotions), [&](const PotionKind& p) { return p.id == id; });
    MapDef* m = w.mapOf(&c);
    if (potion == std::end(kPotions) || !m || c.hp <= 0) return;
    const int hp = potion->kind == 1 ? std::min(c.maxHp - c.hp, static_cast<int>(potion->value)) : 0;
    const int mp = potion->kind == 2 ? std::min(c.maxMp - c.mp, static_cast<int>(potion->value)) : 0;
    if (hp <= 0 && mp <= 0) return;
    c.hp += hp;
    c.mp += mp;
    w.toMap(m->id, cmd::UPDATE_MP_HP_NEW, msg::mpHp(c.id, kind::PLAYER, c.maxHp, c.hp, hp, c.maxMp, c.mp, mp), out);
}

namespace {

void onUseItem(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c) return;
    const std::string what = "use item=" + std::to_string(id) + " category=" + std::to_string(category);
    auto it = std::find_if(c->bag.begin(), c->bag.end(),
                           [&](const BagItem& b) { return b.category == category && b.id == id && b.count > 0; });
    if (it == c->bag.end()) {
        w.note(what + " refused: not in the bag");
        return;
    }
    if (category == CAT_POTION) {
        w.note(what + " drunk left=" + std::to_string(it->count - 1));
        drinkPotion(w, *c, it, connection, out);
        return;
    }
    if (category == CAT_ITEM && it->slot >= 0 && it->slot <= kMaxSlot) {
        const BagItem piece = *it;
        c->bag.erase(it);
        // What was worn in that slot goes back to the bag.
        auto old = c->worn.find(piece.slot);
        if (old != c->worn.end()) {
            c->bag.push_back(old->second);
            c->worn.erase(old);
        }
        c->worn[piece.slot] = piece;
        add(out, connection, cmd::UPDATE_INVENTORY, removed(category, id));
        add(out, connection, cmd::UPDATE_INVENTORY, listOf(c->bag, CAT_ITEM, languageOf(connection)));
        add(out, connection, cmd::CHAR_WEARING, wearing(*c, languageOf(connection)));
        w.note(what + " equipped slot=" + std::to_string(piece.slot));
        return;
    }
    w.note(what + " refused: not usable");
}

}  // namespace

Bytes bagList(const std::vector<BagItem>& bag, int8_t category, Language language) {
    return listOf(bag, category, language);
}

void writeEquipment(BodyWriter& w, const BagItem& piece, Language language) { writePiece(w, piece, language); }

void writeItemRecord(BodyWriter& w, const BagItem& item, Language language) { writeRecord(w, item, language); }

std::string potionName(int16_t id, Language language) {
    for (const auto& p : kPotions) {
        if (p.id == id) return p.name.in(language);
    }
    return "";
}

int32_t potionPrice(int16_t id) {
    for (const auto& p : kPotions) {
        if (p.id == id) return p.price;
    }
    return -1;
}

bool answerBagTemplate(int connection, int8_t templateKind, int16_t id, Replies& out) {
    if (templateKind == kSpecialAttackText) {
        // The world's pieces have no special attack: an empty text for any key.
        BodyWriter w;
        w.byte(kSpecialAttackText).byte(static_cast<int8_t>(id)).utf("");
        add(out, connection, cmd::CMD_GET_TEMPLATE, w.take());
        return true;
    }
    if (templateKind != kPotionTemplate) return false;
    for (const auto& p : kPotions) {
        if (p.id != id) continue;
        BodyWriter w;
        // id, icon, name, text index, price, rubies, tradable, kind, cool-down, value, active, use caption
        w.byte(kPotionTemplate)
            .shortv(p.id)
            .shortv(p.id)
            .utf(say(connection, p.name))
            .shortv(p.id)
            .intv(p.price)
            .shortv(0);
        w.byte(0).byte(p.kind).shortv(1000).shortv(p.value).shortv(0).utf(say(connection, kDrink));
        add(out, connection, cmd::CMD_GET_TEMPLATE, w.take());
    }
    return true;
}

void registerBagRequests(RequestTable& t) {
    t.route(cmd::USE_ITEM, "useItem", onUseItem);
    t.route(cmd::GET_DATA_INFO_POTION, "potionText", onPotionText);
    t.step("sendBag", sendBag);
}

WORLD_SUBSYSTEM(80, registerBagRequests);

}  // namespace worldserver
