/*
 * Runs the game world as an exchange of messages: client commands enter through handle, time
 * through tick and lost connections through disconnected, and each returns the Outgoing messages
 * for its caller to send. These entry points take the mutex m_ themselves, while the private
 * helpers expect it to be held already. A session climbs in steps: login sets its account,
 * choosing a character sets inGame, changeMap clears mapLoaded and the client's confirmation sets
 * it again. Only a session with both flags set gets what toMap sends to a map. Characters,
 * accounts, monsters and drops all live in content_ and are changed in place.
 */
#include "worldserver/World.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "worldserver/Commands.h"
#include "worldserver/Wire.h"
#include "worldserver/WorldMessages.h"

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

// Positions count 24 units to a map cell, so a gate reaches two cells around its point.
constexpr int kGateReach = 48;
// Counted in bytes, not letters: an accented letter takes two or three bytes in UTF-8, so such
// names hold fewer than 24 letters.
constexpr int kMaxNameBytes = 24;
constexpr int kMaxChat = 120;
// Durations are in calls of tick. The ticks are treated as tenths of a second, so this is about
// ten seconds and kAttackTicks one and a half.
constexpr int kReviveTicks = 100;
constexpr int kAttackTicks = 15;
// The largest change per tick on each axis separately, so a diagonal step covers more ground than
// a straight one. kBotStep works alike.
constexpr int kMonsterStep = 6;
constexpr int kBotStep = 8;

}  // namespace

const char* const World::kWrongLogin = "Tài khoản hoặc mật khẩu không chính xác.";

namespace {

// The distance stays squared, so callers compare it with a squared reach and need no root.
int distance2(int ax, int ay, int bx, int by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

// The bounds must satisfy lo <= hi, as std::clamp requires, and must fit int16_t, since the result
// is narrowed. At 24 units a cell that allows maps of up to 1365 cells a side.
int16_t clampTo(int v, int lo, int hi) { return static_cast<int16_t>(std::clamp(v, lo, hi)); }

// Names: 3 to 24 bytes of letters (any script), digits and underscores.
bool validName(const std::string& name) {
    if (name.size() < 3 || name.size() > static_cast<size_t>(kMaxNameBytes)) return false;
    // The bytes are read as unsigned because plain char may be signed, and then each byte of an
    // accented letter would compare below 0x80 and be refused.
    for (unsigned char ch : name) {
        const bool ascii = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ascii && ch < 0x80) return false;
    }
    return true;
}

void add(std::vector<Outgoing>& out, int connection, int8_t command, Bytes body) {
    out.push_back({connection, command, std::move(body)});
}

}  // namespace

// Prepares the loaded content for play: the id counter is moved past the highest character id, so
// with ids 3 and 7 loaded the next one is at least 8, and monsters start with their template's
// full health.
World::World(WorldContent content, uint32_t seed, const Pictures& pictures)
    : content_(std::move(content)), pictures_(pictures), rng_(seed) {
    for (const auto& c : content_.characters) nextCharacterId_ = std::max<int16_t>(nextCharacterId_, c.id + 1);
    for (auto& m : content_.maps) {
        for (auto& mon : m.monsters) {
            // A monster whose template is missing keeps the health it was loaded with. It is not
            // announced to clients, and tickMonsters passes over it.
            if (const MonsterTemplate* t = templateOf(mon.templateId)) mon.hp = t->maxHp;
        }
    }
}

// Both ends are included: roll(0, 5) has six possible results.
int World::roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

// Creates an empty session when the connection is new. handle calls it first, so the handlers can
// look the session up again and get the same one.
World::Session& World::session(int connection) { return sessions_[connection]; }

