#pragma once

#include <memory>
#include <string>

#include "base/Hook.h"
#include "ui/AvMain.h"

class TField;

// The one-line world chat input over the game screen. Not a screen or a dialog: the canvas
// gives it the input and paints it only while it is shown and no dialog or menu is in front.
class ChatTextField : public AvMain {
public:
    // The own player says a sent line in a bubble (world/).
    struct OwnBubble {
        virtual ~OwnBubble() = default;
        // Shows the text over the own player; its hair part, -1 without a player.
        virtual int show(const std::string& text) = 0;
    };
    static Hook<OwnBubble> ownBubble;

    // The line is open.
    static bool isShow;
    static std::shared_ptr<ChatTextField> instance;

    // The single line, made on first use.
    static std::shared_ptr<ChatTextField> gI();

    // At most 70 characters.
    std::shared_ptr<TField> tfChat;

    ChatTextField();

    // Places the field above the command bar.
    void init();
    // Opens the line (its field takes the focus) or closes it.
    void setChat();
    // A non-empty text becomes the own player's bubble and goes to the server; the field is
    // emptied. On touch devices the line then closes.
    void sendChat();

    // A key press while the line is open and no dialog is.
    virtual void keyPressed(int keyCode);

    void paint(mGraphics& g) override;
    // 1 sends; 0 empties the field and closes the line.
    void commandTab(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
