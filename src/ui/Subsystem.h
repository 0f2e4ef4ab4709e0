#pragma once

#include <vector>

#include "net/DataKinds.h"
#include "net/GlobalMessageHandler.h"
#include "ui/GameCommands.h"

class EffectRegistry;
class PictureSet;

// What one feature folder brings to the client: the server commands, data kinds, game-screen
// command ids and effect ids it handles, the hook slots of the lower layers it fills, the
// screens it makes at the start of the game and its pictures. Each folder describes itself in
// one descriptor (account/AccountSubsystem.cpp and its siblings), and the shell keeps the one
// list of them (shell/Subsystems.cpp): adding a subsystem is writing its folder and its
// descriptor and adding that to the list.
//
// Every entry but the folder may stay empty.
struct Subsystem {
    // The folder under src/, one of the feature folders of cmake/Layers.cmake.
    const char* folder = nullptr;
    // Its message-handler families: each routes its server commands (GlobalMessageHandler::route).
    std::vector<GlobalMessageHandler::Registrar> routes{};
    // Its data-sync and template kinds (DataKinds::route, DataKinds::routeTemplate).
    std::vector<DataKinds::Registrar> dataKinds{};
    // Its game-screen command ids (GameCommands::route).
    std::vector<GameCommands::Registrar> commands{};
    // Fills the hook slots of the lower layers whose interfaces this folder implements.
    void (*fillHooks)() = nullptr;
    // Makes the folder's screens at the start of the game (GameCanvas::beginGame), in the
    // order of the list.
    void (*makeScreens)() = nullptr;
    // The folder's own pictures, loaded when one of its screens first needs them.
    PictureSet* pictures = nullptr;
    // Drops the folder's screens that live for one map, at every map change.
    void (*dropMapScreens)() = nullptr;
    // Its tables of effect ids (EffectRegistry::Registrar of effects/).
    std::vector<void (*)(EffectRegistry& registry)> effectRows{};
};
