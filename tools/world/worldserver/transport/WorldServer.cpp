/*
 * Runs one game world behind two game ports and an HTTP port. A client's frame is logged, handed
 * to the world, and the answers go out through send(), which finds the right port for each
 * connection; a ticker thread steps the world and sends its output the same way. With the hostile
 * option on, send() also spoils frames of clients in game, and crafted entries are slipped in
 * according to each connection's stage. Log, hostile state, drop request and stop flag have a
 * mutex each, and none is held while a frame is sent.
 */
#include "worldserver/transport/WorldServer.h"

#include <algorithm>
#include <chrono>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Speech.h"
#include "worldserver/transport/Wire.h"

namespace worldserver {

namespace {

// At this size the older half goes in one cut, so a full log is trimmed once in 100000 lines and
// not on every line. The list of received commands has the same limit.
constexpr long kMaxLogLines = 200000;
constexpr int kHostilePerTick = 4;

// A key made from the seed, so that a run can be repeated.
LoopbackGameServer::Bytes keyOf(uint32_t seed) {
    LoopbackGameServer::Bytes k;
    uint32_t x = seed * 2654435761u + 12345u;
    for (int i = 0; i < 8; ++i) {
        x = x * 1103515245u + 12345u;
        // The low bit is forced on, so no key byte is zero. The unsigned arithmetic wraps, so a
        // seed gives the same eight bytes on every run.
        k.push_back(static_cast<uint8_t>((x >> 16) | 1));
    }
    return k;
}

// Where a login request holds the character chosen in advance; none when the body is cut.
std::optional<size_t> chosenCharacterAt(const LoopbackGameServer::Bytes& body) {
    BodyReader r(body);
    r.byte();
    r.utf();
    r.utf();
    r.byte();
    r.utf();
    r.byte();
    // remaining() is 0 after a failed read as well as at the end of the body, so a returned offset
    // always points at a byte that exists. With 20 bytes in the body and 3 left, it is 17.
    if (!r.ok() || r.remaining() == 0) return std::nullopt;
    return body.size() - r.remaining();
}

// The numbers worth seeing of a few requests: where a player reports standing, which drop it
// picks up, which character a login asks for. Nothing a player types ever reaches the log.
std::string details(int8_t command, const LoopbackGameServer::Bytes& body) {
    // A body too short for its fields gives an empty string, so the zeros of failed reads are
    // never logged as if the client had sent them.
    BodyReader r(body);
    if (command == cmd::OBJ_MOVE) {
        const int x = r.shortv();
        const int y = r.shortv();
        if (r.ok()) return " x=" + std::to_string(x) + " y=" + std::to_string(y);
    } else if (command == cmd::CHAR_INFO) {
        // Whose record the client asks for.
        const int id = r.shortv();
        if (r.ok()) return " id=" + std::to_string(id);
    } else if (command == cmd::GET_ITEM_MAP) {
        const int id = r.shortv();
        const int category = r.byte();
        if (r.ok()) return " item=" + std::to_string(id) + " category=" + std::to_string(category);
    } else if (command == cmd::LOGIN) {
        // Only the character chosen in advance; the name and password stay out.
        if (const auto at = chosenCharacterAt(body)) {
            return " character=" + std::to_string(static_cast<int8_t>(body[*at]));
        }
    } else if (command == cmd::CHAT_TAB) {
        // Whom a line is for and how long it is; never what it says.
        const std::string to = r.utf();
        const std::string text = r.utf();
        size_t chars = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte
        // letter such as "é" counts as one.
        for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80 ? 1 : 0;
        if (r.ok()) return " to=" + printable(to) + " chars=" + std::to_string(chars);
    } else if (command == cmd::CLAN) {
        // The request type, and of a crew chat line only its length.
        const int type = r.byte();
        // Asked before type is used: a failed read yields 0, which would pass for a chat line.
        if (!r.ok()) return "";
        if (type != 0) return " type=" + std::to_string(type);
        const std::string text = r.utf();
        size_t chars = 0;
        for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80 ? 1 : 0;
        if (r.ok()) return " type=0 chars=" + std::to_string(chars);
    } else if (command == cmd::SHOP_NPC) {
        const int npc = r.shortv();
        if (r.ok()) return " npc=" + std::to_string(npc);
    } else if (command == cmd::DYNAMIC_MENU) {
        const int npc = r.shortv();
        const int menu = r.byte();
        const int row = r.byte();
        if (r.ok())
            return " npc=" + std::to_string(npc) + " menu=" + std::to_string(menu) + " row=" + std::to_string(row);
    } else if (command == cmd::FRIEND) {
        const int op = r.byte();
        const int id = r.intv();
        if (r.ok()) return " op=" + std::to_string(op) + " id=" + std::to_string(id);
    } else if (command == cmd::LIST_FROM_SERVER) {
        const int type = r.byte();
        const int kind = r.byte();
        const int page = r.byte();
        if (r.ok())
            return " type=" + std::to_string(type) + " kind=" + std::to_string(kind) + " page=" + std::to_string(page);
    } else if (command == cmd::PVP) {
        const int action = r.byte();
        if (r.ok()) return " action=" + std::to_string(action);
    } else if (command == cmd::GET_DATA_PART || command == cmd::LOAD_IMAGE) {
        const int id = r.shortv();
        if (r.ok()) return " id=" + std::to_string(id);
    } else if (command == cmd::GET_DATA) {
        const int k = r.byte();
        if (r.ok()) return " kind=" + std::to_string(k);
    } else if (command == cmd::CMD_GET_TEMPLATE) {
        const int k = r.byte();
        const int id = r.shortv();
        if (r.ok()) return " kind=" + std::to_string(k) + " id=" + std::to_string(id);
    } else if (command == cmd::PLAYER_FIRE) {
        // Read only to step over it.
        r.shortv();
        const int targetKind = r.byte();
        const int n = r.byte();
        if (r.ok()) return " target_kind=" + std::to_string(targetKind) + " targets=" + std::to_string(n);
    }
    return "";
}

WorldContent contentFor(const WorldOptions& options) {
    WorldContent content = makeContent();
    content.attackEffect = options.attackEffect;
    return content;
}

}  // namespace

// Copies the characters that are well formed and show plainly, and puts '?' for each byte of the
// rest. A newline turns into '?' too, so a client's text cannot begin a log line of its own. After
// 120 characters or marks the text is cut without a sign.
std::string printable(const std::string& s) {
    std::string out;
    size_t i = 0;
    for (int shown = 0; i < s.size() && shown < 120; ++shown) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte gives 0 and is never whole.
        const size_t n = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
        uint32_t cp = n == 1 ? lead : n == 2 ? (lead & 0x1Fu) : n == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        // Tested before the loop, so s[i + k] stays inside the string when a character is cut off
        // at the end.
        bool whole = n != 0 && i + n <= s.size();
        for (size_t k = 1; whole && k < n; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            whole = (cont & 0xC0) == 0x80;
            // Each further byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, "é".
            cp = (cp << 6) | (cont & 0x3Fu);
        }
        // The smallest code point that needs each length. It turns away longer spellings of short
        // characters: C0 AF decodes to 0x2F, below 0x80.
        static constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Besides malformed input this refuses surrogates, control characters, and the invisible
        // or direction-changing characters that could make a log line look different from its
        // content.
        const bool shownWhole = whole && cp >= kLeast[n] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) &&
                                cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) &&
                                !(cp >= 0x200B && cp <= 0x200F) && !(cp >= 0x202A && cp <= 0x202E) &&
                                !(cp >= 0x2066 && cp <= 0x2069) && cp != 0xFEFF;
        if (shownWhole) {
            out.append(s, i, n);
            i += n;
        } else {
            out.push_back('?');
            // Only one byte is passed, so decoding resumes at the very next one. A refused
            // three-byte character gives three marks, as its two continuation bytes fail by
            // themselves.
            i += 1;
        }
    }
    return out;
}

