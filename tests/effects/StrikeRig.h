#pragma once

#include <memory>
#include <vector>

#include "EffectRig.h"
#include "base/Point.h"
#include "effects/Effect_End.h"
#include "scene/LoadMap.h"

namespace effecttest {

// The effect rig with a map under the strikes and helpers that run an effect to its end.
class StrikeRig : public EffectRig {
protected:
    void TearDown() override {
        LoadMap::mapType.clear();
        LoadMap::wTile = 0;
        MotherCanvas::lowGraphic = false;
        EffectRig::TearDown();
    }
    // A 40 x 40 map of 24-pixel cells, all of one walk value.
    static void ground(int8_t tile) {
        LoadMap::wTile = 24;
        LoadMap::mapW = LoadMap::mapH = 40;
        LoadMap::mapType.assign(1600, tile);
    }
    // Steps the effect until it ends (at most `limit` ticks); the ticks it took.
    static int runToEnd(Effect_End& e, int limit = 400) {
        int ticks = 0;
        while (!e.isStop && ticks < limit) {
            e.update();
            ++ticks;
        }
        return ticks;
    }
    // Runs the effect to its end; the effects it posted on the way, in order.
    static std::vector<std::shared_ptr<Effect_End>> run(Effect_End& e) {
        GameScreen::vecEffTam.removeAllElements();
        runToEnd(e);
        return posted();
    }
    static std::vector<int> kinds(const std::vector<std::shared_ptr<Effect_End>>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e->typeEffect);
        return out;
    }
    // The first posted effect of a kind; null when none.
    static std::shared_ptr<Effect_End> postedOf(int kind) {
        for (const auto& e : posted()) {
            if (e->typeEffect == kind) return e;
        }
        return nullptr;
    }
};

}  // namespace effecttest
