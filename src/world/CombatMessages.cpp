/*
 * Applies the combat messages to the objects in the world: deaths and revivals, HP and MP,
 * experience, PK state, trigger skills, scores and item drops. registerRoutes ties each command to
 * its handler; a handler reads the body in order, looks the object up by id and kind, stores the
 * new values and, where needed, posts floating numbers or effects through GameScreen. The own
 * player is known by comparing with GameScreenState::player and gets the extra notices, sounds and
 * help steps. The two HP handlers share the row offset kept in ReadMessenge, which stepLechY moves
 * on after each message.
 */
#include "world/CombatMessages.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/myReader.h"
#include "effects/EffectNum.h"
#include "effects/Effect_Spec.h"
#include "effects/ImpactIds.h"
#include "engine/MotherCanvas.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mSound.h"
#include "items/Item_Skill_Eff.h"
#include "items/MainQuest.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MainHelp.h"
#include "skills/DelaySkill.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/CanvasScreens.h"
#include "ui/ChatLines.h"
#include "ui/MainScreen.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/BigBossPrimeval.h"
#include "world/Camera.h"
#include "world/Item_Drop.h"
#include "world/MainObject.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

namespace {

// Where drops appear when neither their source nor their owner is found.
constexpr int kDefaultDropX = 456;
constexpr int kDefaultDropY = 240;

// The server's number turned round for a lost amount; the lowest int has no opposite and
// stays the highest.
int negated(int v) { return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v; }

}  // namespace

// Gives null both for an object that is not there and for one whose returnAction is true, so
// callers need a single test. Most of them then drop the message; diePlayer goes on without a
// killer.
std::shared_ptr<MainObject> CombatMessages::usable(int id, int8_t kind) {
    auto o = MainObject::get_Object(id, kind);
    if (!o || o->returnAction()) return nullptr;
    return o;
}

// Takes 64 bits so that callers can pass a product that would not fit 16 bits: 40000 becomes 32767
// and -40000 becomes -32768.
int16_t CombatMessages::clampShort(int64_t v) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// 50 gives "+50" and -50 gives "-50", since a negative number brings its own sign; zero has none.
// The 64-bit parameter also holds the difference of any two ints.
std::string CombatMessages::signedText(int64_t change) {
    return change > 0 ? "+" + std::to_string(change) : std::to_string(change);
}

void CombatMessages::stepLechY(ReadMessenge& reader) {
    // The offset runs 0, 10, 20 and then 0 again, because 30 is past the limit. Numbers from
    // messages that follow each other closely thus start at different heights.
    reader.lechYNum += 10;
    if (reader.lechYNum > 20) reader.lechYNum = 0;
}

// ---------------------------------------------------------------- deaths and revivals

void CombatMessages::diePlayer(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t killerId = dis.readShort();
    const int8_t killerKind = dis.readByte();
    const int16_t victimId = dis.readShort();
    const int8_t victimKind = dis.readByte();
    const int16_t pointPk = dis.readShort();
    const auto killer = usable(killerId, killerKind);
    // The killer's PK points are updated even if the victim turns out to be missing or dead
    // already.
    if (killer && killerKind == MainObject::CAT_PLAYER) killer->pointPk = pointPk;
    const auto victim = usable(victimId, victimKind);
    // A victim without HP is left alone, so a second message for the same death does not start it
    // again.
    if (!victim || victim->Hp <= 0) return;
    victim->Hp = 0;
    // The killer may be null here, when it is missing or not usable.
    victim->beginDie(killer);
    const bool own = victim == GameScreenState::player;
    // The own death is heard each time. Another player's is heard only when the draw gives 0, and
    // a monster's is not played here.
    if (own || (victimKind == MainObject::CAT_PLAYER && CRes::random(3) == 0)) {
        const bool navigator = victim->clazz == MainObject::CLASS_NAVIGATOR;
        mSound::playSound(navigator ? Sound_Key::SOUND_EFF_GAI_CHET : Sound_Key::SOUND_EFF_TRAI_CHET,
                          mSound::volumeSound);
    }
}

void CombatMessages::Revice_Player(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto o = usable(id, kind);
    if (!o) return;
    // Only the maxima come with the message; they are stored before Reveive runs.
    o->maxHp = dis.readInt();
    o->maxMp = dis.readInt();
    o->Reveive();
}

