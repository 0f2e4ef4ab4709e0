/*
 * Keeps a learned skill's values, draws its icon and turns the values into text lines. The
 * constructor takes the head of the skill record and getData the numbers after it, while vecAtt is
 * filled from outside. setVecInfo builds vecInfo from all of these, so it has to run again after
 * any of them changes; infoLines only copies what is there. Images come through getImage, which
 * answers null on failure, and the painting methods draw without them.
 */
#include "items/Skill_Info.h"

#include <exception>
#include <string>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainInfoItem.h"
#include "skills/Plash.h"
#include "ui/AvMain.h"
#include "ui/iCommand.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/Player.h"

// A lookup that throws becomes null, so both painting methods need only a test instead of a
// handler of their own.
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
        // The tick picks the frame: tick 10 with 4 frames draws frame 2. The test nFrame > 0 above
        // keeps the remainder from dividing by zero.
        spinner->drawFrame(MotherCanvas::gameTick % spinner->nFrame, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER,
                           g);
    }
    const auto& border = AvMain::fraBorderSkill;
    // Frames count from 0 and levels from 1, so level 3 draws frame 2. A level above the number of
    // frames gets no border.
    if (fruitLevel > 0 && border && border->nFrame >= fruitLevel) {
        border->drawFrame(fruitLevel - 1, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER, g);
    }
}

// May be empty; getActionInven then offers no hot-key command.
Hook<Skill_Info::Book> Skill_Info::book{"Skill_Info::book"};
std::shared_ptr<Plash> Skill_Info::plashTest;

namespace {

// Names wider than this widen the information box.
constexpr int kNameWidth = 120;
// Attribute ids that carry the special effect and the fruit burst instead of a line.
constexpr int kAttEffIndex = 28, kAttEffChance = 29, kAttEffTime = 30, kAttHidden = 31, kAttBurst = 64,
              kAttBurstChance = 65;

// Without the font nothing can be measured, so the text stays one line; an empty text gives no
// line at all.
std::vector<std::string> split(const std::string& text, int width) {
    if (text.empty()) return {};
    if (!mFont::tahoma_7b_black) return {text};
    return mFont::tahoma_7b_black->splitFontArray(text, width);
}

// Gives an empty string for an index outside the list, so a buff kind without a caption leaves the
// value blank instead of reading past the end.
std::string entry(const std::vector<std::string>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : std::string();
}

}  // namespace

Skill_Info::Skill_Info(int16_t indexInServer, int16_t id, int16_t icon, int8_t type, int8_t buff,
                       const std::string& skillName, int16_t effect, int16_t skillRange, int8_t level)
    : typeSkill(type), typeEffSkill(effect), indexSkillInServer(indexInServer), typeBuff(buff), range(skillRange) {
    ID = id;
    idIcon = icon;
    name = skillName;
    Lv_RQ = level;
    // Type 4 sorts as type 1, which puts sea attacks among the land attacks; typeSkill itself
    // keeps the 4.
    indexSort = type == SKILL_SEA ? SKILL_ACTIVE : type;
    if (mFont::tahoma_7b_black) {
        const int width = mFont::tahoma_7b_black->getWidth(skillName);
        // The box grows only for long names: a width of 130 gives wInfo 138, while 120 or less
        // leaves it as it was.
        if (width > kNameWidth) wInfo = width + 8;
    }
    if (level <= 0) {
        namepaint = skillName;
    } else if (level == 20) {
        namepaint = skillName + " + " + T::max;
    } else {
        namepaint = skillName + " +" + std::to_string(LvUpgrade);
    }
    // The cast pose of the skill's effect is asked for now, so it is there at the first use.
    plashTest = std::make_shared<Plash>();
    // The scratch object is needed only to turn the effect into a plash type, and it is released
    // straight away.
    Plash::getPlashData(plashTest->getTypePlash(effect));
    plashTest.reset();
}

// Replaces the Lv_RQ set by the constructor, but leaves vecInfo and namepaint as they were; the
// new numbers show only after the next setVecInfo.
void Skill_Info::getData(int8_t targets, int16_t splash, int dmg, int16_t mana, int delay, int8_t kicks,
                         const std::string& description, int8_t level, int16_t percent, int8_t fruit) {
    nTarget = targets;
    rangeLan = splash;
    damage = dmg;
    manaLost = mana;
    timeDelay = delay;
    nKick = kicks;
    info = description;
    Lv_RQ = level;
    percentLv = percent;
    typeFruit = fruit;
}