WorldServer::WorldServer(const WorldOptions& options, LogSink log)
    : options_(options),
      sink_(std::move(log)),
      pictures_(options.pictures),
      world_(contentFor(options), options.seed, pictures_),
      hostile_(options.hostile ? std::make_unique<Hostile>(options.seed) : nullptr),
      game_(options.gamePort),
      english_(options.englishPort),
      http_(options.httpPort) {
    for (LoopbackGameServer* port : {&game_, &english_}) {
        port->setRecordFrames(false);
        port->setScript(LoopbackGameServer::handshake(keyOf(options.seed)));
    }
    game_.setFrameHandler([this](int connection, const LoopbackGameServer::Frame& f) { onFrame(connection, f); });
    game_.setCloseHandler([this](int connection) { onClose(connection); });
    // Each port numbers its own connections, so those of the second are converted before the world
    // sees them; otherwise the two ports' clients would share numbers.
    english_.setFrameHandler(
        [this](int connection, const LoopbackGameServer::Frame& f) { onFrame(englishConnection(connection), f); });
    english_.setCloseHandler([this](int connection) { onClose(englishConnection(connection)); });
    // The port is asked from the running server, so the list is right even when the option was 0.
    http_.serve("/storage/servers.txt",
                LoopbackHttpServer::text(options_.serverName + ":127.0.0.1:" + std::to_string(game_.port())));
    const Said notice{"Chào mừng tới thế giới thử nghiệm " + options_.serverName + ".",
                      "Welcome to the test world " + options_.serverName + "."};
    for (const char* path : {"/notice_vi_1.txt", "/notice_vi_2.txt"}) {
        http_.serve(path, LoopbackHttpServer::text(notice.in(Language::Vietnamese)));
    }
    http_.serve("/notice_en.txt", LoopbackHttpServer::text(notice.in(Language::English)));
    http_.setRequestLog([this](const std::string& path, int status) {
        write("http GET " + printable(path) + " " + std::to_string(status));
    });
    if (options.plain) {
        world_.setCrewAboard(false);
        world_.setBoardsAboard(false);
        world_.setDailyGifts(false);
        world_.setCompanyCalls(false);
    }
    // Started last, so that no tick runs before the handlers and the plain settings are in place.
    ticker_ = std::thread([this] { tickLoop(); });
}

