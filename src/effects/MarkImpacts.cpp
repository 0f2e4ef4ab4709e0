/*
 * Draws marks and event shows tied to a target: tower sparks, stun, exhaustion and immunity marks,
 * a banner, lightning, a lantern, fireworks, a heart scene and a goal kick. Each kind is a set-up
 * that loads pictures and places the effect, an optional step that moves or ends it, and a paint.
 * The functions share nothing but the Effect_End they are handed, so a field such as x1000, y1000
 * or vy means whatever that kind's own functions agree on. registerMarkImpactRows binds the
 * functions to their impact ids.
 */
#include "effects/MarkImpacts.h"

#include <array>
#include <memory>

#include "base/CRes.h"
#include "base/Point.h"
#include "effects/EffectRegistry.h"
#include "effects/Effect_End.h"
#include "effects/ImpactIds.h"
#include "effects/SheetIds.h"
#include "effects/StrikeParts.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "items/MainSkill.h"
#include "skills/Object_Effect_Skill.h"
#include "skills/Plash.h"
#include "ui/GameCanvas.h"
#include "ui/MainScreen.h"
#include "ui/TabScreen.h"
#include "world/Camera.h"
#include "world/Player.h"

namespace {

using namespace effectids;
using namespace sheetids;

using namespace strikeparts;

// Ms since the effect started.
int64_t elapsed(const Effect_End& e) { return MotherCanvas::timeNow - e.timeBegin; }
// The server's time (in units of `unitMs`) has run out, or the target is gone.
bool timeUp(const Effect_End& e, int unitMs) { return elapsed(e) / unitMs >= e.time || !target(e); }
// Serves both as a row's own step and as the tail of other steps. e.time counts whole seconds
// here: a time of 3 ends the effect at 3000 ms. The kind's set-up must have stored timeBegin, or
// the elapsed time is meaningless.
EffectThen endByTime(Effect_End& e) {
    if (timeUp(e, 1000)) e.removeEff();
    return EffectThen::Done;
}

// The target strikes a pose: the fire action with the show pose of skill effect `effectId`.
void castPose(const std::shared_ptr<MainObject>& t, int effectId) {
    // Set-ups pass the result of target() straight in, so null has to be accepted.
    if (!t) return;
    t->Action = MainObject::AC_FIRE;
    // The result list is empty: the pose is for show and brings no hits with it.
    t->plashNow = std::make_shared<Plash>(std::make_shared<MainSkill>(9999, static_cast<int16_t>(effectId)), t,
                                          mVector<std::shared_ptr<Object_Effect_Skill>>());
}

// ---- the arena's tower marks ----

void addTowerSpark(Effect_End& e) {
    // The position is an offset from the target, added only in paintTowerTop, so the sparks follow
    // a target that moves.
    auto p = std::make_shared<Point>(CRes::random_Am_0(15), 10 - CRes::random(40));
    p->vy = -4;
    p->frame = CRes::random(12);
    e.VecEff.addElement(p);
}
void setUpTowerTop(Effect_End& e) {
    e.timeBegin = MotherCanvas::timeNow;
    e.fraImgEff = grid(SHEET_TOWER_SPARKS, 6);
    // Low graphics halve only this first cloud; the refill in stepTowerTop is the same for both.
    const int n = CanvasDisplay::isLowGraOrWP_PvP() ? 10 : 20;
    for (int i = 0; i < n; ++i) addTowerSpark(e);
}
EffectThen stepTowerTop(Effect_End& e) {
    // A true result drops the spark, here once it is more than 59 pixels above the target's
    // position.
    walk(e.VecEff, [](Point& p) {
        p.update();
        return p.y < -59;
    });
    if (e.f % 10 == 0) {
        for (int i = 0; i < 5; ++i) addTowerSpark(e);
    }
    return endByTime(e);
}
void paintTowerTop(Effect_End& e, mGraphics& g) {
    const auto t = target(e);
    if (!t) return;
    for (const auto& p : e.VecEff) drawGrid(e.fraImgEff, p->frame, t->x + p->x, t->y + p->y, 0, BOTTOM, g);
}

void setUpTowerFoot(Effect_End& e) {
    e.timeBegin = MotherCanvas::timeNow;
    e.fraImgEff = grid(SHEET_TOWER_FOOT, 3);
}
void paintTowerFoot(Effect_End& e, mGraphics& g) {
    // Cycles through frames 3, 4 and 5 for two ticks each: f 4 gives 2 + 3 = 5, and f 6 starts
    // again at 3.
    if (const auto t = target(e)) drawGrid(e.fraImgEff, (e.f / 2) % 3 + 3, t->x, t->y + 4, 0, BOTTOM, g);
}

// ---- the server's state marks ----

void setUpStun(Effect_End& e) {
    e.fraImgEff = grid(SHEET_LIGHT_BEAM, 1);
    e.fRemove = 4;
    // Only y is taken from the target; x stays as the creator gave it, and without a target so
    // does y.
    if (const auto t = target(e)) e.y = t->y;
}
void paintStun(Effect_End& e, mGraphics& g) {
    drawGrid(e.fraImgEff, cycle(e.f, e.fraImgEff), e.x, e.y, e.Dir, BOTTOM, g);
}

void placeOverHead(Effect_End& e) {
    // When the target is gone the last position stays, so the mark does not jump in its final
    // tick.
    if (const auto t = target(e)) {
        e.x = t->x;
        e.y = t->y - t->hOne;
    }
}
void setUpExhaustion(Effect_End& e) {
    e.timeBegin = MotherCanvas::timeNow;
    e.fraImgEff = strip(SHEET_EXHAUSTION);
    e.numNextFrame = 2;
    // Sets the height alone; x follows in the first step through placeOverHead.
    if (const auto t = target(e)) e.y = t->y - t->hOne;
}
EffectThen stepExhaustion(Effect_End& e) {
    placeOverHead(e);
    return endByTime(e);
}
void paintExhaustion(Effect_End& e, mGraphics& g) {
    // Each frame lasts two ticks. The 2 is written out here and not read from numNextFrame, so the
    // two must be changed together.
    draw(e.fraImgEff, cycle(e.f / 2, e.fraImgEff), e.x, e.y, e.Dir, CENTRE, g);
}

void setUpMarkStart(Effect_End& e) {
    e.fraImgEff = grid(SHEET_SPLASH_RING, 5);
    e.fRemove = 5;
    if (const auto t = target(e)) e.y = middle(*t);
}
void paintMarkStart(Effect_End& e, mGraphics& g) {
    // typeSub selects a run of five frames: with typeSub 2, f 3 draws frame 13. fRemove is 5, the
    // length of one run.
    drawGrid(e.fraImgEff, e.f % 5 + 5 * e.typeSub, e.x, e.y, e.Dir, CENTRE, g);
}

const std::vector<int>& immunityFrames() {
    // One entry per tick, where -1 draws nothing: two blank ticks, four of frame 0 and eight of
    // frame 1, then the list starts over.
    static const std::vector<int> list = {-1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    return list;
}
void setUpImmunity(Effect_End& e) {
    e.timeBegin = MotherCanvas::timeNow;
    e.fraImgEff = strip(SHEET_IMMUNITY);
    e.mPlayFrame = immunityFrames();
    if (const auto t = target(e)) e.y = t->y + 4;
}
void paintImmunity(Effect_End& e, mGraphics& g) {
    // The list must have been filled by setUpImmunity, since its size is the divisor. With 14
    // entries, f 16 reads entry 2, which is frame 0.
    const int frame = Effect_End::frameAt(e.mPlayFrame, e.f % static_cast<int>(e.mPlayFrame.size()));
    if (frame >= 0) draw(e.fraImgEff, frame, e.x, e.y, e.Dir, BOTTOM, g);
}

void setUpBanner(Effect_End& e) {
    e.timeBegin = MotherCanvas::timeNow;
    e.fraImgEff = strip(SHEET_REFUSE_DEATH_BANNER);
    e.vy = -6;
    e.y1000 = 0;
    if (const auto t = target(e)) e.y = t->y - t->hOne;
}
EffectThen stepBanner(Effect_End& e) {
    // Tenths of a second here; the banner is still placed in the tick it ends.
    if (timeUp(e, 100)) e.removeEff();
    placeOverHead(e);
    // y1000 is the banner's climb above the head, kept apart from y because placeOverHead rewrites
    // y each tick. It adds -6, -5 and so on to -1, so the banner slows down and rests 21 pixels up
    // after six ticks.
    e.y1000 += e.vy;
    if (e.vy < 0) ++e.vy;
    return EffectThen::Done;
}
void paintBanner(Effect_End& e, mGraphics& g) {
    // The language number is used directly as the frame, so the strip needs one picture per
    // language in that order.
    draw(e.fraImgEff, MotherCanvas::language, e.x, e.y + e.y1000, e.Dir, BOTTOM, g);
}

// ---- the red lightning ----

void setUpRedLightning(Effect_End& e) {
    e.fraImgEff = strip(SHEET_CLASS_COLUMN_RED);
    e.fraImgSubEff = strip(SHEET_CLASS_COLUMN_FOOT);
    e.fRemove = 8;
    GameScreen::addEffectEnd(END_ROCK, 0, e.x, e.y, e.Dir, e.objEff.lock());
}
void paintRedLightning(Effect_End& e, mGraphics& g) {
    // The column is left out at f 2 and f 5, which makes it flicker twice before it stands steady.
    if (e.f > 5 || e.f % 3 != 2) draw(e.fraImgEff, 0, e.x, e.y, e.Dir, BOTTOM, g);
    // The foot shows frame 0 for f 2 to 4 and frame 1 for f 5 to 7.
    if (e.f >= 2 && e.f <= 7) draw(e.fraImgSubEff, (e.f - 2) / 3, e.x, e.y + 5, e.Dir, BOTTOM, g);
}

// ---- the lantern and the fireworks: sparkles drift over the view ----

struct View {
    int x = 0, y = 0, w = 0, h = 0;
};
View view() {
    // Without a camera the view starts at world position (0, 0).
    View v{0, 0, MotherCanvas::w, MotherCanvas::h};
    if (const auto& cam = MainScreen::cameraMain) {
        v.x = cam->xCam;
        v.y = cam->yCam;
    }
    return v;
}
// Sparkles move, wrap round the view's sides and go once their age reaches their limit.
void driftSparkles(Effect_End& e) {
    const View v = view();
    walk(e.VecEff, [&v](Point& p) {
        p.update();
        if (p.x < v.x)
            p.x += v.w;
        else if (p.x > v.x + v.w)
            p.x -= v.w;
        return p.f >= p.fRe;
    });
}
// One row of falling sparkles across the view at height y.
void rainSparkles(Effect_End& e, int y) {
    const View v = view();
    if (v.w < 20) return;
    // One slot per 10 pixels, of which about a quarter get a sparkle: a view 320 wide has 31
    // slots.
    for (int i = 0; i <= v.w / 10 - 2; ++i) {
        if (CRes::random(4) != 0) continue;
        auto p = std::make_shared<Point>(v.x + 10 * i + CRes::random(3) + 5, y);
        p->vy = 5;
        p->vx = CRes::random_Am_0(2);
        // The lifetime is the view height divided by the fall speed of 5, plus a random part: a
        // height of 240 gives about 48 ticks, enough to cross the view.
        p->fRe = v.h / 5 + CRes::random_Am_0(10);
        p->frame = CRes::random(9);
        e.VecEff.addElement(p);
    }
}
void paintSparkles(Effect_End& e, mGraphics& g) {
    for (const auto& p : e.VecEff) {
        // Each sparkle is skipped at random in about half of the paints, which makes it twinkle.
        if (CRes::random(2) != 0) continue;
        // The sparkle's frame picks a group of four cells and the random part one cell within it:
        // frame 3 with a random 2 draws cell 14. Both kinds that use this must load the sheet into
        // fraImgSub2Eff.
        drawGrid(e.fraImgSub2Eff, CRes::random(4) + 4 * p->frame, p->x, p->y, e.Dir, CENTRE, g);
    }
}
EffectThen endAfterSparkles(Effect_End& e) {
    // Both conditions are needed: fRemove alone would cut off sparkles still falling, and an empty
    // list alone would end the effect before the first rain.
    if (e.f >= e.fRemove && e.VecEff.size() == 0) e.removeEff();
    return EffectThen::Done;
}

void setUpLantern(Effect_End& e) {
    e.fraImgEff = strip(SHEET_LANTERN);
    e.fraImgSubEff = strip(SHEET_LANTERN_FLAME);
    e.fraImgSub2Eff = grid(SHEET_SPARK_COLOURED, 4);
    e.fRemove = 250;
    e.frame = 0;
    const auto t = target(e);
    castPose(t, 256);
    // The lantern hangs 3 pixels to the side the target faces; its height comes from the creator.
    if (t) e.x = t->type_left_right == 0 ? t->x - 3 : t->x + 3;
}
EffectThen stepLantern(Effect_End& e) {
    // The thresholds below compare f - 1, so the frames change at f 20 and 40 and the climb starts
    // at f 50 and doubles at f 60.
    const int b = e.f - 1;
    if (b == 19) e.frame = 1;
    if (b == 39) e.frame = 2;
    if (b == 49) e.vy = -1;
    if (b == 59) e.vy = -2;
    // A sideways nudge lasts a single tick, because vx is drawn anew each time.
    e.vx = CRes::random(e.f < 50 ? 10 : 6) == 0 ? CRes::random_Am(1, 2) : 0;
    driftSparkles(e);
    // The rain falls from the lantern's own height. By f 140 it has climbed 10 ticks at 1 pixel
    // and 80 at 2, so the first row starts 170 pixels above the launch point.
    if (e.f >= 140 && e.f <= 180) rainSparkles(e, e.y);
    e.x += e.vx;
    e.y += e.vy;
    return endAfterSparkles(e);
}
void paintLantern(Effect_End& e, mGraphics& g) {
    draw(e.fraImgEff, e.frame, e.x, e.y, 0, BOTTOM, g);
    draw(e.fraImgSubEff, CRes::random(4), e.x, e.y - 4, 0, BOTTOM, g);
    paintSparkles(e, g);
}

void setUpFirework(Effect_End& e) {
    const auto t = target(e);
    if (t) e.Dir = static_cast<int8_t>(t->type_left_right);
    e.fraImgEff = strip(SHEET_ROCKET);
    e.fraImgSubEff = strip(SHEET_ROCKET_LAUNCHER);
    e.fraImgSub2Eff = grid(SHEET_SPARK_COLOURED, 4);
    e.fraImgSub3Eff = strip(SHEET_GUNNER_SPARK);
    e.fRemove = 130;
    castPose(t, 257);
    e.y -= 15;
    // Without a target the effect's own x is the anchor.
    const int tx = t ? t->x : e.x;
    e.x = e.Dir == 0 ? tx - 25 : tx + 25;
    // x1000 and y1000 keep the launcher's place, while x and y travel with the rocket.
    e.x1000 = e.Dir == 0 ? tx - 11 : tx + 11;
    e.y1000 = e.y;
    // The sign that mirrors horizontal offsets and thrust: 1 facing left, -1 facing right.
    e.am_duong = e.Dir == 2 ? -1 : 1;
}
EffectThen stepFirework(Effect_End& e) {
    const auto owner = e.objEff.lock();
    // On the launcher the trail puffs every third tick; from f 30 it comes every tick and on both
    // sides of the rocket.
    if (e.f > 29 || e.f % 3 == 0) {
        GameScreen::addEffectEnd(END_PARTICAL_VL, CRes::random(7, 9), e.x - 5 * e.am_duong, e.y + 5, 0, owner);
        if (e.f >= 30) {
            GameScreen::addEffectEnd(END_PARTICAL_VL, CRes::random(7, 9), e.x + 5 * e.am_duong, e.y - 5, 0, owner);
        }
        if (e.f >= 30 && e.f <= 36) {
            // Seven ticks of thrust, f 30 to 36, build a speed of 7 pixels sideways toward the
            // facing side and 21 upward, which then stays.
            e.vx -= e.am_duong;
            e.vy -= 3;
        }
    }
    driftSparkles(e);
    const View v = view();
    const bool fromRight = e.Dir == 2;
    if (!MotherCanvas::lowGraphic && e.f >= 40 && e.f <= 48 && e.f % 2 == 0) {
        // Five bursts at f 40, 42, 44, 46 and 48 sweep across the view. In a view 320 wide,
        // starting from the left, they appear at 20, 84, 148, 212 and 276.
        const int t = ((e.f - 40) / 2) * (v.w / 5);
        GameScreen::addEffectEnd(END_GUNNER_S3_LV4, 0, fromRight ? v.x + v.w - 20 - t : v.x + 20 + t, v.y + 50, e.Dir,
                                 owner);
    }
    // This second sweep of three bursts also runs with low graphics.
    if (e.f >= 50 && e.f <= 54 && e.f % 2 == 0) {
        const int t = ((e.f - 50) / 2) * (v.w / 3);
        GameScreen::addEffectEnd(END_GUNNER_S3_LV4, 0, fromRight ? v.x + v.w - 20 - t : v.x + 40 + t, v.y + 30, e.Dir,
                                 owner);
    }
    // Rows start 10 pixels above the view, so the sparkles enter from outside it.
    if (e.f >= 40 && e.f <= 90) rainSparkles(e, v.y - 10);
    e.x += e.vx;
    e.y += e.vy;
    return endAfterSparkles(e);
}
void paintFirework(Effect_End& e, mGraphics& g) {
    // The launcher stays a while after take-off; the rocket flies on out of the view.
    if (e.f <= 34) draw(e.fraImgSubEff, 0, e.x1000 - 3 * e.am_duong, e.y1000 + 12, e.Dir, BOTTOM, g);
    draw(e.fraImgEff, cycle(e.f / 3, e.fraImgEff), e.x, e.y + 5, e.Dir, BOTTOM, g);
    if (e.f <= 29) {
        // The spark creeps up one pixel every 8 ticks, from 6 pixels below y1000 to 3 below at f
        // 24.
        draw(e.fraImgSub3Eff, CRes::random(4), e.x1000 - 13 * e.am_duong, e.y1000 - e.f / 8 + 6, e.Dir, CENTRE, g);
    }
    paintSparkles(e, g);
}

// ---- the heart event: the target is lifted in a big heart while the screen dims ----

// What the heart changes on the own player and the screen, put back however the effect ends
// (its own end, a stop from outside, its list cleared on a map change).
class HeartHold {
public:
    explicit HeartHold(std::weak_ptr<MainObject> lifted) : lifted_(std::move(lifted)) {
        const auto t = lifted_.lock();
        // The test for a target comes first, so that a missing target and a missing player do not
        // count as a match.
        ownPlayer_ = t && t == GameScreenState::player;
        if (CanvasScreens::gameScr) CanvasScreens::gameScr->beginPaintSpec();
        if (ownPlayer_) Player::isSendMove = false;
    }
    // A copy would have its own released_ flag and undo the hold a second time when destroyed.
    HeartHold(const HeartHold&) = delete;
    HeartHold& operator=(const HeartHold&) = delete;
    ~HeartHold() { release(); }
    bool ownPlayer() const { return ownPlayer_; }
    void release() {
        if (released_) return;
        // Set before anything is undone, so the destructor does nothing after stepHeart has
        // released the hold; a later change to isSendMove or the target's height is left alone.
        released_ = true;
        if (ownPlayer_) Player::isSendMove = true;
        if (const auto t = lifted_.lock()) t->dy = 0;
        if (CanvasScreens::gameScr) CanvasScreens::gameScr->isPaintNormal();
    }

private:
    // Weak, so the hold does not keep a removed target alive; release then skips the height.
    std::weak_ptr<MainObject> lifted_;
    bool ownPlayer_ = false;
    bool released_ = false;
};

// The cast is unchecked and fits only effects whose heldState was filled by setUpHeart. It gives
// null when nothing is held.
HeartHold* heartHold(Effect_End& e) { return static_cast<HeartHold*>(e.heldState.get()); }

void setUpHeart(Effect_End& e) {
    const auto t = target(e);
    if (!t) return;
    // The effect owns the hold, so destroying the effect also restores the player and the screen.
    e.heldState = std::make_shared<HeartHold>(t);
    castPose(t, 265);
    e.fraImgEff = strip(SHEET_HEART_SMALL);
    e.fraImgSubEff = strip(SHEET_HEART_BIG);
    e.fraImgSub2Eff = strip(SHEET_HEART_GLOW);
    e.fraImgSub3Eff = strip(SHEET_HEART_SPARKS);
    e.fRemove = 190;
    // The big heart and the glow stay at this point, while x and y are moved off for the sparks
    // and later reused by the flying heart.
    e.x1000 = e.x;
    e.y1000 = e.y + 24;
    e.x -= 30;
    e.y -= 60;
    e.timeBegin = MotherCanvas::timeNow;
    e.vx = 0;
    e.vy = -2;
    // The ground ring is an effect of its own because it paints on another level. Its fRemove is
    // also 190, so a change to one lifetime must be made to the other.
    GameScreen::addEffectEnd_ObjTo(END_EF_CARDINAL_HEART_FRIST, 0, t->x, t->y, t->ID, t->typeObject, e.Dir, t);
}
// Lifted to the middle of the body, as the sword hits and the flying heart see it.
int bodyMiddle(const MainObject& t) { return t.y - t.dy - t.hOne / 2; }
EffectThen stepHeart(Effect_End& e) {
    const auto t = target(e);
    const int b = e.f - 1, c = e.f;
    // Three sword hits, at f 100, 105 and 110.
    if (t && (b == 99 || b == 104 || b == 109)) {
        mSound::playSound(Sound_Key::SOUND_EFF_CHEM, mSound::volumeSound);
        GameScreen::addEffectEnd(END_SWORDMAN_3, 0, t->x, bodyMiddle(*t), e.Dir, t);
    }
    if (b == 19) e.vy = 0;
    // The lift grows by a pixel every ten ticks: 1 at f 31, 2 at f 40, 9 from f 110. It stays at 9
    // until the hold is released.
    if (t && c >= 31 && c <= 119) t->dy = (c - 20) / 10;
    e.x += e.vx;
    e.y += e.vy;
    if (t && c == 114) {
        // From here x and y are in hundredths of a pixel, so the flying heart can drift by half a
        // pixel a tick; paintHeart divides by 100. The sparks that read x and y as pixels have
        // stopped by f 59.
        e.x = t->x * 100;
        e.y = bodyMiddle(*t) * 100;
        e.vx = t->type_left_right != 0 ? 50 : -50;
        e.vy = -15;
    }
    if (c >= e.fRemove) {
        HeartHold* hold = heartHold(e);
        // Only the player who was lifted gets the tab screen; for other viewers the effect just
        // ends.
        if (hold && hold->ownPlayer() && CanvasScreens::tabAllScr) {
            const auto& tab = CanvasScreens::tabAllScr;
            tab->idSelect = 1;
            tab->Show(CanvasScreens::gameScr);
            tab->typeCurrent = 0;
            if (GameScreenState::player) GameScreenState::player->resetAction();
            GameCanvas::clearAll();
        }
        // Released here and not left to the destructor, since the effect object may outlive this
        // tick.
        if (hold) hold->release();
        e.removeEff();
    }
    return EffectThen::Done;
}
void paintHeart(Effect_End& e, mGraphics& g) {
    if (e.f >= 116 && e.f <= 164) {
        draw(e.fraImgEff, cycle(e.f / 3, e.fraImgEff), e.x / 100, e.y / 100, e.Dir, CENTRE, g);
    }
    // The big heart grows out of the ground, and only once its picture has come.
    const auto& big = e.fraImgSubEff;
    if (big && e.f >= 20) {
        if (const auto img = big->getImageFrame()) {
            // The height shown runs 30, 45, 60, 75, 90 for f 20 to 24. The region is cut from the
            // top of the picture and anchored at its bottom, so the tip appears first and rises.
            const int h = e.f <= 24 ? 15 * e.f - 270 : 90;
            g.drawRegion(img, 0, 0, big->frameWidth, h, 0, static_cast<float>(e.x1000), static_cast<float>(e.y1000),
                         BOTTOM);
        }
    }
    draw(e.fraImgSub2Eff, cycle(e.f / 3, e.fraImgSub2Eff), e.x1000, e.y1000 + 5, e.Dir, BOTTOM, g);
    if (e.f <= 59) draw(e.fraImgSub3Eff, 0, e.x + CRes::random_Am_0(2), e.y, e.Dir, CENTRE, g);
}

void setUpHeartGround(Effect_End& e) {
    e.levelPaint = -1;
    e.fraImgEff = strip(SHEET_HEART_GROUND_RING);
    e.fRemove = 190;
    e.x1000 = e.x;
    // The same 24 pixels as in setUpHeart, to keep the ring under the big heart.
    e.y1000 = e.y + 24;
    e.timeBegin = MotherCanvas::timeNow;
}
void paintHeartGround(Effect_End& e, mGraphics& g) {
    draw(e.fraImgEff, cycle(e.f / 3, e.fraImgEff), e.x1000, e.y1000 - 6, e.Dir, BOTTOM, g);
}

// ---- the goal: a kicked ball drops into the goal under the word ----

std::shared_ptr<FrameImage> packedRows(const char* path, int rows) {
    auto img = mImage::createImage(path);
    // No picture gives a null sheet, not a FrameImage around nothing.
    return img ? std::make_shared<FrameImage>(img, rows) : nullptr;
}
void setUpGoal(Effect_End& e) {
    const auto t = target(e);
    // Without a target there is nowhere to kick from: the goal is dropped.
    if (!t) {
        e.removeEff();
        return;
    }
    e.fraImgEff = packedRows("/eff/goal.png", 4);
    e.fraImgSub2Eff = packedRows("/eff/khungthanh.png", 1);
    e.fraImgSubEff = packedRows("/eff/ball.png", 4);
    e.x = t->x;
    e.y = t->y;
    // create_Speed divides by vMax, so it has to be set before the call. The distance of about 200
    // pixels then takes 20 steps at 10 pixels each.
    e.vMax = 10;
    e.toX = e.x + 200;
    e.toY = e.y - 30;
    e.create_Speed(200, -CRes::random(20) - 30, nullptr);
    // Must come after create_Speed, which stores its 20 steps in fRemove; the other 20 ticks leave
    // time for the ball to drop.
    e.fRemove = 40;
    castPose(t, 280);
    // The goal is placed to the right, so the kicker is turned that way.
    t->Dir = 2;
}
EffectThen stepGoal(Effect_End& e) {
    e.x += e.vx;
    e.y += e.vy;
    if (e.x >= e.toX) {
        // The ball is held at the goal line and sinks toward 20 pixels below toY. vy still acts,
        // so with a vy of -2 the drop is 3 pixels a tick.
        e.x = e.toX;
        if (e.y < e.toY + 20) e.y += 5;
    }
    return EffectThen::Frame;
}
void paintGoal(Effect_End& e, mGraphics& g) {
    if (e.f > 15) draw(e.fraImgEff, e.f % 4, e.toX, e.toY - 50, 0, CENTRE, g);
    draw(e.fraImgSub2Eff, 0, e.toX, e.toY, 0, CENTRE, g);
    // Painted last, so the ball shows in front of the goal.
    draw(e.fraImgSubEff, e.f % 4, e.x, e.y, 0, CENTRE, g);
}

}  // namespace

void registerMarkImpactRows(EffectRegistry& registry) {
    // Each row gives id, label, set-up, step and paint. The rows with a null step set fRemove in
    // their set-up, and those that end by the server's time set timeBegin there; a new row needs
    // one or the other.
    static constexpr EffectRegistry::Impacts::Row rows[] = {
        {END_TOWER_TRU_TREN, "END_TOWER_TRU_TREN", &setUpTowerTop, &stepTowerTop, &paintTowerTop},
        {END_TOWER_TRU_DUOI, "END_TOWER_TRU_DUOI", &setUpTowerFoot, &endByTime, &paintTowerFoot},
        {END_CHOANG_SERVER, "END_CHOANG_SERVER", &setUpStun, nullptr, &paintStun},
        {END_KIET_SUC_SERVER, "END_KIET_SUC_SERVER", &setUpExhaustion, &stepExhaustion, &paintExhaustion},
        {END_BEGIN_EFF_CHIEM_DAO, "END_BEGIN_EFF_CHIEM_DAO", &setUpMarkStart, nullptr, &paintMarkStart},
        {END_KHANG_TAT_CA_SERVER, "END_KHANG_TAT_CA_SERVER", &setUpImmunity, &endByTime, &paintImmunity},
        {END_THA_DEN, "END_THA_DEN", &setUpLantern, &stepLantern, &paintLantern},
        {END_TU_CHOI_TU_THAN, "END_TU_CHOI_TU_THAN", &setUpBanner, &stepBanner, &paintBanner},
        {END_THA_PHAO_HOA, "END_THA_PHAO_HOA", &setUpFirework, &stepFirework, &paintFirework},
        {END_LIGHTING_RED, "END_LIGHTING_RED", &setUpRedLightning, nullptr, &paintRedLightning},
        {END_EF_CARDINAL_HEART, "END_EF_CARDINAL_HEART", &setUpHeart, &stepHeart, &paintHeart},
        {END_EF_CARDINAL_HEART_FRIST, "END_EF_CARDINAL_HEART_FRIST", &setUpHeartGround, nullptr, &paintHeartGround},
        {END_GOAL, "END_GOAL", &setUpGoal, &stepGoal, &paintGoal},
    };
    // Checked while compiling, so a table that fails labelled does not build.
    static_assert(labelled(rows));
    registry.impacts.add(rows);
}
