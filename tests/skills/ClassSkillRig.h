#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../effects/EffectRig.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "skills/Effect_Skill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"

namespace skilltest {

using effecttest::EffectRig;
using Records = mVector<std::shared_ptr<Object_Effect_Skill>>;
// What one tick of an effect did, in order: "K/S@x,y" impacts, "sound n", the crab's knock or
// lift, and "hidden" while the fighter is not drawn.
using Tick = std::vector<std::string>;

// Where a use draws one of its pictures (w x h frames, `frames` of them): one frame at a point
// on each tick of `shown`, nothing on the `blank` ticks.
struct FramesShown {
    int id;
    int picture, w, h, frames;
    std::map<int, std::pair<int, int>> shown;  // tick -> (frame, x)
    std::vector<int> blank;

    std::vector<int> ticks() const {
        std::vector<int> out;
        for (const auto& [tick, what] : shown) out.push_back(tick);
        out.insert(out.end(), blank.begin(), blank.end());
        return out;
    }
    // What that tick paints of the picture, as ClassSkillRig::framesPainted reads it.
    std::vector<std::pair<int, int>> at(int tick) const {
        const auto want = shown.find(tick);
        if (want == shown.end()) return {};
        return {want->second};
    }
};

// A fighter (the own player, 60 px tall, facing right) and a crab 40 px to its right, with
// real sounds; run() plays a class skill's effect tick by tick and records what each tick did.
class ClassSkillRig : public EffectRig {
protected:
    void SetUp() override {
        EffectRig::SetUp();
        listenToSounds();
        fighter = placed(1, MainObject::CAT_PLAYER, 60, 90);
        fighter->hOne = 60;
        fighter->Hp = 100;
        GameScreenState::player = fighter;
        fighter->Dir = MainObject::DIR_RIGHT;
        fighter->type_left_right = 1;
        crab = placed(40, MainObject::CAT_MONSTER, 100, 90);
        crab->hOne = 30;
        crab->Hp = 100;
    }
    void TearDown() override {
        GameScreenState::player = nullptr;
        MotherCanvas::lowGraphic = false;
        EffectRig::TearDown();
    }

    // Records of the targets, in their order.
    static Records recordsOf(const std::vector<std::shared_ptr<MainObject>>& targets) {
        Records recs;
        for (const auto& t : targets) recs.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
        return recs;
    }
    // The fighter's use of skill `id` on the records, as the server's message builds it.
    std::shared_ptr<Effect_Skill> use(int id, const Records& recs) const {
        return std::make_shared<Effect_Skill>(std::make_shared<MainSkill>(int16_t{5}, static_cast<int16_t>(id)),
                                              fighter, recs);
    }
    // The use on the targets, built at the attacker's middle and facing right.
    std::shared_ptr<Effect_Skill> effectOn(int id, const std::vector<std::shared_ptr<MainObject>>& targets) const {
        auto e = use(id, recordsOf(targets));
        e->x = fighter->x;
        e->y = fighter->y - fighter->hOne / 2;
        e->Dir = MainObject::DIR_RIGHT;
        return e;
    }
    // The use on the crab, which stands on the attacker's right.
    std::shared_ptr<Effect_Skill> effect(int id) const { return effectOn(id, {crab}); }

    // The attacker as an ended effect must leave it: shown, on its feet, weapon and legs drawn,
    // its pose released.
    void expectAttackerWhole(const Plash& plash) const {
        EXPECT_FALSE(fighter->isTanHinh);
        EXPECT_EQ(fighter->dy, 0);
        EXPECT_TRUE(fighter->isPaintWeapon);
        EXPECT_TRUE(fighter->isPaintLeg);
        EXPECT_EQ(plash.isNextf, Plash::NEXT_NORMAL);
    }
    // Paints the effect once: each draw of effect picture `picture` as (its frame `h` tall, x).
    std::vector<std::pair<int, int>> framesPainted(Effect_Skill& e, int picture, int h) {
        g.clear();
        e.paint(g);
        std::vector<std::pair<int, int>> out;
        for (const auto& call : g.callsOf("e" + std::to_string(picture))) out.emplace_back(call.sy / h, call.x);
        return out;
    }
    // Steps the effect to tick `tick` (or its end).
    static void stepTo(const std::shared_ptr<Effect_Skill>& e, int tick) {
        while (!e->isStop && e->f < tick) {
            GameScreen::vecEffTam.removeAllElements();
            e->update();
        }
    }
    // The crab and n - 1 more crabs in a row 30 px apart on its right.
    std::vector<std::shared_ptr<MainObject>> crabs(int n) {
        std::vector<std::shared_ptr<MainObject>> out{crab};
        for (int i = 1; i < n; ++i) {
            auto c = placed(40 + i, MainObject::CAT_MONSTER, 100 + 30 * i, 90);
            c->hOne = 30;
            c->Hp = 100;
            out.push_back(c);
        }
        return out;
    }

