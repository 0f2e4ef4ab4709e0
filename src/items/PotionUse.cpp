#include "engine/mFont.h"
#include "items/Potion.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

void Potion::Use_Item() {
    const auto& own = GameScreen::player;
    if (!own || own->Hp <= 0 || own->Action == MainObject::AC_DIE) return;
    if (Hp_Mp_Other == 1 && own->Hp >= own->maxHp) {
        Interface_Game::addInfoPlayerNormal(T::HPFull, mFont::tahoma_7_white);
        return;
    }
    if (Hp_Mp_Other == 2 && own->Mp >= own->maxMp) {
        Interface_Game::addInfoPlayerNormal(T::MpFull, mFont::tahoma_7_white);
        return;
    }
    GlobalService::Use_Potion(ID);
}
