// The local world: a small game server for playing and testing the client on one machine.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

#include "worldserver/transport/LogFolder.h"
#include "worldserver/transport/WorldServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

void usage() {
    std::cerr << "usage: corvessa-world [--game-port N] [--english-port N] [--http-port N] [--pictures DIR]\n"
                 "                      [--hostile] [--seed N] [--quiet] [--plain]\n"
                 "Listens on 127.0.0.1 only; a port of 0 (the default) takes a free one.\n";
}

// Parses a whole decimal argument and accepts it only within lo to hi, both included. The result
// goes to out only on success, so a refused text leaves the caller's variable as it was. Null and
// empty text are turned away first, since strtol would give 0 for "" with end already on the
// terminator.
bool number(const char* text, long lo, long hi, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so an old error
    // would refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // The end check refuses trailing characters: "80x" stops at the x.
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    worldserver::WorldOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Null when the option is the last argument; number() and the --pictures test both refuse
        // it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long v = 0;
        // A missing or refused value makes the whole condition false, so "--game-port 70000" runs
        // down the chain to usage() and exit code 2.
        if (a == "--game-port" && number(value, 0, 65535, v)) {
            options.gamePort = static_cast<int>(v);
            ++i;
        } else if (a == "--english-port" && number(value, 0, 65535, v)) {
            options.englishPort = static_cast<int>(v);
            ++i;
        } else if (a == "--http-port" && number(value, 0, 65535, v)) {
            options.httpPort = static_cast<int>(v);
            ++i;
        } else if (a == "--seed" && number(value, 0, 0x7FFFFFFF, v)) {
            options.seed = static_cast<uint32_t>(v);
            ++i;
        } else if (a == "--pictures" && value) {
            options.pictures = value;
            ++i;
        } else if (a == "--hostile") {
            options.hostile = true;
        } else if (a == "--plain") {
            options.plain = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            usage();
            return 2;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Without this, writing to a connection the client has closed could end the whole process; now
    // the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        worldserver::LogFolder output([](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
        // The callback keeps a reference to output, so output must be declared first: it is then
        // destroyed after world.
        worldserver::WorldServer world(options, [quiet, &output](const std::string& line) {
            // rfind from position 0 matches only at the start of the line, so quiet drops just the
            // lines that begin with "request".
            if (!quiet || line.rfind("request", 0) != 0) output.line(line);
        });
        // The address to copy comes last, right above the world's own lines.
        std::printf("world game_port=%d http_port=%d\n", world.gamePort(), world.httpPort());
        std::printf("world pictures=%s%s\n", world.pictures().source().c_str(), options.hostile ? " hostile=on" : "");
        // The English group of the client is its fallback entry.
        std::printf("world english fallback_host=127.0.0.1 fallback_port=%d\n", world.englishPort());
        std::printf("world server_list_host=%s\n", world.listHost().c_str());
        std::fflush(stdout);
        while (!stopRequested) {
            struct timespec t {
                0, 100 * 1000 * 1000
            };
            // A stop signal handled by this thread cuts the sleep short; otherwise the flag is
            // seen within about 100 ms.
            nanosleep(&t, nullptr);
            output.flushIdle(std::chrono::milliseconds(1000));
        }
        output.flush();
        std::printf("world stopping\n");
        std::fflush(stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvessa-world: %s\n", e.what());
        return 1;
    }
    return 0;
}
