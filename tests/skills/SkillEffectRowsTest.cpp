#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "skills/SkillEffectRows.h"

// The skill rows enrol themselves: every file that writes the enrolment line is linked in and
// enrolled once, whatever the linker would leave out, in one order from run to run.
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SkillEffectRows, EveryRowsFileOfTheFolderIsEnrolledOnceInNameOrder) {
    const fs::path folder = fs::path(CORVESSA_SOURCE_DIR) / "skills";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    const std::regex registrar(R"(\nvoid (register\w+)\(EffectRegistry&)");
    const std::regex enrolment(R"(\nSKILL_EFFECT_ROWS\((\w+)\);)");
    std::vector<std::string> defined;
    std::vector<std::string> written;
    for (const auto& f : fs::directory_iterator(folder)) {
        if (f.path().extension() != ".cpp" || f.path().filename() == "SkillEffectRows.cpp") continue;
        const std::string text = readFile(f.path());
        for (std::sregex_iterator m(text.begin(), text.end(), registrar), end; m != end; ++m) {
            defined.push_back((*m)[1]);
        }
        for (std::sregex_iterator m(text.begin(), text.end(), enrolment), end; m != end; ++m) {
            written.push_back((*m)[1]);
        }
    }
    std::sort(defined.begin(), defined.end());
    std::sort(written.begin(), written.end());
    EXPECT_GT(defined.size(), 30u);
    EXPECT_EQ(written, defined) << "a registrar without its enrolment line, or a line without its registrar";
    // Enrolled from the linked files: a file the linker left out would be missing here.
    EXPECT_EQ(skillEffectRowNames(), written);
}

}  // namespace
