#pragma once

#include <memory>

#include "base/MyHashTable.h"
#include "world/MainObject.h"

class CatalogyMonster;

// A monster on the map. Here its template cache.
class MainMonster : public MainObject {
public:
    // Seconds between two requests for a template that has not arrived.
    static constexpr int64_t TEMPLATE_RETRY_MS = 21000;

    // Every template known, loaded or placeholder, by the decimal text of its id.
    static MyHashTable<std::shared_ptr<CatalogyMonster>> hashMonsterTemplate;

    static void resetStatics();

    // The template of that id, never null. A miss caches a placeholder and asks the server;
    // a placeholder is asked for again at most once per id every 21 s.
    static std::shared_ptr<CatalogyMonster> getCatalogyMonster(int id);

    // ---- Monsters made by the world messages ----
    MainMonster() = default;
    // A placeholder at (x, y) until its info arrives.
    MainMonster(int16_t id, int x, int y);
    // The template this monster is drawn from.
    int16_t idCatMonster = -1;
    // A monster of that template at (x, y); null while the template is missing or loading.
    static std::shared_ptr<MainMonster> createMonster(int16_t id, int x, int y, int16_t idTemplate);
};
