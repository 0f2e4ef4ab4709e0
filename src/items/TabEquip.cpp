#include "items/TabEquip.h"

#include <memory>

#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/Uniform.h"

TabEquip::TabEquip(const std::string& name) { nameTab = name; }

void TabEquip::openMenuUniform() {
    auto entries = std::make_shared<Menu::CommandList>();
    for (size_t i = 0; i < T::mColorUniform.size(); ++i) {
        entries->addElement(std::make_shared<iCommand>(T::mColorUniform[i], CMD_SET_UNIFORM, static_cast<int>(i), this));
    }
    entries->addElement(std::make_shared<iCommand>(T::del, CMD_DEL_UNIFORM, this));
    if (!GameCanvas::menu) GameCanvas::menu = std::make_shared<Menu>();
    GameCanvas::menu->startAt(entries, 2, T::setUniform);
}

void TabEquip::commandPointer(int index, int subIndex) {
    switch (index) {
        case CMD_SET_UNIFORM: chooseUniform(static_cast<int8_t>(subIndex)); break;
        case CMD_DEL_UNIFORM: deleteUniform(); break;
        default: MainTab::commandPointer(index, subIndex); break;
    }
}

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

std::vector<std::vector<int>> TabEquip::mposEquip;

#include "base/StaticState.h"

void TabEquip::resetStatics() { mposEquip = {}; }

CORVESSA_STATIC_RESET(TabEquip);
