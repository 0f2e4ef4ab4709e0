#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/MainScreen.h"

class EffectView;
class InputDialog;
class MainItem;
class iCommand;

// The item join screen: a small paper dialog over the game screen with a recipe (ingredients
// in a column on the left, the result on the right), a count to make and the buttons. The
// server sends the recipe and the result; the screen plays the ingredients flying into the
// result. There is at most one, dropped at every map change.
class ScreenJoinItem : public MainScreen {
public:
    using Items = std::vector<std::shared_ptr<MainItem>>;
    using CommandList = mVector<std::shared_ptr<iCommand>>;

    // Command indexes.
    static constexpr int CMD_CLOSE = 0;
    static constexpr int CMD_JOIN = 1;
    static constexpr int CMD_CONFIRM_COUNT = 2;
    static constexpr int CMD_INPUT_COUNT = 3;
    static constexpr int CMD_AGAIN = 4;

    // The join sequence.
    static constexpr int STEP_CHOOSE = 0;
    static constexpr int STEP_FLY = 1;
    static constexpr int STEP_DONE = 2;

    // The result whose ingredients are multiplied by the typed count rather than by the
    // result's own count.
    static constexpr int16_t ID_COUNTED_RESULT = 8;

    // Entry 0 the result, then the ingredients.
    Items mItem;
    // Row height of the ingredient column.
    int hItem = 40;
    // Top-left corner of each entry's cell.
    std::vector<std::array<int, 2>> posItem;
    std::shared_ptr<InputDialog> input;
    // The buttons shown.
    CommandList cmdList;
    mVector<std::shared_ptr<EffectView>> vecEff;
    std::shared_ptr<iCommand> cmdClose, cmdOk, cmdInputNum, cmdAgain;
    int wDia = 0, wItem = 0, hDia = 0, xDia = 0, yDia = 0;
    // The button chosen by keys.
    int idCommand = 0;
    // The recipe text in lines.
    std::vector<std::string> strinfo;
    // How many results to make.
    int16_t numJoin = 1;
    static std::shared_ptr<ScreenJoinItem> instance;
    int Step = STEP_CHOOSE, tickStep = 0, tickStop = 0;

    ScreenJoinItem();

    // Lays the screen out for a recipe; an empty one changes nothing.
    void setInfoJoin(const std::string& text, const Items& entries);
    // The server's result: starts the flight into it. Without a recipe nothing changes.
    void setItemJoin(const std::shared_ptr<MainItem>& item, bool ishardcode);
    bool hasRecipe() const { return !mItem.empty(); }

    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    bool keyBack() override;
    void updateStep();

    // The count the count dialog's text stands for: a whole number of 1 to 32767. Anything
    // that is not digits, or is 0, counts as 1; a larger number is held at 32767 so that the
    // short on the wire is never a larger value cut to its low bits.
    static int16_t countOfText(const std::string& text);
    // a × b held inside a short.
    static int16_t clampedProduct(int a, int b);

    // The centre of entry i's cell.
    int cellCentreX(int i) const;
    int cellCentreY(int i) const;

    static void resetStatics();

private:
    void closeScreen();
    void markSelected();
};
