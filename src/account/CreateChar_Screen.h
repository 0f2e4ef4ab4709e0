#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/mVector.h"
#include "ui/MainScreen.h"
#include "ui/TField.h"

class MainObject;
class Other_Player;
class iCommand;

// The character creation screen: a class column with the five class heads, a preview of the
// chosen class's starting look and the name field; the create command sends the request.
// It also owns the class looks the login screen's walking characters wear.
class CreateChar_Screen : public MainScreen {
public:
    // Part kinds of hardcodePart, four lists per class.
    static constexpr int TOC = 0;
    static constexpr int NON = 1;
    static constexpr int AO = 2;
    static constexpr int QUAN = 3;
    // The random looks' part choices: list part + 4 × (class − 1).
    static const std::vector<std::vector<int16_t>> hardcodePart;

    static std::shared_ptr<CreateChar_Screen> instance;
    static std::shared_ptr<CreateChar_Screen> gI();
    static bool isCurrent();

    CreateChar_Screen();

    TField tfNameChar;
    std::shared_ptr<iCommand> cmdCreate, cmdexit, cmdNextClass;
    int xBegin = 0, yBegin = 0;
    // The preview character and the five class heads of the class column.
    std::shared_ptr<Other_Player> otherPl;
    mVector<std::shared_ptr<Other_Player>> vecHeadShow;
    int wItem = 30;

    // Gives c (its class already in clazz) its class look, random parts with isRandom, and its
    // class line as a speech bubble; returns c.
    static std::shared_ptr<MainObject> setCharClass(const std::shared_ptr<MainObject>& c, bool isRandom);
    // One entry of the part's list for class index 0 to 4.
    static int16_t RanPart(int classIndex, int part);

    void Show(std::shared_ptr<MainScreen> last) override;
    void Show() override { Show(nullptr); }
    void setxyPlus12() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void keyPress(int keyCode) override;
    bool keyBack() override;
    void update() override;
    void paint(mGraphics& g) override;

    // The preview's class, 1 to 5.
    int8_t classShown() const;
    void setClass(int clazz);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
