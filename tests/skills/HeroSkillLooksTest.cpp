#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ClassSkillRig.h"
#include "Manifest.h"
#include "engine/DrawingTestSupport.h"
#include "engine/MainImage.h"
#include "engine/mGraphics.h"
#include "support/PngFile.h"
#include "support/ScreenCheck.h"

// One frame of three class skills, drawn headless with the generated art, against a stored
// picture of it: the chef's first skill, the swordman's third and the gunner's flare. The rig's
// fighter (60, 90) plays them on the crab (100, 90), both drawn as plain figures on a plain
// ground; the skill's own pictures and the impacts it queued are drawn as the game screen
// draws its effects. CORVESSA_UPDATE_REFERENCE=1 stores the new pictures instead.
namespace {

constexpr uint32_t kGround = 0xFFC9B88C;
constexpr int kFighterColour = 0x30466E;
constexpr int kCrabColour = 0xB2452F;

std::string referencePath(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path() / "reference" / (name + ".png")).string();
}

class HeroSkillLooksTest : public skilltest::ClassSkillRig {
protected:
    void SetUp() override {
        ClassSkillRig::SetUp();
        // The impacts' random offsets fall the same way on every run.
        CRes::r.r.seed(71071);
        loadServerArt();
    }
    void TearDown() override {
        GameScreen::vecEffect.removeAllElements();
        ClassSkillRig::TearDown();
    }

    // Every effect picture the test server sends, as the art generator drew it for zoom 1.
    void loadServerArt() {
        const char* res = std::getenv("CORVESSA_RES_DIR");
        ASSERT_NE(res, nullptr) << "CORVESSA_RES_DIR not set";
        int loaded = 0;
        for (const auto& p : artgen::serverPictures()) {
            const int n = std::atoi(p.path.c_str() + 1);
            if (n < 24000 || n >= 25000) continue;
            const auto png = testsupport::readPng(std::string(res) + "/server/x1" + p.path);
            if (png.empty()) continue;
            auto img = drawtest::makeImage(screen.renderer(), png.width, png.height,
                                           [&png](int x, int y) { return png.at(x, y); });
            ObjectData::HashImageEffClient.put(std::to_string(n - 24000), std::make_shared<MainImage>(img));
            ++loaded;
        }
        ASSERT_GT(loaded, 100) << "the generated server pictures are missing";
    }

    // One game-screen frame of the effects: each live one steps, then those queued start.
    static void tick() {
        auto& live = GameScreen::vecEffect;
        for (int i = 0; i < live.size(); ++i) {
            const auto e = live.elementAt(i);
            if (e && !e->isStop) e->update();
        }
        const int queued = GameScreen::vecEffTam.size();
        for (int k = 0; k < queued && GameScreen::vecEffTam.size() > 0; ++k) {
            const auto e = GameScreen::vecEffTam.elementAt(0);
            GameScreen::vecEffTam.removeElementAt(0);
            if (e && e->CreateEffectSkill()) live.addElement(e);
        }
    }

    static void figure(mGraphics& g, const MainObject& o, int w, int colour) {
        if (o.isTanHinh) return;
        g.setColor(colour);
        g.fillRect(o.x - w / 2, o.y - o.dy - o.hOne, w, o.hOne);
    }
    // The ground, the two figures, then the effects from the lowest layer up.
    void paintScene(bool withEffects) {
        screen.clear();
        mGraphics gr;
        gr.reset();
        gr.setColor(static_cast<int>(kGround & 0xFFFFFF));
        gr.fillRect(0, 0, screen.width(), screen.height());
        figure(gr, *fighter, 16, kFighterColour);
        figure(gr, *crab, 30, kCrabColour);
        if (!withEffects) return;
        for (const int level : {-1, 0, 1, 2}) GameScreen::paintEffects(gr, level);
    }
    static testsupport::PngImage grabbed(testsupport::HeadlessFrame& frame) {
        testsupport::PngImage out;
        out.width = frame.width();
        out.height = frame.height();
        out.pixels = frame.grab();
        return out;
    }

    // Plays skill `id` past frame `f` and compares the next frame with the stored picture `name`.
    void expectFrameLooksLike(int id, int f, const std::string& name) {
        GameScreen::vecEffTam.addElement(effect(id));
        // One frame past f: what f queued has started.
        for (int n = 0; n <= f + 2; ++n) tick();
        paintScene(false);
        const auto bare = grabbed(screen);
        paintScene(true);
        const auto got = grabbed(screen);
        // The skill itself is on the screen, not only the figures.
        const auto drawn = testsupport::compareShots(got, bare, 6, {});
        EXPECT_GT(drawn.differing, 200) << name << ": the skill drew " << drawn.differing << " pixels";

        const std::string path = referencePath(name);
        const char* update = std::getenv("CORVESSA_UPDATE_REFERENCE");
        if (update && std::string(update) == "1") {
            testsupport::writeBytes(
                path, testsupport::encodePng(got.width, got.height, [&got](int x, int y) { return got.at(x, y); }));
        }
        const testsupport::PngImage want = testsupport::readPng(path);
        ASSERT_EQ(want.width, got.width) << path << " missing";
        ASSERT_EQ(want.height, got.height);
        const auto d = testsupport::compareShots(got, want, 6, {});
        EXPECT_LE(d.differing, d.compared / 200)
            << name << ": " << d.differing << " of " << d.compared << " pixels differ";
    }
};

TEST_F(HeroSkillLooksTest, TheChefsFirstSkillKicksFromTheCrabsSide) {
    // The middle kick: its flash at her foot, the dust and burst on the crab.
    expectFrameLooksLike(124, 10, "chef-first-skill");
}

TEST_F(HeroSkillLooksTest, TheSwordmansThirdSkillDashesWithItsBlade) {
    // Into the dash: the blade swung across the crab, its band trailing behind.
    expectFrameLooksLike(217, 6, "swordman-third-skill");
}

TEST_F(HeroSkillLooksTest, TheGunnersFlareFliesWithItsShadowBelow) { expectFrameLooksLike(193, 18, "gunner-flare"); }

}  // namespace
