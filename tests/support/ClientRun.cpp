/*
 * Starts the client as a child process, waits for it under a time limit and gathers its exit
 * status, output, new log lines and screenshot into a Result. The public ways to start a run all
 * end in the private runRaw with a stop flag: directly for blocking runs, on a second thread for
 * Background ones. A Background shares that flag with its thread, and the polling loop turns it
 * into a SIGTERM. Runs of one ClientRun share its data folder, so records and the log carry over
 * from one run to the next.
 */
#include "support/ClientRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/RunLog.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/SaveRms.h"

extern char** environ;

namespace testsupport {

// Pixels lie row after row: in an image 240 wide, (5, 2) is index 2 * 240 + 5 = 485.
uint32_t PngImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

PngImage readPng(const std::string& path) {
    PngImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    // Whatever format the PNG had, this leaves one 32-bit value per pixel, which the copy and at()
    // rely on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return image;
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Copied row by row because the surface's pitch may be larger than width * 4; one copy of
        // the whole block would then shift every row after the first.
        std::memcpy(
            image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(argb->w),
            static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * static_cast<size_t>(argb->pitch),
            static_cast<size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

ClientRun::ClientRun() { std::filesystem::create_directories(dataDir()); }

void ClientRun::seedRecord(const std::string& name, const std::string& bytes) const {
    writeFile(dataDir() + "/x2" + name, bytes);
}

void ClientRun::seedStoredLogin() const {
    // The explicit length 2 is needed because the first byte is zero: built from the bare literal,
    // the string would end before it and be empty.
    seedRecord(GameCanvas::RMS_IMAGE_PACK, std::string("\x00\x05", 2) + GameCanvas::VERSION);
    seedRecord(SaveRms::USER_PASS_RMS, plainRecord({"mira", "seabird7"}, {0, 0, 1}));
}

bool ClientRun::available() {
    const char* bin = std::getenv("CORVESSA_BINARY");
    return bin && *bin && std::filesystem::exists(bin);
}

ClientRun::Result ClientRun::run(int frames, const std::string& script, const std::vector<std::string>& extraArgs,
                                 int timeoutSeconds) {
    // runRaw raises the same counter again, so the numbers of one run differ: the first run() on a
    // new object uses shot1.png but stdout2.txt and stderr2.txt.
    const std::string tag = std::to_string(++runs_);
    const std::string shot = dir_.file("shot" + tag + ".png");
    std::vector<std::string> args = {"--headless",           "--fast",       "--data-dir", dataDir(), "--frames",
                                     std::to_string(frames), "--screenshot", shot};
    if (!script.empty()) {
        const std::string file = dir_.file("script" + tag + ".txt");
        writeFile(file, script);
        args.push_back("--script");
        args.push_back(file);
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // With no older picture at this path, a client that fails to start or to save one yields an
    // empty screenshot.
    std::filesystem::remove(shot);
    Result r = runRaw(args, timeoutSeconds);
    r.screenshot = readPng(shot);
    return r;
}

ClientRun::Result ClientRun::runRaw(const std::vector<std::string>& args, int timeoutSeconds) {
    return runRaw(args, timeoutSeconds, nullptr);
}

ClientRun::Background ClientRun::startScripted(const std::string& listHost, const std::string& script, int frames,
                                               int timeoutSeconds, const std::string& screenshot) {
    // Here script follows --script directly, so it must be the path of a script file, whereas
    // run() takes the text and writes the file itself. The Result's screenshot stays empty too:
    // the caller reads the named picture.
    std::vector<std::string> args{"--headless", "--fast",         "--frames", std::to_string(frames),
                                  "--data-dir", dataDir(),        "--set",    "server_list_host=" + listHost,
                                  "--set",      "random_seed=17", "--script", script};
    if (!screenshot.empty()) {
        args.push_back("--screenshot");
        args.push_back(screenshot);
    }
    return startRaw(args, timeoutSeconds);
}

ClientRun::Background ClientRun::startRaw(const std::vector<std::string>& args, int timeoutSeconds) {
    Background run;
    run.stop_ = std::make_shared<std::atomic<bool>>(false);
    // The arguments are copied into the thread and the flag is held by shared pointer, so both
    // survive a move of the Background. The ClientRun is held only as this and must outlive the
    // run.
    run.result_ = std::async(std::launch::async, [this, args, timeoutSeconds, stop = run.stop_] {
        return runRaw(args, timeoutSeconds, stop.get());
    });
    return run;
}

ClientRun::Background::~Background() {
    // The future is invalid once finish() or stop() has taken the result, or after a move, and
    // then there is nothing to stop. Otherwise the future's own destructor would wait for the
    // client to end by itself.
    if (result_.valid()) stop();
}

bool ClientRun::Background::ended() const {
    // A zero wait only asks for the state. After finish() or stop() has collected the result this
    // answers false.
    return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

ClientRun::Result ClientRun::Background::finish() {
    if (!result_.valid()) return {};
    return result_.get();
}

ClientRun::Result ClientRun::Background::stop() {
    if (!result_.valid()) return {};
    stop_->store(true);
    return result_.get();
}

bool ClientRun::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the deadline, so a condition met during the last sleep still counts,
    // and a timeout of 0 still checks once.
    return done();
}

ClientRun::Result ClientRun::runRaw(const std::vector<std::string>& args, int timeoutSeconds,
                                    const std::atomic<bool>* stop) {
    Result r;
    const char* bin = std::getenv("CORVESSA_BINARY");
    if (!bin || !*bin) {
        r.err = "CORVESSA_BINARY is not set";
        return r;
    }
    const std::string tag = std::to_string(++runs_);
    const std::string outFile = dir_.file("stdout" + tag + ".txt");
    const std::string errFile = dir_.file("stderr" + tag + ".txt");
    const std::string logFile = dataDir() + "/client-diagnostics.log";
    // The log may already hold earlier runs' lines; its size now marks where this run's part
    // begins.
    const size_t logStart = fileExists(logFile) ? readFile(logFile).size() : 0;

    std::vector<std::string> argvText = {bin};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into argvText's strings, so that vector must be complete before this loop
    // and stay unchanged until the spawn.
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The client keeps SDL's signal handlers, so that a stop (SIGTERM) becomes its quit event.
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        // 23 is the length of the name with its equals sign, so a variable whose name merely
        // starts the same way is kept.
        if (std::strncmp(*e, "SDL_NO_SIGNAL_HANDLERS=", 23) != 0) envp.push_back(*e);
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Output goes to files, not pipes, so a client that prints a lot can't block on a full pipe
    // while the loop below only polls.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, bin, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so strerror takes that value and not errno.
    if (spawned != 0) {
        r.err = std::string("cannot start the client: ") + std::strerror(spawned);
        return r;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    bool finished = false;
    bool stopSent = false;
    while (!finished) {
        // WNOHANG keeps the loop turning about every 5 ms, so the deadline and the stop flag are
        // noticed while the client runs. Asking for the exit first means a client that has already
        // ended counts as finished even past the deadline.
        const pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) {
            finished = true;
        } else if (w < 0) {
            break;
        } else if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Waits for the killed child so that it doesn't remain as a zombie; finished stays
            // false, which leaves exitStatus at -1.
            waitpid(pid, &status, 0);
            break;
        } else {
            // SIGTERM goes out once, and the loop then keeps waiting: a client that doesn't quit
            // is still killed at the deadline.
            if (stop && stop->load() && !stopSent) {
                kill(pid, SIGTERM);
                stopSent = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // An exit with 3 gives 3; a death by SIGSEGV is finished but not WIFEXITED, so it stays -1
    // without the time limit note.
    if (finished && WIFEXITED(status)) r.exitStatus = WEXITSTATUS(status);
    r.out = readFile(outFile);
    r.err = readFile(errFile) + (finished ? "" : "\n[client killed after the time limit]");
    const std::string log = fileExists(logFile) ? readFile(logFile) : "";
    // With 1200 bytes before and 1500 after, the last 300 are returned. A log that is now shorter
    // than 1200 was started anew, so all of it is taken.
    r.diagnostics = log.size() >= logStart ? log.substr(logStart) : log;
    return r;
}

}  // namespace testsupport
