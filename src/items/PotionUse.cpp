#include <algorithm>

#include "engine/mFont.h"
#include "items/Potion.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "skills/DelaySkill.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

int Potion::coolDownIndex() const { return Player::HARDCODE_INDEXPOTION + Hp_Mp_Other; }

void Potion::Use_Item() {
    const auto& own = GameScreen::player;
    if (!own || own->Hp <= 0 || own->Action == MainObject::AC_DIE) return;
    if (!DelaySkill::getDelay(static_cast<int16_t>(coolDownIndex()))->isCoolDown()) return;
    if (Hp_Mp_Other == 1 && own->Hp >= own->maxHp) {
        Interface_Game::addInfoPlayerNormal(T::HPFull, mFont::tahoma_7_white);
        return;
    }
    if (Hp_Mp_Other == 2 && own->Mp >= own->maxMp) {
        Interface_Game::addInfoPlayerNormal(T::MpFull, mFont::tahoma_7_white);
        return;
    }
    GlobalService::Use_Potion(ID);
    // Until the template's cool-down is read, a use still waits a second: the automatic use
    // runs every frame and must not send a request each time.
    Player::setDelaySkill(coolDownIndex(), std::max<int>(timeDelayPotion, MIN_DELAY_MS), true, 0);
}
