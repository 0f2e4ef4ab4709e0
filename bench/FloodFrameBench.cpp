// The frame rate of the client's frame loop while a hostile server floods its connection,
// beside calm play in the same run. The player stands on a crowded map of the default
// 1024 x 550 window (zoom 2); a server on 127.0.0.1 speaks the wire format to the client's own
// session (its threads, its received-message queue and its bounds); each frame is made as the
// shell makes it: the game step, the pump of received messages (within its budget), a
// painted frame, paced to the shell's 60 frames a second. Reported per flood: the frames a second while it comes and the slowest frame,
// with the pump's budget and, in the same run, without it; the messages the main thread took,
// the most that waited, and whether the connection stayed.
//   corvessa_flood_frame_bench [--seconds N] [KIND...]
// KIND: hp (16,700 HP changes a second, the default), hpmax (HP changes as fast as TCP takes
// them), names, chat, pictures, packages, storm, skillstorm (the attack bench's floods, a
// batch every 20 ms).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../fuzz/FrameFuzzInput.h"
#include "Floods.h"
#include "net/GlobalMessageHandler.h"
#include "net/SaveImageRMS.h"
#include "net/Session_ME.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"
#include "ui/GameMidlet.h"
#include "worldserver/transport/LoopbackGameServer.h"
#include "worldserver/engine/WorldMessages.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Server = worldserver::LoopbackGameServer;

// Takes the connection events while the session is keyed; the game's dispatcher takes over.
struct Waiting : IMessageHandler {
    std::atomic<bool> ok{false};
    void onMessage(const std::shared_ptr<Message>&) override {}
    void onConnectionFail() override {}
    void onDisconnected() override {}
    void onConnectOK() override { ok = true; }
};

// Counts what the pump hands over, then hands it to the dispatcher.
struct Counting : IMessageHandler {
    int64_t taken = 0;
    bool lost = false;
    void onMessage(const std::shared_ptr<Message>& m) override {
        ++taken;
        GlobalMessageHandler::gI().onMessage(m);
    }
    void onConnectionFail() override { lost = true; }
    void onDisconnected() override { lost = true; }
    void onConnectOK() override {}
};

struct Result {
    double fps = 0;
    double slowestMs = 0;
    int64_t taken = 0;
    size_t mostWaiting = 0;
};

// One frame as the shell makes it: the step, the pump, the paint.
void frame(mGraphics& g, size_t& mostWaiting) {
    MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
    MotherCanvas::timeNow += 20;
    CanvasScreens::gameScr->update();
    SaveImageRMS::saveImages();
    mostWaiting = std::max(mostWaiting, Session_ME::gI().waitingMessages());
    Session_ME::update();
    CanvasScreens::gameScr->paint(g);
    g.reset();
}

// Frames until `done` holds (and for at least `seconds`), and their rate.
template <class Done>
Result frames(double seconds, Counting& counting, Done done) {
    mGraphics g;
    Result r;
    const int64_t before = counting.taken;
    const auto start = Clock::now();
    const auto pace = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto next = start;
    int n = 0;
    for (;;) {
        const auto at = Clock::now();
        frame(g, r.mostWaiting);
        const auto end = Clock::now();
        r.slowestMs = std::max(r.slowestMs, std::chrono::duration<double, std::milli>(end - at).count());
        ++n;
        // As the loop paces its frames: a late frame starts the next at once.
        next += pace;
        if (next > end) {
            std::this_thread::sleep_until(next);
        } else {
            next = end;
        }
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        if (s >= seconds && done()) {
            r.fps = n / s;
            break;
        }
    }
    r.taken = counting.taken - before;
    return r;
}

