// Writes the generated seeds of the kept corpus into the folder given (fuzz/corpus/frames):
//
//     build/tests/corvessa_fuzz_seeds fuzz/corpus/frames
//
// Seeds it wrote before and no longer makes (a command or an effect gone) are removed; the
// other inputs of the folder, found by the fuzzer or written by hand, stay.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "../../fuzz/CorpusSeeds.h"
#include "platform/DataFolder.h"
#include "platform/EngineLog.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"

namespace {

bool isGenerated(const std::string& name) { return name.rfind("cmd-", 0) == 0 || name.rfind("skill-effects-", 0) == 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::ThreadName::setCurrent("Main");
    fuzzframes::setUp();
    const auto renderer = platform::Renderer::createHeadless(64, 64);
    platform::EngineLog::setEchoLevel(platform::EngineLog::Level::Exception);
    // The handlers' diagnostics and records go to a scratch folder.
    std::string scratch = (std::filesystem::temp_directory_path() / "corvessa-seeds-XXXXXX").string();
    if (::mkdtemp(scratch.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    platform::DataFolder::setOverride(scratch);

    auto seeds = fuzzframes::commandSeeds();
    for (auto& s : fuzzframes::skillEffectSeeds()) seeds.push_back(std::move(s));
    std::set<std::string> made;
    size_t bytes = 0;
    for (const auto& s : seeds) {
        std::ofstream out(folder / s.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / s.name).c_str());
            return 1;
        }
        made.insert(s.name);
        bytes += s.bytes.size();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (isGenerated(name) && !made.count(name)) std::filesystem::remove(entry.path());
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    std::printf("%zu seeds, %zu bytes, in %s\n", seeds.size(), bytes, folder.c_str());
    return 0;
}
