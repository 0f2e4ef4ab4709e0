#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/mVector.h"
#include "effects/ImpactIds.h"
#include "effects/MainEffect.h"
#include "effects/SkillEffectIds.h"

class MainObject;
class Point;
class MainSkill;
class Object_Effect_Skill;
class Plash;

// A skill effect in the world: the skill, who used it and the targets it hits. What it does is
// chosen by its effect id (typeEffect, the skill's typeEffSkill).
class Effect_Skill : public MainEffect {
public:
    // Big damage numbers: a miss, a critical hit, and the attacker kinds.
    static constexpr int COLOR_BIG_NUMBER_SMALL_Y = 13;
    static constexpr int COLOR_BIG_NUMBER_SMALL_R = 14;
    static constexpr int COLOR_BIG_NUMBER_SMALL_W = 15;
    static constexpr int COLOR_BIG_CRI = 16;
    static constexpr int COLOR_BIG_MISS = 17;
    // Extra hit codes: critical, armour pierce, reflected damage, HP and MP drain,
    // absorption. Codes up to 17 are status marks.
    static constexpr int TRUE_DAMAGE = 12;
    static constexpr int EFF_SPEC_CRI = effectids::EFF_SPEC_CRI;
    static constexpr int EFF_SPEC_GIAP = effectids::EFF_SPEC_GIAP;
    static constexpr int EFF_SPEC_PHAN = effectids::EFF_SPEC_PHAN;
    static constexpr int EFF_SPEC_HUT_HP = effectids::EFF_SPEC_HUT_HP;
    static constexpr int EFF_SPEC_HUT_MP = effectids::EFF_SPEC_HUT_MP;
    static constexpr int EFF_SPEC_HAP_THU = effectids::EFF_SPEC_HAP_THU;
    static constexpr int COLOR_HAP_THU = 25;
    // Impact kinds the hit codes post.
    static constexpr int END_CRI = effectids::END_CRI;
    static constexpr int END_XUYEN_GIAP = effectids::END_XUYEN_GIAP;
    static constexpr int END_HUT_MP_HP = effectids::END_HUT_MP_HP;
    static constexpr int END_PHAN_DAMAGE = effectids::END_PHAN_DAMAGE;
    // In low graphics another attacker's effect this far (px) from the own player is not run.
    static constexpr int CULL_DISTANCE = 121;
    // ... nor while more fire messages than this wait to be read.
    static constexpr int CULL_FIRE_QUEUE = 30;

    // Against hit records, from the attacker's middle toward the first target's. Made while the
    // next map loads, or without records, it is refused at set-up.
    Effect_Skill(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
                 mVector<std::shared_ptr<Object_Effect_Skill>> targets);
    // The same, started at (startX, startY) instead: its facing is taken from there.
    Effect_Skill(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
                 mVector<std::shared_ptr<Object_Effect_Skill>> targets, int startX, int startY);
    // An area use at (x, y): it faces the skill's direction and aims at its first position.
    Effect_Skill(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& caster, int x, int y);

    std::shared_ptr<MainSkill> skill;
    std::weak_ptr<MainObject> objMain;
    mVector<std::shared_ptr<Object_Effect_Skill>> vecObjBeFire;
    // The object of the first hit record.
    std::weak_ptr<MainObject> objBeFireMain;
    // This effect plays its sounds: always the own player's, one in three of the others'.
    bool isAddSound = false;
    // Sub-kind of the use; an area use takes its buff effect kind.
    int subType = 0;
    // The hit record an effect that strikes its targets one after another works on next.
    int indexObjBefire = 0;
    // Wave counter of an effect that sends out its points in rings.
    int disHard = 0;
    // Lift given to a target each tick of a launch, falling by 2 a tick.
    int giatocFly = 0;
    // Where an effect that carries its attacker away brings it back to (its feet at set-up).
    int xArchor = 0, yArchor = 0;
    // The ticks a shot is drawn for, where its lifetime runs longer than its flight.
    int fPlayFrameSuper = 0;

    // The frame around the effect id's row in the registry's skill family
    // (effects/EffectRegistry.h): the row's set-up when the game screen takes the effect
    // from its queue, its step each tick (f counts from -1, so the first step sees 0), its
    // drawing each frame. An id without a step ends at its first step, showing its results,
    // so it never holds a slot for as long as its attacker lives.
    bool CreateEffectSkill() override;
    void update() override;
    using MainEffect::paint;
    // A failing drawing is skipped for that frame.
    void paint(mGraphics& g) override;
    // Ends the effect: known results are shown as numbers (once), the effect stops.
    void removeEff() override;
    void stopUpdateNormal() override { removeEff(); }

    // Each target record takes the shown figures and extra hit codes of the result with the
    // same object id and kind, else of the first with the same id (ids of different kinds may
    // meet); the HP itself is applied by the caller.
    void replaceHP(const mVector<std::shared_ptr<Object_Effect_Skill>>& results) override;

    // Lowers each target's HP to its result; with numbers also posts the damage number and
    // starts the death of a target left at 0. Records of objects no longer on the map are
    // dropped from the list; dying targets are left alone.
    // Places the attacker at (toX, toY). The own player reports the way there: within 30 px
    // the destination alone, else a position every 20 px of the longer axis and then the
    // destination. The way points of one frame are capped, across all effects, well beyond any
    // dash across the screen, so that far-off positions from the server cannot flood the
    // connection; the destination is always reported.
    void sendMove(int fromX, int toXNew, int fromY, int toYNew);
    static constexpr int MOVE_STEP = 20;
    static constexpr int SHORT_DASH = 30;
    static constexpr int MAX_WAY_POINTS_PER_FRAME = 96;
    static void resetStatics();

