#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "skills/Effect_Skill.h"
#include "world/MainObject.h"

namespace {

constexpr int kArrival = 15;
constexpr int kTurn = 15;
// Within 64 px a bullet that faces away from its target keeps its heading.
constexpr int kNearSquared = 64 * 64;
constexpr int kTopSpeed = 8192;
constexpr int kSpeedUp = 3096;

}  // namespace

void Effect_Skill::addPoint(int px, int py) { VecEff.addElement(std::make_shared<Point>(px, py)); }

void Effect_Skill::updateAngleXP() {
    if (typeEffect == EFF_DAN_FOCUS) addPoint(x, y);
    const auto target = objBeFireMain.lock();
    if (!target || target->returnAction() || f >= fRemove) {
        f = fRemove;
        return;
    }
    ++life;
    const int dx = target->x - x;
    const int dy = target->y - (target->hOne >> 1) - y;
    if (std::abs(dx) <= kArrival && std::abs(dy) <= kArrival) {
        f = fRemove;
        return;
    }
    if (life > fRemove) {
        f = fRemove;
        return;
    }
    const int a = CRes::angle(dx, dy);
    const int off = std::abs(a - gocT_Arc);
    if (off < 90 || static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy > kNearSquared) {
        if (off >= kTurn) {
            const int d = a - gocT_Arc;
            gocT_Arc = CRes::fixangle(gocT_Arc + ((d >= 0 && d < 180) || d <= -181 ? kTurn : -kTurn));
        } else {
            gocT_Arc = a;
        }
    }
    if (va < kTopSpeed) va += kSpeedUp;
    vX1000 = (CRes::getcos(gocT_Arc) * va) >> 10;
    vY1000 = (CRes::getsin(gocT_Arc) * va) >> 10;
    x += (vX1000 + dx) >> 10;
    y += (vY1000 + dy) >> 10;
    if (typeEffect != EFF_DAN_FOCUS) addPoint(x, y);
}
