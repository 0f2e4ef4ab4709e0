#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Manifest.h"
#include "account/UpdateImageScreen.h"
#include "base/InstanceConfig.h"
#include "base/Rms.h"
#include "engine/FrameImage.h"
#include "engine/Image.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "events/EventPictures.h"
#include "items/ItemPictures.h"
#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMapScreen.h"
#include "social/MainEvent.h"
#include "social/SocialPictures.h"
#include "support/HeadlessFrame.h"
#include "support/TempDir.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/PictureSet.h"
#include "workshop/WorkshopPictures.h"
#include "world/Boat.h"
#include "world/ItemMap.h"
#include "worldserver/engine/Looks.h"
#include "worldserver/engine/WorldModel.h"

// The generated art against what the client's loaders ask for and how its painters cut it,
// at every zoom level.
namespace {

// The subsystems' own picture sets, loaded afresh.
void needEverySet() {
    PictureSet::forgetAll();
    for (PictureSet* set :
         {static_cast<PictureSet*>(&ItemPictures::gI()), static_cast<PictureSet*>(&SocialPictures::gI()),
          static_cast<PictureSet*>(&EventPictures::gI()), static_cast<PictureSet*>(&WorkshopPictures::gI())}) {
        set->need();
    }
}

namespace fs = std::filesystem;
using Strip = std::shared_ptr<FrameImage>;

std::string withoutPng(const std::string& path) {
    const std::string png = ".png";
    if (path.size() > png.size() && path.compare(path.size() - png.size(), png.size(), png) == 0) {
        return path.substr(0, path.size() - png.size());
    }
    return path;
}

// Packed names (relative to the packed folder, without extension) the generator writes.
std::set<std::string> generatedNames() {
    std::set<std::string> names;
    for (const artgen::Picture& p : artgen::packedPictures()) {
        const std::string rel = withoutPng(p.path).substr(1);
        if (p.scope == artgen::Scope::Root) {
            names.insert(rel);
            continue;
        }
        for (int z = 1; z <= 4; ++z) names.insert("x" + std::to_string(z) + "/" + rel);
    }
    for (const artgen::Sound& s : artgen::sounds()) names.insert("sound/" + s.name);
    return names;
}

const artgen::Picture* pictureAt(const std::string& path) {
    static const std::vector<artgen::Picture> all = artgen::packedPictures();
    for (const artgen::Picture& p : all) {
        if (p.path == path) return &p;
    }
    return nullptr;
}

struct Mode {
    bool low;
    bool touch;
    int8_t device;
    int8_t language;
    int8_t sky;
};

class ArtManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {MotherCanvas::lowGraphic, CanvasDisplay::isTouch, GameMidlet::DEVICE, MotherCanvas::language,
                  LoadMapScreen::isMapSky};
        // The packed folder the build filled.
        platform::Resources::setRootForTests("");
        platform::DataFolder::setOverride(data.path());
        InstanceConfig::storageSubfolder.clear();
        platform::Resources::setLookupObserverForTests([this](const std::string& name) {
            std::lock_guard<std::mutex> g(m_);
            asked_.insert(name);
        });
    }
    void TearDown() override {
        platform::Resources::setLookupObserverForTests(nullptr);
        platform::DataFolder::clearOverride();
        mGraphics::zoomLevel = 1;
        setMode(saved_);
    }
    static void setMode(const Mode& m) {
        MotherCanvas::lowGraphic = m.low;
        CanvasDisplay::isTouch = m.touch;
        GameMidlet::DEVICE = m.device;
        MotherCanvas::language = m.language;
        LoadMapScreen::isMapSky = m.sky;
    }
    // Every loader of the interface art, and the pictures painters load on first use.
    static void loadEverything() {
        LoadImageStatic::LoadAllImage();
        needEverySet();
        LoadImageStatic::LoadImgMatch();
        LoadImageStatic::LoadImgPvP();
        LoadImageStatic::loadImageEffBoat();
        AvMain::mimgBgB.clear();
        AvMain::mimgBgC.clear();
        LoadImageStatic::loadImageBgB();
        LoadImageStatic::loadImageBgC();
        LoadImageStatic::LoadNewInterface("/infonew.png");
        AvMain().load_Img_Cardinal();
        UpdateImageScreen loading;
        // The canvas loads this one the first time it paints the age notice.
        mImage::createImage("/interface/plus12_2.png");
        // The event moon strip names its picture by effect id and looks it up when drawn.
        if (AvMain::fraEventMoon) AvMain::fraEventMoon->getImage();
        // A closed island gate stands in for the gate pictures of a map.
        ItemMap::resetStatics();
        ItemMap::loadgate();
    }
    std::set<std::string> asked() {
        std::lock_guard<std::mutex> g(m_);
        return asked_;
    }

    testsupport::TempDir data;
    testsupport::HeadlessFrame frame{64, 64};
    Mode saved_{};
    std::mutex m_;
    std::set<std::string> asked_;
};

