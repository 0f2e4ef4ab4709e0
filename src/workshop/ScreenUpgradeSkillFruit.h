#pragma once

#include <memory>

#include "base/mVector.h"
#include "ui/MarqueeText.h"
#include "workshop/ScreenUpgrade.h"

class Skill_Info;

// The power-fruit skill workshop: the player's active skills listed on the left instead of
// the bag, the chosen skill in slot 0 and the server's fruit item in slot 1. Starting sends
// the skill; the server's answer plays the socket sequence and the skill's new fruit level
// shows in the list.
class ScreenUpgradeSkillFruit : public ScreenUpgrade {
public:
    static constexpr int CMD_FRUIT_CLOSE = -1;
    static constexpr int CMD_FRUIT_BOVAO = 0;
    static constexpr int CMD_FRUIT_UPGRADE = 1;
    // The category the server knows a skill by in the fruit requests and slots.

    // The open fruit-skill workshop; dropped when the character is reset.
    static std::shared_ptr<ScreenUpgradeSkillFruit> instance;

    // The listed skills: the player's own skill records.
    mVector<std::shared_ptr<Skill_Info>> vecSkill;
    // Row height and the inner margin of the list.
    int wItemCur = 34;
    int miniItem = 5;
    // The selected skill's name, scrolled when it is wider than its place.
    MarqueeText marName;

    ScreenUpgradeSkillFruit();

    // Both slots empty.
    void begin();

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void paintTiLe(mGraphics& g) override;
    void getItemCurNew() override;
    void updateNewUpgrade() override;
    void setStep() override;

    // The list rows, in the list's own coordinates.
    void paintSkill(mGraphics& g);

    static void resetStatics();

private:
    int skillCount() const { return vecSkill.size(); }
    bool isRow(int i) const { return i >= 0 && i < skillCount(); }
    // The list's clip, given in the list's translated coordinates.
    void clipList(mGraphics& g) const;
};
