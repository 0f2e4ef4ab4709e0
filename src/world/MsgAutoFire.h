#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/MsgDialog.h"

class iCommand;

// The automatic attack settings dialog: the attack mode, the support skills cast
// automatically and the automatic revive. The class-wide support list is the one the server
// keeps for the character.
class MsgAutoFire : public MsgDialog {
public:
    static void resetStatics();

    // One row per support skill: skill id, mark (1 cast automatically, 0 not).
    using Rows = std::vector<std::array<int16_t, 2>>;
    // Null until a list is set.
    static std::shared_ptr<Rows> value;
    // Room of the support list.
    static constexpr int MAX_BUFF = 10;

    int hItem = 28;
    // Selected mode row (0 all skills, 1 the basic skill, 2 none) and the revive box.
    int valueFire = 0;
    int valueRevice = 0;
    // Widths of the attack and support labels.
    int xbeginSkill = 0;
    int xbeginBuff = 0;
    // Selected support skill.
    int indexBuff = 0;
    std::shared_ptr<iCommand> cmdOK;
    // The support list being edited (null: no support skill); it replaces value on confirm.
    std::shared_ptr<Rows> editValue;

    void setinfoAuto_Fire();
    void setSelect(int plus);
    void paintSelect(mGraphics& g, int x, int y, int w, int h) override;

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;

    // The mode row that shows a chosen attack mode.
    static int rowOfMode(int8_t typeAutoFireMain);

private:
    int buffCount() const { return editValue ? static_cast<int>(editValue->size()) : 0; }
    // Icon lines of the support row less one (0 without a list).
    int buffLines() const { return buffCount() > 0 ? (buffCount() - 1) / 3 : 0; }
    void toggleBuff(int i);
    void showFireHelp();
};