void CombatMessages::MonsterDie(const std::shared_ptr<Message>& msg) {
    const int16_t id = msg->dis->readShort();
    const auto o = MainObject::get_Object(id, MainObject::CAT_MONSTER);
    if (!o) return;
    const auto& cam = MainScreen::cameraMain;
    const int xCam = cam ? cam->xCam : 0;
    // Only a monster outside the view to the left or right dies here. With xCam 300 and a width of
    // 400, one at 300 or 700 still counts as in view and is left as it is. Without a camera the
    // view starts at 0.
    if (o->x < xCam || o->x > xCam + MotherCanvas::w) {
        o->Hp = 0;
        o->beginDie(nullptr);
    }
}

// ---------------------------------------------------------------- HP and MP

void CombatMessages::updateParty(const MainObject& o, bool firstOnly) {
    for (const auto& row : Player::vecParty) {
        // Rows are matched by id alone, so callers make sure the object is a player. They also
        // store its new HP first, because the row is filled from the object.
        if (!row || row->id != o.ID) continue;
        row->updateHP(o.Hp, o.maxHp, o.Lv);
        if (firstOnly) return;
    }
}

void CombatMessages::update_MP_HP(const std::shared_ptr<Message>& msg) {
    ReadMessenge& reader = ReadMessenge::gI();
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto o = usable(id, kind);
    if (!o) return;
    const bool own = o == GameScreenState::player;
    // The new maximum, the new value and the change arrive separately. The change is only used for
    // the floating number; the value is stored as sent, not worked out from the change.
    o->maxHp = dis.readInt();
    const int hp = dis.readInt();
    const int hpChange = dis.readInt();
    // Three quarters of the height above the object's position, less the shared offset. The
    // division comes first and drops the remainder: for y 200, height 50 and offset 10 this is 200
    // - 10 - 36 = 154.
    const int yNum = o->y - reader.lechYNum - (o->hOne / 4) * 3;
    if (hpChange != 0 && own) GameScreen::addEffectNum(signedText(hpChange), o->x - 12, yNum, COLOR_PLUS_HP);
    o->Hp = hp;
    // HP above zero on an object in its death action brings it back, without a separate revive
    // message. The test needs the new HP, so it comes after the assignment.
    if (o->Action == MainObject::AC_DIE && o->Hp > 0) o->Reveive();
    if (kind == MainObject::CAT_PLAYER) updateParty(*o, false);
    // A monster's body ends with the HP values. Reading MP for it would run past the end.
    if (kind != MainObject::CAT_MONSTER) {
        o->maxMp = dis.readInt();
        const int mp = dis.readInt();
        const int mpChange = dis.readInt();
        // HP numbers start 12 to the left and MP numbers 12 to the right, so both can be shown at
        // the same height.
        if (mpChange != 0 && own) GameScreen::addEffectNum(signedText(mpChange), o->x + 12, yNum, COLOR_PLUS_MP);
        o->Mp = mp;
    }
    stepLechY(reader);
}

// Differs from update_MP_HP in three ways: a style byte comes before the values, numbers are shown
// for any usable object and not just the own one, and HP and MP are stored only when their change
// is not zero. The maxima are stored in either case.
void CombatMessages::update_MP_HP_Eff(const std::shared_ptr<Message>& msg) {
    ReadMessenge& reader = ReadMessenge::gI();
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto o = usable(id, kind);
    if (!o) return;
    const int8_t style = dis.readByte();
    o->maxHp = dis.readInt();
    const int hp = dis.readInt();
    const int hpChange = dis.readInt();
    const int yNum = o->y - reader.lechYNum - (o->hOne / 4) * 3;
    if (hpChange != 0) {
        o->Hp = hp;
        // This style hands the bare number to the big-number effect, above the object's full
        // height; the others show a signed text.
        if (style == EFF_MP_HP_PHAN_DAM) {
            GameScreen::addEffectNumBig_NEW_AP(hpChange, 0, o->x, o->y - o->hOne, COLOR_BIG_NUMBER_SMALL_G);
        } else {
            GameScreen::addEffectNum(signedText(hpChange), o->x - 12, yNum, COLOR_PLUS_HP);
        }
    }
    if (o->Action == MainObject::AC_DIE && o->Hp > 0) o->Reveive();
    // Here only the first matching party row is updated.
    if (kind == MainObject::CAT_PLAYER) updateParty(*o, true);
    if (kind != MainObject::CAT_MONSTER) {
        o->maxMp = dis.readInt();
        const int mp = dis.readInt();
        const int mpChange = dis.readInt();
        if (mpChange != 0) {
            o->Mp = mp;
            GameScreen::addEffectNum(signedText(mpChange), o->x + 12, yNum, COLOR_PLUS_MP);
        }
    }
    stepLechY(reader);
}

