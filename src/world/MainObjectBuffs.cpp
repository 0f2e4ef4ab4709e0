// Buffs and data effects on a world object.

#include "world/MainObject.h"

#include <algorithm>
#include <memory>

#include "effects/DataSkillEff.h"
#include "items/MainSkill.h"
#include "skills/Object_Effect_Skill.h"
#include "world/MainBuff.h"
#include "world/Player.h"

// Keeps the buffs and data effects attached to a world object and changes its look when a fruit
// buff starts or ends. AddBuff and AddBuffNew2 fill two separate lists, where a new entry replaces
// one with the same IdBuff; updateBuff steps both lists and paintBuffs draws them in two layers.
// checkBuffFruit puts on a fruit buff's parts, and stepBuffList restores the saved ones through
// setResetWearing when that buff is removed.
void MainObject::AddBuff(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    auto& list = vecBuffCur.a;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<MainBuff>& b) { return b && b->IdBuff == buff->IdBuff; }),
               list.end());
    buff->setYlech(*this);
    vecBuffCur.addElement(buff);
}

// The duplicate test looks at this list alone, so the same IdBuff can stand in both lists at once.
void MainObject::AddBuffNew2(const std::shared_ptr<MainBuff>& buff) {
    if (!buff) return;
    auto& list = vecBuffCurNew.a;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<MainBuff>& b) { return b && b->IdBuff == buff->IdBuff; }),
               list.end());
    buff->setYlech(*this);
    vecBuffCurNew.addElement(buff);
}

void MainObject::stepBuffList(mVector<std::shared_ptr<MainBuff>>& list) {
    // The index moves on only when the entry stays, because a removal shifts the next buff into
    // the same place.
    for (int i = 0; i < list.size();) {
        auto buff = list.elementAt(i);
        if (!buff) {
            list.removeElementAt(i);
            continue;
        }
        buff->update();
        if (buff->isRemove) {
            if (buff->isFruit) {
                setResetWearing();
                addEffBuff(3, 166, 0);
            }
            list.removeElementAt(i);
            continue;
        }
        ++i;
    }
}

void MainObject::updateBuff() {
    stepBuffList(vecBuffCur);
    stepBuffList(vecBuffCurNew);
}

// Body must be set and isBuffFruit cleared before setHeadBigBody runs, since it picks the height
// and head shift from both.
void MainObject::setResetWearing() {
    sethead(headMain);
    body = bodyMain;
    leg = legMain;
    sethair(hairMain);
    isBuffFruit = false;
    setHeadBigBody();
}

void MainObject::checkBuffFruit() {
    // The power-fruit looks come with the timed buffs; the second list holds none.
    for (const auto& buff : vecBuffCur) {
        // The first live fruit buff decides the look. The Main parts stay untouched here, so
        // setResetWearing can return to them.
        if (!buff || !buff->isFruit || buff->isRemove) continue;
        sethead(buff->head);
        body = buff->body;
        leg = buff->leg;
        // A transformation wears no hair.
        sethair(-1);
        isBuffFruit = true;
        setHeadBigBody();
        return;
    }
}

// The object is its own target: one hit with its ID, type and current Hp is appended to the
// caller's list.
std::shared_ptr<MainSkill> MainObject::buffSkill(int8_t typeBuff, int16_t effBuff, int16_t time,
                                                 mVector<std::shared_ptr<Object_Effect_Skill>>& targets) const {
    auto hit = std::make_shared<Object_Effect_Skill>(ID, typeObject);
    hit->setHP(0, Hp, 0);
    targets.addElement(hit);
    auto skill = std::make_shared<MainSkill>(-1, effBuff);
    skill->setTypeBuff(typeBuff, effBuff, time);
    return skill;
}

void MainObject::addEffBuff(int8_t typeBuff, int16_t effBuff, int16_t time) {
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    const auto skill = buffSkill(typeBuff, effBuff, time, targets);
    addSkillFire(skill, targets);
}

void MainObject::paintBuffs(mGraphics& g, int xp, int yp, bool behind) {
    for (const auto* list : {&vecBuffCur, &vecBuffCurNew}) {
        for (const auto& buff : *list) {
            // With behind set, levelPaint -1 passes and other levels are skipped; with it clear,
            // the choice is reversed.
            if (!buff || (buff->levelPaint == -1) != behind) continue;
            buff->paint(g, xp, yp, this);
        }
    }
}

// ---------------------------------------------------------------- data effects

void MainObject::addDataEff(int id, int time) {
    removeDataEff(id);
    vecDataEff.addElement(std::make_shared<DataSkillEff>(id, time));
}

void MainObject::addDataEff(int id, int time, int typemove, int loop) {
    removeDataEff(id);
    vecDataEff.addElement(std::make_shared<DataSkillEff>(id, time, typemove, loop));
}

void MainObject::removeDataEff(int id) {
    // The id is narrowed to 16 bits before the comparison with idEff.
    const auto key = static_cast<int16_t>(id);
    auto& effects = vecDataEff.a;
    effects.erase(std::remove_if(effects.begin(), effects.end(),
                                 [key](const std::shared_ptr<DataSkillEff>& e) { return e && e->idEff == key; }),
                  effects.end());
}
