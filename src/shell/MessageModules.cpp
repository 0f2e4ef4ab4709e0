#include "shell/MessageModules.h"

#include "account/AccountMessages.h"
#include "net/ReadMessenge.h"
#include "scene/SceneMessages.h"
#include "shell/GameCanvas.h"
#include "ui/TabScreen.h"
#include "world/WorldMessages.h"

const std::vector<GlobalMessageHandler::Registrar>& messageModules() {
    static const std::vector<GlobalMessageHandler::Registrar> modules{
        &AccountMessages::registerRoutes,
        &WorldMessages::registerRoutes,
        &SceneMessages::registerRoutes,
    };
    return modules;
}

void installMessageModules() {
    ReadMessenge::closeDialogs = [] { GameCanvas::end_Dialog(); };
    ReadMessenge::marketSelection = [] {
        const auto market = GameCanvas::tabMarketScr;
        return market && GameCanvas::currentScreen == market ? static_cast<int>(market->idSelect) : -1;
    };
    GlobalMessageHandler::gI().install(messageModules());
}