void CombatMessages::addHP_EffSkill(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int hp = dis.readInt();
    const int maxHp = dis.readInt();
    const int16_t mark = dis.readShort();
    const int16_t markTime = dis.readShort();
    const auto o = usable(id, kind);
    if (!o) return;
    o->maxHp = maxHp;
    // The change is not sent but worked out from the HP known so far, so this must run before the
    // new value is stored: 80 known and 100 sent shows "+20". The subtraction is done in 64 bits,
    // so it can't overflow.
    if (hp != o->Hp) {
        GameScreen::addEffectNum(signedText(static_cast<int64_t>(hp) - o->Hp), o->x, o->y - (o->hOne / 4) * 3,
                                 COLOR_PLUS_HP);
    }
    o->Hp = hp;
    // A mark of -1 means that none is set.
    if (mark != -1) o->addEffSpec(mark, markTime);
    // For the own player the current position is passed on as well, after HP and mark are in
    // place.
    if (o == GameScreenState::player) WorldRequests::Obj_Move(o->x, o->y);
}

// ---------------------------------------------------------------- experience

namespace {

void floatXp(const std::shared_ptr<MainObject>& o, int xp, const char* suffix, int8_t color, const char* chatPrefix) {
    const bool own = o == GameScreenState::player;
    // With low graphics only the own gain floats up. The chat line is for the own player only and
    // depends on isShowTextTab.
    if (!MotherCanvas::lowGraphic || own)
        GameScreen::addEffectNum(std::to_string(xp) + suffix, o->x, o->y - o->hOne, color);
    if (own && GameScreen::isShowTextTab) {
        ChatLines::addLine(T::tabTestAdmin, chatPrefix + std::to_string(xp), ChatLines::Kind::Notice);
    }
}

}  // namespace

void CombatMessages::Set_XP(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const auto o = usable(dis.readShort(), MainObject::CAT_PLAYER);
    if (!o) return;
    const int16_t percent = dis.readShort();
    // At level 100 the percentage goes into a field of its own, and percentLv keeps its last
    // value.
    if (o->Lv == 100) {
        o->percentThongThao = percent;
    } else {
        o->percentLv = percent;
    }
    floatXp(o, dis.readInt(), "xp", COLOR_XP, "+Xp: ");
}

void CombatMessages::Set_XP_Skill(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const auto o = usable(dis.readShort(), MainObject::CAT_PLAYER);
    if (!o) return;
    // Unlike Set_XP there is no percentage in this body: the amount follows the id directly.
    floatXp(o, dis.readInt(), "xp", COLOR_XP_SKILL, "+XpSkill: ");
}

void CombatMessages::updateXP_Arena(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const auto o = MainObject::get_Object(dis.readShort(), MainObject::CAT_PLAYER);
    if (!o) return;
    // Starts from 0, so a rank above 10 ends with this colour. Rank 1 gives 6, ranks 2 and 3 give
    // 1, and ranks 4 to 10 give 4.
    o->colorXPArena = 0;
    o->xpArena = dis.readInt();
    const int8_t rank = dis.readByte();
    if (rank == 1) {
        o->colorXPArena = 6;
    } else if (rank == 2 || rank == 3) {
        o->colorXPArena = 1;
    } else if (rank <= 10) {
        o->colorXPArena = 4;
    }
}

// ---------------------------------------------------------------- PK

