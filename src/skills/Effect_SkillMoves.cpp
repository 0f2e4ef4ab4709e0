/*
 * Moves homing bullets and runs the maelstrom, which launches such bullets at its targets.
 * updateHoDen is a script over the tick counter f: it posts volleys through addFocusBullets, sends
 * stones inward through VecSubEff, and from tick 17 brings down the pillar and sprays dust and
 * rocks. updateAngleXP is one bullet step, keeping heading and speed in gocT_Arc and va between
 * calls. It signals the end of a flight only by setting f to fRemove, so whoever calls it has to
 * act on that.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "engine/MotherCanvas.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "skills/Effect_Skill.h"
#include "skills/SkillScript.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainObject.h"

namespace {

constexpr int kArrival = 15;
constexpr int kTurnStep = 15;
constexpr int kFarSquared = 64 * 64;
constexpr int kTopSpeed = 8192;
constexpr int kSpeedUp = 3096;

// The maelstrom: bullets every this many game ticks; its swirls, sparks and the beam's fall.
constexpr int kBulletTicks = 20;
constexpr int kSwirlLife = 22;
constexpr int kSparkLife = 6;
constexpr int kBeamFall = 120;
constexpr int kShake = 105;
constexpr int kSpraySub = 6;

std::shared_ptr<Point> pointAt(int x, int y) { return std::make_shared<Point>(x, y); }

}  // namespace

void Effect_Skill::addPoint(int px, int py) { VecEff.addElement(pointAt(px, py)); }

void Effect_Skill::updateAngleXP() {
    // This kind leaves its trail point before moving, so the point lies behind the bullet; the
    // other kinds add theirs after the step.
    if (typeEffect == EFF_DAN_FOCUS) addPoint(x, y);
    const auto target = objBeFireMain.lock();
    if (!target || target->isRemove || target->isStop || f >= fRemove) {
        f = fRemove;
        return;
    }
    // Counts the steps flown apart from f, so a bullet that keeps missing still ends after fRemove
    // of them.
    ++life;
    const int dx = target->x - x;
    const int dy = (target->y - (target->hOne >> 1)) - y;
    if (std::abs(dx) <= kArrival && std::abs(dy) <= kArrival) {
        f = fRemove;
        return;
    }
    if (life > fRemove) {
        f = fRemove;
        return;
    }
    const int a = CRes::angle(dx, dy);
    // The plain difference, not wrapped: close in, a bullet facing away keeps its heading.
    const int diff = std::abs(a - gocT_Arc);
    // In 64 bits: positions come from the server and may lie a whole 16-bit range apart.
    const int64_t far = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
    if (diff < 90 || far > kFarSquared) {
        if (diff >= kTurnStep) {
            const int d = a - gocT_Arc;
            // Picks the shorter way round: heading 10 and wanted angle 350 give d = 340, so the
            // heading falls by 15 across zero instead of climbing through 340 degrees.
            const bool left = (d >= 0 && d < 180) || d <= -181;
            gocT_Arc = CRes::fixangle(gocT_Arc + (left ? kTurnStep : -kTurnStep));
        } else {
            gocT_Arc = a;
        }
    }
    // The test comes before the addition, so the speed may pass the limit once: from 0 it goes
    // 3096, 6192, 9288 and then stays.
    if (va < kTopSpeed) va += kSpeedUp;
    vX1000 = (CRes::getcos(gocT_Arc) * va) >> 10;
    vY1000 = (CRes::getsin(gocT_Arc) * va) >> 10;
    // The shift drops the 1/1024 fraction, rounding down. Adding dx leans the step slightly toward
    // the target: 2000 + 100 moves 2 px.
    x += (vX1000 + dx) >> 10;
    y += (vY1000 + dy) >> 10;
    if (typeEffect != EFF_DAN_FOCUS) addPoint(x, y);
}

void Effect_Skill::addFocusBullets(int perRecord) {
    const auto attacker = objMain.lock();
    for (const auto& r : vecObjBeFire) {
        if (!r) continue;
        for (int i = 0; i < perRecord; ++i) {
            // The last offset of posSmock is never drawn.
            const int k = CRes::random(6);
            const int rise = CRes::random_Am(-10, 10);
            // The offsets in posSmock are all zero or more, so bullets start at or to the right of
            // x, about 200 px above y.
            GameScreen::addEffectSkill2(EFF_DAN_FOCUS, attacker, r, x + posSmock[static_cast<size_t>(k)],
                                        y + rise - 200);
        }
    }
}

void Effect_Skill::updateHoDen() {
    // Timed by the shared game tick, not by f, so the first volley may come up to 19 ticks after
    // the start. Three targets get six bullets a volley.
    if (MotherCanvas::gameTick % kBulletTicks == 0) addFocusBullets(2);
    if (f == 16 && tickadd == 0) {
        tickadd = 1;
        GameScreen::addEffectEnd(END_EF_TRAI_SUC_MANH_VU_TRU, 0, x, y, Dir, objMainEff);
    }
    if (f == 10 || f == 16) {
        // Swaps the two stone pictures between the waves of ticks 10 and 16.
        const int late = f == 16 ? 1 : 0;
        struct Swirl {
            int x, y, vx, vy, frame;
        };
        // Positions are in tenths of a pixel: the stones start 80 px to either side and 40 px
        // above and below. Each velocity points inward with a sideways part, so they circle the
        // centre as they close in.
        const Swirl swirls[] = {
            {10 * x - 800, 10 * y, CRes::random(30, 50), CRes::random(30, 50), late},
            {10 * x, 10 * y - 400, -CRes::random(40, 60), CRes::random(20, 40), 1 - late},
            {10 * x, 10 * y + 400, CRes::random(40, 60), -CRes::random(25, 45), late},
            {10 * x + 800, 10 * y, -CRes::random(30, 50), -CRes::random(30, 50), 1 - late},
        };
        for (const auto& s : swirls) {
            auto p = pointAt(s.x, s.y);
            p->vx = s.vx;
            p->vy = s.vy;
            p->frame = s.frame;
            p->fRe = kSwirlLife;
            VecSubEff.addElement(p);
        }
    }
    // Waits for the last spark, so the sparks are not cut off when the time is up.
    if (f >= fRemove && VecEff.size() == 0) removeEff();
    skillscript::walk(VecEff, [](Point& p) { return ++p.f >= kSparkLife; });
    // The stones fly in (tenths of a pixel), marking the ground they cross.
    skillscript::walk(VecSubEff, [this](Point& p) {
        p.update();
        const int px = p.x / 10, py = p.y / 10;
        if (p.f % 5 == 0) {
            const int tile = LoadMap::getTile(px, py);
            if (tile == LoadMap::T_MAP_NORMAL || tile == LoadMap::T_MAP_SLOW) {
                GameScreen::addEffectEnd(END_NO_DAT, 0, px, py, Dir, objMainEff);
            }
        }
        return p.f >= p.fRe;
    });
    if (f < 17) return;
    // Clamped at 0, because the spray below starts on exactly that value: 300 goes 180, 60, 0, and
    // the dust begins in the same tick.
    if (y1000 > 0) y1000 = std::max(0, y1000 - kBeamFall);
    if (y1000 == 0 && f < fRemove) {
        // The standing pillar sprays dust up its height and throws rocks at its foot.
        GameScreen::addEffectEnd(END_PARTICAL_VL, kSpraySub, x, y - CRes::random(240), Dir, objMainEff);
        if (CRes::random(2) == 0) addPoint(x + CRes::random_Am_0(20), y + CRes::random_Am_0(10) + 5);
        if (f % 4 == 0) {
            LoadMap::timeVibrateScreen = kShake;
            GameScreen::addEffectEnd(END_ROCK_NEW, 0, x + CRes::random_Am_0(15), y + CRes::random_Am_0(5) + 5, Dir,
                                     objMainEff);
        }
    }
}