// The pointer leads into content_.characters, so don't keep it across a call that adds a
// character. Null means the id is unknown.
Character* World::characterById(int16_t id) {
    for (auto& c : content_.characters) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

Character* World::playing(const Session& s) { return s.inGame ? characterById(s.character) : nullptr; }

// Takes null and passes it on, so handlers can chain playing and mapOf and test only the map: a
// map that was found proves there is a character too.
MapDef* World::mapOf(const Character* c) { return c ? mapById(c->mapId) : nullptr; }

MapDef* World::mapById(int16_t id) {
    for (auto& m : content_.maps) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

const MonsterTemplate* World::templateOf(int16_t id) const {
    for (const auto& t : content_.monsterTemplates) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

// Sessions hold an index instead of a pointer because the account list grows while they live.
// Accounts are only appended here, so an index stays right; a negative one means nobody is logged
// in.
Account* World::accountOf(const Session& s) {
    if (s.account < 0 || s.account >= static_cast<int>(content_.accounts.size())) return nullptr;
    return &content_.accounts[static_cast<size_t>(s.account)];
}

std::vector<int> World::connections() const {
    std::lock_guard<std::mutex> g(m_);
    std::vector<int> out;
    for (const auto& [c, s] : sessions_) out.push_back(c);
    return out;
}

// Hands out a copy made under the lock, so the caller can read it while the world moves on. When
// the id is unknown, out is left as it was.
bool World::character(int16_t id, Character& out) const {
    std::lock_guard<std::mutex> g(m_);
    for (const auto& c : content_.characters) {
        if (c.id == id) {
            out = c;
            return true;
        }
    }
    return false;
}

// Gives -1 both for an unknown connection and for one that has not entered the game.
int16_t World::characterOf(int connection) const {
    std::lock_guard<std::mutex> g(m_);
    auto it = sessions_.find(connection);
    return it == sessions_.end() || !it->second.inGame ? -1 : it->second.character;
}

// Holds the lock for the whole command, so a command and a tick never interleave. Handlers append
// in the order the messages should go out. They read the body's fixed fields first and check
// r.ok() once afterwards, so a body that is too short is dropped before it changes the game.
// Unknown commands yield an empty list.
std::vector<Outgoing> World::handle(int connection, int8_t command, const Bytes& body) {
    std::lock_guard<std::mutex> g(m_);
    std::vector<Outgoing> out;
    // Done for every command, even an unknown one, so connections() lists a client from its first
    // message on.
    session(connection);
    switch (command) {
        case cmd::CHECK_DATA_VERSION:
            add(out, connection, cmd::CHECK_DATA_VERSION, msg::checkDataVersion(content_.tableVersion, 1));
            break;
        case cmd::LOGIN: onLogin(connection, body, out); break;
        case cmd::REGISTER: onRegister(connection, body, out); break;
        case cmd::CREATE_CHAR: onCreateChar(connection, body, out); break;
        case cmd::DEL_CHAR: onDelChar(connection, body, out); break;
        case cmd::SELECT_CHAR: onSelectChar(connection, body, out); break;
        case cmd::GET_DATA: onGetData(connection, body, out); break;
        case cmd::DATA_LIST_SERVER: {
            BodyReader r(body);
            const int8_t list = r.byte();
            if (r.ok()) add(out, connection, cmd::DATA_LIST_SERVER, msg::dataList(list, {}));
            break;
        }
        case cmd::CMD_GET_TEMPLATE: onTemplate(connection, body, out); break;
        case cmd::LOAD_IMAGE: {
            BodyReader r(body);
            const int16_t id = r.shortv();
            if (r.ok() && id >= 0) {
                // A picture past the ordinary frame goes as the large answer, which the client takes alike.
                Bytes picture = msg::loadImage(id, pictures_.image(id));
                const int8_t answer = picture.size() > 65535 ? cmd::LOAD_IMAGE_BIG : cmd::LOAD_IMAGE;
                add(out, connection, answer, std::move(picture));
            }
            break;
        }
        case cmd::REQUEST_IMAGE_ANDROID: onImagePack(connection, out); break;
        case cmd::SAVE_RMS: onSetting(connection, body, out); break;
        case cmd::CHANGE_MAP: onMapConfirmed(connection, out); break;
        case cmd::NEXT_MAP: {
            Session& s = session(connection);
            // Sends the character's present map and place again. Moving to another map is left to
            // the gates in onMove and to onRevive.
            if (Character* c = s.inGame ? characterById(s.character) : nullptr) changeMap(connection, *c, c->mapId, c->x, c->y, out);
            break;
        }
        case cmd::OBJ_MOVE: onMove(connection, body, out); break;
        case cmd::PLAYER_FIRE: onFire(connection, body, out); break;
        case cmd::PLAYER_REVICE: {
            BodyReader r(body);
            const int8_t type = r.byte();
            if (r.ok()) onRevive(connection, type, out);
            break;
        }
        // Same as a revival of type 1: on the spot, not at home.
        case cmd::AUTO_REVICE: onRevive(connection, 1, out); break;
        case cmd::GET_ITEM_MAP: onPick(connection, body, out); break;
        case cmd::CHAT_POPUP: onChat(connection, body, out); break;
        case cmd::SHOP_NPC: onNpcTalk(connection, body, out); break;
        case cmd::DYNAMIC_MENU: onNpcChoice(connection, body, out); break;
        case cmd::MONSTER_INFO:
        case cmd::CHAR_INFO: onObjectInfo(connection, command, body, out); break;
        default: break;
    }
    return out;
}

std::vector<Outgoing> World::disconnected(int connection) {
    std::lock_guard<std::mutex> g(m_);
    std::vector<Outgoing> out;
    auto it = sessions_.find(connection);
    if (it == sessions_.end()) return out;
    // The session is copied and erased before the others are told, so watchers no longer counts
    // the leaving connection and nothing is addressed to it. The character stays in content_ with
    // its place and progress.
    const Session s = it->second;
    sessions_.erase(it);
    if (s.inGame) {
        if (const Character* c = characterById(s.character)) toMap(c->mapId, cmd::REMOVE_CHAR, msg::removeChar(c->id, 0), out);
    }
    return out;
}

// Each dialog takes a fresh number from the shared counter, so no two open dialogs are given the
// same one in a row.
void World::refuse(int connection, const std::string& text, std::vector<Outgoing>& out) {
    add(out, connection, cmd::DIALOG_SERVER, msg::dialogClose(dialogId_++, text));
}

// Type 1 is quick play: the user field carries a token, the password is not looked at, and an
// empty or unknown token opens a new account. Any other type needs a matching name and password.
// After loginOk the player either goes straight into the game with the preselected character or
// gets the character list.
void World::onLogin(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const std::string user = r.utf();
    const std::string pass = r.utf();
    // These three values are not used, but they must be read to reach the preselected slot behind
    // them.
    r.byte();  // zoom
    r.utf();   // version
    r.byte();  // device
    const int8_t preselected = r.byte();
    if (!r.ok()) return;
    Session& s = session(connection);
    int index = -1;
    if (type == 1) {
        for (size_t i = 0; i < content_.accounts.size() && !user.empty(); ++i) {
            // Accounts made by onRegister have no token and are passed over. An empty user skips
            // the whole search and leads to a new account.
            if (!content_.accounts[i].token.empty() && content_.accounts[i].token == user) index = static_cast<int>(i);
        }
        if (index < 0) {
            // A new quick-play account: its token alone logs it in from now on.
            Account a;
            char token[32];
            // The result is "QP-" and twelve hex digits, 15 characters, which fits the buffer with
            // its closing zero.
            std::snprintf(token, sizeof token, "QP-%08x%04x", static_cast<unsigned>(rng_()),
                          static_cast<unsigned>(rng_() & 0xFFFF));
            a.token = token;
            content_.accounts.push_back(a);
            index = static_cast<int>(content_.accounts.size() - 1);
            add(out, connection, cmd::FRIST_LOGIN, msg::fristLogin(a.token));
        }
    } else {
        for (size_t i = 0; i < content_.accounts.size(); ++i) {
            // Quick-play accounts have an empty user name, so a login with an empty name must not
            // match them.
            if (!content_.accounts[i].user.empty() && content_.accounts[i].user == user) index = static_cast<int>(i);
        }
        // One answer for an unknown name and a wrong password: the refusal tells nobody
        // which accounts exist.
        if (index < 0 || content_.accounts[static_cast<size_t>(index)].password != pass) {
            refuse(connection, kWrongLogin, out);
            return;
        }
    }
    s.account = index;
    // A connection that was already playing leaves the game here; otherwise onSelectChar would
    // ignore its next choice.
    s.inGame = false;
    add(out, connection, cmd::LOGIN, msg::loginOk());
    // Taken only after the branch above, because appending an account can move the others and
    // leave an earlier reference dangling.
    const Account& a = content_.accounts[static_cast<size_t>(index)];
    // This is a position in the account's character list, not a character id. A negative or too
    // large one, or a character waiting for deletion, falls through to the list.
    if (preselected >= 0 && preselected < static_cast<int>(a.characters.size())) {
        Character* c = characterById(a.characters[static_cast<size_t>(preselected)]);
        if (c && c->state == CHAR_NORMAL) {
            enterGame(connection, *c, out);
            return;
        }
    }
    sendCharacters(connection, out);
}

// Adds the account but does not log the connection in; the client has to send LOGIN next. Names
// are compared byte for byte, so upper and lower case make different accounts. The first argument
// of registerResult is 0 in every answer, and the text alone tells success from refusal.
void World::onRegister(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const std::string user = r.utf();
    const std::string pass = r.utf();
    if (!r.ok()) return;
    if (!validName(user) || pass.size() < 4) {
        add(out, connection, cmd::REGISTER,
            msg::registerResult(0, "Tên tài khoản cần 3 đến 24 chữ hoặc số, mật khẩu ít nhất 4 ký tự."));
        return;
    }
    for (const auto& a : content_.accounts) {
        if (a.user == user) {
            add(out, connection, cmd::REGISTER, msg::registerResult(0, "Tên tài khoản này đã có người dùng."));
            return;
        }
    }
    Account a;
    a.user = user;
    a.password = pass;
    content_.accounts.push_back(a);
    add(out, connection, cmd::REGISTER, msg::registerResult(0, "Đăng ký thành công, mời đăng nhập."));
}

// Also sends characters waiting for deletion, in the order the account holds them. It does nothing
// when nobody is logged in.
void World::sendCharacters(int connection, std::vector<Outgoing>& out) {
    Account* a = accountOf(session(connection));
    if (!a) return;
    std::vector<Character> list;
    for (int16_t id : a->characters) {
        if (const Character* c = characterById(id)) list.push_back(*c);
    }
    add(out, connection, cmd::LIST_CHAR, msg::listChar(list));
}

// Checks run from the account's limit to the name's form to its uniqueness in the whole world, and
// the first that fails is answered with a dialog. Nothing is stored until all have passed.
void World::onCreateChar(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const std::string name = r.utf();
    const int8_t clazz = r.byte();
    const int16_t head = r.shortv();
    const int16_t hair = r.shortv();
    Account* a = accountOf(session(connection));
    if (!r.ok() || !a) return;
    // Characters waiting for deletion count too, since onDelChar leaves their ids in the account.
    if (a->characters.size() >= 3) {
        refuse(connection, "Mỗi tài khoản chỉ có tối đa 3 nhân vật.", out);
        return;
    }
    if (!validName(name)) {
        refuse(connection, "Tên nhân vật cần 3 đến 24 chữ hoặc số.", out);
        return;
    }
    for (const auto& c : content_.characters) {
        if (c.name == name) {
            refuse(connection, "Tên nhân vật này đã có người dùng.", out);
            return;
        }
    }
    Character c;
    c.id = nextCharacterId_++;
    c.name = name;
    // A class outside 0 to 4 is pulled to the nearest end: 9 becomes 4 and -3 becomes 0.
    // firstSkillOf builds skill ids on this range.
    c.clazz = static_cast<int8_t>(std::clamp<int>(clazz, 0, 4));
    c.head = std::max<int16_t>(head, 0);
    c.hair = std::max<int16_t>(hair, 0);
    // The first map serves as home here, in enterGame and in onRevive, so the content must hold at
    // least one map.
    const MapDef& home = content_.maps.front();
    c.mapId = home.id;
    c.x = home.startX;
    c.y = home.startY;
    content_.characters.push_back(c);
    // The character itself lives in content_.characters and the account holds only its id; both
    // entries are needed for it to appear in the list.
    a->characters.push_back(c.id);
    sendCharacters(connection, out);
}

// Only marks the character: it stays in the world and in its account, which is what lets type 1
// restore it. An id the account does not own is ignored. While marked, it cannot enter the game
// through onLogin or onSelectChar.
void World::onDelChar(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    Account* a = accountOf(session(connection));
    if (!r.ok() || !a || std::find(a->characters.begin(), a->characters.end(), id) == a->characters.end()) return;
    Character* c = characterById(id);
    if (!c) return;
    // Type 1 takes a pending deletion back; any other asks for one, a day from now.
    if (type == 1) {
        c->state = CHAR_NORMAL;
        c->minutesLeft = 0;
    } else {
        c->state = CHAR_DEL;
        c->minutesLeft = 24 * 60;
    }
    add(out, connection, cmd::DEL_CHAR, msg::delChar(*c));
}

void World::onSelectChar(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    Session& s = session(connection);
    Account* a = accountOf(s);
    // A choice made while already playing is ignored, so the session's character cannot be swapped
    // in the middle of a game.
    if (!r.ok() || !a || s.inGame) return;
    if (std::find(a->characters.begin(), a->characters.end(), id) == a->characters.end()) return;
    Character* c = characterById(id);
    if (!c) return;
    if (c->state != CHAR_NORMAL) {
        refuse(connection, "Nhân vật này đang chờ xóa hoặc bị khóa.", out);
        return;
    }
    enterGame(connection, *c, out);
}

// The common end of onLogin and onSelectChar, which have already checked the owner and the state.
// The client gets its character's data first and the map after it, and the entry is complete only
// once onMapConfirmed runs.
void World::enterGame(int connection, Character& c, std::vector<Outgoing>& out) {
    // One connection per character: an older one in the game is sent away.
    for (auto& [other, s] : sessions_) {
        if (other != connection && s.inGame && s.character == c.id) {
            add(out, other, cmd::DISCONNECT_WHY, msg::disconnectWhy("Nhân vật của bạn vừa đăng nhập ở nơi khác."));
            // Only the game is ended for the older connection. Its session and account remain, so
            // it can still choose a character.
            s.inGame = false;
            toMap(c.mapId, cmd::REMOVE_CHAR, msg::removeChar(c.id, 0), out, other);
        }
    }
    Session& s = session(connection);
    s.character = c.id;
    s.inGame = true;
    // If the stored map does not exist, changeMap would return without sending anything and the
    // player would wait for a map, so the character is placed at home first.
    if (!mapById(c.mapId)) {
        c.mapId = content_.maps.front().id;
        c.x = content_.maps.front().startX;
        c.y = content_.maps.front().startY;
    }
    add(out, connection, cmd::MAIN_CHAR_INFO, msg::mainCharInfo(c));
    changeMap(connection, c, c.mapId, c.x, c.y, out);
}

// Moves the character at once but only starts the change for the client: the session counts as
// absent from every map until onMapConfirmed. An unknown map id changes nothing.
void World::changeMap(int connection, Character& c, int16_t mapId, int16_t x, int16_t y, std::vector<Outgoing>& out) {
    MapDef* m = mapById(mapId);
    if (!m) return;
    Session& s = session(connection);
    // Must come before c.mapId is overwritten, since the message goes to the map being left. It is
    // sent only if the session had confirmed that map and is really going to another.
    if (s.mapLoaded && c.mapId != mapId) toMap(c.mapId, cmd::REMOVE_CHAR, msg::removeChar(c.id, 2), out, connection);
    c.mapId = mapId;
    c.x = x;
    c.y = y;
    // From here until the confirmation, moves and attacks from this client are dropped, broadcasts
    // pass it by and monsters lose it as a target.
    s.mapLoaded = false;
    add(out, connection, cmd::CHANGE_MAP, msg::changeMap(*m, c));
}

// The client has its map ready, so it now receives what stands there: NPCs, living monsters, other
// players and drops. mapLoaded is set first, which from then on lets broadcasts reach it.
void World::onMapConfirmed(int connection, std::vector<Outgoing>& out) {
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!m) return;
    s.mapLoaded = true;
    add(out, connection, cmd::LIST_NPC, msg::listNpc(m->npcs));
    for (const auto& mon : m->monsters) {
        const MonsterTemplate* t = templateOf(mon.templateId);
        // A dead monster is left out; tickMonsters announces it to the map when it revives.
        if (t && mon.reviveIn < 0) add(out, connection, cmd::MONSTER_INFO, msg::monsterInfo(mon, *t));
    }
    std::vector<msg::Position> here;
    // Scripted players are reported with the same kind as real ones, so their ids share one number
    // space with the characters.
    for (const auto& b : m->bots) here.push_back({kind::PLAYER, b.id, b.x, b.y});
    for (int other : watchers(m->id, connection)) {
        if (const Character* oc = characterById(sessions_[other].character)) here.push_back({kind::PLAYER, oc->id, oc->x, oc->y});
    }
    if (!here.empty()) add(out, connection, cmd::OBJ_MOVE, msg::objMove(here));
    if (!m->drops.empty()) {
        std::vector<Drop> drops;
        for (const auto& [id, d] : m->drops) drops.push_back(d);
        // A newcomer hears of at most 20 drops. The others stay on the map and can still be picked
        // up by id.
        if (drops.size() > 20) drops.resize(20);
        // No fresh kill lies behind this list, so -1 stands where killMonster passes the monster
        // and the killer.
        add(out, connection, cmd::ITEM_DROP, msg::itemDrop(drops, -1, kind::MONSTER, -1));
    }
    // The others see the newcomer.
    toMap(m->id, cmd::OBJ_MOVE, msg::objMove({{kind::PLAYER, c->id, c->x, c->y}}), out, connection);
}

// Finds the connections that can see a map: in the game, map confirmed, and their character
// standing on it. Scripted players have no session and never count.
std::vector<int> World::watchers(int16_t mapId, int except) const {
    std::vector<int> out;
    for (const auto& [conn, s] : sessions_) {
        if (conn == except || !s.inGame || !s.mapLoaded) continue;
        for (const auto& c : content_.characters) {
            if (c.id == s.character && c.mapId == mapId) out.push_back(conn);
        }
    }
    return out;
}

// Each recipient gets its own copy of the body. Callers pass except when the actor already knows
// what it did, as with its own move or chat line.
void World::toMap(int16_t mapId, int8_t command, const Bytes& body, std::vector<Outgoing>& out, int except) const {
    for (int conn : watchers(mapId, except)) out.push_back({conn, command, body});
}

// Stores the reported place, held within the map, then looks for a gate. A map 30 cells wide
// allows x from 0 to 720.
void World::onMove(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t x = r.shortv();
    const int16_t y = r.shortv();
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!r.ok() || !m || !s.mapLoaded) return;
    c->x = clampTo(x, 0, m->width * 24);
    c->y = clampTo(y, 0, m->height * 24);
    for (const auto& gate : m->gates) {
        // With a gate at (700, 300) and the character at (670, 330), the squared distance is 1800,
        // within 48 * 48 = 2304, so it passes. The first gate in reach wins, and no move is
        // broadcast, since the character is no longer at that place.
        if (distance2(c->x, c->y, gate.x, gate.y) <= kGateReach * kGateReach) {
            changeMap(connection, *c, gate.toMap, gate.toX, gate.toY, out);
            return;
        }
    }
    toMap(m->id, cmd::OBJ_MOVE, msg::objMove({{kind::PLAYER, c->id, c->x, c->y}}), out, connection);
}

void World::onFire(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t skill = r.shortv();
    const int8_t targetKind = r.byte();
    const int8_t n = r.byte();
    std::vector<int16_t> ids;
    // A negative count gives no targets, and a count larger than the body holds ends the loop at
    // the first failed read; the check below then drops the whole command.
    for (int i = 0; i < n && r.ok(); ++i) ids.push_back(r.shortv());
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    // Only monsters can be fought here.
    if (!r.ok() || !m || !s.mapLoaded || c->hp <= 0 || targetKind != kind::MONSTER) return;
    std::vector<msg::Hit> hits;
    std::vector<Monster*> killed;
    for (int16_t id : ids) {
        for (auto& mon : m->monsters) {
            if (mon.id != id || mon.reviveIn >= 0) continue;
            // A level 1 character deals 9 to 14, a level 4 character 18 to 23. The hit reports the
            // full damage even when the monster had less health left.
            const int damage = 6 + c->level * 3 + roll(0, 5);
            mon.hp = std::max(0, mon.hp - damage);
            // The latest attacker becomes the target that tickMonsters chases.
            mon.target = c->id;
            hits.push_back({mon.id, kind::MONSTER, damage, mon.hp});
            if (mon.hp == 0) killed.push_back(&mon);
        }
    }
    if (hits.empty()) return;
    toMap(m->id, cmd::PLAYER_FIRE, msg::playerFire(c->id, kind::PLAYER, c->hp, c->mp, skill, hits), out);
    // Kills are settled after the attack has been sent, so clients see the health reach zero
    // before the experience and the drop arrive.
    for (Monster* mon : killed) {
        if (const MonsterTemplate* t = templateOf(mon->templateId)) killMonster(*m, *mon, *t, *c, connection, out);
    }
}

// Takes the monster out of play, pays the killer, who may rise in level, and leaves one drop on
// the map. Clearing the target keeps the monster from chasing its killer after it revives.
void World::killMonster(MapDef& m, Monster& mon, const MonsterTemplate& t, Character& killer, int connection,
                        std::vector<Outgoing>& out) {
    mon.reviveIn = kReviveTicks;
    mon.target = -1;
    killer.xp += t.xp;
    // A hundred experience points a level, the level's progress in tenths of a percent.
    while (killer.xp >= 100LL * killer.level) {
        killer.xp -= 100LL * killer.level;
        ++killer.level;
        killer.maxHp += 20;
        killer.hp = killer.maxHp;
        add(out, connection, cmd::NOTIFY_SERVER, msg::notify(0, killer.name + " lên cấp " + std::to_string(killer.level) + "!", 0));
    }
    // After the loop xp is below the level's need, so the result lies from 0 to 999. With 50 of
    // 300 it is 166, meaning 16.6 percent.
    const auto percent = static_cast<int16_t>(killer.xp * 1000 / (100LL * killer.level));
    toMap(m.id, cmd::UPDATE_XP, msg::updateXp(killer.id, percent, t.xp), out);
    Drop d;
    d.id = nextDropId_++;
    // When the counter wraps past its top it starts again at 1, so drop ids stay positive. All
    // maps share this counter.
    if (nextDropId_ <= 0) nextDropId_ = 1;
    d.category = kind::POTION;
    d.icon = t.dropIcon;
    d.name = t.dropName;
    d.owner = killer.id;
    m.drops[d.id] = d;
    toMap(m.id, cmd::ITEM_DROP, msg::itemDrop({d}, mon.id, kind::MONSTER, killer.id), out);
}

// Only a dead character can be revived, and it returns with full health and mana. Type 0 goes
// home: the player alone gets the revival, then the new map. Any other type stays on the spot, and
// everyone on the map is told, the player included.
void World::onRevive(int connection, int8_t type, std::vector<Outgoing>& out) {
    Session& s = session(connection);
    Character* c = playing(s);
    if (!c || c->hp > 0) return;
    c->hp = c->maxHp;
    c->mp = c->maxMp;
    if (type == 0) {
        // Home: the first map's landing.
        const MapDef& home = content_.maps.front();
        add(out, connection, cmd::PLAYER_REVICE, msg::revive(c->id, kind::PLAYER, c->maxHp, c->maxMp));
        changeMap(connection, *c, home.id, home.startX, home.startY, out);
        return;
    }
    toMap(c->mapId, cmd::PLAYER_REVICE, msg::revive(c->id, kind::PLAYER, c->maxHp, c->maxMp), out);
}

void World::onPick(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    const int8_t category = r.byte();
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!r.ok() || !m) return;
    auto it = m->drops.find(id);
    if (it == m->drops.end() || it->second.category != category) return;
    // Copied before the erase, which destroys the drop the name belongs to.
    const std::string name = it->second.name;
    // Removing the drop decides who gets it: a second request for the same id finds nothing and is
    // ignored.
    m->drops.erase(it);
    toMap(m->id, cmd::GET_ITEM_MAP, msg::getItemMap(id, category, c->id), out);
    add(out, connection, cmd::NOTIFY_SERVER, msg::notify(0, "Nhặt được " + name + ".", 0));
}

