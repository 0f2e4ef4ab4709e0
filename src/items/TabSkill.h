#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/MarqueeText.h"
#include "ui/Scroll.h"

class InputDialog;
class Skill_Info;
class iCommand;
class mGraphics;

// The skill book page: the learned skills in groups under captions, the selected skill's
// information, and putting active, sea and support skills on hot keys.
class TabSkill : public MainTab {
public:
    using Skills = mVector<std::shared_ptr<Skill_Info>>;
    using CommandList = mVector<std::shared_ptr<iCommand>>;

    // Command indexes.
    static constexpr int CMD_SET_POINT = 0;
    static constexpr int CMD_HOT_KEY = 3;
    static constexpr int CMD_HOT_KEY_SLOT = 4;

    static std::shared_ptr<iCommand> cmdSetPoint;
    static std::shared_ptr<iCommand> cmdSetHotKey;
    // The shown skills, group by group, and their count.
    static Skills vecListSkillPaint;
    static int numVecListSkillPaint;
    // Skills per group.
    static int numActiveSkill, numFruitSkill, numBuffSkill, numPassiveSkill, numSpiritSkill, numJobSkill;
    // Row of each group's caption (0 when the group is empty or opens the book).
    static int indexFruit, indexBuff, indexPassive, indexSpirit, indexJob;
    // Index in vecListSkillPaint of each group's first skill.
    static int indexFruitSkill, indexBuffSkill, indexPassiveSkill, indexSpiritSkill, indexJobSkill;

    std::shared_ptr<Skill_Info> skillCur;
    CommandList vecCmd;
    std::shared_ptr<InputDialog> input;
    ListNew list;
    MarqueeText marName;
    Scroll scrSkill;

    explicit TabSkill(const std::string& name);

    void initCmd();
    void beginFocus() override;
    void getSkillCur();
    void setPosCmd(const std::shared_ptr<CommandList>& cmds);
    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;
    void setPosInfo() override;
    using MainTab::setPosInfo;
    void setClip(mGraphics& g);
    using AvMain::paintSelect;
    void paintSelect(mGraphics& g);
    // The skill index shown on a row.
    static int changeValue(int row);
    // The caption shown on row 0: the first group's.
    static std::string firstCaption();

    static void resetStatics();

private:
    // Groups below the first with a caption row of their own whose first skill is at or
    // before index.
    static int captionsBefore(int index);
    int cmxLast = 0;
};
