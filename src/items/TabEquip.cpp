#include "items/TabEquip.h"

#include <memory>

#include "account/SaveRms.h"
#include "world/Player.h"
#include "world/Uniform.h"

TabEquip::TabEquip(const std::string& name) { nameTab = name; }

void TabEquip::chooseUniform(int8_t index) {
    std::shared_ptr<Uniform> chosen;
    for (const auto& set : Player::vecUniform) {
        if (set && set->index == index) {
            chosen = set;
            break;
        }
    }
    if (!chosen) {
        chosen = std::make_shared<Uniform>();
        Player::vecUniform.addElement(chosen);
    }
    chosen->setUniform(index);
    Uniform::checkIndexItem(false);
    SaveRms::current().SaveUniform();
}

void TabEquip::deleteUniform() {
    Player::vecUniform.removeAllElements();
    SaveRms::current().SaveUniform();
    Uniform::checkIndexItem(true);
}
