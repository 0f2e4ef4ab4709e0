#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

// The README's Settings section against the settings the client reads: a key of client.conf
// that the code reads and the README does not describe fails here, and so does a row of the
// README's table that names a key the code no longer reads.
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The keys the client reads: the key constants of ClientConfig, and any key written out
// where a setting is read.
std::set<std::string> keysInTheCode() {
    const fs::path src = CORVESSA_SOURCE_DIR;
    std::set<std::string> keys;
    const std::string header = readText(src / "base" / "ClientConfig.h");
    const std::regex constant(R"re(static\s+constexpr\s+const\s+char\s*\*\s*([A-Z0-9_]+)\s*=\s*"([^"]+)")re");
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        if ((*it)[1] != "FILE_NAME") keys.insert((*it)[2]);
    }
    const std::regex literal(R"re(ClientConfig::get(?:Int)?\(\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = readText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

// From "## Settings" to the next section.
std::string settingsSection() {
    const std::string readme = readText(fs::path(CORVESSA_SOURCE_DIR).parent_path() / "README.md");
    const size_t start = readme.find("\n## Settings\n");
    if (start == std::string::npos) return "";
    const size_t end = readme.find("\n## ", start + 1);
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The keys named in the first cell of the table's rows.
std::set<std::string> keysInTheTable(const std::string& section) {
    std::set<std::string> keys;
    std::istringstream lines(section);
    const std::regex name("`([a-z0-9_.-]+)`");
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

TEST(ReadmeSettingsTest, EverySettingTheClientReadsIsDescribedInTheReadme) {
    const std::set<std::string> keys = keysInTheCode();
    // The scan found the table of keys at all.
    ASSERT_TRUE(keys.count("server_list_host")) << "no key constants found in ClientConfig.h";
    ASSERT_TRUE(keys.count("credential_key_label"));
    const std::string section = settingsSection();
    ASSERT_FALSE(section.empty()) << "README.md has no \"## Settings\" section";
    const std::set<std::string> described = keysInTheTable(section);
    for (const std::string& key : keys) {
        EXPECT_TRUE(described.count(key))
            << "client.conf key `" << key << "` is read by the client but has no row in README.md's Settings table";
    }
    for (const char* topic : {"--set", "device-secret", "#"}) {
        EXPECT_NE(section.find(topic), std::string::npos) << "the Settings section does not mention " << topic;
    }
}

TEST(ReadmeSettingsTest, TheReadmeDescribesNoSettingTheClientDoesNotRead) {
    const std::set<std::string> keys = keysInTheCode();
    const std::set<std::string> described = keysInTheTable(settingsSection());
    ASSERT_FALSE(described.empty()) << "README.md's Settings section has no table of keys";
    for (const std::string& key : described) {
        EXPECT_TRUE(keys.count(key)) << "README.md describes `" << key << "`, which the client does not read";
    }
}

}  // namespace
