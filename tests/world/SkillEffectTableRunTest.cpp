#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../engine/DrawingTestSupport.h"
#include "PlayerTestSupport.h"
#include "effects/EffectRegistry.h"
#include "effects/SkillEffectIds.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "skills/Effect_Skill.h"
#include "support/HeadlessFrame.h"
#include "support/MessageModules.h"
#include "support/RecordingGraphics.h"
#include "support/ServerPictures.h"
#include "world/Other_Player.h"

// Every skill effect the client has a row for, sent as the server sends it (the fire message,
// or the area message for the area ids) through the dispatcher onto a crowded map, and run by
// the game screen's frames and painted by its effect layers until it ends.
namespace {

using playertest::PlayerFixture;
using requests::Wire;

constexpr int kFirstAreaId = 10001;
constexpr int kLastAreaId = 10030;
// The longest any effect may run once it is live: its own end, or the frame's cap.
constexpr int kMostFrames = 1200;

class SkillEffectTableRunTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        CRes::loadSinCos();
        testsupport::installMessageModules();
        LoadMap::maxWMap = 480;
        LoadMap::maxHMap = 320;
        ObjectData::HashImageEffClient.clear();
        // The generated pictures of the server's effect set, as the image cache holds them.
        for (int id = 0; id < 600; ++id) {
            auto img = testsupport::serverPicture(1, std::to_string(ObjectData::IMAGE_EFF_CLIENT + id) + ".png");
            if (!img) continue;
            ObjectData::HashImageEffClient.put(std::to_string(id), std::make_shared<MainImage>(img));
            g.name(img, "e" + std::to_string(id));
        }
    }
    void TearDown() override {
        ObjectData::HashImageEffClient.clear();
        PlayerFixture::TearDown();
    }

    std::shared_ptr<Other_Player> person(int id, int x, int y) {
        auto p = std::make_shared<Other_Player>(static_cast<int16_t>(id), MainObject::CAT_PLAYER, "Corm Ashby", x, y);
        p->isInfo = true;
        p->hOne = 44;
        p->Hp = p->maxHp = 5000;
        GameScreenState::vecPlayers.addElement(p);
        return p;
    }
    // The crowd, back on its feet where it started.
    void placeCrowd() {
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(me);
        me->x = me->toX = 200;
        me->y = me->toY = 160;
        me->dy = 0;
        me->Hp = me->maxHp = 5000;
        me->isTanHinh = false;
        attacker = person(40, 120, 160);
        crowd.clear();
        for (int i = 0; i < 5; ++i) {
            auto m = monster(60 + i, 160 + 40 * i, 130 + 20 * (i % 3));
            m->hOne = 30;
            m->Hp = m->maxHp = 5000;
            crowd.push_back(m);
        }
        for (int i = 0; i < 3; ++i) crowd.push_back(person(80 + i, 100 + 70 * i, 200));
    }
    void sendUse(int id) {
        // The area message brings these two as impacts of their own; as skill effects they
        // come with a fire message.
        const bool impactsOfTheirOwn = id == effectids::EFF_DREADNOUGHT_2 || id == effectids::EFF_DREADNOUGHT_4;
        if (id >= kFirstAreaId && id <= kLastAreaId && !impactsOfTheirOwn) {
            Wire w;
            w.s(attacker->ID).b(attacker->typeObject).s(id).s(2000).b(2).s(attacker->x).s(attacker->y - 22);
            w.b(2).s(crowd[0]->x).s(crowd[0]->y).s(crowd[1]->x).s(crowd[1]->y);
            requests::deliver(Cmd_Message::BUFF_SPEC, w.bytes);
            return;
        }
        Wire w;
        w.s(attacker->ID).b(attacker->typeObject).i(attacker->Hp).i(attacker->Mp).s(id).b(3);
        for (const auto& t : {crowd[0], std::shared_ptr<MainObject>(me), crowd[5]}) {
            w.s(t->ID).b(t->typeObject).i(40).i(t->Hp - 40).b(0);
        }
        requests::deliver(Cmd_Message::PLAYER_FIRE, w.bytes);
    }
    static std::shared_ptr<Effect_Skill> live(int id) {
        for (const auto& e : GameScreen::vecEffect) {
            auto s = std::dynamic_pointer_cast<Effect_Skill>(e);
            if (s && s->typeEffect == id && !s->isStop) return s;
        }
        return nullptr;
    }
    // One frame of the client: the game screen's update, then its effect layers.
    void frameAndPaint() {
        frame();
        MotherCanvas::timeNow += 20;
        g.clear();
        for (const int layer : {-1, 0, 1, 2}) GameScreen::paintEffects(g, layer);
    }
    // Whether the effect draws anything of its own this frame: a picture, or pixels.
    bool draws(Effect_Skill& e) {
        own.clear();
        pixels.clear();
        own.reset();
        e.paint(own);
        if (!own.calls.empty()) return true;
        const auto& shot = pixels.grab();
        return std::any_of(shot.begin(), shot.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; });
    }

    struct Outcome {
        bool ran = false;
        bool ended = false;
        bool drew = false;
        int frames = 0;
    };
    Outcome run(int id) {
        Outcome out;
        std::shared_ptr<Effect_Skill> e;
        for (int i = 0; i < 200 && !e; ++i) {
            frameAndPaint();
            e = live(id);
        }
        if (!e) return out;
        out.ran = true;
        while (out.frames < kMostFrames && !e->isStop) {
            out.drew = out.drew || draws(*e);
            frameAndPaint();
            ++out.frames;
        }
        out.ended = e->isStop;
        return out;
    }

    std::shared_ptr<Other_Player> attacker;
    std::vector<std::shared_ptr<MainObject>> crowd;
    testsupport::HeadlessFrame pixels{480, 320};
    testsupport::RecordingGraphics g, own;
};

TEST_F(SkillEffectTableRunTest, EveryEffectRunsFromItsMessageToItsEndAndDrawsWhereItHasADrawing) {
    const auto rows = EffectRegistry::gI().skills.rows();
    ASSERT_GT(rows.size(), 200u);
    std::vector<std::string> notRun, notEnded, notDrawn;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        GameScreen::vecEffect.removeAllElements();
        GameScreen::vecEffTam.removeAllElements();
        GameScreen::VecNum.removeAllElements();
        GameScreen::vecHighDataEff.removeAllElements();
        GameScreen::vecObjFire.removeAllElements();
        // Each run on the same clock: the image cache lets go of pictures unused for long.
        MotherCanvas::timeNow = 1'000'000;
        MotherCanvas::gameTick = 1;
        placeCrowd();
        sendUse(row.id);
        const Outcome o = run(row.id);
        const std::string name = std::to_string(row.id) + " " + row.label;
        if (row.id == effectids::EFF_GET_MONEY) {
            // The money pose loops and never reaches the frame that would make its effect.
            EXPECT_FALSE(o.ran);
            continue;
        }
        if (!o.ran) {
            notRun.push_back(name);
            continue;
        }
        if (!o.ended) notEnded.push_back(name);
        if (row.paint && !o.drew) notDrawn.push_back(name);
    }
    const auto list = [](const std::vector<std::string>& v) {
        std::string out;
        for (const auto& s : v) out += "\n  " + s;
        return out;
    };
    EXPECT_TRUE(notRun.empty()) << notRun.size() << " never ran:" << list(notRun);
    EXPECT_TRUE(notEnded.empty()) << notEnded.size() << " did not end:" << list(notEnded);
    EXPECT_TRUE(notDrawn.empty()) << notDrawn.size() << " drew nothing:" << list(notDrawn);
}

}  // namespace