void WorldServer::onClose(int connection) {
    write("closed conn=" + std::to_string(connection));
    {
        // The hostile state goes first and the lock is released before send(), which takes it
        // again.
        std::lock_guard<std::mutex> g(hostileLock_);
        stages_.erase(connection);
        lastMap_.erase(connection);
        reloading_.erase(connection);
    }
    send(world_.disconnected(connection));
}

// Turns the world's connection number into a port and that port's own number: kEnglishConnections
// + 2 is connection 2 of english_.
LoopbackGameServer& WorldServer::portOf(int connection, int& portConnection) {
    const bool english = languageOf(connection) == Language::English;
    portConnection = english ? connection - kEnglishConnections : connection;
    return english ? english_ : game_;
}

bool WorldServer::sendTo(int connection, int8_t command, const Bytes& body) {
    int at = 0;
    return portOf(connection, at).sendTo(at, command, body);
}

void WorldServer::dropClient(int connection) {
    int at = 0;
    portOf(connection, at).dropClient(at);
}

WorldServer::~WorldServer() {
    {
        // Set under the lock so that tickLoop() cannot test the flag, miss the notification and
        // then sleep a whole tick more.
        std::lock_guard<std::mutex> g(stopLock_);
        stop_ = true;
    }
    stopCv_.notify_all();
    if (ticker_.joinable()) ticker_.join();
}

void WorldServer::write(const std::string& line) {
    {
        std::lock_guard<std::mutex> g(logLock_);
        // A world left running for days keeps only its recent lines.
        if (log_.size() >= kMaxLogLines) log_.erase(log_.begin(), log_.begin() + kMaxLogLines / 2);
        log_.push_back(line);
    }
    // Called without the lock, so a slow sink does not hold up other writers. Connection, HTTP and
    // ticker threads all write, so the sink must cope with calls at the same time, and may see
    // lines in another order than log_ keeps.
    if (sink_) sink_(line);
}

std::vector<std::string> WorldServer::log() const {
    std::lock_guard<std::mutex> g(logLock_);
    return log_;
}

// Searches only the commands still kept; one that was trimmed away is no longer found.
bool WorldServer::received(int8_t command) const {
    std::lock_guard<std::mutex> g(logLock_);
    return std::find(commands_.begin(), commands_.end(), command) != commands_.end();
}