TEST(ArtManifestTablesTest, EachFileIsListedOnce) {
    std::map<std::string, int> seen;
    for (const artgen::Picture& p : artgen::packedPictures())
        ++seen[(p.scope == artgen::Scope::Root ? "" : "x") + p.path];
    for (const artgen::Picture& p : artgen::serverPictures()) ++seen["server" + p.path];
    for (const artgen::Sound& s : artgen::sounds()) ++seen["sound/" + s.name];
    for (const auto& [path, n] : seen) EXPECT_EQ(n, 1) << path << " would be written " << n << " times";
}

TEST_F(ArtManifestTest, EveryPictureAndClipTheClientAsksForIsGenerated) {
    for (int zoom = 1; zoom <= 4; ++zoom) {
        mGraphics::zoomLevel = zoom;
        for (bool low : {false, true})
            for (bool touch : {true, false})
                for (int8_t device : {GameMidlet::JAVA, GameMidlet::PC})
                    for (int8_t language : {int8_t{0}, int8_t{1}})
                        for (int8_t sky : {int8_t{0}, int8_t{1}}) {
                            setMode({low, touch, device, language, sky});
                            loadEverything();
                        }
    }
    mSound::init(7, 54);

    const std::set<std::string> made = generatedNames();
    const std::set<std::string> names = asked();
    ASSERT_GT(names.size(), 1000u) << "the loaders were not heard";
    for (const std::string& name : names) {
        // Pictures the server sends are asked of the packed folder by some device kinds
        // first; they are not packed.
        if (name.find("/server/") != std::string::npos) continue;
        EXPECT_TRUE(made.count(name)) << name << " is asked for but not generated";
    }
    for (int m = 0; m < 7; ++m) EXPECT_TRUE(names.count("sound/m" + std::to_string(m)));
    for (int e = 0; e < 54; ++e) EXPECT_TRUE(names.count("sound/s" + std::to_string(e)));
}

// Strips as the loaders cut them, with the path they come from.
struct StripRow {
    const char* path;
    Strip* strip;
};

