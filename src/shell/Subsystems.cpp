/*
 * Keeps the list of subsystem descriptors and walks it for each start-up or map-change job. Tables
 * are first gathered from all descriptors and installed in one go, while hooks and screens are
 * handled one descriptor at a time.
 */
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

namespace {

// One table's registrars of every descriptor, in list order.
template <class Registrar>
std::vector<Registrar> gathered(const std::vector<const Subsystem*>& list, std::vector<Registrar> Subsystem::*table) {
    // The member pointer picks which vector of the descriptor is read, so one template serves all
    // four tables. An empty table adds nothing.
    std::vector<Registrar> all;
    for (const Subsystem* s : list) all.insert(all.end(), (s->*table).begin(), (s->*table).end());
    return all;
}

}  // namespace

void installSubsystemTables(const std::vector<const Subsystem*>& list) {
    // Each install drops what was held before, so it must get the rows of the whole list at once;
    // installing per descriptor would leave only the last one's.
    GlobalMessageHandler::gI().install(gathered(list, &Subsystem::routes));
    DataKinds::gI().install(gathered(list, &Subsystem::dataKinds));
    GameCommands::gI().install(gathered(list, &Subsystem::commands));
    EffectRegistry::gI().install(gathered(list, &Subsystem::effectRows));
}

void fillSubsystemHooks(const std::vector<const Subsystem*>& list) {
    for (const Subsystem* s : list) {
        // A descriptor may leave this function unset, and is then passed over.
        if (s->fillHooks) s->fillHooks();
    }
}

void makeSubsystemScreens(const std::vector<const Subsystem*>& list) {
    for (const Subsystem* s : list) {
        if (s->makeScreens) s->makeScreens();
    }
}

void dropSubsystemMapScreens(const std::vector<const Subsystem*>& list) {
    for (const Subsystem* s : list) {
        if (s->dropMapScreens) s->dropMapScreens();
    }
}