// The speaker does not get its own line back, but it does get the answers of scripted players,
// which go to the whole map.
void World::onChat(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    std::string text = r.utf();
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!r.ok() || !m || text.empty()) return;
    if (text.size() > static_cast<size_t>(kMaxChat)) {
        // Cut at a character boundary.
        size_t cut = kMaxChat;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    toMap(m->id, cmd::CHAT_POPUP, msg::chatPopup(c->id, kind::PLAYER, text), out, connection);
    // A scripted player named in the line answers.
    for (auto& b : m->bots) {
        // The name must appear exactly, case included, in the text as shortened above. Every
        // scripted player named in it answers.
        if (text.find(b.name) != std::string::npos) {
            toMap(m->id, cmd::CHAT_POPUP, msg::chatPopup(b.id, kind::PLAYER, "Chào " + c->name + "!"), out);
        }
    }
}

void World::onNpcTalk(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!r.ok() || !m) return;
    for (const auto& npc : m->npcs) {
        // The menu's id is the NPC's id narrowed to a byte. onNpcChoice reads that id only to get
        // past it and finds the NPC by the first field.
        if (npc.id == id) add(out, connection, cmd::DYNAMIC_MENU, msg::npcMenu(npc, static_cast<int8_t>(npc.id)));
    }
}

