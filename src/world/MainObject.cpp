#include "world/MainObject.h"

#include "engine/mImage.h"
#include "scene/GameScreen.h"

std::vector<std::string> MainObject::strHelp;
int MainObject::StepHelp = 0;
std::shared_ptr<mImage> MainObject::imgShadow;

std::shared_ptr<MainObject> MainObject::get_Object(int ID, int8_t tem) {
    const auto& objects = GameScreen::vecPlayers;
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto obj = objects.elementAt(i);
        if (obj && obj->typeObject == tem && obj->ID == ID) return obj;
    }
    return nullptr;
}
