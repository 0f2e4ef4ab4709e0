#pragma once

#include <cstdint>
#include <memory>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class Boat;
class MainObject;
class Other_Player;
class iCommand;

// The account's characters standing on a beach in front of a boat: one is chosen (it plays a
// pose, runs to the boat and jumps aboard, then the game is entered with it), an empty slot
// opens the character creation screen.
class ListChar_Screen : public MainScreen {
public:
    // Character states: deletion pending, locked.
    static constexpr int8_t CHAR_DEL = 1;
    static constexpr int8_t CHAR_LOCK = 2;
    // typeSelect: choosing, or chosen (input ignored from then on).
    static constexpr int8_t SELECT_CHAR = 0;
    static constexpr int8_t SELECT_OK = 2;

    // The characters of the last list, in message order; state in MainObject::state, minutes
    // left in timeDie.
    static mVector<std::shared_ptr<Other_Player>> vecListChar;
    // Index of the preselected character, -1 for none.
    static int8_t IndexCharSelected;
    // Id of the chosen character.
    static int16_t IDChar;
    // Animation of the focus icon.
    static int frameIconfocus;
    static bool isNextFrame;

    // The one list screen, kept in CanvasScreens::listCharScr.
    static std::shared_ptr<ListChar_Screen> gI();
    // The character list is the current screen.
    static bool isCurrent();

    ListChar_Screen();

    // Focused slot, 0 to 2 (slot 1 left, 0 centre, 2 right).
    int selectChar = 0;
    int mPosShow[3][2]{};
    std::shared_ptr<iCommand> cmdSelect, cmdExit;
    int8_t typeSelect = SELECT_CHAR;
    // Ticks of the state notes.
    int timeSpec = 0;
    // Frames of the choice pose.
    static constexpr int mActionFire[15] = {8, 8, 8, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    std::shared_ptr<Boat> boat;
    // Tap box of a slot.
    int wpl = 40, hpl = 80;
    // Bobbing of the water line, in tenths of a pixel.
    int vySea = 4, dySea = 0;

    void Show() override;
    void Show(std::shared_ptr<MainScreen> last) override;
    void setxyPlus12() override;
    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;
    bool keyBack() override;

    // Where the boat floats and the characters run to.
    static int boatX();
    static int boatY();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    // One character's step; true when it landed on the boat this tick.
    bool updateChar(const std::shared_ptr<MainObject>& c);
    void confirmSelection(const std::shared_ptr<MainObject>& c);
    void updateStateNotes();
    void paintFocusIcon(mGraphics& g, int x, int y);
};