// The HP changes of the other players and the monsters, `rate` a second (0: as fast as the
// connection takes them), for `seconds`.
void hpFlood(Server& server, double seconds, int64_t rate, std::atomic<bool>& stop) {
    const floods::Targets t{{2, 3, 4, 5}, 10};
    const auto start = Clock::now();
    int64_t sent = 0;
    int hp = 800;
    while (!stop && std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        const int64_t due = rate > 0 ? static_cast<int64_t>(s * static_cast<double>(rate)) : sent + 2000;
        for (; sent < due && !stop; ++sent) {
            hp = hp > 10 ? hp - 7 : 800;
            const bool monster = sent % 5 == 4;
            const int16_t id = monster ? static_cast<int16_t>(t.monster + sent % 6) : t.players[sent % 4];
            server.send(worldserver::cmd::UPDATE_MP_HP_NEW,
                        worldserver::msg::mpHp(id, monster ? 1 : 0, 800, hp, -7, 500, 400, 0));
        }
        if (rate > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// One of the attack bench's floods, a batch every 20 ms.
void batchFlood(Server& server, const std::string& kind, std::atomic<bool>& stop) {
    auto next = Clock::now();
    floods::make(kind, {{2, 3, 4, 5}, 10}, [&](floods::Batch&& batch) {
        for (const auto& [command, body] : batch) {
            if (stop) return;
            server.send(command, body);
        }
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
    });
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    std::vector<std::string> kinds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::max(1.0, std::atof(argv[++i]));
        } else {
            kinds.push_back(a);
        }
    }
    if (kinds.empty()) kinds.push_back("hp");
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::ThreadName::setCurrent("Main");
    const fs::path records = fs::temp_directory_path() / ("corvessa-flood-frame-" + std::to_string(getpid()));
    fs::create_directories(records);
    platform::DataFolder::setOverride(records.string());
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    fuzzframes::setUp();
    auto renderer = platform::Renderer::createHeadless(1024, 550);

    std::printf("frames a second of the frame loop; budget of the pump %d ms; queue bound %zu messages\n",
                Session_ME::PUMP_BUDGET_MS, Session_ME::MAX_QUEUED_MESSAGES);
    for (const std::string& kind : kinds) {
        for (const bool budget : {true, false}) {
            Session_ME::pumpBudgetMs = budget ? Session_ME::PUMP_BUDGET_MS : 0;
            StaticState::resetAll();
            Session_ME::pumpBudgetMs = budget ? Session_ME::PUMP_BUDGET_MS : 0;
            mGraphics::zoomLevel = 2;
            GameMidlet::DEVICE = GameMidlet::PC;
            fuzzframes::putPlayerOnMap(true);
            Server server;
            server.setRecordFrames(false);
            Waiting waiting;
            Counting counting;
            Session_ME& session = Session_ME::gI();
            session.setHandler(&waiting);
            session.connect("127.0.0.1", server.port());
            if (!Server::waitFor([&] {
                    Session_ME::update();
                    return waiting.ok.load() && Session_ME::getKeyComplete.load();
                })) {
                std::printf("%-10s the session did not connect\n", kind.c_str());
                return 1;
            }
            session.setHandler(&counting);
            const Result calm = frames(seconds, counting, [] { return true; });
            std::atomic<bool> stop{false};
            std::atomic<bool> sent{false};
            std::thread flooder([&] {
                if (kind == "hp" || kind == "hpmax") {
                    hpFlood(server, seconds, kind == "hp" ? 16700 : 0, stop);
                } else {
                    batchFlood(server, kind, stop);
                }
                sent = true;
            });
            // While it comes, and until the queue has been taken.
            const Result flood =
                frames(seconds, counting, [&] { return sent.load() && session.waitingMessages() == 0; });
            stop = true;
            flooder.join();
            std::printf(
                "%-10s %-9s calm %7.1f fps, slowest %6.1f ms | under the flood %7.1f fps (%3.0f%% of calm), "
                "slowest %7.1f ms | messages taken %7lld, most waiting %5zu, connection %s\n",
                kind.c_str(), budget ? "budget" : "no budget", calm.fps, calm.slowestMs, flood.fps,
                calm.fps > 0 ? 100 * flood.fps / calm.fps : 0.0, flood.slowestMs, static_cast<long long>(flood.taken),
                flood.mostWaiting, counting.lost || !Session_ME::connected.load() ? "lost" : "kept");
            session.close();
        }
    }
    Session_ME::pumpBudgetMs = Session_ME::PUMP_BUDGET_MS;
    std::error_code ec;
    fs::remove_all(records, ec);
    (void)renderer;
    return 0;
}