void CombatMessages::update_PK(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const auto o = usable(dis.readShort(), MainObject::CAT_PLAYER);
    if (!o) return;
    const int8_t typePK = dis.readByte();
    const int8_t pirate = dis.readByte();
    const int8_t hideHat = dis.readByte();
    // The old mode is kept before it is overwritten, since the notice below depends on both.
    const int8_t oldPK = o->typePK;
    o->typePK = typePK;
    o->typePirate = pirate;
    o->isDonotShowHat = hideHat;
    if (o == GameScreenState::player) {
        // The command may not have been made yet. Its caption follows the new mode, so it is set
        // at each message for the own player.
        if (const auto game = CanvasScreens::gameScr; game && game->cmdSetDosat)
            game->cmdSetDosat->caption = typePK == MainObject::PK_DOSAT ? T::tatDosat : T::Dosat;
        // On this map the mode just received is also passed to Set_PK.
        if (LoadMap::specMap == LoadMap::MAP_THACH_DAU) WorldRequests::Set_PK(typePK, 1);
        if (oldPK == MainObject::PK_DOSAT) {
            Interface_Game::addInfoPlayerNormal(T::tatdosat, mFont::tahoma_7_yellow);
        } else if (typePK == MainObject::PK_DOSAT) {
            Interface_Game::addInfoPlayerNormal(T::batdosat, mFont::tahoma_7_yellow);
        }
    }
    // One number is skipped to reach the last two bytes. They apply to any player, not just the
    // own one.
    dis.readShort();
    o->isDonotShowWeaponF = dis.readByte();
    o->typeColor7 = dis.readByte();
}

void CombatMessages::update_List_Pk(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.readByte();
    // The ids are gathered apart and replace the old list in one step, so a read that throws
    // half-way leaves the old list whole. A count of zero empties it.
    std::vector<int16_t> ids;
    for (int i = 0; i < n; ++i) ids.push_back(dis.readShort());
    Player::msattam = std::move(ids);
}

void CombatMessages::Skill_Map_Train(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const auto o = MainObject::get_Object(dis.readShort(), MainObject::CAT_PLAYER);
    if (!o) return;
    const int n = dis.readByte();
    std::vector<int16_t> skills;
    for (int i = 0; i < n; ++i) skills.push_back(dis.readShort());
    // Replaced as a whole and only after the last read, as in update_List_Pk.
    o->mSkillMapTrain = std::move(skills);
}

// ---------------------------------------------------------------- trigger skills

void CombatMessages::Eff_Kich_An(const std::shared_ptr<Message>& msg) {
    constexpr int kEndKichAn = effectids::END_KICH_AN;
    constexpr int kMarkBatTu = 11;
    constexpr int kMarkCriticalLt = 12;
    constexpr int kKichAnIcon = 400;
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const int16_t cooldown = dis.readShort();
    const int16_t id = dis.readShort();
    const int8_t cat = dis.readByte();
    // Skipped to reach the value behind it.
    dis.readByte();
    const int valueA = dis.readInt();
    const auto first = MainObject::get_Object(id, cat);
    const bool own = first && first == GameScreenState::player;
    // Kind 11 shows no launch effect and starts no cooldown; it only has its number in the switch
    // below.
    if (first && kind != 11) {
        GameScreen::addEffectEnd_ObjTo(kEndKichAn, kind, first->x, first->y - 50, first->ID, first->typeObject, 0,
                                       first);
        if (own) {
            // The cooldown is kept under the base index plus the kind, so each kind has its own.
            // The time sent is multiplied by 1000: 5 becomes 5000.
            const int index = Item_Skill_Eff::INDEX_KICH_AN + kind;
            if (const auto& hud = GameScreenState::interfaceGame) {
                hud->addEffCurrent(std::make_shared<Item_Skill_Eff>(static_cast<int16_t>(kKichAnIcon + kind), kind,
                                                                    Item_Skill_Eff::INDEX_KICH_AN));
            }
            Player::setDelaySkill(index, cooldown * 1000, true, 0);
        }
    }
    const int16_t id2 = dis.readShort();
    const int8_t cat2 = dis.readByte();
    const int8_t mark = dis.readByte();
    const int valueB = dis.readInt();
    const auto second = MainObject::get_Object(id2, cat2);
    const auto bigOver = [](const std::shared_ptr<MainObject>& o, int value, int colour) {
        if (o) GameScreen::addEffectNumBig_NEW_AP(value, 0, o->x, o->y - o->hOne, colour);
    };
    // Adds the mark to the object's list itself instead of going through addEffSpec, and passes
    // the time as a full int.
    const auto markDirect = [](const std::shared_ptr<MainObject>& o, int type, int time) {
        if (o) o->vecEffspec.addElement(std::make_shared<Effect_Spec>(o, type, time));
    };
    switch (kind) {
        case 0: markDirect(first, kMarkBatTu, valueA); break;
        case 1:
        case 6:
        case 11: bigOver(first, valueA, COLOR_BIG_NUMBER_SMALL_EFF_R); break;
        case 2:
        case 10:
            // The value is clamped to 16 bits here, so 40000 becomes 32767 and does not turn
            // negative.
            if (second) second->addEffSpec(mark, clampShort(valueB));
            break;
        // The amount is sent as a positive number and shown as a loss: 50 appears as -50.
        case 3: bigOver(second, negated(valueB), COLOR_BIG_NUMBER_SMALL_EFF_B); break;
        case 4: bigOver(second, negated(valueB), COLOR_BIG_NUMBER_SMALL_EFF_R); break;
        case 5: markDirect(first, kMarkCriticalLt, valueA); break;
        case 8:
        case 9:
            if (own) {
                // Only entries with typeSkill 1 and time left are set to 0, and they stay in the
                // table. This is for the own player alone, as the table holds its delays.
                for (const auto& [key, delay] : Player::delaySkill.GetEnumerator()) {
                    if (delay && delay->typeSkill == 1 && delay->value > 0) delay->value = 0;
                }
            }
            break;
        // A kind without a case, such as 7, has just the launch effect and the cooldown from
        // above.
        default: break;
    }
}

