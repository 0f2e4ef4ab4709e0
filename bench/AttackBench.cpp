// What a hostile server's floods cost the client in game: the player on a crowded map of the
// default 1024 x 550 window (zoom 2), then one flood through the dispatcher and a run of
// painted frames. Reported: the resident memory before, its peak and after, the bytes the
// floods left on disk, and for the effect storms the frame rate while they run. One flood per
// process, so that each peak is its own:
//   corvessa_attack_bench none|names|chat|pictures|packages|storm|skillstorm
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../fuzz/FrameFuzzInput.h"
#include "Floods.h"
#include "ProcessMemory.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/SaveImageRMS.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"
#include "ui/GameMidlet.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/WorldMessages.h"

namespace {

namespace fs = std::filesystem;
using Bytes = worldserver::Bytes;

using benchmem::peakRssMb;
using benchmem::rssNowMb;

void deliver(int8_t command, const Bytes& body) {
    auto data = std::make_shared<std::vector<int8_t>>(body.begin(), body.end());
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, data));
}

// Frames of the game screen, each updated and painted; the frames a second they allow.
double frames(int n) {
    const auto screen = CanvasScreens::gameScr;
    mGraphics g;
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < n; ++f) {
        MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
        MotherCanvas::timeNow += 20;
        screen->update();
        screen->paint(g);
        g.reset();
        // As the shell does every step.
        SaveImageRMS::saveImages();
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return s > 0 ? n / s : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string flood = argc > 1 ? argv[1] : "none";
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::ThreadName::setCurrent("Main");
    const fs::path records = fs::temp_directory_path() / ("corvessa-attack-" + std::to_string(getpid()));
    fs::create_directories(records);
    platform::DataFolder::setOverride(records.string());
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    fuzzframes::setUp();
    auto renderer = platform::Renderer::createHeadless(1024, 550);
    StaticState::resetAll();
    mGraphics::zoomLevel = 2;
    GameMidlet::DEVICE = GameMidlet::PC;
    fuzzframes::putPlayerOnMap(true);
    const double calm = frames(100);
    const double before = rssNowMb();
    double during = 0;
    // Each batch between two frames; the frame rate is that of the frames while the flood
    // comes and of those just after it.
    const auto start = std::chrono::steady_clock::now();
    const int batches = floods::make(flood, {{2, 3, 4, 5}, 10}, [](floods::Batch&& batch) {
        for (const auto& [command, body] : batch) deliver(command, body);
        frames(1);
    });
    if (batches > 0) {
        frames(50);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        during = s > 0 ? (batches + 50) / s : 0;
    }
    const double peak = peakRssMb();
    const double rate = during;
    const double after = (frames(1500), rssNowMb());
    std::printf("%-10s calm %6.1f fps  rss before %7.1f MiB  peak %7.1f MiB  after %7.1f MiB  disk %6.1f MiB",
                flood.c_str(), calm, before, peak, after, benchmem::folderMb(records));
    if (rate > 0) std::printf("  under the flood %6.1f fps", rate);
    std::printf("  (effect places %d, numbers %d, text labels %zu of %zu KiB; after giving back free heap %.1f MiB)\n",
                GameScreen::vecEffect.size(), GameScreen::VecNum.size(), renderer->textCache().size(),
                renderer->textCache().bytes() / 1024, (malloc_trim(0), rssNowMb()));
    std::error_code ec;
    fs::remove_all(records, ec);
    return 0;
}
