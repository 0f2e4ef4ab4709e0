// Data sync: table versions and tables, templates, pictures by id and the image pack, and the
// settings the server keeps for a character.
#include <chrono>
#include <utility>

#include "worldserver/subsystems/Bag.h"
#include "worldserver/subsystems/CharacterSheet.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/subsystems/Joiner.h"
#include "worldserver/engine/Looks.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

namespace {

// Data kinds of the table requests.
namespace data {
constexpr int8_t NAME_ATTRIBUTES = 2;
constexpr int8_t SKILL = 3;
constexpr int8_t LOCK_MAP = 4;
constexpr int8_t NAME_MAP = 6;
constexpr int8_t NAME_POTION_QUEST = 7;
constexpr int8_t SELL_SHOP = 8;
constexpr int8_t MAP_LANG = 10;
constexpr int8_t MATERIAL = 11;
constexpr int8_t UPGRADE = 12;
constexpr int8_t SEA = 13;
constexpr int8_t MONSTER = 15;
constexpr int8_t CLOCK_SERVER = 17;
constexpr int8_t TILE_CUONGHOA = 19;
constexpr int8_t END_TT = 21;
constexpr int8_t ATTRI_KICH_AN = 26;
constexpr int8_t UPDATE_POTION = 28;
constexpr int8_t UPDATE_POTION_CLAN = 29;
constexpr int8_t UPDATE_SKILL = 30;
constexpr int8_t EFF_HAIR = 31;
}  // namespace data

// Template kinds of CMD_GET_TEMPLATE.
constexpr int8_t kMonsterTemplate = 1;
constexpr int8_t kMapItemTemplate = 98;
constexpr int8_t kPoseTemplate = 97;

// Server-kept settings: the highest id, and the hotkey bars.
constexpr int kLastSetting = 10;
constexpr int kHotkeys = 0;

// The tables of one language carry versions of their own, so that a client that changes its
// language does not keep the other language's names from its cache.
constexpr int16_t kEnglishTables = 100;
int16_t versionFor(const WorldState& w, int connection) {
    return static_cast<int16_t>(w.content.tableVersion +
                                (languageOf(connection) == Language::English ? kEnglishTables : 0));
}

void onCheckDataVersion(WorldState& w, int connection, const Bytes&, Replies& out) {
    add(out, connection, cmd::CHECK_DATA_VERSION, msg::checkDataVersion(versionFor(w, connection), 1));
}

void onGetData(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t dataKind = r.byte();
    if (!r.ok()) return;
    const int16_t v = versionFor(w, connection);
    const Language language = languageOf(connection);
    BodyWriter b;
    switch (dataKind) {
        case data::NAME_ATTRIBUTES: b.bytes(attributeNameTable(v, language)); break;
        case data::LOCK_MAP:
            // Water from tile 20 and walls from tile 30, for every tileset.
            b.byte(32);
            for (int i = 0; i < 16; ++i) b.byte(20).byte(30);
            break;
        case data::NAME_MAP: b.bytes(msg::nameMapTable(w.content.maps, v, language)); break;
        case data::NAME_POTION_QUEST:
            b.bytes(msg::textTable({say(connection, Said{"Vỏ rùa đá", "Stone turtle shell"})}, v));
            break;
        case data::SELL_SHOP: b.shortv(10).shortv(1000).shortv(5); break;
        // No village: every map of this world is a hunting ground.
        case data::MAP_LANG: b.byte(0); break;
        case data::MATERIAL: b.bytes(materialTable(language)); break;
        case data::SEA:
        case data::END_TT:
        case data::ATTRI_KICH_AN:
        case data::UPDATE_SKILL: b.byte(0); break;
        case data::TILE_CUONGHOA: b.byte(0).byte(0); break;
        case data::EFF_HAIR: b.shortv(0).shortv(0); break;
        case data::UPGRADE:
        case data::UPDATE_POTION:
        case data::UPDATE_POTION_CLAN: b.bytes(msg::emptyTable(v)); break;
        case data::MONSTER: b.bytes(msg::monsterTable(w.content.monsterTemplates, v, language)); break;
        case data::CLOCK_SERVER:
            b.longv(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count());
            break;
        case data::SKILL: {
            const Character* c = w.playing(w.session(connection));
            if (!c) return;
            b.bytes(skillRecords(*c, w.content.attackEffect, language));
            break;
        }
        default:
            // Not in this world yet.
            return;
    }
    add(out, connection, cmd::GET_DATA, msg::getData(dataKind, b.data()));
}

void onDataList(WorldState&, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t list = r.byte();
    if (r.ok()) add(out, connection, cmd::DATA_LIST_SERVER, msg::dataList(list, {}));
}

void onTemplate(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t templateKind = r.byte();
    const int16_t id = r.shortv();
    if (!r.ok()) return;
    if (answerBagTemplate(connection, templateKind, id, out)) return;
    if (templateKind == kMonsterTemplate) {
        if (const MonsterTemplate* t = w.templateOf(id)) {
            BodyWriter b;
            b.byte(kMonsterTemplate).bytes(msg::monsterTemplate(*t, languageOf(connection)));
            add(out, connection, cmd::CMD_GET_TEMPLATE, b.take());
        }
    } else if (templateKind == kPoseTemplate && id >= 0) {
        // Every cast pose of this world is one wind-up, strike and recovery of the body's fire
        // frames.
        static const int8_t frames[] = {8, 8, 9, 9, 10, 10, 13, 13, 17, 18, 17, 17};
        BodyWriter b;
        b.byte(kPoseTemplate).shortv(id).byte(static_cast<int8_t>(sizeof frames));
        for (const int8_t fr : frames) b.byte(fr);
        add(out, connection, cmd::CMD_GET_TEMPLATE, b.take());
    } else if (templateKind == kMapItemTemplate && id >= 0) {
        // Map items: a picture without blocked cells.
        BodyWriter b;
        b.byte(kMapItemTemplate).shortv(id).shortv(id).byte(0).shortv(0).shortv(0).byte(0);
        add(out, connection, cmd::CMD_GET_TEMPLATE, b.take());
    }
}

// A character part: the world knows the parts of its classes; another id is not answered.
void onPart(WorldState&, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    if (!r.ok()) return;
    const looks::Part part = looks::part(id);
    if (part.type >= 0) add(out, connection, cmd::GET_DATA_PART, msg::partRecord(part));
}

void onLoadImage(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    if (!r.ok() || id < 0) return;
    const int zoom = w.session(connection).zoom;
    if (w.pictures.fromFolder() && !w.pictures.has(id, zoom)) {
        w.note("placeholder conn=" + std::to_string(connection) + " id=" + std::to_string(id) +
               " zoom=" + std::to_string(zoom));
    }
    // A picture past the ordinary frame goes as the large answer, which the client takes alike.
    Bytes picture = msg::loadImage(id, w.pictures.image(id, zoom));
    const int8_t answer = picture.size() > 65535 ? cmd::LOAD_IMAGE_BIG : cmd::LOAD_IMAGE;
    add(out, connection, answer, std::move(picture));
}

void onImagePack(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t zoom = r.byte();
    Session& s = w.session(connection);
    if (r.ok()) s.setZoom(zoom);
    for (const auto& folder : w.pictures.pack(s.zoom)) {
        add(out, connection, cmd::SET_SHOW_IMAGE_ANDROID,
            msg::packFolder(folder.key, static_cast<int>(folder.pictures.size())));
        for (const auto& [name, png] : folder.pictures) {
            add(out, connection, cmd::SAVE_IMAGE_ANDROID, msg::packPicture(name, png));
        }
    }
    add(out, connection, cmd::OK_IMAGE_ANDROID, {});
}

// What a setting holds before the character ever stored it; empty: nothing to answer.
Bytes defaultSetting(const Character& c, int id) {
    constexpr int kSlotsPerBar = 6;
    constexpr int8_t kEmpty = -1;
    constexpr int8_t kSkill = 1;
    if (id != kHotkeys) return {};
    // A fresh character's bars: the class's first attack skill in the first slot, the rest empty.
    BodyWriter b;
    b.byte(kSkill).shortv(firstSkillOf(c));
    for (int i = 1; i < 2 * kSlotsPerBar; ++i) b.byte(kEmpty);
    return b.take();
}

void onSetting(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int id = static_cast<uint8_t>(r.byte());
    Character* c = w.playing(w.session(connection));
    if (!r.ok() || !c || id > kLastSetting) return;
    if (type == 1) {
        const int16_t n = r.shortv();
        Bytes stored;
        for (int i = 0; i < n && r.ok(); ++i) stored.push_back(static_cast<uint8_t>(r.byte()));
        if (r.ok() && n >= 0) c->settings[id] = stored;
        return;
    }
    auto it = c->settings.find(id);
    if (it != c->settings.end()) {
        add(out, connection, cmd::SAVE_RMS, msg::saveRms(id, it->second));
    } else if (const Bytes fresh = defaultSetting(*c, id); !fresh.empty()) {
        add(out, connection, cmd::SAVE_RMS, msg::saveRms(id, fresh));
    }
}

}  // namespace

void registerDataSyncRequests(RequestTable& t) {
    constexpr auto Always = RequestTable::Reply::Always;
    t.route(cmd::CHECK_DATA_VERSION, "checkDataVersion", onCheckDataVersion, Always);
    t.route(cmd::GET_DATA, "getData", onGetData, Always);
    t.route(cmd::DATA_LIST_SERVER, "dataList", onDataList, Always);
    t.route(cmd::CMD_GET_TEMPLATE, "getTemplate", onTemplate, Always);
    t.route(cmd::GET_DATA_PART, "part", onPart, Always);
    t.route(cmd::LOAD_IMAGE, "loadImage", onLoadImage, Always);
    t.route(cmd::REQUEST_IMAGE_ANDROID, "imagePack", onImagePack, Always);
    t.route(cmd::SAVE_RMS, "setting", onSetting);
}

WORLD_SUBSYSTEM(20, registerDataSyncRequests);

}  // namespace worldserver
