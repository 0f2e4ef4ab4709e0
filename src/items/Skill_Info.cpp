#include "items/Skill_Info.h"

#include <exception>

#include "engine/ObjectData.h"
#include "ui/infoShow.h"
#include "world/Player.h"

std::shared_ptr<MainImage> Skill_Info::getImage(int16_t icon) {
    try {
        return ObjectData::getImageAll(icon, ObjectData::hashImageSkill, ObjectData::SKILL);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Skill_Info::setVecInfo(int width) { (void)width; }

std::vector<std::string> Skill_Info::infoLines() const {
    std::vector<std::string> lines;
    lines.reserve(vecInfo.size());
    for (const auto& line : vecInfo) lines.push_back(line ? line->strShow : "");
    return lines;
}

std::shared_ptr<Skill_Info> Skill_Info::getSkillFromID(int16_t id) {
    for (const auto& skill : Player::vecListSkill) {
        if (skill && skill->ID == id) return skill;
    }
    return nullptr;
}