    // Records of `count` targets for a sweep: the crab first, the others placed at random over
    // x in [-60, xMax]; withGone adds a record of an object that has left the map.
    Records scatteredTargets(int count, int xMax, bool withGone) {
        Records recs;
        for (int n = 0; n < count; ++n) {
            auto t = n == 0 ? crab : placed(100 + n, MainObject::CAT_MONSTER);
            t->x = CRes::random(-60, xMax);
            t->y = CRes::random(20, 160);
            t->hOne = CRes::random(10, 80);
            recs.addElement(std::make_shared<Object_Effect_Skill>(t->ID, t->typeObject));
        }
        if (withGone) recs.addElement(std::make_shared<Object_Effect_Skill>(9999, MainObject::CAT_MONSTER));
        return recs;
    }

    // The players' list with the fighter and the crab alone.
    void listFighterAndCrab() const {
        GameScreenState::vecPlayers.removeAllElements();
        GameScreenState::vecPlayers.addElement(fighter);
        GameScreenState::vecPlayers.addElement(crab);
    }
    // The attacker of one use in a sweep: anywhere over x in [0, xMax] and y in [40, 140], at rest,
    // shown, facing any of its three ways, its pose on `plash`.
    void scatterAttacker(const std::shared_ptr<Plash>& plash, int xMax) {
        fighter->x = CRes::random(0, xMax);
        fighter->y = CRes::random(40, 140);
        fighter->dx = fighter->dy = 0;
        fighter->isTanHinh = false;
        fighter->type_left_right = CRes::random(3);
        fighter->plashNow = plash;
    }
    // Plays a set-up use to its end (at most 400 ticks), drawing every tick. The crab leaves the
    // players' list at tick `crabLeavesAt` (never when negative) and is back once it ends;
    // `eachTick` runs before every step. The ticks played.
    int playDrawn(Effect_Skill& e, int crabLeavesAt, const std::function<void(int)>& eachTick = {}) {
        bool crabLeft = false;
        int n = 0;
        for (; n < 400 && !e.isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            if (eachTick) eachTick(n);
            if (n == crabLeavesAt) {
                GameScreenState::vecPlayers.removeElement(crab);
                crabLeft = true;
            }
            e.update();
            e.paint(g);
        }
        if (crabLeft) GameScreenState::vecPlayers.addElement(crab);
        return n;
    }

    // Runs the effect from its set-up until it stops (at most `limit` ticks): what each tick did.
    std::map<int, Tick> run(const std::shared_ptr<Effect_Skill>& e, int limit = 400) {
        std::map<int, Tick> out;
        EXPECT_TRUE(e->CreateEffectSkill());
        for (int n = 0; n < limit && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            mSound::stopSoundAll();
            crab->dy = 0;
            crab->vXEffAva = 0;
            crab->Action = MainObject::AC_STAND;
            e->update();
            // The attacker's own movement applies the speed an effect gives it.
            if (attackerMoves) fighter->x += fighter->vx;
            const int tick = e->isStop ? n : e->f;
            Tick t;
            for (const auto& end : posted()) {
                t.push_back(std::to_string(end->typeEffect) + "/" + std::to_string(end->typeSub) + "@" +
                            std::to_string(end->x) + "," + std::to_string(end->y));
            }
            for (int s = 0; s < 54; ++s) {
                if (heard(s)) t.push_back("sound " + std::to_string(s));
            }
            if (crab->dy == -6) t.push_back("lift");
            if (crab->dy == 12) t.push_back("knock 0");
            if (crab->dy == 20) t.push_back("knock 2");
            if (crab->dy == -10) t.push_back("lift 10");
            if (fighter->isTanHinh) t.push_back("hidden");
            if (!t.empty()) out[tick] = t;
            lastTick = n;
        }
        return out;
    }
    // The ticks at which an event starting with `what` happened.
    static std::vector<int> ticksOf(const std::map<int, Tick>& trace, const std::string& what) {
        std::vector<int> out;
        for (const auto& [tick, events] : trace) {
            for (const auto& ev : events) {
                if (ev.rfind(what, 0) == 0) {
                    out.push_back(tick);
                    break;
                }
            }
        }
        return out;
    }

    std::shared_ptr<MainObject> fighter, crab;
    int lastTick = 0;
    bool attackerMoves = false;
};

}  // namespace skilltest