void World::onNpcChoice(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    r.byte();  // menu id
    const int8_t choice = r.byte();
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!r.ok() || !m) return;
    for (const auto& npc : m->npcs) {
        // The choice is a position in the NPC's replies; one outside the list gets no answer.
        if (npc.id == id && choice >= 0 && choice < static_cast<int>(npc.replies.size())) {
            add(out, connection, cmd::NEW_DIALOG, msg::newDialog(npc.name + ": " + npc.replies[static_cast<size_t>(choice)]));
        }
    }
}

// Answers about things on the asker's own map only. A dead monster gets no answer, and neither
// does the asker's own id, since watchers leaves its connection out. A player or scripted player
// is described by two messages, first its values and then its looks.
void World::onObjectInfo(int connection, int8_t command, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    Session& s = session(connection);
    Character* c = playing(s);
    MapDef* m = mapOf(c);
    if (!r.ok() || !m) return;
    if (command == cmd::MONSTER_INFO) {
        for (const auto& mon : m->monsters) {
            const MonsterTemplate* t = templateOf(mon.templateId);
            if (mon.id == id && t && mon.reviveIn < 0) add(out, connection, cmd::MONSTER_INFO, msg::monsterInfo(mon, *t));
        }
        return;
    }
    for (const auto& b : m->bots) {
        if (b.id != id) continue;
        // Scripted players have no health of their own, so it is worked out from the level and
        // shown as full: level 5 gives 200 of 200.
        add(out, connection, cmd::CHAR_INFO, msg::charInfo(b.id, b.name, b.clazz, b.level, 100 + 20 * b.level, 100 + 20 * b.level));
        add(out, connection, cmd::CHAR_WEARING, msg::charWearing(b.id, kind::PLAYER, b.head, b.hair));
    }
    for (int other : watchers(m->id, connection)) {
        const Character* oc = characterById(sessions_[other].character);
        if (!oc || oc->id != id) continue;
        add(out, connection, cmd::CHAR_INFO, msg::charInfo(oc->id, oc->name, oc->clazz, oc->level, oc->maxHp, oc->hp));
        add(out, connection, cmd::CHAR_WEARING, msg::charWearing(oc->id, kind::PLAYER, oc->head, oc->hair));
    }
}

