#include "shell/Subsystems.h"

#include "account/AccountSubsystem.h"
#include "effects/EffectRegistry.h"
#include "effects/EffectsSubsystem.h"
#include "events/EventsSubsystem.h"
#include "items/ItemsSubsystem.h"
#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "scene/SceneSubsystem.h"
#include "skills/SkillsSubsystem.h"
#include "social/SocialSubsystem.h"
#include "workshop/WorkshopSubsystem.h"
#include "world/WorldSubsystem.h"

const std::vector<const Subsystem*>& subsystems() {
    static const std::vector<const Subsystem*> list{
        &accountSubsystem(), &worldSubsystem(),    &sceneSubsystem(),  &effectsSubsystem(), &skillsSubsystem(),
        &itemsSubsystem(),   &workshopSubsystem(), &socialSubsystem(), &eventsSubsystem(),
    };
    return list;
}

void installSubsystemTables(const std::vector<const Subsystem*>& list) {
    std::vector<GlobalMessageHandler::Registrar> routes;
    for (const Subsystem* s : list) routes.insert(routes.end(), s->routes.begin(), s->routes.end());
    GlobalMessageHandler::gI().install(routes);
    std::vector<DataKinds::Registrar> kinds;
    for (const Subsystem* s : list) kinds.insert(kinds.end(), s->dataKinds.begin(), s->dataKinds.end());
    DataKinds::gI().install(kinds);
    std::vector<GameCommands::Registrar> commands;
    for (const Subsystem* s : list) commands.insert(commands.end(), s->commands.begin(), s->commands.end());
    GameCommands::gI().install(commands);
    std::vector<EffectRegistry::Registrar> effects;
    for (const Subsystem* s : list) effects.insert(effects.end(), s->effectRows.begin(), s->effectRows.end());
    EffectRegistry::gI().install(effects);
}

void fillSubsystemHooks(const std::vector<const Subsystem*>& list) {
    for (const Subsystem* s : list) {
        if (s->fillHooks) s->fillHooks();
    }
}

void loadSubsystemPictures(const std::vector<const Subsystem*>& list) {
    for (const Subsystem* s : list) {
        if (s->loadPictures) s->loadPictures();
    }
}

void makeSubsystemScreens(const std::vector<const Subsystem*>& list) {
    for (const Subsystem* s : list) {
        if (s->makeScreens) s->makeScreens();
    }
}
