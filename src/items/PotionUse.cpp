#include <algorithm>

#include "engine/mFont.h"
#include "events/MsgShowGift.h"
#include "items/ItemRequests.h"
#include "items/Potion.h"
#include "items/PotionUse.h"
#include "net/GlobalService.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "skills/DelaySkill.h"
#include "social/SocialRequests.h"
#include "ui/CanvasScreens.h"
#include "ui/text/T.h"
#include "world/MainObject.h"
#include "world/Player.h"

void OwnPotionUse::use(Potion& p) {
    const int16_t ID = p.ID;
    const int8_t Hp_Mp_Other = p.Hp_Mp_Other;
    // A crew potion is the crew's to use: no cool-down of the own.
    if (p.typeObject == MainObject::CAT_POTION_CLAN) {
        SocialRequests::Clan_CMD(14, std::string(), ID, MainObject::CAT_POTION_CLAN);
        return;
    }
    const auto& own = GameScreenState::player;
    if (!own) return;
    const bool ready = DelaySkill::getDelay(static_cast<int16_t>(p.coolDownIndex()))->isCoolDown();
    if (Hp_Mp_Other == Potion::POTION_CRITTER) {
        if (!ready) return;
        const int16_t critter = GameScreen::checkCritter();
        if (critter == -1) {
            CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(T::noCritter);
        } else {
            ItemRequests::Use_Critter(ID, critter);
        }
    } else {
        const bool dead = own->Hp <= 0 || own->Action == MainObject::AC_DIE;
        if ((dead && (Hp_Mp_Other == Potion::POTION_HP || Hp_Mp_Other == Potion::POTION_MP)) || !ready) return;
        if (Hp_Mp_Other == Potion::POTION_HP && own->Hp >= own->maxHp) {
            Interface_Game::addInfoPlayerNormal(T::HPFull, mFont::tahoma_7_white);
            return;
        }
        if (Hp_Mp_Other == Potion::POTION_MP && own->Mp >= own->maxMp) {
            Interface_Game::addInfoPlayerNormal(T::MpFull, mFont::tahoma_7_white);
            return;
        }
        GlobalService::Use_Potion(ID);
        // A chest opened is remembered, so that the gift dialog can offer the next one.
        if (Hp_Mp_Other == Potion::POTION_RUONG || Hp_Mp_Other == Potion::POTION_RUONG_THAN_BI) {
            if (const auto& bag = Player::vecInventory) {
                for (const auto& item : *bag) {
                    if (item.get() == &p) MsgShowGift::gift = item;
                }
            }
        }
    }
    // Until the template's cool-down is read, a use still waits a second: the automatic use
    // runs every frame and must not send a request each time.
    Player::setDelaySkill(p.coolDownIndex(), std::max<int>(p.timeDelayPotion, Potion::MIN_DELAY_MS), true, 0);
}
