#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/MainMonster.h"

class MainImage;

// A monster drawn from one sprite strip of equal frames stacked vertically. Its movement kind
// chooses how many frames the strip holds and which frames each action shows; a few kinds
// fire in place on their spawn point, and kind 19 is a tower that stays drawn when destroyed.
class MonsterWalk : public MainMonster {
public:
    // Five rows (stand, move, fire, hurt, die), each the strip frame of each game frame.
    using Table = std::vector<std::vector<int>>;
    static const Table mMon012, mMon234, mMon12, mMon2345, mMon2345Long, mMon1234, mMon23, mMon123, mMon0Move,
        mMonBuNhin, mMonMove01, mMon2343, mMonBingo, mMonBrawler, mMon1232, mMonIceSnow, mMonCritter, mMonTru,
        mMonBanhKem, mMonLoSuoi;
    // Frames and table of a kind without an entry of its own.
    static constexpr int DEFAULT_FRAMES = 5;

    MonsterWalk(int16_t id, int x, int y, const std::shared_ptr<CatalogyMonster>& tem);

    // Drawn 30 px above its position.
    bool isFly = false;
    // Decorative effect: 0 none, 1 ice-golem breath, 2 ice-snow flakes.
    int8_t isAddEff = 0;

    void paint(mGraphics& g) override;
    void update() override;
    void loadInfoAgain(const std::shared_ptr<CatalogyMonster>& tem) override;
    bool isTru() override { return typeMoveMonster == MONSTER_MOVE_TRU; }

    // The template id is one of the catchable monsters.
    static bool isMonsterCritter(int idTemplate);
    // One strip frame of the current row at the monster's position.
    void paintFrame(mGraphics& g, const std::shared_ptr<MainImage>& img, const std::vector<int>& row);
    void addEff();
    // The icon of the crew that owns the island, over its tower.
    void paintIconClanDao(mGraphics& g);
    // The kind fires where it stands and is held on its spawn point.
    bool isFireInPlace() const;
    // The row the current action shows.
    const std::vector<int>* currentRow() const;

private:
    void applyKind(int16_t idTemplate);
    void putOnAnchor();
    void paintShadowAndFrame(mGraphics& g, const std::shared_ptr<MainImage>& img, const std::vector<int>& row);
};
