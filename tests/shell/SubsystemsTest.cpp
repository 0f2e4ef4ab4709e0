#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "scene/LoadMapScreen.h"
#include "shell/ClientGame.h"
#include "shell/MessageModules.h"
#include "social/ListDungeon.h"
#include "social/PartyScreen.h"
#include "social/PlayerListServer.h"
#include "social/PvPScreen.h"
#include "social/RoomWantedScreen.h"
#include "support/CanvasFakes.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"
#include "workshop/ScreenUpgrade.h"
#include "shell/Subsystems.h"
#include "ui/GameCommands.h"
#include "ui/PictureSet.h"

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

const Subsystem& described(const std::string& folder) {
    for (const Subsystem* s : subsystems()) {
        if (s->folder == folder) return *s;
    }
    throw std::logic_error("no descriptor of " + folder);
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

// A picture set belongs to the folder whose descriptor names it, and every set is named by a
// descriptor (a set nobody names is never loaded for its screens).
TEST_F(SubsystemsTest, EachPictureSetIsTheOneItsFolderDescriptorNames) {
    std::map<const PictureSet*, std::string> named;
    for (const Subsystem* s : subsystems()) {
        if (!s->pictures) continue;
        EXPECT_STREQ(s->pictures->folder(), s->folder) << "the picture set named by " << s->folder;
        EXPECT_TRUE(named.emplace(s->pictures, s->folder).second) << s->folder << " names another folder's set";
    }
    EXPECT_FALSE(named.empty());
    for (const PictureSet* set : PictureSet::all()) {
        EXPECT_TRUE(named.count(set)) << "the picture set of " << set->folder() << " is named by no descriptor";
    }
}

// What one install holds: "command -7", "data kind 3", "template kind 98", "game command 40"...
std::vector<std::string> claims() {
    std::vector<std::string> out;
    for (const auto& r : GlobalMessageHandler::gI().routes()) out.push_back("command " + std::to_string(r.command));
    for (const auto& r : DataKinds::gI().data.routes()) out.push_back("data kind " + std::to_string(r.id));
    for (const auto& r : DataKinds::gI().templates.routes()) out.push_back("template kind " + std::to_string(r.id));
    for (const auto& r : GameCommands::gI().table.routes()) out.push_back("game command " + std::to_string(r.id));
    return out;
}

TEST_F(SubsystemsTest, EachCommandAndKindIsClaimedByOneDescriptor) {
    std::map<std::string, std::string> owner;
    for (const Subsystem* s : subsystems()) {
        ASSERT_EQ(refusal({s}), "") << s->folder;
        for (const auto& claim : claims()) {
            const auto [it, first] = owner.emplace(claim, s->folder);
            EXPECT_TRUE(first) << claim << " of " << s->folder << " and " << it->second;
        }
    }
    ASSERT_EQ(refusal(subsystems()), "");
    EXPECT_EQ(claims().size(), owner.size()) << "the whole list claims what its parts do";
}

// A folder that claims what another one holds already stops the start, whichever table.
TEST_F(SubsystemsTest, AClaimMadeTwiceStopsTheStart) {
    const Subsystem twinRoutes{.folder = "world", .routes = described("world").routes};
    const Subsystem twinKinds{.folder = "scene", .dataKinds = described("scene").dataKinds};
    const Subsystem twinCommands{.folder = "social", .commands = described("social").commands};
    for (const Subsystem* twin : {&twinRoutes, &twinKinds, &twinCommands}) {
        SCOPED_TRACE(twin->folder);
        std::vector<const Subsystem*> list = subsystems();
        list.push_back(twin);
        const std::string why = refusal(list);
        EXPECT_NE(why.find("routed twice"), std::string::npos) << why;
    }
}

// Effect rows come with the descriptors too, and two folders giving one id a row stop the
// start the same way.
EffectThen stepOnce(Effect_End&) { return EffectThen::Frame; }
void lineInRow(EffectRegistry& r) {
    r.impacts.add(EffectRegistry::Impacts::Row{30, "END_LINE_IN", nullptr, &stepOnce});
}

TEST_F(SubsystemsTest, EffectRowsAreInstalledFromTheDescriptorsAndRefusedTwice) {
    const Subsystem first{.folder = "effects", .effectRows = {&lineInRow}};
    ASSERT_EQ(refusal({&first}), "");
    EXPECT_NE(EffectRegistry::gI().impacts.rowOf(30), nullptr);
    const Subsystem second{.folder = "skills", .effectRows = {&lineInRow}};
    const std::string why = refusal({&first, &second});
    EXPECT_NE(why.find("taken twice"), std::string::npos) << why;
}

}  // namespace

namespace {

// A map change drops the screens that belong to the map left and keeps the bounty room, which
// lives until the character is reset.
TEST(MapChangeScreensTest, AMapChangeDropsTheOneMapScreensAndKeepsTheBountyRoom) {
    canvasfake::resetCanvas();
    T::loadT();
    GameCanvas::game = std::make_shared<ClientGame>();
    PartyScreen::instance = std::make_shared<PartyScreen>();
    PlayerListServer::instance = std::make_shared<PlayerListServer>(
        PaintListScreen::PLAYER_LIST_LV, std::make_shared<PaintListScreen::Rows>(), "Top", 0);
    PvPScreen::instance = std::make_shared<PvPScreen>();
    ListDungeon::instance =
        std::make_shared<ListDungeon>(PaintListScreen::DUNGONE_LIST, ListDungeon::vecDungeon, "Deep");
    RoomWantedScreen::instance = std::make_shared<RoomWantedScreen>();
    ScreenUpgrade::setInstance(std::make_shared<ScreenUpgrade>(ScreenUpgrade::KIND_UPGRADE, -1));
    LoadMapScreen::checkDelInstance();
    EXPECT_FALSE(PartyScreen::instance);
    EXPECT_FALSE(PlayerListServer::instance);
    EXPECT_FALSE(PvPScreen::instance);
    EXPECT_FALSE(ListDungeon::instance);
    EXPECT_FALSE(ScreenUpgrade::instance);
    EXPECT_TRUE(RoomWantedScreen::instance);
    canvasfake::resetCanvas();
}

}  // namespace