void WorldServer::onFrame(int connection, const LoopbackGameServer::Frame& f) {
    {
        std::lock_guard<std::mutex> g(logLock_);
        if (commands_.size() >= kMaxLogLines) commands_.erase(commands_.begin(), commands_.begin() + kMaxLogLines / 2);
        commands_.push_back(f.command);
    }
    // Written before the world handles the frame, so the log shows a request ahead of what it
    // causes.
    write("request conn=" + std::to_string(connection) + " cmd=" + std::to_string(f.command) + " " +
          commandName(f.command) + " len=" + std::to_string(f.body.size()) + details(f.command, f.body));
    // A login starts with the version check or the login request (the image-pack download
    // connection is no login).
    if (hostile_ && !stageOf(connection) && (f.command == cmd::CHECK_DATA_VERSION || f.command == cmd::LOGIN)) {
        // Set only while the connection has no stage, so a later request of either kind does not
        // take a client in game back to the login stage.
        setStage(connection, Hostile::Stage::Login);
    }
    // A copy, because the login below may be altered while the frame stays as the client sent it.
    LoopbackGameServer::Bytes body = f.body;
    if (hostile_ && f.command == cmd::LOGIN) {
        // When the character-list entries are due, a login is answered with the list even
        // though the client chose its character in advance, as a server may.
        bool listDue = false;
        {
            std::lock_guard<std::mutex> g(hostileLock_);
            listDue = hostile_->peek().stage == Hostile::Stage::CharacterList;
        }
        if (const auto at = chosenCharacterAt(body); listDue && at) {
            // Read back as a signed byte this is -1, in place of the character the client named.
            // The request line already logged still shows the client's own choice.
            body[*at] = 0xFF;
            write("hostile conn=" + std::to_string(connection) + " login answered with the character list");
        }
    }
    send(world_.handle(connection, f.command, body));
    for (const std::string& note : world_.takeNotes()) write(note);
    if (hostile_) {
        // The client confirms the map it entered: from now on it is in game.
        if (f.command == cmd::CHANGE_MAP) {
            // Comes after the answers have gone out, so those to the first confirmation are not
            // spoiled. Clearing the reloading mark lets the ticker deliver entries to this client
            // again.
            setStage(connection, Hostile::Stage::InGame);
            std::lock_guard<std::mutex> g(hostileLock_);
            reloading_.erase(connection);
        }
        // Logging in, it meets the login entries between the answers to its requests.
        if (stageOf(connection) == Hostile::Stage::Login) deliverHostile(connection, Hostile::Stage::Login, 1 << 20);
    }
    // Last, so that the answers to the request are sent before the connection is cut.
    dropIfDue(connection, f.command);
}

// No stage means that the connection has not begun to log in. This and setStage() take
// hostileLock_ themselves, so a caller must not hold it.
std::optional<Hostile::Stage> WorldServer::stageOf(int connection) {
    std::lock_guard<std::mutex> g(hostileLock_);
    const auto it = stages_.find(connection);
    if (it == stages_.end()) return std::nullopt;
    return it->second;
}

void WorldServer::setStage(int connection, Hostile::Stage stage) {
    std::lock_guard<std::mutex> g(hostileLock_);
    stages_[connection] = stage;
}

// Sends up to `most` entries of the stage, fewer when nextFor() has no more. Callers for the login
// and character list pass 1 << 20, in effect no limit, while the ticker passes a small number to
// spread the entries out.
void WorldServer::deliverHostile(int connection, Hostile::Stage stage, int most) {
    for (int i = 0; i < most; ++i) {
        std::optional<Hostile::Delivery> d;
        {
            // All connections draw from the same Hostile object, so each entry is taken under the
            // lock and sent after it is released.
            std::lock_guard<std::mutex> g(hostileLock_);
            d = hostile_->nextFor(stage);
        }
        if (!d) return;
        const std::string where = "hostile conn=" + std::to_string(connection) + " stage=" + Hostile::stageName(stage) +
                                  " entry=" + std::to_string(d->entry);
        if (d->drop) {
            write(where + " drop");
            dropClient(connection);
            // The connection is being closed, so no further entry is drawn for it.
            return;
        }
        write(where + " cmd=" + std::to_string(d->frame.first) + " " + commandName(d->frame.first) +
              " len=" + std::to_string(d->frame.second.size()));
        sendTo(connection, d->frame.first, d->frame.second);
        if (!d->leavesMap) continue;
        // The crafted map changes go together; then the world sends the client back to its
        // map, and the rest waits until the client is there again.
        Bytes back;
        {
            std::lock_guard<std::mutex> g(hostileLock_);
            // If the next entry leaves the map too, the way back is put off. With entries A and B
            // leaving the map and C not, A and B are sent, then one return to the map, and C waits
            // for the client's confirmation.
            if (hostile_->peek().leavesMap) continue;
            const auto it = lastMap_.find(connection);
            if (it != lastMap_.end()) back = it->second;
            // Marked before the map is sent: a quick confirmation on the connection's thread could
            // otherwise clear the mark first, and setting it afterwards would keep the ticker's
            // entries from this client.
            reloading_[connection] = true;
        }
        write("hostile conn=" + std::to_string(connection) + " back to the map len=" + std::to_string(back.size()));
        sendTo(connection, cmd::CHANGE_MAP, back);
        return;
    }
}