void Skill_Info::setVecInfo(int width) {
    // Emptied first, so that repeated calls, for example with another width, do not double the
    // lines.
    vecInfo.removeAllElements();
    for (const auto& line : split(info, width)) addInfo(line, 0);
    // Either value above 0 is enough: level 0 with progress 35 still prints "0 + 35%" after the
    // caption.
    if (LvFruitSkill > 0 || phanTramFruitSkill > 0) {
        addInfo(T::lvFruit + std::to_string(LvFruitSkill) + " + " + std::to_string(phanTramFruitSkill) + "%", 5);
    }
    auto numberLine = [this](const std::string& caption, const std::string& value) {
        addInfo(caption + ": " + value, 0);
    };
    if (typeSkill == SKILL_BUFF) {
        numberLine(T::typeSkill, entry(T::mTypeSkill, 2));
        numberLine(T::tacdung, entry(T::mTacdung, typeBuff));
    }
    // Passive and job skills get none of these lines. A support skill gets them without damage,
    // and the splash range appears only with more than one target.
    if (typeSkill != SKILL_PASSIVE && typeSkill != SKILL_JOB) {
        if (typeSkill != SKILL_BUFF) numberLine(T::damage, std::to_string(damage));
        numberLine(T::manalost, std::to_string(manaLost));
        numberLine(T::target, std::to_string(nTarget));
        if (nTarget > 1) numberLine(T::rangeLan, std::to_string(rangeLan));
        numberLine(T::delay, getTimeDelay(timeDelay));
    }
    // The effect and burst texts each combine several attributes, which may come in any order, so
    // their values are collected here and written after the loop. If an id comes twice, the later
    // value counts. Id 31 is swallowed without a line.
    int effIndex = 0, effChance = 0, effTime = 0, burst = 0, burstChance = 0;
    for (const auto& att : vecAtt) {
        if (!att) continue;
        switch (att->id) {
            case kAttEffIndex: effIndex = att->value; break;
            case kAttEffChance: effChance = att->value; break;
            case kAttEffTime: effTime = att->value; break;
            case kAttBurst: burst = att->value; break;
            case kAttBurstChance: burstChance = att->value; break;
            case kAttHidden: break;
            default: addInfo(att->id, att->value, att->colorMain); break;
        }
    }
    // The time decides whether the effect line appears; a chance or an effect index alone prints
    // nothing. An index outside mEffSpec is printed as "null".
    if (effTime > 0) {
        const bool known = effIndex >= 0 && static_cast<size_t>(effIndex) < T::mEffSpec.size();
        const std::string effect = known ? T::mEffSpec[static_cast<size_t>(effIndex)] : "null";
        const std::string text = strGetPercent(effChance, 1) + " " + T::gay + " " + effect + " " + T::trong + " " +
                                 strGetPercent(effTime, 10);
        for (const auto& line : split(text, width)) addInfo(line, 0);
    }
    if (burst > 0) {
        const std::string text = strGetPercent(burstChance, 1) + " " + T::bocPhaAtt + " " + strGetPercent(burst, 1);
        for (const auto& line : split(text, width)) addInfo(line, 0);
    }
}

// The icon goes first so that the grey cover lies on top. The cover needs a loaded image, so the
// spinner stays uncovered, and a skill without an owner is not greyed. At Lv_RQ 15 a character of
// level 14 sees it grey, one of level 15 does not.
void Skill_Info::paint(mGraphics& g, int x, int y) {
    paintIcon(g, x, y, idIcon, LvFruitSkill);
    auto* own = owner.get();
    const auto record = getImage(idIcon);
    // A skill the character is not strong enough for yet looks greyed.
    if (record && record->img && own && own->level() < Lv_RQ && AvMain::imgDelay) {
        g.drawRegion(AvMain::imgDelay, 0, 0, 20, 20, mGraphics::TRANS_NONE, static_cast<float>(x),
                     static_cast<float>(y), mGraphics::HCENTER | mGraphics::VCENTER);
    }
}

// The result is a list in every case, empty when Lv_RQ is negative, when the kind cannot be cast
// or when no skill book is hooked in, so callers need no null test.
std::shared_ptr<mVector<std::shared_ptr<iCommand>>> Skill_Info::getActionInven() {
    auto out = std::make_shared<mVector<std::shared_ptr<iCommand>>>();
    const bool usable = typeSkill == SKILL_ACTIVE || typeSkill == SKILL_BUFF || typeSkill == SKILL_ACTIVE_SEA;
    if (Lv_RQ >= 0 && usable) {
        if (auto* b = book.get()) {
            if (auto cmd = b->hotKeyCommand()) out->addElement(cmd);
        }
    }
    return out;
}

std::string Skill_Info::getStrType() const {
    switch (typeSkill) {
        case SKILL_ACTIVE: return T::skillActive;
        case SKILL_BUFF: return T::skillBuff;
        case SKILL_PASSIVE: return T::skillPassive;
        case SKILL_ACTIVE_SEA: return T::skillActiveSea;
        case SKILL_JOB: return T::skillJob;
        default: return "";
    }
}

// A null entry becomes an empty text, which keeps the positions equal to those in vecInfo.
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

// Static state: every field back to its start value.
#include "base/StaticState.h"

void Skill_Info::resetStatics() { plashTest = nullptr; }

CORVESSA_STATIC_RESET(Skill_Info);