void World::onSetting(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    // Read as unsigned, so a byte with the high bit set becomes 128 or more and fails the limit
    // below instead of passing as a negative id.
    const int id = static_cast<uint8_t>(r.byte());
    Session& s = session(connection);
    Character* c = playing(s);
    if (!r.ok() || !c || id > 10) return;
    if (type == 1) {
        const int16_t n = r.shortv();
        Bytes data;
        for (int i = 0; i < n && r.ok(); ++i) data.push_back(static_cast<uint8_t>(r.byte()));
        // Stored only if the whole announced length arrived. A length of 0 stores an empty
        // setting, which from then on is sent in place of the default.
        if (r.ok() && n >= 0) c->settings[id] = data;
        return;
    }
    auto it = c->settings.find(id);
    if (it != c->settings.end()) {
        add(out, connection, cmd::SAVE_RMS, msg::saveRms(id, it->second));
    } else if (const Bytes fresh = defaultSetting(*c, id); !fresh.empty()) {
        add(out, connection, cmd::SAVE_RMS, msg::saveRms(id, fresh));
    }
}

// Only setting 0 has a default. For the others the result is empty, and onSetting then sends
// nothing.
Bytes World::defaultSetting(const Character& c, int id) const {
    constexpr int kHotkeys = 0;
    constexpr int kSlotsPerBar = 6;
    constexpr int8_t kEmpty = -1;
    constexpr int8_t kSkill = 1;
    if (id != kHotkeys) return {};
    // A fresh character's bars: the class's first attack skill in the first slot, the rest empty.
    BodyWriter w;
    w.byte(kSkill).shortv(firstSkillOf(c));
    // The first slot takes a kind byte and a short, the other eleven one byte each: 14 bytes for
    // both bars.
    for (int i = 1; i < 2 * kSlotsPerBar; ++i) w.byte(kEmpty);
    return w.take();
}