    // Plays the sound only when this effect plays its sounds.
    void addSound(int id) const;
    // The buff sound of the attacker's class.
    void addSoundBuff() const;
    // The short buff sound of the attacker's class.
    void addSoundBuffShort() const;

    // The monsters within 31 px of the own player take its hit: pushed on in the effect's
    // direction by how far past 22 px they stand, and sent recoiling.
    void knockBackTargets();
    static constexpr int KNOCK_REACH = 31;
    static constexpr int KNOCK_REST = 22;

    // The numbers and extra-hit impacts of the records whose objects are there and not busy.
    void AddNumAndEffPlus(const mVector<std::shared_ptr<Object_Effect_Skill>>& records);
    // Applies a record's extra hit codes to the hit object; true when a critical mark was
    // posted. The code arrays are walked to the shortest of the three.
    static bool setAddEffPlus(const Object_Effect_Skill& record, const std::shared_ptr<MainObject>& hit,
                              const std::shared_ptr<MainObject>& attacker, const std::shared_ptr<MainObject>& owner);
    // The index of the absorption code in the record, after posting its impact at the target;
    // -1 when it has none.
    static int HasHapThuEffPlus(const Object_Effect_Skill& record, const std::shared_ptr<MainObject>& target,
                                const std::shared_ptr<MainObject>& attacker, const std::shared_ptr<MainObject>& owner);

    static void setHP_New(mVector<std::shared_ptr<Object_Effect_Skill>>& records,
                          const std::shared_ptr<MainObject>& attacker, bool isShowNum);

    // ---- moves the frame scripts share ----
    static constexpr int16_t EFF_DAN_FOCUS = effectids::EFF_DAN_FOCUS;
    static constexpr int16_t EFF_TRAI_SUC_MANH_XOAY_NUOC = effectids::EFF_TRAI_SUC_MANH_XOAY_NUOC;
    static constexpr int16_t END_NO_DAT = effectids::END_NO_DAT;
    static constexpr int16_t END_PARTICAL_VL = effectids::END_PARTICAL_VL;
    static constexpr int16_t END_ROCK_NEW = effectids::END_ROCK_NEW;
    static constexpr int16_t END_BIG_NO_DAT = effectids::END_BIG_NO_DAT;
    static constexpr int16_t END_EF_TRAI_SUC_MANH_VU_TRU = effectids::END_EF_TRAI_SUC_MANH_VU_TRU;
    // Moving points of the frame scripts; emptied at the end.
    mVector<std::shared_ptr<Point>> VecEff, VecSubEff;
    // Horizontal offsets of bullet start points.
    static constexpr std::array<int16_t, 7> posSmock = {0, 50, 75, 100, 20, 110, 30};
    // A homing bullet's heading in degrees (0 = +x, 90 = down) and its last velocity in
    // 1/1024 px per frame; its speed and step count are va and life.
    int gocT_Arc = 0;
    int vX1000 = 0, vY1000 = 0;
    // The maelstrom's burst at its foot has been posted.
    int tickadd = 0;
    // Three (dx, dy) offsets of a drawing's stages, dx on the target's side.
    std::array<std::array<int, 2>, 3> plusxy{};
    // One step of a homing bullet that turns toward objBeFireMain and speeds up; its flight
    // ends (f = fRemove) on arrival, on losing its target or after fRemove steps.
    void updateAngleXP();
    // The maelstrom's frame script: bullets at its targets every 20 ticks, stones flying in,
    // the rising pillar and its spray.
    void updateHoDen();
    // A still point at (x, y) in VecEff.
    void addPoint(int px, int py);
    // Homing bullets at each target, from above the effect's point.
    void addFocusBullets(int perRecord);

    // ---- attacker state an effect takes over while it runs ----
    // Each override is noted, and removeEff gives it back however the effect ends (its last
    // frame, the attacker's death, a map change), unless another live effect of the same
    // attacker still holds it.
    enum Override : uint8_t {
        OVR_HIDDEN = 1,
        OVR_WEAPON = 2,
        OVR_MOVE_REPORTS = 4,
        OVR_POSE = 8,
        OVR_SPECIAL_PAINT = 16,
        OVR_OFFSETS = 32,
        OVR_LEGS = 64,
        OVR_BLOCK = 128,
    };
    uint8_t overrides = 0;
    void hideAttacker(bool hidden);
    void showAttackerWeapon(bool shown);
    // The attacker drawn without its legs, or with them again.
    void showAttackerLegs(bool shown);
    // Draws the attacker shifted (dx) and lifted (dy); back on its feet at the end.
    void offsetAttacker(int dx, int dy);
    // The own player's position reports stay off until the end.
    void holdMoveReports();
    // The attacker's running cast pose holds its frame until the end.
    void holdPose();
    // The own player's movement input stays blocked until the end.
    void blockOwnMovement();
    // The game screen's special view until the end.
    void beginSpecialPaint();
    // Ends every skill effect of a list that is about to be dropped: attackers get their
    // state back, no numbers are shown.
    static void dropAll(const mVector<std::shared_ptr<MainEffect>>& list);

private:
    struct StartPoint {
        int x, y;
    };
    Effect_Skill(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
                 mVector<std::shared_ptr<Object_Effect_Skill>> targets, std::optional<StartPoint> start);
    // The damage number of one record at its target.
    static void postNumber(const Object_Effect_Skill& r, const MainObject& target, const MainObject* attacker,
                           bool critical);
    bool numbersShown = false;
    std::weak_ptr<Plash> heldPose;
    // Gives back the overrides this effect holds.
    void restoreAttacker();
    bool heldByOther(uint8_t what) const;
};
