#pragma once

#include <memory>

#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "net/ReadMessenge.h"

class MainObject;
class myReader;

// Another player's profile (-42), opened as a dialog over the current screen.
class ProfileMessages {
public:
    static void registerRoutes(GlobalMessageHandler& dispatcher);

    // -42: name, HP and MP, level and progress, head and hair, the crew, the worn slots with
    // their items and looks, the fashion weapon and the set bonus.
    static void ShowInfoPlayer(const std::shared_ptr<Message>& msg);

    // The whole profile, read before anything is shown: a cut body throws and shows nothing.
    static std::shared_ptr<MainObject> readProfile(myReader& dis);
};