std::vector<StripRow> startUpStrips() {
    using A = AvMain;
    return {
        // clang-format off
        {"/interface/delayskill3.png", &A::fraDelay2}, {"/interface/delayskill2.png", &A::fraDelay},
        {"/point/iconmenu.png", &A::fraIconMenu}, {"/point/iconhome.png", &A::fraIconHome},
        {"/interface/effopen.png", &A::fraEffOpen}, {"/interface/eff_dasieucap.png", &A::fraEffDasieucap},
        {"/interface/iconplus.png", &A::fraPlus}, {"/interface/coloruniform.png", &A::fraUniform},
        {"/interface/btlogin.png", &A::fraBtLogin}, {"/interface/franew.png", &A::fraNew},
        {"/interface/waiting2.png", &MsgDialog::fraImgWaiting},
        {"/interface/bordernoti3.png", &Interface_Game::fraBorderNoti},
        {"/interface/bordernoti4.png", &Interface_Game::fraBorderNoti4}, {"/interface/iconnpc.png", &A::fraIconNpc},
        {"/interface/shadowfocus.png", &A::fraShadowFocus}, {"/interface/iconfocus.png", &A::fraIconfocus},
        {"/interface/statusonline.png", &A::fraStatusOnline}, {"/interface/loadimg.png", &A::imgLoadImage},
        {"/interface/g0.png", &A::fraComboSkill}, {"/point/closetab.png", &MainTab::fraCloseTab},
        {"/interface/xclose.png", &MainTab::fraCloseTab2}, {"/point/closetab3.png", &MainTab::fraCloseTab3},
        {"/point/cmd_mo.png", &MainTab::fraCmdMo}, {"/interface/money.png", &A::fraMoney},
        {"/interface/iconpk.png", &A::fraPk}, {"/interface/iconpk2.png", &A::fraPk2},
        {"/interface/iconpirate.png", &A::fraPirate}, {"/interface/icondie.png", &A::fraDiePlayer},
        {"/interface/quest.png", &A::fraQuest}, {"/interface/tf.png", &A::fratf},
        {"/interface/iconwanted.png", &A::fraIconWanted}, {"/interface/tf1.png", &A::fratf1},
        {"/interface/check.png", &A::fraCheck}, {"/interface/two_tab.png", &A::fraTwoTab},
        {"/interface/iconclan.png", &A::fraIconClan}, {"/interface/borderclan.png", &A::fraBorderClan},
        {"/interface/borderclan2.png", &A::fraBorderClan2}, {"/interface/effitem.png", &A::fraEffItem},
        {"/interface/effitem_2.png", &A::fraEffItem2}, {"/interface/borderskill.png", &A::fraBorderSkill},
        {"/interface/event.png", &MainEvent::fraEvent}, {"/bg/pirate.png", &Boat::fraPirateFlag},
        {"/interface/moveto.png", &A::fraMoveTo}, {"/point/other_10.png", &A::fraAutoFire},
        {"/interface/eff_inmap0.png", &A::fraImgEffOnMap0}, {"/interface/automphp.png", &MsgDialog::fraAutoMpHp},
        {"/interface/frabanhlai.png", &A::fraBtBanhlai},
        {"/interface/borderwanted.png", &A::fraBorderWanted},
        {"/interface/button_tiemnang.png", &A::fraButtonTiemNang}, {"/interface/effboss.png", &A::fraEffBoss},
        {"/interface/equip.png", &A::fraEquip}, {"/interface/thong_thao.png", &A::fraThongThao},
        {"/interface/banh_lai.png", &A::fraBanhLai}, {"/interface/04.png", &A::fraCmdNhanNapThe},
        {"/interface/pvpnew1.png", &A::fraNauBanh}, {"/interface/typecay.png", &A::fraTrongCay},
        {"/interface/match.png", &A::fraMatch}, {"/bg/sea4.png", &Boat::fraEffSea},
        {"/bg/sea5.png", &Boat::fraEffSea2}, {"/bg/sea6.png", &Boat::fraEffSea3}, {"/bg/sea7.png", &Boat::fraEffSea4},
        // clang-format on
    };
}

// The generated picture holds exactly the frames its strip cuts, at the zoom level's size.
void expectStripFits(const StripRow& row, int zoom) {
    const artgen::Picture* p = pictureAt(row.path);
    ASSERT_TRUE(p) << row.path << " is not in the manifest";
    ASSERT_TRUE(*row.strip) << row.path << " not cut at zoom " << zoom;
    const FrameImage& s = **row.strip;
    ASSERT_TRUE(s.imgFrame && s.imgFrame->image) << row.path;
    EXPECT_EQ(s.imgFrame->image->w, p->width() * zoom) << row.path << " at zoom " << zoom;
    EXPECT_EQ(s.imgFrame->image->h, p->height() * zoom) << row.path << " at zoom " << zoom;
    EXPECT_EQ(s.frameWidth, p->fw) << row.path;
    EXPECT_EQ(s.frameHeight, p->fh) << row.path;
    EXPECT_EQ(s.nFrame, p->frames * p->columns) << row.path;
}

TEST_F(ArtManifestTest, EveryStripHoldsTheFramesItsLoaderCutsAtEveryZoomLevel) {
    for (int zoom = 1; zoom <= 4; ++zoom) {
        mGraphics::zoomLevel = zoom;
        setMode({false, true, GameMidlet::PC, 0, 0});
        LoadImageStatic::LoadAllImage();
        needEverySet();
        LoadImageStatic::LoadImgMatch();
        for (const StripRow& row : startUpStrips()) expectStripFits(row, zoom);

        MotherCanvas::language = 1;
        LoadImageStatic::LoadImgMatch();
        expectStripFits({"/interface/match_e.png", &AvMain::fraMatch}, zoom);
        LoadMapScreen::isMapSky = 1;
        LoadImageStatic::loadImageEffBoat();
        for (const StripRow& row : std::vector<StripRow>{{"/bg/sea4fly.png", &Boat::fraEffSea},
                                                         {"/bg/sea5fly.png", &Boat::fraEffSea2},
                                                         {"/bg/sea6fly.png", &Boat::fraEffSea3}}) {
            expectStripFits(row, zoom);
        }
    }
}