void CombatMessages::Count_Kick_Ava(const std::shared_ptr<Message>& msg) {
    constexpr size_t kSlots = 20;
    constexpr int kKichAnIcon = 400;
    myReader& dis = *msg->dis;
    const int8_t id = dis.readByte();
    const int8_t count = dis.readByte();
    auto& slots = Interface_Game::mCountKichAn;
    // A table of another size is made anew with 20 empty slots, which also covers the first use.
    if (slots.size() != kSlots) slots.assign(kSlots, nullptr);
    // Slots are filled from the front and not emptied here, so the first empty one means that the
    // id is not in the table yet, and it is taken for it. If all 20 hold other ids, the message
    // changes nothing.
    for (auto& slot : slots) {
        if (!slot) {
            auto item = std::make_shared<Item_Skill_Eff>(static_cast<int16_t>(kKichAnIcon + id), id,
                                                         Item_Skill_Eff::INDEX_KICH_AN);
            item->setColorKickAn();
            item->numPotion = count;
            slot = item;
            return;
        }
        if (slot->ID == id) {
            slot->numPotion = count;
            return;
        }
    }
}

// ---------------------------------------------------------------- scores, titles, gifts

void CombatMessages::updatePoint_WorldWar(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const auto o = MainObject::get_Object(dis.readShort(), MainObject::CAT_PLAYER);
    if (!o) return;
    o->checkWW = dis.readByte();
    o->killWW = dis.readShort();
    o->deadWW = dis.readShort();
}

void CombatMessages::getThanhTich(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto o = usable(id, kind);
    if (!o) return;
    o->thanhtichPvP = dis.readByte();
    o->thanhtichLv = dis.readByte();
    o->indexFullSet = dis.readByte();
}

void CombatMessages::listGiftArea(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.readByte();
    for (int i = 0; i < n; ++i) {
        const int16_t id = dis.readShort();
        const int16_t icon = dis.readShort();
        const int8_t cat = dis.readByte();
        const int16_t amount = dis.readShort();
        // The entry has been read in full by now, so a missing player loses only its own gift, and
        // the next entry is still read from the right place.
        if (const auto o = MainObject::get_Object(id, MainObject::CAT_PLAYER)) o->addChatItem(icon, cat, amount);
    }
}

// ---------------------------------------------------------------- drops

