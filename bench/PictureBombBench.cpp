// A server's picture bomb: sixty picture frames (-101) under sixty ids, each a valid grey PNG
// of a few kilobytes that decodes to a huge picture, through the dispatcher and the real
// decoder into the picture caches. Reported beside the run's start: the peak resident memory,
// the memory still held and what the caches hold. Run one size per process, so that each
// peak is its own:
//   corvessa_picture_bomb_bench --benchmark_filter=BM_PictureBomb/4096
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProcessMemory.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/SaveImageRMS.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"
#include "shell/ShellHooks.h"
#include "ui/GameMidlet.h"

namespace {

constexpr int kPictures = 60;

// ---- a grey PNG of any size in a few kilobytes: one fixed-Huffman deflate block of zeros ----

class BitWriter {
public:
    void bits(uint32_t value, int n) {
        for (int i = 0; i < n; ++i) {
            if (used_ == 0) out.push_back(0);
            if ((value >> i) & 1u) out.back() = static_cast<uint8_t>(out.back() | (1u << used_));
            used_ = (used_ + 1) % 8;
        }
    }
    // Huffman codes go most significant bit first.
    void code(uint32_t value, int n) {
        uint32_t reversed = 0;
        for (int i = 0; i < n; ++i) reversed |= ((value >> i) & 1u) << (n - 1 - i);
        bits(reversed, n);
    }
    std::vector<uint8_t> out;

private:
    int used_ = 0;
};

uint32_t crc32(const uint8_t* p, size_t n) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

std::vector<uint8_t> greyPng(uint32_t side) {
    // Every row: filter byte 0, then side black pixels: all zeros.
    const uint64_t raw = static_cast<uint64_t>(side) * (side + 1);
    BitWriter w;
    w.bits(1, 1);     // the last block
    w.bits(1, 2);     // fixed Huffman codes
    w.code(0x30, 8);  // literal 0
    uint64_t left = raw - 1;
    for (; left >= 258; left -= 258) {
        w.code(0xC5, 8);  // length 258
        w.code(0, 5);     // distance 1
    }
    for (; left > 0; --left) w.code(0x30, 8);
    w.code(0, 7);  // end of block
    std::vector<uint8_t> z = {0x78, 0x01};
    z.insert(z.end(), w.out.begin(), w.out.end());
    put32(z, static_cast<uint32_t>((raw % 65521) << 16 | 1));  // Adler-32 of zeros

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, side);
    put32(ihdr, side);
    for (uint8_t b : {8, 0, 0, 0, 0}) ihdr.push_back(b);  // 8-bit grey
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

using benchmem::peakRssMb;
using benchmem::rssNowMb;

void deliver(int16_t id, const std::vector<uint8_t>& png) {
    auto body = std::make_shared<std::vector<int8_t>>();
    body->push_back(static_cast<int8_t>(id >> 8));
    body->push_back(static_cast<int8_t>(id));
    for (uint8_t b : png) body->push_back(static_cast<int8_t>(b));
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(Cmd_Message::LOAD_IMAGE_BIG, body));
}

// Sixty pictures of side × side pixels, item ids 3000 on.
void BM_PictureBomb(benchmark::State& state) {
    const auto side = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> png = greyPng(side);
    const double startRss = rssNowMb();
    for (auto _ : state) {
        for (int i = 0; i < kPictures; ++i) deliver(static_cast<int16_t>(3000 + i), png);
    }
    state.counters["png_kb"] = static_cast<double>(png.size()) / 1024.0;
    state.counters["start_rss_mb"] = startRss;
    state.counters["peak_rss_mb"] = peakRssMb();
    state.counters["rss_after_mb"] = rssNowMb();
    state.counters["cached_mb"] = static_cast<double>(ObjectData::cachedPictureBytes()) / (1024.0 * 1024.0);
    state.counters["cached_pictures"] = static_cast<double>(ObjectData::hashImageItem.size());
    ObjectData::hashImageItem.clear();
    SaveImageRMS::vecSaveImage.removeAllElements();
}
// 4096: refused from the header on; 2048: the largest picture taken, bounded by the caches.
BENCHMARK(BM_PictureBomb)->Arg(4096)->Arg(2048)->Arg(512)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::ThreadName::setCurrent("Main");
    const auto records = std::filesystem::temp_directory_path() / ("corvessa-picture-bomb-" + std::to_string(getpid()));
    std::filesystem::create_directories(records);
    platform::DataFolder::setOverride(records.string());
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    ShellHooks::installStartUp();
    // The client's window at zoom level 2, as the normal game's frame bench.
    auto renderer = platform::Renderer::createHeadless(1024, 550);
    mGraphics::zoomLevel = 2;
    GameMidlet::DEVICE = GameMidlet::PC;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(records, ec);
    return 0;
}
