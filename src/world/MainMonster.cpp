#include "world/MainMonster.h"

#include <string>

#include "account/AccountRequests.h"
#include "base/OnDemand.h"
#include "base/StaticState.h"
#include "engine/MotherCanvas.h"
#include "net/GlobalService.h"
#include "world/CatalogyMonster.h"
#include "world/MonsterHuman.h"
#include "world/MonsterWalk.h"

MyHashTable<std::shared_ptr<CatalogyMonster>> MainMonster::hashMonsterTemplate;

CORVESSA_STATIC_RESET(MainMonster);

void MainMonster::resetStatics() { hashMonsterTemplate = MyHashTable<std::shared_ptr<CatalogyMonster>>(); }

std::shared_ptr<CatalogyMonster> MainMonster::getCatalogyMonster(int id) {
    const std::string key = std::to_string(id);
    // An empty slot counts as a miss.
    if (hashMonsterTemplate.containsKey(key) && !hashMonsterTemplate.get(key)) hashMonsterTemplate.remove(key);
    bool asked = false;
    auto entry = OnDemand::lookup(
        hashMonsterTemplate, key,
        [id] {
            auto placeholder = std::make_shared<CatalogyMonster>(id);
            placeholder->timeRequest = MotherCanvas::timeNow;
            return placeholder;
        },
        [id, &asked] {
            asked = true;
            AccountRequests::GetTemplate(MainObject::CAT_MONSTER, id);
        });
    if (asked) return entry;
    // Lookups come every frame; the clock of the last request keeps them to one per 21 s.
    if (!entry->isTemplate && MotherCanvas::timeNow - entry->timeRequest >= TEMPLATE_RETRY_MS) {
        entry->timeRequest = MotherCanvas::timeNow;
        AccountRequests::GetTemplate(MainObject::CAT_MONSTER, id);
    }
    return entry;
}

std::shared_ptr<MainMonster> MainMonster::createMonster(int16_t id, int x, int y, int16_t idTemplate) {
    const auto tem = getCatalogyMonster(idTemplate);
    if (!tem->isTemplate) return nullptr;
    if (tem->isHumanPart == CatalogyMonster::MON_HUMAN) return std::make_shared<MonsterHuman>(id, x, y, tem);
    return std::make_shared<MonsterWalk>(id, x, y, tem);
}
