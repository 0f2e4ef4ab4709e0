#include "shell/ShellHooks.h"

#include <memory>

#include "account/AccountUiHooks.h"
#include "base/CRes.h"
#include "effects/EffectUiHooks.h"
#include "events/EventUiHooks.h"
#include "items/ItemUiHooks.h"
#include "scene/Passages.h"
#include "scene/SceneUiHooks.h"
#include "social/SocialUiHooks.h"
#include "world/WorldUiHooks.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "net/GlobalService.h"
#include "scene/LoadMap.h"
#include "shell/ClientGame.h"
#include "shell/MessageModules.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"

namespace {

void mapSize(int& w, int& h) {
    w = LoadMap::mapW * LoadMap::wTile;
    h = LoadMap::mapH * LoadMap::wTile;
}

std::string durationUnit(int unit) {
    switch (unit) {
        case 0: return T::day;
        case 1: return T::hour;
        default: return T::minute;
    }
}

}  // namespace

void ShellHooks::install() {
    if (!GameCanvas::game) GameCanvas::game = std::make_shared<ClientGame>();
    mGraphics::worldSize = &mapSize;
    ObjectData::requestImage = &GlobalService::load_image;
    CRes::unitWord = &durationUnit;
    Passages::installHooks();
    // The toolkit's calls up into the features, before anything is shown.
    installUiHooks();
}

void ShellHooks::installStartUp() {
    install();
    installMessageModules();
}

void ShellHooks::installUiHooks() {
    installAccountUiHooks();
    installWorldUiHooks();
    installSceneUiHooks();
    installEffectUiHooks();
    installItemUiHooks();
    installSocialUiHooks();
    installEventUiHooks();
}
