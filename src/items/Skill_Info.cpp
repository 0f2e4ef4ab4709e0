#include "items/Skill_Info.h"

#include <exception>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/infoShow.h"
#include "world/Player.h"

std::shared_ptr<MainImage> Skill_Info::getImage(int16_t icon) {
    try {
        return ObjectData::getImageAll(icon, ObjectData::hashImageSkill, ObjectData::SKILL);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Skill_Info::paintIcon(mGraphics& g, int x, int y, int16_t icon, int fruitLevel) {
    const auto record = getImage(icon);
    if (record && record->img) {
        g.drawImage(record->img, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
    } else if (const auto& spinner = AvMain::imgLoadImage; spinner && spinner->nFrame > 0) {
        spinner->drawFrame(GameCanvas::gameTick % spinner->nFrame, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
    const auto& border = AvMain::fraBorderSkill;
    if (fruitLevel > 0 && border && border->nFrame >= fruitLevel) {
        border->drawFrame(fruitLevel - 1, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
}

Skill_Info::Skill_Info(int16_t indexInServer, int16_t id, int16_t icon, int8_t type, int8_t buff,
                       const std::string& skillName, int16_t effect, int16_t skillRange, int8_t level)
    : typeSkill(type), typeEffSkill(effect), indexSkillInServer(indexInServer), typeBuff(buff), range(skillRange) {
    ID = id;
    idIcon = icon;
    name = skillName;
    Lv_RQ = level;
    indexSort = type == SKILL_SEA ? SKILL_ACTIVE : type;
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
