#pragma once

#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/GameCommands.h"

class GameScreen;
class iCommand;

// What the game screen's command handlers share, here and in the subsystems that route their
// own ids (GameCommands): the commands they make report to the game screen in use.
class GameScreenCommands {
public:
    using CommandList = mVector<std::shared_ptr<iCommand>>;

    // Routes the game screen's own ids: targets, revival, PK flags, the menus, the camera, the
    // view switches and the settings.
    static void registerCommands(GameCommands& commands);

    // A command of the game screen in use with that caption, id and sub-index.
    static std::shared_ptr<iCommand> make(const std::string& caption, int id, int sub = -1);
    // The screen's own command when it has made one, else one made now.
    static std::shared_ptr<iCommand> orMake(const std::shared_ptr<iCommand>& made, const std::string& caption, int id,
                                            int sub = -1);
    // The game screen in use; null before it is made.
    static GameScreen* screen();
    // A menu of the commands with that title (Menu::startAt at position 2).
    static void openMenu(const std::shared_ptr<CommandList>& items, const std::string& title);
    // A question with one button beside the close command.
    static void ask(const std::string& text, const std::shared_ptr<iCommand>& button);
};
