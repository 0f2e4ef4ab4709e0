// Writes every packed picture and clip of the client, and the test server's pictures, from
// the tables in manifest/. The same tables always give the same bytes.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"
#include "Painters.h"
#include "Synth.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// Root pictures are drawn once, at the resolution of the default window's zoom level.
constexpr int kRootZoom = 2;

std::mutex g_errors;
int g_failures = 0;

void fail(const std::string& what) {
    std::lock_guard<std::mutex> lock(g_errors);
    std::fprintf(stderr, "artgen: %s\n", what.c_str());
    ++g_failures;
}

bool savePng(const Canvas& c, const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::vector<uint32_t> px = c.pixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), c.width(), c.height(), 32, c.width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void drawPicture(const Picture& p, int zoom, const fs::path& file) {
    Canvas c(p.width(), p.height(), zoom);
    for (int col = 0; col < p.columns; ++col) {
        for (int f = 0; f < p.frames; ++f) {
            c.setFrame(col * p.fw, f * p.fh, p.fw, p.fh);
            paintFrame(c, p, f + col * p.frames);
        }
    }
    if (!savePng(c, file)) fail("cannot write " + file.string() + ": " + SDL_GetError());
}

void writeSound(const Sound& s, const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const std::vector<uint8_t> bytes = wavBytes(synthesise(s));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen RES_DIR SERVER_DIR [THREADS [EVERY]]\n");
        return 2;
    }
    const fs::path res = argv[1];
    const fs::path server = argv[2];
    unsigned threads = argc > 3 ? static_cast<unsigned>(std::max(1, std::atoi(argv[3])))
                                : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    // With EVERY above 1 only every EVERY-th file is made (the tests compare such a subset with
    // the build's copies instead of making everything again).
    const size_t every = argc > 4 ? static_cast<size_t>(std::max(1, std::atoi(argv[4]))) : 1;

    // The folders hold exactly what the tables list: pictures dropped from them go too.
    std::error_code ec;
    for (int z = 1; z <= 4; ++z) fs::remove_all(res / ("x" + std::to_string(z)), ec);
    fs::remove_all(res / "sound", ec);
    fs::remove_all(server, ec);

    std::vector<std::function<void()>> jobs;
    std::vector<Picture> packed = packedPictures();
    std::vector<Picture> served = serverPictures();
    std::vector<Sound> clips = sounds();
    for (const Picture& p : packed) {
        if (p.scope == Scope::Root) {
            jobs.emplace_back([&p, res] { drawPicture(p, kRootZoom, res / p.path.substr(1)); });
            continue;
        }
        for (int z = 1; z <= 4; ++z) {
            jobs.emplace_back([&p, z, res] { drawPicture(p, z, res / ("x" + std::to_string(z)) / p.path.substr(1)); });
        }
    }
    for (const Picture& p : served) {
        for (int z = 1; z <= 4; ++z) {
            jobs.emplace_back(
                [&p, z, server] { drawPicture(p, z, server / ("x" + std::to_string(z)) / p.path.substr(1)); });
        }
    }
    for (const Sound& s : clips) jobs.emplace_back([&s, res] { writeSound(s, res / "sound" / (s.name + ".wav")); });
    if (every > 1) {
        std::vector<std::function<void()>> some;
        for (size_t i = 0; i < jobs.size(); i += every) some.push_back(std::move(jobs[i]));
        jobs.swap(some);
    }

    // The clips were queued last and take longest: taking the queue from its end starts
    // them first and keeps the threads evenly busy.
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[jobs.size() - 1 - i]();
        });
    }
    for (auto& t : pool) t.join();
    if (g_failures > 0) return 1;
    std::printf("artgen: %zu pictures, %zu server pictures, %zu clips\n", packed.size(), served.size(), clips.size());
    return 0;
}
