#include "scene/SceneSubsystem.h"

#include <memory>

#include "scene/GameScreen.h"
#include "scene/GameScreenCommands.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/NoticeMessages.h"
#include "scene/PaintMessages.h"
#include "scene/PassageMessages.h"
#include "scene/SceneMessages.h"
#include "scene/SceneHooks.h"
#include "ui/GameCanvas.h"

namespace {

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
        .fillHooks = &fillSceneHooks,
        .makeScreens = &makeScreens,
    };
    return scene;
}