CombatMessages::RingStep CombatMessages::ringOf(int index) {
    // Gives the radius and the angle between neighbours. The first ring takes 8 drops at 45
    // degrees and the second 12 at 30, both a full circle of 360. The third takes 16 at 22, which
    // makes 352. All further drops share the ring of radius 100.
    if (index < 8) return {40, 45};
    if (index < 20) return {60, 30};
    if (index < 36) return {80, 22};
    return {100, 15};
}

void CombatMessages::Item_Drop(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    struct Entry {
        int16_t id;
        int8_t cat;
        int16_t icon;
        int8_t colour;
        std::string name;
    };
    const int n = dis.readByte();
    std::vector<Entry> entries;
    // The list comes before the source and the owner in the body, so the entries are held until
    // the starting point is known.
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.id = dis.readShort();
        e.cat = dis.readByte();
        e.icon = dis.readShort();
        e.colour = dis.readByte();
        e.name = dis.readUTF();
        entries.push_back(std::move(e));
    }
    const int16_t sourceId = dis.readShort();
    const int8_t sourceKind = dis.readByte();
    const int16_t ownerId = dis.readShort();
    int sx = kDefaultDropX;
    int sy = kDefaultDropY;
    // The starting point is the source if it is found, otherwise the owner, otherwise the fixed
    // place.
    if (const auto src = MainObject::get_Object(sourceId, sourceKind)) {
        sx = src->x;
        sy = src->y;
    } else if (const auto owner = MainObject::get_Object(ownerId, MainObject::CAT_PLAYER)) {
        sx = owner->x;
        sy = owner->y;
    }
    // Up to three drops are made without a landing point; from four on they are spread over rings.
    if (entries.size() < 4) {
        for (const auto& e : entries) {
            // The leading :: is needed: inside this method the bare name means the handler itself,
            // not the class.
            GameScreen::addPlayer(std::make_shared<::Item_Drop>(e.id, e.cat, e.name, sx, sy, e.icon, e.colour));
        }
        return;
    }
    int angle = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto ring = ringOf(static_cast<int>(i));
        // Each ring starts at a random angle of its own. At index 8 the radius changes from 40 to
        // 60, so a new angle is drawn; within a ring it only grows by the step.
        if (i == 0 || ringOf(static_cast<int>(i) - 1).radius != ring.radius) angle = CRes::random(ring.step);
        // Sine and cosine come scaled by 1000. Multiplying before dividing keeps the fraction:
        // radius 40 with a cosine of 500 gives 40 * 500 / 1000 = 20.
        const int tx = sx + ring.radius * CRes::getcos(angle) / 1000;
        const int ty = sy + ring.radius * CRes::getsin(angle) / 1000;
        const auto& e = entries[i];
        GameScreen::addPlayer(std::make_shared<::Item_Drop>(e.id, e.cat, e.name, sx, sy, e.icon, e.colour, tx, ty));
        angle += ring.step;
    }
}

void CombatMessages::GetItemMap(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t cat = dis.readByte();
    const int16_t pickerId = dis.readShort();
    const auto drop = usable(id, cat);
    if (!drop) return;
    const auto picker = usable(pickerId, MainObject::CAT_PLAYER);
    // Without a picker there is nobody for the drop to go to, so it is just marked for removal.
    if (!picker) {
        drop->isRemove = true;
        return;
    }
    const bool own = picker == GameScreenState::player;
    if (own) {
        if (GameScreenState::indexHelp == 9) MainHelp::setNextHelp(false);
        MainHelp::checkRemoveIndexHelp(8);
    }
    if (!MotherCanvas::lowGraphic || own) {
        const int px = picker->x;
        const int py = picker->y - picker->hOne / 2;
        // A potion with name colour 5 is shown with the money picture, so this has to be tested
        // before the general case for coloured names.
        if (cat == MainObject::CAT_POTION && drop->colorName == 5) {
            GameScreen::addEffectNumImage(drop->name, px, py, 10, AvMain::fraMoney, 0);
        } else if ((cat == MainObject::CAT_POTION || cat == MainObject::CAT_ITEM) && drop->colorName > 0) {
            // A negative kind floats the text in that name colour.
            GameScreen::addEffectNum(drop->name, px, py, static_cast<int8_t>(-drop->colorName));
        } else {
            // What remains, such as a name colour of 0, floats with the fixed kind 5.
            GameScreen::addEffectNum(drop->name, px, py, 5);
        }
    }
    // The drop is not marked for removal here; it gets the picker as its target.
    drop->objMainFocus = picker;
    if (own && cat == MainObject::CAT_POTION_QUEST) MainQuest::updateDataQuestGetPotion(drop->IdIcon);
}

