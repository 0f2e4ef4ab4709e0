/*
 * Makes a monster from a loaded template, copying its name and body height, and returns null
 * before creating anything while the template is only a placeholder.
 */
#include "world/CatalogyMonster.h"
#include "world/MainMonster.h"

MainMonster::MainMonster(int16_t id, int x, int y) {
    ID = id;
    typeObject = CAT_MONSTER;
    this->x = toX = x;
    this->y = toY = y;
}

std::shared_ptr<MainMonster> MainMonster::createMonster(int16_t id, int x, int y, int16_t idTemplate) {
    const auto cat = getCatalogyMonster(idTemplate);
    if (!cat || !cat->isTemplate) return nullptr;
    auto mon = std::make_shared<MainMonster>(id, x, y);
    mon->idCatMonster = idTemplate;
    mon->name = cat->name;
    mon->hOne = cat->hOne;
    return mon;
}
