#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "base/mVector.h"
#include "items/MainItem.h"
#include "ui/SkillView.h"

class MainImage;
class Plash;
class iCommand;
class mGraphics;
class infoShow;

// A learned skill shown as an item.
class Skill_Info : public MainItem, public SkillView {
public:
    // The skill book (items/): the command that puts a skill on a hot key.
    struct Book {
        virtual ~Book() = default;
        virtual std::shared_ptr<iCommand> hotKeyCommand() = 0;
    };
    static Hook<Book> book;

    // The highest skill level.
    static constexpr int8_t maxLv = 30;
    // The scratch pose player the constructor asks for the skill's cast pose with.
    static std::shared_ptr<Plash> plashTest;

    // Kinds of skill: a land attack, support, a sea attack.
    static constexpr int8_t SKILL_ACTIVE = 1;
    static constexpr int8_t SKILL_BUFF = 2;
    static constexpr int8_t SKILL_SEA = 4;

    int8_t typeSkill = 0;
    // More kinds, and the buff kinds of typeBuff.
    static constexpr int8_t SKILL_PASSIVE = 3;
    static constexpr int8_t SKILL_ACTIVE_SEA = 4;
    static constexpr int8_t SKILL_JOB = 6;
    static constexpr int8_t BUFF_ME = 1;
    static constexpr int8_t BUFF_ME_FRIEND = 2;
    static constexpr int8_t BUFF_ENEMY = 3;
    static constexpr int8_t BUFF_ME_FRUIT = 4;
    // Fruit kinds of typeFruit.
    static constexpr int8_t FRUIT_NONE = 0;
    static constexpr int8_t POWER_FRUIT = 1;
    static constexpr int8_t FRUIT_SPIRIT = 2;
    // Effect type of the skill's uses.
    int16_t typeEffSkill = 0;
    // The skill's index on the server.
    int16_t indexSkillInServer = 0;
    // Buff kind (MainSkill::BUFF_*) and power-fruit kind (0 an ordinary skill).
    int8_t typeBuff = 0;
    int8_t typeFruit = 0;
    // Targets, range, splash range, damage, mana cost, cool-down (ms) and hit count.
    int8_t nTarget = 0;
    int16_t range = 0;
    int16_t rangeLan = 0;
    int damage = 0;
    int16_t manaLost = 0;
    int timeDelay = 0;
    int8_t nKick = 0;
    // Progress towards the next level.
    int16_t percentLv = 0;
    // Attribute lines of the skill.
    std::vector<std::shared_ptr<MainInfoItem>> vecAtt;
    // Special effect (0 none), its chance and its time.
    int8_t idEffSpec = 0;
    int16_t perEffSpec = 0;
    int16_t timeEffSpec = 0;
    // Power-fruit level and progress.
    int8_t LvFruitSkill = 0;
    int8_t phanTramFruitSkill = 0;

    Skill_Info() = default;
    // A learned skill; its list sorts by type, a sea skill counting as an attack.
    Skill_Info(int16_t indexInServer, int16_t id, int16_t icon, int8_t type, int8_t buff, const std::string& name,
               int16_t effect, int16_t range, int8_t level);

    // The numbers the skill record carries after its head.
    void getData(int8_t targets, int16_t splash, int dmg, int16_t mana, int delay, int8_t kicks,
                 const std::string& description, int8_t level, int16_t percent, int8_t fruit);
    // Rebuilds vecInfo for that width: description, fruit level, numbers, attributes and the
    // special effect.
    void setVecInfo(int width) override;
    using MainItem::getActionInven;
    using MainItem::paint;
    // The icon with its fruit border, greyed while the own level is below the skill's.
    void paint(mGraphics& g, int x, int y);
    // The hot-key command for a learned active, sea or support skill; else an empty list.
    std::shared_ptr<mVector<std::shared_ptr<iCommand>>> getActionInven();
    // The caption of the skill's kind; empty for a kind without one.
    std::string getStrType() const;

    int16_t skillIcon() const override { return idIcon; }
    std::string skillName() const override { return name; }
    int16_t learnIndex() const override { return indexSkillInServer; }
    // The texts of vecInfo.
    std::vector<std::string> infoLines() const override;
    // The skill icon of that id from the skill image cache; null when the lookup fails.
    static std::shared_ptr<MainImage> getImage(int16_t icon);
    // The icon centred on (x, y), the loading spinner while it is fetched; a fruit level
    // above 0 adds the border of that level.
    static void paintIcon(mGraphics& g, int x, int y, int16_t icon, int fruitLevel);
    // The first learned skill of Player::vecListSkill with that id; null when there is none.
    static std::shared_ptr<Skill_Info> getSkillFromID(int16_t id);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
