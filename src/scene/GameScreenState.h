#pragma once

#include <memory>

#include "base/mVector.h"

class Interface_Game;
class MainHelp;
class MainObject;
class MainScreen;

// The part of the game screen that most of the game reads: the own player, the objects of
// the map and the target, the heads-up display and its band, the tutorial and the inbox
// count. GameScreen derives from it, so GameScreenState::player and the others name these; a file
// that needs nothing else of the game screen includes this header alone. They are defined
// and reset with the game screen's own statics (GameScreen.cpp).
class GameScreenState {
public:
    // The own player; null before a character is in the world.
    static std::shared_ptr<MainObject> player;
    // The heads-up display; it exists before the game screen, whose pictures load first.
    static std::shared_ptr<Interface_Game> interfaceGame;
    // The queued tutorial steps; none until the tutorial starts.
    static std::shared_ptr<mVector<std::shared_ptr<MainHelp>>> vecHelp;
    // Height of the age-rating band (0 or 12, set by the server); also the HUD's top offset.
    static int h12plus;
    // Unread inbox entries.
    static int numMess;
    // The tutorial's current step; -1 none.
    static int indexHelp;
    // Every object on the map.
    static mVector<std::shared_ptr<MainObject>> vecPlayers;
    // The current target; null when none.
    static std::shared_ptr<MainObject> objFocus;

    // The game screen (CanvasScreens::gameScr) as a screen, for the screens opened over the
    // world to show or return to; null before the start-up makes it.
    static std::shared_ptr<MainScreen> gameScreen();

public:
    // Puts every static field back to its start value; the tests call it before each case,
    // and GameScreen::resetStatics with its own.
    static void resetStatics();
};