void CombatMessages::GetItemMapPrimeval(const std::shared_ptr<Message>& msg) {
    // Outside this map the message is ignored before anything is read.
    if (LoadMap::specMap != LoadMap::MAP_PHO_BANG_PRIMEVAL) return;
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int8_t bossType = dis.readByte();
    const auto drop = usable(id, kind);
    if (!drop) return;
    for (const auto& boss : GameScreen::vecBigBossPrimeval) {
        // The first boss of the sent type gets the drop. If there is none, the drop is marked for
        // removal after the loop.
        if (boss && boss->type == bossType) {
            drop->bossLittle = boss;
            return;
        }
    }
    drop->isRemove = true;
}

void CombatMessages::TimeItemDrop(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int16_t seconds = dis.readShort();
    const std::string owner = dis.readUTF();
    const auto drop = MainObject::get_Object(id, kind);
    if (!drop) return;
    drop->timeItemDropEvent = seconds;
    // -1 leaves the removal time as it was, while timeItemDropEvent takes the -1 as well.
    if (seconds != -1) drop->timeRemove = seconds;
    drop->namePlayer = owner;
    // Stamped when the message is handled, so the seconds sent count from here.
    drop->timeBeginItemDropEvent = MotherCanvas::timeNow;
}

// ---------------------------------------------------------------- routes

void CombatMessages::registerRoutes(GlobalMessageHandler& d) {
    using M = CombatMessages;
    CORVESSA_ROUTE(d, PLAYER_DIE, M, diePlayer);
    CORVESSA_ROUTE(d, PLAYER_REVICE, M, Revice_Player);
    CORVESSA_ROUTE(d, DIE_MONSTER, M, MonsterDie);
    CORVESSA_ROUTE(d, UPDATE_MP_HP_NEW, M, update_MP_HP);
    CORVESSA_ROUTE(d, UPDATE_MP_HP_EFF, M, update_MP_HP_Eff);
    CORVESSA_ROUTE(d, ADD_HP_EFF, M, addHP_EffSkill);
    CORVESSA_ROUTE(d, UPDATE_XP, M, Set_XP);
    CORVESSA_ROUTE(d, UPDATE_XP_SKILL, M, Set_XP_Skill);
    CORVESSA_ROUTE(d, UPDATE_XP_ARENA, M, updateXP_Arena);
    CORVESSA_ROUTE(d, PK, M, update_PK);
    CORVESSA_ROUTE(d, LIST_PK, M, update_List_Pk);
    CORVESSA_ROUTE(d, SKILL_PLAYER_MAP_TRAIN, M, Skill_Map_Train);
    CORVESSA_ROUTE(d, EFF_KICH_AN, M, Eff_Kich_An);
    CORVESSA_ROUTE(d, COUNT_KICK_AVA, M, Count_Kick_Ava);
    CORVESSA_ROUTE(d, UPDATE_POINT_WW, M, updatePoint_WorldWar);
    CORVESSA_ROUTE(d, GET_TOP_PLAYER, M, getThanhTich);
    CORVESSA_ROUTE(d, LIST_ITEM_GIFT_AREA, M, listGiftArea);
    CORVESSA_ROUTE(d, ITEM_DROP, M, Item_Drop);
    CORVESSA_ROUTE(d, GET_ITEM_MAP, M, GetItemMap);
    CORVESSA_ROUTE(d, GET_ITEM_MAP_PRIMEVAL, M, GetItemMapPrimeval);
    CORVESSA_ROUTE(d, TIME_ITEM_DROP, M, TimeItemDrop);
    // These last three handlers are defined in CombatEffectMessages.cpp but belong to the same
    // class, so they are routed here too.
    CORVESSA_ROUTE(d, EFF_OBJ, M, Effect_Obj);
    CORVESSA_ROUTE(d, BUFF, M, Buff);
    CORVESSA_ROUTE(d, BUFF_SPEC, M, SkillSpec);
}
