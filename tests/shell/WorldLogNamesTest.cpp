#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "net/CommandIds.h"
#include "worldserver/engine/Commands.h"

// The world's log names every request the client can send, answered or not, so that a line
// of an unknown request never reads "cmd=-25 ?".
namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WorldLogNamesTest, EveryRequestOfTheClientHasItsNameInTheWorldsLog) {
    const std::filesystem::path src = CORVESSA_SOURCE_DIR;
    // The client's command numbers by name.
    std::map<std::string, int> numbers;
    for (const commands::Entry& e : commands::kAll) numbers[e.constant] = e.number;
    // Every request the client's writers build: Request("name", COMMAND).
    std::set<std::string> sent;
    const std::regex request(R"re(Request(?: [a-z]+)?\("[A-Za-z_0-9]+", *([A-Z_0-9]+)[,)])re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = readAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), request), end; it != end; ++it) sent.insert((*it)[1]);
    }
    ASSERT_GT(sent.size(), 80u);
    for (const std::string& name : sent) {
        ASSERT_EQ(numbers.count(name), 1u) << name;
        EXPECT_EQ(worldserver::commandName(static_cast<int8_t>(numbers[name])), name);
    }
    // The key request goes out through the session.
    EXPECT_STREQ(worldserver::commandName(-27), "GET_SESSION_ID");
}

}  // namespace
