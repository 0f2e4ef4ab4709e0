#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../net/RequestCapture.h"
#include "WorldFixture.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "skills/Plash.h"
#include "scene/GameScreen.h"
#include "ui/GameCanvas.h"
#include "world/Hotkey.h"
#include "world/Player.h"

namespace playertest {

// A monster stand-in that answers a hotkey the way a monster does: it starts the own
// player's skill of that slot against itself.
class HotkeyMonster : public MainObject {
public:
    void setFireObject(int value) override {
        if (auto p = std::dynamic_pointer_cast<Player>(GameScreenState::player)) p->beginPlayerFire(value);
    }
};

// The own player on the fixture map, with a game screen that runs the frames.
class PlayerFixture : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Player::resetStatics();
        // The cast pose of the learned skills' effect (3) is known, so a launch sends only its
        // own requests.
        Plash::hashPlash.put("112", std::make_shared<Plashdata>());
        GameScreenState::objFocus = nullptr;
        screen = std::make_shared<GameScreen>();
        CanvasScreens::gameScr = screen;
        CanvasScreens::currentScreen = screen;
        me = std::make_shared<Player>();
        me->ID = 1;
        me->isInfo = true;
        me->x = me->toX = 36;
        me->y = me->toY = 36;
        GameScreenState::player = me;
        GameScreenState::vecPlayers.addElement(me);
        GameCanvas::clearAll();
    }
    void TearDown() override {
        GameCanvas::clearAll();
        GameScreenState::objFocus = nullptr;
        Player::resetStatics();
        CanvasScreens::currentScreen = nullptr;
        CanvasScreens::gameScr = nullptr;
        WorldFixture::TearDown();
    }

    std::shared_ptr<MainObject> monster(int id, int x, int y) {
        auto o = std::make_shared<HotkeyMonster>();
        o->ID = static_cast<int16_t>(id);
        o->typeObject = MainObject::CAT_MONSTER;
        o->x = o->toX = x;
        o->y = o->toY = y;
        o->isInfo = true;
        o->Hp = o->maxHp = 100;
        o->timeBeginUpdateMove = -1;
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
    std::shared_ptr<MainObject> add(int id, int8_t kind, int x, int y) {
        auto o = object(id, kind, x, y);
        o->Hp = o->maxHp = 100;
        GameScreenState::vecPlayers.addElement(o);
        return o;
    }
    // A learned skill put into slot `slot` of bar 0.
    static std::shared_ptr<Skill_Info> learn(int16_t id, int8_t kind, int16_t index, int slot) {
        auto s = std::make_shared<Skill_Info>();
        s->ID = id;
        s->typeSkill = kind;
        s->typeEffSkill = 3;
        s->indexHotKey = index;
        s->Lv_RQ = 1;
        s->range = 60;
        s->manaLost = 10;
        s->timeDelay = 900;
        s->nTarget = 2;
        Player::vecListSkill.addElement(s);
        auto hot = Player::hotkeyPlayer[0][static_cast<size_t>(slot)];
        hot->setSkill(std::make_shared<MainSkill>(id, s->typeEffSkill), 9);
        return s;
    }
    // One canvas frame: the keys, then the world.
    void frame() {
        screen->updatekey();
        screen->update();
        ++MotherCanvas::gameTick;
    }

    std::shared_ptr<GameScreen> screen;
    std::shared_ptr<Player> me;
};

}  // namespace playertest