// Each class has a block of ten ids: class 0 starts at 1, class 4 at 41. onGetData builds the
// second skill's id from the same formula, so change both together.
int16_t World::firstSkillOf(const Character& c) { return static_cast<int16_t>(c.clazz * 10 + 1); }

// Each folder is announced with its number of pictures before the pictures follow, and one empty
// message closes the whole pack. With no folders, only that closing message is sent.
void World::onImagePack(int connection, std::vector<Outgoing>& out) {
    for (const auto& folder : pictures_.pack()) {
        add(out, connection, cmd::SET_SHOW_IMAGE_ANDROID, msg::packFolder(folder.key, static_cast<int>(folder.pictures.size())));
        for (const auto& [name, png] : folder.pictures) {
            add(out, connection, cmd::SAVE_IMAGE_ANDROID, msg::packPicture(name, png));
        }
    }
    add(out, connection, cmd::OK_IMAGE_ANDROID, {});
}

// Builds the table in w and wraps it with the requested kind at the end. Kinds with nothing to
// offer still get a zero count or an empty table, while unknown kinds get no answer at all.
void World::onGetData(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int8_t dataKind = r.byte();
    if (!r.ok()) return;
    const int16_t v = content_.tableVersion;
    BodyWriter w;
    switch (dataKind) {
        case data::NAME_ATTRIBUTES: w.bytes(msg::textTable({"Sức mạnh", "Nhanh nhẹn", "Trí tuệ", "Thể lực"}, v)); break;
        case data::LOCK_MAP:
            // Water from tile 20 and walls from tile 30, for every tileset.
            w.byte(32);
            for (int i = 0; i < 16; ++i) w.byte(20).byte(30);
            break;
        case data::NAME_MAP: w.bytes(msg::nameMapTable(content_.maps, v)); break;
        case data::NAME_POTION_QUEST: w.bytes(msg::textTable({"Vỏ rùa đá"}, v)); break;
        case data::SELL_SHOP: w.shortv(10).shortv(1000).shortv(5); break;
        // No village: every map of this world is a hunting ground.
        case data::MAP_LANG: w.byte(0); break;
        case data::MATERIAL:
        case data::SEA:
        case data::END_TT:
        case data::ATTRI_KICH_AN:
        case data::UPDATE_SKILL: w.byte(0); break;
        case data::TILE_CUONGHOA: w.byte(0).byte(0); break;
        case data::EFF_HAIR: w.shortv(0).shortv(0); break;
        case data::UPGRADE:
        case data::UPDATE_POTION:
        case data::UPDATE_POTION_CLAN: w.bytes(msg::emptyTable(v)); break;
        case data::MONSTER: w.bytes(msg::monsterTable(content_.monsterTemplates, v)); break;
        case data::CLOCK_SERVER:
            w.longv(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                        .count());
            break;
        case data::SKILL: {
            Session& s = session(connection);
            const Character* c = playing(s);
            // The skills depend on the character's class, so this table, unlike the others, gets
            // no answer before the character is in the game.
            if (!c) return;
            w.bytes(msg::skillList({{firstSkillOf(*c), 1, "Chém Gió", 1, 60, 12, 2, 1000,
                                     "Một nhát chém nhanh như gió biển."},
                                    {static_cast<int16_t>(c->clazz * 10 + 2), 2, "Sóng Dữ", 2, 120, 25, 8, 4000,
                                     "Gọi một con sóng đánh vào kẻ địch ở xa."}}));
            break;
        }
        default:
            // Not in this world yet.
            return;
    }
    add(out, connection, cmd::GET_DATA, msg::getData(dataKind, w.data()));
}

