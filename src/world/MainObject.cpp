#include "world/MainObject.h"

#include <algorithm>

#include "effects/DataSkillEff.h"
#include "engine/mImage.h"
#include "scene/GameScreen.h"

std::vector<std::string> MainObject::strHelp;
int MainObject::StepHelp = 0;
std::shared_ptr<mImage> MainObject::imgShadow;
std::vector<int16_t> MainObject::ListLechHEAD = {719, 748, 751, 756, 798, 799, 801, 802,
                                                 849, 851, 894, 896, 950, 963, 972};
std::vector<int16_t> MainObject::ListKoLechHEAD = {893, 889};
std::vector<int16_t> MainObject::idPlayFrameHead = {815};
std::vector<int16_t> MainObject::idWeaponF = {803, 804, 805, 806};
std::vector<int16_t> MainObject::idEffBody = {798, 799, 801, 802};

std::shared_ptr<MainObject> MainObject::get_Object(int ID, int8_t tem) {
    const auto& objects = GameScreen::vecPlayers;
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto obj = objects.elementAt(i);
        if (obj && obj->typeObject == tem && obj->ID == ID) return obj;
    }
    return nullptr;
}

void MainObject::addDataEff(int id, int time) {
    removeDataEff(id);
    vecDataEff.addElement(std::make_shared<DataSkillEff>(id, time));
}

void MainObject::addDataEff(int id, int time, int typemove, int loop) {
    removeDataEff(id);
    vecDataEff.addElement(std::make_shared<DataSkillEff>(id, time, typemove, loop));
}

void MainObject::removeDataEff(int id) {
    const auto key = static_cast<int16_t>(id);
    auto& effects = vecDataEff.a;
    effects.erase(std::remove_if(effects.begin(), effects.end(),
                                 [key](const std::shared_ptr<DataSkillEff>& e) { return e && e->idEff == key; }),
                  effects.end());
}
