#pragma once

#include <cstdint>
#include <memory>

#include "world/MainMonster.h"

// A monster drawn with character parts from its template. It follows the positions the
// server reports instead of wandering, casts its attacks with a cast pose, dies the way
// characters die and, after a revival, walks in from the screen edge when its new spot shows.
class MonsterHuman : public MainMonster {
public:
    MonsterHuman(int16_t id, int x, int y, const std::shared_ptr<CatalogyMonster>& tem);

    void paint(mGraphics& g) override;
    void update() override;
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill,
                           const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) override;
    void updateAva() override;
    void loadInfoAgain(const std::shared_ptr<CatalogyMonster>& tem) override;
    void ReveiceMonster() override;
    void beginFire() override;

    // One step of the walk-in; true while walking in.
    bool updateXuatHien();
    // Bodies drawn over two half shadows.
    static bool isWideBody(int body);
};