// Both answers begin with the kind that was asked for. An unknown monster id or another kind is
// passed over in silence.
void World::onTemplate(int connection, const Bytes& body, std::vector<Outgoing>& out) {
    BodyReader r(body);
    const int8_t templateKind = r.byte();
    const int16_t id = r.shortv();
    if (!r.ok()) return;
    if (templateKind == 1) {
        if (const MonsterTemplate* t = templateOf(id)) {
            BodyWriter w;
            w.byte(1).bytes(msg::monsterTemplate(*t));
            add(out, connection, cmd::CMD_GET_TEMPLATE, w.take());
        }
    } else if (templateKind == 98 && id >= 0) {
        // Map items: a picture without blocked cells.
        BodyWriter w;
        w.byte(98).shortv(id).shortv(id).byte(0).shortv(0).shortv(0).byte(0);
        add(out, connection, cmd::CMD_GET_TEMPLATE, w.take());
    }
}

// Advances the world by one step and returns what clients should hear of it. The caller sets the
// pace, and all durations here count these calls.
std::vector<Outgoing> World::tick() {
    std::lock_guard<std::mutex> g(m_);
    ++ticks_;
    std::vector<Outgoing> out;
    for (auto& m : content_.maps) {
        // A map nobody watches stands still: walks, revivals and attack pauses stop and go on from
        // the same point when a player arrives.
        if (watchers(m.id).empty()) continue;
        tickBots(m, out);
        tickMonsters(m, out);
    }
    return out;
}

