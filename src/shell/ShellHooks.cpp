/*
 * Gives the canvas its game and fills the hook slots, with the message tables added by the
 * start-up variant.
 */
#include "shell/ShellHooks.h"

#include <memory>

#include "shell/ClientGame.h"
#include "shell/MessageModules.h"
#include "shell/Subsystems.h"
#include "ui/GameCanvas.h"
#include "ui/ToolkitHooks.h"

void ShellHooks::install() {
    // A game already in place is kept, so a repeated call replaces nothing.
    if (!GameCanvas::game) GameCanvas::game = std::make_shared<ClientGame>();
    // The calls up into the features, before anything is shown.
    fillHooks();
}

void ShellHooks::installStartUp() {
    install();
    installMessageModules();
}

void ShellHooks::fillHooks() {
    fillToolkitHooks();
    fillSubsystemHooks(subsystems());
}
