#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ArrayCast.h"

class DataInputStream;
class myReader;

// One monster template: name, level, HP, movement and drawing kind, grade and look. The
// cache of them is MainMonster::hashMonsterTemplate.
class CatalogyMonster {
public:
    // Drawing kinds.
    static constexpr int8_t MON_NOR = 0;
    static constexpr int8_t MON_HUMAN = 1;

    // A placeholder while the template is asked for.
    explicit CatalogyMonster(int id);
    CatalogyMonster(int id, int lv, int maxHp, int8_t typeMove, std::string name, int8_t isHuman, int16_t hOne,
                    int8_t typeMonster);

    int idCat = 0;
    int lv = 0;
    int maxHp = 0;
    int8_t typeMove = 0;
    // MON_HUMAN: drawn with character parts; any other value: from a sprite strip.
    int8_t isHumanPart = MON_NOR;
    // 0 normal, 1 mini boss, 2 boss.
    int8_t typeMonster = 0;
    int16_t head = -1;
    int16_t hair = -1;
    int16_t hOne = 0;
    // Sprite-strip image in the monster image cache.
    int16_t idIcon = 0;
    // Worn part ids by slot, -1 for an empty slot.
    std::vector<int16_t> mWearing;
    std::string name;
    // The template's data has arrived; false in a placeholder.
    bool isTemplate = false;
    // Clock time (ms) of the last request for a placeholder; 0 in a loaded template.
    int64_t timeRequest = 0;

    // The table blob as last received from the server; null until one was read.
    static sbyteArray dataMon;
    // The last single template as received.
    static sbyteArray dataMonTemplate;

    static void resetStatics();

    // A monster table {short count, count records, short version} into the cache. dis null
    // (no stored copy): asks the server for the table. isSave: a server blob, whose version
    // becomes the held one; a stored blob must carry the held version. The templates are
    // marked ready whatever happens, so a map load never waits for a table that cannot come;
    // a blob that cannot be read throws after that (its caller drops it and asks again).
    static void LoadDataMon(DataInputStream* dis, bool isSave);
    // Low graphics keeps no monster table: templates come one by one on first use, so the
    // map load has nothing to wait for.
    static void markReadyWithoutTable();
    // One template record (the rest of a template reply) into the cache; a record that
    // cannot be read throws and nothing is cached.
    static void LoadDataMonTemplate(DataInputStream& dis);
    // One template record; throws when it ends early or its slot count is negative.
    static std::shared_ptr<CatalogyMonster> readTemplate(myReader& r);
};
