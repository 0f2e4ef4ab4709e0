/*
 * Turns PRIMEVAL messages into changes on the giants held in GameScreen::vecBigBossPrimeval. The
 * handler reads a sub-command byte and then the giant's type, and uses getBigBoss to find the one
 * to change. The type is the key throughout, so creation keeps a single giant per type. The two
 * register methods hook the handler and the monster template loader into the dispatch tables.
 */
#include "world/MonsterMessages.h"

#include "base/mVector.h"
#include "base/myReader.h"
#include "scene/GameScreen.h"
#include "world/BigBossPrimeval.h"
#include "world/CatalogyMonster.h"

std::shared_ptr<BigBossPrimeval> MonsterMessages::getBigBoss(int type) {
    for (const auto& boss : GameScreen::vecBigBossPrimeval) {
        if (boss && boss->type == type) return boss;
    }
    return nullptr;
}

void MonsterMessages::primeval(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t sub = dis.readByte();
    switch (sub) {
        case LITTLE_CREATE_BOSS: {
            const int8_t type = dis.readByte();
            const int maxHp = dis.readInt();
            const int maxMp = dis.readInt();
            auto boss = std::make_shared<BigBossPrimeval>(type);
            // Only the maxima come with this message; hp and mp are filled by LITTLE_UPDATE_MP_HP.
            boss->MaxHP = maxHp;
            boss->MaxMP = maxMp;
            // A second giant of a type already present replaces the first: two of one kind
            // would stand on the same column, and later messages would reach only one of them.
            auto& list = GameScreen::vecBigBossPrimeval;
            const auto old = getBigBoss(type);
            const int at = old ? list.indexOf(old) : -1;
            if (at >= 0) {
                list.setElementAt(boss, at);
            } else {
                list.addElement(boss);
            }
            break;
        }
        case LITTLE_UPDATE_MP_HP: {
            // All fields are read before the lookup, so a message for an absent type is read in
            // full and then has no effect.
            const int8_t type = dis.readByte();
            const int hp = dis.readInt();
            const int mp = dis.readInt();
            if (const auto boss = getBigBoss(type)) {
                boss->hp = hp;
                boss->mp = mp;
            }
            break;
        }
        case LITTLE_BOSS_FIGHT: {
            const int8_t type = dis.readByte();
            const int dam = dis.readInt();
            if (const auto boss = getBigBoss(type)) {
                boss->setActionBigBoss(BigBossPrimeval::ACTION_BIG_BOSS_FIRE);
                // Set after the action, so the value from the message stands whatever
                // setActionBigBoss does to the field.
                boss->dam = dam;
            }
            break;
        }
        case LITTLE_BOSS_DIE: {
            const int8_t type = dis.readByte();
            // The giant stays in the list here; this handler changes its action and does not
            // remove it.
            if (const auto boss = getBigBoss(type)) boss->setActionBigBoss(BigBossPrimeval::ACTION_BIG_BOSS_DIE);
            break;
        }
        default: break;
    }
}

void MonsterMessages::registerDataKinds(DataKinds& k) {
    k.routeTemplate(1, "LoadDataMonTemplate", &CatalogyMonster::LoadDataMonTemplate);
}

void MonsterMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, PRIMEVAL, MonsterMessages, primeval);
}
