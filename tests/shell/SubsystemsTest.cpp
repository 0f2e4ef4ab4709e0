#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/GlobalMessageHandler.h"
#include "shell/MessageModules.h"
#include "shell/Subsystems.h"

namespace {

std::vector<std::string> featureFolders() {
    std::vector<std::string> folders;
    std::stringstream list(CORVESSA_FEATURE_FOLDERS);
    for (std::string f; std::getline(list, f, ',');) {
        if (!f.empty()) folders.push_back(f);
    }
    return folders;
}

// The reason the install of a list refused it; empty when it went through.
std::string refusal(const std::vector<const Subsystem*>& list) {
    try {
        installSubsystemTables(list);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

class SubsystemsTest : public ::testing::Test {
protected:
    // Whatever a case installed, the client's own tables are back for the next one.
    void TearDown() override { installMessageModules(); }
};

TEST_F(SubsystemsTest, EveryFeatureFolderHasOneDescriptorAndEveryDescriptorAFolder) {
    const auto folders = featureFolders();
    ASSERT_FALSE(folders.empty());
    std::map<std::string, int> described;
    for (const Subsystem* s : subsystems()) {
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->folder, nullptr);
        ++described[s->folder];
        EXPECT_NE(std::find(folders.begin(), folders.end(), s->folder), folders.end())
            << s->folder << " is no feature folder of cmake/Layers.cmake";
    }
    for (const auto& folder : folders) {
        EXPECT_EQ(described[folder], 1) << "descriptors of the folder " << folder;
    }
}

TEST_F(SubsystemsTest, EachServerCommandIsRoutedByOneDescriptor) {
    std::map<int, std::string> owner;
    for (const Subsystem* s : subsystems()) {
        ASSERT_EQ(refusal({s}), "") << s->folder;
        for (const auto& r : GlobalMessageHandler::gI().routes()) {
            const auto [it, first] = owner.emplace(r.command, s->folder);
            EXPECT_TRUE(first) << "command " << int(r.command) << " of " << s->folder << " and " << it->second;
        }
    }
    ASSERT_EQ(refusal(subsystems()), "");
    EXPECT_EQ(GlobalMessageHandler::gI().routes().size(), owner.size()) << "the whole list routes what its parts do";
}

TEST_F(SubsystemsTest, ACommandClaimedTwiceStopsTheStart) {
    const Subsystem twin{.folder = "world", .routes = subsystems()[1]->routes};
    std::vector<const Subsystem*> list = subsystems();
    list.push_back(&twin);
    const std::string why = refusal(list);
    EXPECT_NE(why.find("routed twice"), std::string::npos) << why;
}

}  // namespace