TEST_F(ArtManifestTest, PicturesCutByFixedRegionsHoldThoseRegions) {
    // Logical size each painter's cuts or tile steps need.
    struct Cut {
        const char* path;
        int w, h;
    };
    const std::vector<Cut>
        cuts =
            {
                {"/interface/button0.png", 5, 60},     // three rows of four 5 x 5 corners, 20 apart
                {"/interface/button1.png", 15, 36},    // three rows of two 15 x 6 gloss pieces
                {"/interface/arrowlist.png", 15, 20},  // focused and plain 15 x 10 arrows
                {"/interface/infoclass.png", 15, 75},  // a 15 x 15 badge per class
                {"/interface/slot.png", 20, 60},       // 20 x 20 cells
                {"/interface/chatpopup0.png", 3, 12},  // four 3 x 3 corners
                {"/interface/tab0.png", 20, 40},       // the tab page's side, laid every 40
                {"/interface/tab1.png", 9, 3},
                {"/interface/nenfocus.png", 76, 36},  // cut from x 2, 74 wide
                {"/interface/infonew.png", 92, 45},   // halves of 38 x 45 from x 0 and x 54
                {"/interface/khung.png", 64, 44},     // the list plate, plain and marked
                {"/interface/khung_1.png", 20, 20},   // the list corner
                {"/interface/1.png", 10, 10},         // the member list corner
                {"/interface/paper5.png", 30, 8},     // paper edges, cut up to 30 x 8
                {"/interface/paper6.png", 30, 8},
                {"/interface/paper_6.png", 8, 30},  // the rolled paper's rails, cut up to 8 x 30
                {"/new/load.png", 122, 16},         // the loading bar fills up to 122 x 16
                {"/interface/bga0.png", 36, 36},    // framed background tiles, laid 36 and 38 apart
                {"/interface/bga3.png", 36, 38},
                {"/interface/bga20.png", 32, 36},
                {"/interface/bgb0.png", 36, 36},
                {"/interface/bgc0.png", 46, 46},
                {"/interface/tt00.png", 25, 25},  // the decorated dialog's rings
                {"/interface/tt08.png", 36, 36},
                {"/interface/tt16.png", 40, 40},
            };
    for (int zoom = 1; zoom <= 4; ++zoom) {
        mGraphics::zoomLevel = zoom;
        for (const Cut& cut : cuts) {
            auto img = mImage::createImage(cut.path);
            ASSERT_TRUE(img && img->image) << cut.path << " at zoom " << zoom;
            EXPECT_EQ(mImage::getImageWidth(img->image), cut.w) << cut.path << " at zoom " << zoom;
            EXPECT_EQ(mImage::getImageHeight(img->image), cut.h) << cut.path << " at zoom " << zoom;
            EXPECT_EQ(img->image->w % zoom, 0) << cut.path;
        }
    }
}

