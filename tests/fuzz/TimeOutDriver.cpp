// Stands in for libFuzzer in the test of scripts/fuzz.sh: the real target's set-up and the
// kept corpus, one new input, then the end libFuzzer gives a run whose input timed out:
// _Exit() with its status 70, past every exit handler.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/DataFolder.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kTimeOutStatus = 70;

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    // libFuzzer's arguments: flags, then the folder for new inputs and the corpus folders.
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') folders.emplace_back(argv[i]);
    }
    if (folders.empty()) return 2;
    for (size_t i = 1; i < folders.size(); ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(folders[i])) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        }
    }
    std::ofstream(folders[0] + "/new-input", std::ios::binary) << '\x02';
    std::printf("data folder %s\n", platform::DataFolder::path().c_str());
    std::printf("ALARM: working on the last Unit for 10 seconds\n");
    std::fflush(stdout);
    std::_Exit(kTimeOutStatus);
}