void World::tickBots(MapDef& m, std::vector<Outgoing>& out) {
    std::vector<msg::Position> moves;
    for (auto& b : m.bots) {
        if (!b.route.empty()) {
            // The remainder keeps the index inside the route even if leg was loaded too large.
            const auto [tx, ty] = b.route[b.leg % b.route.size()];
            const int dx = tx - b.x;
            const int dy = ty - b.y;
            // Close enough to land on the point exactly, so the walk never swings around it. From
            // (100, 100) to (130, 104) the steps end at (108, 104), (116, 104) and (124, 104), and
            // the fourth lands on the point and picks the next leg.
            if (dx * dx + dy * dy <= kBotStep * kBotStep) {
                b.x = tx;
                b.y = ty;
                b.leg = (b.leg + 1) % b.route.size();
            } else {
                b.x = static_cast<int16_t>(b.x + std::clamp(dx, -kBotStep, kBotStep));
                b.y = static_cast<int16_t>(b.y + std::clamp(dy, -kBotStep, kBotStep));
            }
            // A report every half second is smooth enough for the client's walking.
            if (ticks_ % 5 == 0) moves.push_back({kind::PLAYER, b.id, b.x, b.y});
        }
        // The countdown runs only for those with lines to say. After each line the next one waits
        // 200 to 400 ticks, so scripted players drift apart in their chatter.
        if (!b.lines.empty() && --b.chatIn <= 0) {
            toMap(m.id, cmd::CHAT_POPUP, msg::chatPopup(b.id, kind::PLAYER, b.lines[b.nextLine % b.lines.size()]), out);
            b.nextLine = (b.nextLine + 1) % b.lines.size();
            b.chatIn = 200 + roll(0, 200);
        }
    }
    if (!moves.empty()) toMap(m.id, cmd::OBJ_MOVE, msg::objMove(moves), out);
}

// Each monster takes one path per tick: dead and counting down, idle near home, closing in on its
// target, or striking it. Moves are collected and sent as one message at the end.
void World::tickMonsters(MapDef& m, std::vector<Outgoing>& out) {
    std::vector<msg::Position> moves;
    for (auto& mon : m.monsters) {
        const MonsterTemplate* t = templateOf(mon.templateId);
        if (!t) continue;
        if (mon.reviveIn >= 0) {
            // Zero still counts as dead and only a negative value means alive, which is why every
            // test elsewhere is reviveIn >= 0. Set to 100, the monster returns on the 101st tick,
            // at home and with full health.
            if (--mon.reviveIn < 0) {
                mon.hp = t->maxHp;
                mon.x = mon.homeX;
                mon.y = mon.homeY;
                toMap(m.id, cmd::MONSTER_INFO, msg::monsterInfo(mon, *t), out);
            }
            continue;
        }
        Character* target = mon.target >= 0 ? characterById(mon.target) : nullptr;
        int targetConnection = -1;
        if (target) {
            for (int conn : watchers(m.id)) {
                // The target must be watched on this very map. Once it leaves, disconnects or has
                // not yet confirmed the map, no connection is found and the monster lets go.
                if (sessions_[conn].character == target->id) targetConnection = conn;
            }
        }
        if (!target || targetConnection < 0 || target->hp <= 0) {
            if (mon.target >= 0) toMap(m.id, cmd::MONSTER_NONE_FOCUS, msg::monsterNoneFocus(mon.id), out);
            mon.target = -1;
            // Wander near home now and then.
            if (roll(0, 29) == 0) {
                // The new spot is drawn around home, not around the present place, so the monster
                // cannot drift away. The margins need a map at least 2 cells wide and 6 high, or
                // the clamp's range would be turned around.
                mon.x = clampTo(mon.homeX + roll(-72, 72), 24, m.width * 24 - 24);
                mon.y = clampTo(mon.homeY + roll(-48, 48), 72, m.height * 24 - 72);
                moves.push_back({kind::MONSTER, mon.id, mon.x, mon.y});
            }
            continue;
        }
        // Fight back: close in, then strike every second and a half.
        const int dx = target->x - mon.x;
        const int dy = target->y - mon.y;
        if (dx * dx + dy * dy > 36 * 36) {
            mon.x = static_cast<int16_t>(mon.x + std::clamp(dx, -kMonsterStep, kMonsterStep));
            mon.y = static_cast<int16_t>(mon.y + std::clamp(dy, -kMonsterStep, kMonsterStep));
            // The monster moves every tick but is reported on every third, which keeps the
            // messages few.
            if (ticks_ % 3 == 0) moves.push_back({kind::MONSTER, mon.id, mon.x, mon.y});
            continue;
        }
        // Counts down only within reach, so a chase pauses it. From 15, fourteen ticks pass and
        // the fifteenth strikes.
        if (--mon.attackIn > 0) continue;
        mon.attackIn = kAttackTicks;
        // Spreads two points either way but always costs at least 1: a template damage of 2 gives
        // 1 to 4.
        const int damage = std::max(1, t->damage + roll(-2, 2));
        target->hp = std::max(0, target->hp - damage);
        toMap(m.id, cmd::PLAYER_FIRE,
              msg::playerFire(mon.id, kind::MONSTER, mon.hp, 0, 0, {{target->id, kind::PLAYER, damage, target->hp}}), out);
        if (target->hp == 0) {
            toMap(m.id, cmd::PLAYER_DIE, msg::playerDie(mon.id, kind::MONSTER, target->id, kind::PLAYER), out);
            // Dropped at once, so the death is not followed by a lost-focus message from this
            // monster. Others chasing the same player let go through the health check above.
            mon.target = -1;
        }
    }
    if (!moves.empty()) toMap(m.id, cmd::OBJ_MOVE, msg::objMove(moves), out);
}

}  // namespace worldserver
