#include "effects/StrikeImpacts.h"

#include <memory>

#include "base/CRes.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "engine/FrameImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "world/MainObject.h"

namespace {

using Sheet = std::shared_ptr<FrameImage>;

constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int BOTTOM = mGraphics::HCENTER | mGraphics::BOTTOM;

Sheet strip(int id, int w, int h) { return std::make_shared<FrameImage>(id, w, h); }
void draw(const Sheet& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s) s->drawFrame(frame, x, y, trans, anchor, g);
}

// A live target: one that is gone or not yet known is none.
std::shared_ptr<MainObject> target(const Effect_End& e) {
    auto t = e.objTo.lock();
    return t && !t->returnAction() ? t : nullptr;
}
int overHead(const MainObject& t) { return t.y - t.hOne - 20; }
int middle(const MainObject& t) { return t.y - t.hOne / 2; }
void standOverHead(Effect_End& e) {
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = overHead(*t);
    }
}
void post(const Effect_End& e, int kind, int subKind, int x, int y) {
    GameScreen::addEffectEnd(kind, subKind, x, y, e.Dir, e.objEff.lock());
}
void postAimed(const Effect_End& e, int kind, int subKind, int x, int y, const MainObject& t) {
    GameScreen::addEffectEnd_ObjTo(kind, subKind, x, y, t.ID, t.typeObject, e.Dir, e.objEff.lock());
}

// ---- the thunder chain: a flash (41) calls a gathering cloud (39), which strikes (40) ----

void setUpThunderFlash(Effect_End& e) {
    e.fraImgEff = std::make_shared<FrameImage>(93, 64, 48, 41, 31);
    e.fRemove = 4;
}
EffectThen stepThunderFlash(Effect_End& e) {
    if (e.f != 1 || e.typeSub != 1) return EffectThen::Frame;
    if (const auto t = target(e)) {
        standOverHead(e);
        postAimed(e, 39, 0, e.x, e.y, *t);
    }
    return EffectThen::Frame;
}
void paintThunderFlash(Effect_End& e, mGraphics& g) {
    draw(e.fraImgEff, e.f % std::max(1, e.fraImgEff->nFrame), e.x, e.y, e.Dir, CENTRE, g);
}

void setUpCloud(Effect_End& e) {
    e.fRemove = 8;
    standOverHead(e);
    switch (e.typeSub) {
        case 3: e.fraImgEff = strip(25, 80, 40); break;
        case 2: e.fraImgEff = strip(328, 38, 27); break;
        default: e.fraImgEff = strip(95, 32, 27); break;
    }
}
EffectThen stepCloud(Effect_End& e) {
    standOverHead(e);
    if (e.f <= e.fRemove) return EffectThen::Done;
    e.removeEff();
    const int strike = e.typeSub == 3 ? 175 : 40;
    const int strikeSub = e.typeSub == 3 ? 0 : e.typeSub;
    if (const auto t = target(e)) {
        postAimed(e, strike, strikeSub, t->x, overHead(*t), *t);
        post(e, 108, 8, t->x, middle(*t));
    } else {
        post(e, strike, strikeSub, e.x, e.y);
    }
    return EffectThen::Done;
}
// It gathers over three ticks, then rumbles between its last two frames.
void paintCloud(Effect_End& e, mGraphics& g) {
    const int frame = e.f <= 2 ? e.f : 2 + CRes::random(2);
    draw(e.fraImgEff, frame, e.x, e.y, e.Dir, CENTRE, g);
}

void setUpStrike(Effect_End& e) {
    e.fRemove = 6;
    standOverHead(e);
    const bool bright = e.typeSub == 2 || e.typeSub == 4;
    if (e.typeSub == 2) e.fraImgEff = strip(328, 38, 27);
    else if (e.typeSub == 4) e.fraImgEff = std::make_shared<FrameImage>(462, 4);
    else e.fraImgEff = strip(95, 32, 27);
    e.fraImgSubEff = strip(bright ? 329 : 97, 56, 31);
    e.fraImgSub2Eff = std::make_shared<FrameImage>(96, 28, 79, 1);
}
EffectThen stepStrike(Effect_End& e) {
    standOverHead(e);
    if (e.f == 4) {
        if (const auto t = target(e)) post(e, 38, 0, t->x, middle(*t));
        const int tile = LoadMap::getTile(e.x, e.y + 85);
        if (!MotherCanvas::lowGraphic && (tile == 0 || tile == 2)) {
            post(e, 63, 0, e.x - 10, e.y + 75);
            post(e, 110, 0, e.x, e.y + 75);
            post(e, 63, 0, e.x + 10, e.y + 75);
        }
    }
    if (e.f > e.fRemove) e.removeEff();
    return EffectThen::Done;
}
void paintStrike(Effect_End& e, mGraphics& g) {
    const bool lit = e.f % 2 == 0;
    if (lit) draw(e.fraImgSubEff, 0, e.x, e.y + 12, e.Dir, CENTRE, g);
    draw(e.fraImgEff, 3, e.x, e.y, e.Dir, CENTRE, g);
    if (!lit || !e.fraImgSub2Eff) return;
    const int foot = e.y + 14 * e.f + 12;
    auto bolt = [&](int column, int x) { e.fraImgSub2Eff->drawFrameNew(column, x, foot, e.Dir, BOTTOM, g); };
    if (e.typeSub == 1 || e.typeSub == 2) {
        bolt(0, e.x - 12);
        bolt(e.typeSub == 2 ? 1 : 0, e.x + 12);
    } else {
        bolt(0, e.x);
    }
}

}  // namespace

void registerStrikeImpactRows(EffectRegistry& registry) {
    static const EffectRegistry::Impacts::Row rows[] = {
        {39, "END_NAVIGATOR_5", &setUpCloud, &stepCloud, &paintCloud},
        {40, "END_NAVIGATOR_6", &setUpStrike, &stepStrike, &paintStrike},
        {41, "END_NAVIGATOR_7", &setUpThunderFlash, &stepThunderFlash, &paintThunderFlash},
    };
    registry.impacts.add(rows);
}
