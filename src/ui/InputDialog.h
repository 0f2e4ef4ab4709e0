#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MainDialog.h"

class ListNew;
class TField;
class iCommand;
class mFont;
class mGraphics;

// Asks the player for text: a one-field prompt, or a form of captioned fields whose captions
// the server sends and whose answer goes back with the form id. A plain panel, no paper.
class InputDialog : public MainDialog {
public:
    // The field of the one-field prompt.
    std::shared_ptr<TField> tfInput;
    // Caption T::close, index -1, no listener.
    std::shared_ptr<iCommand> cmdClose;
    // The fields of a form, one per caption.
    std::vector<std::shared_ptr<TField>> mtfInput;
    bool isMore = false;
    bool isNew = false;
    // The title band's text.
    std::string name;
    // Note lines under a form's fields.
    std::vector<std::string> mStrNote;
    // Sent back with the answer.
    int16_t IDInputserver = 0;
    std::shared_ptr<mFont> fontInput;
    // Scroll camera of a form taller than the screen; null otherwise.
    std::shared_ptr<ListNew> listnew;

    // Height of the touch button row (0 without touch) and the gap under the title band;
    // every construction sets them.
    static int hTouch;
    static int istouchMore;
    // The form's shared done command (caption T::xong, index 0); every construction makes a new one.
    static std::shared_ptr<iCommand> cmdInputServer;

    InputDialog();
    ~InputDialog() override;

    // One-field prompt; cmd is the caller's confirm command.
    void setinfo(const std::string& info, const std::shared_ptr<iCommand>& cmd, bool isNum,
                 const std::string& nameInput);
    // Form with one field per caption; a null cmd uses cmdInputServer; strNote may be empty.
    void setinfo(const std::vector<std::string>& info, const std::string& name, int Id,
                 const std::shared_ptr<iCommand>& cmd, const std::string& strNote);
    // Pre-fills the form's fields in order.
    void setNameDefaul(const std::vector<std::string>& texts);
    // Masks every field of the form (the server's password form).
    void setPasswordFields();

    void commandTab(int index, int subIndex) override;
    void closeDialog();
    void keypress(int keyCode) override;
    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;

private:
    // One caption and its field.
    static int step();
    void moveFocus(int delta);
    // The form's full height when it scrolls.
    int fullHeight_ = 0;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
