/*
 * Carries out three messages that put effects on objects: one-off object effects, buffs and
 * special skills. Effect_Obj reads a common head and branches on its kind, and a branch reads
 * further fields only when its kind has them. Most of its branches go through atObject, post or
 * postAt, which end in the game screen's effect calls. Buff builds a MainBuff and gives it to the
 * targets it finds, while SkillSpec either posts effects directly or fires a MainSkill from the
 * object. The order of reads is the layout of the body, so a read can't be moved or dropped alone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "base/myReader.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "effects/ImpactIds.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "skills/Object_Effect_Skill.h"
#include "social/MainClan.h"
#include "ui/CanvasScreens.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"
#include "world/CombatMessages.h"
#include "world/MainBuff.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

using namespace effectids;

// The first two are mark numbers for addEffSpec, the third is an effect number for
// addEffectBuffNew. The last two are the effect numbers that SkillSpec handles apart from its
// general form.
constexpr int kMarkChoang = 1;
constexpr int kMarkBatTu = 11;
constexpr int kBuffDecreasePower = 2060;
constexpr int kSpecDreadnought2 = 10014;
constexpr int kSpecDreadnought4 = 10016;

// Posts an effect at (x, y) through the game screen's queue and budget, bound to the object
// when one is given.
void post(int type, int sub, int x, int y, const std::shared_ptr<MainObject>& bound, int dir, int time) {
    // The two calls take their last arguments in a different order: the bound one has the
    // direction before the object and the time last, the unbound one has the time before the
    // direction.
    if (bound) {
        GameScreen::addEffectEnd_Time(type, sub, x, y, bound->ID, bound->typeObject, dir, bound, time);
    } else {
        GameScreen::addEffectEnd(type, sub, x, y, time, dir, nullptr);
    }
}

// Bound to the object the message names (id, kind), found or not: a missing one leaves the
// effect without a target.
void postAt(int type, int sub, int x, int y, int16_t id, int8_t kind, int dir, int time) {
    GameScreen::addEffectEnd_Time(type, sub, x, y, id, kind, dir, MainObject::get_Object(id, kind), time);
}

// At the own level-up: bag equipment that needs exactly the new level shows its level line met.
void setUpLv(int level) {
    const auto& bag = Player::vecInventory;
    if (!bag) return;
    for (const auto& item : *bag) {
        // Only an exact match counts: at level 20 an item that needs 20 is recoloured, and one
        // that needs 18 or 22 is passed over.
        if (!item || item->typeObject != 3 || item->Lv_RQ != level) continue;
        for (const auto& line : item->vecInfo) {
            if (line && line->colorMain == infoShow::HARDCODE_CHECK_LVRQ) line->color = 4;
        }
    }
}

// Posts at the object's own position and bound to it. The object is used without a test, so
// callers check it first. Without withFacing the direction is 0.
void atObject(int type, const std::shared_ptr<MainObject>& o, bool withFacing, int time = 0, int sub = 0) {
    post(type, sub, o->x, o->y, o, withFacing ? o->Dir : 0, time);
}

// Returns to the game only from the tab screen or the shop screen; with another screen open
// nothing happens. The screens are compared by address, and one that was not made yet is skipped.
void backToGame() {
    const auto cur = CanvasScreens::currentScreen;
    if (!cur || !CanvasScreens::gameScr) return;
    const MainScreen* at = cur.get();
    if ((CanvasScreens::tabAllScr && at == CanvasScreens::tabAllScr.get()) ||
        (CanvasScreens::tabShopScr && at == CanvasScreens::tabShopScr.get())) {
        CanvasScreens::gameScr->Show();
    }
}

// The object must exist for the cases that use it without testing it.
MainObject& need(const std::shared_ptr<MainObject>& o) {
    // The throw ends the handling of this message, but effects posted before it stay.
    if (!o) throw std::runtime_error("object effect for a missing object");
    return *o;
}

// An object without a crew belongs to none, so it counts as outside whatever number is asked for.
bool ofCrew(const MainObject& o, int16_t crew) { return o.clan && o.clan->ID == crew; }

template <class Fn>
void eachPlayer(Fn fn) {
    // The list holds other kinds of objects too, so the kind is tested. Players already marked for
    // removal are left out.
    for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i) {
        const auto p = GameScreenState::vecPlayers.elementAt(i);
        if (p && p->typeObject == MainObject::CAT_PLAYER && !p->isRemove) fn(p);
    }
}

}  // namespace

int CombatMessages::critterSubType(int templateId, bool success) {
    int sub = 0;
    switch (templateId) {
        case 180: sub = 0; break;
        case 181: sub = 1; break;
        case 182: sub = 2; break;
        case 193: sub = 3; break;
        case 233: sub = 4; break;
        case 234: sub = 5; break;
        case 235: sub = 6; break;
        case 577: sub = 7; break;
        case 611: return 24;
        default: sub = 0; break;
    }
    // A failure uses the same number moved up by 10: template 193 gives 3 on success and 13 on
    // failure. Template 611 returned 24 earlier in both cases, and an unlisted template shares 0
    // with template 180.
    return success ? sub : sub + 10;
}

void CombatMessages::Effect_Obj(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const int16_t id = dis.readShort();
    const int8_t cat = dis.readByte();
    const int16_t time = dis.readShort();
    // Looked up with get_Object and not with usable, so an object is also taken when its
    // returnAction is true. The result may be null, and each branch decides whether that skips the
    // effect or throws.
    const auto o = MainObject::get_Object(id, cat);
    const bool own = o && o == GameScreenState::player;
    switch (kind) {
        case 0:
            if (own) {
                // Help step 13 goes first: the level 20 help is only added when the player is not
                // at that step.
                if (GameScreenState::indexHelp == 13) {
                    GameScreen::addHelp(13, 0);
                } else if (o->Lv == 20) {
                    GameScreen::addHelp(19, 0);
                }
                setUpLv(o->Lv);
            }
            // The level-up effect is shown for other objects too; only the help and the bag lines
            // above are for the own player. A missing object throws here, and nothing has changed
            // by then because own was false.
            atObject(END_UP_LV, o ? o : throw std::runtime_error("no object"), true);
            break;
        case 1:
            if (own) backToGame();
            need(o).addEffBuff(3, 165, 0);
            break;
        case 2: {
            const int tx = dis.readShort();
            const int ty = dis.readShort();
            MainObject& obj = need(o);
            // The position arrives in units of 24: 10 becomes 240. The product is formed in 64
            // bits and clamped, so 2000 gives 32767 instead of wrapping 48000 into a negative
            // coordinate. The object is moved first, then gets the buff effect.
            obj.x = clampShort(static_cast<int64_t>(tx) * 24);
            obj.y = clampShort(static_cast<int64_t>(ty) * 24);
            obj.addEffBuff(3, 17, time);
            break;
        }
        case 3:
            if (o) atObject(END_SKILL_CLASS_NAVIGATOR, o, true);
            break;
        case 4:
        case 5: {
            const int16_t id2 = dis.readShort();
            const int8_t cat2 = dis.readByte();
            MainObject& obj = need(o);
            // The effect starts at the first object and takes its facing, but is bound to the
            // second one. Only the first has to exist.
            postAt(kind == 4 ? END_SKILL_CLASS_GUNNER : END_SKILL_CLASS_SWORDMAN, 0, obj.x, obj.y, id2, cat2, obj.Dir,
                   time);
            break;
        }
        case 6: {
            const int16_t id2 = dis.readShort();
            const int8_t cat2 = dis.readByte();
            // A missing second object just goes without its effect. The object from the head is
            // needed afterwards, so the effect may already be posted when need throws.
            if (const auto other = MainObject::get_Object(id2, cat2)) atObject(END_MEDIC_BUFF, other, false);
            need(o).setPetActionFire();
            break;
        }
        case 7: atObject(END_MEDIC_BUFF, o ? o : throw std::runtime_error("no object"), false); break;
        case 8:
        case 9: {
            const int8_t sub = dis.readByte();
            if (!o) throw std::runtime_error("no object");
            atObject(kind == 8 ? END_LITTLE_HP_BOSS : END_LITTLE_DAM_BOSS, o, false, 0, sub);
            break;
        }
        case 10: atObject(END_GLUTTON, o ? o : throw std::runtime_error("no object"), false); break;
        case 11: {
            MainObject& obj = need(o);
            // Posted without an object: only the position is taken from it, and the effect is not
            // bound to it.
            post(END_EFF_BI_BE, 0, obj.x, obj.y, nullptr, 0, 0);
            break;
        }
        case 12:
        // Kind 12 is the success and kind 13 the failure of the same throw, with the same body;
        // they differ only in the sub-type.
        case 13: {
            const int16_t id2 = dis.readShort();
            const int8_t cat2 = dis.readByte();
            const int16_t tem = dis.readShort();
            MainObject& obj = need(o);
            // Aimed at the monster, thrown by the object the message names.
            GameScreen::addEffectEnd_Time(END_CRITTER_BEGIN, critterSubType(tem, kind == 12), obj.x, obj.y, id2, cat2,
                                          0, o, 0);
            break;
        }
        case 14: atObject(END_TOWER_TRU_TREN, o ? o : throw std::runtime_error("no object"), false, time); break;
        case 15: atObject(END_TOWER_TRU_DUOI, o ? o : throw std::runtime_error("no object"), false, time); break;
        case 16:
        case 17:
        case 18: {
            const int16_t crew = dis.readShort();
            // Kinds 16 and 17 act on the players outside the named crew, kind 18 on those inside
            // it. The object from the head is not used, so it may be missing.
            eachPlayer([&](const std::shared_ptr<MainObject>& p) {
                const bool same = ofCrew(*p, crew);
                if (kind == 16 && !same) {
                    p->addEffSpec(kMarkChoang, time);
                    atObject(END_CHOANG_SERVER, p, false, time);
                } else if (kind == 17 && !same) {
                    atObject(END_BEGIN_EFF_CHIEM_DAO, p, false, time, 0);
                    // This effect gets a tenth of the time, by whole division: a time of 305 gives
                    // 30. The one before it gets the full time.
                    atObject(END_KIET_SUC_SERVER, p, false, time / 10);
                } else if (kind == 18 && same) {
                    atObject(END_BEGIN_EFF_CHIEM_DAO, p, false, time, 1);
                    p->addEffSpec(kMarkBatTu, time);
                }
            });
            break;
        }
        case 19: {
            MainObject& obj = need(o);
            // The teleport effect is set at half the object's height and not bound; the second
            // effect is bound to the object and gets a tenth of the time.
            post(END_TELEPORT, 0, obj.x, obj.y - obj.hOne / 2, nullptr, 0, 0);
            atObject(END_KHANG_TAT_CA_SERVER, o, false, time / 10);
            break;
        }
        case 20:
            // Here the screen changes whoever the object is, unlike kinds 1 and 29, which do it
            // for the own player only.
            backToGame();
            atObject(END_THA_DEN, o ? o : throw std::runtime_error("no object"), false);
            break;
        case 21: atObject(END_TU_CHOI_TU_THAN, o ? o : throw std::runtime_error("no object"), false, time); break;
        case 22: atObject(END_LIGHTING_RED, o ? o : throw std::runtime_error("no object"), true); break;
        case 23:
            backToGame();
            atObject(END_THA_PHAO_HOA, o ? o : throw std::runtime_error("no object"), false);
            break;
        case 24: {
            MainObject& obj = need(o);
            post(END_EF_CARDINAL_HEART, 0, obj.x, obj.y - 2, o, 0, 0);
            break;
        }
        case 25:
            backToGame();
            atObject(END_GOAL, o ? o : throw std::runtime_error("no object"), false);
            break;
        case 26:
            // Kept to 16 bits by clamping: a long time must not wrap into a negative one.
            if (o) GameScreen::addEffectBuffNew(o, kBuffDecreasePower, clampShort(static_cast<int64_t>(time) * 100));
            break;
        case 27: {
            const int16_t id2 = dis.readShort();
            const int8_t cat2 = dis.readByte();
            const int16_t image = dis.readShort();
            MainObject& obj = need(o);
            // The bag item's picture rides on the throw.
            GameScreen::addEffectEnd_ObjTo(END_EVENT_CRITTER, 10, obj.x, obj.y, id2, cat2, image, 0, o);
            atObject(END_LIGHTING_RED, o, true);
            break;
        }
        case 28: {
            // The list is the last part of this body, so it can stay unread when there is no
            // object to put it on. A count of zero or below adds nothing.
            if (!o) break;
            const int n = dis.readShort();
            for (int i = 0; i < n; ++i) {
                const int16_t eff = dis.readShort();
                const int ms = dis.readInt();
                o->addDataEff(eff, ms);
            }
            break;
        }
        case 29:
            if (own) backToGame();
            break;
        case 30:
            if (o) {
                // Sets the four effects 13, 14, 15 and 16, each with 5000 as its time; kind 31
                // does the same with 17 and 18.
                for (int e = 13; e <= 16; ++e) o->addDataEff(e, 5000);
            }
            break;
        case 31:
            if (o) {
                o->addDataEff(17, 5000);
                o->addDataEff(18, 5000);
            }
            break;
        default: break;
    }
}

void CombatMessages::Buff(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t show = dis.readByte();
    const int16_t buffId = dis.readShort();
    const int16_t casterId = dis.readShort();
    const int8_t casterKind = dis.readByte();
    const int16_t icon = dis.readShort();
    const int16_t effect = dis.readShort();
    const int time = dis.readInt();
    const int8_t targetKind = dis.readByte();
    // The count is a signed byte, so a negative one gives no targets.
    const int n = dis.readByte();
    if (show == 1) {
        const auto caster = MainObject::get_Object(casterId, casterKind);
        // The own player gets no cast effect from this message, even when it is the caster.
        if (caster && caster != GameScreenState::player) caster->addEffBuff(1, effect, 0);
    }
    auto buff = std::make_shared<MainBuff>(buffId);
    buff->idIcon = icon;
    buff->setTimeBuff(time);
    std::vector<std::shared_ptr<MainObject>> targets;
    for (int i = 0; i < n; ++i) {
        // The kind was read once and holds for all targets; only the id differs. An id that is not
        // found is skipped, and the loop goes on with the next id.
        const auto t = MainObject::get_Object(dis.readShort(), targetKind);
        if (!t) continue;
        if (t == GameScreenState::player) {
            // Attribute lines stand in the body only behind the own player's id, so they have to
            // be read here, before the next target's id. For other targets, reading them would
            // take the following ids for attributes.
            const int m = dis.readByte();
            for (int k = 0; k < m; ++k) {
                const int8_t att = dis.readByte();
                const int16_t value = dis.readShort();
                buff->vecInfoAtt.addElement(std::make_shared<MainInfoItem>(att, value));
            }
        }
        targets.push_back(t);
        // The same MainBuff goes to each target found, and setObjc runs for a target before the
        // buff is added to it.
        buff->setObjc(*t);
        t->AddBuff(buff);
    }
    // The end of the body is optional: without bytes left, or with a marker other than 3, the buff
    // stays without the fruit values.
    if (dis.available() > 0 && dis.readByte() == 3) {
        const int16_t head = dis.readShort();
        const int16_t body = dis.readShort();
        const int16_t leg = dis.readShort();
        buff->setFruitBuff(head, body, leg);
        // The targets got the buff before these three values were read, so they are checked again
        // now.
        for (const auto& t : targets) t->checkBuffFruit();
    }
}

void CombatMessages::SkillSpec(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto o = usable(id, kind);
    // Nothing has been changed yet, so the rest of the body can be left unread.
    if (!o) return;
    const int16_t effect = dis.readShort();
    const int16_t time = dis.readShort();
    const int8_t facingMode = dis.readByte();
    if (effect == kSpecDreadnought2) {
        // This form needs nothing more from the body. The position is 0, 0, so the object is what
        // ties the effect to a place.
        post(END_DREADNOUGHT_2, 0, 0, 0, o, o->Dir, 0);
        return;
    }
    if (effect == kSpecDreadnought4) {
        // Two numbers are skipped to reach the point count. Each point then gets an effect of its
        // own, bound to the same object and with its facing.
        dis.readShort();
        dis.readShort();
        const int n = dis.readByte();
        for (int i = 0; i < n; ++i) {
            const int16_t px = dis.readShort();
            const int16_t py = dis.readShort();
            post(END_DREADNOUGHT_4, 0, px, py, o, o->Dir, 0);
        }
        return;
    }
    auto skill = std::make_shared<MainSkill>(-1, effect);
    skill->setTypeBuff(MainSkill::BUFF_SPEC, effect, time);
    const int16_t sx = dis.readShort();
    const int16_t sy = dis.readShort();
    const int n = dis.readByte();
    mVector<std::shared_ptr<Point>> points;
    for (int i = 0; i < n; ++i) {
        const int16_t px = dis.readShort();
        const int16_t py = dis.readShort();
        points.addElement(std::make_shared<Point>(px, py));
    }
    // Only a facing mode of 2 is passed on; any other value becomes 0.
    skill->setPos(sx, sy, points, facingMode == 2 ? 2 : 0);
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    // The skill's only target is the object that fires it. Position and points are set before the
    // skill is handed over.
    targets.addElement(std::make_shared<Object_Effect_Skill>(o->ID, o->typeObject));
    o->addSkillFire(skill, targets);
}
