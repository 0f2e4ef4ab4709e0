/*
 * Describes the scene to the shell as one table of functions: message routes, data kinds,
 * commands, hooks and screens. Nothing is registered or created here until the holder of the
 * descriptor calls those functions.
 */
#include "scene/SceneSubsystem.h"

#include <memory>

#include "scene/GameScreen.h"
#include "scene/GameScreenCommands.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/NoticeMessages.h"
#include "scene/PaintMessages.h"
#include "scene/PassageMessages.h"
#include "scene/SceneHooks.h"
#include "scene/SceneMessages.h"
#include "ui/CanvasScreens.h"

namespace {

// Running this again would replace all three screens with fresh ones.
void makeScreens() {
    CanvasScreens::gameScr = std::make_shared<GameScreen>();
    CanvasScreens::loadmap = std::make_shared<LoadMap>();
    CanvasScreens::loadMapScr = std::make_shared<LoadMapScreen>();
}

}  // namespace

const Subsystem& sceneSubsystem() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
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
