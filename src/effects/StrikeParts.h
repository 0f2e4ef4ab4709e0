#pragma once

#include <algorithm>
#include <memory>

#include "base/Point.h"
#include "base/mVector.h"
#include "effects/Effect_End.h"
#include "effects/Sheets.h"
#include "engine/FrameImage.h"
#include "engine/mGraphics.h"
#include "scene/GameScreen.h"
#include "skills/SkillScript.h"
#include "world/MainObject.h"

// The small pieces the travelling and repeating impact kinds share: their sheets, their
// target and the follow-ups they post.
namespace strikeparts {

using Sheet = std::shared_ptr<FrameImage>;
using Parts = mVector<std::shared_ptr<Point>>;
using skillscript::stepParticles;
using skillscript::walk;

constexpr int CENTRE = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int BOTTOM = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int TOP = mGraphics::HCENTER | mGraphics::TOP;

using sheets::grid;
using sheets::rows;
using sheets::strip;

inline int countOf(const Sheet& s) { return s ? std::max(1, s->nFrame) : 1; }
// n mod the sheet's frame count, never negative.
inline int cycle(int n, const Sheet& s) {
    const int c = countOf(s);
    return ((n % c) + c) % c;
}
inline void draw(const Sheet& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s) s->drawFrame(frame, x, y, trans, anchor, g);
}
inline void drawGrid(const Sheet& s, int frame, int x, int y, int trans, int anchor, mGraphics& g) {
    if (s) s->drawFrameNew(frame, x, y, trans, anchor, g);
}

// A live target: one that is gone or not yet known is none.
inline std::shared_ptr<MainObject> target(const Effect_End& e) {
    auto t = e.objTo.lock();
    return t && !t->returnAction() ? t : nullptr;
}
inline int overHead(const MainObject& t) { return t.y - t.hOne - 20; }
inline int middle(const MainObject& t) { return t.y - t.hOne / 2; }
// +1 unless the effect faces left.
inline int facingSign(const Effect_End& e) { return e.Dir != 0 ? 1 : -1; }

// A new piece at (x, y), added to the list.
inline std::shared_ptr<Point> part(Parts& list, int x, int y) {
    auto p = std::make_shared<Point>(x, y);
    list.addElement(p);
    return p;
}

inline void post(const Effect_End& e, int kind, int subKind, int x, int y) {
    GameScreen::addEffectEnd(kind, subKind, x, y, e.Dir, e.objEff.lock());
}
inline void postAimed(const Effect_End& e, int kind, int subKind, int x, int y, const MainObject& t) {
    GameScreen::addEffectEnd_ObjTo(kind, subKind, x, y, t.ID, t.typeObject, e.Dir, e.objEff.lock());
}

// A copy, trail mark or spark at (x, y).
inline std::shared_ptr<Point> mark(Effect_End& e, int x, int y, int vx = 0, int ageLimit = 0) {
    auto p = std::make_shared<Point>(x, y);
    p->vx = vx;
    p->fRe = ageLimit;
    e.VecEff.addElement(p);
    return p;
}
// Every mark ages by one; those older than maxAge go.
inline void ageMarks(Effect_End& e, int maxAge) { skillscript::ageAll(e.VecEff, maxAge); }
// Every copy moves by its speed and ages; those whose age reaches their limit go.
inline void moveCopies(Effect_End& e) { stepParticles(e.VecEff); }

}  // namespace strikeparts
