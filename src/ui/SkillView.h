#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the skill-information dialog shows of a learned skill. The skill (Skill_Info)
// implements it.
class SkillView {
public:
    virtual ~SkillView() = default;

    // The skill's icon id and name for the title row.
    virtual int16_t skillIcon() const = 0;
    virtual std::string skillName() const = 0;
    // The index the learn request names.
    virtual int16_t learnIndex() const = 0;
    // Builds the information lines for that width, then gives them.
    virtual void setVecInfo(int width) = 0;
    virtual std::vector<std::string> infoLines() const = 0;
};
