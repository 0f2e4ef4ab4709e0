// Connection and account: logins (typed and quick play), registration, and the account's
// characters (list, creation, deletion pending or taken back, choice).
#include <algorithm>
#include <cstdio>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/World.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldState.h"

namespace worldserver {

// The Vietnamese half of the answer; onLogin pairs it with its English wording, so the two must be
// changed together.
const char* const World::kWrongLogin = "Tài khoản hoặc mật khẩu không chính xác.";

namespace {

// Counts bytes, not letters: eight letters of three bytes each already fill a name.
constexpr int kMaxNameBytes = 24;
constexpr size_t kMaxCharacters = 3;

// Names: 3 to 24 bytes of letters (any script), digits and underscores.
bool validName(const std::string& name) {
    if (name.size() < 3 || name.size() > static_cast<size_t>(kMaxNameBytes)) return false;
    // The bytes are read as unsigned because a plain char may be signed: a byte of 0x80 or more
    // would then be negative, pass as below 0x80 and get every accented name refused.
    for (unsigned char ch : name) {
        const bool ascii =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ascii && ch < 0x80) return false;
    }
    return true;
}

// Sends nothing when the connection has no account, and passes over ids that no longer lead to a
// character.
void sendCharacters(WorldState& w, int connection, Replies& out) {
    Account* a = w.accountOf(w.session(connection));
    if (!a) return;
    std::vector<Character> list;
    for (int16_t id : a->characters) {
        if (const Character* c = w.characterById(id)) list.push_back(*c);
    }
    add(out, connection, cmd::LIST_CHAR, msg::listChar(list));
}

// The body's fields are read by position, so even the unused ones must be consumed in their order.
// With type 1 the user field carries a quick-play token and the password is ignored. The handler
// ends in one of three ways: a refusal, the game itself, or the character list.
void onLogin(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const std::string user = r.utf();
    const std::string pass = r.utf();
    const int8_t zoom = r.byte();
    r.utf();   // version
    r.byte();  // device
    const int8_t preselected = r.byte();
    // Checked before the session is touched, so a body cut short changes nothing.
    if (!r.ok()) return;
    Session& s = w.session(connection);
    s.setZoom(zoom);
    auto& accounts = w.content.accounts;
    int index = -1;
    if (type == 1) {
        // An empty token matches no account and so leads to a new one, as an unknown token does.
        for (size_t i = 0; i < accounts.size() && !user.empty(); ++i) {
            if (!accounts[i].token.empty() && accounts[i].token == user) index = static_cast<int>(i);
        }
        if (index < 0) {
            // A new quick-play account: its token alone logs it in from now on.
            Account a;
            char token[32];
            // The mask is needed because %04x sets a least width, not a greatest. Draws of 0x1a2b
            // and 0xf give QP-00001a2b000f, 15 characters and the closing zero, well within the
            // buffer.
            std::snprintf(token, sizeof token, "QP-%08x%04x", static_cast<unsigned>(w.rng()),
                          static_cast<unsigned>(w.rng() & 0xFFFF));
            a.token = token;
            accounts.push_back(a);
            index = static_cast<int>(accounts.size() - 1);
            add(out, connection, cmd::FRIST_LOGIN, msg::fristLogin(a.token));
        }
    } else {
        for (size_t i = 0; i < accounts.size(); ++i) {
            // Accounts without a user name, such as the quick-play ones made above, cannot be
            // reached by a typed login with an empty name.
            if (!accounts[i].user.empty() && accounts[i].user == user) index = static_cast<int>(i);
        }
        // One answer for an unknown name and a wrong password: the refusal tells nobody
        // which accounts exist.
        if (index < 0 || accounts[static_cast<size_t>(index)].password != pass) {
            w.refuse(connection, say(connection, Said{World::kWrongLogin, "Wrong account name or password."}), out);
            return;
        }
    }
    s.account = index;
    // A login on a connection already in the game takes it out again; otherwise onSelectChar would
    // ignore the choice that follows.
    s.inGame = false;
    add(out, connection, cmd::LOGIN, msg::loginOk());
    // Taken only now, since the push_back for a new quick-play account may move the accounts.
    const Account& a = accounts[static_cast<size_t>(index)];
    // A place in the account's list, not an id: with characters {1, 7}, 1 picks character 7, while
    // -1 or 2 falls through to the list. So does a character that is not in its normal state.
    if (preselected >= 0 && preselected < static_cast<int>(a.characters.size())) {
        Character* c = w.characterById(a.characters[static_cast<size_t>(preselected)]);
        if (c && c->state == CHAR_NORMAL) {
            enterGame(w, connection, *c, out);
            return;
        }
    }
    sendCharacters(w, connection, out);
}

// Registering does not log in: the session stays untouched and the player sends a login next.
void onRegister(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const std::string user = r.utf();
    const std::string pass = r.utf();
    if (!r.ok()) return;
    if (!validName(user) || pass.size() < 4) {
        add(out, connection, cmd::REGISTER,
            msg::registerResult(
                0, say(connection,
                       Said{"Tên tài khoản cần 3 đến 24 chữ hoặc số, mật khẩu ít nhất 4 ký tự.",
                            "An account name takes 3 to 24 letters or digits, a password at least 4 characters."})));
        return;
    }
    // Compares byte by byte, so names that differ only in case are two accounts.
    for (const auto& a : w.content.accounts) {
        if (a.user == user) {
            add(out, connection, cmd::REGISTER,
                msg::registerResult(
                    0, say(connection, Said{"Tên tài khoản này đã có người dùng.", "That account name is taken."})));
            return;
        }
    }
    Account a;
    a.user = user;
    a.password = pass;
    w.content.accounts.push_back(a);
    add(out, connection, cmd::REGISTER,
        msg::registerResult(0,
                            say(connection, Said{"Đăng ký thành công, mời đăng nhập.", "Registered; please log in."})));
}

void onCreateChar(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const std::string name = r.utf();
    const int8_t clazz = r.byte();
    const int16_t head = r.shortv();
    const int16_t hair = r.shortv();
    Account* a = w.accountOf(w.session(connection));
    if (!r.ok() || !a) return;
    // A character pending deletion still counts, as onDelChar leaves it in the account's list.
    if (a->characters.size() >= kMaxCharacters) {
        w.refuse(
            connection,
            say(connection, Said{"Mỗi tài khoản chỉ có tối đa 3 nhân vật.", "An account holds at most 3 characters."}),
            out);
        return;
    }
    if (!validName(name)) {
        w.refuse(connection,
                 say(connection, Said{"Tên nhân vật cần 3 đến 24 chữ hoặc số.",
                                      "A character name takes 3 to 24 letters or digits."}),
                 out);
        return;
    }
    // Names are unique across the whole world, not just within the account.
    for (const auto& c : w.content.characters) {
        if (c.name == name) {
            w.refuse(connection,
                     say(connection, Said{"Tên nhân vật này đã có người dùng.", "That character name is taken."}), out);
            return;
        }
    }
    // The class is held to 1 to 5 because other code computes with it: firstSkillOf turns class 5
    // into skill 41, and would turn class 0 into -9.
    Character c;
    c.id = w.nextCharacterId++;
    c.name = name;
    // The five classes of the creation screen.
    c.clazz = static_cast<int8_t>(std::clamp<int>(clazz, 1, 5));
    c.head = std::max<int16_t>(head, 0);
    c.hair = std::max<int16_t>(hair, 0);
    // New characters start on the first map of the content, so there must be at least one map.
    const MapDef& home = w.content.maps.front();
    c.mapId = home.id;
    c.x = home.startX;
    c.y = home.startY;
    // This may move the characters and invalidate pointers to them; a stays good because it points
    // into the accounts.
    w.content.characters.push_back(c);
    a->characters.push_back(c.id);
    sendCharacters(w, connection, out);
}

void onDelChar(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int8_t type = r.byte();
    const int16_t id = r.shortv();
    Account* a = w.accountOf(w.session(connection));
    // The id comes from the client, so it must belong to this account before the character is
    // changed.
    if (!r.ok() || !a || std::find(a->characters.begin(), a->characters.end(), id) == a->characters.end()) return;
    Character* c = w.characterById(id);
    if (!c) return;
    // Type 1 takes a pending deletion back; any other asks for one, a day from now.
    if (type == 1) {
        c->state = CHAR_NORMAL;
        c->minutesLeft = 0;
    } else {
        c->state = CHAR_DEL;
        // That is 1440 minutes; asking again while a deletion is pending starts the count afresh.
        c->minutesLeft = 24 * 60;
    }
    add(out, connection, cmd::DEL_CHAR, msg::delChar(*c));
}

void onSelectChar(WorldState& w, int connection, const Bytes& body, Replies& out) {
    BodyReader r(body);
    const int16_t id = r.shortv();
    Session& s = w.session(connection);
    Account* a = w.accountOf(s);
    // A choice made while already in the game is ignored without an answer.
    if (!r.ok() || !a || s.inGame) return;
    if (std::find(a->characters.begin(), a->characters.end(), id) == a->characters.end()) return;
    Character* c = w.characterById(id);
    if (!c) return;
    // Unlike the preselected character in onLogin, which quietly falls back to the list, a blocked
    // choice made here is explained in a dialog.
    if (c->state != CHAR_NORMAL) {
        w.refuse(connection,
                 say(connection,
                     Said{"Nhân vật này đang chờ xóa hoặc bị khóa.", "This character is pending deletion or locked."}),
                 out);
        return;
    }
    enterGame(w, connection, *c, out);
}

}  // namespace

// The handlers sit in the unnamed namespace, so a new one is reached only once it has a route
// here.
void registerAccountRequests(RequestTable& t) {
    constexpr auto Always = RequestTable::Reply::Always;
    t.route(cmd::LOGIN, "login", onLogin, Always);
    t.route(cmd::REGISTER, "register", onRegister, Always);
    t.route(cmd::CREATE_CHAR, "createChar", onCreateChar, Always);
    t.route(cmd::DEL_CHAR, "delChar", onDelChar);
    t.route(cmd::SELECT_CHAR, "selectChar", onSelectChar, Always);
}

WORLD_SUBSYSTEM(10, registerAccountRequests);

}  // namespace worldserver
