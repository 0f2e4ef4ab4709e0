#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "worldserver/transport/Hostile.h"
#include "worldserver/transport/LoopbackGameServer.h"
#include "worldserver/transport/LoopbackHttpServer.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/World.h"

namespace worldserver {

struct WorldOptions {
    // 0 takes a free port.
    int gamePort = 0;
    int httpPort = 0;
    // The game port of English clients (the client's fallback entry, its English group).
    int englishPort = 0;
    // Folder of pictures (see Pictures); empty or missing: generated placeholders.
    std::string pictures;
    bool hostile = false;
    // A quiet world: no crew, harbour standing, login calendar or scripted company's invitations,
    // for tests that need a plain screen.
    bool plain = false;
    uint32_t seed = 1;
    // Length of one world step.
    int tickMs = 100;
    // The name the server list gives the world.
    std::string serverName = "Bến Sỏi";
    // Skill-effect id of the first attack skill (see WorldContent).
    int16_t attackEffect = INT16_MIN;  // INT16_MIN: each class's own
};

// The world on 127.0.0.1: the server list over HTTP and the game over TCP, with a thread
// that steps the world. Every request is logged on one line: connection, command number and
// name, body length, never its content.
// Names and paths come from the network: only printable characters reach the log, letters of
// any script whole (a crew tab reads "Bang hội"), every control, direction mark or broken
// sequence a '?'. At most 120 characters.
std::string printable(const std::string& s);

class WorldServer {
public:
    using LogSink = std::function<void(const std::string& line)>;

    explicit WorldServer(const WorldOptions& options, LogSink log = {});
    ~WorldServer();
    WorldServer(const WorldServer&) = delete;
    WorldServer& operator=(const WorldServer&) = delete;

    int gamePort() const { return game_.port(); }
    // The port English clients reach the world through (see Speech.h).
    int englishPort() const { return english_.port(); }
    int httpPort() const { return http_.port(); }
    // "http://127.0.0.1:<http port>", the value of the client's server_list_host.
    std::string listHost() const { return http_.base(); }

    // Every log line so far, in order.
    std::vector<std::string> log() const;
    // Whether a logged request line names this command.
    bool received(int8_t command) const;
    World& world() { return world_; }
    // For tests of the client's reconnect: once, the connection that sends the count-th
    // request of this command from now on is closed, right after the world has answered it.
    void dropOnce(int8_t command, int count = 1);
    LoopbackGameServer& game() { return game_; }
    const Pictures& pictures() const { return pictures_; }

private:
    void onFrame(int connection, const LoopbackGameServer::Frame& f);
    void onClose(int connection);
    // The port's server a world connection came through, and its number there.
    LoopbackGameServer& portOf(int connection, int& portConnection);
    bool sendTo(int connection, int8_t command, const Bytes& body);
    void dropClient(int connection);
    void send(const std::vector<Outgoing>& out);
    void tickLoop();
    void write(const std::string& line);
    // Closes the connection when it sent the request that dropOnce waits for.
    void dropIfDue(int connection, int8_t command);
    // Hostile mode: the state of each connection's client as the traffic shows it, and the
    // crafted messages of the catalogue sent in the state they target (at most `most`).
    std::optional<Hostile::Stage> stageOf(int connection);
    void setStage(int connection, Hostile::Stage stage);
    void deliverHostile(int connection, Hostile::Stage stage, int most);

    // The servers' threads log and reach the world until the servers are gone, so
    // everything they use is declared, and so outlives them, before them.
    WorldOptions options_;
    LogSink sink_;
    mutable std::mutex logLock_;
    std::vector<std::string> log_;
    std::vector<int8_t> commands_;
    std::mutex dropLock_;
    int8_t dropCommand_ = 0;
    int dropLeft_ = 0;
    Pictures pictures_;
    World world_;
    std::unique_ptr<Hostile> hostile_;
    std::mutex hostileLock_;
    std::map<int, Hostile::Stage> stages_;
    // The last map change the world itself sent each connection, and the connections sent back
    // to it after the crafted map changes, until they confirm it.
    std::map<int, Bytes> lastMap_;
    std::map<int, bool> reloading_;
    LoopbackGameServer game_;
    LoopbackGameServer english_;
    LoopbackHttpServer http_;
    std::atomic<bool> stop_{false};
    std::mutex stopLock_;
    std::condition_variable stopCv_;
    std::thread ticker_;
};

}  // namespace worldserver
