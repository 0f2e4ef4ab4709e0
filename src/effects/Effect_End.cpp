/*
 * Runs a numbered effect by handing each stage of its life to the functions in its registry row.
 * The constructors store the fields first and call create_Effect() last, because the set-up reads
 * them from the effect it is given. After that update() counts f and runs the step, the two
 * paint() forms draw, and removeEff() marks the end. The row is looked up anew at each stage, so
 * nothing here holds a pointer into the registry.
 */
#include "effects/Effect_End.h"

#include <exception>
#include <string>

#include "base/CRes.h"
#include "base/mSystem.h"
#include "effects/EffectRegistry.h"
#include "world/MainObject.h"

const std::array<std::array<int, 3>, 3> Effect_End::colorStar = {{
    {0xF8E020, 0xF8B048, 0xFFFFFF},
    {0x6B8000, 0xC0EE78, 0xFFFFFF},
    {0x24BBFF, 0xB6E8FF, 0xFFFFFF},
}};

Effect_End::Effect_End(int type, int subType, int x, int y, int dir, std::shared_ptr<MainObject> obj)
    : typeSub(subType), dir(dir), objEff(obj) {
    typeEffect = static_cast<int16_t>(type);
    Dir = static_cast<int8_t>(dir);
    this->x = x;
    this->y = y;
    create_Effect();
}

Effect_End::Effect_End(int type, int subType, int x, int y, int xTo, int yTo, int dir, std::shared_ptr<MainObject> obj)
    : typeSub(subType), dir(dir), objEff(obj) {
    typeEffect = static_cast<int16_t>(type);
    Dir = static_cast<int8_t>(dir);
    this->x = x;
    this->y = y;
    toX = xTo;
    toY = yTo;
    create_Effect();
}

Effect_End::Effect_End(int type, int subType, int x, int y, int idTo, int catTo, int dir,
                       std::shared_ptr<MainObject> obj, int time)
    : typeSub(subType), dir(dir), objEff(obj), idObjTo(idTo), catObjTo(catTo), time(time) {
    typeEffect = static_cast<int16_t>(type);
    Dir = static_cast<int8_t>(dir);
    this->x = x;
    this->y = y;
    auto target = MainObject::get_Object(idTo, static_cast<int8_t>(catTo));
    if (!target) {
        removeEff();
        return;
    }
    objTo = target;
    toX = target->x;
    toY = target->y;
    setAngle();
    create_Effect();
}

int Effect_End::frameAt(const std::vector<int>& list, int index) {
    // In a list of three, indexes 0 to 2 are read; -1 and 3 both give NO_FRAME.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return NO_FRAME;
    return list[static_cast<size_t>(index)];
}

void Effect_End::create_Effect() {
    const auto* row = EffectRegistry::gI().impacts.dispatch(typeEffect);
    if (row && row->setUp) row->setUp(*this);
}

void Effect_End::update() {
    // f counts before the step runs, so the step and the end test below see the same, already
    // advanced value.
    ++f;
    const auto* row = EffectRegistry::gI().impacts.dispatch(typeEffect);
    if (!row) {
        removeEff();
        return;
    }
    if (row->step && row->step(*this) == EffectThen::Done) return;
    if (f >= fRemove) removeEff();
}

namespace {

// A drawing that fails is logged and skipped; the effect runs on.
template <class Draw>
void guarded(int kind, Draw draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        mSystem::outz("loi End typeeff=" + std::to_string(kind) + "   , error: " + e.what());
    }
}

}  // namespace

void Effect_End::paint(mGraphics& g) {
    // rowOf() is used here instead of dispatch(): it stays silent for a missing row, which
    // create_Effect() has already reported.
    const auto* row = EffectRegistry::gI().impacts.rowOf(typeEffect);
    if (row && row->paint) guarded(typeEffect, [&] { row->paint(*this, g); });
}

void Effect_End::paint(mGraphics& g, int px, int py) {
    const auto* row = EffectRegistry::gI().impacts.rowOf(typeEffect);
    if (row && row->paintAt) guarded(typeEffect, [&] { row->paintAt(*this, g, px, py); });
}

void Effect_End::stopUpdateNormal() {
    if (typeEffect == END_HUT_MP_HP) {
        isUpdateNormal = false;
        return;
    }
    removeEff();
}

// The angle and va must be set before vx1000 and vy1000, which are computed from them. Dir 0 gives
// 180 degrees, any other value 0.
void Effect_End::setInfoHutMPHP() {
    goc_Arc = Dir == 0 ? 180 : 0;
    vx = vy = 0;
    va = 4096;
    life = 0;
    vx1000 = va * CRes::getcos(goc_Arc) / 1024;
    vy1000 = va * CRes::getsin(goc_Arc) / 1024;
}

void Effect_End::removeEff() {
    isStop = true;
    f = -1;
    // Dropping this reference here gives the held state back at the moment the effect ends, not
    // when its list lets go of the object.
    heldState.reset();
}