TEST_F(ArtManifestTest, EveryImagePackPictureStandsInForThePackedPictureItIsNamedAfter) {
    mGraphics::zoomLevel = 2;
    GameMidlet::DEVICE = GameMidlet::PC;
    std::set<std::string> served;
    for (const artgen::Picture& p : artgen::serverPictures()) served.insert(p.path);
    int pictures = 0;
    for (const artgen::Picture& p : artgen::packedPictures()) {
        const std::string rel = p.path.substr(1);
        const std::string folder = rel.substr(0, rel.find('/'));
        if (p.scope != artgen::Scope::Zoomed || (folder != "interface" && folder != "bg" && folder != "new")) continue;
        std::string name = rel;
        for (char& ch : name) ch = ch == '/' ? '_' : ch;
        ASSERT_TRUE(served.count("/pack/" + folder + "/" + name)) << p.path << " has no pack picture";
        const std::string bytes =
            testsupport::readFile(platform::Resources::path("server/x2/pack/" + folder + "/" + name));
        ASSERT_FALSE(bytes.empty()) << name;
        // Stored as the pack download stores it, then asked for by the logical path.
        Rms::saveRMS("Main_Image_" + name, std::make_shared<std::vector<int8_t>>(bytes.begin(), bytes.end()));
        auto img = mImage::createImage(p.path);
        ASSERT_TRUE(img && img->image) << p.path;
        EXPECT_EQ(img->image->w, p.width() * 2) << p.path;
        EXPECT_EQ(img->image->h, p.height() * 2) << p.path;
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

uint32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

TEST_F(ArtManifestTest, EveryClipDecodesAndTheMusicLoopsRunLongerThanTheEffects) {
    ASSERT_TRUE(platform::AudioDevice::open());
    for (const artgen::Sound& s : artgen::sounds()) {
        EXPECT_TRUE(platform::AudioClip::loadResource("res/sound/" + s.name)) << s.name << " does not decode";
        const std::string wav = testsupport::readFile(platform::Resources::path("sound/" + s.name + ".wav"));
        ASSERT_GE(wav.size(), 44u) << s.name;
        // 22050 Hz mono 16-bit keeps the clips small.
        EXPECT_EQ(le32(wav, 24), 22050u) << s.name;
        EXPECT_EQ(static_cast<uint8_t>(wav[22]), 1) << s.name;
        const double seconds = le32(wav, 40) / 2.0 / 22050.0;
        if (s.music) {
            EXPECT_GE(seconds, 20.0) << s.name;
        } else {
            EXPECT_GT(seconds, 0.03) << s.name;
            EXPECT_LE(seconds, 2.0) << s.name;
        }
    }
    platform::AudioDevice::close();
}

// Runs the generator into a fresh folder, making every `every`-th file only; its exit status.
int runGenerator(const std::string& exe, const std::string& res, const std::string& server, int every) {
    const std::string stride = std::to_string(every);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(exe.c_str(), exe.c_str(), res.c_str(), server.c_str(), "4", stride.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every picture the local world names is drawn, and in the frames the client cuts it into:
// the pictures of its characters' parts, its monsters' five-pose strips, its townsfolk's
// two-frame strips, the drops' potions, the skills' icons and the tile sheets of its maps.
TEST(ArtManifestWorldTest, EveryPictureTheLocalWorldNamesIsDrawnInTheFramesTheClientCuts) {
    namespace ws = worldserver;
    std::map<int, artgen::Picture> made;
    for (const artgen::Picture& p : artgen::serverPictures()) {
        const std::string rel = withoutPng(p.path).substr(1);
        if (rel.find('/') == std::string::npos) made[std::stoi(rel)] = p;
    }
    const auto expectMade = [&](int id, int frames, const std::string& what) {
        auto it = made.find(id);
        ASSERT_NE(it, made.end()) << what << ": no picture " << id;
        EXPECT_EQ(it->second.frames, frames) << what << " " << id;
    };
    for (int16_t part : ws::looks::partIds()) {
        for (int16_t picture : ws::looks::picturesOf(part))
            expectMade(10000 + picture, 1, "part " + std::to_string(part));
    }
    const ws::WorldContent content = ws::makeContent();
    for (const auto& t : content.monsterTemplates) {
        // Move kind 0 (and 9, the kind that keeps to its spot) cut five frames.
        expectMade(1000 + t.idIcon, 5, t.name.vi);
        expectMade(2000 + t.dropIcon, 1, t.dropName.vi);
    }
    for (const auto& m : content.maps) {
        expectMade(23020 + m.tileset, 10, m.name.vi + " land tiles");
        expectMade(23070 + m.tileset, 10, m.name.vi + " water tiles");
        EXPECT_EQ(made[23020 + m.tileset].columns * made[23020 + m.tileset].frames, 40) << "tiles 0 to 39";
        // Every cell's tile lies on its sheet.
        for (uint8_t v : m.cells) EXPECT_LE(v, 40) << m.name.vi;
        for (const auto& n : m.npcs) expectMade(5000 + n.imageId, 2, n.name.vi);
    }
    // The skill list names icons 1 and 2.
    expectMade(4001, 1, "first skill");
    expectMade(4002, 1, "second skill");
}

TEST(ArtGeneratorTest, EveryRunWritesTheSameBytes) {
    const char* exe = std::getenv("CORVESSA_ARTGEN");
    const char* built = std::getenv("CORVESSA_RES_DIR");
    ASSERT_TRUE(exe && *exe && built && *built) << "CORVESSA_ARTGEN and CORVESSA_RES_DIR not set";
    testsupport::TempDir out;
    // The build made everything once; a ninth of it made again says the same as all of it
    // at a ninth of the time.
    ASSERT_EQ(runGenerator(exe, out.file("res"), out.file("server"), 9), 0);
    size_t files = 0;
    // The build writes the server's pictures beside the packed ones.
    for (const auto& [fresh, kept] :
         {std::pair{out.file("res"), fs::path(built)}, std::pair{out.file("server"), fs::path(built) / "server"}}) {
        for (const auto& entry : fs::recursive_directory_iterator(fresh)) {
            if (!entry.is_regular_file()) continue;
            const fs::path rel = fs::relative(entry.path(), fresh);
            ++files;
            EXPECT_EQ(testsupport::readFile(entry.path().string()), testsupport::readFile((kept / rel).string()))
                << rel << " differs from the build's copy";
        }
    }
    EXPECT_GT(files, 1000u / 9);
}

}  // namespace