// Arms one drop, replacing any earlier one: the client that sends the count-th matching request,
// counted over all connections, is cut off. A count of 0 or less acts as 1, since 0 left means
// that nothing is armed.
void WorldServer::dropOnce(int8_t command, int count) {
    std::lock_guard<std::mutex> g(dropLock_);
    dropCommand_ = command;
    dropLeft_ = std::max(count, 1);
}

void WorldServer::dropIfDue(int connection, int8_t command) {
    {
        std::lock_guard<std::mutex> g(dropLock_);
        // Only a matching command reaches the decrement. With a count of 2 the first match leaves
        // 1 and returns, the second leaves 0 and goes on to the drop, and later ones stop at the
        // first test.
        if (dropLeft_ == 0 || command != dropCommand_ || --dropLeft_ > 0) return;
    }
    write("drop conn=" + std::to_string(connection) + " after cmd=" + std::to_string(command) + " " +
          commandName(command));
    dropClient(connection);
}

void WorldServer::send(const std::vector<Outgoing>& out) {
    for (const Outgoing& o : out) {
        if (!hostile_) {
            sendTo(o.connection, o.command, o.body);
            continue;
        }
        // The map change the client is sent back to after the crafted ones.
        if (o.command == cmd::CHANGE_MAP) {
            std::lock_guard<std::mutex> g(hostileLock_);
            // Kept as the world made it, so that deliverHostile() can bring the client back with
            // an intact map.
            lastMap_[o.connection] = o.body;
        }
        // Only frames of a client in game are spoiled, and never a map change: the frames that
        // bring a client into the game get there whole, so that it meets the whole catalogue.
        Hostile::Frame f{o.command, o.body};
        // The stage is asked before the lock is taken, because stageOf() locks the same mutex.
        if (stageOf(o.connection) == Hostile::Stage::InGame && o.command != cmd::CHANGE_MAP) {
            std::lock_guard<std::mutex> g(hostileLock_);
            f = hostile_->spoil(o.command, o.body);
        }
        sendTo(o.connection, f.first, f.second);
        // Handled inside the loop, so the entries go out ahead of any later frame in the same
        // batch.
        if (o.command == cmd::LIST_CHAR) {
            // The client is on its character list: the entries meant for it come right after.
            setStage(o.connection, Hostile::Stage::CharacterList);
            deliverHostile(o.connection, Hostile::Stage::CharacterList, 1 << 20);
        }
    }
}

void WorldServer::tickLoop() {
    std::unique_lock<std::mutex> g(stopLock_);
    // wait_for gives false when the time runs out, which runs a step, and true on stop, which ends
    // the loop. The wait starts after a step's work is done, so the period is tickMs plus that
    // work.
    while (!stopCv_.wait_for(g, std::chrono::milliseconds(options_.tickMs), [this] { return stop_.load(); })) {
        // Released during the step, so that the destructor can set the stop flag meanwhile; it
        // then waits for the rest of this step at most.
        g.unlock();
        send(world_.tick());
        for (const std::string& note : world_.takeNotes()) write(note);
        if (hostile_) {
            // A few a step to each client in game, so that it meets its entries within seconds.
            for (int connection : world_.connections()) {
                bool reloading = false;
                {
                    std::lock_guard<std::mutex> h(hostileLock_);
                    const auto it = reloading_.find(connection);
                    reloading = it != reloading_.end() && it->second;
                }
                // A client on its way back to its map is passed over until it confirms the change.
                if (!reloading && stageOf(connection) == Hostile::Stage::InGame) {
                    deliverHostile(connection, Hostile::Stage::InGame, kHostilePerTick);
                }
            }
        }
        // The wait needs the lock held again.
        g.lock();
    }
}

}  // namespace worldserver
