#include "scene/SceneSubsystem.h"

#include <memory>

#include "scene/GameScreen.h"
#include "scene/GameScreenCommands.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/NoticeMessages.h"
#include "scene/PaintMessages.h"
#include "scene/PassageMessages.h"
#include "scene/Passages.h"
#include "scene/SceneMessages.h"
#include "scene/SceneUiHooks.h"
#include "ui/GameCanvas.h"

namespace {

void fillHooks() {
    installSceneUiHooks();
    Passages::installHooks();
}

void makeScreens() {
    GameCanvas::gameScr = std::make_shared<GameScreen>();
    GameCanvas::loadmap = std::make_shared<LoadMap>();
    GameCanvas::loadMapScr = std::make_shared<LoadMapScreen>();
}

}  // namespace

const Subsystem& sceneSubsystem() {
    static const Subsystem scene{
        .folder = "scene",
        .routes = {&SceneMessages::registerRoutes, &PaintMessages::registerRoutes, &PassageMessages::registerRoutes,
                   &NoticeMessages::registerRoutes},
        .dataKinds = {&SceneMessages::registerDataKinds},
        .commands = {&GameScreenCommands::registerCommands},
        .fillHooks = &fillHooks,
        .makeScreens = &makeScreens,
    };
    return scene;
}
